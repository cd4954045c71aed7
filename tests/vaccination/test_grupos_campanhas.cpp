// The vaccine group and campaign registers, opened by their actions: the bound
// list filters, an insert numbered by the table's counter whatever the row
// carried (a group starting as sex "A"), their checks, the delete question and the
// print; and opened insert-only (Tag 10) from a search's "Novo", closing after a
// save the database accepted and staying open after one it refused.
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"
#include "vaccination/f_grupo_vacina.h"
#include "vaccination/f_vacina_campanha.h"

using namespace vel;

TEST(GruposCampanhasVacina, ListFiltersAreBoundUpperCasedAndContain) {
  struct Caso {
    TComandoCadastro q;
    const char* clausula;
    const char* param;
  };
  Caso casos[] = {
      {TfrmGrupo_Vacina::Pesquisa("  gest'% "), "WHERE DE_CADVACINA_GRUPO LIKE '%' || :DE_CADVACINA_GRUPO || '%'",
       "DE_CADVACINA_GRUPO"},
      {TfrmVacina_Campanha::Pesquisa("  gest'% "), "WHERE DE_CAMPANHA LIKE '%' || :DE_CAMPANHA || '%'", "DE_CAMPANHA"},
  };
  for (Caso& k : casos) {
    EXPECT_NE(k.q.SQL.find(k.clausula), std::string::npos) << k.q.SQL;
    EXPECT_EQ(k.q.Params.ParamByName(k.param).AsString(), "GEST'%");
  }
  for (TComandoCadastro q : {TfrmGrupo_Vacina::Pesquisa(" "), TfrmVacina_Campanha::Pesquisa("")}) {
    EXPECT_EQ(q.SQL.find("WHERE"), std::string::npos) << q.SQL;
    EXPECT_EQ(q.Params.Count(), 0);
  }
}

TEST(GruposCampanhasVacina, GroupRegisterInsertsChecksDeletesAndPrints) {
  test::Modulo m;
  test::Executa(m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('CADVACINA_GRUPO', 30) MATCHING (TABELA)");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Vac_Grupo_Vacina")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmGrupo_Vacina");
  EXPECT_EQ(c->Text("frmGrupo_Vacina"), ".: Cadastro de Grupos de Vacinas");
  c->Type("edNome", "gest");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Cell("dbgLista", 0, "DE_CADVACINA_GRUPO"), "GESTANTE");

  // A new group starts as both sexes; an empty description is refused, blanks pass.
  c->Click("btnIncluir");
  EXPECT_EQ(c->Text("dbcSEXO"), "A");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do grupo é obrigatória!");
  test::FechaMensagens(*c);
  EXPECT_TRUE(c->Enabled("btnSalvar"));
  c->Type("dbeDE_CADVACINA_GRUPO", "trabalhador rural");
  c->Type("dbeIDADE_DE", "18");
  c->Type("dbeIDADE_ATE", "65");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT CD_CADVACINA_GRUPO || '|' || SEXO || '|' || IDADE_DE || '|' || IDADE_ATE FROM "
                     "CADVACINA_GRUPO WHERE DE_CADVACINA_GRUPO = 'TRABALHADOR RURAL'"),
            "31|A|18|65");
  EXPECT_EQ(
      test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADVACINA_GRUPO' AND ACAO = 'INCLUIU'").front(),
      "1");

  c->Type("edNome", "");
  c->Click("btnPesquisa");
  c->Click("btnImprimir");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  ASSERT_EQ(c->TopForm(), "frmImpressao");
  c->Click("btnSair");

  c->Type("edNome", "RURAL");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  ASSERT_FALSE(c->Messages().empty());
  EXPECT_EQ(c->Messages().back(), "Deseja excluir o grupo TRABALHADOR RURAL ?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADVACINA_GRUPO WHERE CD_CADVACINA_GRUPO = 31"), "0");
}

TEST(GruposCampanhasVacina, CampaignRegisterRefusesABlankNameAndKeepsAnyPeriod) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_Campanha")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmVacina_Campanha");
  EXPECT_EQ(c->Text("frmVacina_Campanha"), ".: Cadastro das Campanhas de Vacinação");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 2);
  c->Click("btnIncluir");
  c->Type("dbeDE_CAMPANHA", "   ");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O nome da campanha é obrigatório!");
  test::FechaMensagens(*c);
  // The end is not compared with the start.
  c->Type("dbeDE_CAMPANHA", "sarampo");
  c->Type("dbeDT_INICIO", "20/05/2026");
  c->Type("dbeDT_FIM", "10/05/2026");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT CD_CAMPANHA || '|' || DT_INICIO || '|' || DT_FIM FROM VACINA_CAMPANHA WHERE "
                     "DE_CAMPANHA = 'SARAMPO'"),
            "3|2026-05-20|2026-05-10");
  EXPECT_EQ(c->Cell("dbgLista", c->CurrentRow("dbgLista"), "DE_CAMPANHA"), "SARAMPO");
}

// Insert-only from a search's "Novo": a save the database refuses keeps the screen
// open with what was typed; an accepted one closes it.
TEST(GruposCampanhasVacina, InsertOnlyClosesAfterAnAcceptedSaveOnly) {
  test::Modulo m;
  for (const char* sql : {"ALTER TABLE CADVACINA_GRUPO ADD CONSTRAINT CK_GRUPO_TESTE CHECK (DE_CADVACINA_GRUPO <> "
                          "'RECUSADO')",
                          "ALTER TABLE VACINA_CAMPANHA ADD CONSTRAINT CK_CAMPANHA_TESTE CHECK (DE_CAMPANHA <> "
                          "'RECUSADA')"})
    test::Executa(m.dbs.main, sql);
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  struct Caso {
    const char* tela;
    const char* campo;
    const char* recusado;
    const char* aceito;
    const char* conta;
  };
  const Caso casos[] = {
      {"TfrmGrupo_Vacina", "dbeDE_CADVACINA_GRUPO", "RECUSADO", "QUILOMBOLAS",
       "SELECT COUNT(*) FROM CADVACINA_GRUPO WHERE DE_CADVACINA_GRUPO = 'QUILOMBOLAS'"},
      {"frmVacina_Campanha", "dbeDE_CAMPANHA", "RECUSADA", "POLIOMIELITE",
       "SELECT COUNT(*) FROM VACINA_CAMPANHA WHERE DE_CAMPANHA = 'POLIOMIELITE'"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tela);
    TResultadoTela r;
    c->Run([&] { r = AbreTela(TPedidoTela{"", k.tela, 10}); });
    const std::string tela = k.tela[0] == 'T' ? k.tela + 1 : k.tela;
    ASSERT_EQ(c->TopForm(), tela);
    bool lista = true;
    c->Run([&] {
      lista = tela == "frmGrupo_Vacina" ? frmGrupo_Vacina().tsVisualizar.TabVisible()
                                        : frmVacina_Campanha().tsVisualizar.TabVisible();
    });
    EXPECT_FALSE(lista);
    c->Type(k.campo, k.recusado);
    c->Click("btnSalvar");
    ASSERT_TRUE(c->HasMessage());
    test::FechaMensagens(*c);
    ASSERT_EQ(c->TopForm(), tela);  // still open, the entry kept
    EXPECT_EQ(c->Text(k.campo), k.recusado);
    c->Type(k.campo, k.aceito);
    c->Click("btnSalvar");
    test::FechaMensagens(*c);
    EXPECT_NE(c->TopForm(), tela);
    EXPECT_EQ(test::Um(m.dbs, k.conta), "1");
  }
}
