/*
 * Shows a patient's earlier orientations read-only and copies the chosen one into the orientation
 * being edited. The caller sets Tag to the patient's NMATRICULA before showing the form; FormShow
 * then loads the history through the shared query dataset into cdsHistorico, which the navigator
 * walks. btnRepetirClick writes to dmVel().cdsFAOri, which must already be open, and ends with
 * mrOk without posting, so saving is left to the caller.
 */
#include "documents/orientation/f_repetir_orientacao_anterior.h"

#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "model/u_classe_fichaatendimento_orientacao.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmRepetir_Orientacao& frmRepetir_Orientacao() { return SessionInstance<TfrmRepetir_Orientacao>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRepetir_Orientacao", .Bounds = {0, 0, 760, 500}, .Caption = ".: Histórico de Orientações do Paciente"},
    {.Name = "lblData", .Bounds = {10, 10, 100, 17}},
    {.Name = "dbeDATA", .Bounds = {10, 28, 110, 24}},
    {.Name = "lblProfissional", .Bounds = {130, 10, 200, 17}},
    {.Name = "dbeMEDICO", .Bounds = {130, 28, 300, 24}},
    {.Name = "lblUnidade", .Bounds = {440, 10, 200, 17}},
    {.Name = "dbeUNIDADE", .Bounds = {440, 28, 300, 24}},
    {.Name = "lblTitulo", .Bounds = {10, 58, 200, 17}},
    {.Name = "dbeDE_TITULO", .Bounds = {10, 76, 730, 24}},
    {.Name = "lblConteudo", .Bounds = {10, 106, 200, 17}},
    {.Name = "dbmDE_TEXTO", .Bounds = {10, 124, 730, 270}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnRepetir", .Parent = "pnBotoes", .Bounds = {550, 8, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {650, 8, 90, 28}, .ModalResult = mrCancel},
};

}  // namespace

TfrmRepetir_Orientacao::TfrmRepetir_Orientacao(TComponent* owner) : TForm(owner, "frmRepetir_Orientacao") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  dsHistorico.SetDataSet(&cdsHistorico);
  dsHistorico.AutoEdit = false;
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDATA, "DATA"},
                          {&dbeMEDICO, "MEDICO"},
                          {&dbeUNIDADE, "UNIDADE"},
                          {&dbeDE_TITULO, "DE_TITULO"}}) {
    e->SetDataSource(&dsHistorico);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  dbmDE_TEXTO.SetDataSource(&dsHistorico);
  dbmDE_TEXTO.SetDataField("DE_TEXTO");
  dbmDE_TEXTO.SetReadOnly(true);
  cdsHistorico.AfterScroll = [this](TDataSet&) { Navegador.Atualiza(); };
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) { Navegador.Tecla(Key); };
  btnRepetir.OnClick = [this](TComponent&) { btnRepetirClick(); };
  OnShow = [this](TForm&) { FormShow(); };
}

void TfrmRepetir_Orientacao::FormShow() {
  ConfiguraFormulario(*this);
  Tdm& d = dm();
  cdsHistorico.Close();
  // cdsGet_Data is shared, so it is closed before its SQL changes and again once the rows are in
  // cdsHistorico. The SQL is set before the parameter, which belongs to it.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento_Orientacao.Get_SQL(4));
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsInteger(Tag);
  d.cdsGet_Data.OpenSetDataTo(cdsHistorico);
  d.cdsGet_Data.Close();
  cdsHistorico.First();
  // Covers a patient with no history as well: the counter then reads 0/0 without depending on a
  // scroll event.
  Navegador.Atualiza();
}

void TfrmRepetir_Orientacao::btnRepetirClick() {
  // With no row shown, or no open orientation to receive it, the click does nothing and the form
  // stays open.
  if (!cdsHistorico.Active() || cdsHistorico.IsEmpty()) return;
  TClientDataSet& ori = dmVel().cdsFAOri;
  if (!ori.Active()) return;
  // The target has to be in edit or insert state before its fields are assigned.
  EditaRegistro(ori);
  // Replaces the title and text typed so far; a null is passed on as a null, not as empty text.
  ori.FieldByName("DE_TITULO").SetValue(cdsHistorico.FieldByName("DE_TITULO").Value());
  ori.FieldByName("DE_TEXTO").SetValue(cdsHistorico.FieldByName("DE_TEXTO").Value());
  SetModalResult(mrOk);
}

}  // namespace vel
