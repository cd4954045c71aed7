/*
 * Builds a modal dialog over a record that the caller has already opened in dmVel().cdsExaRea. The
 * constructor binds the edits to that dataset and the grid to the form's own cdsResultado, so the
 * record is shared with other screens while the result rows are local. FormShow fills the patient
 * header from cdsPos and decides whether results are loaded at once; after that, leaving the
 * service field reloads them. Saving posts both datasets and hands the results to
 * exames::GravaExame. Both ways out close cdsExaRea, so the caller has to open it again before
 * showing the dialog another time.
 */
#include "documents/exams/f_consulta_exames_avaliados.h"

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/exams/u_exames_realizados.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmConsulta_Exames_Avaliados& frmConsulta_Exames_Avaliados() { return SessionInstance<TfrmConsulta_Exames_Avaliados>(); }

namespace {

// Rows refer to the components by the names the header constructs them with, so a rename has to be
// made in both places. Bounds are left, top, width, height: the service code ends at 10 + 80 = 90
// and its button starts at 92.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Exames_Avaliados",
     .Bounds = {0, 0, 760, 560},
     .Caption = "Consultório - Avaliação de Exames Realizados"},
    {.Name = "pnTitulo", .Align = alTop, .Height = 52, .Color = kVerde},
    {.Name = "lblFicha", .Parent = "pnTitulo", .Bounds = {8, 6, 460, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblConvenio", .Parent = "pnTitulo", .Bounds = {480, 6, 270, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblPaciente", .Parent = "pnTitulo", .Bounds = {8, 28, 740, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblServico", .Bounds = {10, 60, 200, 17}},
    {.Name = "dbeCD_SERVICO", .Bounds = {10, 78, 80, 24}},
    {.Name = "btnServico", .Bounds = {92, 77, 30, 26}},
    {.Name = "dbeDE_SERVICO", .Bounds = {126, 78, 460, 24}},
    {.Name = "lblData", .Bounds = {596, 60, 150, 17}},
    {.Name = "dbdDATA", .Bounds = {596, 78, 144, 24}},
    {.Name = "lblLocal", .Bounds = {10, 108, 200, 17}},
    {.Name = "dbeCD_LOCAL", .Bounds = {10, 126, 80, 24}},
    {.Name = "btnLocal", .Bounds = {92, 125, 30, 26}},
    {.Name = "dbeLOCAL_NOME", .Bounds = {126, 126, 614, 24}},
    {.Name = "lblObservacao", .Bounds = {10, 156, 200, 17}},
    {.Name = "dbmRESULTADO", .Bounds = {10, 174, 730, 60}},
    {.Name = "lblResultados", .Bounds = {10, 242, 200, 17}, .FontBold = true},
    {.Name = "dbgResultado", .Bounds = {10, 260, 730, 180}},
    {.Name = "lblValor", .Bounds = {10, 446, 200, 17}},
    {.Name = "dbeRESULTADO_ITEM", .Bounds = {10, 464, 730, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {550, 8, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {650, 8, 90, 28}, .ScreenMask = "Salvando..."},
};

// A null field becomes empty text, which lets FormShow join captions without testing each value.
std::string TextoFichaConsultaExamesAvaliados(const char* campo) {
  const Variant v = ValorCampo(dmVel().cdsPos, campo);
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

TfrmConsulta_Exames_Avaliados::TfrmConsulta_Exames_Avaliados(TComponent* owner)
    : TForm(owner, "frmConsulta_Exames_Avaliados") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  dsExaRea.SetDataSet(&dmVel().cdsExaRea);
  dsResultado.SetDataSet(&cdsResultado);
  // The third value marks the descriptions that go with a code: they are shown but cannot be typed
  // in, and Tab skips them.
  for (auto [e, campo, leitura] : {std::tuple<TDBEdit*, const char*, bool>{&dbeCD_SERVICO, "CD_SERVICO", false},
                                   {&dbeDE_SERVICO, "DE_SERVICO", true},
                                   {&dbeCD_LOCAL, "CD_LOCAL", false},
                                   {&dbeLOCAL_NOME, "LOCAL_NOME", true}}) {
    e->SetDataSource(&dsExaRea);
    e->SetDataField(campo);
    if (leitura) {
      e->SetReadOnly(true);
      e->SetTabStop(false);
    }
  }
  dbdDATA.SetDataSource(&dsExaRea);
  dbdDATA.SetDataField("DATA");
  dbmRESULTADO.SetDataSource(&dsExaRea);
  dbmRESULTADO.SetDataField("RESULTADO");
  dbgResultado.SetDataSource(&dsResultado);
  dbgResultado.SetReadOnly(true);
  dbgResultado.AddColumn("DE_ITEM", "Item", 300);
  dbgResultado.AddColumn("RESULTADO", "Resultado", 300);
  dbgResultado.AddColumn("DE_UNIDADE", "Unidade", 100);
  // The grid is read-only, so a result is typed here; both share dsResultado, and the edit
  // therefore changes the grid's current row.
  dbeRESULTADO_ITEM.SetDataSource(&dsResultado);
  dbeRESULTADO_ITEM.SetDataField("RESULTADO");
  // A new result row belongs to the record and its service.
  cdsResultado.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& r = dmVel().cdsExaRea;
    ds.FieldByName("ID").SetValue(r.FieldByName("ID").Value());
    ds.FieldByName("CD_SERVICO").SetValue(r.FieldByName("CD_SERVICO").Value());
    ds.FieldByName("CD_ITEM").SetAsInteger(0);
  };
  dbeCD_SERVICO.OnExit = [this](TComponent&) { dbeCD_SERVICOExit(); };
  btnServico.OnClick = [this](TComponent&) {
    TClientDataSet& r = dmVel().cdsExaRea;
    // The picker writes the chosen code straight into the field, so the record must be in edit
    // mode first.
    if (!EmEdicao(r)) r.Edit();
    PesquisaCampoFiltro("Exames", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')",
                        r.FieldByName("CD_SERVICO"));
    // Called by hand so that the result grid follows the service just picked.
    dbeCD_SERVICOExit();
  };
  btnLocal.OnClick = [](TComponent&) {
    TClientDataSet& r = dmVel().cdsExaRea;
    if (!EmEdicao(r)) r.Edit();
    PesquisaCampo("Telefones Uteis", "TELEFONES_UTEIS", "CONT", "LUGAR", r.FieldByName("CD_LOCAL"));
  };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  OnShow = [this](TForm&) { FormShow(); };
}

void TfrmConsulta_Exames_Avaliados::FormShow() {
  ConfiguraFormulario(*this);
  std::string abertura = TextoFichaConsultaExamesAvaliados("DATA");
  if (Variant h = ValorCampo(dmVel().cdsPos, "HORA"); !h.IsNull()) abertura += " " + FormatDateTime("hh:nn", h.AsDateTime());
  lblFicha.SetCaption(".: Ficha: " + TextoFichaConsultaExamesAvaliados("NFICHA") + "   Abertura: " + abertura);
  lblConvenio.SetCaption("Convênio: " + TextoFichaConsultaExamesAvaliados("CONVENIO"));
  std::string paciente = TextoFichaConsultaExamesAvaliados("PACIENTE");
  // With IDADE 42 the caption ends in "  (42 anos)"; without an age the name stands alone.
  if (!TextoFichaConsultaExamesAvaliados("IDADE").empty())
    paciente += "  (" + TextoFichaConsultaExamesAvaliados("IDADE") + " anos)";
  lblPaciente.SetCaption(paciente);
  // The form instance can be shown again, so rows left from an earlier showing are dropped before
  // anything else is loaded.
  cdsResultado.Close();
  TClientDataSet& r = dmVel().cdsExaRea;
  // Only a record opened with Tag 1 brings its results at once. Otherwise the grid stays closed
  // until the service field is left or a service is picked.
  if (Tag == 1 && r.Active() && !r.IsEmpty())
    exames::AbreResultados(cdsResultado, r.FieldByName("ID").Value(), r.FieldByName("CD_SERVICO").Value());
  dbeCD_SERVICO.SetFocus();
}

void TfrmConsulta_Exames_Avaliados::dbeCD_SERVICOExit() {
  TClientDataSet& r = dmVel().cdsExaRea;
  if (!r.Active()) return;
  exames::AbreResultados(cdsResultado, r.FieldByName("ID").Value(), r.FieldByName("CD_SERVICO").Value());
}

void TfrmConsulta_Exames_Avaliados::btnSalvarClick() {
  TClientDataSet& r = dmVel().cdsExaRea;
  if (!r.Active()) return;
  if (r.FieldByName("DATA").IsNull()) {
    MensagemIcone("A data da realização é obrigatória !", mtWarning);
    dbdDATA.SetFocus();
    return;
  }
  // Either code identifies the exam: a record with no service passes when it has a procedure code
  // in CD_PROCED.
  if (r.FieldByName("CD_SERVICO").IsNull() && Trim(r.FieldByName("CD_PROCED").AsString()).empty()) {
    MensagemIcone("O exame avaliado é obrigatório !", mtWarning);
    dbeCD_SERVICO.SetFocus();
    return;
  }
  // Both states are read before the posts, because Post ends edit mode and a failed save needs to
  // know which dataset to put back in edit.
  const bool resultadoEditado = EmEdicao(cdsResultado);
  const bool registroEditado = EmEdicao(r);
  try {
    if (resultadoEditado) cdsResultado.Post();
    if (registroEditado) r.Post();
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return;
  }
  // A save that fails at any step (told by the save) keeps the dialog open with
  // what was typed, in edit where it was.
  if (exames::GravaExame(cdsResultado) != 0) {
    if (registroEditado && !r.IsEmpty()) r.Edit();
    if (resultadoEditado && cdsResultado.Active() && !cdsResultado.IsEmpty()) cdsResultado.Edit();
    return;
  }
  // Reached only after a successful save, since closing the datasets discards what the dialog
  // holds.
  r.Close();
  cdsResultado.Close();
  SetModalResult(mrOk);
}

void TfrmConsulta_Exames_Avaliados::btnCancelarClick() {
  TClientDataSet& r = dmVel().cdsExaRea;
  // Pending changes to the record are cancelled before the dataset closes, so nothing typed here
  // is posted.
  if (EmEdicao(r)) r.Cancel();
  r.Close();
  dmVel().cdsExaRes.Close();
  cdsResultado.Close();
  SetModalResult(mrCancel);
}

}  // namespace vel
