/*
 * Edits the orientation models in a modal dialog that switches between ModoConsulta, where the
 * list is browsed, and ModoEdicao, where one row is typed. FormShow reads the list through Le and
 * starts browsing; Inserir and Alterar start an edit, Salvar and Cancelar end it. Changes collect
 * in cdsOrtMod and reach the database through Grava, which rereads the list on success. Nothing
 * here closes cdsOrtMod when the dialog ends, so the caller can still take its current row.
 */
#include "documents/orientation/f_orientacao_modelo.h"

#include "data/u_classe_base.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "model/u_classe_orientacao_modelo.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmOrientacao_Modelo& frmOrientacao_Modelo() { return SessionInstance<TfrmOrientacao_Modelo>(); }

namespace {

// btnSair has no click handler: its mrOk alone ends the dialog. The tags listed in lblTags have to
// match those AplicaTags replaces; one listed here only would stay in the patient's text as typed.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmOrientacao_Modelo", .Bounds = {0, 0, 720, 520}, .Caption = "Modelos de Orientação"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnInserir", .Parent = "pnTopo", .Bounds = {10, 6, 90, 28}},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {104, 6, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {198, 6, 90, 28}},
    {.Name = "lblDados", .Bounds = {10, 48, 300, 18}, .FontBold = true},
    {.Name = "lblModelo", .Bounds = {10, 72, 200, 17}},
    {.Name = "dbeDE_MODELO", .Bounds = {10, 90, 330, 24}},
    {.Name = "lblTitulo", .Bounds = {350, 72, 200, 17}},
    {.Name = "dbeDE_TITULO", .Bounds = {350, 90, 350, 24}},
    {.Name = "lblTexto", .Bounds = {10, 120, 200, 17}},
    {.Name = "dbmDE_TEXTO", .Bounds = {10, 138, 690, 250}},
    {.Name = "lblTags",
     .Bounds = {10, 394, 690, 34},
     .Caption = "Tags disponíveis: [PACIENTE], [SEXO], [CNS], [CPF], [UNIDADE], [DATA], [HORA],[ABERTURA], "
                "[CONCLUSAO], [HOJE] e [AGORA]. "},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {420, 8, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {514, 8, 90, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {608, 8, 90, 28}, .ModalResult = mrOk},
};

}  // namespace

TfrmOrientacao_Modelo::TfrmOrientacao_Modelo(TComponent* owner) : TForm(owner, "frmOrientacao_Modelo") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  // The models go out through the shared data module's provider (its key rule and
  // audit rows), in one transaction.
  cdsOrtMod.SetProvider(&dmVel().dspOrientMod);
  cdsOrtMod.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TOrientacao_modelo.SetFieldsProperties(ds);
  };
  cdsOrtMod.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_MODELO").SetAsInteger(0); };
  cdsOrtMod.AfterScroll = [this](TDataSet&) { Navegador.Atualiza(); };
  dsOrtMod.SetDataSet(&cdsOrtMod);
  // Typing alone does not start an edit; a row enters edit through btnInserirClick or
  // btnAlterarClick, which also switch the buttons.
  dsOrtMod.AutoEdit = false;
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDE_MODELO, "DE_MODELO"}, {&dbeDE_TITULO, "DE_TITULO"}}) {
    e->SetDataSource(&dsOrtMod);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  lblTags.SetWordWrap(true);
  dbmDE_TEXTO.SetDataSource(&dsOrtMod);
  dbmDE_TEXTO.SetDataField("DE_TEXTO");
  btnInserir.OnClick = [this](TComponent&) { btnInserirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  // While a row is being edited, the arrows, Home and End belong to the text caret, so the
  // navigator gets keys only outside an edit.
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (!EmEdicao(cdsOrtMod)) Navegador.Tecla(Key);
  };
  OnShow = [this](TForm&) { FormShow(); };
}

void TfrmOrientacao_Modelo::Le() {
  cdsOrtMod.Close();
  cdsOrtMod.SetCommandText(TOrientacao_modelo.Get_SQL(0));
  cdsOrtMod.Open();
}

void TfrmOrientacao_Modelo::FormShow() {
  ConfiguraFormulario(*this);
  Le();
  ModoConsulta();
}

void TfrmOrientacao_Modelo::ModoConsulta() {
  // A closed or empty list leaves Alterar and Excluir disabled, since there is no row to change or
  // delete.
  const bool tem = cdsOrtMod.Active() && !cdsOrtMod.IsEmpty();
  btnSalvar.SetEnabled(false);
  btnCancelar.SetEnabled(false);
  btnInserir.SetEnabled(true);
  btnAlterar.SetEnabled(tem);
  btnExcluir.SetEnabled(tem);
  btnSair.SetEnabled(true);
  for (TControl* c : std::initializer_list<TControl*>{&dbeDE_MODELO, &dbeDE_TITULO, &dbmDE_TEXTO}) c->SetEnabled(false);
  Navegador.SetVisible(true);
  Navegador.Atualiza();
}

void TfrmOrientacao_Modelo::ModoEdicao() {
  btnSalvar.SetEnabled(true);
  btnCancelar.SetEnabled(true);
  btnInserir.SetEnabled(false);
  btnAlterar.SetEnabled(false);
  btnExcluir.SetEnabled(false);
  btnSair.SetEnabled(false);
  for (TControl* c : std::initializer_list<TControl*>{&dbeDE_MODELO, &dbeDE_TITULO, &dbmDE_TEXTO}) c->SetEnabled(true);
  // Hiding the buttons also stops their keys, because Tecla ignores a button that is not visible.
  Navegador.SetVisible(false);
  // Comes after the fields are enabled, since a disabled control cannot take the focus.
  dbeDE_MODELO.SetFocus();
}

void TfrmOrientacao_Modelo::btnInserirClick() {
  try {
    if (!cdsOrtMod.Active()) Le();
    cdsOrtMod.Append();
    ModoEdicao();
  } catch (const std::exception&) {
    MensagemIcone("Impossível incluir registro!", mtWarning);
  }
}

void TfrmOrientacao_Modelo::btnAlterarClick() {
  if (!cdsOrtMod.Active() || cdsOrtMod.IsEmpty()) {
    MensagemIcone("Nenhum registro foi selecionado!", mtInformation);
    return;
  }
  try {
    cdsOrtMod.Edit();
    ModoEdicao();
  } catch (const std::exception&) {
    MensagemIcone("Impossivel alterar registro!", mtWarning);
  }
}

void TfrmOrientacao_Modelo::btnExcluirClick() {
  if (!cdsOrtMod.Active() || cdsOrtMod.IsEmpty()) {
    MensagemIcone("Nenhum registro foi selecionado!", mtInformation);
    return;
  }
  if (MensagemConfirmacao("Deseja excluir o modelo " + cdsOrtMod.FieldByName("DE_MODELO").AsString() + " ?", mtConfirmation,
                          mbYesNo) != mrYes)
    return;
  // The key is kept before Delete moves the dataset off the row, so that a failed save can find
  // the model again.
  const Variant modelo = cdsOrtMod.FieldByName("CD_MODELO").Value();
  try {
    // Takes the row out of the client dataset only; the database changes in Grava.
    cdsOrtMod.Delete();
  } catch (const std::exception&) {
    MensagemIcone("Impossível excluir este registro!", mtWarning);
    return;
  }
  if (!Grava()) {
    // The model stays, and stays the current one.
    cdsOrtMod.CancelUpdates();
    cdsOrtMod.Locate("CD_MODELO", modelo);
  }
  ModoConsulta();
}

// Every pending change in one transaction, then the list read again. A save that
// fails at any step keeps what was typed, on its row.
bool TfrmOrientacao_Modelo::Grava() {
  // Zero means saved. On any other result the list is not reread, because Le would discard the
  // pending changes.
  if (GravaDadosTela({&cdsOrtMod}) != 0) {
    MensagemIcone("Impossível salvar registro!", mtInformation);
    return false;
  }
  Le();
  return true;
}

void TfrmOrientacao_Modelo::btnSalvarClick() {
  try {
    if (EmEdicao(cdsOrtMod)) cdsOrtMod.Post();
  } catch (const EAbort&) {
    // An abort ends the save without a message, and the screen stays in edit mode because
    // ModoConsulta is not reached.
    return;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return;
  }
  if (!Grava()) {
    // The row as typed goes back into edit, to correct it and save again.
    if (!cdsOrtMod.IsEmpty()) cdsOrtMod.Edit();
    return;
  }
  ModoConsulta();
}

void TfrmOrientacao_Modelo::btnCancelarClick() {
  // Both steps are needed. After a failed save the typed row is already posted and then put back
  // into edit: Cancel drops only what was typed since, and CancelUpdates takes back the posted
  // version too.
  if (EmEdicao(cdsOrtMod)) cdsOrtMod.Cancel();
  cdsOrtMod.CancelUpdates();
  ModoConsulta();
}

}  // namespace vel
