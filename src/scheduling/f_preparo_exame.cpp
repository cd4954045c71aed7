/*
 * Edits one preparation text directly in the shared dmVel().cdsExPrep. The form neither opens that
 * dataset nor fills the three boxes above the memo, so the caller does both before showing it.
 * Both buttons end by closing the dataset, except when a save fails.
 */
#include "scheduling/f_preparo_exame.h"

#include "data/u_grava_dados.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPreparo_Exame& frmPreparo_Exame() { return SessionInstance<TfrmPreparo_Exame>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPreparo_Exame", .Bounds = {0, 0, 560, 330}, .Caption = ".: Preparo/Observações de Exames"},
    {.Name = "lblUnidade", .Bounds = {10, 8, 200, 17}},
    {.Name = "edUnidade", .Bounds = {10, 26, 520, 24}},
    {.Name = "lblProcedimento", .Bounds = {10, 56, 200, 17}},
    {.Name = "edCodigo", .Bounds = {10, 74, 80, 24}},
    {.Name = "edProcedimento", .Bounds = {94, 74, 436, 24}},
    {.Name = "lblPreparo", .Bounds = {10, 104, 200, 17}},
    {.Name = "dbmDE_PREPARO", .Bounds = {10, 122, 520, 120}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "btnOk", .Parent = "pnBotoes", .Bounds = {350, 8, 85, 26}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {440, 8, 90, 26}},
};

}  // namespace

TfrmPreparo_Exame::TfrmPreparo_Exame(TComponent* owner) : TForm(owner, "frmPreparo_Exame") {
  SetBorderStyle(bsDialog);
  // Without title bar icons the user leaves by the buttons, which settle the pending edit and
  // close the dataset.
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  for (TEdit* e : {&edUnidade, &edCodigo, &edProcedimento}) e->SetReadOnly(true);
  dsPreparo.SetDataSet(&dmVel().cdsExPrep);
  dbmDE_PREPARO.SetDataSource(&dsPreparo);
  dbmDE_PREPARO.SetDataField("DE_PREPARO");
  btnOk.OnClick = [this](TComponent&) { btnOkClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
}

// Settles the row first, then saves, then closes. A text of blanks only counts as empty. A row
// that was opened and not changed is in neither edit state, so ChangeCount stays 0 and nothing is
// sent.
void TfrmPreparo_Exame::btnOkClick() {
  TClientDataSet& p = dmVel().cdsExPrep;
  if (p.Active()) {
    // An empty text keeps no row: a new one is dropped, a stored one removed.
    if (Trim(p.FieldByName("DE_PREPARO").AsString()).empty()) {
      if (p.State() == dsInsert) p.Cancel();
      else p.Delete();
    } else if (p.State() == dsEdit || p.State() == dsInsert) {
      p.Post();
    }
    if (p.ChangeCount() > 0 && GravaDados({&p}) != 0) return;  // stays open with the text
    p.Close();
  }
  SetModalResult(mrOk);
}

void TfrmPreparo_Exame::btnCancelarClick() {
  TClientDataSet& p = dmVel().cdsExPrep;
  // Cancel is called only with an edit or insert pending; what was typed is dropped and no save
  // follows.
  if (p.Active() && (p.State() == dsEdit || p.State() == dsInsert)) p.Cancel();
  p.Close();
  SetModalResult(mrCancel);
}

}  // namespace vel
