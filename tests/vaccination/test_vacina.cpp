// The vaccine register, opened by its action: the bound search, a new vaccine's
// code (0 numbered by the counter, a typed one kept, one taken refused), its
// checks, the printed list; the dose grid (as many rows as doses, stored labels
// back, the national dose by its description, higher doses left inactive, all in
// one save that a failure leaves undone); the national doses table made on a
// database without it; and the merge of two vaccines in one transaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm_lista.h"
#include "platform/db/connection.h"
#include "platform/ui/actions.h"
#include "programmes/pdf_impresso.h"
#include "support/test_databases.h"
#include "support_sessao/sessao.h"
#include "vaccination/f_vacina.h"

using namespace vel;

namespace {

std::unique_ptr<TestClient> AbreVacinas(test::Modulo& m) {
  auto c = test::SessaoNaUnidade(m);
  if (c->Ended()) return c;
  c->Run([] { MainForm().aclMenu.Find("Ate_Vacinas")->Execute(); });
  return c;
}

// Shows the vaccine of the description in the list (the record follows the row).
void MostraVacina(TestClient& c, const char* descricao) {
  c.Type("edNome", descricao);
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1) << descricao;
  c.SelectRow("dbgLista", 0);
}

// The grid's rows as dose/label/interval/national dose.
std::vector<std::string> GradeDoses(TestClient& c) {
  std::vector<std::string> r;
  c.Run([&] {
    TClientDataSet& g = frmVacina().cdsLisDose;
    for (g.First(); !g.Eof(); g.Next())
      r.push_back(g.FieldByName("DOSE").AsString() + "/" + g.FieldByName("ROTULO").AsString() + "/" +
                  g.FieldByName("INTERVALO").AsString() + "/" + g.FieldByName("CD_PNI_DOSE").AsString());
  });
  return r;
}

std::vector<std::string> DosesGuardadas(test::Modulo& m, int vacina) {
  return test::Coluna(m.dbs.main,
                      "SELECT DOSE || '/' || COALESCE(ROTULO, '-') || '/' || COALESCE(INTERVALO, 0) || '/' || "
                      "COALESCE(CD_PNI_DOSE, 0) || '/' || COALESCE(ATIVO, '-') FROM CADVACINA_DOSES WHERE "
                      "CD_VACINA = " +
                          std::to_string(vacina) + " ORDER BY DOSE");
}

}  // namespace

TEST(Vacinas, ListFilterIsBoundUpperCasedAndContains) {
  TComandoCadastro q = TfrmVacina::Pesquisa("  hep' b% ");
  EXPECT_NE(q.SQL.find("WHERE V.DE_VACINA LIKE '%' || :DE_VACINA || '%'"), std::string::npos) << q.SQL;
  EXPECT_EQ(q.Params.ParamByName("DE_VACINA").AsString(), "HEP' B%");
  q = TfrmVacina::Pesquisa("");
  EXPECT_EQ(q.SQL.find("WHERE"), std::string::npos);
}

TEST(Vacinas, SearchInsertChecksAndPrint) {
  test::Modulo m;
  auto c = AbreVacinas(m);
  ASSERT_EQ(c->TopForm(), "frmVacina");
  EXPECT_EQ(c->Text("frmVacina"), ".: Cadastro de Vacinas");
  c->Type("edNome", "hep");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Cell("dbgLista", 0, "SG_VACINA"), "HB");

  // Checks in order; code 0 takes the counter's next number, a typed code stays,
  // a code that exists is refused and the row stays for a retry.
  struct Caso {
    const char* codigo;
    const char* descricao;
    const char* doses;
    const char* mensagem;
  };
  const Caso casos[] = {
      {" ", "X", "1", "O código da vacina é obrigatório!"},
      {"0", "  ", "1", "A descriçao da vacina é obrigatória!"},
      {"0", "ROTAVÍRUS", "-1", "A quantidade de doses é obrigatória!"},
      {"0", "ROTAVÍRUS", "2", "Registro salvo com sucesso!"},
      {"55", "HPV", "", "Registro salvo com sucesso!"},
      {"55", "HPV REPETIDA", "1", nullptr},  // the database refuses it
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.descricao);
    c->Click("btnIncluir");
    if (!c->Enabled("btnSalvar")) c->Click("btnIncluir");
    EXPECT_EQ(c->Text("dbeCD_VACINA"), "0");
    c->Type("dbeCD_VACINA", k.codigo);
    c->Type("dbeDE_VACINA", k.descricao);
    c->Type("dbeQTD_DOSES", k.doses);
    c->Click("btnSalvar");
    ASSERT_TRUE(c->HasMessage());
    if (k.mensagem) {
      EXPECT_EQ(c->MessageText(), k.mensagem);
    }
    const bool salvou = c->MessageText() == "Registro salvo com sucesso!";
    test::FechaMensagens(*c);
    if (!salvou) {
      EXPECT_TRUE(c->Enabled("btnSalvar"));
      c->Click("btnCancelar");
    }
  }
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_VACINA || '|' || QTD_DOSES FROM CADVACINA WHERE DE_VACINA = 'ROTAVÍRUS'"), "11|2");
  EXPECT_EQ(test::Um(m.dbs, "SELECT DE_VACINA FROM CADVACINA WHERE CD_VACINA = 55"), "HPV");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADVACINA WHERE DE_VACINA = 'HPV REPETIDA'"), "0");

  // "Configurar" needs a dose count.
  MostraVacina(*c, "HPV");
  c->Click("btnParametros");
  EXPECT_EQ(c->MessageText(), "Primeiro informe a quantidade de doses que a vacina exige!");
  test::FechaMensagens(*c);

  // The printed list.
  c->Type("edNome", "");
  c->Click("btnPesquisa");
  c->Click("btnImprimir");
  ASSERT_EQ(c->TopForm(), "frmImpressao");
  const std::string texto = test::TextoImpresso(*c);
  EXPECT_NE(texto.find("Relação de Vacinas"), std::string::npos) << texto;
  EXPECT_NE(texto.find("ESUS - Compatibilidade"), std::string::npos) << texto;
  EXPECT_NE(texto.find("VACINA HEPATITE B RECOMBINANTE"), std::string::npos) << texto;
  EXPECT_NE(texto.find("ROTAVÍRUS"), std::string::npos) << texto;
}

TEST(Vacinas, DoseGridShowsTheScheduleAndSavesItInOneGo) {
  test::Modulo m;
  for (const char* sql :
       {"INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES, CD_PNI_VACINA) VALUES (20, 'HEPATITE B ADULTO', 3, 9)",
        "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES) VALUES (21, 'ANTIRRÁBICA CANINA', 4)",
        "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, INTERVALO, ATIVO) VALUES (21, 3, 'DIA 7', 7, 'S')",
        "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, INTERVALO, ATIVO) VALUES (21, 4, 'DIA 14', 0, 'S')"})
    test::Executa(m.dbs.main, sql);
  auto c = AbreVacinas(m);
  ASSERT_EQ(c->TopForm(), "frmVacina");

  // Three doses, none stored: the default labels, interval 0, the national column.
  MostraVacina(*c, "HEPATITE B ADULTO");
  c->Click("btnParametros");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(GradeDoses(*c), (std::vector<std::string>{"1/1ª DOSE/0/", "2/2ª DOSE/0/", "3/3ª DOSE/0/"}));
  EXPECT_EQ(c->Text("lblVacinaDoses"), "HEPATITE B ADULTO");
  EXPECT_FALSE(c->Visible("lblAvisoDoses"));
  EXPECT_EQ(c->Columns("dbgDoses").size(), 4u);
  c->Run([&] {
    TfrmVacina& f = frmVacina();
    EXPECT_TRUE(f.dbgDoses.ColumnByField("DE_DOSE")->Visible);
    EXPECT_EQ(dmLista().cdsLisPni.RecordCount(), 3);
    TClientDataSet& g = f.cdsLisDose;
    // No row beyond the doses.
    g.Last();
    g.Append();
    EXPECT_EQ(g.RecordCount(), 3);
    // A national dose chosen by its description.
    g.First();
    g.Next();
    g.Edit();
    g.FieldByName("INTERVALO").SetAsInteger(30);
    g.FieldByName("DE_DOSE").SetAsString("2ª DOSE");
    g.Post();
  });
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Configuração salva com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(DosesGuardadas(m, 20), (std::vector<std::string>{"1/1ª DOSE/0/0/S", "2/2ª DOSE/30/2/S", "3/3ª DOSE/0/0/S"}));
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADVACINA_DOSES'").front(), "3");

  // Four doses lowered to two: 3 and 4 stay stored, inactive; raised again, they
  // come back with their labels.
  MostraVacina(*c, "ANTIRRÁBICA CANINA");
  c->Click("btnParametros");
  EXPECT_TRUE(c->Visible("lblAvisoDoses"));  // no national code: no national column
  EXPECT_EQ(GradeDoses(*c), (std::vector<std::string>{"1/1ª DOSE/0/", "2/2ª DOSE/0/", "3/DIA 7/7/", "4/DIA 14/0/"}));
  c->Click("btnCancelar");
  EXPECT_EQ(DosesGuardadas(m, 21), (std::vector<std::string>{"3/DIA 7/7/0/S", "4/DIA 14/0/0/S"}));
  test::Executa(m.dbs.main, "UPDATE CADVACINA SET QTD_DOSES = 2 WHERE CD_VACINA = 21");
  MostraVacina(*c, "ANTIRRÁBICA CANINA");
  c->Click("btnParametros");
  EXPECT_EQ(GradeDoses(*c).size(), 2u);
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(DosesGuardadas(m, 21),
            (std::vector<std::string>{"1/1ª DOSE/0/0/S", "2/2ª DOSE/0/0/S", "3/DIA 7/7/0/N", "4/DIA 14/0/0/N"}));
  test::Executa(m.dbs.main, "UPDATE CADVACINA SET QTD_DOSES = 4 WHERE CD_VACINA = 21");
  MostraVacina(*c, "ANTIRRÁBICA CANINA");
  c->Click("btnParametros");
  EXPECT_EQ(GradeDoses(*c), (std::vector<std::string>{"1/1ª DOSE/0/", "2/2ª DOSE/0/", "3/DIA 7/7/", "4/DIA 14/0/"}));
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(DosesGuardadas(m, 21),
            (std::vector<std::string>{"1/1ª DOSE/0/0/S", "2/2ª DOSE/0/0/S", "3/DIA 7/7/0/S", "4/DIA 14/0/0/S"}));
  EXPECT_EQ(c->TopForm(), "frmVacina");
  EXPECT_TRUE(c->Enabled("btnIncluir"));
}

// The doses' save is one transaction: whatever step fails, the stored doses are as
// before or all as configured.
TEST(Vacinas, AFailureInTheDoseSaveLeavesTheDosesAsTheyWere) {
  test::GravacaoForcada forcada;
  bool falhou = false, gravou = false;
  for (int passo = 1; passo <= 40 && !gravou; ++passo) {
    test::Modulo m;
    for (const char* sql :
         {"INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES) VALUES (21, 'ANTIRRÁBICA CANINA', 2)",
          "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, INTERVALO, ATIVO) VALUES (21, 3, 'DIA 7', 7, 'S')"})
      test::Executa(m.dbs.main, sql);
    auto c = AbreVacinas(m);
    ASSERT_EQ(c->TopForm(), "frmVacina");
    MostraVacina(*c, "ANTIRRÁBICA CANINA");
    c->Click("btnParametros");
    bool disparou = false;
    c->Run([&] { TFaultInjection::FailNth(passo); });
    c->Click("btnSalvar");
    c->Run([&] {
      disparou = TFaultInjection::Fired();
      TFaultInjection::Off();
    });
    test::FechaMensagens(*c);
    TSQLConnection cPrincipal(nullptr, "Conexao"), cLog(nullptr, "CnxLog"), cFoto(nullptr, "CnxFoto");
    cPrincipal.DatabaseName = m.dbs.main;
    cLog.DatabaseName = m.dbs.log;
    cFoto.DatabaseName = m.dbs.fotos;
    RecuperaGravacoesInterrompidas({&cPrincipal, &cLog, &cFoto});
    const auto doses = DosesGuardadas(m, 21);
    SCOPED_TRACE("step " + std::to_string(passo));
    if (doses.size() == 1) {
      EXPECT_TRUE(disparou);
      EXPECT_EQ(doses, (std::vector<std::string>{"3/DIA 7/7/0/S"}));
      falhou = true;
    } else {
      EXPECT_EQ(doses, (std::vector<std::string>{"1/1ª DOSE/0/0/S", "2/2ª DOSE/0/0/S", "3/DIA 7/7/0/N"}));
      gravou = !disparou;
    }
  }
  EXPECT_TRUE(falhou);
  EXPECT_TRUE(gravou);
}

// A shared database made before the national doses table: "Configurar" makes it,
// fills it from the strategy rules and reads the vaccine's national doses.
TEST(Vacinas, TheNationalDosesTableIsMadeWhereItIsMissing) {
  test::Modulo m;
  test::Executa(m.dbs.main, "DROP TABLE PNI_VACINA_DOSE");
  test::Executa(m.dbs.main,
                "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES, CD_PNI_VACINA) VALUES (20, 'HEPATITE B ADULTO', "
                "3, 9)");
  auto c = AbreVacinas(m);
  ASSERT_EQ(c->TopForm(), "frmVacina");
  MostraVacina(*c, "HEPATITE B ADULTO");
  c->Click("btnParametros");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  int pni = -1;
  c->Run([&] { pni = dmLista().cdsLisPni.RecordCount(); });
  EXPECT_EQ(pni, 3);  // doses 1, 2 and 3 of the strategy rules of vaccine 9
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PNI_VACINA_DOSE"),
            test::Um(m.dbs, "SELECT COUNT(*) FROM (SELECT DISTINCT CD_VACINA, CD_DOSE FROM PNI_VACINA_DOSE_ESTRATEGIA)"));
  EXPECT_EQ(GradeDoses(*c).size(), 3u);
}

namespace {

// K (30) keeps; R (31) goes. Each holds a dose 1, R also a dose 2; lots and
// movements of R, one of each that K already has.
constexpr const char* kUnificacao[] = {
    "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES) VALUES (30, 'TRÍPLICE BACTERIANA', 2)",
    "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES) VALUES (31, 'TRIPLICE BACTERIANA (DTP)', 2)",
    "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, ATIVO) VALUES (30, 1, 'K1', 'S')",
    "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, ATIVO) VALUES (31, 1, 'R1', 'S')",
    "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, ATIVO) VALUES (31, 2, 'R2', 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (901, 5, 2, "
    "'2025-01-02', 31, 1, 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES (902, 5, 2, "
    "'2025-03-02', 31, 2, 'N')",
    "INSERT INTO CADVACINA_LOTE (CD_UNIDADE, CD_VACINA, LOTE, QENTRADA) VALUES (2, 30, '000000DTP001', 10)",
    "INSERT INTO CADVACINA_LOTE (CD_UNIDADE, CD_VACINA, LOTE, QENTRADA) VALUES (2, 31, '000000DTP001', 20)",
    "INSERT INTO CADVACINA_LOTE (CD_UNIDADE, CD_VACINA, LOTE, QENTRADA) VALUES (2, 31, '000000DTP002', 30)",
    "INSERT INTO PNI_MOVIMENTO (CD_MOVIMENTO, CD_VACINA, CD_UNIDADE, LOTE, MES, ANO, QT_F_TOTAL) VALUES (801, 30, 2, "
    "'000000DTP001', 1, 2025, 1)",
    "INSERT INTO PNI_MOVIMENTO (CD_MOVIMENTO, CD_VACINA, CD_UNIDADE, LOTE, MES, ANO, QT_F_TOTAL) VALUES (802, 31, 2, "
    "'000000DTP001', 1, 2025, 2)",
    "INSERT INTO PNI_MOVIMENTO (CD_MOVIMENTO, CD_VACINA, CD_UNIDADE, LOTE, MES, ANO, QT_F_TOTAL) VALUES (803, 31, 2, "
    "'000000DTP001', 2, 2025, 3)",
};

struct EstadoUnificacao {
  std::vector<std::string> vacinas, doses, registro, lotes, movimentos;
  bool operator==(const EstadoUnificacao&) const = default;
};

EstadoUnificacao LeUnificacao(test::Modulo& m) {
  auto col = [&](const char* sql) { return test::Coluna(m.dbs.main, sql); };
  return {col("SELECT CD_VACINA FROM CADVACINA WHERE CD_VACINA IN (30, 31) ORDER BY 1"),
          col("SELECT CD_VACINA || '/' || DOSE || '/' || ROTULO FROM CADVACINA_DOSES WHERE CD_VACINA IN (30, 31) ORDER "
              "BY 1"),
          col("SELECT CONTROLE || '/' || CD_VACINA FROM VACINA WHERE CONTROLE IN (901, 902) ORDER BY 1"),
          col("SELECT CD_VACINA || '/' || LOTE || '/' || QENTRADA FROM CADVACINA_LOTE WHERE CD_VACINA IN (30, 31) "
              "ORDER BY 1"),
          col("SELECT CD_MOVIMENTO || '/' || CD_VACINA FROM PNI_MOVIMENTO WHERE CD_MOVIMENTO IN (801, 802, 803) ORDER "
              "BY 1")};
}

// Selects R and K in the list, K current (clicked last), and asks for the merge.
void PedeUnificacao(TestClient& c, int respostas, int falha = 0, const std::string& banco = {}) {
  c.Type("edNome", "BACTERIANA");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  const int k = c.Cell("dbgLista", 0, "CD_VACINA") == "30" ? 0 : 1;
  c.SelectRows("dbgLista", {1 - k, k});
  c.SelectRow("dbgLista", k);
  for (int i = 0; i < respostas; ++i) c.AnswerNext(mrYes);
  if (falha) c.Run([&] { TFaultInjection::FailNth(falha, banco); });
  try {
    c.Click("btnUnificar");
  } catch (const std::exception&) {
    // a fault before the merge (the counts of the question) ends the event
  }
}

}  // namespace

TEST(Vacinas, MergeMovesTheRemovedVaccinesRowsAndDeletesWhatTheKeptOneHas) {
  test::Modulo m;
  for (const char* sql : kUnificacao) test::Executa(m.dbs.main, sql);
  auto c = AbreVacinas(m);
  ASSERT_EQ(c->TopForm(), "frmVacina");
  // One row: the help.
  c->Type("edNome", "BACTERIANA");
  c->Click("btnPesquisa");
  c->SelectRows("dbgLista", {0});
  c->Click("btnUnificar");
  EXPECT_NE(c->MessageText().find("Para realizar a unificação de vacinas, você precisa escolher dois registros!"),
            std::string::npos);
  test::FechaMensagens(*c);

  const size_t antes = c->Messages().size();
  PedeUnificacao(*c, 1);
  ASSERT_GT(c->Messages().size(), antes);
  const std::string pergunta = c->Messages()[antes];
  EXPECT_NE(pergunta.find("Deseja realmente substituir a vacina: \n\n31-TRIPLICE BACTERIANA (DTP) com 2 referência(s)"),
            std::string::npos)
      << pergunta;
  EXPECT_NE(pergunta.find("Pela vacina: \n\n30-TRÍPLICE BACTERIANA com 0 referência(s)"), std::string::npos) << pergunta;
  EXPECT_EQ(c->MessageText(), "Unificação realizada com sucesso!");
  test::FechaMensagens(*c);
  const EstadoUnificacao depois = LeUnificacao(m);
  EXPECT_EQ(depois.vacinas, (std::vector<std::string>{"30"}));
  EXPECT_EQ(depois.doses, (std::vector<std::string>{"30/1/K1", "30/2/R2"}));
  EXPECT_EQ(depois.registro, (std::vector<std::string>{"901/30", "902/30"}));
  EXPECT_EQ(depois.lotes, (std::vector<std::string>{"30/000000DTP001/10", "30/000000DTP002/30"}));
  EXPECT_EQ(depois.movimentos, (std::vector<std::string>{"801/30", "803/30"}));
  EXPECT_EQ(c->RowCount("dbgLista"), 1);
}

// A statement of the merge that fails undoes the ones before it: nothing changes,
// and the user is told why.
TEST(Vacinas, AFailedMergeChangesNothing) {
  test::GravacaoForcada forcada;
  bool falhou = false;
  for (int passo = 1; passo <= 12; ++passo) {
    test::Modulo m;
    for (const char* sql : kUnificacao) test::Executa(m.dbs.main, sql);
    const EstadoUnificacao antes = LeUnificacao(m);
    auto c = AbreVacinas(m);
    ASSERT_EQ(c->TopForm(), "frmVacina");
    PedeUnificacao(*c, 1, passo, m.dbs.main);
    bool disparou = false;
    c->Run([&] {
      disparou = TFaultInjection::Fired();
      TFaultInjection::Off();
    });
    const std::string msg = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    SCOPED_TRACE("step " + std::to_string(passo) + ": " + msg);
    if (!disparou) break;
    if (msg.find("Não foi possível concluir a unificação; nada foi alterado.") == std::string::npos) continue;
    falhou = true;
    EXPECT_TRUE(LeUnificacao(m) == antes);
  }
  EXPECT_TRUE(falhou);
}
