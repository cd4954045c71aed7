// The four counting procedures of the care reports against one fixture of June
// 2019: the parameters bound by name in the order the reports pass them and the
// columns the reports read. Units 1 and 2; patient 9701 fixed (born 04/06/1980),
// 9702 floating (born 01/01/2000). Sheets: 1 and 2 on 03/06 at unit 1 by the same
// professional and specialty (1 sent on), 3 on 04/06 at unit 1 of the floating
// patient, 4 on 05/06 at unit 2, 5 an absence at unit 1, 6 of July.
#include <gtest/gtest.h>

#include <map>

#include "data/u_funcoes_data.h"
#include "platform/core/datetime.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

// Patient 9701, born 04/06/1980, is one day short of 39 on sheet 97001 but already 39 on the
// absence 97005 and on the July sheet 97006. All three carry A09, so a sheet counted by mistake
// shows up as an extra row of age 39.
const char* const kFixture =
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('Z01', 'CLINICA TESTE', '225125');"
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('Z02', 'PEDIATRIA TESTE', '225124');"
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('9700001', 'PROFISSIONAL UM');"
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('9700002', 'PROFISSIONAL DOIS');"
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_MUNICIPIO, FLG_FLUTUANTE, DATANASCIMENTO) "
    "VALUES (9701, 'FIXO', '3199999', 'F', '1980-06-04');"
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_MUNICIPIO, FLG_FLUTUANTE, DATANASCIMENTO) "
    "VALUES (9702, 'FLUTUANTE', '3199998', 'T', '2000-01-01');"
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO, POSCONSULTA, CD_ENCAM) VALUES (1, 97001, '2019-06-03', 9701, '001', '002', 'Z01', '9700001', 'S', 5);"
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO) VALUES (1, 97002, '2019-06-03', 9701, '001', '002', 'Z01', '9700001');"
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO) VALUES (1, 97003, '2019-06-04', 9702, '001', '003', 'Z01', '9700001');"
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO) VALUES (2, 97004, '2019-06-05', 9701, '002', '002', 'Z02', '9700002');"
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO, CD_MOTIVO_FALTA) VALUES (1, 97005, '2019-06-06', 9701, '001', '002', 'Z01', '9700001', 1);"
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO) VALUES (1, 97006, '2019-07-01', 9701, '001', '002', 'Z01', '9700001');"
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 97001, 'A09');"
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 97001, 'J11');"
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 97003, 'A09');"
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 97005, 'A09');"
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 97006, 'A09');";

// Each instance gets its own databases, filled before the test body runs. `l` is built from
// dbs.main, so dbs has to stay declared above it: members are initialized in the order of
// declaration.
struct Fixture {
  test::Databases dbs = test::FreshDatabases();
  test::Leitura l{dbs.main};
  Fixture() { l.Executar(kFixture); }
  // The rows of a statement as "col/col:...", in its order.
  std::string Linhas(const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> p,
                     std::initializer_list<const char*> colunas) {
    // Parameters are matched by name, so their order in `p` does not matter. A statement without
    // rows gives an empty text.
    auto d = l.Abre(sql, p);
    std::string r;
    for (d->First(); !d->Eof(); d->Next()) {
      std::string k;
      // A slash goes in only once `k` holds something, so empty leading columns leave no trace,
      // while an empty later one still leaves its slash. Dates bring slashes of their own:
      // 03/06/2019 followed by 001 reads 03/06/2019/001.
      for (const char* c : colunas) k += (k.empty() ? "" : "/") + d->FieldByName(c).AsString();
      r += (r.empty() ? "" : " ") + k;
    }
    return r;
  }
};

// Month first, then day, with the year fixed at 2019: Dia(6, 30) is 30/06/2019.
Variant Dia(int m, int d) { return DataParam(EncodeDate(2019, m, d)); }

}  // namespace

// Checks the totals, then whole rows, then malformed unit lists. A sheet without POSCONSULTA comes
// back as N, so the two sheets of 03/06 stay separate rows of quantity 1, with 97002 (N) sorted
// ahead of 97001 (S).
TEST(ProcedimentosRel, AttendancesByUnitListAndPatientKind) {
  Fixture f;
  // The procedure returns groups with a quantity, so their sum is the number of sheets. Over no
  // rows SUM still gives one row, holding NULL, which reads as an empty text: that is why May
  // expects "" and not "0".
  const std::string sql = "SELECT CAST(SUM(QTD) AS INTEGER) AS N FROM REL_ATENDIMENTOS(:UNIDADES, :DATA1, :DATA2, :TIPO)";
  struct Caso {
    const char* unidades;
    const char* tipo;
    int de_mes, ate_mes;
    const char* esperado;
  };
  // Unit "0" means all units: sheets 97001 to 97004 make 4. Kind "N" drops the floating patient's
  // 97003 and leaves 3, "S" keeps it alone, and "X" takes both kinds. A period reaching into July
  // adds 97006 and gives 5. Blanks and leading zeros in the list do not matter.
  for (const Caso& k : std::vector<Caso>{{"0", "X", 6, 6, "4"},
                                         {"1", "X", 6, 6, "3"},
                                         {"2", "X", 6, 6, "1"},
                                         {"1,2", "X", 6, 6, "4"},
                                         {" 01 , 2 ", "X", 6, 6, "4"},
                                         {"0", "N", 6, 6, "3"},
                                         {"0", "S", 6, 6, "1"},
                                         {"1", "N", 6, 6, "2"},
                                         {"0", "X", 6, 7, "5"},
                                         {"0", "X", 5, 5, ""}}) {
    // The period starts on day 1 and ends on 31/07 for July, or on day 30 for the other months
    // used.
    EXPECT_EQ(f.Linhas(sql,
                       {{"UNIDADES", Variant(k.unidades)},
                        {"DATA1", Dia(k.de_mes, 1)},
                        {"DATA2", Dia(k.ate_mes, k.ate_mes == 7 ? 31 : 30)},
                        {"TIPO", Variant(k.tipo)}},
                       {"N"}),
              k.esperado)
        << k.unidades << " " << k.tipo;
  }
  // The grouping columns: specialty's CBO, patient's municipality, concluded flag.
  EXPECT_EQ(f.Linhas("SELECT * FROM REL_ATENDIMENTOS(:UNIDADES, :DATA1, :DATA2, :TIPO) ORDER BY DATA, POSCONSULTA",
                     {{"UNIDADES", Variant("0")}, {"DATA1", Dia(6, 1)}, {"DATA2", Dia(6, 30)}, {"TIPO", Variant("X")}},
                     {"DATA", "TIPOFICHA", "CD_TIPO_ATEND", "MEDICO", "ESPEC", "CD_CBO", "MUNICIPIO", "POSCONSULTA", "QTD"}),
            "03/06/2019/001/002/9700001/Z01/225125/3199999/N/1 03/06/2019/001/002/9700001/Z01/225125/3199999/S/1 "
            "04/06/2019/001/003/9700001/Z01/225125/3199998/N/1 05/06/2019/002/002/9700002/Z02/225124/3199999/N/1");
  // An item that is no whole number stops the call, named in the error.
  for (const char* ruim : {"1,x", "1,,2", "2;3"}) {
    // Stays empty if the call does not fail, so the search for the message below fails the test in
    // that case too.
    std::string erro;
    try {
      f.l.Abre(sql, {{"UNIDADES", Variant(ruim)}, {"DATA1", Dia(6, 1)}, {"DATA2", Dia(6, 30)}, {"TIPO", Variant("X")}});
    } catch (const std::exception& e) {
      erro = e.what();
    }
    // The empty item of "1,,2" is refused like a letter, and the semicolon does not part items, so
    // "2;3" is one bad item.
    EXPECT_NE(erro.find("Unidade inválida na lista"), std::string::npos) << ruim << ": " << erro;
    if (std::string(ruim) == "1,x") {
      EXPECT_NE(erro.find("\"x\""), std::string::npos) << erro;
    }
  }
}

// The age is the one on the day of the sheet: 97001 of 03/06 falls the day before a birthday and
// gives 38, and 97003 gives 19 for a birth on 01/01/2000. The absence of 06/06 adds nothing to
// A09.
TEST(ProcedimentosRel, DiagnosesByUnitCidAndAgeAtTheSheet) {
  Fixture f;
  EXPECT_EQ(f.Linhas("SELECT CD_UNIDADE, CD_CID, IDADE, QTD FROM ESTATISTICA_CID(:DATA1, :DATA2) "
                     "WHERE CD_CID IN ('A09', 'J11') ORDER BY 1, 2, 3",
                     {{"DATA1", Dia(6, 1)}, {"DATA2", Dia(6, 30)}}, {"CD_UNIDADE", "CD_CID", "IDADE", "QTD"}),
            "1/A09/19/1 1/A09/38/1 1/J11/38/1");
  EXPECT_EQ(f.Linhas("SELECT CD_CID FROM ESTATISTICA_CID(:DATA1, :DATA2) WHERE CD_CID IN ('A09', 'J11')",
                     {{"DATA1", Dia(5, 1)}, {"DATA2", Dia(5, 31)}}, {"CD_CID"}),
            "");
}

// For the first professional the month gives 2 days (03/06 and 04/06), 3 sheets and 1 referral,
// the CD_ENCAM of 97001. The second professional has a single sheet at unit 2.
TEST(ProcedimentosRel, DaysWorkedPerPeriodAndPerDay) {
  Fixture f;
  // The fixture does not write the units, so their names are read from the database and spliced
  // into the expected rows.
  const std::string uni1 = f.Linhas("SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = 1", {}, {"NOMEFANTASIA"});
  const std::string uni2 = f.Linhas("SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = 2", {}, {"NOMEFANTASIA"});
  // Appended straight after the procedure call, so it starts with a blank and the alias A. The
  // ORDER BY must stay last, because the per-day query adds ", A.DATA" to it. The '97' prefix
  // keeps to the fixture's professionals.
  const std::string filtro = " A WHERE A.CD_MEDICO STARTING WITH '97' ORDER BY A.CD_UNIDADE, A.CD_MEDICO";
  auto Periodo = [&](int unidade, int de, int ate) {
    return f.Linhas("SELECT * FROM R_PROF_DIAS_TRAB(:UNIDADE, :DATA1, :DATA2)" + filtro,
                    {{"UNIDADE", Variant(unidade)}, {"DATA1", Dia(6, de)}, {"DATA2", Dia(6, ate)}},
                    {"CD_UNIDADE", "CD_MEDICO", "CD_ESPEC", "NOME", "ESPECIFICACAO", "DESCRICAO", "DIAS_TRABALHADOS",
                     "TOTAL_ATENDIMENTOS", "TOTAL_ENCAMINHAMENTOS"});
  };
  // Two sheets on one day are one day worked; the absence of 06/06 counts nowhere.
  EXPECT_EQ(Periodo(0, 1, 30), "1/9700001/Z01/PROFISSIONAL UM/CLINICA TESTE/" + uni1 +
                                   "/2/3/1 2/9700002/Z02/PROFISSIONAL DOIS/PEDIATRIA TESTE/" + uni2 + "/1/1/0");
  EXPECT_EQ(Periodo(1, 1, 30), "1/9700001/Z01/PROFISSIONAL UM/CLINICA TESTE/" + uni1 + "/2/3/1");
  EXPECT_EQ(Periodo(2, 1, 30), "2/9700002/Z02/PROFISSIONAL DOIS/PEDIATRIA TESTE/" + uni2 + "/1/1/0");
  // From 06/06 on only the absence is left, and it yields no row at all, not a row of zeros.
  EXPECT_EQ(Periodo(0, 6, 30), "");
  // One row per day, and the rows add up to the period's 2/3/1: 1/2/1 on 03/06 and 1/1/0 on 04/06.
  EXPECT_EQ(
      f.Linhas("SELECT * FROM R_PROF_DIAS_TRAB_2(:UNIDADE, :DATA1, :DATA2)" + filtro + ", A.DATA",
               {{"UNIDADE", Variant(1)}, {"DATA1", Dia(6, 1)}, {"DATA2", Dia(6, 30)}},
               {"CD_MEDICO", "CD_ESPEC", "DATA", "NOME", "DIAS_TRABALHADOS", "TOTAL_ATENDIMENTOS", "TOTAL_ENCAMINHAMENTOS"}),
      "9700001/Z01/03/06/2019/PROFISSIONAL UM/1/2/1 9700001/Z01/04/06/2019/PROFISSIONAL UM/1/1/0");
}
