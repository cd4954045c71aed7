// The appointment, attendance and medication histories of a patient: the weekday
// and the next release as tables, the future-only choice and the order kept per
// user, the waiting referrals, the medication list of the demo, and the patient
// code's checks.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "patients/u_telas_pacientes.h"
#include "patients/history/f_paciente_historico_agendamento.h"
#include "patients/history/f_paciente_historico_produtos.h"
#include "platform/core/clock.h"

using namespace vel;

TEST(HistoricoPaciente, WeekdayAndNextRelease) {
  for (auto [d, dia] :
       {std::pair{EncodeDate(2026, 12, 13), "DOM"}, {EncodeDate(2026, 12, 17), "QUI"}, {EncodeDate(2026, 12, 19), "SAB"}})
    EXPECT_EQ(TfrmPaciente_Historico_Agendamento::DiaSemana(d), dia);
  const TDateTime d = EncodeDate(2025, 1, 30);
  struct Caso {
    double quantidade;
    const char* dose;
    const char* proxima;
  };
  const Caso casos[] = {{15, "2", "06/02/2025"}, {60, "2", "01/03/2025"}, {15, "0", "???"},
                        {15, "", "???"},         {10, "3", "02/02/2025"}, {1, "2", "30/01/2025"}};
  for (const Caso& c : casos)
    EXPECT_EQ(TfrmPaciente_Historico_Produtos::Proxima(d, c.quantidade, c.dose), c.proxima) << c.quantidade << "/" << c.dose;
}

TEST(HistoricoPaciente, FutureAppointmentsAndTheOrderAreKeptPerUser) {
  TestClock relogio(EncodeDate(2026, 12, 17) + 0.4);
  test::Modulo m;
  for (auto [cd, data] : {std::pair{9001, "2026-12-16"}, {9002, "2026-12-17"}, {9003, "2026-12-18"}})
    test::Executa(m.dbs.main,
                  "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, OBS) "
                  "VALUES (" +
                      std::to_string(cd) + ", 2, '" + data + "', '08:00', 83, '0000001', '001', 'RETORNO')");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  auto abre = [&] {
    c->Run([] {
      AbreTela(TPedidoTela{"", "frmPaciente_Historico_Agendamento", 0}
                   .Com("edPaciente", Variant(83))
                   .Com("edNome", Variant("SIMONE TAVARES BRAGA")));
    });
    ASSERT_EQ(c->TopForm(), "frmPaciente_Historico_Agendamento");
  };
  abre();
  EXPECT_FALSE(c->Enabled("edPaciente"));
  ASSERT_EQ(c->RowCount("dbgAgenda"), 3);
  EXPECT_EQ(c->Cell("dbgAgenda", 0, "DIA_SEMANA"), "SEX");  // newest first by default
  c->Check("chkFuturos", true);
  ASSERT_EQ(c->RowCount("dbgAgenda"), 2);  // today's and tomorrow's
  c->Choose("cbOrdem", "Ordenado por Data crescente");
  EXPECT_EQ(c->Cell("dbgAgenda", 0, "DIA_SEMANA"), "QUI");
  c->Click("btnCancelar");
  abre();
  EXPECT_TRUE(c->Checked("chkFuturos"));
  EXPECT_EQ(c->Text("cbOrdem"), "Ordenado por Data crescente");
  EXPECT_EQ(c->RowCount("dbgAgenda"), 2);
  c->Click("btnCancelar");

  // João's waiting referrals, newest first at order 1.
  c->Run([] { AbreTela(TPedidoTela{"", "frmPaciente_Historico_Agendamento", 0}.Com("edPaciente", Variant(1))); });
  c->Choose("cbOrdem", "Ordenado por Data decrescente");
  ASSERT_EQ(c->RowCount("dbgEncaminhamento"), 2);
  EXPECT_EQ(c->Cell("dbgEncaminhamento", 0, "DESCRICAO"), "ULTRASSONOGRAFIA DE ABDOME");
  EXPECT_EQ(c->Cell("dbgEncaminhamento", 0, "DE_ENCA_STATUS"), "AGUARDANDO AGENDAMENTO");
}

TEST(HistoricoPaciente, MedicationsOfTheDemoAndThePatientCodeChecks) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { AbreTela(TPedidoTela{"", "frmPaciente_Historico_Produtos", 0}); });
  ASSERT_EQ(c->TopForm(), "frmPaciente_Historico_Produtos");
  EXPECT_EQ(c->Text("frmPaciente_Historico_Produtos"), ".: Histórico dos Medicamentos Retirados por Paciente");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->MessageText(), "Primeiro informe o Paciente!");
  test::FechaMensagens(*c);
  c->Click("btnImprimir");
  EXPECT_EQ(c->MessageText(), "Não há dados para impressão!");
  test::FechaMensagens(*c);
  c->Type("edPaciente", "1");
  c->Post("edPaciente", "exit", Json::object());
  EXPECT_EQ(c->Text("edNome"), "JOÃO BATISTA DOS SANTOS");
  ASSERT_GE(c->RowCount("dbgLista"), 3);
  // Newest first: the losartan of 30/01 (60 at 2 a day), then the paracetamol without a dose.
  int losartana = -1, semDose = -1;
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) {
    if (c->Cell("dbgLista", i, "PROXIMA") == "01/03/2025") losartana = i;
    if (c->Cell("dbgLista", i, "PROXIMA") == "???") semDose = i;
  }
  EXPECT_GE(losartana, 0);
  EXPECT_GT(semDose, losartana);
  c->Click("btnImprimir");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  // The print is in the viewer.
  ASSERT_EQ(c->TopForm(), "frmImpressao");
  c->Click("btnSair");
  ASSERT_EQ(c->TopForm(), "frmPaciente_Historico_Produtos");
  c->Type("edPaciente", "999999");
  RegistraTela("frmPesq_Paciente", [](TPedidoTela& p) { p.Resultado.ModalResult = 2; });
  c->Post("edPaciente", "exit", Json::object());
  EXPECT_EQ(c->MessageText(), "Paciente não encontrado!");
  test::FechaMensagens(*c);
  RegistraTelasPacientes();  // the patient search as the program registers it
}
