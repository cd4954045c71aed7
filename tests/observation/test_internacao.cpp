// The two hospitalisation checks the patient rules run (kinds 17 and 23 of
// TInternacao) on the embedded demo: hospitalisations of every unit.
#include <gtest/gtest.h>

#include "data/u_funcoes_data.h"
#include "model/u_classe_internacao.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

std::vector<std::string> Numeros(test::Leitura& l, int tipo, std::initializer_list<std::pair<const char*, Variant>> p) {
  auto cds = l.Abre(TInternacao.Get_SQL(tipo), p);
  std::vector<std::string> v;
  for (cds->First(); !cds->Eof(); cds->Next()) v.push_back(cds->FieldByName("CD_INTERNACAO").AsString());
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

TEST(Internacao, OpenStaysAndDischargesOfTheLastThreeDaysInAnyUnit) {
  test::Databases dbs = test::FreshDatabases();
  test::Leitura l(dbs.main);
  l.Executar(
      "INSERT INTO INTERNACAO (CD_INTERNACAO, CD_UNIDADE, NMATRICULA, DT_INTERNA) VALUES (901, 2, 7, '2025-03-01');"
      "INSERT INTO INTERNACAO (CD_INTERNACAO, CD_UNIDADE, NMATRICULA, DT_INTERNA, DT_SAIDA) "
      "VALUES (902, 1, 7, '2025-02-01', '2025-03-07');"
      "INSERT INTO INTERNACAO (CD_INTERNACAO, CD_UNIDADE, NMATRICULA, DT_INTERNA, DT_SAIDA) "
      "VALUES (903, 2, 7, '2025-02-01', '2025-03-06');"
      "INSERT INTO INTERNACAO (CD_INTERNACAO, CD_UNIDADE, NMATRICULA, DT_INTERNA, DT_SAIDA) "
      "VALUES (904, 1, 8, '2025-02-01', CURRENT_DATE - 3);"
      "INSERT INTO INTERNACAO (CD_INTERNACAO, CD_UNIDADE, NMATRICULA, DT_INTERNA, DT_SAIDA) "
      "VALUES (905, 1, 8, '2025-02-01', CURRENT_DATE - 4);");
  // Open, whatever the unit; a patient without any: none.
  EXPECT_EQ(Numeros(l, 17, {{"NMATRICULA", Variant(7)}}), (std::vector<std::string>{"901"}));
  EXPECT_TRUE(Numeros(l, 17, {{"NMATRICULA", Variant(9)}}).empty());
  // Three days before DATA is in, four is out; a null DATA is today.
  EXPECT_EQ(Numeros(l, 23, {{"NMATRICULA", Variant(7)}, {"DATA", DataParam(EncodeDate(2025, 3, 10))}}),
            (std::vector<std::string>{"902"}));
  EXPECT_EQ(Numeros(l, 23, {{"NMATRICULA", Variant(8)}, {"DATA", Variant::Null()}}), (std::vector<std::string>{"904"}));
}
