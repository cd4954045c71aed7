/*
 * Runs a small register on one dataset that is either being browsed or being edited. Abre fills it
 * through the query dataset of dm(), the buttons put it into edit, and Grava sends the changes to
 * the provider and reads the list again. Changes of mode go through ModoEdicao or ModoConsulta and
 * then Estado, which sets the navigation from the dataset's state. The chosen model is handed back
 * as the current row, so the caller reads it before the form is shown again.
 */
#include "documents/certificates/f_atestado_modelo.h"

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "model/u_classe_atestado_livre_modelo.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAtestado_Modelo& frmAtestado_Modelo() { return SessionInstance<TfrmAtestado_Modelo>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAtestado_Modelo", .Bounds = {0, 0, 820, 520}, .Caption = "Modelos de Atestado Livre"},
    {.Name = "pnBotoes", .Align = alTop, .Height = 38},
    {.Name = "btnIncluir", .Parent = "pnBotoes", .Bounds = {5, 5, 90, 28}},
    {.Name = "btnAlterar", .Parent = "pnBotoes", .Bounds = {98, 5, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnBotoes", .Bounds = {191, 5, 90, 28}},
    {.Name = "btnEscolher", .Parent = "pnBotoes", .Bounds = {284, 5, 90, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {377, 5, 90, 28}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {5, 6, 260, 28}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 0, 34, 28}, .Tag = 88},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {36, 0, 34, 28}, .Tag = 88},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {72, 0, 34, 28}, .Tag = 88},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {108, 0, 34, 28}, .Tag = 88},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {150, 6, 100, 17}},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {620, 6, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {716, 6, 90, 28}},
    {.Name = "dbgModelos", .Bounds = {5, 44, 250, 428}, .Tag = 88},
    {.Name = "lblDados", .Bounds = {265, 44, 300, 17}, .FontBold = true},
    {.Name = "lblModelo", .Bounds = {265, 66, 100, 17}},
    {.Name = "dbeDE_MODELO", .Bounds = {265, 84, 540, 24}},
    {.Name = "lblTitulo", .Bounds = {265, 112, 100, 17}},
    {.Name = "dbeDE_TITULO", .Bounds = {265, 130, 540, 24}},
    {.Name = "lblTexto", .Bounds = {265, 158, 100, 17}},
    {.Name = "dbmTEXTO", .Bounds = {265, 176, 540, 272}},
    {.Name = "lblTags", .Bounds = {265, 452, 540, 17}, .FontColor = clGray},
};

}  // namespace

TfrmAtestado_Modelo::TfrmAtestado_Modelo(TComponent* owner) : TForm(owner, "frmAtestado_Modelo") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  // Saved through the shared provider: the key, its counter and the audit rows are its.
  cdsAteMod.SetProvider(&dmVel().dspAteMod);
  cdsAteMod.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TAtestado_livre_modelo.SetFieldsProperties(ds);
  };
  // The 0 only holds the place until the provider gives the row its key, so Grava looks for a
  // saved model by its name and not by this field.
  cdsAteMod.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_MODELO").SetAsInteger(0); };
  // A move to another row refreshes the counter, so the navigation buttons need no call to Estado
  // of their own.
  cdsAteMod.AfterScroll = [this](TDataSet&) { Estado(); };
  dsAteMod.SetDataSet(&cdsAteMod);
  // Typing in a field does not start an edit; the row enters edit through Inserir, Alterar or a
  // failed save.
  dsAteMod.AutoEdit = false;
  dbgModelos.SetDataSource(&dsAteMod);
  dbgModelos.SetReadOnly(true);
  dbgModelos.AddColumn("DE_MODELO", "Modelo", 230);
  dbgModelos.OnDblClick = [this](TComponent&) { btnEscolherClick(); };
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDE_MODELO, "DE_MODELO"}, {&dbeDE_TITULO, "DE_TITULO"}}) {
    e->SetDataSource(&dsAteMod);
    e->SetDataField(campo);
  }
  dbmTEXTO.SetDataSource(&dsAteMod);
  dbmTEXTO.SetDataField("TEXTO");
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnEscolher.OnClick = [this](TComponent&) { btnEscolherClick(); };
  btnSair.OnClick = [this](TComponent&) { SetModalResult(mrCancel); };
  // One guard for the four buttons, which pass their move as a member pointer: nothing moves on an
  // empty list or while a row is being typed.
  auto anda = [this](void (TDataSet::*passo)()) {
    if (TemRegistros(cdsAteMod) && !EmEdicao(cdsAteMod)) (cdsAteMod.*passo)();
  };
  btnPrimeiro.OnClick = [anda](TComponent&) { anda(&TDataSet::First); };
  btnAnterior.OnClick = [anda](TComponent&) { anda(&TDataSet::Prior); };
  btnProximo.OnClick = [anda](TComponent&) { anda(&TDataSet::Next); };
  btnUltimo.OnClick = [anda](TComponent&) { anda(&TDataSet::Last); };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnCloseQuery = [this](TForm&, bool&) {
    // Closing in any way other than Escolher throws away an unfinished edit. The flag is not
    // touched, so the closing itself is not refused here.
    if (ModalResult() != mrOk) {
      if (EmEdicao(cdsAteMod)) cdsAteMod.Cancel();
    }
  };
}

void TfrmAtestado_Modelo::UniFormShow() {
  ConfiguraFormulario(*this);
  // The list is read again at each showing. Estado needs the rows just read, and goes after
  // ModoConsulta so that its own settings for the navigation and Escolher are the ones that stand.
  Abre(0);
  ModoConsulta(*this);
  Estado();
}

void TfrmAtestado_Modelo::Abre(int Tipo) {
  Tdm& d = dm();
  // cdsGet_Data belongs to dm() and not to this form, so it is closed before its command is
  // changed and again as soon as the rows have been handed over.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TAtestado_livre_modelo.Get_SQL(Tipo));
  cdsAteMod.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsAteMod);
  d.cdsGet_Data.Close();
}

// The navigation while browsing, and where it stands.
void TfrmAtestado_Modelo::Estado() {
  const bool editando = EmEdicao(cdsAteMod);
  pnNavegar.SetVisible(!editando);
  btnEscolher.SetEnabled(!editando && TemRegistros(cdsAteMod));
  // On the third of twelve models this reads 3/12.
  lblRegistro.SetCaption(
      TemRegistros(cdsAteMod) ? std::to_string(cdsAteMod.RecNo()) + "/" + std::to_string(cdsAteMod.RecordCount()) : "0/0");
}

void TfrmAtestado_Modelo::btnIncluirClick() {
  try {
    if (!cdsAteMod.Active()) Abre(1);
    cdsAteMod.Append();
    ModoEdicao(*this);
    Estado();
    dbeDE_MODELO.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Inserir modelo de atestado: ") + e.what());
    MensagemIcone("Impossível incluir registro!", mtWarning);
  }
}

void TfrmAtestado_Modelo::btnAlterarClick() {
  if (!TemRegistros(cdsAteMod)) {
    MensagemIcone("Nenhum registro foi selecionado!", mtInformation);
    return;
  }
  try {
    // The form changes mode only after Edit has succeeded, so an error raised there leaves it in
    // consultation.
    cdsAteMod.Edit();
    ModoEdicao(*this);
    Estado();
  } catch (const std::exception& e) {
    LogServidor(std::string("Alterar modelo de atestado: ") + e.what());
    MensagemIcone("Impossivel alterar registro!", mtWarning);
  }
}

// Applies the pending changes through the shared provider; the list is read again.
// A save that fails at any step keeps what was typed, on its row.
bool TfrmAtestado_Modelo::Grava() {
  // Zero means success. On failure the list is not read again, so the pending changes are still
  // there for the caller to correct or cancel.
  if (GravaDadosTela({&cdsAteMod}) != 0) {
    MensagemIcone("Impossível salvar registro!", mtInformation);
    return false;
  }
  // The name is taken before Abre replaces the rows. After an exclusion it is that of the row that
  // became current, and Null when no model is left, in which case nothing is searched for.
  const Variant atual = TemRegistros(cdsAteMod) ? cdsAteMod.FieldByName("DE_MODELO").Value() : Variant::Null();
  Abre(0);
  if (!atual.IsNull()) cdsAteMod.Locate("DE_MODELO", atual);
  return true;
}

void TfrmAtestado_Modelo::btnSalvarClick() {
  if (EmEdicao(cdsAteMod)) {
    try {
      // Post comes before Grava, which is to find a finished row. An EAbort is the silent
      // exception and ends the save without a message; after either kind of error the form stays
      // in edit mode.
      cdsAteMod.Post();
    } catch (const EAbort&) {
      return;
    } catch (const std::exception& e) {
      Mensagem(e.what(), 1);
      return;
    }
  }
  if (!Grava()) {
    // The row as typed goes back into edit, to correct it and save again.
    if (TemRegistros(cdsAteMod)) cdsAteMod.Edit();
    Estado();
    return;
  }
  ModoConsulta(*this);
  Estado();
}

void TfrmAtestado_Modelo::btnCancelarClick() {
  // The edit is cancelled first because Estado reads the dataset's state: called before that, it
  // would still hide the navigation.
  if (EmEdicao(cdsAteMod)) cdsAteMod.Cancel();
  ModoConsulta(*this);
  Estado();
}

void TfrmAtestado_Modelo::btnExcluirClick() {
  if (!TemRegistros(cdsAteMod)) {
    MensagemIcone("Nenhum registro foi selecionado!", mtInformation);
    return;
  }
  if (MensagemConfirmacao("Deseja excluir o modelo " + cdsAteMod.FieldByName("DE_MODELO").AsString() + " ?", mtConfirmation,
                          mbYesNo) != mrYes)
    return;
  // The key is read before Delete, since afterwards another row is the current one. Delete itself
  // changes only the local rows; Grava is what sends the exclusion on, and CancelUpdates can still
  // undo it.
  const Variant modelo = cdsAteMod.FieldByName("CD_MODELO").Value();
  try {
    cdsAteMod.Delete();
    if (!Grava()) {
      // The model stays, and stays the current one.
      cdsAteMod.CancelUpdates();
      cdsAteMod.Locate("CD_MODELO", modelo);
    }
    Estado();
  } catch (const std::exception& e) {
    LogServidor(std::string("Excluir modelo de atestado: ") + e.what());
    MensagemIcone("Impossível excluir este registro!", mtWarning);
  }
}

void TfrmAtestado_Modelo::btnEscolherClick() {
  // A double click on the grid arrives here without passing through the button, so the conditions
  // that enable Escolher are tested again.
  if (EmEdicao(cdsAteMod) || !TemRegistros(cdsAteMod)) return;
  SetModalResult(mrOk);
}

}  // namespace vel
