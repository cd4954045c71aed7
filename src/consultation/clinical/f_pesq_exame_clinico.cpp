/*
 * Lets the user pick a specialty and read its examination template before confirming with OK. The
 * list is loaded again at every display; grid and memo share dsEspec, so moving through the rows
 * changes the text with no further query. Typing in edPesquisa moves the current row through
 * Localiza and doesn't filter the list.
 */
#include "consultation/clinical/f_pesq_exame_clinico.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_especialidades.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_ExameClinico& frmPesq_ExameClinico() { return SessionInstance<TfrmPesq_ExameClinico>(); }

namespace {

// The fixed bands take 40 + 44 + 20 + 200 = 304 of the form's height of 560, so dbgEspec gets at
// most the remaining 256.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_ExameClinico", .Bounds = {0, 0, 760, 560}, .Caption = "Pesquisa Modelos de Exame Clínico"},
    {.Name = "pnPesquisa", .Align = alTop, .Height = 40},
    {.Name = "edPesquisa", .Parent = "pnPesquisa", .Bounds = {8, 8, 420, 24}, .EmptyText = "Pesquisa Especialidade"},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnOk", .Parent = "pnBotoes", .Bounds = {560, 8, 90, 28}, .ModalResult = mrOk},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {656, 8, 90, 28}, .ModalResult = mrCancel},
    {.Name = "lbModelo", .Align = alBottom, .Height = 20},
    {.Name = "dbmDESCEXCLI", .Align = alBottom, .Height = 200},
    {.Name = "dbgEspec", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 420},
    {.Field = "CD_ESPEC", .Title = "Código", .Width = 80},
    {.Field = "CD_CBO", .Title = "CBO", .Width = 100},
};

}  // namespace

TfrmPesq_ExameClinico::TfrmPesq_ExameClinico(TComponent* owner) : TForm(owner, "frmPesq_ExameClinico") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  dsEspec.SetDataSet(&cdsEspec);
  dsEspec.AutoEdit = false;
  dbgEspec.SetDataSource(&dsEspec);
  dbgEspec.SetReadOnly(true);
  dbgEspec.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgEspec, kColunas);
  dbmDESCEXCLI.SetDataSource(&dsEspec);
  dbmDESCEXCLI.SetDataField("DESCEXCLI");
  dbmDESCEXCLI.SetReadOnly(true);
  edPesquisa.OnChange = [this](TComponent&) { Localiza(edPesquisa.Text()); };
  dbgEspec.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) {
      // Zeroing the key consumes this Enter; it only moves the focus to OK, and a second Enter
      // confirms.
      Key = 0;
      btnOk.SetFocus();
    }
  };
  OnShow = [this](TForm&) {
    Tdm& d = dm();
    // cdsGet_Data is a shared loader: closed before its command changes, and again once the rows
    // are in cdsEspec.
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TEspecialidades.Get_SQL(0));
    cdsEspec.Close();
    d.cdsGet_Data.OpenSetDataTo(cdsEspec);
    d.cdsGet_Data.Close();
    cdsEspec.First();
    edPesquisa.SetFocus();
  };
}

// A text that matches nothing leaves the current row.
void TfrmPesq_ExameClinico::Localiza(const std::string& texto) {
  // Matches the start of the name, ignoring case: "card" finds "Cardiologia", while "logia"
  // doesn't. Blank text returns early, so clearing the box keeps the row.
  const std::string t = Trim(texto);
  if (t.empty() || !cdsEspec.Active()) return;
  cdsEspec.Locate("ESPECIFICACAO", Variant(t), loCaseInsensitive | loPartialKey);
}

}  // namespace vel
