// Health units: the active-unit and CNES rules of the lists, the code-or-CNES
// search, the print list, the family-health areas, and saving through providers.
#include <gtest/gtest.h>

#include "model/u_classe_caduni.h"
#include "model/u_classe_caduni_psf.h"
#include "model/u_classe_caduni_serv_class.h"
#include "sessao_teste.h"
#include "support/test_databases.h"

using namespace vel;
using test::Coluna;
using test::ListaTextos;

namespace {

// Checks the health-unit classes on a freshly made database, from the list queries to saving. The
// list tests add units whose flag and CNES sit on either side of a rule and compare the codes each
// query variant returns. The later tests put the same classes to work on editable datasets: field
// properties decide what a new unit must have, and provider flags decide which columns reach the
// table. The last test saves, changes and deletes one unit in sequence, so its steps depend on
// each other.
class Unidades : public ::testing::Test {
 protected:
  void SetUp() override {
    dbs = test::FreshDatabases();
    dm = std::make_unique<test::Leitura>(dbs.main);
  }
  // A unit with only the columns these rules read.
  void Unidade(int codigo, const char* nome, const char* cnes, const char* ativo) {
    dm->Executa("INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES, FLG_ATIVO) VALUES (" + std::to_string(codigo) + ", '" +
                nome + "', " + cnes + ", " + ativo + ")");
  }
  test::Databases dbs;
  std::unique_ptr<test::Leitura> dm;
};

}  // namespace

// The seed has units 1, 2 and 176745 (the regional eye clinic), active, with seven-digit CNES numbers.
TEST_F(Unidades, ActiveListsTreatAnEmptyFlagDifferentlyAndCnesMustExceed9999) {
  // The units straddle both rules. 10 and 11 have CNES 9999 and 10000, the last refused and the
  // first accepted. 12 is marked N, and 13 has a good CNES but an empty flag, so it shows how a
  // list reads the missing value.
  Unidade(10, "POSTO SEM SITUAÇÃO CNES 9999", "9999", "NULL");
  Unidade(11, "POSTO ATIVO CNES 10000", "10000", "'S'");
  Unidade(12, "POSTO DESATIVADO", "20000", "'N'");
  Unidade(13, "POSTO SEM SITUAÇÃO", "30000", "NULL");
  // User 2 is linked to the four new units, so that the user's own list further down has inactive
  // ones to leave out.
  for (int u : {10, 11, 12, 13})
    dm->Executa("INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (2, " + std::to_string(u) + ")");

  struct Caso {
    int variante;
    ListaTextos unidades;  // CD_UNIDADE in the order returned (sorted here where the text has no order)
    bool ordenar;
  };
  // Unit 13 tells the variants apart: its empty flag keeps it out of 6 but not out of 10 or 12.
  // Unit 12, marked N, appears in 10 alone. Unit 10 appears in none: 6 refuses its empty flag, the
  // other two its CNES of 9999.
  const Caso casos[] = {
      {6, {"1", "11", "176745", "2"}, true},               // empty flag = inactive
      {10, {"1", "11", "12", "13", "176745", "2"}, true},  // CNES above 9999, any situation
      // Empty flag = active; by name.
      {12, {"2", "11", "13", "1", "176745"}, false},
  };
  for (const Caso& c : casos) {
    auto cds = dm->Abre(TCaduni.Get_SQL(c.variante));
    ListaTextos got = Coluna(*cds, "CD_UNIDADE");
    // The codes are compared as texts, so 176745 sorts before 2.
    if (c.ordenar) std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.unidades) << "variante " << c.variante;
    if (c.variante >= 10) {
      // The parentheses build a list of as many S texts as there are rows: each unit arrives
      // already ticked.
      EXPECT_EQ(Coluna(*cds, "CHK"), ListaTextos(got.size(), "S")) << c.variante;
    }
  }
  // The units of user 2, active only (the empty flag counts as inactive), by name.
  auto minhas = dm->Abre(TCaduni.Get_SQL(8), {{"CODIGO", 2}});
  // Of the new units just 11 is left: 10 and 13 have an empty flag and 12 is marked N.
  EXPECT_EQ(Coluna(*minhas, "CD_UNIDADE"), (ListaTextos{"2", "11", "1"}));
}

TEST_F(Unidades, OneValueFindsAUnitByCodeAndAnotherByCnesHighestCodeFirst) {
  // Unit 1 has CNES 2765432; a unit whose code is that number.
  Unidade(2765432, "UNIDADE DE CÓDIGO LONGO", "5555555", "'S'");
  // The single CNES parameter is compared with both the unit's code and its CNES. Variant 11 below
  // looks at the CNES alone, so the unit whose code is that number drops out.
  auto cds = dm->Abre(TCaduni.Get_SQL(3), {{"CNES", 2765432}});
  EXPECT_EQ(Coluna(*cds, "CD_UNIDADE"), (ListaTextos{"2765432", "1"}));
  auto porCnes = dm->Abre(TCaduni.Get_SQL(11), {{"CNES", 2765432}});
  EXPECT_EQ(Coluna(*porCnes, "CD_UNIDADE"), (ListaTextos{"1"}));
}

TEST_F(Unidades, BaseQueryBringsTheLookedUpNames) {
  dm->Executa("INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000099', 'AUDITORA DA SAÚDE')");
  // Two situations with different texts, one for each of the unit's two links to this table. Were
  // the joins swapped, the names below would be too.
  dm->Executa("INSERT INTO LEITO_SITUACAO (CD_LEITO_SITUACAO, DE_LEITO_SITUACAO) VALUES (91, 'OCUPADO')");
  dm->Executa("INSERT INTO LEITO_SITUACAO (CD_LEITO_SITUACAO, DE_LEITO_SITUACAO) VALUES (92, 'EM LIMPEZA')");
  dm->Executa(
      "UPDATE CADUNI SET CD_AUDITOR = '0000099', CD_UNIDADE_CADASTRO = 1, CD_LEITO_SITU_APOS_INTER = 91, "
      "CD_LEITO_SITU_APOS_ALTA = 92 WHERE CD_UNIDADE = 2");
  auto u = dm->Abre(TCaduni.Get_SQL(2), {{"CD_UNIDADE", 2}});
  ASSERT_EQ(u->RecordCount(), 1);
  EXPECT_EQ(u->FieldByName("MUNICIPIO").AsString(), "SERRA DO VALE");
  EXPECT_EQ(u->FieldByName("ESTADO").AsString(), "MG");
  EXPECT_EQ(u->FieldByName("UF").AsString(), "MG");
  EXPECT_EQ(u->FieldByName("TIPO").AsString(), "UNIDADE DE SAÚDE DA FAMÍLIA");
  EXPECT_EQ(u->FieldByName("PRESTADOR").AsString(), "PÚBLICO");
  EXPECT_EQ(u->FieldByName("TURNO").AsString(), "MANHÃ E TARDE");
  EXPECT_EQ(u->FieldByName("AUDITOR").AsString(), "AUDITORA DA SAÚDE");
  EXPECT_EQ(u->FieldByName("DE_LEITO_SITU_APOS_INTER").AsString(), "OCUPADO");
  EXPECT_EQ(u->FieldByName("DE_LEITO_SITU_APOS_ALTA").AsString(), "EM LIMPEZA");
  EXPECT_EQ(u->FieldByName("DE_UNIDADE_CADASTRO").AsString(), "UBS CENTRO");

  auto regra = dm->Abre(TCaduni.Get_SQL(7), {{"CD_UNIDADE", 2}});
  // Read as text, the auditor's code keeps its leading zeros.
  EXPECT_EQ(regra->FieldByName("CD_AUDITOR").AsString(), "0000099");
  EXPECT_EQ(regra->FieldByName("CD_UNIDADE_CADASTRO").AsInteger(), 1);
}

TEST_F(Unidades, PrintListJoinsAddressTextsAndOrdersByRequisitions) {
  // More than the seed's requisitions of unit 1 (the laboratory's demo rows) and the one below.
  for (int i = 1; i <= 5; ++i)
    dm->Executa("INSERT INTO EX_REQUISICAO (NR_REQUI, CD_UNIDADE) VALUES ('" + std::to_string(i) + "', 2)");
  // Number 4 already exists for unit 2; the same number is accepted again for another unit.
  dm->Executa("INSERT INTO EX_REQUISICAO (NR_REQUI, CD_UNIDADE) VALUES ('4', 1)");
  auto cds = dm->Abre(TCaduni.Get_SQL(5));
  EXPECT_EQ(Coluna(*cds, "CD_UNIDADE"), (ListaTextos{"2", "1", "176745"}));
  // These reads are of the first row, unit 2, where the dataset must stand after Coluna has gone
  // through it.
  EXPECT_EQ(cds->FieldByName("ENDERECO").AsString(), "AVENIDA DAS PALMEIRAS 455");
  EXPECT_EQ(cds->FieldByName("BAIRRO").AsString(), "VILA NOVA   CEP: 39990-140");
  EXPECT_EQ(cds->FieldByName("TELEFONE").AsString(), "(038)3521-1450");
  // Read by position: the ninth column is the number of requisitions, 5 for unit 2 from the loop
  // above.
  EXPECT_EQ(cds->Field(8).AsInteger(), 5);
}

TEST_F(Unidades, FamilyHealthAreasClaimedByTwoUnitsAndTheirWarnings) {
  // Unit 2 already has this area, so from here on two units claim it.
  dm->Executa("INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (1, '01', '0001')");
  auto cobrem = dm->Abre(TCaduni_psf.Get_SQL(3), {{"SEGMENTO", "01"}, {"AREA", "0001"}});
  cobrem->SetIndexFieldNames("CD_UNIDADE");
  EXPECT_EQ(Coluna(*cobrem, "CD_UNIDADE"), (ListaTextos{"1", "2"}));
  // The warning flag is each unit's own: N for unit 1 and S for unit 2, although the area is the
  // same.
  EXPECT_EQ(Coluna(*cobrem, "FLG_AVISO_PSF"), (ListaTextos{"N", "S"}));
  // Area 0002 is the family-health unit's alone.
  auto repetidas = dm->Abre(TCaduni_psf.Get_SQL(4));
  // One line per claiming unit, so the shared area is listed twice. No index is set, which makes
  // this the query's own order.
  EXPECT_EQ(Coluna(*repetidas, "NOMEFANTASIA"), (ListaTextos{"ESF VILA NOVA", "UBS CENTRO"}));
  EXPECT_EQ(Coluna(*repetidas, "AREA"), (ListaTextos{"0001", "0001"}));

  auto servicos = dm->Abre(TCaduni_serv_class.Get_SQL(4), {{"CD_UNIDADE", 1}, {"CD_SERVICO", "145"}});
  servicos->SetIndexFieldNames("CD_CLASS");
  EXPECT_EQ(Coluna(*servicos, "DE_CLASS"), (ListaTextos{"EXAMES BIOQUÍMICOS", "EXAMES HEMATOLÓGICOS E HEMOSTASIA"}));
  EXPECT_EQ(Coluna(*servicos, "DE_SERVICO"), ListaTextos(2, "SERVIÇO DE DIAGNÓSTICO POR LABORATÓRIO CLÍNICO"));
}

TEST_F(Unidades, FieldPropertiesRefuseAUnitWithoutCnesOrEmergencyShare) {
  // This variant is opened without parameters, to append a new unit to.
  auto cds = dm->Abre(TCaduni.Get_SQL(1));
  TCaduni.SetFieldsProperties(*cds);
  EXPECT_EQ(cds->FieldByName("CGC").Props.EditMask, "!99.999.999/9999-99;1;_");
  EXPECT_EQ(cds->FieldByName("NOMEFANTASIA").DisplayLabel(), "Nome Fantasia");
  // CNES is not marked as required, yet Post refuses a unit without it. The refusal comes from a
  // separate check with its own message, while URGEMERG relies on the required mark.
  EXPECT_FALSE(cds->FieldByName("CNES").Required());
  EXPECT_TRUE(cds->FieldByName("URGEMERG").Required());

  cds->Append();
  cds->FieldByName("CD_UNIDADE").SetAsInteger(40);
  // Zero is a valid value here. What is refused further down is the cleared, null field.
  cds->FieldByName("URGEMERG").SetAsInteger(0);
  try {
    cds->Post();
    // Reached just when Post raised nothing; FAIL then ends the test.
    FAIL() << "a unit without CNES was accepted";
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "O número do CNES é obrigatório!");
  }
  // The failed Post leaves the new row in editing, so the missing value can be filled in and the
  // same row posted again.
  cds->FieldByName("CNES").SetAsInteger(7654321);
  cds->FieldByName("URGEMERG").Clear();
  EXPECT_THROW(cds->Post(), EDatabaseError);
  cds->FieldByName("URGEMERG").SetAsInteger(0);
  EXPECT_NO_THROW(cds->Post());
}

TEST_F(Unidades, ProviderFlagsNeedTheJoinedColumns) {
  // The short list lacks the looked-up columns: its dataset cannot be saved.
  auto curta = dm->Abre(TCaduni.Get_SQL(6));
  EXPECT_THROW(TCaduni.SetProviderFlags(*curta), EDatabaseError);
  // The areas' joined columns are cleared where a variant brings them, and the
  // warning list, which lacks the unit's name and CNES, is accepted too.
  auto areas = dm->Abre(TCaduni_psf.Get_SQL(2), {{"CD_UNIDADE", 2}});
  // Must run before the flags are read: it clears the joined name and CNES and leaves the area as
  // part of the key.
  TCaduni_psf.SetProviderFlags(*areas);
  EXPECT_EQ(areas->FieldByName("NOMEFANTASIA").ProviderFlags(), 0);
  EXPECT_EQ(areas->FieldByName("CNES").ProviderFlags(), 0);
  EXPECT_EQ(areas->FieldByName("AREA").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  auto aviso = dm->Abre(TCaduni_psf.Get_SQL(3), {{"SEGMENTO", "01"}, {"AREA", "0001"}});
  EXPECT_NO_THROW(TCaduni_psf.SetProviderFlags(*aviso));
  EXPECT_EQ(aviso->FieldByName("FLG_AVISO_PSF").ProviderFlags(), 0);
}

TEST_F(Unidades, SavingAUnitAndItsAreasThroughProviders) {
  // Ties a provider, the CADUNI table and the class together around an editable dataset, cds. What
  // was applied is kept in aplicados, with the flags each field had.
  test::Triplice uni(*dm, "Unidade", "CADUNI", TCaduni);
  uni.Abre(TCaduni.Get_SQL(1));
  uni.cds.Append();
  uni.cds.FieldByName("CD_UNIDADE").SetAsInteger(30);
  uni.cds.FieldByName("NOMEFANTASIA").SetAsString("ESF SÃO JOÃO");
  uni.cds.FieldByName("CNES").SetAsInteger(2765459);
  uni.cds.FieldByName("URGEMERG").SetAsInteger(0);
  uni.cds.FieldByName("CD_MUNICIPIO").SetAsString("3199999");
  uni.cds.FieldByName("FLG_ATIVO").SetAsString("S");
  uni.cds.FieldByName("MUNICIPIO").SetAsString("TEXTO DA TELA");  // a joined column, never written
  uni.cds.Post();
  // The argument is the number of errors tolerated and the result the number met, so 0 means the
  // insert went through.
  ASSERT_EQ(uni.cds.ApplyUpdates(0), 0);
  ASSERT_EQ(uni.aplicados.size(), 1u);
  EXPECT_EQ(uni.aplicados[0]["CD_UNIDADE"], pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(uni.aplicados[0]["NOMEFANTASIA"], pfInUpdate);
  // MUNICIPIO was given a text above, so a flag of 0 is what keeps that text from being written.
  for (const char* j : {"MUNICIPIO", "ESTADO", "UF", "DE_UNIDADE_CADASTRO"}) EXPECT_EQ(uni.aplicados[0][j], 0) << j;

  test::Triplice psf(*dm, "UniPsf", "CADUNI_PSF", TCaduni_psf);
  // The unit must already be saved, since its areas are linked to code 30.
  psf.Abre(TCaduni_psf.Get_SQL(2), {{"CD_UNIDADE", 30}});
  psf.cds.Append();
  psf.cds.FieldByName("CD_UNIDADE").SetAsInteger(30);
  psf.cds.FieldByName("SEGMENTO").SetAsString("02");
  psf.cds.FieldByName("AREA").SetAsString("0003");
  psf.cds.Post();
  ASSERT_EQ(psf.cds.ApplyUpdates(0), 0);

  // A change of the name finds the row by its key alone.
  uni.Abre(TCaduni.Get_SQL(2), {{"CD_UNIDADE", 30}});
  // Opened again, the row shows the name looked up by the municipality's code, and not the text
  // typed before.
  ASSERT_EQ(uni.cds.FieldByName("MUNICIPIO").AsString(), "SERRA DO VALE");
  uni.cds.Edit();
  uni.cds.FieldByName("NOMEFANTASIA").SetAsString("ESF SÃO JOÃO BATISTA");
  uni.cds.Post();
  ASSERT_EQ(uni.cds.ApplyUpdates(0), 0);

  auto lida = dm->Abre(TCaduni_psf.Get_SQL(2), {{"CD_UNIDADE", 30}});
  // The unit's name is joined into the areas list, so the new name shows there without a change to
  // the area row.
  EXPECT_EQ(Coluna(*lida, "NOMEFANTASIA"), (ListaTextos{"ESF SÃO JOÃO BATISTA"}));
  EXPECT_EQ(Coluna(*lida, "AREA"), (ListaTextos{"0003"}));
  // The text typed into the joined column must not have reached the municipality table either.
  auto municipio = dm->Abre("SELECT MUNICIPIO FROM CADMUN WHERE CD_MUNICIPIO = '3199999'");
  EXPECT_EQ(municipio->FieldByName("MUNICIPIO").AsString(), "SERRA DO VALE");

  // Deleting the unit takes its areas with it.
  uni.cds.Delete();
  ASSERT_EQ(uni.cds.ApplyUpdates(0), 0);
  EXPECT_EQ(dm->Abre(TCaduni_psf.Get_SQL(2), {{"CD_UNIDADE", 30}})->RecordCount(), 0);
}
