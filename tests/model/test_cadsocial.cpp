// The patient register: searches by phonetic key, name and document, duplicate
// checks, families and households, ages and the search lists.
#include <gtest/gtest.h>

#include "data/u_fonetica.h"
#include "model/u_classe_cadsocial.h"
#include "model_teste.h"

using namespace vel;
using namespace vel::test;

namespace {

std::vector<std::string> Matriculas(Leitura& dm, int tipo, const Parametros& ps) {
  auto cds = Abrir(dm, TCadsocial.Get_SQL(tipo), ps);
  auto l = Linhas(*cds, {"NMATRICULA"});
  std::sort(l.begin(), l.end(), [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  return l;
}

using V = std::vector<std::string>;

}  // namespace

// The demo register has the namesakes THIAGO (10) and TIAGO (11) RODRIGUES ALVES,
// one phonetic key for both, and the Souza household 6 to 9.
TEST(Cadsocial, SearchesByPhoneticKeyNameAndDocument) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  dm.Executar(
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, MAE, DATANASCIMENTO, CPF, NCARTAO, NR_ORDEM) "
      "VALUES (50, 'MARCOS D''ÁVILA', 'MARKOSDAVILA', 'ANA', '1970-01-01', '418.225.930-06', '700000000000048', 7);"
      "UPDATE CADSOCIAL SET NR_ORDEM = 7 WHERE NMATRICULA = 12;");
  struct Caso {
    int tipo;
    Parametros ps;
    V esperado;
  };
  const Caso casos[] = {
      // phonetic pattern: prefix, leading and inner wildcards; NOME is never compared
      {13, {{"NOME_FONETICO", "TIAGO%"}}, {"10", "11"}},
      {13, {{"NOME_FONETICO", "%SOUZA"}}, {"6", "7", "8", "9"}},
      {13, {{"NOME_FONETICO", "JOZE%SOUZA"}}, {"7"}},
      {13, {{"NOME_FONETICO", "JOSE%"}}, {}},
      {13, {{"NOME_FONETICO", "T_AGO%"}}, {"10", "11"}},
      {6, {{"NOME_FONETICO", "TIAGORODRIGUESALVES"}}, {"10", "11"}},
      {6, {{"NOME_FONETICO", "TIAGORODRIGUES"}}, {}},
      {7, {{"NOME_FONETICO", "TIAGO%"}, {"DATANASCIMENTO", Data(1990, 7, 7)}, {"MAE", "ROS%"}}, {"11"}},
      {7, {{"NOME_FONETICO", "TIAGO%"}, {"DATANASCIMENTO", Data(1990, 7, 7)}, {"MAE", "SÔNIA%"}}, {}},
      // the name pattern is a parameter: a quote in it is only a character
      {3, {{"NOME", "TIAGO%"}}, {"11"}},
      {3, {{"NOME", "MARCOS D'ÁVILA%"}}, {"50"}},
      {3, {{"NOME", "%' OR '1' = '1"}}, {}},
      {11, {{"NCARTAO", "700000000000048"}}, {"10", "50"}},
      {12, {{"CPF", "418.225.930-06"}}, {"11", "50"}},
      // the duplicate checks leave the patient being edited out
      {21, {{"NMATRICULA", 11}, {"CPF", "418.225.930-06"}}, {"50"}},
      {21, {{"NMATRICULA", 12}, {"CPF", "273.918.540-60"}}, {}},
      {22, {{"NMATRICULA", 50}, {"NCARTAO", "700000000000048"}}, {"10"}},
      {8, {{"NMATRICULA", 12}, {"NR_ORDEM", 7}}, {"50"}},
      {2, {{"NMATRICULA", 4}}, {"4"}},
  };
  for (const Caso& c : casos) {
    std::string desc = std::to_string(c.tipo) + " " + c.ps.front().second.AsString();
    EXPECT_EQ(Matriculas(dm, c.tipo, c.ps), c.esperado) << desc;
  }
}

// The demo keys are those the registration screen stores, and a typed name finds
// its namesakes through the key of the search pattern.
TEST(Cadsocial, DemoKeysAreTheStoredPhoneticKeys) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  auto todos = Abrir(dm, TCadsocial.Get_SQL(0) + "ORDER BY P.NMATRICULA");
  int n = 0;
  for (todos->First(); !todos->Eof(); todos->Next(), ++n)
    EXPECT_EQ(todos->FieldByName("NOME_FONETICO").AsString(), GeraFonetica(todos->FieldByName("NOME").AsString()))
        << todos->FieldByName("NOME").AsString();
  // the 17 of the households, the 45 of the registry screen, the 14 of micro-area 03, the two to
  // unify, the 12 of the floating register, the 4 of the post-consultation entry, the 6
  // individual registrations of the e-SUS, the 2 of its households outside the agents' and
  // the 6 of the patient listing, the 13 of the indicator panels, the 7 of the individual
  // registration export, the 5 of the follow-up reports, the 3 of the night shift and weekend,
  // the 2 babies of the vaccination reports, the child of the vaccination cards, the 3 of the
  // vaccination records sent to the national network, the 12 pregnancies of the pregnancy
  // indicators, the 3 of the referral and appointment reports, the patient with only a CPF of the
  // home attendance export, the 11 of the attendance statistics and the morbidity count, the 2
  // of the regional eye clinic, the 4 of the eligibility assessment and vaccination exports, the 3
  // of the surveillance reports, the 4 of the patient clinical reports, the 2 of the attendance
  // ranking, the 4 children of the food-consumption marker export, the 19 of indicators 4 to 7
  // and the 10 of the indicator panels' second unit
  EXPECT_EQ(n, 217);
  EXPECT_EQ(Matriculas(dm, 13, {{"NOME_FONETICO", GeraFonetica("Thiago Rodrigues%", true)}}), (V{"10", "11"}));
  EXPECT_EQ(Matriculas(dm, 13, {{"NOME_FONETICO", GeraFonetica("maria da conceição%", true)}}), V{"6"});
}

TEST(Cadsocial, FamiliesHeadsAndHouseholds) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  // Ana's situation and head flag left empty: still an active member, not the head.
  // Benedito and Luiz make a family without a head.
  dm.Executar(
      "UPDATE CADSOCIAL SET ESUS_SITUACAO = NULL, ESUS_RESP_FAMILIA = NULL WHERE NMATRICULA = 8;"
      "UPDATE CADSOCIAL SET SEGMENTO = '01', AREA = '0001', MICROAREA = '03', FAMILIA = '0040' WHERE NMATRICULA IN (15, 17);");
  auto fam =
      Abrir(dm, TCadsocial.Get_SQL(16), {{"SEGMENTO", "01"}, {"AREA", "0001"}, {"MICROAREA", "01"}, {"FAMILIA", "0012"}});
  // Pedro (9, situation 'N') has left the household; the order is by name.
  EXPECT_EQ(Linhas(*fam, {"NMATRICULA", "ESUS_RESP_FAMILIA", "EXCLUIR", "CONTAR"}), (V{"8|N|N|1", "7|N|N|1", "6|S|N|1"}));

  auto ficha = Abrir(dm, TCadsocial.Get_SQL(10), {{"NMATRICULA1", 5}, {"NMATRICULA2", 17}, {"CD_UNIDADE", 1}});
  EXPECT_EQ(Linhas(*ficha, {"POSICAO", "RESP_NMATRICULA", "RESP_NOME", "RESP_BAIRRO", "PRONTUARIO_FISICO"}),
            (V{"5|-|-|-|-", "6|6|MARIA DA CONCEIÇÃO SOUZA|SÃO JOSÉ|-", "7|6|MARIA DA CONCEIÇÃO SOUZA|SÃO JOSÉ|-",
               "8|6|MARIA DA CONCEIÇÃO SOUZA|SÃO JOSÉ|-", "9|6|MARIA DA CONCEIÇÃO SOUZA|SÃO JOSÉ|-",
               "10|10|THIAGO RODRIGUES ALVES|VILA NOVA|-", "11|-|-|-|A-0011", "12|-|-|-|A-0012", "13|-|-|-|A-0013",
               "14|14|FRANCISCA DAS CHAGAS PEREIRA|VILA NOVA|-", "15|-|-|-|A-0015",
               "16|14|FRANCISCA DAS CHAGAS PEREIRA|VILA NOVA|-", "17|-|-|-|A-0017"}));
  ficha->First();
  EXPECT_EQ(ficha->FieldByName("SN_DIABETES").AsString(), "S");  // Raimundo: 'T'
  EXPECT_EQ(ficha->FieldByName("TIPO_LOGRADOURO").IsNull(), true);

  // The household print: location and housing texts; the household's own address
  // columns come after the patient's under the _1 names.
  struct Casa {
    int nmatricula;
    std::string esperado;
  };
  for (const Casa& c : {Casa{6, "Urbana|Alugado|0012|0012|ESF VILA NOVA|RUA"},
                        Casa{14, "Rural|-|0021|0021|ESF VILA NOVA|AVENIDA"}, Casa{11, "Urbana|-|-|-|-|-"}}) {
    auto dom = Abrir(dm, TCadsocial.Get_SQL(15), {{"NMATRICULA", c.nmatricula}});
    EXPECT_EQ(Linhas(*dom, {"DE_LOC_DOMICILIO", "DE_SIT_DOMICILIO", "FAMILIA", "FAMILIA_1", "UNIDADE_PSF", "DE_TIPO_LOGR"}),
              V{c.esperado})
        << c.nmatricula;
  }
}

TEST(Cadsocial, AgesAreWholeYearsByTheCalendar) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  // Thirty years old today, and one day short of thirty.
  dm.Executar(
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO) VALUES (60, 'ANIVERSARIANTE', DATEADD(-30 YEAR TO CURRENT_DATE));"
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO) "
      "VALUES (61, 'AMANHÃ FAZ TRINTA', DATEADD(1 DAY TO DATEADD(-30 YEAR TO CURRENT_DATE)));"
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO) VALUES (62, 'SEM DATA', NULL);");
  auto lista = Abrir(dm, TCadsocial.Get_SQL(9) + "WHERE C.NMATRICULA BETWEEN 60 AND 62 ORDER BY C.NMATRICULA",
                     {{"CD_UNIDADE_CADASTRO", 1}});
  EXPECT_EQ(Linhas(*lista, {"NMATRICULA", "IDADE"}), (V{"60|30", "61|29", "62|-"}));
  auto ficha = Abrir(dm, TCadsocial.Get_SQL(10), {{"NMATRICULA1", 60}, {"NMATRICULA2", 62}, {"CD_UNIDADE", 1}});
  EXPECT_EQ(Linhas(*ficha, {"NMATRICULA", "IDADE"}), (V{"60|30", "61|29", "62|-"}));
}

TEST(Cadsocial, SearchListsAndSummaries) {
  auto dbs = FreshDatabases();
  Leitura dm(dbs.main);
  // The search screen appends its own condition on alias C.
  auto lista = Abrir(dm, TCadsocial.Get_SQL(9) + "WHERE C.NOME_FONETICO LIKE :P ORDER BY C.NMATRICULA",
                     {{"CD_UNIDADE_CADASTRO", 1}, {"P", "TIAGO%"}});
  EXPECT_EQ(Linhas(*lista, {"NMATRICULA", "PRONTUARIO_FISICO", "NOMEFANTASIA", "BAIRRO"}),
            (V{"10|-|ESF VILA NOVA|VILA NOVA", "11|A-0011|UBS CENTRO|CENTRO"}));
  // 19 keeps only the patients registered in the unit.
  auto unidade =
      Abrir(dm, TCadsocial.Get_SQL(19) + "WHERE C.NOME_FONETICO LIKE :P", {{"CD_UNIDADE_CADASTRO", 1}, {"P", "TIAGO%"}});
  EXPECT_EQ(Linhas(*unidade, {"NMATRICULA", "PRONTUARIO_FISICO"}), V{"11|A-0011"});

  auto resumo = Abrir(dm, TCadsocial.Get_SQL(25), {{"NMATRICULA", 5}, {"CD_UNIDADE", 2}});
  EXPECT_EQ(Linhas(*resumo, {"SETOR", "MUNICIPIO", "BAIRRO", "PRONTUARIO_FISICO"}), V{"-|SERRA DO VALE-MG|CENTRO|B-0005"});
  auto consulta = Abrir(dm, TCadsocial.Get_SQL(26), {{"NMATRICULA", 6}});
  EXPECT_EQ(Linhas(*consulta, {"SETOR", "HIPERTENSO"}), V{"0001-01-0012|T"});
  EXPECT_EQ(consulta->FindField("PRONTUARIO_FISICO"), nullptr);
  EXPECT_NE(consulta->FindField("PSICOTROPICO"), nullptr);

  auto passageiro = Abrir(dm, TCadsocial.Get_SQL(17), {{"NMATRICULA", 13}, {"CD_UNIDADE_PRONTUARIO", 1}});
  EXPECT_EQ(Linhas(*passageiro, {"NOME", "PRONTUARIO_FISICO", "NOMEFANTASIA", "NACIONALIDADE"}),
            V{"GERALDO PHILIPE QUEIROZ|A-0013|UBS CENTRO|BRASILEIRA"});
  auto rotulos = Abrir(dm, TCadsocial.Get_SQL(14), {{"NMATRICULA1", 11}, {"NMATRICULA2", 12}, {"CD_UNIDADE", 1}});
  EXPECT_EQ(Linhas(*rotulos, {"PRONTUARIO", "PRONTUARIO_FISICO"}), (V{"11|A-0011", "12|A-0012"}));
  auto territorio = Abrir(dm, TCadsocial.Get_SQL(5));
  // with the registry and household screens' patients in Vila Nova, six e-SUS registrations
  // the indicator panels' 13, the individual registration export's 7, the follow-up reports' 5,
  // one of the night shift, the vaccination reports' 2, the pregnancy indicators' 12, the
  // eligibility assessment and vaccination exports' 4, indicators 4 to 7's 19 and the
  // indicator panels' 10 of the downtown unit
  EXPECT_EQ(territorio->Fields()[0]->AsInteger(), 133);
}
