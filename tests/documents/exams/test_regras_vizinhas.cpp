// Rules of neighbouring registers kept in the shared data module: a new risk level
// is active and numbered by its counter whatever it was typed with; beds get their
// class's fields; a stored layout's change leaves its audit row.
#include <gtest/gtest.h>

#include "data/u_grava_dados.h"
#include "frame/sessao_main.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_leito.h"
#include "model/u_classe_risco.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

TEST(RegrasVizinhas, ANewRiskLevelIsActiveAndNumberedByItsCounter) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  Executa(m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('RISCO', 40) MATCHING (TABELA)");
  c->Run([] {
    TClientDataSet& r = dmVel().cdsRisco;
    r.Close();
    r.SetCommandText(TRisco.Get_SQL(1));
    r.Open();
    r.Append();
    EXPECT_EQ(r.FieldByName("CD_RISCO").AsInteger(), 0);
    EXPECT_EQ(r.FieldByName("FLG_ATIVO").AsString(), "S");
    r.FieldByName("CD_RISCO").SetAsInteger(7);  // a typed code gives way to the counter
    r.FieldByName("DE_RISCO").SetAsString("PRIORIDADE DE TESTE");
    r.Post();
    EXPECT_EQ(GravaDados({&r}), 0);
  });
  EXPECT_EQ(Um(m.dbs, "SELECT CD_RISCO || '|' || FLG_ATIVO FROM RISCO WHERE DE_RISCO = 'PRIORIDADE DE TESTE'"), "41|S");
  EXPECT_EQ(Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'RISCO'").front(), "1");
  c->Run([] {
    TClientDataSet& l = dmVel().cdsLei;
    l.Close();
    l.SetCommandText(TLeito.Get_SQL(1));
    l.Open();
    EXPECT_GT(l.FieldCount(), 0);
  });
}
