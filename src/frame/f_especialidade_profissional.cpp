#include "frame/f_especialidade_profissional.h"

#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmEspecialidade_Profissional& frmEspecialidade_Profissional() { return SessionInstance<TfrmEspecialidade_Profissional>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmEspecialidade_Profissional", .Bounds = {0, 0, 520, 300}, .Caption = ".: Especialidades do Profissional ."},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {330, 8, 80, 26}, .ModalResult = mrOk},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {420, 8, 85, 26}, .ModalResult = mrCancel},
    {.Name = "dbgLista", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_ESPEC", .Title = "Código", .Width = 70},
    {.Field = "ESPECIFICACAO", .Title = "Descrição", .Width = 330},
    {.Field = "CD_CBO", .Title = "CBO", .Width = 80},
};

}  // namespace

TfrmEspecialidade_Profissional::TfrmEspecialidade_Profissional(TComponent* owner)
    : TForm(owner, "frmEspecialidade_Profissional") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunas);
  dbgLista.OnDblClick = [this](TComponent&) { btnok.Click(); };
  dbgLista.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnok.Click();
    else if (Key == vk::Escape) btncancel.Click();
    else return;
    Key = 0;
  };
  OnShow = [this](TForm&) { dbgLista.SetFocus(); };
}

bool EscolheEspecialidade(TClientDataSet& Lista) {
  TfrmEspecialidade_Profissional& f = frmEspecialidade_Profissional();
  f.dsLista.SetDataSet(&Lista);
  bool ok = f.ShowModal() == mrOk;
  f.dsLista.SetDataSet(nullptr);
  return ok;
}

}  // namespace vel
