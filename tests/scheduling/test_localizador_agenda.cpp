// The finders of the agendas: a patient's consultations (today among the future
// ones), the deletion marks with F8 and their deletion with F5 through the
// appointment dataset, a row confirmed moving the agenda to its date; and the
// patient's service appointments, past and future.
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "platform/ui/palette.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

void Digita(TestClient& c, const char* edit, const std::string& texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

}  // namespace

TEST(LocalizadorAgenda, ConsultationsMarkedWithF8AreDeletedWithF5AndARowMovesTheAgenda) {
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
  Digita(*c, "meCD_UNIDADE", "2");
  c->Key("frmAgenda_Consultas", vk::F1 + 2);  // F3
  ASSERT_EQ(c->TopForm(), "frmMostra_Paciente_Consulta");
  Digita(*c, "edPaciente", "114");
  c->Click("btnPesquisa");
  // Future ones only, today included, newest first.
  ASSERT_EQ(c->RowCount("dbgAgendamento"), 3);  // the 17th, the 28th and January's
  EXPECT_EQ(c->Cell("dbgAgendamento", 0, "DATA"), "05/01/2027");
  EXPECT_EQ(c->Cell("dbgAgendamento", 2, "DATA"), "17/12/2026");
  EXPECT_EQ(c->Cell("dbgAgendamento", 2, "DIA"), "QUI");
  c->Check("cbFuturos", false);
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgAgendamento"), 4);

  // F8 twice leaves the row unmarked; F8 and F5 delete it with its audit row.
  c->SelectRow("dbgAgendamento", 0);
  c->Key("dbgAgendamento", vk::F1 + 7);
  c->Key("dbgAgendamento", vk::F1 + 7);
  EXPECT_FALSE(c->CellRaw("dbgAgendamento", 0, 1).is_object());  // drawn as any other row
  c->Key("dbgAgendamento", vk::F1 + 7);
  EXPECT_EQ(c->CellRaw("dbgAgendamento", 0, 1).value("fg", ""), ColorToCss(clRed));
  c->Key("dbgAgendamento", vk::F1 + 4);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGENDA WHERE CD_AGENDA = 950"), "0");
  EXPECT_EQ(c->RowCount("dbgAgendamento"), 3);
  EXPECT_NE(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGENDA' AND ACAO LIKE 'E%'").front(), "0");

  // A double click on a row: the agenda shows its month.
  c->SelectRow("dbgAgendamento", 2);
  c->DblClick("dbgAgendamento");
  EXPECT_EQ(c->TopForm(), "frmAgenda_Consultas");
  EXPECT_EQ(c->Get("cdpAgenda").props["start"], "2026-11-01");
}

TEST(LocalizadorAgenda, ServiceAppointmentsPastAndFuture) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Exame")->Execute(); });
  c->Key("frmAgenda_Exames", vk::F1 + 1);  // F2
  ASSERT_EQ(c->TopForm(), "frmMostra_Paciente_Exame");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->MessageText(), "Informe o código do paciente!");
  c->Answer(mrOk);
  Digita(*c, "edPaciente", "121");
  c->Click("btnPesquisa");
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
  Digita(*c, "meCD_UNIDADE", "2");
  Digita(*c, "meCD_MEDICO", "0000001");
  Digita(*c, "meCD_ESPEC", "001");
  Digita(*c, "meCD_TIPO_VAGA", "1");
  c->Click("btnAgenda");
  c->Post("cdpAgenda", "day", {{"v", "2026-12-21"}});
  ASSERT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  c->Click("btnIncluir");
  c->Post("btnImportar", "item", {{"i", 0}});
  ASSERT_EQ(c->TopForm(), "frmImporta_Guias");
  auto codigos = [&] {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount("dbgLista"); ++i) r.push_back(c->Cell("dbgLista", i, "ID_GUIA_ENCA"));
    return r;
  };
  c->Type("edDATA_DE", "01/12/2026");
  c->Click("btnPesquisa");
  const auto antes = codigos();
  ASSERT_NE(std::find(antes.begin(), antes.end(), "2"), antes.end());
  // A service appointment holding the request takes it off the list.
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO, "
                "FLG_REALIZOU, ID_GUIA_ENCA) VALUES (991, 2, '2026-12-28', '07:00', 12, 1, '0000002', 'N', 2)");
  c->Click("btnPesquisa");
  const auto depois = codigos();
  EXPECT_EQ(std::find(depois.begin(), depois.end(), "2"), depois.end());
  test::Executa(m.dbs.main, "DELETE FROM AGENDASERV WHERE CD_AGENDA = 991");
  c->Click("btnPesquisa");
  const auto linhas = codigos();
  const int linha = static_cast<int>(std::find(linhas.begin(), linhas.end(), "2") - linhas.begin());
  c->SelectRow("dbgLista", linha);
  c->Click("btnAgendar");
  ASSERT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  EXPECT_EQ(c->Text("dbeID_GUIA_ENCA"), "2");
  EXPECT_EQ(c->Text("dbeNMATRICULA"), "12");
}

TEST(LocalizadorAgenda, AUserBlockedFromGuidesCannotImportThemOnTheAgenda) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  for (const char* opcao : {"Age_Agenda_Consulta", "AGE_BLOQUEAR_AGENDA_GUIA"})
    test::Executa(m.dbs.main, std::string("INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, '") +
                                  opcao + "', 'VEL', 'S', 'S', 'S')");
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmAgenda_Consultas");
  const auto itens = c->Get("btnImportar").props["items"];
  ASSERT_FALSE(itens.empty());
  EXPECT_FALSE(itens[0].value("en", true));
  EXPECT_TRUE(itens[2].value("en", true));
}
