/*
 * Lists a patient's appointments and the referrals without an appointment in two read-only grids,
 * both filled by Consulta through the shared dataset cdsGet_Data. The base form decides when to
 * search, and changing the check box or the order repeats the search for the current code. Both
 * lists follow the chosen direction, while the future filter touches appointments only. The user's
 * preferences are loaded before the base's show handler, which may search at once, and are written
 * back on closing.
 */
#include "patients/history/f_paciente_historico_agendamento.h"

#include "data/u_classe_base.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_agenda.h"
#include "platform/core/datetime.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPaciente_Historico_Agendamento& frmPaciente_Historico_Agendamento() {
  return SessionInstance<TfrmPaciente_Historico_Agendamento>();
}

namespace {

// Key under which the preferences are both loaded and saved; with another value the settings users
// have stored would no longer be found.
constexpr const char* kTela = "PACIENTE_AGENDA";

// Applied after the base's layout, so pnBotoes already has its place and btnCancelar gets its
// bounds here.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPaciente_Historico_Agendamento",
     .Bounds = {0, 0, 980, 560},
     .Caption = ".: Histórico de Agendamentos do Paciente"},
    {.Name = "chkFuturos", .Parent = "pnBotoes", .Bounds = {8, 10, 300, 20}},
    {.Name = "cbOrdem", .Parent = "pnBotoes", .Bounds = {320, 8, 240, 24}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {876, 6, 90, 28}},
    {.Name = "dbgEncaminhamento", .Align = alBottom, .Height = 170},
    {.Name = "lblEncaminhamentos", .Align = alBottom, .Height = 20, .FontBold = true},
    {.Name = "dbgAgenda", .Align = alClient},
};

// DIA_SEMANA is no column of the query: it is the calculated field that the constructor adds to
// cdsHistConsulta.
constexpr TColumnRow kColunasAgenda[] = {
    {.Field = "DIA_SEMANA", .Title = "Dia", .Width = 40},
    {.Field = "DATA", .Title = "Data", .Width = 80},
    {.Field = "HORA", .Title = "Hora", .Width = 50},
    {.Field = "OK", .Title = "OK", .Width = 35},
    {.Field = "UNIDADE", .Title = "Unidade de Saúde", .Width = 180},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 150},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 180},
    {.Field = "OBS", .Title = "Observação", .Width = 200},
};

constexpr TColumnRow kColunasEncaminhamento[] = {
    {.Field = "DT_GUIA_ENCA", .Title = "Data Guia", .Width = 80},
    {.Field = "DESCRICAO", .Title = "Tipo Encaminhamento", .Width = 170},
    {.Field = "LUGAR", .Title = "Local", .Width = 140},
    {.Field = "DE_ENCA_STATUS", .Title = "Situação", .Width = 110},
    {.Field = "DATA_AGENDADA", .Title = "Agendado", .Width = 80},
    {.Field = "HORA_AGENDADA", .Title = "Hora", .Width = 50},
    {.Field = "PROCED", .Title = "Procedimento", .Width = 140},
    {.Field = "DE_CBO", .Title = "Especialidade", .Width = 120},
    {.Field = "NOMEFANTASIA", .Title = "Unidade Solicitante", .Width = 140},
};

}  // namespace

TfrmPaciente_Historico_Agendamento::TfrmPaciente_Historico_Agendamento(TComponent* owner)
    : TfrmHistorico_Paciente_Base(owner, "frmPaciente_Historico_Agendamento", false) {
  ApplyLayout(*this, kLayout);
  cbOrdem.SetStyle(csDropDownList);
  cbOrdem.SetItems({"Ordenado por Data crescente", "Ordenado por Data decrescente"});
  // The item positions carry meaning: Consulta takes index 0 as ascending, and the saved
  // preference stores the same number. Reordering the items would change both.
  cbOrdem.SetItemIndex(1);
  // The first tuple is spelled out so that the list's element type can be deduced; the second
  // converts to it.
  for (auto [cds, ds, grade] : {std::tuple{&cdsHistConsulta, &dsHistConsulta, &dbgAgenda},
                                {&cdsEncaminhamento, &dsEncaminhamento, &dbgEncaminhamento}}) {
    ds->SetDataSet(cds);
    ds->AutoEdit = false;
    grade->SetDataSource(ds);
    grade->SetReadOnly(true);
    grade->SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  }
  AddColumns(dbgAgenda, kColunasAgenda);
  AddColumns(dbgEncaminhamento, kColunasEncaminhamento);
  // A calculated field has to exist before the dataset opens, and once fields are defined by hand
  // the others are no longer created automatically. Hence AddFields comes first, then DIA_SEMANA
  // with room for three letters.
  cdsHistConsulta.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "DIA_SEMANA", ftString, 3);
  };
  // An appointment without a date gets an empty weekday, since DiaSemana needs a real date.
  cdsHistConsulta.OnCalcFields = [](TDataSet& ds) {
    const TField& d = ds.FieldByName("DATA");
    ds.FieldByName("DIA_SEMANA").SetAsString(d.IsNull() ? std::string() : DiaSemana(d.AsDateTime()));
  };
  // Without a valid code nothing happens, which also avoids the message asking for a patient.
  chkFuturos.OnChange = [this](TComponent&) {
    if (Paciente() > 0) btnPesquisaClick();
  };
  cbOrdem.OnChange = [this](TComponent&) {
    if (Paciente() > 0) btnPesquisaClick();
  };
  // The preferences are read before the base's show runs the search.
  auto mostra = OnShow;
  // Works on a copy of the base's handler taken before the assignment; calling OnShow from in here
  // would call this lambda again.
  OnShow = [this, mostra](TForm& f) {
    UniFormShowPreferencias();
    mostra(f);
  };
  // Replaces the base's handler, so caFree is repeated. The preferences are saved first, while the
  // controls still exist.
  OnClose = [this](TForm&, TCloseAction& a) {
    UniFormClose();
    a = caFree;
  };
}

// DayOfWeek counts from 1 for Sunday, hence the minus one: a Wednesday gives 4, index 3, "QUA".
std::string TfrmPaciente_Historico_Agendamento::DiaSemana(TDateTime data) {
  static constexpr const char* kDias[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};
  return kDias[DayOfWeek(data) - 1];
}

// The left joins keep referrals that lack a type, status or unit. The text must end with the sort
// column, because " DESC" is simply appended to it.
std::string TfrmPaciente_Historico_Agendamento::SQLEncaminhamentos(bool crescente) {
  // The guides of the patient that no appointment refers to.
  return std::string(
             "SELECT E.ID_GUIA_ENCA, E.DT_GUIA_ENCA, T.DESCRICAO, CAST(NULL AS VARCHAR(60)) AS LUGAR, S.DE_ENCA_STATUS, "
             "CAST(NULL AS VARCHAR(20)) AS COR_GRID, E.DATA_AGENDADA, E.HORA_AGENDADA, E.MEDICO_AGENDADO, "
             "CAST(NULL AS VARCHAR(100)) AS PROCED, CAST(NULL AS VARCHAR(60)) AS DE_CBO, U.NOMEFANTASIA "
             "FROM ENCAMINHAMENTO E LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM "
             "LEFT JOIN ENCA_STATUS S ON S.ID_ENCA_STATUS = E.ID_ENCA_STATUS "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE "
             "WHERE E.NMATRICULA = :NMATRICULA AND NOT EXISTS "
             "(SELECT 1 FROM AGENDA A WHERE A.ID_GUIA_ENCA = E.ID_GUIA_ENCA) ORDER BY E.DT_GUIA_ENCA") +
         (crescente ? "" : " DESC");
}

void TfrmPaciente_Historico_Agendamento::UniFormShowPreferencias() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kTela);
  chkFuturos.SetChecked(d.GetPreferencia("MOSTRAR_FUTUROS", "FALSE") == "TRUE");
  int64_t ordem = 1;
  // Stored text that is no number, or a number other than 0 and 1, falls back to 1, newest first:
  // "2" and "abc" both give 1.
  if (!TryStrToInt64(d.GetPreferencia("ORDEM", "1"), ordem) || ordem < 0 || ordem > 1) ordem = 1;
  cbOrdem.SetItemIndex(static_cast<int>(ordem));
}

void TfrmPaciente_Historico_Agendamento::UniFormClose() {
  Tdm& d = dm();
  d.SetPreferencia("MOSTRAR_FUTUROS", chkFuturos.Checked() ? "TRUE" : "FALSE", kTela, UsuarioAtualSessao());
  // ItemIndex is -1 when nothing is selected; max stores that as 0, so the saved value stays
  // within what loading accepts.
  d.SetPreferencia("ORDEM", std::to_string(std::max(0, cbOrdem.ItemIndex())), kTela, UsuarioAtualSessao());
  d.GravaPreferencias();
  d.FechaPreferencias();
}

void TfrmPaciente_Historico_Agendamento::FechaResultados() {
  cdsHistConsulta.Close();
  cdsEncaminhamento.Close();
}

void TfrmPaciente_Historico_Agendamento::Consulta(int nmatricula) {
  Tdm& d = dm();
  // The appointments query ends with its order: the conditions go before it.
  std::string sql = TAgenda.Get_SQL(5);
  std::string ordem;
  // rfind cuts at the last ORDER BY, so an earlier one inside a subquery would survive.
  if (size_t p = sql.rfind(" ORDER BY "); p != std::string::npos) sql.erase(p);
  // Appended with AND, so the query from TAgenda must already have a WHERE clause. Today's
  // appointments count as future ones.
  if (chkFuturos.Checked()) sql += " AND (A.DATARETORNO >= :HOJE) ";
  const bool crescente = cbOrdem.ItemIndex() == 0;
  // DESC applies to one column at a time, so the hour needs its own for the latest appointment of
  // a day to come first.
  sql += crescente ? " ORDER BY A.DATARETORNO, A.HORA" : " ORDER BY A.DATARETORNO DESC, A.HORA DESC";
  TUniClientDataSet& g = d.cdsGet_Data;
  cdsHistConsulta.Close();
  g.Close();
  g.SetCommandText(sql);
  g.Params.ParamByName("NMATRICULA").SetAsInteger(nmatricula);
  // The parameter HOJE exists only when the filter was added above, so both tests must stay the
  // same.
  if (chkFuturos.Checked()) g.Params.ParamByName("HOJE").SetValue(Variant::FromDate(Date()));
  g.OpenSetDataTo(cdsHistConsulta);
  g.Close();
  cdsEncaminhamento.Close();
  // The same dataset now serves the second query, so it was closed first and NMATRICULA is set
  // again for the new command. The grids don't depend on it: they read cdsHistConsulta and
  // cdsEncaminhamento.
  g.SetCommandText(SQLEncaminhamentos(crescente));
  g.Params.ParamByName("NMATRICULA").SetAsInteger(nmatricula);
  g.OpenSetDataTo(cdsEncaminhamento);
  g.Close();
}

}  // namespace vel
