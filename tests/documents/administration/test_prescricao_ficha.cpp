// A sheet's prescriptions outside the consulting room: the pending, complete and history
// views, the group marks (conditional doses never marked by a click), an insertion that
// asks for the responsible professional and saves with the shared generation, and the
// print of the pending services only; the monitor working on the list the sheet hands it
// (a conditional dose, a group confirmed whole, the conduct text of this sheet's doses only).
#include <gtest/gtest.h>

#include "documents/administration/f_prescricao_ficha.h"
#include "documents/administration/u_dm_prescricao_ficha.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/model_teste.h"
#include "platform/core/clock.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

// Sheet 9841: group 800 with two pending paracetamol doses, a given one and a pending
// conditional one; 9852 a pending blood count without a group.
struct Ficha {
  TestClock relogio{EncodeDate(2026, 7, 1) + EncodeTime(10, 0, 0)};
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  Ficha() {
    c->Run([&] {
      u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString();
      uMM().Us_Usuario_medico = "";
    });
    const std::vector<std::string> linhas = {
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) VALUES (" + u +
            ", 9841, '2026-07-01', '08:00', 1, '0000001')",
        "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, "
        "QUAN_DOSE, REPETIR, TIPO_INTERVALO, CD_MEDICO, DT_PRESCRICAO, HR_PRESCRICAO) VALUES (9851, 800, " +
            u + ", 9841, 'M', '001.002.001', 1, 3, 'H', '0000001', '2026-07-01', '08:10')",
        "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CD_SERVICO, QUAN_DOSE, REPETIR, "
        "TIPO_INTERVALO, DT_PRESCRICAO, HR_PRESCRICAO) VALUES (9852, " +
            u + ", 9841, 'S', 1, 1, 1, 'H', '2026-07-01', '08:20')",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, "
        "QUAN_DOSE, FLG_OK) VALUES (4101, 9851, 800, '2026-07-01', '08:30', '001.002.001', 1, 'S')",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, "
        "QUAN_DOSE) VALUES (4102, 9851, 800, '2026-07-01', '14:30', '001.002.001', 1)",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, "
        "QUAN_DOSE) VALUES (4103, 9851, 800, '2026-07-01', '20:30', '001.002.001', 1)",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, "
        "QUAN_DOSE, FLG_CONDICIONAL, CONDICAO) VALUES (4104, 9851, 800, '2026-07-01', '00:00', '001.002.001', 1, 'S', "
        "'SE DOR')",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CD_SERVICO, QUAN_DOSE) VALUES "
        "(4105, 9852, '2026-07-01', '09:00', 1, 1)",
        // Another patient's sheet of the same day, with a pending dose of another product.
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) VALUES (" + u +
            ", 9842, '2026-07-01', '08:00', 2, '0000001')",
        "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, QUAN_DOSE, REPETIR, "
        "TIPO_INTERVALO, CD_MEDICO) VALUES (9853, " +
            u + ", 9842, 'M', '001.002.002', 2, 1, 'H', '0000001')",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE) VALUES "
        "(4201, 9853, '2026-07-01', '10:00', '001.002.002', 2)",
    };
    for (const std::string& l : linhas) Executa(m.dbs.main, l);
  }
  void Abre() {
    c->Run([] {
      TPedidoTela p{"", "frmPrescricao", 0};
      AbreTela(p.Com("NFICHA", Variant(9841)));
    });
  }
  std::vector<std::string> Coluna(const char* grade, const char* campo) {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount(grade); ++i) r.push_back(c->Cell(grade, i, campo));
    std::sort(r.begin(), r.end());
    return r;
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
};

}  // namespace

TEST(PrescricaoFicha, ViewsAndTheMarksOfAGroup) {
  Ficha k;
  k.Abre();
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmPrescricao");
  EXPECT_EQ(k.Coluna("dbgAgendadas", "HORA_PREV"), (std::vector<std::string>{"", "09:00:00", "14:30:00", "20:30:00"}));
  EXPECT_EQ(c.Text("lblContador"), "1/4");
  c.ChooseTab("pgcListas", 1);
  EXPECT_EQ(c.RowCount("dbgTodas"), 5);
  c.ChooseTab("pgcListas", 2);
  EXPECT_EQ(c.RowCount("dbgHistorico"), 2 + 5);  // a heading per group and the doses
  c.ChooseTab("pgcListas", 0);
  // Grouping the current row's group marks its doses but the conditional one.
  int linha = -1;
  for (int i = 0; i < c.RowCount("dbgAgendadas"); ++i)
    if (c.Cell("dbgAgendadas", i, "HORA_PREV") == "14:30:00") linha = i;
  ASSERT_GE(linha, 0);
  c.SelectRow("dbgAgendadas", linha);
  c.Click("btnAgrupar");
  std::vector<std::string> marcas;
  for (int i = 0; i < c.RowCount("dbgAgendadas"); ++i)
    marcas.push_back(c.Cell("dbgAgendadas", i, "HORA_PREV") + ":" + c.Cell("dbgAgendadas", i, "FLG_SEL"));
  std::sort(marcas.begin(), marcas.end());
  EXPECT_EQ(marcas, (std::vector<std::string>{"14:30:00:☑", "20:30:00:☑", ":☐"}));  // the conditional dose unmarked
  EXPECT_FALSE(c.Enabled("btnAgrupar"));
  // A click never marks the conditional dose; a marked dose is unmarked.
  for (int i = 0; i < c.RowCount("dbgAgendadas"); ++i) {
    const std::string id = c.Cell("dbgAgendadas", i, "HORA_PREV");
    if (id != "" && id != "20:30:00") continue;
    c.SelectRow("dbgAgendadas", i);
    c.Post("dbgAgendadas", "cellclick", Json{{"row", i}, {"col", 0}});
    EXPECT_EQ(c.Cell("dbgAgendadas", i, "FLG_SEL"), "☐") << id;
  }
  c.Click("btnDesagrupar");
  EXPECT_EQ(c.RowCount("dbgAgendadas"), 4);
  EXPECT_TRUE(c.Enabled("btnAgrupar"));
  // The pending services only go to the print.
  c.Run([] { frmPrescricao().Imprime(2); });
  if (c.TopForm() == "frmImpressao") c.Click("frmImpressao.btnSair");
  int impressas = -1;
  c.Run([&] { impressas = dmiPrescricaoFicha().cdsImp.RecordCount(); });
  EXPECT_EQ(impressas, 1);
}

TEST(PrescricaoFicha, AnInsertionAsksForTheResponsibleProfessionalAndSaves) {
  Ficha k;
  k.Abre();
  TestClient& c = *k.c;
  c.Click("btnInserir");
  ASSERT_TRUE(c.Visible("dbeCADPRO"));
  c.Type("dbeCADPRO", "001.002.002");
  c.Type("dbeREPETIR", "2");
  c.Type("dbeINTERVALO", "12");
  c.Click("btnGerar");
  EXPECT_EQ(c.MessageText(), "Informe o profissional responsável pela prescrição!");
  FechaMensagens(c);
  EXPECT_EQ(c.RowCount("dbgCronograma"), 0);
  c.Type("dbeCD_MEDICO", "0000001");
  c.Click("btnGerar");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  EXPECT_EQ(c.RowCount("dbgCronograma"), 2);
  EXPECT_EQ(c.Text("dbeCD_MEDICO"), "0000001");  // the next item keeps the professional
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_TRUE(c.Visible("btnInserir"));
  EXPECT_EQ(c.RowCount("dbgAgendadas"), 6);
  EXPECT_EQ(k.Um("SELECT COUNT(*) || ':' || MIN(CD_MEDICO) FROM FICHAATENDIMENTO_PRESCRICAO WHERE NFICHA = 9841 AND "
                 "CADPRO = '001.002.002'"),
            "1:0000001");
  c.Click("btnSair");
  EXPECT_NE(c.TopForm(), "frmPrescricao");
}

TEST(PrescricaoFicha, ConfirmingHandsTheDoseToTheMonitorAndReloads) {
  Ficha k;
  k.Abre();
  TestClient& c = *k.c;
  int linha = -1;
  for (int i = 0; i < c.RowCount("dbgAgendadas"); ++i)
    if (c.Cell("dbgAgendadas", i, "HORA_PREV") == "14:30:00") linha = i;
  ASSERT_GE(linha, 0);
  c.SelectRow("dbgAgendadas", linha);
  c.Click("btnConfirmar");
  ASSERT_EQ(c.TopForm(), "frmMonitor_Prescricao");
  EXPECT_TRUE(c.Visible("dbmOBSERVACAO_OK"));
  c.Type("dbeCD_MEDICO_OK", "0000001");
  c.Click("btnSalvar");
  FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmPrescricao");
  EXPECT_EQ(k.Um("SELECT FLG_OK || '|' || CAST(DATA_OK AS VARCHAR(10)) || '|' || CD_MEDICO_OK FROM "
                 "FICHAATENDIMENTO_CRONOGRAMA WHERE ID_CRONOGRAMA = 4102"),
            "S|2026-07-01|0000001");
  EXPECT_EQ(c.RowCount("dbgAgendadas"), 3);
}

namespace {
int LinhaAgendada(TestClient& c, const std::string& hora) {
  for (int i = 0; i < c.RowCount("dbgAgendadas"); ++i)
    if (c.Cell("dbgAgendadas", i, "HORA_PREV") == hora) return i;
  return -1;
}
std::string EstadoDose(Ficha& k, int id) {
  return k.Um(
      "SELECT COALESCE(FLG_OK, '-') || '|' || COALESCE(CD_MEDICO_OK, '') || '|' || COALESCE(CD_MEDICO_SUSP, '') "
      "FROM FICHAATENDIMENTO_CRONOGRAMA WHERE ID_CRONOGRAMA = " +
      std::to_string(id));
}
}  // namespace

// The day's list of the monitor never holds a conditional dose; the sheet's list does,
// and the monitor confirms or suspends it from there.
TEST(PrescricaoFicha, AConditionalDoseIsConfirmedAndSuspendedFromTheSheetsList) {
  for (const char* botao : {"btnConfirmar", "btnSuspender"}) {
    Ficha k;
    k.Abre();
    TestClient& c = *k.c;
    const int linha = LinhaAgendada(c, "");  // the conditional dose has no planned moment
    ASSERT_GE(linha, 0);
    c.SelectRow("dbgAgendadas", linha);
    c.Click(botao);
    ASSERT_EQ(c.TopForm(), "frmMonitor_Prescricao") << botao;
    ASSERT_FALSE(c.HasMessage()) << botao << ": " << c.MessageText();
    const bool confirma = botao == std::string("btnConfirmar");
    if (confirma) {
      c.Type("dbeCD_MEDICO_OK", "0000001");
    } else {
      c.Type("dbeCD_MEDICO_SUSP", "0000001");
      c.Type("dbmOBSERVACAO_SUSP", "Sem dor");
    }
    c.Click("btnSalvar");
    FechaMensagens(c);
    ASSERT_EQ(c.TopForm(), "frmPrescricao") << botao;
    EXPECT_EQ(EstadoDose(k, 4104), confirma ? "S|0000001|" : "X||0000001") << botao;
    EXPECT_EQ(EstadoDose(k, 4102), "-||") << botao;
  }
}

TEST(PrescricaoFicha, AGroupedConfirmationConfirmsTheGroup) {
  Ficha k;
  k.Abre();
  TestClient& c = *k.c;
  c.SelectRow("dbgAgendadas", LinhaAgendada(c, "14:30:00"));
  c.Click("btnAgrupar");
  c.Click("btnConfirmar");
  ASSERT_EQ(c.TopForm(), "frmMonitor_Prescricao");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  EXPECT_TRUE(c.Visible("btnDesagrupar"));
  c.Type("dbeCD_MEDICO_OK", "0000001");
  c.Type("dbmOBSERVACAO_OK", "Grupo administrado");
  c.Click("btnSalvar");
  FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmPrescricao");
  EXPECT_EQ(EstadoDose(k, 4102), "S|0000001|");
  EXPECT_EQ(EstadoDose(k, 4103), "S|0000001|");
  EXPECT_EQ(EstadoDose(k, 4104), "-||");  // the conditional dose was never marked
  EXPECT_EQ(EstadoDose(k, 4201), "-||");  // nor another sheet's
  EXPECT_EQ(k.Um("SELECT LIST(DISTINCT OBSERVACAO_OK) FROM FICHAATENDIMENTO_CRONOGRAMA WHERE ID_CRONOGRAMA IN (4102, 4103)"),
            "Grupo administrado");
}

// "Sair" offers the doses of the handed list for the sheet's conduct: another patient's
// dose of the same day never reaches the text.
TEST(PrescricaoFicha, TheConductTextHoldsTheSheetsDosesOnly) {
  Ficha k;
  const std::string deste = k.Um("SELECT DISC1 FROM CADEST WHERE CADPRO = '001.002.001'");
  const std::string outro = k.Um("SELECT DISC1 FROM CADEST WHERE CADPRO = '001.002.002'");
  ASSERT_FALSE(outro.empty());
  k.Abre();
  TestClient& c = *k.c;
  c.SelectRow("dbgAgendadas", LinhaAgendada(c, "14:30:00"));
  c.Click("btnConfirmar");
  ASSERT_EQ(c.TopForm(), "frmMonitor_Prescricao");
  c.Click("btnSair");
  ASSERT_TRUE(c.HasMessage());
  const std::string texto = c.MessageText();
  EXPECT_NE(texto.find("Prescreveu:"), std::string::npos) << texto;
  EXPECT_NE(texto.find(deste), std::string::npos) << texto;
  EXPECT_EQ(texto.find(outro), std::string::npos) << texto;
  c.Answer(mrNo);
  FechaMensagens(c);
  EXPECT_EQ(c.TopForm(), "frmPrescricao");
}
