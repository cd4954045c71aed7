/*
 * Fits the shared procedure list of the base class to health-plan procedures: it supplies the
 * columns and adds a header band whose two buttons set or clear the mark of every row through
 * MarcaTodos. Each showing puts the focus in the search box and clears the marks.
 */
#include "consultation/eye/f_atribui_procedimento_convenio.h"

#include "platform/ui/session.h"

namespace vel {

TfrmAtribui_Procedimento_Convenio& frmAtribui_Procedimento_Convenio() {
  return SessionInstance<TfrmAtribui_Procedimento_Convenio>();
}

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "pnTitulo", .Align = alTop, .Height = 30},
    {.Name = "lblProcedimentos", .Parent = "pnTitulo", .Bounds = {8, 7, 300, 17}, .FontBold = true},
    {.Name = "btnMarcar", .Parent = "pnTitulo", .Bounds = {740, 2, 32, 26}, .Hint = "Marcar todos"},
    {.Name = "btnDesmarcar", .Parent = "pnTitulo", .Bounds = {776, 2, 32, 26}, .Hint = "Desmarcar todos"},
};

// FLG_OK is the column of the mark; the plan's code and the SUS code stand side by side in the
// same row.
constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_OK", .Title = "...", .Width = 34},
    {.Field = "CD_PROCED", .Title = "Código", .Width = 110},
    {.Field = "DE_PROCED", .Title = "Procedimento", .Width = 480},
    {.Field = "CD_PROCED_SUS", .Title = " Cód. SUS", .Width = 110},
};

}  // namespace

TfrmAtribui_Procedimento_Convenio::TfrmAtribui_Procedimento_Convenio(TComponent* owner)
    : TfrmAtribui_Procedimento_Lista(owner, "frmAtribui_Procedimento_Convenio", "DE_PROCED", kColunas) {
  SetBorderIcons(0);  // closed only by Ok and Cancelar
  // Has to run before the band is moved below, since the layout aligns pnTitulo to the top.
  ApplyLayout(*this, kLayout);
  // The header band sits under the search panel, above the grid.
  pnTitulo.SetTop(pnPesquisa.Top() + pnPesquisa.Height());
  lbDica.SetFontBold(true);
  btnMarcar.SetGlyph("imgs/relatorios/checked.svg");
  btnDesmarcar.SetGlyph("imgs/relatorios/unchecked.svg");
  btnMarcar.OnClick = [this](TComponent&) { MarcaTodos("S"); };
  btnDesmarcar.OnClick = [this](TComponent&) { MarcaTodos("N"); };
  // The list comes all ticked: the professional picks what was done.
  OnShow = [this](TForm&) {
    edConteudo.SetFocus();
    // The form is kept for the session and shown again, so marks left from an earlier showing are
    // cleared here.
    MarcaTodos("N");
  };
}

}  // namespace vel
