// The health problems with their CID items and the diagnosis register through the
// test client: the item rules as one table (typed texts and what is stored, an
// unknown code, the grid's keys), a problem saved with its items under one key
// with its audit rows, a fault after the master leaving nothing, a delete taking
// the items, and the CID search as a table over a small fixture (code, words, both,
// none, categories never listed, the row number kept or clipped, the answer read
// in packets).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/f_agravo.h"
#include "admin/f_cid.h"
#include "data/u_faixa_texto.h"
#include "frame/f_main.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

void AbreAgravo(TestClient& c) {
  c.Run([] { MainForm().aclMenu.Find("Cad_Agravo")->Execute(); });
}

// Types a code into the current item's cell, as the browser's editor sends it.
void DigitaCid(TestClient& c, int linha, const std::string& texto) {
  c.Post("dbgCids", "edit", {{"row", linha}, {"col", 0}, {"text", texto}});
}

std::vector<std::string> Codigos(TestClient& c, const char* grade, const char* campo) {
  std::vector<std::string> r;
  for (int i = 0; i < c.RowCount(grade); ++i) r.push_back(c.Cell(grade, i, campo));
  return r;
}

}  // namespace

TEST(Agravos, ItemRulesInTheGrid) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  AbreAgravo(*c);
  ASSERT_EQ(c->TopForm(), "frmAgravo");
  EXPECT_EQ(c->Text("frmAgravo"), ".: Cadastro de Agravos (Coleção de CIDs)");
  for (const char* b : {"btnAlterar", "btnExcluir"}) {
    c->Click(b);
    EXPECT_EQ(c->MessageText(), "Nenhum registro foi selecionado!") << b;
    test::FechaMensagens(*c);
  }
  // Browsing: the item buttons are off and the grid takes no key.
  for (const char* b : {"sbCID_Incluir", "sbCID_CID", "sbCID_Excluir"}) EXPECT_FALSE(c->Enabled(b)) << b;
  c->Click("btnIncluir");
  EXPECT_EQ(c->FocusedId(), c->Get("dbeDE_AGRAVO").id);
  for (const char* b : {"sbCID_Incluir", "sbCID_CID", "sbCID_Excluir"}) EXPECT_TRUE(c->Enabled(b)) << b;
  c->Type("dbeDE_AGRAVO", "arboviroses");

  // Down on the empty grid starts an item; each typed text as it is stored.
  c->Key("dbgCids", vk::Down);
  ASSERT_EQ(c->RowCount("dbgCids"), 1);
  struct Caso {
    const char* digitado;
    const char* gravado;  // "" when refused
    const char* descricao;
  };
  const Caso casos[] = {
      {"a90", "A90.", "DENGUE [DENGUE CLÁSSICO]"},
      {"A911", "", ""},  // A91.1: not in the table
      {"zzz", "", ""},
      {"A910", "", ""},
      {"j069", "J06.9", "INFECÇÃO AGUDA DAS VIAS AÉREAS SUPERIORES NÃO ESPECIFICADA"},
      {"a91", "A91.", "DENGUE HEMORRÁGICO"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.digitado);
    DigitaCid(*c, 0, k.digitado);
    if (*k.gravado == '\0') {
      EXPECT_EQ(c->MessageText(), "Código do CID não encontrado!");
      test::FechaMensagens(*c);
    } else {
      EXPECT_FALSE(c->HasMessage()) << c->MessageText();
    }
    EXPECT_EQ(c->Cell("dbgCids", 0, "CD_CID"), k.gravado);
    EXPECT_EQ(c->Cell("dbgCids", 0, "DESCRICAO"), k.descricao);
  }
  // Up posts the item being edited; Down on the last, posted, starts another.
  c->Key("dbgCids", vk::Up);
  c->Run([] { EXPECT_EQ(frmAgravo().cdsItAgravo.State(), dsBrowse); });
  c->Key("dbgCids", vk::Down);
  ASSERT_EQ(c->RowCount("dbgCids"), 2);
  DigitaCid(*c, 1, "a90");
  c->Key("dbgCids", vk::Up);
  // Delete removes the current item.
  c->Key("dbgCids", vk::Delete);
  EXPECT_EQ(Codigos(*c, "dbgCids", "CD_CID"), std::vector<std::string>{"A91."});
  // Insert and F2 open the CID search over table CID; the chosen code runs the rule.
  c->Key("dbgCids", vk::Insert);
  ASSERT_EQ(c->TopForm(), "frmPesquisa_Simples");
  EXPECT_EQ(c->Text("frmPesquisa_Simples"), ".: Pesquisando Doenças CID");
  c->Type("frmPesquisa_Simples.edConteudo", "DENGUE [");
  c->Click("frmPesquisa_Simples.btnPesquisa");
  ASSERT_GE(c->RowCount("frmPesquisa_Simples.dbgLista"), 1);
  int linha = -1;
  for (int i = 0; i < c->RowCount("frmPesquisa_Simples.dbgLista"); ++i)
    if (c->Cell("frmPesquisa_Simples.dbgLista", i, 0) == "A90.") linha = i;
  ASSERT_GE(linha, 0);
  c->SelectRow("frmPesquisa_Simples.dbgLista", linha);
  c->Click("frmPesquisa_Simples.btnok");
  ASSERT_EQ(c->TopForm(), "frmAgravo");
  EXPECT_EQ(Codigos(*c, "dbgCids", "CD_CID"), (std::vector<std::string>{"A91.", "A90."}));
  EXPECT_EQ(c->Cell("dbgCids", 1, "DESCRICAO"), "DENGUE [DENGUE CLÁSSICO]");
  c->Key("dbgCids", vk::F1 + 1);
  ASSERT_EQ(c->TopForm(), "frmPesquisa_Simples");
  c->Click("frmPesquisa_Simples.btncancel");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmAgravo");
  c->Click("btnCancelar");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGRAVO WHERE DE_AGRAVO = 'ARBOVIROSES'"), "0");
}

TEST(Agravos, SavedWithItsItemsUnderOneKeyOrNotAtAll) {
  test::Modulo m;
  test::Executa(m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('AGRAVO', 40) MATCHING (TABELA)");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  AbreAgravo(*c);
  auto itens = [&](std::initializer_list<const char*> cids) {
    int i = c->RowCount("dbgCids");
    for (const char* cid : cids) {
      c->Key("dbgCids", vk::Down);
      DigitaCid(*c, i++, cid);
      c->Key("dbgCids", vk::Up);
    }
  };
  c->Click("btnIncluir");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do agravo é obrigatória!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->FocusedId(), c->Get("dbeDE_AGRAVO").id);
  c->Type("dbeDE_AGRAVO", "arboviroses");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O agravo deve conter ao menos 1 CID!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->FocusedId(), c->Get("dbgCids").id);

  // The same code twice: refused by the database, problem and items kept as typed.
  itens({"a90", "a91", "a90"});
  c->Click("btnSalvar");
  ASSERT_TRUE(c->HasMessage());
  EXPECT_NE(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGRAVO WHERE DE_AGRAVO = 'ARBOVIROSES'"), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGRAVO_ITENS WHERE CD_AGRAVO > 3"), "0");
  EXPECT_EQ(c->Text("dbeDE_AGRAVO"), "ARBOVIROSES");
  EXPECT_EQ(Codigos(*c, "dbgCids", "CD_CID"), (std::vector<std::string>{"A90.", "A91.", "A90."}));

  // A fault after the master: nothing stored, the rows kept for a retry.
  c->SelectRow("dbgCids", 2);
  c->Key("dbgCids", vk::Delete);
  itens({"j069"});
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_QWZ 'recusado'");
  test::Executa(m.dbs.main, "CREATE TRIGGER T_QWZ FOR AGRAVO_ITENS BEFORE INSERT AS BEGIN EXCEPTION E_QWZ; END");
  c->Click("btnSalvar");
  ASSERT_TRUE(c->HasMessage());
  EXPECT_NE(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGRAVO WHERE DE_AGRAVO = 'ARBOVIROSES'"), "0");
  EXPECT_EQ(Codigos(*c, "dbgCids", "CD_CID"), (std::vector<std::string>{"A90.", "A91.", "J06.9"}));
  test::Executa(m.dbs.main, "DROP TRIGGER T_QWZ");

  // Saved: one generated key for the problem and its three items, audit rows for both.
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_AGRAVO FROM AGRAVO WHERE DE_AGRAVO = 'ARBOVIROSES'"), "41");
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT CD_CID FROM AGRAVO_ITENS WHERE CD_AGRAVO = 41 ORDER BY CD_CID"),
            (std::vector<std::string>{"A90.", "A91.", "J06.9"}));
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGRAVO' AND ACAO = 'INCLUIU'").front(), "1");
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGRAVO_ITENS' AND ACAO = 'INCLUIU'").front(),
            "3");
  EXPECT_EQ(c->Cell("dbgLista", c->CurrentRow("dbgLista"), "DE_AGRAVO"), "ARBOVIROSES");
  EXPECT_FALSE(c->Enabled("sbCID_Incluir"));

  // An item removed in an alteration; Cancel of another brings the stored ones back.
  c->Click("btnAlterar");
  c->SelectRow("dbgCids", 2);
  c->Key("dbgCids", vk::Delete);
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGRAVO_ITENS WHERE CD_AGRAVO = 41"), "2");
  c->Click("btnAlterar");
  c->Key("dbgCids", vk::Delete);
  c->Click("btnCancelar");
  EXPECT_EQ(Codigos(*c, "dbgCids", "CD_CID"), (std::vector<std::string>{"A90.", "A91."}));

  // Excluir: the question, then the items and the problem in one save.
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Deseja excluir o agravo ARBOVIROSES ?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGRAVO WHERE CD_AGRAVO = 41"), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGRAVO_ITENS WHERE CD_AGRAVO = 41"), "0");
}

TEST(CID, SearchOverSubcategoriesByCodeAndWords) {
  test::Modulo m;
  for (const char* sql : {"INSERT INTO CID (CD_CID, DESCRICAO, FLG_ATIVO) VALUES ('Q01', 'QWZ CATEGORIA', 'S')",
                          "INSERT INTO CID (CD_CID, DESCRICAO, FLG_ATIVO) VALUES ('Q01.0', 'QWZ FEBRE ALTA', 'S')",
                          "INSERT INTO CID (CD_CID, DESCRICAO, FLG_ATIVO) VALUES ('Q01.1', 'QWZ FEBRE BAIXA', 'N')",
                          "INSERT INTO CID (CD_CID, DESCRICAO, FLG_ATIVO) VALUES ('Q02.0', 'QWZ TOSSE', 'S')",
                          "INSERT INTO CID (CD_CID, DESCRICAO, FLG_ATIVO) VALUES ('Q02.', 'QWZ TOSSE SECA', 'S')"})
    test::Executa(m.dbs.main, sql);
  const std::string todas = test::Um(m.dbs, "SELECT COUNT(*) FROM CID WHERE CD_CID LIKE '%.%'");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_CID")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmCID");
  EXPECT_EQ(c->Text("frmCID"), ".: Cadastro Internacional de Doenças (CID)");
  EXPECT_EQ(c->FocusedId(), c->Get("edCodigo").id);
  // Enter in the code does not search.
  c->Type("edCodigo", "Q0");
  c->Key("edCodigo", vk::Return);
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  struct Caso {
    const char* codigo;
    const char* palavras;
    std::vector<std::string> linhas;  // empty: every subcategory
  };
  const Caso casos[] = {
      {"q0", "", {"Q01.0", "Q01.1", "Q02.", "Q02.0"}},
      {"", "qwz febre", {"Q01.0", "Q01.1"}},
      {"Q02", "qwz tosse", {"Q02.", "Q02.0"}},
      {"Q01", "qwz tosse", {}},
      // A whole code, as its own code: "Q01.0%" was longer than the column.
      {"q01.0", "", {"Q01.0"}},
      {"", "", {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.codigo) + "|" + k.palavras);
    c->Type("edCodigo", k.codigo);
    c->Type("edNome", k.palavras);
    c->Key("edNome", vk::Return);
    const std::vector<std::string> r = Codigos(*c, "dbgLista", "CD_CID");
    if (*k.codigo || *k.palavras) {
      EXPECT_EQ(r, k.linhas);
    } else {
      EXPECT_EQ(std::to_string(r.size()), todas);
    }
    for (const std::string& cid : r) EXPECT_NE(cid.find('.'), std::string::npos) << cid;
  }
  // The inactive code grey on white, the others black on the button face.
  c->Type("edCodigo", "Q01");
  c->Type("edNome", "");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  EXPECT_EQ(c->CellRaw("dbgLista", 1, 1).value("fg", ""), "#808080");
  EXPECT_EQ(c->CellRaw("dbgLista", 1, 1).value("bg", ""), "#FFFFFF");
  EXPECT_EQ(c->CellRaw("dbgLista", 0, 1).value("fg", ""), "#000000");

  // The row number stays when the new list is long enough, else its last row.
  c->Type("edCodigo", "Q0");
  c->Click("btnPesquisa");
  c->SelectRow("dbgLista", 2);
  c->Click("btnPesquisa");
  EXPECT_EQ(c->CurrentRow("dbgLista"), 2);
  EXPECT_EQ(c->Text("dbeCD_CID"), "Q02.");
  c->SelectRow("dbgLista", 3);
  c->Type("edCodigo", "Q01");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->CurrentRow("dbgLista"), 1);
  EXPECT_EQ(c->Text("dbeCD_CID"), "Q01.1");
  // A code longer than the column finds nothing, as a code nobody has, where the
  // engine stopped the list with its truncation error.
  c->Type("edNome", "");
  test::ConfereTamanhoTexto(
      *c, "frmCID", "frmCID.edCodigo", [&] { c->Click("btnPesquisa"); }, kTamCid);
}

// Every subcategory of a national-sized table: the list holds its first packet at
// the open and reads on to the row it must stand on, not to the end.
TEST(CID, LongListReadsOnlyAsFarAsItShows) {
  test::Modulo m;
  test::Executa(m.dbs.main,
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
                "INSERT INTO CID (CD_CID, DESCRICAO, FLG_ATIVO) VALUES ('W' || LPAD(:I / 10, 2, '0') || '.' || MOD(:I, 10), "
                "'QWZ ' || :I, 'S'); I = I + 1; END END");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_CID")->Execute(); });
  c->Type("edCodigo", "W");
  c->Click("btnPesquisa");
  bool tudo = true;
  int lidas = 0;
  c->Run([&] {
    tudo = frmCID().cdsLista.AllRecordsFetched();
    lidas = frmCID().cdsLista.RecordsFetched();
  });
  EXPECT_FALSE(tudo);
  EXPECT_LE(lidas, 200);
  EXPECT_EQ(c->Text("lblRegistro"), "1/...");
  EXPECT_EQ(c->Cell("dbgLista", 0, "CD_CID"), "W00.0");
  // The counter is written once the answer is in.
  c->Run([] {
    TfrmCID& f = frmCID();
    f.cdsLista.RecordCount();
    f.tmContador.OnTimer(f.tmContador);
  });
  EXPECT_EQ(c->Text("lblRegistro"), "1/1000");
  // A new search on row 150 reads on to it, not the whole answer.
  c->Run([] { frmCID().cdsLista.SetRecNo(150); });
  c->Click("btnPesquisa");
  c->Run([&] {
    tudo = frmCID().cdsLista.AllRecordsFetched();
    lidas = frmCID().cdsLista.RecordsFetched();
  });
  EXPECT_EQ(c->CurrentRow("dbgLista"), 149);
  EXPECT_FALSE(tudo);
  EXPECT_LE(lidas, 300);
}

TEST(CID, RegisterKeepsATypedCodeAndRefusesAUsedOne) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_CID")->Execute(); });
  EXPECT_EQ(c->Items("dbcSexo"), (std::vector<std::string>{"Não Possui", "Masculino", "Feminino"}));
  for (const char* codigo : {"A90.", ""}) {
    SCOPED_TRACE(codigo);
    c->Click("btnIncluir");
    EXPECT_TRUE(c->Enabled("dbeCD_CID"));
    c->Type("dbeCD_CID", codigo);
    c->Type("dbeDESCRICAO", "repetida");
    c->Click("btnSalvar");
    ASSERT_TRUE(c->HasMessage());
    EXPECT_NE(c->MessageText(), "Registro salvo com sucesso!");
    test::FechaMensagens(*c);
    EXPECT_TRUE(c->Enabled("btnSalvar"));
    EXPECT_EQ(c->Text("dbeDESCRICAO"), "REPETIDA");
    c->Click("btnCancelar");
  }
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CID WHERE DESCRICAO = 'REPETIDA'"), "0");
  c->Click("btnIncluir");
  c->Type("dbeCD_CID", "U07.1");
  c->Type("dbeDESCRICAO", "covid-19, vírus identificado");
  c->Choose("dbcSexo", "Feminino");
  c->Check("chAtivo", true);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT DESCRICAO || '|' || SEXO || '|' || FLG_ATIVO FROM CID WHERE CD_CID = 'U07.1'"),
            "COVID-19, VÍRUS IDENTIFICADO|F|S");
  c->Click("btnAlterar");
  EXPECT_FALSE(c->Enabled("dbeCD_CID"));
  c->Click("btnCancelar");
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Deseja excluir a doença COVID-19, VÍRUS IDENTIFICADO ?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CID WHERE CD_CID = 'U07.1'"), "0");
}
