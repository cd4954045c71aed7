// The services register's imports from the catalogues of the same database, run
// from its "Importar" menu: each source's lookup as one table (a first run creates,
// a second updates, the SUS procedures by their code or else by the procedure among
// the services no exam is linked to), the items of a new service from the exam's components in their
// order and kept by later runs, inactive and component exams never imported, rows
// refused by the database or without a name counted while the others are saved, and
// an unexpected error stopping the run with the form open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "admin/f_importa_fatura.h"
#include "admin/f_servicos.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// The menu's entries: 0 the SUS procedures, 1 the laboratory, 2 the X-ray exams.
const char* const kTelasImportacao[] = {"frmImporta_Fatura", "frmImporta_Exames_Lab", "frmImporta_Exames_RX"};

std::unique_ptr<TestClient> RegistroServicos(test::Modulo& m) {
  auto c = test::SessaoNaUnidade(m);
  EXPECT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_Servico")->Execute(); });
  EXPECT_EQ(c->TopForm(), "frmServicos");
  return c;
}

// Opens the import, optionally ticks "Usar Código SUS", presses "Iniciar"; returns the
// messages the run showed.
std::vector<std::string> Importa(TestClient& c, int origem, bool codigoSus = false) {
  c.Post("btnImportar", "item", {{"i", origem}});
  EXPECT_EQ(c.TopForm(), kTelasImportacao[origem]);
  if (codigoSus) c.Check("chCodigo", true);
  const size_t n = c.Messages().size();
  c.Click("btnIniciar");
  std::vector<std::string> r(c.Messages().begin() + static_cast<long>(n), c.Messages().end());
  test::FechaMensagens(c);
  return r;
}

bool Contem(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

const char* const kFixture[] = {
    // A panel whose components print LDL, HDL, VLDL; one exam without a name.
    "INSERT INTO EXAMES (CD_EXAME, EXAME, CD_PROCED, VALOR, DIAS_VIGENCIA, FLAG_ATIVO) "
    "VALUES (201, 'LIPIDOGRAMA', '0202010678', 7.50, 365, 'S')",
    "INSERT INTO EXAMES (CD_EXAME, EXAME, FLAG_ATIVO) VALUES (202, 'colesterol hdl', 'S')",
    "INSERT INTO EXAMES (CD_EXAME, EXAME, FLAG_ATIVO) VALUES (203, 'colesterol ldl', 'S')",
    "INSERT INTO EXAMES (CD_EXAME, EXAME, FLAG_ATIVO) VALUES (204, 'colesterol vldl', 'S')",
    "INSERT INTO EX_ITENS (CD_EXAME, CD_ITEM_EXAME, FLAG_ORDIMP) VALUES (201, 202, 2)",
    "INSERT INTO EX_ITENS (CD_EXAME, CD_ITEM_EXAME, FLAG_ORDIMP) VALUES (201, 203, 1)",
    "INSERT INTO EX_ITENS (CD_EXAME, CD_ITEM_EXAME, FLAG_ORDIMP) VALUES (201, 204, 3)",
};

}  // namespace

// Each source found by its link column: the first run makes one service per source
// row (or updates the one linked), the second only updates, with "Usar Código SUS"
// and without it.
TEST(ImportacaoServicos, EachSourceCreatesThenUpdates) {
  struct Caso {
    int origem;
    bool codigoSus;
    const char* fonte;     // the source rows' count
    const char* servicos;  // services linked to the source (per source row after each run)
  };
  const Caso casos[] = {
      {1, false,
       "SELECT COUNT(*) FROM EXAMES E WHERE COALESCE(E.FLAG_ATIVO, 'S') = 'S' AND NOT EXISTS "
       "(SELECT 1 FROM EX_ITENS I WHERE I.CD_ITEM_EXAME = E.CD_EXAME)",
       "SELECT COUNT(*) FROM CADSERVICO WHERE CD_LABO IS NOT NULL"},
      {2, false, "SELECT COUNT(*) FROM RX_EXAME", "SELECT COUNT(*) FROM CADSERVICO WHERE CD_RAIOX IS NOT NULL"},
      {0, true, "SELECT COUNT(*) FROM CADPROCED WHERE CHAR_LENGTH(CD_PROCED) = 10 AND CD_PROCED LIKE '02%'",
       "SELECT COUNT(*) FROM CADSERVICO S WHERE EXISTS (SELECT 1 FROM CADPROCED P WHERE CHAR_LENGTH(P.CD_PROCED) = 10 "
       "AND P.CD_PROCED LIKE '02%' AND CAST(P.CD_PROCED AS INTEGER) = S.CD_SERVICO)"},
      {0, false, "SELECT COUNT(*) FROM CADPROCED WHERE CHAR_LENGTH(CD_PROCED) = 10 AND CD_PROCED LIKE '02%'",
       "SELECT COUNT(*) FROM CADPROCED P WHERE CHAR_LENGTH(P.CD_PROCED) = 10 AND P.CD_PROCED LIKE '02%' AND EXISTS "
       "(SELECT 1 FROM CADSERVICO S WHERE S.CD_PROCED = P.CD_PROCED AND S.CD_LABO IS NULL AND S.CD_RAIOX IS NULL)"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(kTelasImportacao[k.origem]) + (k.codigoSus ? " com o código SUS" : ""));
    test::Modulo m;
    test::Executa(m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('CADSERVICO', 1000) MATCHING (TABELA)");
    for (const char* sql : kFixture) test::Executa(m.dbs.main, sql);
    const int fonte = std::stoi(test::Um(m.dbs, k.fonte));
    ASSERT_GT(fonte, 2);
    auto c = RegistroServicos(m);
    std::string total;
    for (int corrida = 1; corrida <= 2; ++corrida) {
      SCOPED_TRACE(corrida);
      const std::vector<std::string> msgs = Importa(*c, k.origem, k.codigoSus);
      EXPECT_TRUE(Contem(msgs, "Exames importados com sucesso!")) << (msgs.empty() ? "" : msgs.back());
      EXPECT_EQ(c->TopForm(), "frmServicos");
      EXPECT_EQ(test::Um(m.dbs, k.servicos), std::to_string(fonte));
      // The register searched again: the services are listed.
      EXPECT_GE(c->RowCount("dbgLista"), fonte);
      // Two runs, one set.
      const std::string agora = test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO");
      if (corrida == 2) {
        EXPECT_EQ(agora, total);
      }
      total = agora;
    }
  }
}

// Without "Usar Código SUS" a procedure's service is the one of its procedure that no
// exam is linked to, the lowest code of several; a laboratory or X-ray service of the
// same procedure keeps its name.
TEST(ImportacaoServicos, TheSusImportFindsTheServiceOfItsProcedure) {
  test::Modulo m;
  const std::string proced =
      test::Um(m.dbs,
               "SELECT FIRST 1 CD_PROCED FROM CADPROCED WHERE CHAR_LENGTH(CD_PROCED) = 10 AND CD_PROCED LIKE '02%' "
               "ORDER BY CD_PROCED");
  const std::string nome = test::Um(m.dbs, "SELECT UPPER(NOME) FROM CADPROCED WHERE CD_PROCED = '" + proced + "'");
  for (const std::string& sql :
       {"INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, CD_PROCED, CD_LABO) VALUES (5001, 'DO LABORATORIO', '" + proced +
            "', 201)",
        "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, CD_PROCED, CD_RAIOX) VALUES (5002, 'DO RAIO-X', '" + proced +
            "', 7)",
        "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, CD_PROCED) VALUES (5004, 'SEGUNDO', '" + proced + "')",
        "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, CD_PROCED, CD_LABO) VALUES (5003, 'PRIMEIRO', '" + proced +
            "', 0)"})
    test::Executa(m.dbs.main, sql);
  auto c = RegistroServicos(m);
  Importa(*c, 0);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT LIST(CD_SERVICO || ':' || DE_SERVICO, ' ') FROM (SELECT CD_SERVICO, DE_SERVICO FROM "
                     "CADSERVICO WHERE CD_PROCED = '" +
                         proced + "' ORDER BY CD_SERVICO)"),
            "5001:DO LABORATORIO 5002:DO RAIO-X 5003:" + nome + " 5004:SEGUNDO");
}

// The columns a run writes, the items of a new service from the components in their
// print order (upper case, -1, -2, ...), an existing service's items kept, inactive
// and component exams never imported.
TEST(ImportacaoServicos, LaboratoryColumnsAndItems) {
  test::Modulo m;
  for (const char* sql : kFixture) test::Executa(m.dbs.main, sql);
  auto c = RegistroServicos(m);
  c->Post("btnImportar", "item", {{"i", 1}});
  ASSERT_EQ(c->TopForm(), "frmImporta_Exames_Lab");
  EXPECT_EQ(c->Text("frmImporta_Exames_Lab"), ".: Importação de Exames do módulo Laboratório");
  // Listed by code: never a component (3, 4, 5, 202 ...) or the inactive urea (107).
  std::vector<std::string> listados;
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) listados.push_back(c->Cell("dbgLista", i, "CD_EXAME"));
  for (const char* fora : {"3", "4", "5", "104", "107", "202", "203"})
    EXPECT_EQ(std::count(listados.begin(), listados.end(), fora), 0) << fora;
  for (const char* dentro : {"1", "7", "108", "201"})
    EXPECT_EQ(std::count(listados.begin(), listados.end(), dentro), 1) << dentro;
  EXPECT_TRUE(std::is_sorted(listados.begin(), listados.end(),
                             [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); }));
  // Cancelar writes nothing.
  c->Click("btnCancelar");
  EXPECT_EQ(c->TopForm(), "frmServicos");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE CD_LABO = 201"), "0");

  Importa(*c, 1);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT DE_SERVICO || '|' || CD_PROCED || '|' || VALOR || '|' || DIAS_VIGENCIA || '|' || "
                     "FLG_ATIVO FROM CADSERVICO WHERE CD_LABO = 201"),
            "LIPIDOGRAMA|0202010678|7.50|365|S");
  const std::string servico = test::Um(m.dbs, "SELECT CD_SERVICO FROM CADSERVICO WHERE CD_LABO = 201");
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT CD_ITEM || ':' || DE_ITEM FROM CADSERVICO_ITENS WHERE CD_SERVICO = " + servico +
                                         " ORDER BY CD_ITEM DESC"),
            (std::vector<std::string>{"-1:COLESTEROL LDL", "-2:COLESTEROL HDL", "-3:COLESTEROL VLDL"}));
  // The blood count's service (1) keeps its own items.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO_ITENS WHERE CD_SERVICO = 1 AND CD_ITEM > 0"), "3");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE CD_LABO IN (3, 4, 5, 104, 107, 202)"), "0");

  // A second run updates the columns and leaves the items as they are.
  test::Executa(m.dbs.main, "UPDATE EXAMES SET EXAME = 'LIPIDOGRAMA COMPLETO', VALOR = 8 WHERE CD_EXAME = 201");
  test::Executa(m.dbs.main,
                "UPDATE CADSERVICO_ITENS SET DE_ITEM = 'LDL CALCULADO' WHERE CD_SERVICO = " + servico + " AND CD_ITEM = -1");
  test::Executa(m.dbs.main, "UPDATE CADSERVICO SET FLG_ATIVO = 'N' WHERE CD_LABO = 201");
  Importa(*c, 1);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE CD_LABO = 201"), "1");
  EXPECT_EQ(test::Um(m.dbs, "SELECT DE_SERVICO || '|' || VALOR || '|' || FLG_ATIVO FROM CADSERVICO WHERE CD_LABO = 201"),
            "LIPIDOGRAMA COMPLETO|8.00|S");
  EXPECT_EQ(test::Coluna(m.dbs.main,
                         "SELECT DE_ITEM FROM CADSERVICO_ITENS WHERE CD_SERVICO = " + servico + " ORDER BY CD_ITEM DESC"),
            (std::vector<std::string>{"LDL CALCULADO", "COLESTEROL HDL", "COLESTEROL VLDL"}));
}

// A row the database refuses and one without a name are counted; the others, among
// them 150 more, are saved, each with its audit row and none for the refused one; the
// end says how many of each.
TEST(ImportacaoServicos, RefusedRowsAreCountedAndTheOthersSaved) {
  test::Modulo m;
  for (const char* sql : kFixture) test::Executa(m.dbs.main, sql);
  test::Executa(m.dbs.main,
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 150) DO BEGIN INSERT INTO EXAMES (CD_EXAME, "
                "EXAME, FLAG_ATIVO) VALUES (400000 + :I, 'EXAME ' || :I, 'S'); I = I + 1; END END");
  test::Executa(m.dbs.main, "INSERT INTO EXAMES (CD_EXAME, EXAME, FLAG_ATIVO) VALUES (205, '  ', 'S')");
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_QWZ 'recusado'");
  test::Executa(m.dbs.main,
                "CREATE TRIGGER T_QWZ FOR CADSERVICO BEFORE INSERT AS BEGIN IF (NEW.CD_LABO = 201) THEN EXCEPTION E_QWZ; "
                "END");
  const std::string fonte = test::Um(m.dbs,
                                     "SELECT COUNT(*) FROM EXAMES E WHERE COALESCE(E.FLAG_ATIVO, 'S') = 'S' AND NOT "
                                     "EXISTS (SELECT 1 FROM EX_ITENS I WHERE I.CD_ITEM_EXAME = E.CD_EXAME)");
  auto c = RegistroServicos(m);
  const std::vector<std::string> msgs = Importa(*c, 1);
  const int importados = std::stoi(fonte) - 2;
  EXPECT_TRUE(Contem(msgs, std::to_string(importados) +
                               " registro(s) importado(s) e 2 recusado(s); os recusados estão no registro do servidor."))
      << (msgs.empty() ? "" : msgs.back());
  EXPECT_FALSE(Contem(msgs, "Exames importados com sucesso!"));
  EXPECT_EQ(c->TopForm(), "frmServicos");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE CD_LABO IN (201, 205)"), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE CD_LABO IS NOT NULL"), std::to_string(importados));
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADSERVICO'").front(),
            std::to_string(importados));
  // The refused service's items were not written either.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO_ITENS WHERE DE_ITEM STARTING 'COLESTEROL'"), "0");
}

// A procedure code that is no number stops the run: the rows before it stay saved,
// the form stays open, and another "Iniciar" updates them instead of adding more.
TEST(ImportacaoServicos, AnUnexpectedErrorStopsTheRunWithTheFormOpen) {
  test::Modulo m;
  test::Executa(m.dbs.main, "INSERT INTO CADPROCED (CD_PROCED, NOME, VALOR) VALUES ('02QWZ00001', 'QWZ INVÁLIDO', 1)");
  const std::string antes =
      test::Um(m.dbs,
               "SELECT COUNT(*) FROM CADPROCED WHERE CHAR_LENGTH(CD_PROCED) = 10 AND CD_PROCED LIKE '02%' "
               "AND CD_PROCED < '02QWZ00001'");
  auto c = RegistroServicos(m);
  c->Post("btnImportar", "item", {{"i", 0}});
  ASSERT_EQ(c->TopForm(), "frmImporta_Fatura");
  EXPECT_EQ(c->Text("frmImporta_Fatura"), ".: Importação de Procedimentos ESUS");
  EXPECT_EQ(c->Text("chCodigo"), "Usar Código SUS");
  c->Check("chCodigo", true);
  for (int corrida = 1; corrida <= 2; ++corrida) {
    SCOPED_TRACE(corrida);
    c->Click("btnIniciar");
    EXPECT_EQ(c->MessageText(), "Impossível inserir registros!");
    test::FechaMensagens(*c);
    EXPECT_EQ(c->TopForm(), "frmImporta_Fatura");
    EXPECT_FALSE(c->Mask().has_value());
    EXPECT_EQ(test::Um(m.dbs,
                       "SELECT COUNT(*) FROM CADSERVICO WHERE CD_SERVICO IN (SELECT CAST(CD_PROCED AS INTEGER) "
                       "FROM CADPROCED WHERE CHAR_LENGTH(CD_PROCED) = 10 AND CD_PROCED < '02QWZ00001' AND "
                       "CD_PROCED LIKE '02%')"),
              antes);
  }
  EXPECT_EQ(test::Um(m.dbs, "SELECT DE_SERVICO FROM CADSERVICO WHERE CD_SERVICO = 202010678"), "DOSAGEM DE TRIGLICERIDEOS");
  EXPECT_EQ(test::Um(m.dbs, "SELECT DE_SERVICO FROM CADSERVICO WHERE CD_SERVICO = 202050017"),
            "ANÁLISE DE CARACTERES FÍSICOS E SEDIMENTO DA URINA");
  c->Click("btnCancelar");
  EXPECT_EQ(c->TopForm(), "frmServicos");
}
