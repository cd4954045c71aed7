// Municipal settings: the settings row with its joined names, the secrets kept out
// of every reading variant but their own, the partial field properties, and a save
// of the row that leaves the secrets alone.
#include <gtest/gtest.h>

#include <set>

#include "model/u_classe_dadosmunicipios.h"
#include "sessao_teste.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

const std::set<std::string> kSegredos = {
    "CNS_SENHA", "CR_SENHA", "SENHA_LIBERAR_ENCA", "SENHA_LIBERAR_AGENDA", "SENHA_LIBERAR_MED", "SENHA_LIBERAR_LABO"};

class DadosMunicipios : public ::testing::Test {
 protected:
  void SetUp() override {
    dbs = test::FreshDatabases();
    dm = std::make_unique<test::Leitura>(dbs.main);
    dm->Executa(
        "UPDATE DADOSMUNICIPIOS SET CNS_USUARIO = 'conta.municipio', CNS_SENHA = 'senha-do-cadsus', "
        "CR_SENHA = 'senha-do-certificado', SENHA_LIBERAR_ENCA = x'8A01FF', SENHA_LIBERAR_AGENDA = x'00417F', "
        "SENHA_LIBERAR_MED = x'01', SENHA_LIBERAR_LABO = x'02' WHERE CONT = 1");
  }
  test::Databases dbs;
  std::unique_ptr<test::Leitura> dm;
};

}  // namespace

TEST_F(DadosMunicipios, SettingsRowWithItsNames) {
  for (int v : {1, 2}) {
    auto cds = dm->Abre(TDadosMunicipios.Get_SQL(v));
    ASSERT_EQ(cds->RecordCount(), 1) << v;
    EXPECT_EQ(cds->FieldByName("CLIENTE").AsString(), "PREFEITURA MUNICIPAL DE SERRA DO VALE");
    EXPECT_EQ(cds->FieldByName("INTERNA").AsString(), "UBS CENTRO");
    EXPECT_TRUE(cds->FieldByName("ESTOQUE").IsNull());
    EXPECT_EQ(cds->FieldByName("DE_ENCA_STATUS").AsString(), "AGUARDANDO AGENDAMENTO");
    EXPECT_EQ(cds->FieldByName("DE_ENCA_STATUS_RESULTADO").AsString(), "RESULTADO DISPONÍVEL");
    EXPECT_EQ(cds->FieldByName("DE_STATUS_GUIA_AGENDADA").AsString(), "AGENDADO");
    EXPECT_EQ(cds->FieldByName("DE_STATUS_INICIAL_GUIA").AsString(), "AGUARDANDO AGENDAMENTO");
  }
  // A database without the row gives no row.
  dm->Executa("DELETE FROM DADOSMUNICIPIOS");
  for (int v : {1, 2, 3, 4}) EXPECT_EQ(dm->Abre(TDadosMunicipios.Get_SQL(v))->RecordCount(), 0) << v;
}

// The reading variants bring every column of the table but the secrets; a column
// added to the table and not to the query shows here.
TEST_F(DadosMunicipios, ReadingVariantsBringEveryColumnButTheSecrets) {
  auto colunas =
      dm->Abre("SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'DADOSMUNICIPIOS'");
  std::set<std::string> esperadas;
  for (const std::string& c : test::Coluna(*colunas, "NOME"))
    if (!kSegredos.count(c)) esperadas.insert(c);
  ASSERT_GT(esperadas.size(), 100u);
  for (int v : {0, 1, 2, 9}) {
    auto cds = dm->Abre(TDadosMunicipios.Get_SQL(v));
    std::set<std::string> lidas;
    for (TField* f : cds->Fields()) lidas.insert(f->FieldName());
    for (const std::string& s : kSegredos) EXPECT_EQ(lidas.count(s), 0u) << v << " " << s;
    for (const std::string& c : esperadas) EXPECT_EQ(lidas.count(c), 1u) << v << " " << c;
  }
  for (int v : {3, 4}) {
    auto cds = dm->Abre(TDadosMunicipios.Get_SQL(v));
    for (const std::string& s : kSegredos) EXPECT_EQ(cds->FindField(s), nullptr) << v << " " << s;
  }
}

TEST_F(DadosMunicipios, EachSecretComesOnlyWithItsNarrowVariant) {
  struct Caso {
    int variante;
    std::vector<std::pair<const char*, std::string>> valores;
  };
  const Caso casos[] = {
      {20, {{"CNS_USUARIO", "conta.municipio"}, {"CNS_SENHA", "senha-do-cadsus"}}},
      {21, {{"SENHA_LIBERAR_ENCA", std::string("\x8A\x01\xFF", 3)}}},
      {22, {{"SENHA_LIBERAR_AGENDA", std::string("\x00\x41\x7F", 3)}}},
  };
  for (const Caso& c : casos) {
    auto cds = dm->Abre(TDadosMunicipios.Get_SQL(c.variante));
    ASSERT_EQ(cds->RecordCount(), 1);
    EXPECT_EQ(cds->FieldCount(), static_cast<int>(c.valores.size())) << c.variante;
    for (const auto& [campo, valor] : c.valores) EXPECT_EQ(cds->FieldByName(campo).AsString(), valor) << campo;
  }
}

TEST_F(DadosMunicipios, FieldPropertiesSetOnlyWhatTheirRowNames) {
  auto cds = dm->Abre(TDadosMunicipios.Get_SQL(1));
  TField& cliente = cds->FieldByName("CLIENTE");
  cliente.Props.EditMask = ">cccc;0;_";
  cliente.Props.DisplayFormat = "formato da tela";
  TField& estoque = cds->FieldByName("ESTOQUE");
  estoque.Size = 10;
  estoque.Props.EditMask = ">cccc;0;_";
  TField& livre = cds->FieldByName("FLG_LIMITAR_LOGADO");  // no row of its own
  livre.SetDisplayLabel("Limitar logado");

  TDadosMunicipios.SetFieldsProperties(*cds);
  EXPECT_EQ(cliente.DisplayLabel(), "Cliente");
  EXPECT_EQ(cliente.Props.CustomConstraint, "VALUE IS NOT NULL");
  EXPECT_FALSE(cliente.Required());
  EXPECT_EQ(cliente.Props.EditMask, ">cccc;0;_");  // kept: the row names no mask
  EXPECT_EQ(cliente.Props.DisplayFormat, "formato da tela");
  EXPECT_EQ(cds->FieldByName("CGC").Props.EditMask, "!99.999.999/9999-99;1;_");
  EXPECT_EQ(cds->FieldByName("WS_LOCATION").DisplayLabel(), "WS_LOCATION");
  EXPECT_TRUE(cds->FieldByName("CONT").Required());
  // The stock unit's name takes the unit class's row, which clears what it does not set.
  EXPECT_EQ(estoque.DisplayLabel(), "Nome Fantasia");
  EXPECT_EQ(estoque.Size, 80);
  EXPECT_EQ(estoque.Props.EditMask, "");
  EXPECT_EQ(livre.DisplayLabel(), "Limitar logado");

  // A new settings record takes CONT 1 from the default expression.
  cds->Append();
  EXPECT_EQ(cds->FieldByName("CONT").AsInteger(), 1);
  cds->Cancel();
}

TEST_F(DadosMunicipios, SavingTheRowLeavesTheSecretsAsTheyWere) {
  test::Triplice ins(*dm, "Instituicao", "DADOSMUNICIPIOS", TDadosMunicipios);
  ins.Abre(TDadosMunicipios.Get_SQL(1));
  ins.cds.Edit();
  ins.cds.FieldByName("FLG_USAR_PAINEL").SetAsString("S");
  ins.cds.FieldByName("CD_UNIDADE_ESTOQUE").SetAsInteger(2);
  ins.cds.Post();
  ASSERT_EQ(ins.cds.ApplyUpdates(0), 0);
  ASSERT_EQ(ins.aplicados.size(), 1u);
  for (const char* j : {"ESTOQUE", "INTERNA", "DE_ENCA_STATUS", "DE_STATUS_INICIAL_GUIA"})
    EXPECT_EQ(ins.aplicados[0][j], 0) << j;

  auto lida = dm->Abre(TDadosMunicipios.Get_SQL(1));
  EXPECT_EQ(lida->FieldByName("FLG_USAR_PAINEL").AsString(), "S");
  EXPECT_EQ(lida->FieldByName("ESTOQUE").AsString(), "ESF VILA NOVA");
  auto segredos = dm->Abre("SELECT CNS_SENHA, CR_SENHA, SENHA_LIBERAR_ENCA FROM DADOSMUNICIPIOS");
  EXPECT_EQ(segredos->FieldByName("CNS_SENHA").AsString(), "senha-do-cadsus");
  EXPECT_EQ(segredos->FieldByName("CR_SENHA").AsString(), "senha-do-certificado");
  EXPECT_EQ(segredos->FieldByName("SENHA_LIBERAR_ENCA").AsString(), std::string("\x8A\x01\xFF", 3));
}
