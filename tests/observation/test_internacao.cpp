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

// The computed and joined columns of the record and list variants, and which units
// the open-stay variants see: a stay open for five days in unit 1 (no auditor of its
// own, a plan without the guide flag) and a closed one in unit 2.
TEST(Internacao, ComputedColumnsAuditorFallbackAndPlanFlag) {
  test::Databases dbs = test::FreshDatabases();
  test::Leitura l(dbs.main);
  l.Executar(
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO) VALUES (90001, 'PACIENTE INTERNADO', '1990-06-10');"
      "INSERT INTO CADMEDICO (CD_MEDICO, NOME, CNS) VALUES ('AUD1', 'AUDITORA DA UNIDADE', '700000000000001');"
      "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('AUD2', 'AUDITOR DA INTERNACAO');"
      "UPDATE CADUNI SET CD_AUDITOR = 'AUD1' WHERE CD_UNIDADE = 1;"
      "INSERT INTO CONVENIOS (CD_CONVENIO, NOME) VALUES (9001, 'PLANO SEM GUIA');"
      "INSERT INTO CONVENIOS (CD_CONVENIO, NOME, FLG_EXIGE_GUIA_CONTA) VALUES (9002, 'PLANO COM GUIA', 'N');"
      "INSERT INTO INTERNACAO (ID_INTERNACAO, CD_INTERNACAO, CD_UNIDADE, NMATRICULA, DT_INTERNA, CD_CONVENIO, "
      "FLG_REAPRESENTACAO) VALUES (9110, 911, 1, 90001, CURRENT_DATE - 5, 9001, 'N');"
      "INSERT INTO INTERNACAO (ID_INTERNACAO, CD_INTERNACAO, CD_UNIDADE, NMATRICULA, DT_INTERNA, DT_SAIDA, "
      "CD_CONVENIO, CD_AUDITOR, VINCPREV, FLG_REAPRESENTACAO) "
      "VALUES (9120, 912, 2, 90001, '2025-06-09', '2025-06-19', 9002, 'AUD2', '3', 'N');");
  struct Caso {
    int tipo, unidade, internacao;
    const char* coluna;
    const char* esperado;  // "" for null
  } casos[] = {
      {11, 1, 911, "DIAS", "5"},  // open: to today
      {11, 2, 912, "DIAS", "10"},
      {24, 1, 911, "DIAS_INTERNADO", ""},
      {24, 2, 912, "DIAS_INTERNADO", "10"},
      {24, 1, 911, "MEDICO_AUDITOR", "AUDITORA DA UNIDADE"},  // none of its own: the unit's
      {24, 1, 911, "MEDICO_AUDITOR_CNS", "700000000000001"},
      {24, 2, 912, "MEDICO_AUDITOR", "AUDITOR DA INTERNACAO"},
      {24, 1, 911, "FLG_EXIGE_GUIA_CONTA", "S"},  // the plan has no flag
      {24, 2, 912, "FLG_EXIGE_GUIA_CONTA", "N"},
      {24, 2, 912, "IDADE_ENTRADA", "34"},  // one day short of 35 years
      {24, 2, 912, "DE_VINCPREV", "APOSENTADO"},
      {8, 2, 912, "NOME", "PACIENTE INTERNADO"},
      {10, 1, 911, "FLG_EXIGE_GUIA_CONTA", "S"},
  };
  for (const Caso& c : casos) {
    auto cds =
        l.Abre(TInternacao.Get_SQL(c.tipo), {{"CD_UNIDADE", Variant(c.unidade)}, {"CD_INTERNACAO", Variant(c.internacao)}});
    ASSERT_EQ(cds->RecordCount(), 1) << c.tipo << " " << c.internacao;
    EXPECT_EQ(cds->FieldByName(c.coluna).AsString(), c.esperado) << c.tipo << " " << c.internacao << " " << c.coluna;
  }
  // Open stays of the unit only (3) against the patient's of every unit (18: open, or
  // covering the period).
  EXPECT_EQ(Numeros(l, 3, {{"CD_UNIDADE", Variant(1)}}), (std::vector<std::string>{"911"}));
  EXPECT_TRUE(Numeros(l, 3, {{"CD_UNIDADE", Variant(2)}}).empty());
  EXPECT_EQ(Numeros(l, 18,
                    {{"NMATRICULA", Variant(90001)},
                     {"DATA1", DataParam(EncodeDate(2025, 6, 10))},
                     {"DATA2", DataParam(EncodeDate(2025, 6, 15))}}),
            (std::vector<std::string>{"911", "912"}));
  EXPECT_EQ(Numeros(l, 18,
                    {{"NMATRICULA", Variant(90001)},
                     {"DATA1", DataParam(EncodeDate(2025, 6, 10))},
                     {"DATA2", DataParam(EncodeDate(2025, 6, 20))}}),
            (std::vector<std::string>{"911"}));
  // The demo's past stay in the unit's discharged, not yet closed list, with its status.
  auto altas = l.Abre(TInternacao.Get_SQL(5), {{"CD_UNIDADE", Variant(1)}});
  ASSERT_EQ(altas->RecordCount(), 1);
  EXPECT_EQ(altas->FieldByName("CD_INTERNACAO").AsString(), "1");
  EXPECT_EQ(altas->FieldByName("DIAS").AsString(), "5");
  EXPECT_EQ(altas->FieldByName("DE_INT_STATUS").AsString(), "ALTA DADA");
  // The unit's stays touching a period: in before it and still in, or out within it.
  auto periodo = l.Abre(TInternacao.Get_SQL(12), {{"CD_UNIDADE", Variant(2)},
                                                  {"DT_INICIO", DataParam(EncodeDate(2025, 6, 15))},
                                                  {"DT_FIM", DataParam(EncodeDate(2025, 6, 30))}});
  EXPECT_EQ(periodo->RecordCount(), 1);
  auto fora = l.Abre(TInternacao.Get_SQL(12), {{"CD_UNIDADE", Variant(2)},
                                               {"DT_INICIO", DataParam(EncodeDate(2025, 7, 1))},
                                               {"DT_FIM", DataParam(EncodeDate(2025, 7, 31))}});
  EXPECT_EQ(fora->RecordCount(), 0);
}
