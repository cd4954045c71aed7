// Monthly billing of the sheets' procedures and of production: production counts,
// consolidated and individual BPA and RAAS, on one fixture month at two units.
#include <gtest/gtest.h>

#include <map>

#include "model/u_classe_procedficha.h"
#include "model/u_classe_procedsadt.h"
#include "model/u_classe_producao.h"
#include "model_teste.h"

using namespace vel;
using namespace vel::test;

namespace {

using V = std::vector<std::string>;

// March 2030. Unit 91 holds the qualifications 0404 and 0201, unit 92 none.
// Procedures (registration / rule):
//   A 01          B 02          C BB, no rule   D BB / 0001     E CC / 0004
//   S 02, billed in BPA as T (01, age checked)  W 01 and BB     X DD / 0002
//   R AA (RAAS)
// Specialty 009 has no CBO; professional 0000009 has no national card; plan 90 is
// a private plan (type 1), plan 91 a plan of type 0.
const char* kFixture = R"(
INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (91, 'POLICLÍNICA HABILITADA', 9100001);
INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (92, 'POSTO RURAL', 9200002);
INSERT INTO CADUNI_HABILITACAO (CD_UNIDADE, CD_HABILITACAO) VALUES (91, '0404');
INSERT INTO CADUNI_HABILITACAO (CD_UNIDADE, CD_HABILITACAO) VALUES (91, '0201');
INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (91, '01', '0001');
INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('009', 'SEM CBO', NULL);
INSERT INTO CADMEDICO (CD_MEDICO, NOME, CNS) VALUES ('0000009', 'SEM CARTÃO', NULL);
INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, MICROAREA) VALUES (91, '0000001', '001', '0009100001', '03');
INSERT INTO CONVENIOS (CD_CONVENIO, NOME, TIPO_CIH) VALUES (90, 'PLANO PARTICULAR', '1');
INSERT INTO CONVENIOS (CD_CONVENIO, NOME, TIPO_CIH) VALUES (91, 'PLANO SUS', '0');
INSERT INTO CADPROCED (CD_PROCED, NOME, VALIDA_IDADE) VALUES ('A', 'A', 'N');
INSERT INTO CADPROCED (CD_PROCED, NOME, VALIDA_IDADE) VALUES ('B', 'B', 'N');
INSERT INTO CADPROCED (CD_PROCED, NOME, VALIDA_IDADE) VALUES ('C', 'C', 'N');
INSERT INTO CADPROCED (CD_PROCED, NOME, VALIDA_IDADE) VALUES ('D', 'D', 'N');
INSERT INTO CADPROCED (CD_PROCED, NOME, VALIDA_IDADE) VALUES ('E', 'E', 'N');
INSERT INTO CADPROCED (CD_PROCED, NOME, VALIDA_IDADE, CD_BPA) VALUES ('S', 'S', 'N', 'T');
INSERT INTO CADPROCED (CD_PROCED, NOME, VALIDA_IDADE) VALUES ('T', 'T', 'S');
INSERT INTO CADPROCED (CD_PROCED, NOME, VALIDA_IDADE) VALUES ('W', 'W', 'N');
INSERT INTO CADPROCED (CD_PROCED, NOME, VALIDA_IDADE) VALUES ('X', 'X', 'N');
INSERT INTO CADPROCED (CD_PROCED, NOME, VALIDA_IDADE) VALUES ('R', 'R', 'N');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('A', '01');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('B', '02');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('C', 'BB');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('D', 'BB');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('E', 'CC');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('S', '02');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('T', '01');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('W', '01');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('W', 'BB');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('X', 'DD');
INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('R', 'AA');
INSERT INTO PREG (CD_PROCED, CD_REGRA) VALUES ('D', '0001');
INSERT INTO PREG (CD_PROCED, CD_REGRA) VALUES ('E', '0004');
INSERT INTO PREG (CD_PROCED, CD_REGRA) VALUES ('X', '0002');
UPDATE CADSOCIAL SET CD_LOGRADOURO = 2 WHERE NMATRICULA = 1;
UPDATE CADSOCIAL SET CELULAR = NULL WHERE NMATRICULA = 10;

INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 1, '2030-03-05', 1, 71, '001', '0000001');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 2, '2030-03-06', 11, 39, '001', '0000001');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO, CD_CONVENIO) VALUES (91, 3, '2030-03-07', 1, 71, '001', '0000001', 90);
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 4, '2030-03-08', 1, 71, '009', '0000001');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 5, '2030-03-09', 1, 71, '001', '0000009');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO, FLG_RAAS, DT_ADMISSAO_RAAS) VALUES (91, 6, '2030-03-10', 10, 42, '001', '0000001', 'S', '2030-03-01');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 7, '2030-04-01', 1, 71, '001', '0000001');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO, CD_CONVENIO) VALUES (91, 8, '2030-03-11', 1, 71, '001', '0000001', 91);
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO, FLG_RAAS, CD_DESTINO_RAAS, FLG_LOCAL_RAAS) VALUES (91, 9, '2030-03-12', 12, 31, '001', '0000001', 'S', '02', 'T');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO, FLG_RAAS, CD_CONVENIO) VALUES (91, 10, '2030-03-13', 10, 42, '001', '0000001', 'S', 90);
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (92, 1, '2030-03-05', 1, 71, '001', '0000001');

INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 1, 1, 'A');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (91, 1, 2, 'B', 'I10');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 1, 3, 'C');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 1, 4, 'D');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 1, 5, 'E');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 1, 6, 'S');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 1, 7, 'W');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 1, 8, 'X');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 1, 9, 'R');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 2, 10, 'B');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 2, 11, 'D');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 3, 12, 'A');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 3, 13, 'B');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 4, 14, 'A');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 5, 15, 'A');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 5, 16, 'B');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (91, 6, 17, 'R', 'F41');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (91, 6, 18, 'R', 'F41');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 6, 19, 'E');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 7, 20, 'A');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 8, 21, 'A');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 9, 22, 'R');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (91, 10, 23, 'R');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (92, 1, 24, 'A');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (92, 1, 25, 'B');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (92, 1, 26, 'C');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (92, 1, 27, 'D');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (92, 1, 28, 'E');

INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 1, '2030-03-05', 1, 'A', 3, 71, '001', '0000001');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 2, '2030-03-05', 1, 'A', NULL, 71, '001', '0000001');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 3, '2030-03-06', 11, 'B', 2, 39, '001', '0000001');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO, NFICHA) VALUES (91, 4, '2030-03-07', 1, 'A', 1, 71, '001', '0000001', 3);
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 5, '2030-03-07', 1, 'D', 1, 71, '001', '0000001');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 6, '2030-03-08', 1, 'S', 1, 71, '001', '0000001');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 7, '2030-03-08', 1, 'B', NULL, 71, '001', '0000009');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 8, '2030-03-09', 1, 'A', 1, 71, '009', '0000001');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 9, '2030-03-09', 1, 'B', NULL, NULL, '001', '0000001');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 10, '2030-04-02', 1, 'A', 5, 71, '001', '0000001');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO) VALUES (92, 1, '2030-03-05', 1, 'D', 2, 71, '001', '0000001');
)";

// Quantities summed by billed code ("A:3"), or one text per row ("1|B|1").
V Resultado(TClientDataSet& cds, bool porLinha) {
  V out;
  if (porLinha) {
    out = Linhas(cds, {"NFICHA", "CD_PROCED", "QTD"});
  } else {
    std::map<std::string, int> soma;
    for (cds.First(); !cds.Eof(); cds.Next())
      soma[cds.FieldByName("CD_PROCED").AsString()] += cds.FieldByName("QTD").AsInteger();
    for (auto& [c, q] : soma) out.push_back(c + ":" + std::to_string(q));
  }
  std::sort(out.begin(), out.end());
  return out;
}

class Faturamento : public ::testing::Test {
 protected:
  void SetUp() override { dm.Executar(kFixture); }
  std::unique_ptr<TClientDataSet> Periodo(const TClasse_Base& c, int tipo, int unidade) {
    return Abrir(dm, c.Get_SQL(tipo), {{"CD_UNIDADE", unidade}, {"DATA1", Data(2030, 3, 1)}, {"DATA2", Data(2030, 3, 31)}});
  }
  Databases dbs = FreshDatabases();
  Leitura dm{dbs.main};
};

}  // namespace

TEST_F(Faturamento, EachVariantBillsWhatItsRulesAdmit) {
  struct Caso {
    const char* nome;
    const TClasse_Base* classe;
    int tipo;
    int unidade;
    bool porLinha;
    V esperado;
  };
  const Caso casos[] = {
      // counts: every registered procedure, plan sheets and specialties without CBO included
      {"sheet counts", &TProcedficha, 18, 91, false, {"A:5", "B:4", "C:1", "D:2", "E:2", "S:1", "W:1", "X:1"}},
      // consolidated: 01; BB/CC/DD without a rule, or with a rule the unit is not
      // qualified for; S under T; W once although it meets two branches
      {"sheet BPA-C, qualified unit", &TProcedficha, 19, 91, false, {"A:3", "C:1", "T:1", "W:1"}},
      {"sheet BPA-C, unit without qualifications", &TProcedficha, 19, 92, false, {"A:1", "C:1", "D:1", "E:1"}},
      // individual: 02/03; rule 0001 with 0403-0405, rule 0004 with 02xx/03xx; a card needed
      {"sheet BPA-I, qualified unit", &TProcedficha, 20, 91, true, {"1|B|1", "1|D|1", "1|E|1", "2|B|1", "2|D|1", "6|E|1"}},
      {"sheet BPA-I, unit without qualifications", &TProcedficha, 20, 92, true, {"1|B|1"}},
      {"RAAS counts", &TProcedficha, 21, 91, false, {"R:4"}},
      {"RAAS records", &TProcedficha, 22, 91, true, {"6|E|1", "6|R|2", "9|R|1"}},
      // production: a null quantity counts one; production without a sheet has no plan
      {"production counts", &TProducao, 11, 91, false, {"A:6", "B:4", "D:1", "S:1"}},
      {"production BPA-C, qualified unit", &TProducao, 12, 91, false, {"A:4", "T:1"}},
      {"production BPA-C, unit without qualifications", &TProducao, 12, 92, false, {"D:2"}},
      {"production BPA-I, qualified unit", &TProducao, 13, 91, true, {"3|B|2", "5|D|1", "9|B|1"}},
      {"production BPA-I, unit without qualifications", &TProducao, 13, 92, true, {}},
  };
  for (const Caso& c : casos) {
    auto cds = Periodo(*c.classe, c.tipo, c.unidade);
    EXPECT_EQ(Resultado(*cds, c.porLinha), c.esperado) << c.nome;
  }
}

TEST_F(Faturamento, BilledCodeAgeRuleDocumentsAndDefaults) {
  auto bpac = Periodo(TProcedficha, 19, 91);
  V t;
  for (const std::string& l : Linhas(*bpac, {"CD_PROCED", "VALIDA_IDADE", "CD_CBO", "IDADE"}))
    if (l[0] == 'T') t.push_back(l);
  EXPECT_EQ(t, V{"T|S|225125|71"});

  // The card, or the CPF when there is no card; the street type 81 without a street.
  auto bpai = Periodo(TProcedficha, 20, 91);
  V docs = Linhas(*bpai, {"NFICHA", "CD_PROCED", "NCARTAO", "CPF", "CD_TIPOLOGR", "INE", "MICROAREA", "CNS_MEDICO"});
  std::sort(docs.begin(), docs.end());
  EXPECT_EQ(docs[0], "1|B|822330792440268|-|8|0009100001|03|796030824628194");
  EXPECT_EQ(docs[3], "2|B|-|418.225.930-06|81|0009100001|03|796030824628194");
  auto prod = Periodo(TProducao, 13, 91);
  V pdocs = Linhas(*prod, {"NFICHA", "NCARTAO", "CPF", "CD_TIPOLOGR", "IDADE", "APAC"});
  std::sort(pdocs.begin(), pdocs.end());
  EXPECT_EQ(pdocs, (V{"3|-|418.225.930-06|81|39|-", "5|822330792440268|-|8|71|-", "9|822330792440268|-|8|-|-"}));

  // RAAS: the defaults of empty values, the covering family-health unit counted once
  // although two units serve the area, and the substance-use marks.
  auto raas = Periodo(TProcedficha, 22, 91);
  V r = Linhas(*raas, {"NFICHA", "CD_PROCED", "CD_DESTINO_RAAS", "FLG_LOCAL_RAAS", "CELULAR", "FLG_COBERTURA_RAAS",
                       "CNES_COBERTURA_RAAS", "FLG_DROGA_RAAS", "FLG_ALCOOL_RAAS", "FLG_CRACK_RAAS", "FLG_OUTRA_DROGA_RAAS",
                       "ESUS_MORADOR_RUA", "QTD"});
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (V{"6|E|00|C|00000000000|S|2765440|S|A|C|O|N|1", "6|R|00|C|00000000000|S|2765440|S|A|C|O|N|2",
                  "9|R|02|T|(38)99655-7788|N|0000000|N||||N|1"}));
}

// The attendance records of services split like the sheets: records 1, 2, 3 (a
// private plan), 4 (no CBO) and 5 (no national card) of unit 91 carry the
// procedures of sheets 1 to 5, record 1 of unit 92 those of its sheet 1; a null
// quantity counts one, a quantity counts itself.
TEST_F(Faturamento, AttendanceRecordsOfServicesSplitLikeTheSheets) {
  dm.Executar(R"(
INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 1, '2030-03-05', 1, 71, '001', '0000001');
INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 2, '2030-03-06', 11, 39, '001', '0000001');
INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO, CD_CONVENIO) VALUES (91, 3, '2030-03-07', 1, 71, '001', '0000001', 90);
INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 4, '2030-03-08', 1, 71, '009', '0000001');
INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 5, '2030-03-09', 1, 71, '001', '0000009');
INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (91, 6, '2030-04-01', 1, 71, '001', '0000001');
INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, IDADE, CD_ESPEC, CD_MEDICO) VALUES (92, 1, '2030-03-05', 1, 71, '001', '0000001');
INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) SELECT 900 + CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, NULL FROM PROCEDFICHA WHERE (CD_UNIDADE = 91 AND NFICHA BETWEEN 1 AND 5) OR (CD_UNIDADE = 92 AND NFICHA = 1);
INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (990, 91, 2, 'A', 2);
INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (991, 91, 6, 'A', 1);
)");
  struct Caso {
    const char* nome;
    int tipo;
    int unidade;
    bool porLinha;
    V esperado;
  };
  const Caso casos[] = {
      {"counts", 6, 91, false, {"A:5", "B:4", "C:1", "D:2", "E:1", "S:1", "W:1", "X:1"}},
      {"BPA-C, qualified unit", 7, 91, false, {"A:4", "C:1", "T:1", "W:1"}},
      {"BPA-C, unit without qualifications", 7, 92, false, {"A:1", "C:1", "D:1", "E:1"}},
      {"BPA-I, qualified unit", 8, 91, true, {"1|B|1", "1|D|1", "1|E|1", "2|B|1", "2|D|1"}},
      {"BPA-I, unit without qualifications", 8, 92, true, {"1|B|1"}},
  };
  for (const Caso& c : casos) {
    auto cds = Periodo(TProcedsadt, c.tipo, c.unidade);
    EXPECT_EQ(Resultado(*cds, c.porLinha), c.esperado) << c.nome;
  }
}
