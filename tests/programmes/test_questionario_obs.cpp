// The questionnaires of an observed patient's sheet at the downtown unit: the list
// of the sheet's specialty with the answered mark, the answers text (labels alone,
// an empty line between questionnaires), answering through the drawn controls,
// clearing one questionnaire's answers with its count, the print refusal without a
// layout, and the observation monitor's button that opens the screen.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// A second questionnaire of the specialty, answered on the demo's stay: a label, a
// field with its column and one whose column the answer table does not have.
const std::vector<std::string> kRiscoDeQueda = {
    "INSERT INTO QUESTIONARIO (CD_QUESTIONARIO, DE_QUESTIONARIO, FLG_TRIAGEM, FLG_FA, FLG_SAMU, FLG_MODULO) "
    "VALUES (40, 'RISCO DE QUEDA', 'N', 'S', 'N', 'A')",
    "INSERT INTO ESPECIALIDADES_QUESTIONARIO (CD_ESPEC, CD_QUESTIONARIO) VALUES (1, 40)",
    "INSERT INTO CAMPO_CUSTOMIZADO (ID_CAMPO, ORIGEM, CD_QUESTIONARIO, ROTULO, CAMPO, FLAG_APRESENTACAO, FLAG_TIPO, "
    "FLAG_ORDEM) VALUES (90, 'FICHAATENDIMENTO_CUSTOMIZADO', 40, 'AVALIAÇÃO NA ADMISSÃO', 'CTM_QUEDA_TITULO', 'L', 'S', 1)",
    "INSERT INTO CAMPO_CUSTOMIZADO (ID_CAMPO, ORIGEM, CD_QUESTIONARIO, ROTULO, CAMPO, FLAG_APRESENTACAO, FLAG_TIPO, "
    "FLAG_ORDEM) VALUES (91, 'FICHAATENDIMENTO_CUSTOMIZADO', 40, 'GRAU DE RISCO', 'CTM_DOR_INTENSIDADE', 'E', 'S', 2)",
    "INSERT INTO CAMPO_CUSTOMIZADO (ID_CAMPO, ORIGEM, CD_QUESTIONARIO, ROTULO, CAMPO, FLAG_APRESENTACAO, FLAG_TIPO, "
    "FLAG_ORDEM) VALUES (92, 'FICHAATENDIMENTO_CUSTOMIZADO', 40, 'OBSERVAÇÃO', 'CTM_QUEDA_OBS', 'E', 'S', 3)",
    "UPDATE FICHAATENDIMENTO_CUSTOMIZADO SET CTM_DOR_INTENSIDADE = 'ALTO' WHERE CD_UNIDADE = 1 AND NFICHA = 30",
    "INSERT INTO FICHAATENDIMENTO_QUESTIONARIO (CD_UNIDADE, NFICHA, CD_QUESTIONARIO, QTD_RESPOSTAS) VALUES (1, 30, 40, 1)"};
const char* kTextoRisco = "RISCO DE QUEDA\nAVALIAÇÃO NA ADMISSÃO\nGRAU DE RISCO: ALTO";
const char* kTabagismo = "TABAGISMO\nFUMANTE: S\nCIGARROS POR DIA: ";
const char* kOrientar = "\nOrientar sobre o programa de cessação";

struct TelaQuestionarioObs {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  explicit TelaQuestionarioObs(const std::vector<std::string>& antes = {}) {
    for (const std::string& sql : antes) test::Executa(m.dbs.main, sql);
    c = m.Abre(1);
    if (c->TopForm() == "frmEscolhe_Unidade") {
      for (int i = 0; i < c->RowCount("dbgUnidades"); ++i)
        if (c->Cell("dbgUnidades", i, "NOMEFANTASIA") == "UBS CENTRO") c->SelectRow("dbgUnidades", i);
      c->Click("btnok");
    }
  }
  void Abre(int nficha) {
    c->Run([nficha] {
      TPedidoTela p{"", "frmQuestionario_obs", 1};
      AbreTela(std::move(p.Com("NFICHA", Variant(nficha))));
    });
  }
  std::string Db(const std::string& sql) { return test::Um(m.dbs, sql); }
  bool Marcado(int linha) {
    return c->CellRaw("dbgQuestionarios", linha, 0).dump().find("/checked.svg") != std::string::npos;
  }
  std::vector<std::string> Lista() {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount("dbgQuestionarios"); ++i) r.push_back(c->Cell("dbgQuestionarios", i, "DE_QUESTIONARIO"));
    return r;
  }
};

std::string FichaQuestionarioObs(int nficha, const char* espec) {
  return "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_MEDICO, CD_ESPEC, "
         "FLG_OBSERVACAO) VALUES (1, " +
         std::to_string(nficha) + ", '2025-03-12', '08:00', 5, '001', '0000001', '" + espec + "', 'S')";
}

}  // namespace

// The demo's observed sheet with a second questionnaire: both answered, the text
// of each after the other (labels alone, a field without a column left out);
// smoking answered again through the drawn controls; the fall risk cleared with its
// count, smoking's answers kept.
TEST(QuestionarioObs, AnswerAndClearOnTheObservedSheet) {
  TelaQuestionarioObs t(kRiscoDeQueda);
  TestClient& c = *t.c;
  t.Abre(30);
  ASSERT_EQ(c.TopForm(), "frmQuestionario_obs");
  EXPECT_EQ(c.Text("frmQuestionario_obs"), ".: Questionários ::.");
  EXPECT_FALSE(c.Visible("pnNavegar"));
  EXPECT_NE(c.Text("lblFicha").find("Ficha: 30"), std::string::npos);
  ASSERT_EQ(t.Lista(), (std::vector<std::string>{"RISCO DE QUEDA", "TABAGISMO"}));
  EXPECT_TRUE(t.Marcado(0));
  EXPECT_TRUE(t.Marcado(1));
  EXPECT_TRUE(c.Enabled("btnImprimir"));
  EXPECT_TRUE(c.Enabled("btnExcluir"));
  EXPECT_EQ(c.Text("mmQuestionarioAuto"), std::string(kTextoRisco) + "\n\n" + kTabagismo + "10" + kOrientar);

  // No print layout for smoking: the alert names it and nothing is printed.
  c.SelectRow("dbgQuestionarios", 1);
  c.Click("btnImprimir");
  EXPECT_NE(c.MessageText().find("\"TABAGISMO\""), std::string::npos);
  test::FechaMensagens(c);

  c.DblClick("dbgQuestionarios");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Questionario");
  EXPECT_EQ(c.Text("frmConsulta_Questionario"), ".: Questionários ::.");
  EXPECT_EQ(c.Text("lblDescricao"), "TABAGISMO");
  c.Type("edtCTM_CIGARROS", "12");
  c.Click("btnSalvar");
  test::FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmQuestionario_obs");
  EXPECT_EQ(t.Db("SELECT QTD_RESPOSTAS FROM FICHAATENDIMENTO_QUESTIONARIO WHERE CD_UNIDADE = 1 AND NFICHA = 30 "
                 "AND CD_QUESTIONARIO = 1"),
            "2");
  EXPECT_EQ(c.Text("mmQuestionarioAuto"), std::string(kTextoRisco) + "\n\n" + kTabagismo + "12" + kOrientar);

  c.SelectRow("dbgQuestionarios", 0);
  c.Click("btnExcluir");
  EXPECT_FALSE(c.HasMessage());
  EXPECT_EQ(t.Db("SELECT QTD_RESPOSTAS FROM FICHAATENDIMENTO_QUESTIONARIO WHERE CD_UNIDADE = 1 AND NFICHA = 30 "
                 "AND CD_QUESTIONARIO = 40"),
            "0");
  EXPECT_EQ(t.Db("SELECT COALESCE(CTM_DOR_INTENSIDADE, '-') || CTM_CIGARROS "
                 "FROM FICHAATENDIMENTO_CUSTOMIZADO WHERE CD_UNIDADE = 1 AND NFICHA = 30"),
            "-12");
  EXPECT_FALSE(t.Marcado(0));
  EXPECT_TRUE(t.Marcado(1));
  EXPECT_EQ(c.Text("mmQuestionarioAuto"), std::string(kTabagismo) + "12" + kOrientar);
  c.Click("btnSair");
  EXPECT_FALSE(c.IsShown("frmQuestionario_obs"));
}

// A specialty without questionnaires lists none and offers neither print nor
// clearing; a sheet without an answer row has only its count reset.
TEST(QuestionarioObs, NoQuestionnairesAndACountWithoutAnswers) {
  TelaQuestionarioObs t({FichaQuestionarioObs(70, "002"), FichaQuestionarioObs(71, "001"),
                         "INSERT INTO FICHAATENDIMENTO_QUESTIONARIO (CD_UNIDADE, NFICHA, CD_QUESTIONARIO, QTD_RESPOSTAS) "
                         "VALUES (1, 71, 1, 3)"});
  TestClient& c = *t.c;
  t.Abre(70);
  ASSERT_EQ(c.TopForm(), "frmQuestionario_obs");
  EXPECT_EQ(c.RowCount("dbgQuestionarios"), 0);
  EXPECT_FALSE(c.Enabled("btnImprimir"));
  EXPECT_FALSE(c.Enabled("btnExcluir"));
  EXPECT_EQ(c.Text("mmQuestionarioAuto"), "");
  c.Click("btnSair");

  t.Abre(71);
  ASSERT_EQ(t.Lista(), (std::vector<std::string>{"TABAGISMO"}));
  EXPECT_TRUE(t.Marcado(0));
  EXPECT_EQ(c.Text("mmQuestionarioAuto"), "");  // a count without answers writes nothing
  c.SelectRow("dbgQuestionarios", 0);
  c.Click("btnExcluir");
  EXPECT_EQ(t.Db("SELECT QTD_RESPOSTAS FROM FICHAATENDIMENTO_QUESTIONARIO WHERE CD_UNIDADE = 1 AND NFICHA = 71"), "0");
  EXPECT_EQ(t.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO_CUSTOMIZADO WHERE CD_UNIDADE = 1 AND NFICHA = 71"), "0");
  EXPECT_FALSE(t.Marcado(0));
}

// The observation monitor's "Questionário" opens the screen on the chosen stay.
TEST(QuestionarioObs, TheMonitorOpensItForTheChosenStay) {
  TelaQuestionarioObs t({"UPDATE FICHAATENDIMENTO SET FLG_OBSERVACAO = 'N'", FichaQuestionarioObs(72, "001")});
  TestClient& c = *t.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmObservados", 0}); });
  ASSERT_EQ(c.TopForm(), "frmObservados");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.SelectRow("dbgLista", 0);
  c.Click("btnQuestionario");
  ASSERT_EQ(c.TopForm(), "frmQuestionario_obs");
  EXPECT_NE(c.Text("lblFicha").find("Ficha: 72"), std::string::npos);
  EXPECT_EQ(t.Lista(), (std::vector<std::string>{"TABAGISMO"}));
  c.Click("btnSair");
  EXPECT_EQ(c.TopForm(), "frmObservados");
}
