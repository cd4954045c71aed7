// The odontogram records on the demo database as Dr. Camila: the tooth register
// joined to a patient's characteristics, the characteristic steps and switches of
// the patient chart, the whole-arch flags of a dated odontogram, and an odontogram
// saved with its teeth under one new key or not at all.
#include <gtest/gtest.h>

#include "consultation/dental/sessao_odonto.h"
#include "consultation/dental/u_odontograma.h"
#include "data/u_grava_dados.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_caddente.h"
#include "model/u_classe_odontograma.h"
#include "model/u_classe_odontograma_dente.h"
#include "platform/core/datetime.h"
#include "platform/db/params.h"

using namespace vel;

namespace {

// Her session, with the patient chart's rows and any column read.
struct SessaoOdontograma : test::SessaoOdonto {
  std::vector<std::string> Coluna(const std::string& sql) { return test::Coluna(m.dbs.main, sql); }
  // The tooth's current and previous characteristic ("-" for none).
  std::string Carac(int nmatricula, int dente) {
    return Um(
        "SELECT COALESCE(CD_CARACTERISTICA, '-') || '/' || COALESCE(CD_CARAC_ANTERIOR, '-') FROM "
        "CADSOCIAL_ODONTOGRAMA WHERE NMATRICULA = " +
        std::to_string(nmatricula) + " AND CD_DENTE = " + std::to_string(dente));
  }
};

TClientDataSet& AbreOdontograma(TClientDataSet& cds, const std::string& sql,
                                std::initializer_list<std::pair<const char*, int>> p) {
  cds.Close();
  cds.SetCommandText(sql);
  for (auto [nome, valor] : p) cds.Params.ParamByName(nome).SetAsInteger(valor);
  cds.Open();
  return cds;
}

}  // namespace

TEST(Odontograma, ToothRegisterGivesEveryToothOnceWithThePatientsAbbreviation) {
  SessaoOdontograma s;
  s.Run([&] {
    TClientDataSet& cds = dmVel().cdsRet;
    const int dentes = std::stoi(s.Um("SELECT COUNT(*) FROM CADDENTE"));
    EXPECT_EQ(dentes, 52);
    // Cecília has three marked teeth; Ana Clara none: every tooth once for both.
    for (auto [paciente, marcados] : {std::pair{12, 3}, std::pair{8, 0}}) {
      AbreOdontograma(cds, TCaddente.Get_SQL(3), {{"NMATRICULA", paciente}});
      EXPECT_EQ(cds.RecordCount(), dentes) << paciente;
      int comSigla = 0;
      for (cds.First(); !cds.Eof(); cds.Next()) {
        if (cds.FieldByName("SG_CARACTERISTICA").IsNull()) continue;
        ++comSigla;
        if (cds.FieldByName("CD_DENTE").AsInteger() == 36) {
          EXPECT_EQ(cds.FieldByName("SG_CARACTERISTICA").AsString(), "R");
        }
      }
      EXPECT_EQ(comSigla, marcados) << paciente;
    }
    // The other numbers give nothing.
    for (int n : {4, 5, 8, 10}) {
      EXPECT_EQ(TCaddente.Get_SQL(n), "") << n;
      EXPECT_EQ(TOdontograma.Get_SQL(n), "") << n;
      EXPECT_EQ(TOdontograma_dente.Get_SQL(n), "") << n;
    }
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADDENTE_CARACTERISTICA WHERE CD_CARACTERISTICA IN (1, 2)"), "2");
  });
}

TEST(Odontograma, CharacteristicStepsAndSwitchesGoOneStepBack) {
  SessaoOdontograma s;
  s.Run([&] {
    // Set, then NENHUMA: cleared.
    GravaCaracteristica(12, 11, 4);
    EXPECT_EQ(s.Carac(12, 11), "4/-");
    GravaCaracteristica(12, 11, 0);
    EXPECT_EQ(s.Carac(12, 11), "-/-");
    // Changed twice, then NENHUMA: the one it replaced comes back.
    GravaCaracteristica(12, 21, 4);
    GravaCaracteristica(12, 21, 5);
    GravaCaracteristica(12, 21, 6);
    EXPECT_EQ(s.Carac(12, 21), "6/5");
    GravaCaracteristica(12, 21, 0);
    EXPECT_EQ(s.Carac(12, 21), "5/-");
    // NENHUMA on a tooth never marked stores an empty row and no characteristic.
    GravaCaracteristica(12, 22, 0);
    EXPECT_EQ(s.Carac(12, 22), "-/-");

    // Permanent dentition on and off: each deciduous tooth as it was.
    GravaCaracteristica(8, 55, 11);
    GravaChaveBoca(8, TChaveBoca::Permanente, true);
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL_ODONTOGRAMA WHERE NMATRICULA = 8 AND CD_CARACTERISTICA = 1 AND "
                   "CD_DENTE BETWEEN 51 AND 85"),
              "20");
    EXPECT_EQ(s.Carac(8, 55), "1/11");
    GravaChaveBoca(8, TChaveBoca::Permanente, false);
    EXPECT_EQ(s.Carac(8, 55), "11/-");
    EXPECT_EQ(s.Carac(8, 61), "-/-");
    // The upper prosthesis: code 2 on the sixteen upper teeth only.
    GravaChaveBoca(8, TChaveBoca::ProteseSuperior, true);
    EXPECT_EQ(s.Coluna("SELECT MIN(CD_DENTE) || '-' || MAX(CD_DENTE) || ':' || COUNT(*) FROM CADSOCIAL_ODONTOGRAMA "
                       "WHERE NMATRICULA = 8 AND CD_CARACTERISTICA = 2"),
              (std::vector<std::string>{"11-28:16"}));
  });
}

TEST(Odontograma, AFailedSwitchLeavesEveryToothAsItWas) {
  SessaoOdontograma s;
  test::Executa(s.m.dbs.main, "CREATE EXCEPTION E_TESTE_ODONTO 'falha de teste'");
  test::Executa(s.m.dbs.main,
                "CREATE TRIGGER T_TESTE_ODONTO FOR CADSOCIAL_ODONTOGRAMA BEFORE INSERT AS BEGIN IF (NEW.CD_DENTE = 85) "
                "THEN EXCEPTION E_TESTE_ODONTO; END");
  s.Run([&] {
    EXPECT_ANY_THROW(GravaChaveBoca(8, TChaveBoca::Permanente, true));
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL_ODONTOGRAMA WHERE NMATRICULA = 8"), "0");
  });
}

TEST(Odontograma, WholeArchFlagsCreateTheMissingRowsBothWays) {
  SessaoOdontograma s;
  s.Run([&] {
    // Ana Clara's newest odontogram has a row for 16 and 26 only.
    GravaFlagDentes(3432, "FLG_PROT_TOTAL", DentesArcadaSuperior(), true);
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = 3432 AND FLG_PROT_TOTAL = 'S'"), "16");
    EXPECT_EQ(s.Um("SELECT FLG_RESTAURADO || FACES FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = 3432 AND CD_DENTE = 16"),
              "SO");  // an existing row keeps its conditions
    GravaFlagDentes(3432, "FLG_PROT_TOTAL", DentesArcadaSuperior(), false);
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = 3432 AND FLG_PROT_TOTAL = 'N'"), "16");
    GravaFlagDentes(3432, "FLG_PERMANENTE", DentesDeciduos(), true);
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = 3432 AND FLG_PERMANENTE = 'S'"), "20");
    // A column other than the two whole-arch ones is never written.
    GravaFlagDentes(3432, "FLG_CARIADO = 'S', FACES", {11}, true);
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE FLG_CARIADO = 'S' AND CD_ODONTOGRAMA = 3432"), "0");
  });
}

TEST(Odontograma, HeaderAndTeethSaveUnderOneNewKeyOrNotAtAll) {
  SessaoOdontograma s;
  s.Run([&] {
    TdmVel& v = dmVel();
    auto novo = [&](int dente) {
      AbreOdontograma(v.cdsOdontograma, TOdontograma.Get_SQL(1), {});
      v.cdsOdontograma.Append();
      v.cdsOdontograma.FieldByName("CD_ODONTOGRAMA").SetAsInteger(0);
      v.cdsOdontograma.FieldByName("NMATRICULA").SetAsInteger(8);
      v.cdsOdontograma.FieldByName("DATA").SetValue(Variant::FromDate(EncodeDate(2025, 3, 12)));
      v.cdsOdontograma.FieldByName("FLG_APARELHO").SetAsString("S");
      v.cdsOdontograma.Post();
      AbreOdontograma(v.cdsCarDen, TOdontograma_dente.Get_SQL(1), {});
      for (int d : {16, dente}) {
        v.cdsCarDen.Append();
        v.cdsCarDen.FieldByName("CD_ODONTOGRAMA").SetAsInteger(0);
        v.cdsCarDen.FieldByName("CD_DENTE").SetAsInteger(d);
        v.cdsCarDen.FieldByName("FLG_CARIADO").SetAsString("S");
        v.cdsCarDen.Post();
      }
      return GravaDados({&v.cdsOdontograma, &v.cdsCarDen});
    };
    // A tooth that is not in the register fails the whole save: no header either.
    test::Executa(s.m.dbs.main, "ALTER TABLE ODONTOGRAMA_DENTE ADD CONSTRAINT CK_TESTE_DENTE CHECK (CD_DENTE < 90)");
    EXPECT_NE(novo(99), 0);
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA WHERE NMATRICULA = 8"), "2");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA NOT IN (3431, 3432)"), "0");
    // Saved: the next key after the seeded ones, on both teeth, with their audit rows.
    EXPECT_EQ(novo(36), 0);
    EXPECT_EQ(s.Um("SELECT MAX(CD_ODONTOGRAMA) FROM ODONTOGRAMA"), "3433");
    EXPECT_EQ(s.Coluna("SELECT CD_DENTE FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = 3433 ORDER BY CD_DENTE"),
              (std::vector<std::string>{"16", "36"}));
    // A header given its own key keeps it.
    AbreOdontograma(v.cdsOdontograma, TOdontograma.Get_SQL(1), {});
    v.cdsOdontograma.Append();
    v.cdsOdontograma.FieldByName("CD_ODONTOGRAMA").SetAsInteger(7001);
    v.cdsOdontograma.FieldByName("NMATRICULA").SetAsInteger(12);
    v.cdsOdontograma.FieldByName("DATA").SetValue(Variant::FromDate(EncodeDate(2025, 3, 12)));
    v.cdsOdontograma.Post();
    EXPECT_EQ(GravaDados({&v.cdsOdontograma}), 0);
    EXPECT_EQ(s.Um("SELECT NMATRICULA FROM ODONTOGRAMA WHERE CD_ODONTOGRAMA = 7001"), "12");
    // Newest first for the patient (the seed's are dated by the day the demo was made).
    AbreOdontograma(v.cdsOdontograma, TOdontograma.Get_SQL(3), {{"NMATRICULA", 8}});
    std::vector<std::string> ordem;
    for (v.cdsOdontograma.First(); !v.cdsOdontograma.Eof(); v.cdsOdontograma.Next())
      ordem.push_back(v.cdsOdontograma.FieldByName("CD_ODONTOGRAMA").AsString());
    EXPECT_EQ(ordem, (std::vector<std::string>{"3432", "3431", "3433"}));
  });
  EXPECT_EQ(test::Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'ODONTOGRAMA_DENTE'").front(), "2");
  EXPECT_EQ(test::Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'ODONTOGRAMA'").front(), "2");
}
