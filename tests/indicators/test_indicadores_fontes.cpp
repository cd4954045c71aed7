// The indicator statements beyond the pregnancies' population: the counts of the
// tests, dental sheets, vaccines, pressure measurements and glycated haemoglobin,
// the children's, hypertensive and diabetic populations, and the detail, filter and
// reason statements, by a dozen fixture patients on a schema-only database.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/sessao_main.h"
#include "indicators/u_classe_previne_brasil.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;
using vel::test::Coluna;
using vel::test::Executa;

namespace {

const char* kFonteDe = "01/05/2024";
const char* kFonteAte = "31/08/2024";
const char* kFonteDesde = "01/09/2023";

// Sheets: (unit, number, patient, date, type, specialty, professional).
#define FICHA(u, n, mat, data, tipo, esp, med)                                                                        \
  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, FLG_ESUS, " \
  "IDADE) VALUES (" u ", " n ", " mat ", '" data "', '" tipo "', '" esp "', '" med "', 'S', 0)"

const std::initializer_list<const char*> kFixtureFontes = {
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (1, 'UBS A', '1000001')",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (2, 'UBS B', '1000002')",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES, FLG_EXPORTA_ESUS_CDS) VALUES (3, 'UBS SEM ESUS', '1000003', 'N')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000001', 'AGENTE UM')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000002', 'AGENTE DOIS')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000010', 'MEDICA')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000011', 'DENTISTA')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000012', 'TECNICA')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('001', 'CLINICO', '225142')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('002', 'DENTISTA', '223208')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('003', 'AGENTE', '515105')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('005', 'TECNICO', '322205')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T01', 'INDIVIDUAL', 'AIC')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T02', 'ODONTO', 'AOI')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T03', 'PROCEDIMENTOS', 'PRC')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T04', 'VACINACAO', 'V')",
    "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (1, 'W78', 'GRAVIDEZ')",
    "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (2, 'K86', 'HIPERTENSAO')",
    "INSERT INTO CID (CD_CID, DESCRICAO) VALUES ('O24.4', 'DIABETES GESTACIONAL')",
    "INSERT INTO PNI_VACINA (CD_VACINA, DE_VACINA, SG_VACINA) VALUES (42, 'PENTAVALENTE', 'PENTA')",
    "INSERT INTO PNI_DOSE (CD_DOSE, DE_DOSE) VALUES (3, '3A DOSE')",
    // Micro-area 0001/01 under two postings; micro-area 07 under a posting without area.
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA, INE) VALUES (2, '0000002', "
    "'003', '0001', '01', '2222')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA, INE) VALUES (1, '0000001', "
    "'003', '0001', '01', '1111')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, MICROAREA, INE) VALUES (2, '0000001', '003', "
    "'07', '3333')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (1, '0000010', '001', '1111')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (1, '0000011', '002', '1111')",
    // Ana, pregnant: tests of syphilis and HIV and dental sheets.
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, AREA, MICROAREA, NCARTAO) VALUES (201, 'ANA', 'F', '0001', '01', "
    "'700000000000201')",
    FICHA("1", "11", "201", "2024-01-10", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1, ESUS_A_SIFILIS) VALUES (1, 11, 1, 'S')",
    FICHA("1", "12", "201", "2024-02-10", "T03", "005", "0000012"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_PROCED2) VALUES (1, 12, '0214010082')",
    // At a unit that does not export: HIV counts (no gate), syphilis not.
    FICHA("3", "13", "201", "2024-03-10", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_A_HIV, ESUS_A_SIFILIS) VALUES (3, 13, 'S', 'S')",
    FICHA("1", "14", "201", "2024-04-10", "T01", "001", "0000010"),
    "UPDATE FICHAATENDIMENTO SET FLG_GESTANTE = 'S' WHERE CD_UNIDADE = 1 AND NFICHA = 14",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (1, 14)",
    "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, FLG_AVALIADO) VALUES (1, 14, '0202030300', 'S')",
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1) VALUES (1, 14, '2024-04-11')",
    // Dental: by a dentist (counts), by a physician, not for e-SUS, an absence.
    FICHA("1", "15", "201", "2024-05-10", "T02", "002", "0000011"),
    FICHA("1", "16", "201", "2024-05-11", "T02", "001", "0000010"),
    FICHA("1", "17", "201", "2024-05-12", "T02", "002", "0000011"),
    "UPDATE FICHAATENDIMENTO SET FLG_ESUS = 'N' WHERE CD_UNIDADE = 1 AND NFICHA = 17",
    FICHA("1", "18", "201", "2024-05-13", "T02", "002", "0000011"),
    "UPDATE FICHAATENDIMENTO SET CD_MOTIVO_FALTA = 1 WHERE CD_UNIDADE = 1 AND NFICHA = 18",
    // Maria, 34, of micro-area 07: attended in the period and registered.
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, AREA, MICROAREA, NCARTAO, DATANASCIMENTO, ESUS_DT_ENVIO) VALUES "
    "(202, 'MARIA', 'F', '0002', '07', '700000000000202', '1990-03-01', '2024-02-01')",
    FICHA("1", "21", "202", "2024-06-01", "T01", "001", "0000010"),
    "UPDATE FICHAATENDIMENTO SET IDADE = 34 WHERE CD_UNIDADE = 1 AND NFICHA = 21",
    // Children: Bebe turns one in the period; Bebe Dois a year before; Bebe Tres
    // unidentified; Bebe Quatro of micro-area 07 (posting without area).
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, AREA, MICROAREA, NCARTAO, DATANASCIMENTO) VALUES (301, 'BEBE', "
    "'M', '0001', '01', '700000000000301', '2023-06-15')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO, DATANASCIMENTO) VALUES (302, 'BEBE DOIS', 'F', "
    "'700000000000302', '2022-06-15')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO) VALUES (303, 'BEBE TRES', 'F', '2023-07-01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, AREA, MICROAREA, NCARTAO, DATANASCIMENTO, ESUS_DT_ENVIO) VALUES "
    "(304, 'BEBE QUATRO', 'F', '0002', '07', '700000000000304', '2023-08-01', '2024-02-01')",
    FICHA("1", "31", "301", "2024-01-10", "T04", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (1, 31)",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (1, 31, 42, 1, 3)",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (1, 31, 22, 1, 3)",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (1, 31, 9, 1, 2)",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (1, 31, 10, 1, 3)",
    FICHA("3", "32", "301", "2024-02-10", "T04", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (3, 32)",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (3, 32, 43, 1, 3)",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (3, 32, 29, 1, 3)",
    FICHA("1", "33", "301", "2024-03-10", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (1, 33)",
    FICHA("1", "34", "302", "2024-01-10", "T04", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (1, 34)",
    FICHA("1", "35", "303", "2024-01-10", "T04", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (1, 35)",
    FICHA("1", "36", "304", "2024-01-10", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (1, 36)",
    // Hypertensive: Hiper's measurements in both semesters and at a unit that does
    // not export; Hiper Auto by the registration only; Hiper Sem CNS unidentified.
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, AREA, MICROAREA, NCARTAO) VALUES (401, 'HIPER', 'M', '0001', '01', "
    "'700000000000401')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO, ESUS_HIPERTENSO_ENVIO, ESUS_DT_ENVIO) VALUES (402, "
    "'HIPER AUTO', 'F', '700000000000402', 'S', '2024-03-01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO) VALUES (403, 'HIPER SEM CNS', 'M')",
    FICHA("1", "41", "401", "2023-10-10", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1, CD_PROCED1) VALUES (1, 41, 2, '0301100039')",
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, DATA2) VALUES (1, 41, '2023-10-11', '2023-10-12')",
    FICHA("1", "42", "401", "2024-06-10", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID, CD_PROCED3) VALUES (1, 42, 'I10', '0301100039')",
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1) VALUES (1, 42, '2024-06-11')",
    FICHA("3", "43", "401", "2024-07-10", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FLG_PROB_HIPERTENSAO, CD_PROCED6) VALUES (3, 43, 'S', "
    "'0301100039')",
    FICHA("1", "44", "403", "2024-06-10", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1) VALUES (1, 44, 2)",
    // Diabetic: gestational diabetes with a request by flag, one by procedure row, and
    // self-reported in the registration.
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO, ESUS_DIABETICO_ENVIO, ESUS_DT_ENVIO) VALUES (501, "
    "'DIABETICA', 'F', '700000000000501', 'S', '2024-01-05')",
    FICHA("1", "51", "501", "2024-06-15", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID, ESUS_S_HEMOGLOB) VALUES (1, 51, 'O24.4', 'S')",
    FICHA("1", "52", "501", "2024-07-15", "T03", "005", "0000012"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (1, 52)",
    "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, FLG_SOLICITADO) VALUES (1, 52, '0202010503', 'S')",
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1) VALUES (1, 52, '2024-07-16')",
    // Pregnancies as the demo's view reads them: a DUM, ends by ICPC, by an ICD of an
    // ending category and by an exact ending code; O75.2 is a pregnancy's, not an end.
    "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (4, 'W90', 'PARTO')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO) VALUES (601, 'PAULA', 'F')",
    FICHA("3", "61", "601", "2024-03-01", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1) VALUES (3, 61, 4)",
    FICHA("3", "62", "601", "2024-03-02", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID) VALUES (3, 62, 'O80.1')",
    FICHA("3", "63", "601", "2024-03-03", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID) VALUES (3, 63, 'O75.2')",
    FICHA("3", "64", "601", "2024-03-04", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID) VALUES (3, 64, 'Z37.0')",
    FICHA("3", "65", "601", "2023-09-01", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_DUM) VALUES (3, 65, '2023-06-01')",
    FICHA("3", "66", "601", "2023-10-01", "T01", "001", "0000010"),
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_DUM) VALUES (3, 66, '2023-06-01')",
};
#undef FICHA

struct IndicadoresFontes : ::testing::Test {
  static test::Databases& Dbs() {
    static test::Databases dbs = [] {
      test::Databases d = test::FreshDatabases(false);
      for (const char* sql : kFixtureFontes) Executa(d.main, sql);
      return d;
    }();
    return dbs;
  }
  std::vector<std::string> Rode(const std::string& sql) { return Coluna(Dbs().main, sql); }
  // "patient=count" per row of a count statement, sorted.
  std::vector<std::string> Contagens(const std::string& sql, const char* coluna) {
    auto v = Rode("SELECT Q.NMATRICULA || '=' || Q." + std::string(coluna) + " FROM (" + sql + ") Q");
    std::sort(v.begin(), v.end());
    return v;
  }
  // One column of every row, in the statement's order.
  std::vector<std::string> Campo(const std::string& sql, const std::string& coluna) {
    return Rode("SELECT Q." + coluna + " FROM (" + sql + ") Q");
  }
};

using ListaFontes = std::vector<std::string>;

TEST_F(IndicadoresFontes, CountsOfEachIndicatorPartByGateExportAndCode) {
  struct Caso {
    int ind, parte;
    bool exp;
    const char* coluna;
    ListaFontes esperado;
  } casos[] = {
      {2, 1, false, "QTD_AVALIADOS", {"201=2"}},  // the flag and the procedure column; unit 3 does not export
      {2, 1, true, "QTD_AVALIADOS", {}},
      {2, 2, false, "QTD_TESTADOS", {"201=2"}},  // unit 3 counts here, and the evaluated procedure row
      {2, 2, true, "QTD_TESTADOS", {"201=1"}},
      {3, 1, false, "QTD_ODONTOLOGICAS", {"201=2"}},  // a dentist's e-SUS dental sheets (the absence too)
      {3, 2, false, "QTD_ODONTOLOGICAS", {"201=2"}},  // any part
      {5, 1, false, "QTD_3D_PENTA", {"301=1"}},
      {5, 2, false, "QTD_3D_POLIO", {"301=1"}},
      {5, 3, false, "QTD_3D_HEXA", {}},  // only at the unit that does not export
      {5, 4, false, "QTD_3D_ACE", {"301=1"}},
      {5, 5, false, "QTD_3D_HB", {}},  // second dose only
      {6, 1, false, "QTD_AFERICOES_SEMESTRE1", {"401=2"}},
      {6, 1, true, "QTD_AFERICOES_SEMESTRE1", {"401=1"}},   // DATA2
      {6, 2, false, "QTD_AFERICOES_SEMESTRE2", {"401=2"}},  // the period only, no gate
      {6, 2, true, "QTD_AFERICOES_SEMESTRE2", {}},
      {6, 3, false, "QTD_CONSULTAS", {"401=2", "403=1"}},  // identification is the population's
      {6, 3, true, "QTD_CONSULTAS", {"401=1"}},            // DATA1
      {7, 1, false, "QTD_SOLICITACOES", {"501=2"}},
      {7, 1, true, "QTD_SOLICITACOES", {"501=1"}},
      {7, 2, false, "QTD_CONSULTAS", {"501=1"}},  // O24.4 meets the diabetes condition
  };
  for (const auto& c : casos)
    EXPECT_EQ(
        Contagens(TIndicadores::Numerador(c.ind, 2024, c.parte, "", kFonteDe, kFonteAte, kFonteDesde, c.exp), c.coluna),
        c.esperado)
        << c.ind << "/" << c.parte << (c.exp ? " exp" : "");
}

TEST_F(IndicadoresFontes, PopulationsOncePerPatientWithTheAgentOfTheirMicroArea) {
  struct Caso {
    int ind, parte;
    ListaFontes esperado;  // patient:origin:agent's unit, one per row
  } casos[] = {
      // Bebe at two sheets and two postings: once, unit 1's agent. Maria's and Bebe
      // Quatro's micro-area has a posting without area: not for the sheets' populations,
      // yes for the registration's.
      {4, 1, {"202:A:"}},  {4, 2, {"202:E:2"}}, {5, 1, {"301:V:1"}}, {5, 2, {"301:A:1", "304:A:"}},
      {5, 3, {"304:E:2"}}, {6, 1, {"401:F:1"}}, {6, 2, {"402:P:"}},  {7, 1, {"501:F:"}},
      {7, 2, {"501:P:"}},
  };
  for (const auto& c : casos) {
    std::string sql = TIndicadores::Denominador(c.ind, 2024, c.parte, kFonteDe, kFonteAte, kFonteDesde);
    auto v = Rode("SELECT Q.NMATRICULA || ':' || Q.ORIGEM || ':' || COALESCE(CAST(Q.CD_UNIDADE AS VARCHAR(5)), '') FROM (" +
                  sql + ") Q");
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, c.esperado) << c.ind << "/" << c.parte;
  }
  // The children's and the chronic patients' leading and own columns.
  const std::string d5 = TIndicadores::Denominador(5, 2024, 1, kFonteDe, kFonteAte, kFonteDesde);
  EXPECT_EQ(Campo(d5, "INE_AGENTE || Q.QTD_CRIANCAS || Q.FLG_3D_PENTA || Q.FLG_3D_HB || Q.QTD_CONTAR"),
            ListaFontes{"11111NN0"});
  const std::string d6 = TIndicadores::Denominador(6, 2024, 1, kFonteDe, kFonteAte, kFonteDesde);
  EXPECT_EQ(Campo(d6, "QTD_HIPERTENSOS || Q.QTD_AFERICOES_SEMESTRE1 || Q.QTD_AFERICOES_SEMESTRE2 || Q.FLG_OK"),
            ListaFontes{"100NÃO"});
}

TEST_F(IndicadoresFontes, PartsOfAnIndicatorGiveOneRowShapeWithTheRowsWidths) {
  test::Leitura l(Dbs().main);
  auto forma = [&](int ind, int parte) {
    auto cds = l.Abre(TIndicadores::Denominador(ind, 2024, parte, kFonteDe, kFonteAte, kFonteDesde));
    std::vector<std::string> v;
    for (const TFieldDef& f : cds->FieldDefs)
      v.push_back(f.Name + ":" + std::to_string(static_cast<int>(f.DataType)) + ":" + std::to_string(f.Size));
    return v;
  };
  struct Partes {
    int ind;
    std::vector<int> partes;
  } casos[] = {{4, {1, 2}}, {5, {1, 2, 3}}, {6, {1, 2}}, {7, {1, 2}}};
  for (const auto& c : casos) {
    auto primeira = forma(c.ind, c.partes[0]);
    for (int parte : c.partes) {
      auto f = forma(c.ind, parte);
      // Part 2 of cytology adds the age at the window's end, last.
      if (c.ind == 4 && parte == 2) {
        ASSERT_FALSE(f.empty());
        EXPECT_EQ(f.back().substr(0, 6), "IDADE:");
        f.pop_back();
      }
      EXPECT_EQ(f, primeira) << c.ind << "/" << parte;
    }
  }
  // The leading columns and the widths the computation writes into.
  auto cds = l.Abre(TIndicadores::Denominador(1, 2024, 1, kFonteDe, kFonteAte, kFonteDesde));
  const char* primeiras[] = {"ORIGEM",     "NMATRICULA", "NOME",      "NCARTAO",        "CPF",           "AREA",
                             "MICROAREA",  "FONE",       "CELULAR",   "DATANASCIMENTO", "ESUS_DT_ENVIO", "CD_UNIDADE",
                             "NM_UNIDADE", "CD_CNES",    "CD_AGENTE", "NM_AGENTE",      "INE_AGENTE",    "CD_UNIDADE_FA"};
  for (size_t i = 0; i < std::size(primeiras); ++i) EXPECT_EQ(cds->FieldDefs.at(i).Name, primeiras[i]);
  struct Largura {
    const char* campo;
    int tamanho;
  } larguras[] = {{"ORIGEM", 1},         {"NM_UNIDADE_FA", 80},   {"CD_MEDICO_FA", 7},           {"NM_MEDICO_FA", 60},
                  {"INE_MEDICO_FA", 10}, {"DE_PLANO", 200},       {"DE_PLANO_DENOMINADOR", 200}, {"FLG_OK", 3},
                  {"NM_UNIDADE_FO", 80}, {"INE_PREDOMINANTE", 10}};
  for (const auto& w : larguras) {
    auto it =
        std::find_if(cds->FieldDefs.begin(), cds->FieldDefs.end(), [&](const TFieldDef& f) { return f.Name == w.campo; });
    ASSERT_NE(it, cds->FieldDefs.end()) << w.campo;
    EXPECT_EQ(it->Size, w.tamanho) << w.campo;
  }
}

TEST_F(IndicadoresFontes, TheDemosPregnancyViewOnePregnancyAndEachEnd) {
  EXPECT_EQ(Rode("SELECT V.FLG_ORIGEM || ':' || COALESCE(CAST(V.DT_DUM AS VARCHAR(10)), '') || ':' || "
                 "COALESCE(CAST(V.DT_DPP AS VARCHAR(10)), '') || ':' || COALESCE(CAST(V.DT_FIM AS VARCHAR(10)), '') "
                 "FROM VESUS_GESTANTES V WHERE V.NMATRICULA = 601 ORDER BY 1"),
            (ListaFontes{"A:2023-06-01:2024-03-07:", "B:::2024-03-01", "B:::2024-03-02", "B:::2024-03-04"}));
}

TEST_F(IndicadoresFontes, DetailOfThePatientNewestFirstWithItsOwnColumns) {
  struct Caso {
    int ind;
    const char* mat;
    const char* coluna;
    ListaFontes esperado;
  } casos[] = {
      // Pregnancy or the sheet's pregnant flag at exporting units.
      {2,
       "201",
       "NFICHA || ':' || COALESCE(Q.PROC_A_HIV, '') || ':' || TRIM(COALESCE(Q.FAI_P_TRSIFILI, ''))",
       {"14:0202030300:", "11::"}},
      {3, "201", "NFICHA || ':' || Q.ESPECIALIDADE", {"17:DENTISTA", "15:DENTISTA"}},  // no absence, no physician's
      {5,
       "301",
       "NFICHA || ':' || Q.CD_VACINA || ':' || Q.CD_DOSE || ':' || COALESCE(Q.SG_VACINA, '')",
       {"31:42:3:PENTA", "31:22:3:", "31:9:2:"}},
      {6,
       "401",
       "NFICHA || ':' || TRIM(Q.CD_PROCED) || ':' || TRIM(Q.CD_CIAP) || ':' || TRIM(Q.CD_CID) || ':' || "
       "COALESCE(CAST(Q.DATA1 AS VARCHAR(10)), '')",
       {"42:0301100039::I10:2024-06-11", "41:0301100039:K86::2023-10-11"}},
      {7,
       "501",
       "NFICHA || ':' || TRIM(Q.CD_PROCED) || ':' || TRIM(Q.CD_CID) || ':' || Q.PROFISSIONAL",
       {"52:0202010503::TECNICA", "51::O24.4:MEDICA"}},
  };
  for (const auto& c : casos) {
    auto v = Campo(TIndicadores::Detalhe(c.ind, 2024, c.mat, kFonteDe, kFonteAte, kFonteDesde), c.coluna);
    ListaFontes esperado = c.esperado;
    // The lines of one sheet come in any order.
    if (c.ind == 5) std::sort(v.begin(), v.end()), std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(v, esperado) << c.ind;
  }
}

TEST_F(IndicadoresFontes, FilterSourcesAndReasons) {
  // The sheets of a posting that feed the filter lists, newest first per patient.
  EXPECT_EQ(
      Campo(TIndicadores::Filtro(1, 2024, kFonteDe, kFonteAte, kFonteDesde), "NMATRICULA || ':' || Q.INE || ':' || Q.NOME"),
      (ListaFontes{"201:1111:MEDICA", "501:1111:MEDICA"}));  // O24.4 is a pregnancy code too
  auto equipes = Rode("SELECT A || ':' || B || ':' || C FROM (" +
                      TIndicadores::Filtro(2, 2024, kFonteDe, kFonteAte, kFonteDesde) + ") Q (A, B, C)");
  std::sort(equipes.begin(), equipes.end());
  EXPECT_EQ(equipes, (ListaFontes{"201:1111:1", "501:1111:1"}));
  // Dental e-SUS sheets at a posting, whoever attended (the absence too).
  EXPECT_EQ(Campo(TIndicadores::Filtro(3, 2024, kFonteDe, kFonteAte, kFonteDesde), "DATA || ':' || Q.NOME"),
            (ListaFontes{"2024-05-13:DENTISTA", "2024-05-11:MEDICA", "2024-05-10:DENTISTA"}));
  EXPECT_EQ(Campo(TIndicadores::Filtro(5, 2024, kFonteDe, kFonteAte, kFonteDesde), "NMATRICULA || ':' || Q.DATA"),
            (ListaFontes{"301:2024-01-10", "302:2024-01-10", "303:2024-01-10"}));
  // Why Diabetica is diabetic: her sheet first, then the registration.
  // (Its two NOME columns, the patient's and the professional's, are renamed here.)
  const char* colunas = ") Q (C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17)";
  EXPECT_EQ(
      Rode("SELECT Q.C9 || ':' || COALESCE(Q.C15, '') || ':' || COALESCE(Q.C17, '') || ':' || COALESCE(Q.C14, '') FROM (" +
           TIndicadores::Motivo(7, 2024, "501", kFonteDe, kFonteAte, kFonteDesde) + colunas),
      (ListaFontes{"2024-06-15:O24.4 - DIABETES GESTACIONAL::MEDICA", "2024-01-05::DIABETES AUTORREFERIDA (CADASTRO):"}));
  EXPECT_EQ(Rode("SELECT Q.C17 FROM (" + TIndicadores::Motivo(6, 2024, "402", kFonteDe, kFonteAte, kFonteDesde) + colunas),
            ListaFontes{"HIPERTENSAO AUTORREFERIDA (CADASTRO)"});
}

}  // namespace

namespace {

// The last attendance of indicators 4, 6 and 7 on a database of its own: two sheets
// on the last day, newer sheets that do not qualify, sheets outside the window.
#define ULTIMA(u, n, mat, data, tipo, med)                                                                            \
  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, FLG_ESUS, " \
  "IDADE) VALUES (" u ", " n ", " mat ", '" data "', '" tipo "', '001', '" med "', 'S', 40)"
#define COMPLEMENTO(u, n) "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (" u ", " n ")"

const std::initializer_list<const char*> kFixtureUltima = {
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (1, 'UBS A', '1000001')",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES, FLG_EXPORTA_ESUS_CDS) VALUES (3, 'UBS SEM ESUS', '1000003', 'N')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000010', 'MEDICA')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000013', 'MEDICO')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000099', 'SEM POSTO')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('001', 'CLINICO', '225142')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T01', 'INDIVIDUAL', 'AIC')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T03', 'PROCEDIMENTOS', 'PRC')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T04', 'VACINACAO', 'V')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (1, '0000010', '001', '1111')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (1, '0000013', '001', '1313')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (3, '0000010', '001', '3333')",
    // Lia: an earlier sheet, two on her last day (the later hour's comes first), and
    // newer ones at a unit that does not export, of vaccination and after the window.
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO) VALUES (701, 'LIA', 'F', '700000000000701')",
    ULTIMA("1", "71", "701", "2024-06-01", "T01", "0000010"),
    COMPLEMENTO("1", "71"),
    ULTIMA("1", "72", "701", "2024-07-01", "T01", "0000013"),
    COMPLEMENTO("1", "72"),
    "UPDATE FICHAATENDIMENTO SET HORA = '08:00' WHERE CD_UNIDADE = 1 AND NFICHA = 72",
    ULTIMA("1", "73", "701", "2024-07-01", "T01", "0000010"),
    COMPLEMENTO("1", "73"),
    "UPDATE FICHAATENDIMENTO SET HORA = '10:00' WHERE CD_UNIDADE = 1 AND NFICHA = 73",
    ULTIMA("3", "74", "701", "2024-08-01", "T01", "0000010"),
    COMPLEMENTO("3", "74"),
    ULTIMA("1", "75", "701", "2024-08-02", "T04", "0000010"),
    COMPLEMENTO("1", "75"),
    ULTIMA("1", "76", "701", "2024-09-10", "T01", "0000010"),
    COMPLEMENTO("1", "76"),
    // Rita: her newest sheet is of procedures (indicator 4's, not 6's).
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO) VALUES (702, 'RITA', 'F', '700000000000702')",
    ULTIMA("1", "77", "702", "2024-05-05", "T01", "0000010"),
    COMPLEMENTO("1", "77"),
    ULTIMA("1", "78", "702", "2024-08-20", "T03", "0000013"),
    COMPLEMENTO("1", "78"),
    // Vera: newer sheets by a professional without a posting and without a complement.
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO) VALUES (703, 'VERA', 'F', '700000000000703')",
    ULTIMA("1", "79", "703", "2023-12-01", "T01", "0000010"),
    COMPLEMENTO("1", "79"),
    ULTIMA("1", "80", "703", "2024-08-02", "T01", "0000099"),
    COMPLEMENTO("1", "80"),
    ULTIMA("1", "81", "703", "2024-08-01", "T01", "0000010"),
    // Ines: her only sheet before the last year, inside indicator 4's three.
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO) VALUES (704, 'INES', 'F', '700000000000704')",
    ULTIMA("1", "82", "704", "2023-08-01", "T01", "0000013"),
    COMPLEMENTO("1", "82"),
    // A sheet of nobody registered.
    ULTIMA("1", "83", "799", "2024-07-01", "T01", "0000010"),
    COMPLEMENTO("1", "83"),
};
#undef ULTIMA
#undef COMPLEMENTO

TEST(IndicadoresUltimoAtendimento, EachPatientsLastDayOfQualifyingSheetsTheLaterHourFirst) {
  static test::Databases dbs = [] {
    test::Databases d = test::FreshDatabases(false);
    for (const char* sql : kFixtureUltima) Executa(d.main, sql);
    return d;
  }();
  const char* desde3 = "01/09/2021";
  struct Caso {
    int ind;
    const char* desde;
    const char* mat;
    ListaFontes esperado;
  } casos[] = {
      {6,
       kFonteDesde,
       "",
       {"701:2024-07-01:1:0000010:1111:MEDICA", "701:2024-07-01:1:0000013:1313:MEDICO",
        "702:2024-05-05:1:0000010:1111:MEDICA", "703:2023-12-01:1:0000010:1111:MEDICA"}},
      {7,
       kFonteDesde,
       "0",
       {"701:2024-07-01:1:0000010:1111:MEDICA", "701:2024-07-01:1:0000013:1313:MEDICO",
        "702:2024-05-05:1:0000010:1111:MEDICA", "703:2023-12-01:1:0000010:1111:MEDICA"}},
      {4,
       desde3,
       "",
       {"701:2024-07-01:1:0000010:1111:MEDICA", "701:2024-07-01:1:0000013:1313:MEDICO",
        "702:2024-08-20:1:0000013:1313:MEDICO", "703:2023-12-01:1:0000010:1111:MEDICA",
        "704:2023-08-01:1:0000013:1313:MEDICO"}},
      // One patient, as her re-evaluation reads her.
      {6, kFonteDesde, "703", {"703:2023-12-01:1:0000010:1111:MEDICA"}},
      {4, desde3, "704", {"704:2023-08-01:1:0000013:1313:MEDICO"}},
      {6, kFonteDesde, "704", {}},
  };
  for (const Caso& c : casos) {
    const std::string sql = TIndicadores::Filtro(c.ind, 2024, kFonteDe, kFonteAte, c.desde, c.mat);
    EXPECT_EQ(Coluna(dbs.main,
                     "SELECT Q.NMATRICULA || ':' || Q.DATA || ':' || Q.CD_UNIDADE || ':' || Q.CD_MEDICO || ':' || "
                     "Q.INE || ':' || Q.NOME FROM (" +
                         sql + ") Q"),
              c.esperado)
        << c.ind << " " << c.mat;
  }
}

}  // namespace
