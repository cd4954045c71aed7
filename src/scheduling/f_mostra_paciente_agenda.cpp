/*
 * Finds the appointments of one patient and lets the user pick one, through a base form that owns
 * the search and two forms that supply the query. A search checks the patient code, asks the
 * virtual Consulta for the SQL and its parameters, fills cdsProcura and then calls AposPesquisa
 * for any further list. The chosen row is handed over simply by leaving cdsProcura on it and
 * closing with mrOk. The consultation form also keeps deletion marks in cdsProcura, and turns them
 * into real deletions through the shared dmVel().cdsAgeCon before searching again.
 */
#include "scheduling/f_mostra_paciente_agenda.h"

#include <cmath>

#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_agendaserv.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_encaminhamento.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmMostra_Paciente_Consulta& frmMostra_Paciente_Consulta() { return SessionInstance<TfrmMostra_Paciente_Consulta>(); }
TfrmMostra_Paciente_Exame& frmMostra_Paciente_Exame() { return SessionInstance<TfrmMostra_Paciente_Exame>(); }

namespace {

// pnTopo is 70 high although its own controls end at 32: the rest is a second row for the
// consultation form's check box and order list. The exam form has no such row and cuts the panel
// to 40.
constexpr TLayoutRow kBase[] = {
    {.Name = "pnTopo", .Align = alTop, .Height = 70},
    {.Name = "lblPaciente", .Parent = "pnTopo", .Bounds = {8, 10, 60, 17}},
    {.Name = "edPaciente", .Parent = "pnTopo", .Bounds = {70, 6, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "pnTopo", .Bounds = {152, 6, 26, 24}, .Hint = "Pesquisar paciente"},
    {.Name = "edNomePaciente", .Parent = "pnTopo", .Bounds = {180, 6, 400, 24}},
    {.Name = "btnPesquisa", .Parent = "pnTopo", .Bounds = {590, 4, 100, 28}, .ScreenMask = "Carregando..."},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {600, 7, 100, 28}, .ModalResult = 2},
    {.Name = "dbgAgendamento", .Align = alClient},
};

// DayOfWeek counts from 1 for Sunday, hence the subtraction: a Wednesday gives 4 and picks
// dias[3], "QUA".
std::string DiaSemana(TDateTime d) {
  static const char* const dias[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};
  return dias[DayOfWeek(d) - 1];
}

}  // namespace

// Only the shared shape is set up here; the grid columns come from the derived constructors.
// Consulta is pure virtual, so no search may run from this constructor: it is reached only through
// the handlers, once the whole form exists.
TMostraPacienteAgenda::TMostraPacienteAgenda(TComponent* owner, const char* nome, const char* titulo) : TForm(owner, nome) {
  ApplyLayout(*this, kBase);
  SetCaption(titulo);
  SetBounds(0, 0, 720, 460);
  SetBorderStyle(bsDialog);
  edNomePaciente.SetReadOnly(true);
  edNomePaciente.SetColor(kCinza);
  edNomePaciente.SetTabStop(false);
  dsProcura.SetDataSet(&cdsProcura);
  dsProcura.AutoEdit = false;
  dbgAgendamento.SetDataSource(&dsProcura);
  dbgAgendamento.SetReadOnly(true);
  dbgAgendamento.OnDblClick = [this](TComponent&) { Confirma(); };
  dbgAgendamento.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) {
      // Clearing the key marks Enter as handled, so the grid does not act on it as well.
      Key = 0;
      Confirma();
    }
  };
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  edPaciente.OnExit = [this](TComponent&) { edPacienteExit(); };
  btnBusca_Paciente.OnClick = [this](TComponent&) {
    edPaciente.SetFocus();
    TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    // A closed search window, or one that gives no patient code, leaves the boxes and the list as
    // they were. A patient without a name gets an empty name box, not the previous patient's name.
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
      edPaciente.SetText(r.Valor("NMATRICULA").AsString());
      edNomePaciente.SetText(r.Valor("NOME").IsNull() ? std::string() : r.Valor("NOME").AsString());
      btnPesquisaClick();
    }
  };
  // A caller that fills edPaciente before showing the form gets the list at once; otherwise the
  // cursor waits in the code box.
  OnShow = [this](TForm&) {
    if (!Trim(edPaciente.Text()).empty()) btnPesquisaClick();
    else edPaciente.SetFocus();
  };
}

// Looks up the name when the user leaves the code box. An empty box is let through without a
// message, so the user can still move to another control.
void TMostraPacienteAgenda::edPacienteExit() {
  const std::string t = Trim(edPaciente.Text());
  if (t.empty()) return;
  Tdm& d = dm();
  bool achou = false;
  // A text that gives no positive number skips the query and ends with the same message as an
  // unknown patient. cdsGet_Values is shared, so it is closed before its command is changed and
  // again once the name is read.
  if (const int p = InteiroPositivo(t)) {
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
    d.cdsGet_Values.Params.ParamByName("NMATRICULA").SetAsInteger(p);
    d.cdsGet_Values.Open();
    achou = !d.cdsGet_Values.IsEmpty();
    if (achou) edNomePaciente.SetText(d.cdsGet_Values.Field(0).AsString());
    d.cdsGet_Values.Close();
  }
  if (!achou) {
    // The old name goes first, so it never stands beside a code it does not belong to.
    edNomePaciente.SetText({});
    Mensagem("Paciente Inválido!", 0);
    edPaciente.SetFocus();
  }
}

// The one way into a search, used by the button, the patient search, OnShow and the refresh after
// deletions. Both refusals return before cdsProcura is touched, so the earlier list stays on the
// screen.
void TMostraPacienteAgenda::btnPesquisaClick() {
  if (Trim(edPaciente.Text()).empty()) {
    Mensagem("Informe o código do paciente!", 2);
    edPaciente.SetFocus();
    return;
  }
  const int paciente = InteiroPositivo(edPaciente.Text());
  if (!paciente) {
    Mensagem("Código de paciente inválido!", 1);
    edPaciente.SetFocus();
    return;
  }
  // The patient code is put in here and Consulta may append more, so it has to run before the
  // dataset is opened with params. Future consultations, for instance, end with NMATRICULA and
  // HOJE; exams keep NMATRICULA alone.
  std::vector<std::pair<std::string, Variant>> params{{"NMATRICULA", Variant(paciente)}};
  const std::string sql = Consulta(params);
  cdsProcura.Close();
  dm().cdsGet_Data.OpenSetDataTo(sql, params, cdsProcura);
  AposPesquisa();
  dbgAgendamento.SetFocus();
}

// A row chosen: the caller gets its date (the agenda moves to it).
void TMostraPacienteAgenda::Confirma() {
  // With no row to give back the form stays open, so a caller that sees mrOk can rely on
  // cdsProcura having a current row.
  if (!cdsProcura.Active() || cdsProcura.IsEmpty()) return;
  // Nothing is copied out: the caller reads the date from the current row, so cdsProcura must stay
  // open and unmoved.
  SetModalResult(mrOk);
}

// --- consultations ---

TfrmMostra_Paciente_Consulta::TfrmMostra_Paciente_Consulta(TComponent* owner)
    : TMostraPacienteAgenda(owner, "frmMostra_Paciente_Consulta", ".: Procura Paciente na Agenda de Consultas") {
  // The base constructor applies kBase before these members exist, so they cannot be rows of that
  // table and are placed by hand here.
  for (auto [c, b] : {std::pair<TControl*, TLayoutBounds>{&cbFuturos, {8, 40, 300, 22}},
                      {&cbOrdem, {320, 38, 260, 24}},
                      {&lblExcluir, {8, 10, 560, 17}}})
    c->SetBounds(b.Left, b.Top, b.Width, b.Height);
  cbFuturos.SetParent(&pnTopo);
  cbOrdem.SetParent(&pnTopo);
  lblExcluir.SetParent(&pnBotoes);
  // The form opens listing appointments from today on, latest first. Consulta and AposPesquisa
  // both test for item 0 and take any other index as descending, so a change to the items must be
  // followed in both.
  cbFuturos.SetChecked(true);
  cbOrdem.SetStyle(csDropDownList);
  cbOrdem.SetItems({"Ordenado por Data crescente", "Ordenado por Data decrescente"});
  cbOrdem.SetItemIndex(1);
  SetBounds(0, 0, 900, 600);
  pnEncaminhamento.SetParent(this);
  pnEncaminhamento.SetAlign(alBottom);
  pnEncaminhamento.SetHeight(190);
  lblEncaminhamento.SetParent(&pnEncaminhamento);
  lblEncaminhamento.SetAlign(alTop);
  lblEncaminhamento.SetFontBold(true);
  dbgEncaminhamento.SetParent(&pnEncaminhamento);
  dbgEncaminhamento.SetAlign(alClient);
  dsProcuraEnc.SetDataSet(&cdsProcuraEnc);
  dsProcuraEnc.AutoEdit = false;
  dbgEncaminhamento.SetDataSource(&dsProcuraEnc);
  dbgEncaminhamento.SetReadOnly(true);
  dbgEncaminhamento.AddColumn("DT_GUIA_ENCA", "Data Guia", 85);
  dbgEncaminhamento.AddColumn("DESCRICAO", "Tipo Encaminhamento", 170);
  dbgEncaminhamento.AddColumn("LUGAR", "Local", 150);
  dbgEncaminhamento.AddColumn("DE_ENCA_STATUS", "Situação", 130);
  dbgEncaminhamento.AddColumn("DATA_AGENDADA", "Agendado", 85);
  dbgEncaminhamento.AddColumn("HORA_AGENDADA", "Hora", 55);
  dbgEncaminhamento.AddColumn("PROCED", "Procedimento", 170);
  dbgEncaminhamento.AddColumn("DE_CBO", "Especialidade", 130);
  dbgEncaminhamento.AddColumn("NOMEFANTASIA", "Unidade Solicitante", 160);
  dbgAgendamento.AddColumn("DIA", "Dia", 45);
  dbgAgendamento.AddColumn("DATA", "Data", 90);
  dbgAgendamento.AddColumn("HORA", "Hora", 70);
  dbgAgendamento.AddColumn("UNIDADE", "Unidade de Saúde", 180);
  dbgAgendamento.AddColumn("ESPECIFICACAO", "Especialidade", 130);
  dbgAgendamento.AddColumn("MEDICO", "Profissional", 160);
  dbgAgendamento.AddColumn("OK", "Compareceu", 80);
  dbgAgendamento.AddColumn("OBS", "Observação", 150);
  // DIA gets its text here, from the row's DATA, and an empty date leaves the cell alone. The
  // order of the two colour tests matters: a row marked for deletion turns red on white even when
  // FLG_REALIZOU is "N" and it was just made navy on yellow.
  dbgAgendamento.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName == "DIA" && !cdsProcura.FieldByName("DATA").IsNull())
      a.Text = DiaSemana(cdsProcura.FieldByName("DATA").AsDateTime());
    if (Trim(cdsProcura.FieldByName("FLG_REALIZOU").AsString()) == "N") {
      a.FontColor = clNavy;
      a.Color = clYellow;
    }
    if (Trim(cdsProcura.FieldByName("EXCLUIR").AsString()) == "S") {
      a.FontColor = clRed;
      a.Color = clWhite;
    }
  };
  // Assigning this replaces the base form's handler, so Enter has to be handled again. F1 + 7 is
  // F8 and F1 + 4 is F5. The visible hint doubles as the sign that deletion is allowed, and Marca
  // and AplicaExclusoes ask for the right again themselves.
  dbgAgendamento.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) {
      Key = 0;
      Confirma();
    } else if (Key == vk::F1 + 7 && lblExcluir.Visible()) {
      Key = 0;
      Marca();
    } else if (Key == vk::F1 + 4 && lblExcluir.Visible()) {
      Key = 0;
      AplicaExclusoes();
    }
  };
  // This also replaces the base handler, so its search or focus step is repeated after the right
  // to delete has been read.
  OnShow = [this](TForm&) {
    lblExcluir.SetVisible(PodeExcluir());
    if (!Trim(edPaciente.Text()).empty()) btnPesquisaClick();
    else edPaciente.SetFocus();
  };
}

std::string TfrmMostra_Paciente_Consulta::Consulta(std::vector<std::pair<std::string, Variant>>& Parametros) {
  std::string sql = TAgenda.Get_SQL(5);
  // The query's own order is cut off so that a condition and a new order can follow. If it has
  // none, find gives npos and substr keeps the whole text. The condition starts with AND, so the
  // query must already have a WHERE.
  sql = sql.substr(0, sql.find(" ORDER BY"));
  if (cbFuturos.Checked()) {
    sql += " AND (A.DATARETORNO >= :HOJE) ";
    // The floor drops any time of day, so today's appointments still count as future ones, even
    // when their hour has passed.
    Parametros.emplace_back("HOJE", Variant::FromDate(std::floor(Date())));
  }
  sql += cbOrdem.ItemIndex() == 0 ? " ORDER BY A.DATARETORNO, A.HORA" : " ORDER BY A.DATARETORNO DESC, A.HORA DESC";
  return sql;
}

// Oldest first with the service's name, or newest first with the common
// procedure's short name, as the appointments are ordered.
void TfrmMostra_Paciente_Consulta::AposPesquisa() {
  // Runs from btnPesquisaClick after the code was checked there, so reading the box again gives a
  // positive number.
  cdsProcuraEnc.Close();
  dm().cdsGet_Data.OpenSetDataTo(
      TEncaminhamento.Get_SQL(cbOrdem.ItemIndex() == 0 ? 4 : 3),
      std::vector<std::pair<std::string, Variant>>{{"NMATRICULA", Variant(InteiroPositivo(edPaciente.Text()))}},
      cdsProcuraEnc);
}

// The delete right of the consultation agenda, read again at each use.
bool TfrmMostra_Paciente_Consulta::PodeExcluir() {
  const int usuario = InteiroPositivo(uMM().US_CODIGO);
  return usuario <= 0 || dm().VerificaPermissaoBotao("Age_Agenda_Consulta", usuario, "EXC");
}

void TfrmMostra_Paciente_Consulta::Marca() {
  if (!cdsProcura.Active() || cdsProcura.IsEmpty() || !PodeExcluir()) return;
  TField& f = cdsProcura.FieldByName("EXCLUIR");
  // Only "N" becomes "S"; any other content becomes "N". The mark lives in cdsProcura alone:
  // nothing is deleted until AplicaExclusoes, and a new search loads the rows again without it.
  const bool marcado = Trim(f.AsString()) == "N";
  cdsProcura.Edit();
  f.SetAsString(marcado ? "S" : "N");
  cdsProcura.Post();
  dbgAgendamento.Refresh();
  dbgAgendamento.SetFocus();
}

// The marked appointments go through the appointment dataset in one save: each
// with its audit row, its block recounted and its guide or waiting entry freed.
// An appointment that already has its sheet stays, and the user is told which.
void TfrmMostra_Paciente_Consulta::AplicaExclusoes() {
  if (!cdsProcura.Active() || !PodeExcluir()) return;
  // The keys are gathered first because the deletion works on another dataset, cdsAgeCon, which is
  // loaded with just these appointments.
  std::vector<Variant> chaves;
  for (cdsProcura.First(); !cdsProcura.Eof(); cdsProcura.Next())
    if (Trim(cdsProcura.FieldByName("EXCLUIR").AsString()) == "S")
      chaves.push_back(cdsProcura.FieldByName("CD_AGENDA").Value());
  if (chaves.empty()) return;
  TClientDataSet& a = dmVel().cdsAgeCon;
  std::string sql = TAgenda.Get_SQL(1);
  std::string onde = "WHERE ";
  std::vector<std::pair<std::string, Variant>> params;
  for (size_t i = 0; i < chaves.size(); ++i) {
    onde += std::string(i ? " OR " : "") + "(A.CD_AGENDA = :K" + std::to_string(i) + ")";
    params.emplace_back("K" + std::to_string(i), chaves[i]);
  }
  // The query's filter that finds no row is swapped for the chosen keys. Two marks give "WHERE
  // (A.CD_AGENDA = :K0) OR (A.CD_AGENDA = :K1)", with the values passed as parameters. The
  // replaced text must match the query exactly, or the keys never get into it.
  sql = ReplaceAll(sql, "WHERE A.CD_AGENDA IS NULL", onde);
  std::vector<std::string> comFicha;
  int erros = 0;
  try {
    a.Close();
    a.SetCommandText(sql + " ORDER BY A.DATARETORNO, A.HORA");
    for (auto& [n, v] : params) a.Params.ParamByName(n).SetValue(v);
    a.Open();
    // Keys are noted while reading and deleted afterwards: a delete inside the loop moves on to
    // the following row, and Next would then skip it. A null or 0 NFICHA counts as no sheet.
    std::vector<Variant> apaga;
    for (a.First(); !a.Eof(); a.Next()) {
      TField& ficha = a.FieldByName("NFICHA");
      if (!ficha.IsNull() && ficha.AsInteger() != 0)
        comFicha.push_back(FormatDateTime("dd/mm/yyyy", a.FieldByName("DATARETORNO").AsDateTime()) + " às " +
                           FormatDateTime("hh:nn", a.FieldByName("HORA").AsDateTime()));
      else apaga.push_back(a.FieldByName("CD_AGENDA").Value());
    }
    for (const Variant& k : apaga)
      if (a.Locate("CD_AGENDA", {k})) a.Delete();
    // All deletions go in one call, so there is one result for the batch. When every marked
    // appointment has a sheet nothing is saved, erros stays 0 and the list below is shown.
    if (!apaga.empty()) erros = GravaDados({&a});
  } catch (const std::exception&) {
    // An exception is counted like a failed save, so both end in the same message and the list of
    // sheets is left out.
    erros = 1;
  }
  // Closing the shared dataset also drops deletions that were not saved, so they cannot go along
  // with a later save.
  a.Close();
  if (erros != 0) {
    Mensagem("Não foi possível excluir os agendamentos marcados!\rNenhum foi excluído.", 0);
  } else if (!comFicha.empty()) {
    std::string lista;
    for (const auto& c : comFicha) lista += "\r" + c;
    Mensagem("Os agendamentos abaixo já possuem Ficha de Atendimento e não foram excluídos:\r" + lista, 1);
  }
  // Searches again whatever the outcome, so the grid shows what is really stored and the marks are
  // gone.
  btnPesquisaClick();
}

// --- service appointments ---

TfrmMostra_Paciente_Exame::TfrmMostra_Paciente_Exame(TComponent* owner)
    : TMostraPacienteAgenda(owner, "frmMostra_Paciente_Exame", ".: Procura Paciente na Agenda de Exames") {
  // One row of controls is enough here, as the lowest ends at 32.
  pnTopo.SetHeight(40);
  dbgAgendamento.AddColumn("DATA", "Data", 100);
  dbgAgendamento.AddColumn("HORA", "Hora", 80);
  dbgAgendamento.AddColumn("UNIDADE", "Unidade", 240);
  dbgAgendamento.AddColumn("MEDICO", "Profissional", 240);
}

// The patient code is already among the parameters and there is no filter or order to choose, so
// the list is left untouched. AposPesquisa, Enter and OnShow stay as the base form has them.
std::string TfrmMostra_Paciente_Exame::Consulta(std::vector<std::pair<std::string, Variant>>&) {
  return TAgendaServ.Get_SQL(3);
}

}  // namespace vel
