// The scheduled consultations of a day, opened from a day of the consultation
// agenda: the list by hour block and its colours, the days before and after, the
// attendance marks with their audit rows, the save chain of an appointment, the
// deletion of a patient's series with the sheets, the sheets made from the list and
// the parameters kept for the user and for everybody.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm_velantrio.h"
#include "platform/text/format.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

std::string UmConsultasAgendadas(test::Modulo& m, const std::string& sql) { return test::Um(m.dbs, sql); }

void DigitaConsultasAgendadas(TestClient& c, const char* edit, const std::string& texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

// The day of the general practitioner (unit 2, professional 1, specialty 001,
// type 1) opened from the agenda's calendar.
std::unique_ptr<TestClient> NoDia(test::Modulo& m, const char* dia = "2026-12-17", bool comTipo = true,
                                  const std::string& unidadeDaSessao = "") {
  auto c = test::SessaoNaUnidade(m, unidadeDaSessao);
  EXPECT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  DigitaConsultasAgendadas(*c, "meCD_UNIDADE", "2");
  DigitaConsultasAgendadas(*c, "meCD_MEDICO", "0000001");
  DigitaConsultasAgendadas(*c, "meCD_ESPEC", "001");
  if (comTipo) DigitaConsultasAgendadas(*c, "meCD_TIPO_VAGA", "1");
  c->Click("btnAgenda");
  c->Post("cdpAgenda", "day", {{"v", dia}});
  EXPECT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  return c;
}

std::vector<std::string> ColunaConsultasAgendadas(TestClient& c, const char* campo) {
  std::vector<std::string> r;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i) r.push_back(c.Cell("dbgLista", i, campo));
  return r;
}

int LinhaDe(TestClient& c, const std::string& agenda) {
  auto v = ColunaConsultasAgendadas(c, "CD_AGENDA");
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == agenda) return static_cast<int>(i);
  ADD_FAILURE() << "no appointment " << agenda;
  return 0;
}

}  // namespace

TEST(ConsultasAgendadas, DayListByHourBlockWithColoursAndDayMoves) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // A missed appointment and one whose sheet carries an absence reason.
  test::Executa(m.dbs.main, "UPDATE AGENDA SET FLG_REALIZOU = 'N' WHERE CD_AGENDA = 37");
  auto c = NoDia(m);
  EXPECT_EQ(c->Text("frmConsultas_Agendadas"), ".: Agendamento de Consultas");
  EXPECT_EQ(c->Text("edData"), "17/12/2026");
  EXPECT_EQ(c->Items("cbHora"), (std::vector<std::string>{"Todos", "07:00-11:00", "13:00-17:00"}));
  EXPECT_EQ(ColunaConsultasAgendadas(*c, "CD_AGENDA"), (std::vector<std::string>{"36", "37", "39", "40"}));
  // With the four filters set their columns are hidden.
  std::vector<std::string> ocultas;
  for (const auto& col : c->Get("dbgLista").props["cols"])
    if (!col.value("vis", true)) ocultas.push_back(col.value("f", ""));
  EXPECT_EQ(ocultas, (std::vector<std::string>{"DE_TIPO_VAGA", "NOMEFANTASIA", "MEDICO", "ESPECIFICACAO"}));
  EXPECT_EQ(c->CellRaw("dbgLista", LinhaDe(*c, "37"), 1).value("fc", 0), 0);
  c->Choose("cbHora", "13:00-17:00");
  EXPECT_EQ(ColunaConsultasAgendadas(*c, "CD_AGENDA"), (std::vector<std::string>{"39", "40"}));
  c->Choose("cbHora", "Todos");
  EXPECT_EQ(ColunaConsultasAgendadas(*c, "CD_AGENDA").size(), 4u);
  EXPECT_EQ(c->Text("lblRegistro"), "1/4");

  c->Click("btnProximo_Data");
  EXPECT_EQ(c->Text("edData"), "18/12/2026");
  c->Click("btnAnterior_Data");
  c->Click("btnAnterior_Data");
  EXPECT_EQ(c->Text("edData"), "16/12/2026");
  // A Sunday without blocks: no hour choice.
  for (int i = 0; i < 3; ++i) c->Click("btnAnterior_Data");
  EXPECT_EQ(c->Text("edData"), "13/12/2026");
  EXPECT_TRUE(c->Items("cbHora").empty());
  EXPECT_FALSE(c->Enabled("cbHora"));
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
}

namespace {

int LogsAgenda(test::Modulo& m) {
  return std::stoi(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGENDA'").front());
}

void Menu(TestClient& c, const char* botao, int item) { c.Post(botao, "item", {{"i", item}}); }

}  // namespace

TEST(ConsultasAgendadas, MarksLeaveAuditRowsAndRefuseRowsWithASheet) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_FA = 'S'");
  RegistraTela("frmImprime_Ficha", [](TPedidoTela&) {});
  auto c = NoDia(m);
  const int antes = LogsAgenda(m);
  c->SelectRow("dbgLista", LinhaDe(*c, "36"));
  Menu(*c, "pmnGrid", 0);  // attended
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT FLG_REALIZOU FROM AGENDA WHERE CD_AGENDA = 36"), "S");
  c->SelectRow("dbgLista", LinhaDe(*c, "37"));
  Menu(*c, "pmnGrid", 2);  // missed
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT FLG_REALIZOU FROM AGENDA WHERE CD_AGENDA = 37"), "N");
  EXPECT_EQ(LogsAgenda(m), antes + 2);
  // A missed appointment is drawn red.
  EXPECT_EQ(c->CellRaw("dbgLista", LinhaDe(*c, "37"), 4).value("fg", ""), ColorToCss(clRed));

  // The sheet of one appointment; its absence reason makes the row grey and refuses both marks.
  c->SelectRow("dbgLista", LinhaDe(*c, "40"));
  c->AnswerNext(mrYes);
  Menu(*c, "pmnGrid", 1);
  ASSERT_TRUE(c->HasMessage());
  EXPECT_EQ(c->MessageText(), "Processo realizado com sucesso!");
  c->Answer(mrOk);
  const std::string ficha = UmConsultasAgendadas(m, "SELECT NFICHA FROM AGENDA WHERE CD_AGENDA = 40");
  ASSERT_NE(ficha, "<nada>");
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT FLG_REALIZOU FROM AGENDA WHERE CD_AGENDA = 40"), "S");
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT HORA FROM FICHAATENDIMENTO WHERE AGENDA = 40"), "13:30:00");
  EXPECT_EQ(c->Cell("dbgLista", LinhaDe(*c, "40"), "FLG_FA"), "S");
  // Changing, moving or marking it absent is refused while it has its sheet.
  c->SelectRow("dbgLista", LinhaDe(*c, "40"));
  c->Click("btnAlterar");
  EXPECT_NE(c->MessageText().find("Não será possível alterar este agendamento"), std::string::npos);
  c->Answer(mrOk);
  Menu(*c, "pmnGrid", 3);
  EXPECT_NE(c->MessageText().find("Não será possível reagendar"), std::string::npos);
  c->Answer(mrOk);
  Menu(*c, "pmnGrid", 2);
  EXPECT_NE(c->MessageText().find("Para informar falta, faça pela Ficha de Atendimento!"), std::string::npos);
  c->Answer(mrOk);

  test::Executa(m.dbs.main, "UPDATE FICHAATENDIMENTO SET CD_MOTIVO_FALTA = 1 WHERE AGENDA = 40");
  c->Choose("cbHora", "13:00-17:00");
  c->Choose("cbHora", "Todos");
  const int linha = LinhaDe(*c, "40");
  EXPECT_EQ(c->Cell("dbgLista", linha, "DE_MOTIVO_FALTA"), "PACIENTE NÃO COMPARECEU");
  EXPECT_EQ(c->CellRaw("dbgLista", linha, 4).value("fg", ""), ColorToCss(clGray));
  const int logs = LogsAgenda(m);
  for (int item : {0, 2}) {
    c->SelectRow("dbgLista", linha);
    Menu(*c, "pmnGrid", item);
    ASSERT_TRUE(c->HasMessage());
    EXPECT_NE(c->MessageText().find("lançada Falta para o paciente selecionado"), std::string::npos);
    c->Answer(mrOk);
  }
  EXPECT_EQ(LogsAgenda(m), logs);
}

TEST(ConsultasAgendadas, GenerateSheetsSkipsMissedRowsAndReprintsOnRequest) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  test::Executa(m.dbs.main, "UPDATE AGENDA SET FLG_REALIZOU = 'N' WHERE CD_AGENDA = 37");
  // The printing dialog is recorded here.
  std::vector<std::string> impressas;
  RegistraTela("frmImprime_Ficha", [&](TPedidoTela& p) { impressas.push_back(p.Valor("FICHAS").AsString()); });
  auto c = NoDia(m);
  c->AnswerNext(mrYes);
  c->Click("btnGeraFA");
  ASSERT_TRUE(c->HasMessage());
  EXPECT_EQ(c->MessageText(), "Processo realizado com sucesso!");
  c->Answer(mrOk);
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE AGENDA IN (36, 39, 40)"), "3");
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE AGENDA = 37"), "0");  // missed: skipped
  ASSERT_EQ(impressas.size(), 1u);
  EXPECT_EQ(std::count(impressas[0].begin(), impressas[0].end(), ','), 2);
  // The vacancy type's attendance type goes into the sheet.
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT CD_TIPO_ATEND FROM FICHAATENDIMENTO WHERE AGENDA = 36"), "002");

  // Again: nothing left to make, nothing to print ...
  c->AnswerNext(mrYes);
  c->Click("btnGeraFA");
  EXPECT_EQ(c->MessageText(), "Processo realizado com sucesso!");
  c->Answer(mrOk);
  EXPECT_EQ(c->MessageText(), "Já foram geradas Fichas de Atendimento para todos os pacientes listados!");
  c->Answer(mrOk);
  EXPECT_EQ(impressas.size(), 1u);
  // ... unless "Reimprimir": the same three sheets again, none made.
  c->Check("cbkTodas", true);
  c->AnswerNext(mrYes);
  c->Click("btnGeraFA");
  c->Answer(mrOk);
  ASSERT_EQ(impressas.size(), 2u);
  EXPECT_EQ(impressas[1], impressas[0]);
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE AGENDA IN (36, 37, 39, 40)"), "3");

  // With FA_IMP "2" sheets are made but not printed.
  test::Executa(m.dbs.main, "UPDATE FICHAATENDIMENTO SET AGENDA = NULL WHERE AGENDA = 36");
  test::Executa(m.dbs.main, "UPDATE AGENDA SET NFICHA = NULL, FLG_REALIZOU = NULL WHERE CD_AGENDA = 36");
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FA_IMP = '2'");
  c->Check("cbkTodas", false);
  c->Choose("cbHora", "07:00-11:00");
  c->AnswerNext(mrYes);
  c->Click("btnGeraFA");
  EXPECT_EQ(c->MessageText(), "Processo realizado com sucesso!");
  c->Answer(mrOk);
  EXPECT_EQ(impressas.size(), 2u);
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE AGENDA = 36"), "1");
}

TEST(ConsultasAgendadas, BlockingOptionStopsGenerateSheets) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  for (const char* opcao : {"Age_Agenda_Consulta", "Vel_Bloquear_Gera_FA_Agenda"})
    test::Executa(m.dbs.main, std::string("INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, '") +
                                  opcao + "', 'VEL', 'S', 'S', 'S')");
  auto c = NoDia(m);
  EXPECT_FALSE(c->Enabled("btnGeraFA"));
}

namespace {

// One save of the chain: the fixture's SQL, then a new appointment (patient 82 on
// a date and hour) or a change of appointment 36; what the screen said and whether
// the database holds the appointment as typed.
struct TCasoGravacao {
  const char* nome;
  std::vector<std::string> preparo;
  bool altera;             // change appointment 36, else insert
  const char* data;        // dd/mm/yyyy; empty: as it is
  const char* hora;        // hh:mm; empty: as it is
  const char* observacao;  // a change of the remarks only
  const char* mensagem;    // the last message shown
  bool gravou;
};

const char* kCheioManha =
    "UPDATE AGENDA_VAGAS SET QTD_VAGAS = 2, QTD_AGENDADA = 2 WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND "
    "CD_TIPO_VAGA = 1 AND DATA = '2026-12-17' AND HR_INI = '07:00'";
const char* kCheioTarde =
    "UPDATE AGENDA_VAGAS SET QTD_VAGAS = 2, QTD_AGENDADA = 2 WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND "
    "CD_TIPO_VAGA = 1 AND DATA = '2026-12-17' AND HR_INI = '13:00'";

}  // namespace

TEST(ConsultasAgendadas, SaveChainAsATableOfCases) {
  const std::vector<TCasoGravacao> casos = {
      {"today accepted", {}, false, "17/12/2026", "08:00", nullptr, "Registro salvo com sucesso!", true},
      {"yesterday refused",
       {},
       false,
       "16/12/2026",
       "08:00",
       nullptr,
       "Essa data não está mais disponível para agendamento!",
       false},
      {"remarks only skip the checks", {kCheioManha}, true, "", "", "TRAZER EXAMES", "Registro salvo com sucesso!", true},
      {"a move inside its own full block", {kCheioManha}, true, "", "09:30", nullptr, "Registro salvo com sucesso!", true},
      {"a move into a full block",
       {kCheioTarde},
       true,
       "",
       "14:00",
       nullptr,
       "Não existe vaga disponível para este dia!",
       false},
      {"every year's holiday",
       {"INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, "
        "QTD_AGENDADA) VALUES (2, '0000001', '001', 1, '2026-12-25', '07:00', '11:00', 5, 0)"},
       false,
       "25/12/2026",
       "08:00",
       nullptr,
       "Não é possível agendar consultas para um feriado!",
       false},
      {"the professional's absence",
       {"INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, "
        "QTD_AGENDADA) VALUES (2, '0000001', '001', 1, '2026-12-18', '13:00', '17:00', 5, 0)"},
       false,
       "18/12/2026",
       "14:00",
       nullptr,
       "Não será possível concluir este agendamento porque o profissional estará ausente!",
       false},
      // Ten years old on the 20th: refused on the day shown, accepted on the appointment's day.
      {"too young on the appointment's day",
       {"UPDATE CADSOCIAL SET DATANASCIMENTO = '2016-12-20' WHERE NMATRICULA = 82",
        "UPDATE ESPECIALIDADES SET IDADE_DE = 10 WHERE CD_ESPEC = '001'"},
       false,
       "17/12/2026",
       "08:00",
       nullptr,
       "Idade incompatível com a especialidade da ficha!\n\nIdade do paciente: 9\nIdade mínima exigida: 10",
       false},
      {"old enough on the appointment's day",
       {"UPDATE CADSOCIAL SET DATANASCIMENTO = '2016-12-20' WHERE NMATRICULA = 82",
        "UPDATE ESPECIALIDADES SET IDADE_DE = 10 WHERE CD_ESPEC = '001'"},
       false,
       "21/12/2026",
       "08:00",
       nullptr,
       "Registro salvo com sucesso!",
       true},
  };
  for (const TCasoGravacao& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
    test::Modulo m;
    // Hours typed, no sheet on save: the cases are about the checks.
    test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '0', FLAG_AGENDA_FA = 'N'");
    for (const std::string& sql : caso.preparo) test::Executa(m.dbs.main, sql);
    auto c = NoDia(m);
    const std::string antes = UmConsultasAgendadas(m, "SELECT COUNT(*) FROM AGENDA");
    if (caso.altera) {
      c->SelectRow("dbgLista", LinhaDe(*c, "36"));
      c->Click("btnAlterar");
    } else {
      c->Click("btnIncluir");
      DigitaConsultasAgendadas(*c, "dbeNMATRICULA", "82");
    }
    ASSERT_FALSE(c->HasMessage()) << c->MessageText();
    if (*caso.data) c->Type("dbeDATARETORNO", caso.data);
    if (*caso.hora) c->Type("dbeHORA", caso.hora);
    if (caso.observacao) c->Type("dbeOBS", caso.observacao);
    c->Click("btnSalvar");
    if (c->HasMessage() && c->MessageText().rfind("Deseja imprimir", 0) == 0) c->Answer(mrNo);
    ASSERT_TRUE(c->HasMessage());
    EXPECT_EQ(c->MessageText(), caso.mensagem);
    test::FechaMensagens(*c);
    if (caso.altera) {
      const std::string hora = UmConsultasAgendadas(m, "SELECT HORA FROM AGENDA WHERE CD_AGENDA = 36");
      if (*caso.hora) {
        EXPECT_EQ(hora == std::string(caso.hora) + ":00", caso.gravou) << hora;
      }
      if (caso.observacao) {
        EXPECT_EQ(UmConsultasAgendadas(m, "SELECT OBS FROM AGENDA WHERE CD_AGENDA = 36") == caso.observacao, caso.gravou);
      }
    } else {
      EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM AGENDA"),
                caso.gravou ? std::to_string(std::stoi(antes) + 1) : antes);
    }
    // A refusal keeps the appointment in edit as typed.
    if (!caso.gravou) {
      EXPECT_TRUE(c->Enabled("btnSalvar"));
    }
  }
}

namespace {

// A series of patient 82 with the general practitioner: two appointments today
// and one on the 21st, the first two with their sheets, the second one billed.
std::unique_ptr<TestClient> ComSerie(test::Modulo& m) {
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_FA = 'S'");
  for (std::string linha : {"901, '2026-12-17', '07:30'", "902, '2026-12-17', '08:00'", "903, '2026-12-21', '07:00'"})
    test::Executa(m.dbs.main,
                  std::string("INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, "
                              "DATARETORNO, HORA) VALUES (") +
                      linha.substr(0, 5) + "2, '0000001', '001', 1, 82, " + linha.substr(5) + ")");
  RegistraTela("frmImprime_Ficha", [](TPedidoTela&) {});
  auto c = NoDia(m);
  for (const char* agenda : {"901", "902"}) {
    c->SelectRow("dbgLista", LinhaDe(*c, agenda));
    c->AnswerNext(mrYes);
    Menu(*c, "pmnGrid", 1);
    test::FechaMensagens(*c);
  }
  test::Executa(m.dbs.main, "UPDATE FICHAATENDIMENTO SET POSCONSULTA = 'S' WHERE AGENDA = 902");
  return c;
}

}  // namespace

TEST(ConsultasAgendadas, DeletingASeriesTakesWhatWasAnnouncedInOneSave) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = ComSerie(m);
  const std::string fichaFaturada = UmConsultasAgendadas(m, "SELECT NFICHA FROM FICHAATENDIMENTO WHERE AGENDA = 902");
  c->SelectRow("dbgLista", LinhaDe(*c, "901"));
  for (int i = 0; i < 4; ++i) c->AnswerNext(mrYes);  // delete, the series, the sheet, the billed sheet kept
  c->Click("btnExcluir");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  std::vector<std::string> perguntas(c->Messages().end() - 4, c->Messages().end());
  EXPECT_EQ(perguntas[1], "Existem mais 2 agendamentos posteriores para o mesmo paciente!\n\nDeseja também excluí-los?");
  EXPECT_NE(perguntas[2].find("também SERÁ excluída"), std::string::npos);
  EXPECT_NE(perguntas[3].find("NÃO será excluída"), std::string::npos);
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM AGENDA WHERE CD_AGENDA IN (901, 902, 903)"), "0");
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE AGENDA = 901"), "0");
  EXPECT_EQ(
      UmConsultasAgendadas(m, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = " + fichaFaturada),
      "1");
  EXPECT_EQ(ColunaConsultasAgendadas(*c, "CD_AGENDA"), (std::vector<std::string>{"36", "37", "39", "40"}));
}

TEST(ConsultasAgendadas, ASeriesDeletionThatFailsLeavesEverything) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = ComSerie(m);
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_AGENDA_PRESA 'Agendamento preso'");
  test::Executa(m.dbs.main,
                "CREATE TRIGGER T_AGENDA_PRESA FOR AGENDA BEFORE DELETE AS BEGIN IF (OLD.CD_AGENDA = 903) THEN "
                "EXCEPTION E_AGENDA_PRESA; END");
  c->SelectRow("dbgLista", LinhaDe(*c, "901"));
  for (int i = 0; i < 4; ++i) c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  test::FechaMensagens(*c);
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM AGENDA WHERE CD_AGENDA IN (901, 902, 903)"), "3");
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE AGENDA IN (901, 902)"), "2");
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT FLG_REALIZOU FROM AGENDA WHERE CD_AGENDA = 901"), "S");

  // The last of a series asks no series question and deletes only itself.
  c->SelectRow("dbgLista", LinhaDe(*c, "37"));
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(c->Messages().back(), "Deseja excluir este agendamento?");
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM AGENDA WHERE CD_AGENDA = 37"), "0");
}

TEST(ConsultasAgendadas, HourListOfTheDayAndTheSheetSavedWithTheAppointment) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;  // the demo: start hours of the blocks, a sheet on save
  auto c = NoDia(m);
  c->Click("btnIncluir");
  EXPECT_FALSE(c->Visible("dbeHORA"));
  EXPECT_EQ(c->Items("dblHORA"), (std::vector<std::string>{"07:00", "13:00"}));
  DigitaConsultasAgendadas(*c, "dbeNMATRICULA", "82");
  c->Choose("dblHORA", "13:00");
  c->AnswerNext(mrNo);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  const std::string chave = UmConsultasAgendadas(
      m, "SELECT CD_AGENDA FROM AGENDA WHERE NMATRICULA = 82 AND DATARETORNO = '2026-12-17' AND HORA = '13:00'");
  ASSERT_NE(chave, "<nada>");
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE AGENDA = " + chave), "1");
  EXPECT_EQ(UmConsultasAgendadas(m, "SELECT FLG_REALIZOU FROM AGENDA WHERE CD_AGENDA = " + chave), "S");
  EXPECT_EQ(ColunaConsultasAgendadas(*c, "CD_AGENDA").back(), chave);
}

// The rescheduling dialog, from the list's menu: the free blocks of the appointment's
// professional, specialty and type at the session's unit from today on (a full block,
// a holiday's and an absence's left out, one without a count offered, the other unit's
// never), the block's date and start hour written into the appointment, a typed hour
// kept, and a dialog without blocks saying so.
TEST(ConsultasAgendadas, ReschedulingDialogOffersTheFreeBlocksAndWritesTheChosenOne) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  const char* bloco = "CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND CD_ESPEC = '001' AND CD_TIPO_VAGA = 1";
  test::Executa(m.dbs.main, std::string("UPDATE AGENDA_VAGAS SET QTD_AGENDADA = QTD_VAGAS WHERE ") + bloco +
                                " AND DATA = '2026-12-21' AND HR_INI = '07:00'");
  test::Executa(m.dbs.main, std::string("UPDATE AGENDA_VAGAS SET QTD_AGENDADA = NULL WHERE ") + bloco +
                                " AND DATA = '2026-12-22' AND HR_INI = '07:00'");
  test::Executa(m.dbs.main, "INSERT INTO FERIADO (DT_FERIADO, DE_FERIADO) VALUES ('2026-12-29', 'PONTO FACULTATIVO')");
  test::Executa(m.dbs.main,
                "INSERT INTO AUSENCIA_PROF (ID_AUSENCIA, CD_UNIDADE, CD_MEDICO, DT_INICIAL, DT_FINAL, HR_INICIAL, "
                "HR_FINAL, FLAG_MOTIVO) VALUES (90, 2, '0000001', '2026-12-30', '2026-12-30', '07:00', '11:00', "
                "'5 - Cursos/Reuniões')");
  auto c = NoDia(m, "2026-12-17", true, "2");  // the session at unit 2
  ASSERT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  const std::string agenda =
      UmConsultasAgendadas(m, std::string("SELECT FIRST 1 CD_AGENDA FROM AGENDA WHERE ") + bloco +
                                  " AND DATARETORNO = '2026-12-17' AND NFICHA IS NULL ORDER BY HORA, CD_AGENDA");
  c->SelectRow("dbgLista", LinhaDe(*c, agenda));
  Menu(*c, "pmnGrid", 3);
  ASSERT_EQ(c->TopForm(), "frmConsultas_Reagendar");
  EXPECT_EQ(c->Text("edPaciente"),
            UmConsultasAgendadas(m,
                                 "SELECT P.NOME FROM AGENDA A JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA WHERE "
                                 "A.CD_AGENDA = " +
                                     agenda));
  EXPECT_TRUE(c->Visible("meHORA"));  // the demo books at typed hours
  std::vector<std::string> blocos;
  for (int i = 0; i < c->RowCount("dbgVagas"); ++i)
    blocos.push_back(c->Cell("dbgVagas", i, "DATA") + " " + c->Cell("dbgVagas", i, "HR_INI").substr(0, 5));
  auto oferece = [&](const std::string& b) { return std::find(blocos.begin(), blocos.end(), b) != blocos.end(); };
  ASSERT_FALSE(blocos.empty());
  EXPECT_EQ(blocos.front().substr(0, 10), "17/12/2026");  // from today on
  EXPECT_TRUE(oferece("21/12/2026 13:00"));
  EXPECT_FALSE(oferece("21/12/2026 07:00"));  // full
  EXPECT_TRUE(oferece("22/12/2026 07:00"));   // no count yet
  EXPECT_FALSE(oferece("29/12/2026 07:00"));  // the holiday's
  EXPECT_FALSE(oferece("30/12/2026 07:00"));  // the absence's morning
  EXPECT_TRUE(oferece("30/12/2026 13:00"));
  for (const std::string& b : blocos) EXPECT_NE(b.substr(11), "17:00") << b;  // the downtown unit's evening blocks
  EXPECT_NE(UmConsultasAgendadas(m,
                                 "SELECT COUNT(*) FROM AGENDA_VAGAS WHERE CD_UNIDADE = 1 AND CD_MEDICO = '0000001' "
                                 "AND DATA >= '2026-12-17'"),
            "0");

  // The hour left blank: the block's start hour.
  c->SelectRow("dbgVagas", static_cast<int>(std::find(blocos.begin(), blocos.end(), "22/12/2026 07:00") - blocos.begin()));
  c->Click("btnConfirmar");
  ASSERT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  auto agendamento = [&] {
    std::string r;
    c->Run([&] {
      TClientDataSet& a = dmVel().cdsAgeCon;
      r = FormatDateTime("dd/mm/yyyy", a.FieldByName("DATARETORNO").AsDateTime()) + " " +
          FormatDateTime("hh:nn", a.FieldByName("HORA").AsDateTime()) + (a.State() == dsEdit ? " edit" : "");
    });
    return r;
  };
  EXPECT_EQ(agendamento(), "22/12/2026 07:00 edit");
  // A typed hour is kept as typed.
  c->Click("btnReagendar");
  ASSERT_EQ(c->TopForm(), "frmConsultas_Reagendar");
  c->SelectRow("dbgVagas", static_cast<int>(std::find(blocos.begin(), blocos.end(), "30/12/2026 13:00") - blocos.begin()));
  c->Type("meHORA", "14:20");
  c->Click("btnConfirmar");
  EXPECT_EQ(agendamento(), "30/12/2026 14:20 edit");

  // No free block: the message, and the appointment keeps its date and hour.
  test::Executa(m.dbs.main, std::string("UPDATE AGENDA_VAGAS SET QTD_AGENDADA = QTD_VAGAS WHERE ") + bloco);
  c->Click("btnReagendar");
  ASSERT_EQ(c->TopForm(), "frmConsultas_Reagendar");
  EXPECT_EQ(c->RowCount("dbgVagas"), 0);
  c->Click("btnConfirmar");
  EXPECT_EQ(c->MessageText(), "Não existe vaga disponível!");
  c->Answer(mrOk);
  c->Click("btnCancelar");
  EXPECT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  EXPECT_EQ(agendamento(), "30/12/2026 14:20 edit");
}
