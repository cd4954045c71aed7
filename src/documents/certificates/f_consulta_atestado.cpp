/*
 * Edits one certificate of the patient's sheet in a modal form. The row lives in cdsFAAte of
 * dmVel() and the sheet in its cdsPos, so neither is passed as an argument: before showing the
 * form the caller opens cdsFAAte and sets Tag to 1 for a new certificate or 2 to change the
 * current one. Work on the certificate's fields is left to Edicao. Cancelling and a successful
 * save both close cdsFAAte, so it has to be opened again for the next showing.
 */
#include "documents/certificates/f_consulta_atestado.h"

#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/certificates/f_repetir_atestado_anterior.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmConsulta_Atestado& frmConsulta_Atestado() { return SessionInstance<TfrmConsulta_Atestado>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Atestado", .Bounds = {0, 0, 780, 520}, .Caption = ".: Consultório - Atestados"},
    {.Name = "pnTitulo", .Align = alTop, .Height = 50, .Color = kVerde},
    {.Name = "lblFicha", .Parent = "pnTitulo", .Bounds = {8, 4, 200, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblAbertura", .Parent = "pnTitulo", .Bounds = {210, 4, 260, 18}, .FontColor = clWhite},
    {.Name = "lblConvenio", .Parent = "pnTitulo", .Bounds = {480, 4, 290, 18}, .FontColor = clWhite},
    {.Name = "lblPaciente", .Parent = "pnTitulo", .Bounds = {8, 26, 760, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "pnAtestado", .Align = alClient},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnOpcoes", .Parent = "pnBotoes", .Bounds = {10, 8, 110, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {580, 8, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {676, 8, 90, 28}},
};

}  // namespace

TfrmConsulta_Atestado::TfrmConsulta_Atestado(TComponent* owner) : TForm(owner, "frmConsulta_Atestado") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // closed by Cancelar and Salvar
  ApplyLayout(*this, kLayout);
  Edicao.Ficha = &dmVel().cdsPos;
  btnOpcoes.AddItem("Histórico", [this](TComponent&) { mnHistoricoClick(); });
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) {
    // An open edit is dropped before the dataset is closed, so that nothing typed is left pending.
    TClientDataSet& a = dmVel().cdsFAAte;
    if (EmEdicao(a)) a.Cancel();
    a.Close();
    SetModalResult(mrCancel);
  };
  OnShow = [this](TForm&) { UniFormShow(); };
}

void TfrmConsulta_Atestado::UniFormShow() {
  ConfiguraFormulario(*this);
  TdmVel& v = dmVel();
  TClientDataSet& a = v.cdsFAAte;
  lblFicha.SetCaption(".: Ficha: " + TextoCampoBruto(dmVel().cdsPos, "NFICHA"));
  lblAbertura.SetCaption("Abertura: " + TextoCampoBruto(dmVel().cdsPos, "DATA") + " " +
                         TextoCampoBruto(dmVel().cdsPos, "HORA"));
  lblConvenio.SetCaption("Convênio: " + TextoCampoBruto(dmVel().cdsPos, "CONVENIO"));
  // NOME is shown when PACIENTE is blank.
  lblPaciente.SetCaption(TextoCampoBruto(dmVel().cdsPos, "PACIENTE").empty() ? TextoCampoBruto(dmVel().cdsPos, "NOME")
                                                                             : TextoCampoBruto(dmVel().cdsPos, "PACIENTE"));
  // With the dataset closed only the heading is filled.
  if (!a.Active()) return;
  // With Tag 2 and no row there is nothing to edit, and no row is added in its place.
  if (Tag == 1) a.Append();
  else if (Tag == 2 && !a.IsEmpty()) a.Edit();
  // The order matters: ProcuraCID works on whatever code the row holds after the proposal, and is
  // skipped when that is blank.
  Edicao.PropoeCID(v.cdsCIDFic, v.cdsProFic, v.cdsESUS);
  if (!Trim(a.FieldByName("CD_CID").AsString()).empty()) Edicao.ProcuraCID();
  Edicao.AplicaTipo();
}

// GravaDados answers 0 when the save went through.
bool TfrmConsulta_Atestado::SalvarAtestado() { return GravaDados({&dmVel().cdsFAAte}) == 0; }

void TfrmConsulta_Atestado::btnSalvarClick() {
  TClientDataSet& a = dmVel().cdsFAAte;
  if (!a.Active()) return;
  // A row that is already posted, as it can be after a refused save, skips this block and goes
  // straight to the save.
  if (EmEdicao(a)) {
    // The text is generated only where none was typed, and before Post so that it is saved with
    // the row.
    if (Trim(a.FieldByName("DE_TEXTO").AsString()).empty()) Edicao.GeraTexto();
    try {
      a.Post();
    } catch (const EAbort&) {
      return;
    } catch (const std::exception& e) {
      Mensagem(e.what(), 1);
      return;
    }
  }
  // A refused save is told by the save; the row and the form stay.
  if (!SalvarAtestado()) return;
  a.Close();
  SetModalResult(mrOk);
}

void TfrmConsulta_Atestado::mnHistoricoClick() {
  TfrmRepetir_Atestado& f = frmRepetir_Atestado();
  const std::string paciente = TextoCampoBruto(dmVel().cdsPos, "NMATRICULA");
  // The patient's number travels to the history form in its Tag, an integer, hence the conversion
  // from text.
  f.Tag = StrToIntSeguro(paciente);
  // Edicao is told of the history only when the choice was confirmed.
  if (f.ShowModal() != mrOk) return;
  Edicao.DepoisDoHistorico(true);
}

}  // namespace vel
