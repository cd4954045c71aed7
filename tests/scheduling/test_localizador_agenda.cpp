// The finders of the agendas: a patient's consultations (today among the future
// ones), the deletion marks with F8 and their deletion with F5 through the
// appointment dataset, a row confirmed moving the agenda to its date; and the
// patient's service appointments, past and future.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "platform/ui/palette.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Typing alone only fills the field; the posted "exit" stands for leaving it, which is when the
// screens look a code up or refuse it. Use this helper where a test relies on that lookup, and
// plain Type where the text alone is enough.
void DigitaLocalizadorAgenda(TestClient& c, const char* edit, const std::string& texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

}  // namespace

TEST(LocalizadorAgenda, ConsultationsMarkedWithF8AreDeletedWithF5AndARowMovesTheAgenda) {
  // The clock is fixed on Thursday 17/12/2026 at 09:00, so "today" and "future" mean the same on
  // each run. The rows inserted next lie on both sides of it: 950 in January 2027 and 951 in
  // November 2026.
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, "
                "HORA) VALUES (950, 2, '0000001', '001', 1, 114, '2027-01-05', '07:00')");
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, "
                "HORA) VALUES (951, 2, '0000001', '001', 1, 114, '2026-11-05', '07:00')");
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  DigitaLocalizadorAgenda(*c, "meCD_UNIDADE", "2");
  // Function keys are written as an offset from F1, so F1 + n is the key F(n+1): + 2 is F3, + 4 is
  // F5 and + 7 is F8.
  c->Key("frmAgenda_Consultas", vk::F1 + 2);  // F3
  ASSERT_EQ(c->TopForm(), "frmMostra_Paciente_Consulta");
  DigitaLocalizadorAgenda(*c, "edPaciente", "114");
  c->Click("btnPesquisa");
  // Future ones only, today included, newest first.
  ASSERT_EQ(c->RowCount("dbgAgendamento"), 3);  // the 17th, the 28th and January's
  EXPECT_EQ(c->Cell("dbgAgendamento", 0, "DATA"), "05/01/2027");
  // Newest first puts today's appointment last, at row 2 of the three. It has to be listed
  // although the day has already begun.
  EXPECT_EQ(c->Cell("dbgAgendamento", 2, "DATA"), "17/12/2026");
  EXPECT_EQ(c->Cell("dbgAgendamento", 2, "DIA"), "QUI");
  // Without the future-only box the November appointment 951 joins the other three, which makes
  // four. The search has to be clicked again for the box to take effect.
  c->Check("cbFuturos", false);
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgAgendamento"), 4);

  // F8 twice leaves the row unmarked; F8 and F5 delete it with its audit row.
  c->SelectRow("dbgAgendamento", 0);
  // The row is selected once and F8 acts on the current row, so the three presses below all fall
  // on row 0, which is appointment 950: marked, unmarked, marked again.
  c->Key("dbgAgendamento", vk::F1 + 7);
  c->Key("dbgAgendamento", vk::F1 + 7);
  // An unmarked cell comes back as a plain value. A marked one comes back as an object carrying
  // its colours, which is why the check after the third press reads "fg" from it.
  EXPECT_FALSE(c->CellRaw("dbgAgendamento", 0, 1).is_object());  // drawn as any other row
  c->Key("dbgAgendamento", vk::F1 + 7);
  EXPECT_EQ(c->CellRaw("dbgAgendamento", 0, 1).value("fg", ""), ColorToCss(clRed));
  // F5 works on the marked rows and refreshes the grid by itself: the count below drops from four
  // to three with no new search.
  c->Key("dbgAgendamento", vk::F1 + 4);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGENDA WHERE CD_AGENDA = 950"), "0");
  EXPECT_EQ(c->RowCount("dbgAgendamento"), 3);
  // The audit row lives in the separate log database. Only its presence is checked, by a count
  // other than zero, so other deletions logged there do not disturb the test.
  EXPECT_NE(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGENDA' AND ACAO LIKE 'E%'").front(), "0");

  // A double click on a row: the agenda shows its month.
  c->SelectRow("dbgAgendamento", 2);
  c->DblClick("dbgAgendamento");
  EXPECT_EQ(c->TopForm(), "frmAgenda_Consultas");
  EXPECT_EQ(c->Get("cdpAgenda").props["start"], "2026-11-01");
}

TEST(LocalizadorAgenda, F5KeepsAppointmentsWithTheirSheetAndSaysWhichAndBothKeysNeedTheDeleteRight) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // The vacancy block is written with QTD_AGENDADA 3 to agree with the three appointments that
  // follow it, at 07:00, 08:00 and 09:00. Only 961 has an NFICHA, and that is what must keep it
  // from being deleted.
  for (const char* sql : {
           "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, "
           "QTD_AGENDADA) VALUES (2, '0000001', '001', 1, '2027-01-20', '07:00', '11:00', 8, 3)",
           "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA) "
           "VALUES (960, 2, '0000001', '001', 1, 114, '2027-01-20', '07:00')",
           "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA, "
           "NFICHA) VALUES (961, 2, '0000001', '001', 1, 114, '2027-01-20', '08:00', 5555)",
           "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA) "
           "VALUES (962, 2, '0000001', '001', 1, 114, '2027-01-20', '09:00')",
       })
    test::Executa(m.dbs.main, sql);
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  c->Key("frmAgenda_Consultas", vk::F1 + 2);  // F3
  ASSERT_EQ(c->TopForm(), "frmMostra_Paciente_Consulta");
  DigitaLocalizadorAgenda(*c, "edPaciente", "114");
  c->Click("btnPesquisa");
  // Finds the row of 20/01/2027 whose time starts with the given text; rfind with position 0 is a
  // "starts with" test, so seconds after the minutes do no harm. The lambda returns a value, so it
  // cannot use ASSERT_ macros: a missing row is recorded as a failure and row 0 is returned.
  auto linha = [&](const char* hora) {
    for (int i = 0; i < c->RowCount("dbgAgendamento"); ++i)
      if (c->Cell("dbgAgendamento", i, "DATA") == "20/01/2027" && c->Cell("dbgAgendamento", i, "HORA").rfind(hora, 0) == 0)
        return i;
    ADD_FAILURE() << "no appointment at " << hora;
    return 0;
  };
  // The row is looked up on each call instead of being kept, because a deletion with F5 shifts the
  // rows below it.
  auto marca = [&](const char* hora) {
    c->SelectRow("dbgAgendamento", linha(hora));
    c->Key("dbgAgendamento", vk::F1 + 7);
  };
  // One appointment without a sheet and one with it are marked together, so that a single F5 has
  // to delete 960, keep 961 and name only the kept one. 962 stays unmarked and must survive as
  // well.
  marca("07:00");
  marca("08:00");
  c->Key("dbgAgendamento", vk::F1 + 4);
  EXPECT_EQ(c->MessageText(),
            "Os agendamentos abaixo já possuem Ficha de Atendimento e não foram excluídos:\n\n20/01/2027 às 08:00");
  // The message is answered before going on, so that the next steps work on the finder again.
  c->Answer(mrOk);
  EXPECT_EQ(test::Um(m.dbs, "SELECT LIST(CD_AGENDA) FROM AGENDA WHERE CD_AGENDA IN (960, 961, 962)"), "961,962");
  // Through the appointment dataset: the block counts what is left in it.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT QTD_AGENDADA FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND "
                     "CD_TIPO_VAGA = 1 AND DATA = '2027-01-20' AND HR_INI = '07:00'"),
            "2");

  // The right withdrawn while the finder is open: neither key does anything.
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Age_Agenda_Consulta', 'VEL', "
                "'S', 'S', 'N')");
  // The permission row was inserted with EXC = 'N' after the finder had opened, so the right has
  // to be read when the key is pressed. A value kept from the opening of the screen would still
  // let F8 mark the 09:00 row.
  marca("09:00");
  EXPECT_FALSE(c->CellRaw("dbgAgendamento", linha("09:00"), 1).is_object());  // not marked
  c->Key("dbgAgendamento", vk::F1 + 4);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGENDA WHERE CD_AGENDA = 962"), "1");
}

TEST(LocalizadorAgenda, ServiceAppointmentsPastAndFuture) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Exame")->Execute(); });
  c->Key("frmAgenda_Exames", vk::F1 + 1);  // F2
  ASSERT_EQ(c->TopForm(), "frmMostra_Paciente_Exame");
  // Searching with no patient typed must stop at the message. It is answered before the patient's
  // code is entered.
  c->Click("btnPesquisa");
  EXPECT_EQ(c->MessageText(), "Informe o código do paciente!");
  c->Answer(mrOk);
  DigitaLocalizadorAgenda(*c, "edPaciente", "121");
  c->Click("btnPesquisa");
  // The expected count comes from the database with no condition on the date, so it covers past
  // and future appointments alike and follows the seeded data if that changes.
  EXPECT_EQ(c->RowCount("dbgAgendamento"),
            std::stoi(test::Um(m.dbs, "SELECT COUNT(*) FROM AGENDASERV WHERE NMATRICULA = 121")));
  EXPECT_EQ(c->Text("edNomePaciente"), test::Um(m.dbs, "SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 121"));
}

TEST(LocalizadorAgenda, RequestPickerLeavesOutRequestsAnyAppointmentHolds) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '0', FLAG_AGENDA_FA = 'N'");
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  DigitaLocalizadorAgenda(*c, "meCD_UNIDADE", "2");
  DigitaLocalizadorAgenda(*c, "meCD_MEDICO", "0000001");
  DigitaLocalizadorAgenda(*c, "meCD_ESPEC", "001");
  DigitaLocalizadorAgenda(*c, "meCD_TIPO_VAGA", "1");
  c->Click("btnAgenda");
  // Choosing a day in the calendar is posted as an event with the date in ISO form, unlike the
  // dd/mm/yyyy text typed into the date fields. It opens the day's appointments.
  c->Post("cdpAgenda", "day", {{"v", "2026-12-21"}});
  ASSERT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  // The import fills the record being edited, so a new appointment is started first. Item 0 of the
  // import button's menu is the one that opens the request picker.
  c->Click("btnIncluir");
  c->Post("btnImportar", "item", {{"i", 0}});
  ASSERT_EQ(c->TopForm(), "frmImporta_Guias");
  // Returns a copy of the listed keys in grid order. It has to be called again after each search,
  // since an earlier result does not follow the grid.
  auto codigos = [&] {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount("dbgLista"); ++i) r.push_back(c->Cell("dbgLista", i, "ID_GUIA_ENCA"));
    return r;
  };
  // The picker opens with both dates on today. Moving only the start back to 01/12/2026 widens the
  // period to the days from then until the 17th.
  c->Type("edDATA_DE", "01/12/2026");
  c->Click("btnPesquisa");
  const auto antes = codigos();
  // Request 2 must be listed to begin with; otherwise its absence after the insert would prove
  // nothing.
  ASSERT_NE(std::find(antes.begin(), antes.end(), "2"), antes.end());
  // A service appointment holding the request takes it off the list.
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO, "
                "FLG_REALIZOU, ID_GUIA_ENCA) VALUES (991, 2, '2026-12-28', '07:00', 12, 1, '0000002', 'N', 2)");
  // The appointment is inserted behind the open picker, so the list only learns of it by searching
  // again.
  c->Click("btnPesquisa");
  const auto depois = codigos();
  EXPECT_EQ(std::find(depois.begin(), depois.end(), "2"), depois.end());
  // Removing the appointment brings the request back at the next search: being held is worked out
  // from the appointments each time and leaves no lasting mark on the request.
  test::Executa(m.dbs.main, "DELETE FROM AGENDASERV WHERE CD_AGENDA = 991");
  c->Click("btnPesquisa");
  const auto linhas = codigos();
  // The vector was filled in grid order, so the position found in it is also the row to select.
  const int linha = static_cast<int>(std::find(linhas.begin(), linhas.end(), "2") - linhas.begin());
  c->SelectRow("dbgLista", linha);
  c->Click("btnAgendar");
  ASSERT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  // The new appointment receives both the request and its patient: request 2 belongs to patient
  // 12, the same number the service appointment above was given.
  EXPECT_EQ(c->Text("dbeID_GUIA_ENCA"), "2");
  EXPECT_EQ(c->Text("dbeNMATRICULA"), "12");
}

TEST(LocalizadorAgenda, AUserBlockedFromGuidesCannotImportThemOnTheAgenda) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // The two rows differ only in the option. The second works the other way round from an ordinary
  // right: holding it takes the import of guides away.
  for (const char* opcao : {"Age_Agenda_Consulta", "AGE_BLOQUEAR_AGENDA_GUIA"})
    test::Executa(m.dbs.main, std::string("INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, '") +
                                  opcao + "', 'VEL', 'S', 'S', 'S')");
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmAgenda_Consultas");
  const auto itens = c->Get("btnImportar").props["items"];
  ASSERT_FALSE(itens.empty());
  // An item without an "en" property counts as enabled. Item 0, which opens the request picker,
  // must therefore carry an explicit false, while item 2 passes with true or with nothing.
  EXPECT_FALSE(itens[0].value("en", true));
  EXPECT_TRUE(itens[2].value("en", true));
}

namespace {

// Three requests of unit 2: one of the 17th with two requested services and the
// scale filled, one of the 16th without services, one of the 17th that an
// appointment holds.
void Solicitacoes(test::Modulo& m) {
  // The keys in the 9000s set these rows apart from the seeded ones, and Listadas relies on that.
  // The tests below also rely on the contents: the scale of 9001 adds up to 3 + 2 + 3 + 2 + 2 + 3
  // = 15 and that of 9002 to 1 + 2 = 3, and 9001 has two history rows where 9002 has none.
  for (const char* sql : {
           "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
           "CD_MEDICO, CD_ENCA_TIPO_VAGA, CD_USUARIO, PONTO_REFERENCIA, HIPOTESE, FLG_RELEVANCIA_EXAME, "
           "FLG_INJURIA_TECIDUAL, FLG_COMORBIDADES, FLG_CRONICIDADE, FLG_SINTOMATOLOGIA, FLG_MORBIDADE) VALUES (9001, 13, "
           "162, '2026-12-17', 1, 2, '0000001', '02', 1, 'AO LADO DA PADARIA', 'DIABETES DESCOMPENSADA', 3, 2, 3, 2, 2, 3)",
           "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
           "CD_MEDICO, CD_ENCA_TIPO_VAGA, FLG_RELEVANCIA_EXAME, FLG_MORBIDADE) VALUES (9002, 3, 160, '2026-12-16', 1, 2, "
           "'0000001', '01', 1, 2)",
           "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
           "CD_MEDICO, CD_ENCA_TIPO_VAGA) VALUES (9003, 16, 160, '2026-12-17', 2, 2, '0000001', '02')",
           "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA, "
           "ID_GUIA_ENCA) VALUES (9003, 2, '0000001', '001', 1, 16, '2027-01-05', '08:00', 9003)",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9001, 1, 1)",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9001, 2, 2)",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9003, 1, 3)",
           "INSERT INTO ENCAMINHAMENTO_BLOB (ID_GUIA_ENCA, RESUMO, SOLICITACAO) VALUES (9001, 'GLICEMIAS ACIMA DE 250', "
           "'HEMOGRAMA E GLICEMIA')",
           "INSERT INTO ENCA_HISTORICO (ID_ENCA_HISTORICO, ID_GUIA_ENCA, DT_HISTORICO, HORA_HISTORICO, COMENTARIO, USUARIO) "
           "VALUES (9001, 9001, '2026-12-17', '08:10', 'INCLUÍDA PELA UNIDADE', 'ADMIN')",
           "INSERT INTO ENCA_HISTORICO (ID_ENCA_HISTORICO, ID_GUIA_ENCA, DT_HISTORICO, HORA_HISTORICO, COMENTARIO, USUARIO) "
           "VALUES (9002, 9001, '2026-12-17', '09:30', 'CLASSIFICADA PELA REGULAÇÃO', 'ADMIN')",
       })
    test::Executa(m.dbs.main, sql);
}

// The fixture's requests the list shows, in order.
std::vector<std::string> Listadas(TestClient& c) {
  // Keeps the keys of four characters that start with 9, so a seeded request such as 2 is ignored.
  // The result is sorted by key and says nothing about the order on the screen; a new fixture
  // request needs a key from 9000 to 9999 to be seen here.
  std::vector<std::string> r;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (const std::string k = c.Cell("dbgLista", i, "ID_GUIA_ENCA"); k.size() == 4 && k[0] == '9') r.push_back(k);
  std::sort(r.begin(), r.end());
  return r;
}

// Row of the request with exactly this key, or -1 when it is not listed, which a caller can assert
// on before selecting. The row belongs to the present list and has to be looked up again after a
// search.
int LinhaLocalizadorAgenda(TestClient& c, const std::string& chave) {
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (c.Cell("dbgLista", i, "ID_GUIA_ENCA") == chave) return i;
  return -1;
}

}  // namespace

TEST(LocalizadorAgenda, RequestPickerFiltersShowsTheRequestedServicesAndTheDetails) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Solicitacoes(m);
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { AbreTela({"", "frmImporta_Guias", 0}, "Lista de Solicitações"); });
  ASSERT_EQ(c->TopForm(), "frmImporta_Guias");
  // Escape is "Sair", never "Agendar".
  EXPECT_TRUE(c->Get("frmImporta_Guias.btnSair").props.value("cancel", false));
  EXPECT_FALSE(c->Get("frmImporta_Guias.btnAgendar").props.value("cancel", false));
  // On show both dates are today: the request of the 16th and the booked one are out.
  EXPECT_EQ(Listadas(*c), (std::vector<std::string>{"9001"}));

  // The expected keys must be written in ascending order, because Listadas sorts what it returns.
  struct Caso {
    const char* de;
    const char* ate;
    const char* vaga;
    std::vector<std::string> listadas;
  };
  // Type "01" is that of 9002 and "02" that of 9001. 9003 also has "02" and the date of the 17th,
  // yet no case expects it, because an appointment holds it.
  const Caso casos[] = {
      {"16/12/2026", "17/12/2026", "", {"9001", "9002"}},
      {"16/12/2026", "", "", {"9001", "9002"}},  // a single date does not restrict
      {"16/12/2026", "17/12/2026", "01", {"9002"}},
      {"16/12/2026", "17/12/2026", "02", {"9001"}},
      {"18/12/2026", "31/12/2026", "", {}},
  };
  // One screen serves all the cases, so each types all three filters, the empty ones too; a
  // vacancy type left over from the case before would narrow the next search.
  for (const Caso& k : casos) {
    c->Type("edDATA_DE", k.de);
    c->Type("edDATA_ATE", k.ate);
    c->Type("edCD_TIPO_VAGA", k.vaga);
    // A changed filter closes the list until the next search.
    EXPECT_EQ(c->RowCount("dbgLista"), 0) << k.de << " " << k.ate << " " << k.vaga;
    // The booking button closes together with the list, so a request found under the old filters
    // cannot be taken once they have changed.
    EXPECT_FALSE(c->Enabled("btnAgendar"));
    c->Click("btnPesquisa");
    EXPECT_EQ(Listadas(*c), k.listadas) << k.de << " " << k.ate << " " << k.vaga;
  }

  // The requested services of the current request, shown only when there are some.
  c->Type("edDATA_DE", "16/12/2026");
  c->Type("edDATA_ATE", "17/12/2026");
  c->Type("edCD_TIPO_VAGA", "");
  c->Click("btnPesquisa");
  ASSERT_GE(LinhaLocalizadorAgenda(*c, "9001"), 0);
  // The services panel follows the current row: 9001 has two rows in ENCA_PROCED and shows both,
  // and moving to 9002, which has none, hides the panel.
  c->SelectRow("dbgLista", LinhaLocalizadorAgenda(*c, "9001"));
  EXPECT_EQ(c->Cell("dbgLista", LinhaLocalizadorAgenda(*c, "9001"), "DE_ENCA_TIPO_VAGA"), "PRIORITÁRIA");
  ASSERT_TRUE(c->Visible("pnDetalhe"));
  ASSERT_EQ(c->RowCount("dbgDet"), 2);
  EXPECT_EQ(c->Cell("dbgDet", 0, "PROCEDIMENTO"), "HEMOGRAMA COMPLETO");
  EXPECT_EQ(c->Cell("dbgDet", 1, "PROCEDIMENTO"), "GLICEMIA DE JEJUM");
  c->SelectRow("dbgLista", LinhaLocalizadorAgenda(*c, "9002"));
  EXPECT_FALSE(c->Visible("pnDetalhe"));

  // An unknown vacancy type is cleared with its message.
  c->Type("edCD_TIPO_VAGA", "99");
  // The vacancy type is checked on leaving the field. The cases above typed it without an exit, so
  // there it served only as a filter.
  c->Post("edCD_TIPO_VAGA", "exit", Json::object());
  EXPECT_EQ(c->MessageText(), "Vaga/Prioridade Inválida!");
  c->Answer(mrOk);
  EXPECT_EQ(c->Text("edCD_TIPO_VAGA"), "");

  // A double click shows each request's own details and score.
  c->Click("btnPesquisa");
  struct Detalhe {
    const char* chave;
    const char* paciente;
    const char* vaga;
    const char* pontuacao;
    int historico;
    const char* relevancia;
  };
  // The names are kept in local strings because the table below stores only pointers into them; a
  // temporary would be gone before the loop reads it.
  const std::string nome13 = test::Um(m.dbs, "SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 13");
  const std::string nome3 = test::Um(m.dbs, "SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 3");
  // The scores are the sums of the scale: 15 for 9001 and 3 for 9002, where the four fields left
  // null add nothing. The relevance text follows FLG_RELEVANCIA_EXAME, with 3 shown as
  // "Conclusivo" and 1 as "Seguimento".
  const Detalhe detalhes[] = {
      {"9001", nome13.c_str(), "PRIORITÁRIA", "15", 2, "Conclusivo"},
      {"9002", nome3.c_str(), "ELETIVA", "3", 0, "Seguimento"},
  };
  // The fuller request comes first, so anything left over from it would show on the second
  // opening, which expects a score of 3 and no history rows.
  for (const Detalhe& d : detalhes) {
    c->SelectRow("dbgLista", LinhaLocalizadorAgenda(*c, d.chave));
    c->DblClick("dbgLista");
    ASSERT_EQ(c->TopForm(), "frmLista_Guias_Detalhe") << d.chave;
    EXPECT_EQ(c->Text("dbeID_GUIA_ENCA"), d.chave);
    EXPECT_EQ(c->Text("dbeNOME"), d.paciente) << d.chave;
    EXPECT_EQ(c->Text("dbeDE_ENCA_TIPO_VAGA"), d.vaga) << d.chave;
    EXPECT_EQ(c->Text("lblPontuacao"), d.pontuacao) << d.chave;
    EXPECT_EQ(c->Text("rgFLG_RELEVANCIA_EXAME"), d.relevancia) << d.chave;
    EXPECT_EQ(c->RowCount("dbgHist"), d.historico) << d.chave;
    c->Click("btnCancelar");
    ASSERT_EQ(c->TopForm(), "frmImporta_Guias");
  }
}

// The search buttons of the four code filters: each opens its picker, fills its
// filter with the code chosen (an inactive request type is not offered) and moves
// on to the next filter; a picker left without a choice keeps the filter.
TEST(LocalizadorAgenda, RequestPickerSearchButtonsFillTheirFilters) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Solicitacoes(m);
  // Type 161 is made inactive before the picker opens, for the case below whose search must find
  // nothing.
  test::Executa(m.dbs.main, "UPDATE TIPOENCA SET FLG_ATIVO = 'N' WHERE CD_ENCAM = 161");
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { AbreTela({"", "frmImporta_Guias", 0}, "Lista de Solicitações"); });
  ASSERT_EQ(c->TopForm(), "frmImporta_Guias");
  // A case with linhas at 0 takes the path of leaving the picker without a choice; codigo is then
  // what the filter must still hold. proximo is the control that has the focus afterwards,
  // whichever way the picker was left.
  struct Caso {
    const char* botao;
    const char* dialogo;
    const char* titulo;
    const char* busca;
    int linhas;  // rows found for the search text
    const char* filtro;
    const char* codigo;
    const char* proximo;
  };
  // The order matters. The type search that finds nothing runs while edCD_ENCAM is still empty, so
  // "keeps the filter" means an empty text; after the "EXAMES" case it would be 162.
  const Caso casos[] = {
      {"btnBusca_Unidade", "frmPesquisa_Simples", ".: Pesquisando Unidade Solicitante", "ESF", 1, "edCD_UNIDADE", "2",
       "edCD_MEDICO"},
      {"btnBusca_Medico", "frmPesq_Profissional", "Localizando Profissional", "JOSÉ ROBERTO", 1, "edCD_MEDICO", "0000002",
       "edCD_ENCAM"},
      {"btnBusca_Tipo", "frmPesquisa_Simples", ".: Pesquisando Tipo Guia/Espec.", "ULTRASSONOGRAFIA", 0, "edCD_ENCAM", "",
       "edCD_TIPO_VAGA"},
      {"btnBusca_Tipo", "frmPesquisa_Simples", ".: Pesquisando Tipo Guia/Espec.", "EXAMES", 1, "edCD_ENCAM", "162",
       "edCD_TIPO_VAGA"},
      {"btnBusca_Tipo_Vaga", "frmPesquisa_Simples", ".: Pesquisando Vaga/Prioridade", "URG", 1, "edCD_TIPO_VAGA", "03",
       "btnPesquisa"},
  };
  for (const Caso& k : casos) {
    // Names are given with their form because the pickers have a btnPesquisa and a dbgLista of
    // their own, as the request list does.
    c->Click(std::string("frmImporta_Guias.") + k.botao);
    ASSERT_EQ(c->TopForm(), k.dialogo) << k.botao;
    const std::string d = k.dialogo;
    EXPECT_EQ(c->Text(d), k.titulo);
    c->Type(d + ".edConteudo", k.busca);
    c->Click(d + ".btnPesquisa");
    ASSERT_EQ(c->RowCount(d + ".dbgLista"), k.linhas) << k.botao << " " << k.busca;
    if (k.linhas) {
      c->SelectRow(d + ".dbgLista", 0);
      c->Click(d + ".btnok");
    } else {
      // Leaving without a choice raises a message that has to be answered before the request list
      // is on top again.
      c->Click(d + ".btncancel");
      EXPECT_EQ(c->MessageText(), "Nenhum Registro foi Selecionado!");
      c->Answer(mrOk);
    }
    ASSERT_EQ(c->TopForm(), "frmImporta_Guias") << k.botao << " " << c->MessageText();
    EXPECT_FALSE(c->HasMessage()) << c->MessageText();
    EXPECT_EQ(c->Text(std::string("frmImporta_Guias.") + k.filtro), k.codigo) << k.botao;
    EXPECT_EQ(c->FocusedId(), c->Get(std::string("frmImporta_Guias.") + k.proximo).id) << k.botao;
  }
  // The filled filters search together: the request of unit 2, professional 0000002 is none.
  c->Click("frmImporta_Guias.btnPesquisa");
  EXPECT_EQ(Listadas(*c), std::vector<std::string>{});
  // The searches left unit 2, professional 0000002, type 162 and vacancy 03. Changing the
  // professional and the vacancy is enough to reach 9001, which has unit 2, type 162, professional
  // 0000001 and vacancy 02; the dates were never touched and are still today's.
  c->Type("edCD_MEDICO", "0000001");
  c->Type("edCD_TIPO_VAGA", "02");
  c->Click("frmImporta_Guias.btnPesquisa");
  EXPECT_EQ(Listadas(*c), (std::vector<std::string>{"9001"}));
}

TEST(LocalizadorAgenda, TheFinderListsThePatientsRequestsNotBookedYet) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Solicitacoes(m);
  // All three requests go to one patient, so 9003 is not left out merely for belonging to someone
  // else. The appointment that holds it still names patient 16.
  test::Executa(m.dbs.main, "UPDATE ENCAMINHAMENTO SET NMATRICULA = 114 WHERE ID_GUIA_ENCA IN (9001, 9002, 9003)");
  test::Executa(m.dbs.main, "UPDATE ENCAMINHAMENTO SET CD_DESTINO = 2 WHERE ID_GUIA_ENCA = 9001");
  test::Executa(m.dbs.main, "INSERT INTO ENCA_PROCED_COMUM (ID_COMUM, CD_SERVICO, REDUZIDO) VALUES (900, 1, 'HEMOGRAMA')");
  // Only service 1 of request 9001 is tied to the common procedure. Service 2 has no short name
  // and must show its own.
  test::Executa(m.dbs.main, "UPDATE ENCA_PROCED SET ID_COMUM = 900 WHERE ID_GUIA_ENCA = 9001 AND CD_SERVICO = 1");
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { AbreTela({"", "frmMostra_Paciente_Consulta", 0}, "Procura"); });
  ASSERT_EQ(c->TopForm(), "frmMostra_Paciente_Consulta");
  c->Type("edPaciente", "114");
  c->Post("edPaciente", "exit", Json::object());
  // Joins date and procedure with a space, so a request without services, like 9002, reads
  // "16/12/2026 " with the space at the end. It still gets a row of its own.
  auto linhas = [&] {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount("dbgEncaminhamento"); ++i)
      r.push_back(c->Cell("dbgEncaminhamento", i, "DT_GUIA_ENCA") + " " + c->Cell("dbgEncaminhamento", i, "PROCED"));
    return r;
  };
  // Newest first by default, one row per requested service, the common procedure's
  // short name where there is one; the booked request is not listed.
  c->Click("btnPesquisa");
  EXPECT_EQ(linhas(), (std::vector<std::string>{"17/12/2026 HEMOGRAMA", "17/12/2026 GLICEMIA DE JEJUM", "16/12/2026 "}));
  EXPECT_EQ(c->Cell("dbgEncaminhamento", 0, "LUGAR"), "HOSPITAL REGIONAL DO VALE");
  c->Choose("cbOrdem", "Ordenado por Data crescente");
  c->Click("btnPesquisa");
  // This is not the first list turned round: the dates change places, but the two services of 9001
  // keep their order, and the first is expected under its full name here.
  EXPECT_EQ(linhas(),
            (std::vector<std::string>{"16/12/2026 ", "17/12/2026 HEMOGRAMA COMPLETO", "17/12/2026 GLICEMIA DE JEJUM"}));
}

// A request imported on the booking page: it brings its patient and requester,
// "Desfazer" lets them go, and the booking marks the request with its day.
TEST(LocalizadorAgenda, ARequestImportedOnTheBookingPageIsMarkedByTheBooking) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  Solicitacoes(m);
  // The patient's appointment still to come: the engine dates what is to come by its
  // own day, which the test clock does not move.
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, "
                "HORA) VALUES (9004, 2, '0000001', '001', 1, 13, CURRENT_DATE + 60, '08:00')");
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '0', FLAG_AGENDA_FA = 'N'");
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  DigitaLocalizadorAgenda(*c, "meCD_UNIDADE", "2");
  DigitaLocalizadorAgenda(*c, "meCD_MEDICO", "0000001");
  DigitaLocalizadorAgenda(*c, "meCD_TIPO_VAGA", "1");
  c->Click("btnMarcarConsulta");
  // No search is needed, since the picker lists today's requests on opening and 9001 is dated the
  // 17th. A failed ASSERT_ in here leaves only the lambda, and the test goes on with the checks
  // after the call.
  auto importa = [&] {
    c->Post("btnImportar", "item", {{"i", 0}});
    ASSERT_EQ(c->TopForm(), "frmImporta_Guias");
    const int l = LinhaLocalizadorAgenda(*c, "9001");
    ASSERT_GE(l, 0);
    c->SelectRow("dbgLista", l);
    c->Click("btnAgendar");
    ASSERT_EQ(c->TopForm(), "frmAgenda_Consultas");
  };
  importa();
  EXPECT_EQ(c->Text("meID_GUIA"), "9001");
  EXPECT_EQ(c->Text("meNMATRICULA"), "13");
  // The requester is the professional recorded in the request, 0000001. While a request is held
  // its patient cannot be changed, so the patient field is closed until "Desfazer".
  EXPECT_EQ(c->Text("meCD_SOLICITANTE"), "0000001");
  EXPECT_FALSE(c->Enabled("meNMATRICULA"));
  c->Click("btnDesfazer");
  EXPECT_TRUE(c->Text("meID_GUIA").empty());
  EXPECT_TRUE(c->Enabled("meNMATRICULA"));
  // Importing again works because the first import saved nothing: 9001 is still free and listed.
  importa();
  // The loop stops at the first vacancy of 22/12/2026 that starts at 07:00. If there is none the
  // row stays -1 and the assertion below ends the test before a wrong one is booked.
  int linha = -1;
  for (int i = 0; i < c->RowCount("dbgVagas") && linha < 0; ++i)
    if (c->Cell("dbgVagas", i, "DATA") == "22/12/2026" && c->Cell("dbgVagas", i, "HR_INI").rfind("07:00", 0) == 0) linha = i;
  ASSERT_GE(linha, 0);
  c->SelectRow("dbgVagas", linha);
  // The answers are queued before the click because the questions come up while the save is
  // running. They are used in the order given.
  c->AnswerNext(mrYes);
  c->AnswerNext(mrNo);  // no receipt
  c->Click("btnSalvar");
  // The patient's other appointments are shown first: "Continuar".
  ASSERT_EQ(c->TopForm(), "frmMostra_Agenda_Paciente");
  // This page appears because of appointment 9004, inserted above for patient 13. The save goes on
  // only after "Continuar".
  c->Click("frmMostra_Agenda_Paciente.btnContinuar");
  while (c->HasMessage() && c->MessageText() != "Agendamento realizado com sucesso!") c->Answer(mrYes);
  // The loop above ends either at the success message or with no message left; this tells the two
  // apart and prints the messages when the booking did not get that far.
  ASSERT_TRUE(c->HasMessage()) << ::testing::PrintToString(c->Messages());
  EXPECT_EQ(c->MessageText(), "Agendamento realizado com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COUNT(*) FROM AGENDA WHERE ID_GUIA_ENCA = 9001 AND NMATRICULA = 13 AND "
                     "DATARETORNO = '2026-12-22'"),
            "1");
  // The request is marked with the day booked, the 22nd, and not with the 17th on which the
  // booking was made.
  EXPECT_EQ(test::Um(m.dbs, "SELECT DATA_AGENDADA FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 9001"), "22/12/2026");
}
