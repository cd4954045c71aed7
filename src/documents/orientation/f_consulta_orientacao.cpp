/*
 * Edits one orientation of the current consultation directly in dmVel's cdsFAOri, which the caller
 * opens before showing the form, with Tag 1 to add a record or 2 to change the current one.
 * FormShow fills the heading from cdsPos and puts the record in insert or edit. The models and the
 * history can supply title and text, and the bound controls show what the record holds. Salvar
 * posts, saves and closes the dataset; Cancelar drops the changes and closes it.
 */
#include "documents/orientation/f_consulta_orientacao.h"

#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/orientation/f_orientacao_modelo.h"
#include "documents/orientation/f_repetir_orientacao_anterior.h"
#include "documents/orientation/u_orientacao.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmConsulta_Orientacao& frmConsulta_Orientacao() { return SessionInstance<TfrmConsulta_Orientacao>(); }

namespace {

// Rows refer to components by name, and a child's bounds count from its Parent. The memo, the
// models button and Salvar all end at x = 740, so a change of width has to move them together.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Orientacao", .Bounds = {0, 0, 760, 560}, .Caption = ".: Consultório - Orientação"},
    {.Name = "pnTitulo", .Align = alTop, .Height = 52, .Color = kVerde},
    {.Name = "lblFicha", .Parent = "pnTitulo", .Bounds = {8, 6, 460, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblConvenio", .Parent = "pnTitulo", .Bounds = {480, 6, 270, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblPaciente", .Parent = "pnTitulo", .Bounds = {8, 28, 740, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblTitulo", .Bounds = {10, 60, 200, 17}},
    {.Name = "dbeDE_TITULO", .Bounds = {10, 78, 560, 24}},
    {.Name = "btnModelos", .Bounds = {580, 76, 160, 28}},
    {.Name = "lblTexto", .Bounds = {10, 108, 200, 17}},
    {.Name = "dbmDE_TEXTO", .Bounds = {10, 126, 730, 340}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnOpcoes", .Parent = "pnBotoes", .Bounds = {10, 8, 110, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {550, 8, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {650, 8, 90, 28}, .ScreenMask = "Salvando..."},
};

// A null field gives an empty text, so the captions can be joined without testing each value.
std::string TextoFichaConsultaOrientacao(const char* campo) {
  const Variant v = ValorCampo(dmVel().cdsPos, campo);
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

TfrmConsulta_Orientacao::TfrmConsulta_Orientacao(TComponent* owner) : TForm(owner, "frmConsulta_Orientacao") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // closed only by Cancelar and Salvar
  ApplyLayout(*this, kLayout);
  // The controls are bound once to the shared dataset, which may be closed and opened again
  // between one showing and the next.
  dsFAOrient.SetDataSet(&dmVel().cdsFAOri);
  dbeDE_TITULO.SetDataSource(&dsFAOrient);
  dbeDE_TITULO.SetDataField("DE_TITULO");
  dbeDE_TITULO.SetCharCase(ecUpperCase);
  dbmDE_TEXTO.SetDataSource(&dsFAOrient);
  dbmDE_TEXTO.SetDataField("DE_TEXTO");
  btnModelos.OnClick = [this](TComponent&) { btnModelosClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnOpcoes.AddItem("Histórico", [this](TComponent&) { HistoricoClick(); });
  OnShow = [this](TForm&) { FormShow(); };
}

void TfrmConsulta_Orientacao::FormShow() {
  ConfiguraFormulario(*this);
  std::string abertura = TextoFichaConsultaOrientacao("DATA");
  // In this format "nn" stands for minutes, since "mm" is the month. Without HORA the caption
  // shows the date alone.
  if (Variant h = ValorCampo(dmVel().cdsPos, "HORA"); !h.IsNull()) abertura += " " + FormatDateTime("hh:nn", h.AsDateTime());
  lblFicha.SetCaption(".: Ficha: " + TextoFichaConsultaOrientacao("NFICHA") + "   Abertura: " + abertura);
  lblConvenio.SetCaption("Convênio: " + TextoFichaConsultaOrientacao("CONVENIO"));
  lblPaciente.SetCaption(TextoFichaConsultaOrientacao("PACIENTE").empty() ? TextoFichaConsultaOrientacao("NOME")
                                                                          : TextoFichaConsultaOrientacao("PACIENTE"));
  TClientDataSet& ori = dmVel().cdsFAOri;
  // Tag 2 with no record leaves the dataset out of edit, and any other Tag shows it in the state
  // the caller left it.
  if (Tag == 1) ori.Append();
  else if (Tag == 2 && !ori.IsEmpty()) ori.Edit();
  dbeDE_TITULO.SetFocus();
}

bool TfrmConsulta_Orientacao::btnModelosClick() {
  TfrmOrientacao_Modelo& m = frmOrientacao_Modelo();
  // Nothing is changed when the list is cancelled or has no model to give; false tells the caller
  // so.
  if (m.ShowModal() != mrOk || !m.cdsOrtMod.Active() || m.cdsOrtMod.IsEmpty()) return false;
  TClientDataSet& ori = dmVel().cdsFAOri;
  // The tags are replaced before the length is tested, because the values put in their place
  // change the size of the text.
  const std::string texto = orientacao::AplicaTags(
      m.cdsOrtMod.FieldByName("DE_TEXTO").AsString(),
      orientacao::DadosDaFicha(dmVel().cdsPos, dm().cdsUA.FieldByName("NOMEFANTASIA").AsString(), Now()));
  // A model longer than an orientation holds is not cut: the user shortens it.
  if (const std::string longo = orientacao::TextoLongo(texto); !longo.empty()) {
    MensagemIcone(longo, mtWarning);
    return false;
  }
  // Reached only after every test has passed, so a refused model leaves the record as it was.
  EditaRegistro(ori);
  const std::string titulo = Trim(m.cdsOrtMod.FieldByName("DE_TITULO").AsString());
  // A model without a title keeps the one already typed, whereas the text is always replaced.
  if (!titulo.empty()) ori.FieldByName("DE_TITULO").SetAsString(titulo);
  ori.FieldByName("DE_TEXTO").SetAsString(texto);
  return true;
}

void TfrmConsulta_Orientacao::btnSalvarClick() {
  TClientDataSet& ori = dmVel().cdsFAOri;
  if (!ori.Active()) return;
  // An empty text, or one of spaces only, brings up the models before the record is posted.
  if (EmEdicao(ori) && Trim(ori.FieldByName("DE_TEXTO").AsString()).empty()) btnModelosClick();
  try {
    if (EmEdicao(ori)) ori.Post();
  } catch (const EAbort&) {
    // EAbort is the silent exception, so the editor just stays open with no message. Its handler
    // must stay before the general one, which would show it.
    return;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return;
  }
  // A save that fails at any step (told by the save) keeps the editor open with
  // what was typed, in edit.
  if (GravaDadosTela({&ori}) != 0) {
    // The record was already posted, so it is put back in edit for the user to correct and save
    // again.
    if (!ori.IsEmpty()) ori.Edit();
    return;
  }
  // Closed only after a successful save; until then the dataset still holds what was typed.
  ori.Close();
  SetModalResult(mrOk);
}

void TfrmConsulta_Orientacao::btnCancelarClick() {
  TClientDataSet& ori = dmVel().cdsFAOri;
  // Cancel discards the pending insert or edit before the dataset is closed.
  if (EmEdicao(ori)) ori.Cancel();
  ori.Close();
  SetModalResult(mrCancel);
}

// The repeated title and text go into the record, and the memo shows them.
void TfrmConsulta_Orientacao::HistoricoClick() {
  TfrmRepetir_Orientacao& h = frmRepetir_Orientacao();
  // The history form takes the patient's NMATRICULA in its Tag; 0 stands for a consultation
  // without one.
  h.Tag = ValorCampo(dmVel().cdsPos, "NMATRICULA").IsNull() ? 0 : ValorCampo(dmVel().cdsPos, "NMATRICULA").AsInt();
  h.ShowModal();
}

}  // namespace vel
