// Booking on the consultation agenda through the test client: the free-vacancy
// list, one vacancy, a batch on different days with their sheets, the time rules,
// the specialty's sex rule, and two sessions booking the last place.
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "scheduling/f_agenda_consultas.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

std::string UmReservaConsultas(test::Modulo& m, const std::string& sql) { return test::Um(m.dbs, sql); }

void DigitaReservaConsultas(TestClient& c, const char* edit, const char* texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

// The agenda of the general practitioner (unit 2, professional 1, specialty 001,
// type 1) on the booking page.
std::unique_ptr<TestClient> NaReserva(test::Modulo& m) {
  auto c = test::SessaoNaUnidade(m);
  EXPECT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  EXPECT_EQ(c->TopForm(), "frmAgenda_Consultas");
  DigitaReservaConsultas(*c, "meCD_UNIDADE", "2");
  DigitaReservaConsultas(*c, "meCD_MEDICO", "0000001");
  DigitaReservaConsultas(*c, "meCD_TIPO_VAGA", "1");
  c->Click("btnMarcarConsulta");
  return c;
}

// The grid's rows as "date hour" texts.
std::vector<std::string> Vagas(TestClient& c) {
  std::vector<std::string> r;
  for (int i = 0; i < c.RowCount("dbgVagas"); ++i)
    r.push_back(c.Cell("dbgVagas", i, "DATA") + " " + c.Cell("dbgVagas", i, "HR_INI"));
  return r;
}

int LinhaReservaConsultas(TestClient& c, const std::string& vaga) {
  auto v = Vagas(c);
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].rfind(vaga, 0) == 0) return static_cast<int>(i);
  ADD_FAILURE() << "no vacancy " << vaga;
  return 0;
}

const char* kPaciente = "82";

// The receipt question after a booking, answered "Não".
void SemAviso(TestClient& c) {
  if (c.HasMessage() && c.MessageText() == "Deseja imprimir aviso do agendamento para o paciente?") c.Answer(mrNo);
}

// The booking rules of these cases: the block's start hour unless typed, no sheet
// unless a case asks for one.
void Classica(test::Modulo& m) {
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '0', FLAG_AGENDA_FA = 'N'");
}  // CLEBER, male, no appointment in the seed

}  // namespace

TEST(ReservaConsultas, FreeVacanciesLeaveOutThePastHolidaysAbsencesAndFullBlocks) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  test::Executa(m.dbs.main,
                "UPDATE AGENDA_VAGAS SET QTD_AGENDADA = QTD_VAGAS WHERE CD_UNIDADE = 2 AND "
                "CD_MEDICO = '0000001' AND CD_TIPO_VAGA = 1 AND DATA = '2026-12-21'");
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, "
                "HR_FIM, QTD_VAGAS, QTD_AGENDADA) VALUES (2, '0000001', '001', 1, '2026-12-25', '07:00', "
                "'11:00', 5, 0)");
  // An afternoon block during the professional's absence of the 18th.
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, "
                "HR_FIM, QTD_VAGAS, QTD_AGENDADA) VALUES (2, '0000001', '001', 1, '2026-12-18', '13:00', "
                "'17:00', 5, 0)");
  auto c = NaReserva(m);
  EXPECT_EQ(c->TopForm(), "frmAgenda_Consultas");
  EXPECT_FALSE(c->Enabled("btnAgenda"));
  const auto v = Vagas(*c);
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v.front(), "17/12/2026 07:00:00");  // today, not the days before
  auto tem = [&](const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); };
  EXPECT_TRUE(tem("17/12/2026 13:00:00"));
  EXPECT_FALSE(tem("18/12/2026 07:00:00"));  // full in the seed
  EXPECT_FALSE(tem("18/12/2026 13:00:00"));  // the professional's absence that afternoon
  EXPECT_FALSE(tem("21/12/2026 07:00:00"));  // made full
  EXPECT_FALSE(tem("25/12/2026 07:00:00"));  // every year's holiday
  EXPECT_EQ(c->Cell("dbgVagas", 0, "DIA_SEMANA"), "QUI");

  // The time range of the filter, and the 200 cap.
  c->Click("btnCancelar");
  for (int d = 0; d < 260; ++d)
    test::Executa(m.dbs.main,
                  "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, "
                  "HR_FIM, QTD_VAGAS, QTD_AGENDADA) VALUES (2, '0000001', '001', 1, DATEADD(" +
                      std::to_string(d) + " DAY TO DATE '2027-03-01'), '18:00', '19:00', 2, 0)");
  DigitaReservaConsultas(*c, "meCD_TIPO_VAGA", "1");
  c->Choose("cbHorario", "13:00-17:00");
  c->Click("btnMarcarConsulta");
  for (const auto& s : Vagas(*c)) EXPECT_NE(s.find("13:00:00"), std::string::npos) << s;
  c->Click("btnCancelar");
  c->Choose("cbHorario", "Todos");
  c->Click("btnMarcarConsulta");
  EXPECT_EQ(c->RowCount("dbgVagas"), 200);
}

TEST(ReservaConsultas, OneVacancyIsBookedWithItsCountAndAuditRow) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  ASSERT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 82"), "0");
  const std::string antes =
      UmReservaConsultas(m,
                         "SELECT QTD_AGENDADA FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND CD_MEDICO = "
                         "'0000001' AND CD_TIPO_VAGA = 1 AND DATA = '2026-12-22' AND HR_INI = '07:00'");
  auto c = NaReserva(m);
  // Bad input first: no patient, an unknown patient.
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Informe o paciente!");
  c->Answer(mrOk);
  DigitaReservaConsultas(*c, "meNMATRICULA", "999999");
  EXPECT_EQ(c->MessageText(), "Código de paciente inválido!");
  c->Answer(mrOk);
  DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
  EXPECT_EQ(c->Text("meNOME"), "CLEBER SOUZA TAVARES");
  EXPECT_FALSE(c->Visible("cbGestante"));
  DigitaReservaConsultas(*c, "meCD_SOLICITANTE", "0000002");
  EXPECT_FALSE(c->Text("meDE_SOLICITANTE").empty());
  c->Type("meOBS", "  TRAZER EXAMES  ");
  c->SelectRow("dbgVagas", LinhaReservaConsultas(*c, "22/12/2026 07:00"));
  c->AnswerNext(mrYes);
  c->Key("dbgVagas", vk::Return);

  ASSERT_GE(c->Messages().size(), 2u);
  EXPECT_EQ(c->Messages()[c->Messages().size() - 2],
            "Confirma agendamento para o paciente  \n\nCLEBER SOUZA TAVARES\n\n para: TER 22/12/2026 às 07:00:00");
  SemAviso(*c);
  EXPECT_EQ(c->MessageText(), "Agendamento realizado com sucesso!");
  c->Answer(mrOk);
  EXPECT_EQ(UmReservaConsultas(
                m,
                "SELECT CD_UNIDADE || '|' || DATARETORNO || '|' || SUBSTRING(CAST(HORA AS VARCHAR(13)) FROM 1 FOR 5) "
                "|| '|' || CD_ESPEC || '|' || CD_TIPO_VAGA || '|' || CD_MEDICO_SOLICITANTE || '|' || OBS || '|' || "
                "CD_USUARIO_INC FROM AGENDA WHERE NMATRICULA = 82"),
            "2|2026-12-22|07:00|001|1|0000002|TRAZER EXAMES|1");
  EXPECT_EQ(UmReservaConsultas(m,
                               "SELECT QTD_AGENDADA FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND "
                               "CD_TIPO_VAGA = 1 AND DATA = '2026-12-22' AND HR_INI = '07:00'"),
            std::to_string(std::stoi(antes) + 1));
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGENDA'").front() != "0", true);
  EXPECT_TRUE(c->Enabled("btnAgenda"));  // back on the calendar
}

TEST(ReservaConsultas, BatchOnThreeDaysWithTheirSheetsInOneSave) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_FA = 'S'");
  auto c = NaReserva(m);
  DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
  c->SelectRows("dbgVagas", {LinhaReservaConsultas(*c, "22/12/2026 07:00"), LinhaReservaConsultas(*c, "23/12/2026 13:00"),
                             LinhaReservaConsultas(*c, "28/12/2026 07:00")});
  c->AnswerNext(mrYes);
  c->Click("btnSalvar");
  SemAviso(*c);
  EXPECT_EQ(c->MessageText(), "Agendamento realizado com sucesso!");
  const std::string confirma = c->Messages()[c->Messages().size() - 3];  // before the receipt question
  EXPECT_NE(confirma.find("TER 22/12/2026 às 07:00:00"), std::string::npos) << confirma;
  EXPECT_NE(confirma.find("QUA 23/12/2026 às 13:00:00"), std::string::npos) << confirma;
  EXPECT_NE(confirma.find("SEG 28/12/2026 às 07:00:00"), std::string::npos) << confirma;
  c->Answer(mrOk);
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 82"), "3");
  // Each sheet points to its own appointment, which it marks as attended.
  EXPECT_EQ(
      UmReservaConsultas(m,
                         "SELECT COUNT(*) FROM AGENDA A JOIN FICHAATENDIMENTO F ON F.AGENDA = A.CD_AGENDA AND F.NFICHA = "
                         "A.NFICHA AND F.DATA = A.DATARETORNO AND F.HORA = A.HORA WHERE A.NMATRICULA = 82 AND "
                         "A.FLG_REALIZOU = 'S' AND F.CD_CARATER_ATEND = '01'"),
      "3");
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE NMATRICULA = 82"), "3");
}

// The unit's sheet counter set behind its sheets (a restored database, sheets written
// by another program of the suite): the booking's sheet takes the number after the
// unit's largest, the booking is stored, and the counter stands at that number.
TEST(ReservaConsultas, ASheetCounterBehindTheUnitsSheetsMovesPastThemInTheBooking) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_FA = 'S'");
  const std::string maior = UmReservaConsultas(m, "SELECT MAX(NFICHA) + 1 FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2");
  test::Executa(m.dbs.main,
                "UPDATE PK SET ID = (SELECT MIN(NFICHA) - 1 FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2) "
                "WHERE TABELA = 'FA-0000002'");
  auto c = NaReserva(m);
  DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
  c->SelectRows("dbgVagas", {LinhaReservaConsultas(*c, "22/12/2026 07:00")});
  c->AnswerNext(mrYes);
  c->Click("btnSalvar");
  SemAviso(*c);
  EXPECT_EQ(c->MessageText(), "Agendamento realizado com sucesso!");
  EXPECT_EQ(UmReservaConsultas(m, "SELECT NFICHA FROM FICHAATENDIMENTO WHERE NMATRICULA = 82"), maior);
  EXPECT_EQ(UmReservaConsultas(m, "SELECT NFICHA FROM AGENDA WHERE NMATRICULA = 82"), maior);
  EXPECT_EQ(UmReservaConsultas(m, "SELECT ID FROM PK WHERE TABELA = 'FA-0000002'"), maior);
}

// A batch is one transaction: a day filled meanwhile, or a sheet the rules refuse,
// stores none of its appointments and leaves the page as it was.
TEST(ReservaConsultas, ABatchWithADayFilledMeanwhileOrARefusedSheetStoresNothing) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  const std::string contagens =
      "SELECT LIST(QTD_AGENDADA) FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND "
      "CD_TIPO_VAGA = 1 AND DATA IN ('2026-12-22', '2026-12-23', '2026-12-28')";
  const std::string antes = UmReservaConsultas(m, contagens);
  {
    auto c = NaReserva(m);
    DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
    c->SelectRows("dbgVagas", {LinhaReservaConsultas(*c, "22/12/2026 07:00"), LinhaReservaConsultas(*c, "23/12/2026 13:00"),
                               LinhaReservaConsultas(*c, "28/12/2026 07:00")});
    // Another desk takes the last places of the 23rd.
    test::Executa(m.dbs.main,
                  "UPDATE AGENDA_VAGAS SET QTD_VAGAS = QTD_AGENDADA WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' "
                  "AND CD_TIPO_VAGA = 1 AND DATA = '2026-12-23'");
    c->AnswerNext(mrYes);
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), "Foram esgotadas as vagas para o dia selecionado!\n\nA operação será cancelada!");
    c->Answer(mrOk);
    EXPECT_FALSE(c->HasMessage());
    EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 82"), "0");
    EXPECT_EQ(UmReservaConsultas(m, contagens), antes);
    EXPECT_FALSE(c->Enabled("btnAgenda"));  // still on the page, its patient kept
    EXPECT_EQ(c->Text("meNOME"), "CLEBER SOUZA TAVARES");
    for (const auto& v : Vagas(*c)) EXPECT_NE(v.rfind("23/12/2026", 0), 0u) << v;
  }

  // With a sheet per appointment: the professional no longer posted in the
  // specialty, so the sheets are refused and the appointments go with them.
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_FA = 'S', FLG_VALIDAR_LOTACAO = 'S'");
  auto c = NaReserva(m);
  DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
  c->SelectRows("dbgVagas", {LinhaReservaConsultas(*c, "22/12/2026 07:00"), LinhaReservaConsultas(*c, "28/12/2026 07:00")});
  test::Executa(m.dbs.main,
                "DELETE FROM UNIDADE_PROF_ESPEC WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND CD_ESPEC = '001'");
  c->AnswerNext(mrYes);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Profissional não está habilitado para esta ESPECIALIDADE! \n\nA operação será cancelada!");
  c->Answer(mrOk);
  EXPECT_FALSE(c->HasMessage());
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 82"), "0");
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE NMATRICULA = 82"), "0");
  EXPECT_EQ(UmReservaConsultas(m, contagens), antes);
  EXPECT_FALSE(c->Enabled("btnAgenda"));
  EXPECT_EQ(c->RowCount("dbgVagas") > 0, true);
  // The appointment's mark on the sheets is not left for the session's next sheet.
  int marca = -1;
  c->Run([&] { marca = dmVel().cdsFicAte.Tag; });
  EXPECT_EQ(marca, 0);
}

// Rights withdrawn while the page is open: the server refuses what the browser
// still offers.
TEST(ReservaConsultas, TheServerChecksTheRightsWhateverThePageStillShows) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Age_Agenda_Consulta', 'VEL', "
                "'S', 'S', 'S')");
  auto c = NaReserva(m);
  ASSERT_TRUE(c->Visible("dbgVagas"));
  EXPECT_TRUE(c->Get("btnImportar").props["items"][0].value("en", true));
  // Blocked from importing guides: the item does nothing.
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'AGE_BLOQUEAR_AGENDA_GUIA', "
                "'VEL', 'S', 'S', 'S')");
  c->Post("btnImportar", "item", {{"i", 0}});
  EXPECT_EQ(c->TopForm(), "frmAgenda_Consultas");
  // Without INC any more: the save is refused and nothing is stored.
  test::Executa(m.dbs.main, "UPDATE PERMISSAO SET INC = 'N' WHERE CODIGO = 1 AND OPCAO = 'Age_Agenda_Consulta'");
  DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
  c->SelectRow("dbgVagas", LinhaReservaConsultas(*c, "22/12/2026 07:00"));
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Usuário sem permissão para agendar consultas!");
  c->Answer(mrOk);
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 82"), "0");
}

// The pregnancy choice is offered to women of 10 to 55 whole years of 365.25 days.
TEST(ReservaConsultas, PregnancyChoiceForWomenOfTenToFiftyFive) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  auto c = NaReserva(m);
  struct Caso {
    const char *sexo, *nascimento, *gestante;
    bool mostra;
    const char* texto;
  } casos[] = {
      {"F", "2016-12-18", "F", false, ""},             // 9 years and 364 days
      {"F", "2016-12-10", "F", true, "Não Gestante"},  // just 10
      {"F", "1971-06-01", "T", true, "Gestante"},      // 55 and a half
      {"F", "1970-12-01", "T", false, ""},             // 56
      {"M", "1990-05-05", "T", false, ""},
  };
  for (const Caso& k : casos) {
    test::Executa(m.dbs.main, std::string("UPDATE CADSOCIAL SET SEXO = '") + k.sexo + "', DATANASCIMENTO = '" +
                                  k.nascimento + "', GESTANTE = '" + k.gestante + "' WHERE NMATRICULA = 82");
    DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
    EXPECT_EQ(c->Visible("cbGestante"), k.mostra) << k.nascimento;
    EXPECT_EQ(c->Text("cbGestante"), k.texto) << k.nascimento;
  }
}

// "Agendar" names the first filter missing or wrong and stays on the calendar; a
// type reserved to another unit than the session's is refused; a list without
// vacancies books nothing.
TEST(ReservaConsultas, AgendarRefusesMissingOrInvalidFiltersAndTheCalendarStays) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  auto c = test::SessaoNaUnidade(m, "1");
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  DigitaReservaConsultas(*c, "meCD_UNIDADE", "2");
  c->Click("btnAgenda");
  struct Caso {
    const char *unidade, *medico, *espec, *tipo, *mensagem;
  } casos[] = {
      {"", "0000001", "001", "1", "Informe a unidade!"},
      {"2", "", "001", "1", "Informe o profissional!"},
      {"2", "0000001", "", "1", "Informe a especialidade!"},
      {"2", "0000001", "001", "", "Informe o tipo de vaga!"},
      {"2", "0000001", "001", "77", "Tipo de Vaga inválida!"},
      {"2", "0000001", "001", "4", "Este tipo de vaga é exclusivo para a unidade \nESF VILA NOVA!"},
  };
  for (const Caso& k : casos) {
    c->Type("meCD_UNIDADE", k.unidade);
    c->Type("meCD_MEDICO", k.medico);
    c->Type("meCD_ESPEC", k.espec);
    DigitaReservaConsultas(*c, "meCD_TIPO_VAGA", k.tipo);
    c->Key("frmAgenda_Consultas", vk::F1 + 4);  // F5
    EXPECT_EQ(c->MessageText(), k.mensagem) << k.tipo;
    test::FechaMensagens(*c);
    EXPECT_TRUE(c->Enabled("btnAgenda")) << k.mensagem;  // not on the booking page
  }
  // No block of the type for the professional: the page opens empty and books nothing.
  DigitaReservaConsultas(*c, "meCD_TIPO_VAGA", "3");
  c->Click("btnMarcarConsulta");
  ASSERT_FALSE(c->Enabled("btnAgenda"));
  EXPECT_EQ(c->RowCount("dbgVagas"), 0);
  DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Não existe vaga disponível!");
  test::FechaMensagens(*c);
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 82"), "0");
}

TEST(ReservaConsultas, TimeRulesAndTheSpecialtysSex) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  // After the latest appointment of the block.
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '3'");
  test::Executa(m.dbs.main,
                "DELETE FROM AGENDA WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND DATARETORNO = '2026-12-29'");
  for (const char* v : {"900001, '08:30'", "900002, '08:45'"})
    test::Executa(m.dbs.main, std::string("INSERT INTO AGENDA (CD_AGENDA, HORA, CD_UNIDADE, DATARETORNO, NMATRICULA, "
                                          "CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA) VALUES (") +
                                  v + ", 2, '2026-12-29', 102, '0000001', '001', 1)");
  {
    auto c = NaReserva(m);
    EXPECT_FALSE(c->Visible("meHORA"));
    DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
    c->SelectRow("dbgVagas", LinhaReservaConsultas(*c, "29/12/2026 07:00"));
    c->AnswerNext(mrYes);
    c->Click("btnSalvar");
    EXPECT_NE(c->Messages()[c->Messages().size() - 2].find("\n\nPara: TER 29/12/2026 às 08:45"), std::string::npos);
    SemAviso(*c);
    EXPECT_EQ(c->MessageText(), "Agendamento realizado com sucesso!");
  }
  EXPECT_EQ(
      UmReservaConsultas(m, "SELECT SUBSTRING(CAST(HORA AS VARCHAR(13)) FROM 1 FOR 5) FROM AGENDA WHERE NMATRICULA = 82"),
      "08:45");

  // A typed time outside the block stops before the question.
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '1'");
  {
    auto c = NaReserva(m);
    EXPECT_TRUE(c->Visible("meHORA"));
    DigitaReservaConsultas(*c, "meNMATRICULA", "85");
    c->SelectRow("dbgVagas", LinhaReservaConsultas(*c, "30/12/2026 07:00"));
    c->Type("meHORA", "12:00");
    const size_t vistas = c->Messages().size();
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), "Hora inválida para a vaga selecionada!\n\nDeve ser entre 07:00:00 e 11:00:00");
    EXPECT_EQ(c->Messages().size(), vistas + 1);  // no confirmation
    c->Answer(mrOk);
  }
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 85"), "0");

  // A specialty for women refuses a man.
  test::Executa(m.dbs.main, "UPDATE ESPECIALIDADES SET SEXO = 'F' WHERE CD_ESPEC = '001'");
  auto c = NaReserva(m);
  DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Sexo incompatível com a especialidade da ficha!\n\nSexo do paciente: M\nExigido: F");
  c->Answer(mrOk);
  EXPECT_TRUE(c->Visible("dbgVagas"));
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 82"), "1");
}

TEST(ReservaConsultas, TwoSessionsOnTheLastPlaceOneIsRefusedAndItsPageStays) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  const std::string onde =
      " WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND CD_TIPO_VAGA = 1 AND "
      "DATA = '2026-12-30' AND HR_INI = '07:00'";
  const std::string bloco = " FROM AGENDA_VAGAS" + onde;
  // The day's last place of the type (the rule counts the whole day).
  test::Executa(m.dbs.main,
                "UPDATE AGENDA_VAGAS SET QTD_VAGAS = QTD_AGENDADA WHERE CD_UNIDADE = 2 AND CD_MEDICO = "
                "'0000001' AND CD_TIPO_VAGA = 1 AND DATA = '2026-12-30'");
  test::Executa(m.dbs.main, "UPDATE AGENDA_VAGAS SET QTD_VAGAS = QTD_AGENDADA + 1" + onde);
  auto a = NaReserva(m);
  auto b = NaReserva(m);
  DigitaReservaConsultas(*a, "meNMATRICULA", kPaciente);
  DigitaReservaConsultas(*b, "meNMATRICULA", "85");
  a->SelectRow("dbgVagas", LinhaReservaConsultas(*a, "30/12/2026 07:00"));
  b->SelectRow("dbgVagas", LinhaReservaConsultas(*b, "30/12/2026 07:00"));
  a->AnswerNext(mrYes);
  a->Click("btnSalvar");
  SemAviso(*a);
  EXPECT_EQ(a->MessageText(), "Agendamento realizado com sucesso!");
  b->AnswerNext(mrYes);
  b->Click("btnSalvar");
  EXPECT_EQ(b->MessageText(), "Foram esgotadas as vagas para o dia selecionado!\n\nA operação será cancelada!");
  b->Answer(mrOk);
  // The refused page stays, its patient kept and the place gone from the list.
  EXPECT_FALSE(b->Enabled("btnAgenda"));
  EXPECT_EQ(b->Text("meNOME"), "RAIMUNDO NONATO VASCONCELOS");
  for (const auto& v : Vagas(*b)) EXPECT_NE(v, "30/12/2026 07:00:00");
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA IN (82, 85)"), "1");
  EXPECT_EQ(UmReservaConsultas(m, std::string("SELECT QTD_VAGAS - QTD_AGENDADA") + bloco), "0");
}

// The booking rules read the day's places from the blocks' counts: in the demo
// databases, whose bookings of the days around the day they are made land in the
// blocks of those days, every block counts the appointments inside it.
TEST(ReservaConsultas, TheDemoBlocksCountTheAppointmentsInsideThem) {
  test::Modulo m;
  struct Caso {
    const char* vagas;
    const char* agenda;
    const char* data;
    const char* bloco;
  };
  const Caso casos[] = {
      {"AGENDA_VAGAS", "AGENDA", "DATARETORNO", "A.CD_ESPEC = V.CD_ESPEC AND A.CD_TIPO_VAGA = V.CD_TIPO_VAGA"},
      {"AGENDASERV_VAGAS", "AGENDASERV", "DATAEXAME", "A.CD_SERVICO = V.CD_SERVICO"},
  };
  for (const Caso& k : casos) {
    const std::string dentro = std::string("(SELECT COUNT(*) FROM ") + k.agenda +
                               " A WHERE A.CD_UNIDADE = V.CD_UNIDADE AND A.CD_MEDICO = V.CD_MEDICO AND " + k.bloco +
                               " AND A." + k.data + " = V.DATA AND A.HORA BETWEEN V.HR_INI AND V.HR_FIM)";
    EXPECT_GT(
        std::stoi(UmReservaConsultas(m, std::string("SELECT COUNT(*) FROM ") + k.vagas + " V WHERE " + dentro + " > 0")), 0)
        << k.vagas;
    const auto erradas = test::Coluna(
        m.dbs.main, std::string("SELECT V.CD_UNIDADE || ' ' || V.CD_MEDICO || ' ' || V.DATA || ' ' || V.HR_INI || ': ' "
                                "|| COALESCE(V.QTD_AGENDADA, 0) || ' / ' || ") +
                        dentro + " FROM " + k.vagas + " V WHERE COALESCE(V.QTD_AGENDADA, 0) <> " + dentro);
    EXPECT_TRUE(erradas.empty()) << k.vagas << ": " << testing::PrintToString(erradas);
  }
}

TEST(ReservaConsultas, WaitingListImportBooksTheEntryAndLeavesThePicker) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  auto c = NaReserva(m);
  // Escape leaves the picker without a choice.
  c->Post("btnImportar", "item", {{"i", 2}});
  ASSERT_EQ(c->TopForm(), "frmImporta_Espera");
  EXPECT_EQ(c->Text("edCD_MEDICO"), "0000001");
  EXPECT_TRUE(c->Get("frmImporta_Espera.btnSair").props.value("cancel", false));
  EXPECT_FALSE(c->Get("frmImporta_Espera.btnAgendar").props.value("cancel", false));
  c->Click("btnSair");
  EXPECT_EQ(c->TopForm(), "frmAgenda_Consultas");
  EXPECT_TRUE(c->Text("meID_ESPERA").empty());

  c->Post("btnImportar", "item", {{"i", 2}});
  ASSERT_EQ(c->RowCount("dbgLista"), 1);  // entry 5: the one of this professional still waiting
  EXPECT_EQ(c->Cell("dbgLista", 0, "FLG_PRIORIDADE"), "Urgente");
  c->Click("btnAgendar");
  EXPECT_EQ(c->TopForm(), "frmAgenda_Consultas");
  EXPECT_EQ(c->Text("meID_ESPERA"), "5");
  EXPECT_EQ(c->Text("meNMATRICULA"), "5");
  EXPECT_EQ(c->Text("meCD_SOLICITANTE"), "0000001");
  EXPECT_FALSE(c->Enabled("meNMATRICULA"));
  EXPECT_TRUE(c->Visible("btnDesfazer"));
  EXPECT_FALSE(c->Visible("btnImportar"));
  c->SelectRow("dbgVagas", LinhaReservaConsultas(*c, "22/12/2026 13:00"));
  c->AnswerNext(mrYes);
  c->Click("btnSalvar");
  while (c->HasMessage() && c->MessageText() != "Agendamento realizado com sucesso!") {
    SemAviso(*c);
    if (c->HasMessage() && c->MessageText() != "Agendamento realizado com sucesso!") c->Answer(mrYes);
  }
  SemAviso(*c);
  EXPECT_EQ(c->MessageText(), "Agendamento realizado com sucesso!");
  c->Answer(mrOk);
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COALESCE(FLG_AGENDOU, '-') FROM ESPERA WHERE ID_ESPERA = 5"), "S");
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE ID_ESPERA = 5 AND DATARETORNO = '2026-12-22'"), "1");
  // The entry is no longer offered; "Desfazer" frees the patient again.
  c->Click("btnMarcarConsulta");
  c->Post("btnImportar", "item", {{"i", 2}});
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  EXPECT_FALSE(c->Enabled("btnAgendar"));
  c->Click("btnSair");
  EXPECT_TRUE(c->Enabled("meNMATRICULA"));
}

TEST(ReservaConsultas, BatchCountSelectsFromTheFirstOrTheCurrentRowAndCancelarSelectsNothing) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  auto c = NaReserva(m);
  DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
  // "Cancelar" after typing a count selects nothing.
  c->Post("btnSelecionar_vagas_lote", "item", {{"i", 0}});
  ASSERT_EQ(c->TopForm(), "frmInputLote");
  c->Type("edAgeLote", "3");
  c->Click("btnCancelar");
  EXPECT_EQ(c->Get("dbgVagas").props.value("msel", Json::array()).size(), 0u);
  // From the current row, inclusive: the browser is told which rows to show selected.
  c->SelectRow("dbgVagas", 2);
  c->Post("btnSelecionar_vagas_lote", "item", {{"i", 1}});
  EXPECT_EQ(c->Text("edAgeLote"), "3");  // kept for the session
  c->Click("btnOk");
  EXPECT_EQ(c->Get("dbgVagas").props["msel"], Json::array({2, 3, 4}));
  // From the first row, and the save books the three.
  c->Post("btnSelecionar_vagas_lote", "item", {{"i", 0}});
  c->Click("btnOk");
  EXPECT_EQ(c->Get("dbgVagas").props["msel"], Json::array({0, 1, 2}));
  const std::vector<std::string> tres = {c->Cell("dbgVagas", 0, "DATA"), c->Cell("dbgVagas", 1, "DATA"),
                                         c->Cell("dbgVagas", 2, "DATA")};
  c->AnswerNext(mrYes);
  c->Click("btnSalvar");
  SemAviso(*c);
  EXPECT_EQ(c->MessageText(), "Agendamento realizado com sucesso!");
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 82"), "3");
}

// From a session at unit 1, a booking at unit 2 with a sheet per appointment: the
// links left by an earlier import are cleared when the page opens, "Não" to the
// confirmation stores nothing, and after "Sim" the appointment names unit 2's new
// sheet of the patient and shows in the list of the day.
TEST(ReservaConsultas, ABookingAtAnotherUnitNamesThatUnitsNewSheet) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Classica(m);
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_FA = 'S', FLG_AGENDAR_OUTRA_UNIDADE = 'S'");
  // A vacancy block of its own, at an hour no other block has.
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, "
                "QTD_VAGAS, QTD_AGENDADA) VALUES (2, '0000001', '001', 1, '2027-02-10', '06:00', '06:30', 3, 0)");
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  std::string unidade;
  c->Run([&] { unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
  ASSERT_EQ(unidade, "1");
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmAgenda_Consultas");
  DigitaReservaConsultas(*c, "meCD_UNIDADE", "2");
  DigitaReservaConsultas(*c, "meCD_MEDICO", "0000001");
  DigitaReservaConsultas(*c, "meCD_TIPO_VAGA", "1");
  c->Click("btnMarcarConsulta");
  test::FechaMensagens(*c);
  ASSERT_TRUE(c->Visible("dbgVagas"));
  // Links of an earlier booking on the page: gone when the page opens again.
  c->Run([] {
    TfrmAgenda_Consultas& a = frmAgenda_Consultas();
    a.meID_GUIA.SetText("77");
    a.meNFICHA.SetText("88");
    a.meID_ESPERA.SetText("99");
  });
  c->Click("btnCancelar");
  c->Click("btnMarcarConsulta");
  for (const char* e : {"meID_GUIA", "meNFICHA", "meID_ESPERA"}) EXPECT_EQ(c->Text(e), "") << e;

  DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
  const std::string fichas = "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE NMATRICULA = 82";
  const std::string antes = UmReservaConsultas(m, fichas);
  c->SelectRow("dbgVagas", LinhaReservaConsultas(*c, "10/02/2027 06:00"));
  c->AnswerNext(mrNo);
  c->Click("btnSalvar");
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 82"), "0");
  EXPECT_EQ(UmReservaConsultas(m, fichas), antes);
  test::FechaMensagens(*c);

  c->Click("btnMarcarConsulta");
  DigitaReservaConsultas(*c, "meNMATRICULA", kPaciente);
  c->SelectRow("dbgVagas", LinhaReservaConsultas(*c, "10/02/2027 06:00"));
  c->AnswerNext(mrYes);
  c->Click("btnSalvar");
  SemAviso(*c);
  EXPECT_EQ(c->MessageText(), "Agendamento realizado com sucesso!");
  c->Answer(mrOk);
  EXPECT_EQ(UmReservaConsultas(m, "SELECT COUNT(*) || '|' || MIN(CD_UNIDADE) FROM AGENDA WHERE NMATRICULA = 82"), "1|2");
  // The appointment names the sheet just made at unit 2 for the patient.
  EXPECT_EQ(UmReservaConsultas(m,
                               "SELECT F.CD_UNIDADE || '|' || F.NMATRICULA || '|' || F.DATA || '|' || "
                               "SUBSTRING(CAST(F.HORA AS VARCHAR(13)) FROM 1 FOR 5) || '|' || F.AGENDA FROM AGENDA A "
                               "JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = A.CD_UNIDADE AND F.NFICHA = A.NFICHA "
                               "WHERE A.NMATRICULA = 82"),
            "2|82|2027-02-10|06:00|" + UmReservaConsultas(m, "SELECT CD_AGENDA FROM AGENDA WHERE NMATRICULA = 82"));
  EXPECT_EQ(UmReservaConsultas(m, "SELECT NFICHA FROM AGENDA WHERE NMATRICULA = 82"),
            UmReservaConsultas(m, "SELECT MAX(NFICHA) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NMATRICULA = 82"));
  EXPECT_EQ(UmReservaConsultas(m,
                               "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE NMATRICULA = 82 AND CD_UNIDADE = 1 "
                               "AND DATA = '2027-02-10'"),
            "0");
  // Back on the page, the block counts the booking.
  c->Click("btnMarcarConsulta");
  const int linha = LinhaReservaConsultas(*c, "10/02/2027 06:00");
  EXPECT_EQ(c->Cell("dbgVagas", linha, "QTD_AGENDADA"), "1");
  EXPECT_EQ(c->Cell("dbgVagas", linha, "QTD_DISPONIVEL"), "2");
}
