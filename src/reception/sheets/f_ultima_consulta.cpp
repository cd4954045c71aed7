#include "reception/sheets/f_ultima_consulta.h"

#include "data/u_rotinas_dataset.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmUltima_Consulta& frmUltima_Consulta() { return SessionInstance<TfrmUltima_Consulta>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmUltima_Consulta", .Bounds = {0, 0, 480, 230}, .Caption = ".: Última Consulta"},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "btnOk", .Parent = "pnBotoes", .Bounds = {380, 8, 80, 26}, .ModalResult = mrOk},
    {.Name = "pnDados", .Align = alClient},
    {.Name = "lblTitulo", .Parent = "pnDados", .Bounds = {12, 10, 440, 20}, .FontBold = true, .FontSize = 11},
    {.Name = "lblData", .Parent = "pnDados", .Bounds = {12, 44, 100, 17}, .FontBold = true},
    {.Name = "lblDataValor", .Parent = "pnDados", .Bounds = {116, 44, 340, 17}},
    {.Name = "lblUnidade", .Parent = "pnDados", .Bounds = {12, 68, 100, 17}, .FontBold = true},
    {.Name = "lblUnidadeValor", .Parent = "pnDados", .Bounds = {116, 68, 340, 17}},
    {.Name = "lblMedico", .Parent = "pnDados", .Bounds = {12, 92, 100, 17}, .FontBold = true},
    {.Name = "lblMedicoValor", .Parent = "pnDados", .Bounds = {116, 92, 340, 17}},
    {.Name = "lblEspecialidade", .Parent = "pnDados", .Bounds = {12, 116, 100, 17}, .FontBold = true},
    {.Name = "lblEspecialidadeValor", .Parent = "pnDados", .Bounds = {116, 116, 340, 17}},
};

}  // namespace

TfrmUltima_Consulta::TfrmUltima_Consulta(TComponent* owner) : TForm(owner, "frmUltima_Consulta") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  SetKeyPreview(true);
  // A click anywhere or any key closes the reminder.
  auto fecha = [this](TComponent&) { SetModalResult(mrOk); };
  for (TControl* c :
       std::initializer_list<TControl*>{&pnDados, &lblTitulo, &lblData, &lblDataValor, &lblUnidade, &lblUnidadeValor,
                                        &lblMedico, &lblMedicoValor, &lblEspecialidade, &lblEspecialidadeValor})
    c->OnClick = fecha;
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    Key = 0;
    SetModalResult(mrOk);
  };
  OnShow = [this](TForm&) {
    TField* data = cdsFicha.Active() ? cdsFicha.FindField("DATA") : nullptr;
    lblDataValor.SetCaption(data && !data->IsNull() ? DateToStr(data->AsDateTime()) : std::string());
    lblUnidadeValor.SetCaption(TextoCampoBruto(cdsFicha, "NOMEFANTASIA"));
    lblMedicoValor.SetCaption(TextoCampoBruto(cdsFicha, "MEDICO"));
    lblEspecialidadeValor.SetCaption(TextoCampoBruto(cdsFicha, "ESPECIALIDADE"));
    btnOk.SetFocus();
  };
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

}  // namespace vel
