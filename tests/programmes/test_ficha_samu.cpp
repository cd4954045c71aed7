// The pre-hospital sheet: its list query, one save of the sheet, its trip row and
// its procedures under one new number, the checks before it, the coded choices
// and the distance driven; its complement page with the questionnaires of the
// sheet, answered in the controls drawn from their layout texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "programmes/questionnaires/f_consulta_questionario.h"
#include "programmes/samu/f_ficha_samu.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

TEST(FichaSAMU, ListQueryBindsEveryFilterAndTheNumberStandsAlone) {
  using F = TfrmSAMU::TFiltros;
  struct Caso {
    F filtros;
    std::vector<std::string> tem, naoTem;
  } casos[] = {
      {{.Ficha = true, .Paciente = true},
       {"F.NFICHA = :NFICHA", "F.FLG_SAMU = 'S'"},
       {"BETWEEN", "ORDER BY", ":NMATRICULA"}},
      {{}, {"F.DATA BETWEEN :DATA1 AND :DATA2", "ORDER BY F.DATA, F.NFICHA DESC"}, {":NMATRICULA", ":HORA1", ":NFICHA"}},
      {{.Paciente = true, .Medico = true, .Hora1 = true, .Hora2 = true},
       {"F.NMATRICULA = :NMATRICULA", "F.CD_MEDICO = :CD_MEDICO", "F.HORA >= :HORA1", "F.HORA <= :HORA2"},
       {}},
  };
  for (const Caso& k : casos) {
    const std::string sql = TfrmSAMU::SQLLista(k.filtros);
    for (const std::string& t : k.tem) EXPECT_NE(sql.find(t), std::string::npos) << t;
    for (const std::string& t : k.naoTem) EXPECT_EQ(sql.find(t), std::string::npos) << t;
  }
}

struct Tela {
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m);
  std::string u, ontem, hoje;
  Tela() {
    int unidade = 0;
    c->Run([&] { unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger(); });
    u = std::to_string(unidade);
    ontem = test::Um(m.dbs, "SELECT CURRENT_DATE - 1 FROM RDB$DATABASE");
    hoje = test::Um(m.dbs, "SELECT CURRENT_DATE FROM RDB$DATABASE");
  }
  std::string Db(const std::string& sql) { return test::Um(m.dbs, sql); }
  bool Aba(const char* nome) { return !c->Get(nome).props.contains("tv"); }
  void Abre() {
    c->Run([] { AbreTela(TPedidoTela{"Ate_SAMU", "frmSAMU", 0}); });
  }
  void Periodo() {
    c->Type("edData1", ontem);
    c->Type("edData2", hoje);
    c->Click("btnPesquisa");
  }
};

TEST(FichaSAMU, SaveStoresSheetTripAndProceduresUnderOneNewNumber) {
  Tela t;
  ASSERT_FALSE(t.c->Ended()) << t.c->EndMessage();
  TestClient& c = *t.c;
  t.Abre();
  ASSERT_EQ(c.TopForm(), "frmSAMU");
  EXPECT_EQ(c.Text("frmSAMU"), ".: Atendimento Sistematizado (SAMU)");
  c.Type("edData1", "");
  c.Type("edData2", "");
  c.Click("btnPesquisa");
  EXPECT_EQ(c.MessageText(), "Informe o período para pesquisa!");
  test::FechaMensagens(c);
  t.Periodo();
  const int antes = c.RowCount("dbgLista");
  EXPECT_EQ(antes, 2);

  c.Click("btnInserir");
  EXPECT_FALSE(t.Aba("tsComplemento"));
  c.Type("dbeNMATRICULA", "3");
  c.Type("dbeCD_TIPOFICHA", "1");
  c.Post("dbeCD_TIPOFICHA", "exit", Json::object());
  EXPECT_EQ(c.Text("dbeCD_TIPOFICHA"), "001");
  c.Type("dbeCD_MEDICO", "0000001");
  c.Post("dbeCD_MEDICO", "exit", Json::object());
  // One posting: its specialty, and the professional's usual procedure in the empty grid.
  EXPECT_EQ(c.Text("dbeCD_ESPEC"), "001");
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 1);
  EXPECT_EQ(c.Cell("dbgProcedimentos", 0, "CD_PROCED"), "0301010064");
  // Only an empty grid takes them.
  c.Post("dbeCD_ESPEC", "exit", Json::object());
  EXPECT_EQ(c.RowCount("dbgProcedimentos"), 1);
  c.Choose("dbcFLG_RISCO", "Azul");
  c.Choose("dbcFLG_LOCAL", "Rodovia");
  c.Type("dbeKM_SAIDA", "1200");
  c.Type("dbeKM_CHEGADA", "1150");
  EXPECT_EQ(c.Text("dbeKM_RODADO"), "0");
  c.Type("dbeKM_CHEGADA", "1234");
  EXPECT_EQ(c.Text("dbeKM_RODADO"), "34");
  c.Type("dbmDESCEXCLI", "Queda de bicicleta na rodovia.");

  // No procedure: refused, nothing stored, the screen keeps what was typed.
  c.Click("btnProcExcluir");
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 0);
  const std::string fichas = t.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "É obrigatório o lançamento de pelo menos 1 PROCEDIMENTO !");
  test::FechaMensagens(c);
  EXPECT_EQ(t.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO"), fichas);
  EXPECT_EQ(c.Text("dbmDESCEXCLI"), "Queda de bicicleta na rodovia.");
  c.Post("dbeCD_ESPEC", "exit", Json::object());
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 1);

  c.Check("cbImprimirSalvar", true);
  c.Click("btnSalvar");
  EXPECT_NE(std::find(c.Messages().begin(), c.Messages().end(), "Registro salvo com sucesso!"), c.Messages().end());
  test::FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmImpressao");
  c.Click("frmImpressao.btnSair");
  test::FechaMensagens(c);
  const std::string n = t.Db(
      "SELECT MAX(NFICHA) FROM FICHAATENDIMENTO WHERE FLG_SAMU = 'S' AND NMATRICULA = 3 AND "
      "CD_UNIDADE = " +
      t.u);
  const std::string chave = " WHERE CD_UNIDADE = " + t.u + " AND NFICHA = " + n;
  EXPECT_EQ(t.Db("SELECT NMATRICULA || ' ' || CD_TIPO_ATEND || ' ' || CD_ESPEC FROM FICHAATENDIMENTO" + chave), "3 000 001");
  EXPECT_EQ(t.Db("SELECT FLG_RISCO || FLG_LOCAL || ' ' || KM_CHEGADA FROM FICHAATENDIMENTO_SAMU" + chave), "ZRD 1234");
  EXPECT_EQ(t.Db("SELECT COUNT(*) FROM PROCEDFICHA" + chave), "1");
  EXPECT_EQ(test::Coluna(t.m.dbs.log,
                         "SELECT COUNT(DISTINCT TABELA) FROM LOG WHERE ACAO = 'INCLUIU' AND TABELA IN "
                         "('FICHAATENDIMENTO', 'FICHAATENDIMENTO_SAMU', 'PROCEDFICHA')")
                .front(),
            "3");
  // "Imprimir Ficha ao Salvar" leaves the list on the saved sheet.
  EXPECT_EQ(c.Text("edFicha"), n);
  ASSERT_EQ(c.RowCount("dbgLista"), 1);

  // Reopened, the coded choices show their texts.
  c.Click("btnAlterar");
  EXPECT_EQ(c.Text("dbcFLG_RISCO"), "Azul");
  EXPECT_EQ(c.Text("dbcFLG_LOCAL"), "Rodovia");
  c.Click("btnCancelar");

  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  test::FechaMensagens(c);
  EXPECT_EQ(t.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO" + chave), "0");
  EXPECT_EQ(t.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO_SAMU" + chave), "0");
  EXPECT_EQ(t.Db("SELECT COUNT(*) FROM PROCEDFICHA" + chave), "0");
}

// A sheet whose specialty offers the pre-hospital questionnaires, answered in
// controls drawn from their layout texts.
TEST(FichaSAMU, ComplementAnswersClearsAndSummarisesTheQuestionnaires) {
  Tela t;
  ASSERT_FALSE(t.c->Ended()) << t.c->EndMessage();
  TestClient& c = *t.c;
  const std::string ficha = t.Db(
      "SELECT MIN(NFICHA) FROM FICHAATENDIMENTO WHERE FLG_SAMU = 'S' AND DATA = CURRENT_DATE - 1 AND CD_UNIDADE = " + t.u);
  const std::string chave = " WHERE CD_UNIDADE = " + t.u + " AND NFICHA = " + ficha;
  // A broken layout text leaves its control out and is named once.
  test::Executa(t.m.dbs.main,
                "UPDATE DESENHO_CAMPO_CUSTOMIZADO SET PROPRIEDADES = REPLACE(PROPRIEDADES, 'Left = 250', 'Left = x') "
                "WHERE CAMPO = 'lblCTM_SAMU_GLASGOW'");
  test::Executa(t.m.dbs.main, "DELETE FROM FICHAATENDIMENTO_CUSTOMIZADO" + chave);
  test::Executa(t.m.dbs.main, "DELETE FROM FICHAATENDIMENTO_QUESTIONARIO" + chave);
  t.Abre();
  t.Periodo();
  c.Type("edFicha", ficha);
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnAlterar");
  ASSERT_TRUE(t.Aba("tsComplemento"));
  ASSERT_EQ(c.RowCount("dbgQuest"), 2);
  EXPECT_EQ(c.Cell("dbgQuest", 0, "DE_QUESTIONARIO"), "AVALIAÇÃO PRÉ-HOSPITALAR");
  EXPECT_NE(c.CellRaw("dbgQuest", 0, 0).dump().find("/unchecked.svg"), std::string::npos);
  EXPECT_EQ(c.Text("mmResumo"), "");

  c.SelectRow("dbgQuest", 0);
  c.Click("btnResponder");
  EXPECT_EQ(c.MessageText(), "O desenho destes campos não pôde ser lido e eles não serão mostrados: lblCTM_SAMU_GLASGOW.");
  test::FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmConsulta_Questionario");
  EXPECT_EQ(c.Text("lblDescricao"), "AVALIAÇÃO PRÉ-HOSPITALAR");
  EXPECT_EQ(c.Find("lblCTM_SAMU_GLASGOW"), nullptr);
  EXPECT_EQ(c.Text("lblCTM_SAMU_CONSCIENCIA"), "NÍVEL DE CONSCIÊNCIA");
  EXPECT_EQ(c.Items("cbxCTM_SAMU_CONSCIENCIA"),
            (std::vector<std::string>{"ALERTA", "RESPONDE À VOZ", "RESPONDE À DOR", "NÃO RESPONSIVO"}));
  c.Choose("cbxCTM_SAMU_CONSCIENCIA", "RESPONDE À DOR");
  c.Type("dbeCTM_SAMU_GLASGOW", "9");
  c.Click("btnSalvar");
  test::FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmSAMU");
  EXPECT_EQ(t.Db("SELECT CTM_SAMU_CONSCIENCIA || ' ' || CTM_SAMU_GLASGOW FROM FICHAATENDIMENTO_CUSTOMIZADO" + chave),
            "RESPONDE À DOR 9");
  EXPECT_EQ(t.Db("SELECT QTD_RESPOSTAS FROM FICHAATENDIMENTO_QUESTIONARIO" + chave + " AND CD_QUESTIONARIO = 2"), "2");
  EXPECT_NE(c.CellRaw("dbgQuest", 0, 0).dump().find("/checked.svg"), std::string::npos);
  EXPECT_EQ(c.Text("mmResumo"),
            "AVALIAÇÃO PRÉ-HOSPITALAR\nNÍVEL DE CONSCIÊNCIA: RESPONDE À DOR\nESCALA DE GLASGOW: 9\n"
            "INÍCIO DOS SINTOMAS: \nHORA DOS SINTOMAS: \nVIA AÉREA PÉRVIA: ");

  // No print layout: refused with the questionnaire's name.
  c.Click("btnImprimirRespostas");
  EXPECT_NE(c.MessageText().find("\"AVALIAÇÃO PRÉ-HOSPITALAR\""), std::string::npos);
  test::FechaMensagens(c);

  // Cleared: the count drops to 0 with the answers, and the lines leave the summary.
  c.SelectRow("dbgQuest", 0);
  c.Click("btnExcluirRespostas");
  EXPECT_EQ(t.Db("SELECT QTD_RESPOSTAS FROM FICHAATENDIMENTO_QUESTIONARIO" + chave + " AND CD_QUESTIONARIO = 2"), "0");
  EXPECT_EQ(t.Db("SELECT COALESCE(CTM_SAMU_CONSCIENCIA, '-') FROM FICHAATENDIMENTO_CUSTOMIZADO" + chave), "-");
  EXPECT_NE(c.CellRaw("dbgQuest", 0, 0).dump().find("/unchecked.svg"), std::string::npos);
  EXPECT_EQ(c.Text("mmResumo"), "");

  // Saving with every answer blank writes the count 0 as well.
  test::Executa(t.m.dbs.main, "UPDATE FICHAATENDIMENTO_QUESTIONARIO SET QTD_RESPOSTAS = 5" + chave);
  c.Click("btnResponder");
  test::FechaMensagens(c);
  c.Click("btnSalvar");
  EXPECT_EQ(t.Db("SELECT QTD_RESPOSTAS FROM FICHAATENDIMENTO_QUESTIONARIO" + chave + " AND CD_QUESTIONARIO = 2"), "0");
}

// With the grid empty the row [Insert] appends is the one the keys act on: [F2] opens
// the procedure search for it and [Delete] drops it; a row left blank is not posted by
// "Salvar" (its checks would refuse it every time), nor does it stand for a procedure.
TEST(FichaSAMU, TheKeysActOnARowAppendedToAnEmptyGridAndABlankOneIsNotSaved) {
  Tela t;
  ASSERT_FALSE(t.c->Ended()) << t.c->EndMessage();
  TestClient& c = *t.c;
  t.Abre();
  c.Click("btnInserir");
  c.Type("dbeNMATRICULA", "3");
  c.Type("dbeCD_TIPOFICHA", "1");
  c.Post("dbeCD_TIPOFICHA", "exit", Json::object());
  c.Type("dbeCD_MEDICO", "0000001");
  c.Post("dbeCD_MEDICO", "exit", Json::object());
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 1);  // the professional's usual procedure
  c.Click("btnProcExcluir");
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 0);

  c.Key("dbgProcedimentos", vk::Insert);
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 1);
  EXPECT_EQ(c.CurrentRow("dbgProcedimentos"), 0);
  c.Key("dbgProcedimentos", vk::F1 + 1);
  ASSERT_EQ(c.TopForm(), "frmPesq_Procedimento_SUS");
  c.Choose("frmPesq_Procedimento_SUS.cmbCampo", "Descrição");
  c.Type("frmPesq_Procedimento_SUS.edConteudo", "AFERI");
  c.Click("frmPesq_Procedimento_SUS.btnPesquisa");
  c.Click("frmPesq_Procedimento_SUS.btnok");
  ASSERT_EQ(c.TopForm(), "frmSAMU");
  EXPECT_EQ(c.Cell("dbgProcedimentos", 0, "CD_PROCED"), "0301100039");
  c.Key("dbgProcedimentos", vk::Delete);
  EXPECT_EQ(c.RowCount("dbgProcedimentos"), 0);

  // A blank row alone: no procedure, said so; nothing stored.
  const std::string fichas = t.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO");
  c.Key("dbgProcedimentos", vk::Insert);
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "É obrigatório o lançamento de pelo menos 1 PROCEDIMENTO !");
  test::FechaMensagens(c);
  EXPECT_EQ(t.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO"), fichas);
  // Beside a posted procedure, a blank row is left out and the sheet is saved.
  c.Post("dbeCD_ESPEC", "exit", Json::object());
  ASSERT_EQ(c.Cell("dbgProcedimentos", 0, "CD_PROCED"), "0301010064");
  c.Key("dbgProcedimentos", vk::Insert);
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 2);
  c.Click("btnSalvar");
  EXPECT_NE(std::find(c.Messages().begin(), c.Messages().end(), "Registro salvo com sucesso!"), c.Messages().end())
      << ::testing::PrintToString(c.Messages());
  test::FechaMensagens(c);
  const std::string n =
      t.Db("SELECT MAX(NFICHA) FROM FICHAATENDIMENTO WHERE FLG_SAMU = 'S' AND NMATRICULA = 3 AND CD_UNIDADE = " + t.u);
  EXPECT_EQ(
      t.Db("SELECT COUNT(*) || ' ' || MIN(CD_PROCED) FROM PROCEDFICHA WHERE CD_UNIDADE = " + t.u + " AND NFICHA = " + n),
      "1 0301010064");
}

}  // namespace
