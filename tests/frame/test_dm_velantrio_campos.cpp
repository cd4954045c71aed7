// Custom-field definitions saved through the shared data module's provider: the
// same column rules as the session data module's, in the save; and the defaults
// of the high-cost requests and schools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_auto_custo.h"
#include "model/u_classe_campo_customizado.h"
#include "support/mensagens.h"

using namespace vel;

namespace {

using test::Coluna;

// Reads the column names from Firebird's system tables, so it sees the real table and not the
// definitions. TRIM removes the padding of RDB$FIELD_NAME, and the PESO prefix leaves out columns
// the test did not ask for.
std::vector<std::string> Colunas(const test::SessaoUnidade& s) {
  return Coluna(s.m.dbs.main,
                "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                "'FICHAATENDIMENTO_CUSTOMIZADO' AND RDB$FIELD_NAME STARTING WITH 'PESO' ORDER BY 1");
}

}  // namespace

TEST(CamposDmVel, DefinitionsKeepTheirColumnsInStepInTheSave) {
  // The counters make the expected keys known: the definition becomes 41 and the high-cost request
  // 11.
  test::SessaoUnidade s({"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('CAMPO_CUSTOMIZADO', 40) MATCHING (TABELA)",
                         "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('AUTO_CUSTO', 10) MATCHING (TABELA)"});
  test::Mensagens msgs;
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet& campo = v.cdsCampo;
    // The order matters: the dataset is closed before its query changes, and ORIGEM is a parameter
    // of the new query, so it is set between SetCommandText and Open.
    campo.Close();
    campo.SetCommandText(TCampo_customizado.Get_SQL(1));
    campo.Params.ParamByName("ORIGEM").SetAsString("FICHAATENDIMENTO_CUSTOMIZADO");
    campo.Open();
    campo.Append();
    // 0 is a placeholder key; the save replaces it with the next number, 41.
    campo.FieldByName("ID_CAMPO").SetAsInteger(0);
    campo.FieldByName("ORIGEM").SetAsString("FICHAATENDIMENTO_CUSTOMIZADO");
    campo.FieldByName("CAMPO").SetAsString("PESO_NASC");
    campo.FieldByName("ROTULO").SetAsString("Peso ao nascer");
    campo.FieldByName("FLAG_APRESENTACAO").SetAsString("E");
    campo.FieldByName("FLAG_TIPO").SetAsString("S");
    campo.FieldByName("TAMANHO").SetAsInteger(10);
    campo.Post();
    ASSERT_EQ(GravaDados({&campo}), 0);
    EXPECT_EQ(campo.FieldByName("ID_CAMPO").AsInteger(), 41);
    // Saving the definition has also added the column to FICHAATENDIMENTO_CUSTOMIZADO itself.
    EXPECT_EQ(Colunas(s), (std::vector<std::string>{"PESO_NASC"}));

    // A table custom fields are not made for: refused, nothing saved.
    campo.Append();
    campo.FieldByName("ID_CAMPO").SetAsInteger(0);
    campo.FieldByName("ORIGEM").SetAsString("CADSOCIAL");
    campo.FieldByName("CAMPO").SetAsString("PESO_X");
    campo.FieldByName("FLAG_APRESENTACAO").SetAsString("E");
    campo.FieldByName("FLAG_TIPO").SetAsString("I");
    campo.Post();
    // This refusal comes out as an exception and not as a count of failures, so the return value
    // is not looked at.
    EXPECT_ANY_THROW(GravaDados({&campo}));
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO WHERE CAMPO = 'PESO_X'"), "0");
    // The refused row is still pending in the dataset, and CancelUpdates drops it.
    campo.CancelUpdates();

    // High-cost requests and schools start with their defaults and placeholder keys.
    TClientDataSet& ac = test::AbreCom(v.cdsAC, TAuto_custo.Get_SQL(1));
    ac.Append();
    // Both defaults are joined and compared as one text.
    EXPECT_EQ(ac.FieldByName("STATUS").AsString() + ac.FieldByName("TP_PROCESSO").AsString(), "LPN");
    ac.Post();
    ASSERT_EQ(GravaDados({&ac}), 0);
    // The request was posted with no field filled in, so its defaults are enough for the save,
    // which takes key 11 from the counter at 10.
    EXPECT_EQ(s.Um("SELECT MAX(ID_AUTO_CUSTO) FROM AUTO_CUSTO"), "11");
    TClientDataSet& escola = test::AbreCom(v.cdsEscola, "SELECT * FROM CADESC WHERE 1 = 0");
    escola.Append();
    EXPECT_EQ(escola.FieldByName("CD_ESCOLA").AsInteger(), 0);
    escola.Cancel();
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  // The count is 1 although two definitions were tried, so the refused one left no trace in the
  // log.
  EXPECT_EQ(Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CAMPO_CUSTOMIZADO' AND ACAO = 'INCLUIU'").front(),
            "1");
}
