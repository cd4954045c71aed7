// Reference tables: diagnosis and ICPC searches, specialties, health plans with
// their TISS codes and coefficients, plans, characters of care.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/u_classe_cadciap.h"
#include "model/u_classe_cid.h"
#include "model/u_classe_convenios.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_planos.h"
#include "model/u_classe_tu_carater_atendimento.h"
#include "sessao_teste.h"
#include "support/test_databases.h"

using namespace vel;
using test::Coluna;
using test::ListaTextos;

namespace {

// Checks the reference-table classes by running their own SQL on a freshly made database. A test
// adds the few rows it needs, asks a class for a query by number through Get_SQL, opens it with
// named parameters and compares one column as a list of texts. The same datasets then go through
// SetFieldsProperties and SetProviderFlags, which change labels, required marks and write flags on
// the open fields. The rest of the expected values come from the demo data.
class Referencias : public ::testing::Test {
 protected:
  void SetUp() override {
    dbs = test::FreshDatabases();
    dm = std::make_unique<test::Leitura>(dbs.main);
  }
  // Takes the list by value, so the sort works on a copy. It is for queries whose row order is not
  // part of the check.
  ListaTextos Ordenada(ListaTextos l) {
    std::sort(l.begin(), l.end());
    return l;
  }
  // Declared before dm, so dm is destroyed first, while the databases it was built on still exist.
  test::Databases dbs;
  std::unique_ptr<test::Leitura> dm;
};

}  // namespace

TEST_F(Referencias, DiagnosisSearches) {
  // This code has no dot, so it must stay out of the list below. A dot at the very end is enough
  // to get in, as A90. shows.
  dm->Executa("INSERT INTO CID (CD_CID, DESCRICAO, FLG_ATIVO) VALUES ('B200', 'DOENÇA PELO HIV, CÓDIGO SEM PONTO', 'S')");
  // Only the codes written with a dot.
  EXPECT_EQ(Ordenada(Coluna(*dm->Abre(TCid.Get_SQL(3)), "CD_CID")),
            (ListaTextos{"A50.9", "A51.0", "A53.9", "A90.", "A91.", "B33.8", "E10.9", "E11.9", "H52.1", "J06.9", "K02.1",
                         "M05.8", "M81.0", "N76.0", "Z00.0", "Z34.9"}));
  // The code must match whole: I10 gives its one row, while I1 gives none although it begins the
  // same way.
  auto um = dm->Abre(TCid.Get_SQL(2), {{"CD_CID", "I10"}});
  EXPECT_EQ(Coluna(*um, "DESCRICAO"), (ListaTextos{"HIPERTENSÃO ESSENCIAL (PRIMÁRIA)"}));
  EXPECT_EQ(dm->Abre(TCid.Get_SQL(2), {{"CD_CID", "I1"}})->RecordCount(), 0);
  TCid.SetFieldsProperties(*um);
  EXPECT_EQ(um->FieldByName("CD_CID").DisplayLabel(), "Cód.CID");
  EXPECT_TRUE(um->FieldByName("CD_CID").Required());
  EXPECT_EQ(um->FieldByName("SEXO").DisplayLabel(), "SEXO");  // no row: left alone
}

TEST_F(Referencias, IcpcByCodeAndBySiaCode) {
  // A second row with the same CD_SIA as seed row 2, so the search must return both 2 and 6 and
  // not stop at the first.
  dm->Executa("INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (6, 'K86', 'HIPERTENSÃO (REGISTRO ANTIGO)')");
  auto porSia = dm->Abre(TCadciap.Get_SQL(3), {{"CD_SIA", "K86"}});
  porSia->SetIndexFieldNames("CD_CIAP");
  EXPECT_EQ(Coluna(*porSia, "CD_CIAP"), (ListaTextos{"2", "6"}));
  EXPECT_EQ(Coluna(*dm->Abre(TCadciap.Get_SQL(2), {{"CD_CIAP", 3}}), "DE_CIAP"),
            (ListaTextos{"DIABETES NÃO INSULINO-DEPENDENTE"}));
  // The SIA code is compared with its case: k86 does not find K86.
  EXPECT_EQ(dm->Abre(TCadciap.Get_SQL(3), {{"CD_SIA", "k86"}})->RecordCount(), 0);
}

TEST_F(Referencias, SpecialtiesByOccupationAndName) {
  auto porCbo = dm->Abre(TEspecialidades.Get_SQL(3), {{"CD_CBO", "225142"}});
  EXPECT_EQ(Coluna(*porCbo, "CD_ESPEC"), (ListaTextos{"003"}));
  EXPECT_EQ(Coluna(*porCbo, "DE_CBO"), (ListaTextos{"MÉDICO DA ESTRATÉGIA DE SAÚDE DA FAMÍLIA"}));
  auto porNome = dm->Abre(TEspecialidades.Get_SQL(4), {{"ESPECIFICACAO", "ENFERM"}});
  EXPECT_EQ(Coluna(*porNome, "CD_ESPEC"), (ListaTextos{"002"}));
}

// The medicine and material TISS codes are the table's own, else its TISS code;
// the coefficients bring their names and values.
TEST_F(Referencias, PlanTissCodesAndCoefficients) {
  // Plan 3 fills what the demo plans leave out: a UCO coefficient, and a material table different
  // from the medicine one. TUSS must come out as 22 and AMB92 as 02.
  dm->Executa(
      "INSERT INTO CONVENIOS (CD_CONVENIO, NOME, CD_TAB_PROF, CD_TAB_MED, CD_TAB_MAT, CD_COE_UCO) "
      "VALUES (3, 'PLANO DA ASSOCIAÇÃO', 'TUSS', 'TUSS', 'AMB92', 'CH')");
  struct Caso {
    int convenio;
    const char* prof;
    const char* medi;
    const char* mate;
  };
  // Plan 1 has no TISS code for medicine and material. Its row must still come back, with nulls,
  // which Coluna writes as <null>.
  for (Caso c : {Caso{2, "06", "20", "19"}, Caso{3, "22", "22", "02"}, Caso{1, "10", "<null>", "<null>"}}) {
    auto cds = dm->Abre(TConvenios.Get_SQL(2), {{"CD_CONVENIO", c.convenio}});
    // Stops the test on a wrong row count, since the one-element lists below make sense for a
    // single row.
    ASSERT_EQ(cds->RecordCount(), 1);
    EXPECT_EQ(Coluna(*cds, "CD_TISS_TABELA_PROF"), (ListaTextos{c.prof})) << c.convenio;
    EXPECT_EQ(Coluna(*cds, "CD_TISS_TABELA_MEDI"), (ListaTextos{c.medi})) << c.convenio;
    EXPECT_EQ(Coluna(*cds, "CD_TISS_TABELA_MATE"), (ListaTextos{c.mate})) << c.convenio;
  }
  auto servidor = dm->Abre(TConvenios.Get_SQL(2), {{"CD_CONVENIO", 2}});
  EXPECT_EQ(servidor->FieldByName("DE_COE_P").AsString(), "COEFICIENTE DE HONORÁRIOS");
  EXPECT_DOUBLE_EQ(servidor->FieldByName("VALOR_COE_P").AsFloat(), 0.55);
  EXPECT_DOUBLE_EQ(servidor->FieldByName("VALOR_COE_F").AsFloat(), 21.70);
  // Plan 2 has no UCO coefficient; the missing lookup leaves a null and does not drop the plan.
  EXPECT_TRUE(servidor->FieldByName("DE_COE_UCO").IsNull());
  auto associacao = dm->Abre(TConvenios.Get_SQL(2), {{"CD_CONVENIO", 3}});
  EXPECT_EQ(associacao->FieldByName("DE_COE_UCO").AsString(), "COEFICIENTE DE HONORÁRIOS");
  // Flags of 0 keep looked-up columns out of the saved record, while the plan's code is both
  // written and used to find the row.
  TConvenios.SetProviderFlags(*associacao);
  EXPECT_EQ(associacao->FieldByName("CD_TISS_TABELA_MEDI").ProviderFlags(), 0);
  EXPECT_EQ(associacao->FieldByName("VALOR_COE_UCO").ProviderFlags(), 0);
  EXPECT_EQ(associacao->FieldByName("CD_CONVENIO").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);

  // The short list: three columns, and no looked-up columns to flag.
  auto curto = dm->Abre(TConvenios.Get_SQL(9));
  EXPECT_EQ(curto->FieldCount(), 3);
  // SetProviderFlags needs the looked-up columns to be there, so a dataset opened with the short
  // list raises an error.
  EXPECT_THROW(TConvenios.SetProviderFlags(*curto), EDatabaseError);
  EXPECT_EQ(Coluna(*dm->Abre(TConvenios.Get_SQL(8), {{"CD_CONVENIO", 2}}), "ABRV_CONVENIO"), (ListaTextos{"PSM"}));
  // The caller supplies the wildcard. The plan inserted above is one of the two matches.
  EXPECT_EQ(Coluna(*dm->Abre(TConvenios.Get_SQL(3), {{"NOME", "PLANO%"}}), "CD_CONVENIO").size(), 2u);
}

TEST_F(Referencias, PlansWithAndWithoutTheirProcedure) {
  auto cds = dm->Abre(TPlanos.Get_SQL(2), {{"CD_CONVENIO", 2}});
  cds->SetIndexFieldNames("CD_PLANO");
  EXPECT_EQ(Coluna(*cds, "CD_PLANO"), (ListaTextos{"AMBULATORIAL", "ENFERMARIA"}));
  // AMBULATORIAL has no procedure and comes first in the index order, so the nulls are its own. A
  // plan without a procedure must not vanish from the list.
  EXPECT_EQ(Coluna(*cds, "CD_TABELA"), (ListaTextos{"<null>", "CBHPM"}));
  EXPECT_EQ(Coluna(*cds, "CD_PROCED"), (ListaTextos{"<null>", "10101012"}));
  auto um = dm->Abre(TPlanos.Get_SQL(3), {{"CD_CONVENIO", 2}, {"CD_PLANO", "ENFERMARIA"}});
  EXPECT_EQ(Coluna(*um, "DE_PLANO"), (ListaTextos{"PLANO ENFERMARIA"}));
  TPlanos.SetFieldsProperties(*um);
  EXPECT_EQ(um->FieldByName("TIPO_DIARIA").DisplayLabel(), "Tipo Diária (D,H)");
  TPlanos.SetProviderFlags(*um);
  EXPECT_EQ(um->FieldByName("CD_PLANO").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(um->FieldByName("DE_PROCED").ProviderFlags(), 0);

  EXPECT_EQ(Coluna(*dm->Abre(TTu_carater_atendimento.Get_SQL(2), {{"CD_CARATER_ATEND", "02"}}), "DE_CARATER_ATEND"),
            (ListaTextos{"URGÊNCIA"}));
}
