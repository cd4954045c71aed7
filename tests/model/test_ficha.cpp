// The record-level texts of a sheet, its procedures (dental ones included), its
// diagnoses and its production, on the demo sheets of 10 to 12 March 2025.
#include <gtest/gtest.h>

#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "model_teste.h"

using namespace vel;
using namespace vel::test;

namespace {

using V = std::vector<std::string>;

// Lucas's sheet 3 of unit 2 has a procedure on tooth 11, one on sextant 2 and one
// on the whole mouth; the fixture adds one on the upper arch, a health-plan
// procedure on sheet 1, a discharged observation and production of a trip.
const char* kFixtureFicha = R"(
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_ARCADA) VALUES (2, 3, 100, '0101020058', 1);
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, ID_PROCED) VALUES (2, 1, 101, '0301010064', 2);
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, FLG_OBSERVACAO, DT_ALTA)
  VALUES (1, 20, '2025-03-01', '10:00', 12, '001', '0000001', 'S', '2025-03-02');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, CD_PROCED, CD_ESPEC, NFICHA, CD_CID, CD_FXETA)
  VALUES (2, 20, '2025-03-10', '0301100039', '001', 2, 'Z34.9', '04');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, CD_PROCED, CD_ESPEC, CD_VIAGEM) VALUES (1, 21, '2025-03-10', '0301100039', '001', 77);
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, CD_PROCED, CD_ESPEC, CD_VIAGEM) VALUES (2, 22, '2025-03-10', '0301100039', '001', 77);
)";

class Ficha : public ::testing::Test {
 protected:
  void SetUp() override { dm.Executar(kFixtureFicha); }
  V Ler(const TClasse_Base& c, int tipo, const Parametros& ps, const std::vector<std::string>& colunas,
        bool ordenar = false) {
    auto cds = Abrir(dm, c.Get_SQL(tipo), ps);
    V l = Linhas(*cds, colunas);
    if (ordenar) std::sort(l.begin(), l.end());
    return l;
  }
  Databases dbs = FreshDatabases();
  Leitura dm{dbs.main};
};

const Parametros kFicha23 = {{"CD_UNIDADE", 2}, {"NFICHA", 3}};

}  // namespace

TEST_F(Ficha, ProceduresOfASheet) {
  struct Caso {
    int tipo;
    Parametros ps;
    std::vector<std::string> cols;
    V linhas;
  };
  const Caso casos[] = {
      {2,
       {{"CD_UNIDADE", 2}, {"NFICHA", 1}},
       {"CODIGO", "PROCED", "DESCRICAO", "COD_SUS"},
       {"1|CONSULTA MÉDICA EM ATENÇÃO BÁSICA|HIPERTENSÃO ESSENCIAL (PRIMÁRIA)|-"}},
      {17,
       {{"CD_UNIDADE", 2}, {"NFICHA", 1}},
       {"CODIGO", "COD_SUS", "DE_PROCED"},
       {"101|10101012|CONSULTA EM CONSULTÓRIO (NO HORÁRIO NORMAL OU PREESTABELECIDO)"}},
      {2, {{"CD_UNIDADE", 2}, {"NFICHA", 6}}, {"CD_PROCED", "FLG_RAAS"}, {"0301080208|S"}},
      {10, kFicha23, {"CODIGO", "CD_DENTE"}, {"13|11"}},
      {11, kFicha23, {"CODIGO", "CD_SEXTANTE"}, {"14|2"}},
      {12, kFicha23, {"CODIGO", "CD_ARCADA"}, {"100|1"}},
      {15, kFicha23, {"CODIGO", "FLG_BOCA"}, {"15|S"}},
      // with the patient: only when the sheet is the patient's
      {3,
       {{"CD_UNIDADE", 1}, {"NFICHA", 1}, {"NMATRICULA", 5}},
       {"CODIGO", "CD_PROCED_1", "NMATRICULA"},
       {"7|0301010064|5", "8|0214010015|5"}},
      {3, {{"CD_UNIDADE", 1}, {"NFICHA", 1}, {"NMATRICULA", 4}}, {"CODIGO"}, {}},
      // a sheet without procedures: none in 4, its own row in 8
      {4, {{"CD_UNIDADE", 2}, {"NFICHA", 4}}, {"CODIGO"}, {}},
      {8, {{"CD_UNIDADE", 2}, {"NFICHA", 4}}, {"CODIGO", "NMATRICULA", "PROCED"}, {"-|6|-"}},
      {16, {{"CD_UNIDADE", 1}, {"NFICHA", 1}}, {"CD_PROCED"}, {"0301010064"}},
      {7, {{"CD_UNIDADE", 1}, {"NFICHA", 1}}, {"HORA", "CD_PROCED"}, {"07:30:00|0214010015", "07:30:00|0301010064"}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Ler(TProcedficha, c.tipo, c.ps, c.cols, c.tipo == 7 || c.tipo == 3), c.linhas) << c.tipo;
  EXPECT_EQ(Ler(TProcedesus, 2, {{"CD_UNIDADE", 2}, {"NFICHA", 1}}, {"CD_PROCED", "DE_PROCED", "QTD_PROCED"}),
            V{"0301100039|AFERIÇÃO DE PRESSÃO ARTERIAL|1"});
  // The diagnoses of a sheet that no procedure carries.
  EXPECT_EQ(Ler(TCidficha, 5, {{"CD_UNIDADE", 1}, {"NFICHA", 1}}, {"CD_CID", "DESCRICAO"}),
            V{"I10|HIPERTENSÃO ESSENCIAL (PRIMÁRIA)"});
  EXPECT_EQ(Ler(TCidficha, 7, {{"CD_UNIDADE", 1}, {"NFICHA", 1}}, {"CD_CID"}, true), (V{"E11.9", "I10"}));
  EXPECT_EQ(Ler(TCidficha, 3, {{"NMATRICULA", 1}}, {"NFICHA", "CD_CID"}), (V{"8|I10", "1|I10"}));
}

TEST_F(Ficha, DentalHistoriesRepeatSextantAndArchProceduresOverTheirTeeth) {
  V todos = Ler(TProcedficha, 13, {{"NMATRICULA", 3}}, {"CD_DENTE", "ORDEM", "CD_PROCED"});
  auto conta = [&](const std::string& ordem) {
    return std::count_if(todos.begin(), todos.end(),
                         [&](const std::string& l) { return l.find("|" + ordem + "|") != std::string::npos; });
  };
  EXPECT_EQ(conta("0"), 1);   // tooth 11
  EXPECT_EQ(conta("1"), 12);  // the six permanent and six deciduous teeth of sextant 2
  EXPECT_EQ(conta("2"), 26);  // the sixteen upper permanent teeth and the ten deciduous
  EXPECT_EQ(todos.front(), "11|0|0307010031");
  struct Caso {
    int dente;
    V linhas;
  };
  for (const Caso& c :
       {Caso{11, {"0|0307010031", "1|0101020058", "2|0101020058"}}, Caso{24, {"2|0101020058"}}, Caso{31, {}}})
    EXPECT_EQ(Ler(TProcedficha, 14, {{"NMATRICULA", 3}, {"CD_DENTE", c.dente}}, {"ORDEM", "CD_PROCED"}, true), c.linhas)
        << c.dente;
  EXPECT_EQ(Ler(TProcedficha, 6, {{"NMATRICULA", 3}, {"CD_DENTE", 11}}, {"DE_DENTE", "MEDICO", "NOMEFANTASIA"}),
            V{"DENTE 11|MARINA ALVES PEREIRA|ESF VILA NOVA"});
}

TEST_F(Ficha, RecordLevelVariantsOfTheSheet) {
  struct Caso {
    int tipo;
    Parametros ps;
    std::vector<std::string> cols;
    V linhas;
  };
  const Caso casos[] = {
      // a sheet of the day, or an observation still open from an earlier day
      {21,
       {{"CD_UNIDADE", 1}, {"NFICHA", 3}, {"DATA", Data(2025, 3, 12)}},
       {"NFICHA", "PACIENTE"},
       {"3|CECÍLIA MENDES ROCHA"}},
      {21, {{"CD_UNIDADE", 1}, {"NFICHA", 1}, {"DATA", Data(2025, 3, 12)}}, {"NFICHA"}, {}},
      {21, {{"CD_UNIDADE", 1}, {"NFICHA", 20}, {"DATA", Data(2025, 3, 12)}}, {"NFICHA"}, {}},
      {21, {{"CD_UNIDADE", 1}, {"NFICHA", 1}, {"DATA", Data(2025, 3, 10)}}, {"NFICHA"}, {"1"}},
      {7, {{"CD_UNIDADE", 2}}, {"MAX"}, {"2485"}},  // the procedure export demo's sheets
      {37, {{"CD_UNIDADE", 2}, {"NFICHA", 1}}, {"NFICHA"}, {"8"}},
      {5, {{"CD_UNIDADE", 2}, {"DATA", Data(2025, 3, 10)}}, {"CD_ESPEC", "QTD"}, {"001|3"}},
      {3,
       {{"NMATRICULA", 1}},
       {"CD_UNIDADE", "NFICHA", "PACIENTE", "MEDICO", "DE_RISCO"},
       {"2|8|JOÃO BATISTA DOS SANTOS|MARINA ALVES PEREIRA|POUCO URGENTE",
        "2|1|JOÃO BATISTA DOS SANTOS|MARINA ALVES PEREIRA|POUCO URGENTE"}},
      {11, {{"NMATRICULA", 5}}, {"CD_UNIDADE", "NFICHA"}, {"1|1"}},
      {2,
       {{"CD_UNIDADE", 2}, {"NFICHA", 2}},
       {"TIPOFICHA", "MUNICIPIO_U", "MUNICIPIO_P", "TIPO_CIH", "CD_SIA_S", "AGENDA"},
       {"CONSULTA MÉDICA|SERRA DO VALE|SERRA DO VALE|0|-|2"}},  // the appointment it realised
  };
  for (const Caso& c : casos) EXPECT_EQ(Ler(TFichaatendimento, c.tipo, c.ps, c.cols), c.linhas) << c.tipo;
  // The filter clause appended to a query on alias F.
  auto f = Abrir(dm, "SELECT F.NFICHA FROM FICHAATENDIMENTO F" + TFichaatendimento.Get_SQL(6),
                 {{"UNIDADE", 2},
                  {"DATA", Data(2025, 3, 10)},
                  {"CD_MEDICO", ""},
                  {"TODOS", "T"},
                  {"HORAINI", Variant::FromTime(EncodeTime(8, 15, 0, 0))},
                  {"HORAFIM", Variant::FromTime(EncodeTime(9, 0, 0, 0))}});
  EXPECT_EQ(Linhas(*f, {"NFICHA"}), (V{"2", "3"}));
  // The print record of a sheet with its e-SUS complement and pregnancy.
  auto impressa = Abrir(dm, TFichaatendimento.Get_SQL(18), {{"CD_UNIDADE", 2}, {"NFICHA", 2}});
  EXPECT_EQ(Linhas(*impressa, {"NFICHA", "NFICHA_1", "CD_CID", "CD_GESTACAO_1", "NR_SISPRENATAL", "PACIENTE", "DE_CBO"}),
            V{"2|2|Z34.9|31241|000000012345|FERNANDA OLIVEIRA LIMA|MÉDICO CLÍNICO"});
  // The TUSS code of the mapping exists in two tables: one row for each candidate.
  auto convenio = Abrir(dm, TFichaatendimento.Get_SQL(30), {{"CD_UNIDADE", 2}, {"NFICHA", 1}});
  EXPECT_EQ(Linhas(*convenio, {"CODIGO", "ID_PROCED", "ID_PROCED_AMB", "ID_PROCED_1", "ID_PROCED_2", "ID_PROCED_3"}),
            (V{"1|-|3|2|3|-", "1|-|3|4|3|-", "101|2|3|2|3|-", "101|2|3|4|3|-"}));
}

TEST_F(Ficha, ProductionOfASheetATripAndItsNames) {
  EXPECT_EQ(Ler(TProducao, 2, {{"CD_UNIDADE", 2}, {"NFICHA", 2}}, {"NPRODUCAO", "DESCRICAO", "DESCRICAO_1"}, true),
            (V{"20|SUPERVISÃO DE GRAVIDEZ NORMAL, NÃO ESPECIFICADA|15 A 59 ANOS", "2|-|-"}));
  EXPECT_EQ(Ler(TProducao, 8, {{"CD_UNIDADE", 2}, {"NFICHA", 2}}, {"NPRODUCAO"}), V{"2"});
  EXPECT_EQ(Ler(TProducao, 4, {{"CD_VIAGEM", 77}}, {"CD_UNIDADE", "NPRODUCAO"}, true), (V{"1|21", "2|22"}));
  EXPECT_EQ(Ler(TProducao, 5, {{"CD_UNIDADE", 2}, {"NFICHA", 4}}, {"NPRODUCAO", "PROCEDIMENTO", "CID"}),
            V{"4|AVALIAÇÃO ANTROPOMÉTRICA|EXAME MÉDICO GERAL"});
  auto sem = Abrir(dm, TProducao.Get_SQL(7), {{"CD_UNIDADE", 2}, {"NFICHA", 2}});
  EXPECT_EQ(sem->FindField("CR_MEDICO"), nullptr);
  auto gen = Abrir(dm, TProducao.Get_SQL(14), {{"CD_UNIDADE", 2}, {"NPRODUCAO", 1}});
  EXPECT_EQ(Linhas(*gen, {"NPRODUCAO", "FLG_GENERICO", "NCR_MEDICO"}), V{"1|N|54321"});
}
