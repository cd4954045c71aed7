// Procedure catalogues: the value fallbacks of the plan tables, the rule queries of
// the SUS table, and the service lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/u_classe_cadproced.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_cadservico_itens.h"
#include "model/u_classe_procedimento.h"
#include "model/u_classe_tabelas.h"
#include "model/u_classe_tu_serv_class.h"
#include "sessao_teste.h"
#include "support/test_databases.h"

using namespace vel;
using test::Coluna;
using test::ListaTextos;

namespace {

class Catalogos : public ::testing::Test {
 protected:
  void SetUp() override {
    dbs = test::FreshDatabases();
    dm = std::make_unique<test::Leitura>(dbs.main);
  }
  void Procedimento(int id, const std::string& codigo, const std::string& tabela) {
    dm->Executa("INSERT INTO PROCEDIMENTO (ID_PROCED, CD_PROCED, CD_TABELA, DE_PROCED, ATIVO) VALUES (" +
                std::to_string(id) + ", '" + codigo + "', '" + tabela + "', 'PROCEDIMENTO " + codigo + "', 'S')");
  }
  void Amb(int id, const std::string& ch, const std::string& custo, const std::string& nroaux = "NULL",
           const std::string& filme = "NULL", const std::string& porteanest = "NULL") {
    dm->Executa("INSERT INTO PROCED_AMB (ID_PROCED, CH, CUSTOOPER, NROAUX, FILME, PORTEANEST) VALUES (" +
                std::to_string(id) + ", " + ch + ", " + custo + ", " + nroaux + ", " + filme + ", " + porteanest + ")");
  }
  void Sus(const std::string& codigo, const std::string& ativo = "'S'") {
    dm->Executa("INSERT INTO CADPROCED (CD_PROCED, NOME, ATIVO) VALUES ('" + codigo + "', 'SUS " + codigo + "', " + ativo +
                ")");
  }
  void Rel(const std::string& tabela, const std::string& codigo, const std::string& coluna, const std::string& valor) {
    dm->Executa("INSERT INTO " + tabela + " (CD_PROCED, " + coluna + ") VALUES ('" + codigo + "', '" + valor + "')");
  }
  ListaTextos Ordenada(ListaTextos l) {
    std::sort(l.begin(), l.end());
    return l;
  }
  test::Databases dbs;
  std::unique_ptr<test::Leitura> dm;
};

}  // namespace

TEST_F(Catalogos, ACodeInTwoTablesGivesTwoProcedures) {
  auto cds = dm->Abre(TProcedimento.Get_SQL(3), {{"CD_PROCED", "10101012"}});
  cds->SetIndexFieldNames("ID_PROCED");
  EXPECT_EQ(Coluna(*cds, "CD_TABELA"), (ListaTextos{"TUSS", "CBHPM"}));
  EXPECT_EQ(Coluna(*cds, "CD_TISS_TABELA"), (ListaTextos{"22", "06"}));
  EXPECT_EQ(Coluna(*cds, "DE_GRUPO_LANCTO"), ListaTextos(2, "HONORÁRIOS MÉDICOS"));
}

// Variant 5 folds the operational cost into the first CH and zeroes the first
// CUSTOOPER; an empty value counts as 0.
TEST_F(Catalogos, AmbValuesFoldTheOperationalCost) {
  Procedimento(10, "00010022", "AMB92");
  Amb(10, "50", "12.5");
  Procedimento(11, "00010030", "AMB92");
  Amb(11, "NULL", "NULL");
  Procedimento(12, "00010049", "AMB92");  // no PROCED_AMB row at all
  struct Caso {
    int id;
    double ch;
    const char* guardado;  // the stored CUSTOOPER, behind the zeroed one
  };
  for (Caso c : {Caso{3, 100, "<null>"}, Caso{10, 62.5, "12,5"}, Caso{11, 0, "<null>"}, Caso{12, 0, "<null>"}}) {
    auto cds = dm->Abre(TProcedimento.Get_SQL(5), {{"ID_PROCED", c.id}});
    ASSERT_EQ(cds->RecordCount(), 1) << c.id;
    EXPECT_DOUBLE_EQ(cds->FieldByName("CH").AsFloat(), c.ch) << c.id;
    EXPECT_EQ(cds->FieldByName("CUSTOOPER").AsString(), "0") << c.id;
    EXPECT_EQ(Coluna(*cds, "CUSTOOPER_1"), (ListaTextos{c.guardado})) << c.id;
  }
}

// Variants 11 and 12 take the AMB values of the CBHPM procedure's equivalent AMB
// procedure and, column by column, fall back on the procedure's own AMB row.
TEST_F(Catalogos, CbhpmValuesFallBackColumnByColumn) {
  // The equivalent of CBHPM procedure 4 is AMB92 procedure 3 (CH 100); its number of
  // assistants is left empty here.
  dm->Executa("UPDATE PROCED_AMB SET NROAUX = NULL WHERE ID_PROCED = 3");
  Amb(4, "7", "0", "3", "NULL", "4");
  // A CBHPM procedure whose AMB code does not exist: everything from its own row.
  Procedimento(20, "30101018", "CBHPM");
  dm->Executa("INSERT INTO PROCED_CBHPM (ID_PROCED, PORTE, COD_AMB) VALUES (20, '2B', '99999999')");
  Amb(20, "30", "5", "2", "0.5", "1");
  // A CBHPM procedure with a film value of its own.
  Procedimento(21, "30101026", "CBHPM");
  dm->Executa("INSERT INTO PROCED_CBHPM (ID_PROCED, PORTE, COD_AMB, FILME) VALUES (21, '2B', '00010014', 2)");
  Amb(21, "1", "1", "NULL", "9");

  struct Caso {
    int id;
    const char* cod_amb;
    double ch;
    const char* nroaux;
    const char* porteanest;
    const char* filme;
  };
  const Caso casos[] = {
      {3, "00010014", 100, "<null>", "0", "<null>"},  // an AMB92 procedure is its own AMB code
      {4, "00010014", 100, "3", "0", "<null>"},       // NROAUX from its own row
      {20, "99999999", 35, "2", "1", "0,5"},          // no AMB procedure: own row
      {21, "00010014", 100, "<null>", "0", "2"},      // its own film first
  };
  for (const Caso& c : casos) {
    auto cds = dm->Abre(TProcedimento.Get_SQL(11), {{"ID_PROCED", c.id}});
    ASSERT_EQ(cds->RecordCount(), 1) << c.id;
    EXPECT_EQ(cds->FieldByName("COD_AMB").AsString(), c.cod_amb) << c.id;
    EXPECT_DOUBLE_EQ(cds->FieldByName("CH_AMB").AsFloat(), c.ch) << c.id;
    EXPECT_EQ(Coluna(*cds, "NROAUX_AMB"), (ListaTextos{c.nroaux})) << c.id;
    EXPECT_EQ(Coluna(*cds, "PORTEANEST_AMB"), (ListaTextos{c.porteanest})) << c.id;
    EXPECT_EQ(Coluna(*cds, "FILME"), (ListaTextos{c.filme})) << c.id;
  }
  auto porCodigo = dm->Abre(TProcedimento.Get_SQL(12), {{"CD_PROCED", "30101018"}});
  EXPECT_EQ(Coluna(*porCodigo, "ID_PROCED"), (ListaTextos{"20"}));
}

TEST_F(Catalogos, TableProceduresWithTheSusAndUnitValues) {
  dm->Executa("INSERT INTO CADPROCED_CADUNI (CD_PROCED, CD_UNIDADE, VALOR_UNI) VALUES ('0301010064', 2, 15)");
  for (auto [unidade, valor] : {std::pair{2, "15"}, std::pair{1, "<null>"}}) {
    auto cds = dm->Abre(TProcedimento.Get_SQL(15), {{"CD_UNIDADE", unidade}, {"CD_TABELA", "UNIFICADA"}});
    EXPECT_EQ(Coluna(*cds, "CD_PROCED"), (ListaTextos{"0301010064"}));
    EXPECT_EQ(Coluna(*cds, "VALOR_PAR"), (ListaTextos{"80"}));
    EXPECT_EQ(Coluna(*cds, "VALOR_UNI"), (ListaTextos{valor})) << unidade;
  }
}

TEST_F(Catalogos, SusRuleQueries) {
  // Diagnostic procedures: ten characters beginning "02".
  Sus("02040301531");  // eleven
  Sus("0301019999");
  auto diag = dm->Abre(TCadproced.Get_SQL(13));
  EXPECT_EQ(Ordenada(Coluna(*diag, "CD_PROCED")),
            (ListaTextos{"0201020033", "0201020041", "0202010473", "0202010503", "0202010678", "0202010694", "0202020380",
                         "0202031110", "0202050017", "0204010187", "0204030153", "0204050138", "0204060079", "0205020020",
                         "0205020046", "0211020036", "0211060011", "0211060038", "0211060054", "0211060062", "0211060127",
                         "0211060143", "0211060178", "0211060186", "0211060208", "0211060216", "0211060224", "0211060232",
                         "0211060240", "0211060259", "0211060267", "0214010015", "0214010058", "0214010066", "0214010074",
                         "0214010082", "0214010090"}));

  // Instrument '02' counts only with some modality.
  Rel("PR", "0301019999", "CD_REGISTRO", "02");
  for (auto [codigo, linhas] : {std::pair{"0301010064", 1}, std::pair{"0301019999", 0}, std::pair{"0301100039", 0}})
    EXPECT_EQ(dm->Abre(TCadproced.Get_SQL(6), {{"CD_PROCED", codigo}})->RecordCount(), linhas) << codigo;

  // Outpatient modality: a hospital-only procedure gives nothing.
  Sus("0303019998");
  Rel("PM", "0303019998", "CD_MODALIDADE", "03");
  Rel("PR", "0303019998", "CD_REGISTRO", "02");
  EXPECT_EQ(Coluna(*dm->Abre(TCadproced.Get_SQL(10), {{"CD_PROCED", "0301010064"}}), "CD_REGISTRO"), (ListaTextos{"02"}));
  EXPECT_EQ(dm->Abre(TCadproced.Get_SQL(10), {{"CD_PROCED", "0303019998"}})->RecordCount(), 0);

  // Compatible diagnoses: one empty row when there is none.
  EXPECT_EQ(Ordenada(Coluna(*dm->Abre(TCadproced.Get_SQL(5), {{"CD_PROCED", "0301010064"}}), "CD_CID")),
            (ListaTextos{"A90", "E11.9", "I10", "J06.9", "N40", "Z00.0", "Z34.9"}));
  EXPECT_EQ(Coluna(*dm->Abre(TCadproced.Get_SQL(5), {{"CD_PROCED", "0301100039"}}), "CD_CID"), (ListaTextos{"<null>"}));

  // Occupation and provider type.
  EXPECT_EQ(Ordenada(Coluna(*dm->Abre(TCadproced.Get_SQL(7), {{"CD_CBO", "223505"}}), "CD_PROCED")),
            (ListaTextos{"0101010010", "0214010015", "0301010030", "0301010110", "0301010129", "0301060118", "0301100039"}));
  EXPECT_EQ(Coluna(*dm->Abre(TCadproced.Get_SQL(9), {{"CD_PROCED", "0301010064"}}), "CD_TIPOPREST"), (ListaTextos{"1"}));
}

// Variant 12 takes a procedure without ATIVO for inactive; variant 8 returns the flag.
TEST_F(Catalogos, OnlyAnActiveFlagSMakesAProcedureActive) {
  Sus("0301019997", "NULL");
  Sus("0301019996", "'N'");
  for (auto [codigo, linhas] : {std::pair{"0301010064", 1}, std::pair{"0301019997", 0}, std::pair{"0301019996", 0}})
    EXPECT_EQ(dm->Abre(TCadproced.Get_SQL(12), {{"CD_PROCED", codigo}})->RecordCount(), linhas) << codigo;
  EXPECT_EQ(Coluna(*dm->Abre(TCadproced.Get_SQL(8), {{"CD_PROCED", "0301019997"}}), "ATIVO"), (ListaTextos{"<null>"}));
}

// The modality condition of variant 11 sits in the join: every medication procedure
// is listed, once per outpatient modality row and at least once.
TEST_F(Catalogos, MedicationProceduresOncePerOutpatientModality) {
  Sus("0604010010");
  Rel("PM", "0604010010", "CD_MODALIDADE", "01");
  Rel("PM", "0604010010", "CD_MODALIDADE", "05");
  Sus("0604020020");
  Sus("0604030030");
  Rel("PM", "0604030030", "CD_MODALIDADE", "02");
  auto cds = dm->Abre(TCadproced.Get_SQL(11));
  // The demo's own medicines aside.
  ListaTextos lidas;
  for (const std::string& c : Ordenada(Coluna(*cds, "CD_PROCED")))
    if (c.starts_with("060401") || c.starts_with("060402") || c.starts_with("060403")) lidas.push_back(c);
  EXPECT_EQ(lidas, (ListaTextos{"0604010010", "0604010010", "0604020020", "0604030030"}));
}

TEST_F(Catalogos, PriceTablesKeptByTheSystemOrByTheUsers) {
  dm->Executa("INSERT INTO TABELAS (CD_TABELA, DE_TABELA) VALUES ('PROPRIA2', 'TABELA PRÓPRIA SEM MARCA')");
  EXPECT_EQ(Ordenada(Coluna(*dm->Abre(TTabelas.Get_SQL(3)), "CD_TABELA")),
            (ListaTextos{"AMB92", "CBHPM", "TUSS", "UNIFICADA"}));
  EXPECT_EQ(Ordenada(Coluna(*dm->Abre(TTabelas.Get_SQL(4)), "CD_TABELA")), (ListaTextos{"PROPRIA2", "PSM"}));
}

TEST_F(Catalogos, ClassificationsNeedTheirService) {
  dm->Executa("INSERT INTO TU_SERV_CLASS (CD_SERVICO, CD_CLASS, DE_CLASS) VALUES ('999', '001', 'SEM SERVIÇO')");
  auto ok = dm->Abre(TTu_serv_class.Get_SQL(2), {{"CD_SERVICO", "145"}, {"CD_CLASS", "001"}});
  EXPECT_EQ(Coluna(*ok, "DE_SERVICO"), (ListaTextos{"SERVIÇO DE DIAGNÓSTICO POR LABORATÓRIO CLÍNICO"}));
  EXPECT_EQ(dm->Abre(TTu_serv_class.Get_SQL(2), {{"CD_SERVICO", "999"}, {"CD_CLASS", "001"}})->RecordCount(), 0);
  EXPECT_EQ(dm->Abre(TTu_serv_class.Get_SQL(3), {{"CD_SERVICO", "999"}})->RecordCount(), 0);
}

TEST_F(Catalogos, ServicesActiveUntickedAndWithTheirNames) {
  dm->Executa("INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, FLG_ATIVO) VALUES (4, 'ELETROCARDIOGRAMA', NULL)");
  dm->Executa("INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, FLG_ATIVO) VALUES (5, 'ANTIGO EXAME', 'N')");
  // Only 'S' is active: an empty flag counts as inactive.
  EXPECT_EQ(Ordenada(Coluna(*dm->Abre(TCadservico.Get_SQL(8)), "CD_SERVICO")),
            (ListaTextos{"1", "2", "20", "21", "23", "3", "30", "31"}));
  auto todos = dm->Abre(TCadservico.Get_SQL(5));
  EXPECT_EQ(
      Coluna(*todos, "DE_SERVICO"),
      (ListaTextos{"ANTIGO EXAME", "COLESTEROL TOTAL", "CONSULTA EM CARDIOLOGIA", "CONSULTA EM ORTOPEDIA",
                   "ELETROCARDIOGRAMA", "GLICEMIA DE JEJUM", "HEMOGRAMA", "HEMOGRAMA COMPLETO",
                   "RADIOGRAFIA DE TÓRAX (PA E PERFIL)", "URINA TIPO I (EAS)", "VDRL (SUBSTITUÍDO PELO TESTE RÁPIDO)"}));
  EXPECT_EQ(Coluna(*todos, "FLG_OK"), ListaTextos(11, "N"));

  auto hemo = dm->Abre(TCadservico.Get_SQL(2), {{"CD_SERVICO", 1}});
  EXPECT_EQ(hemo->FieldByName("DE_PROCED").AsString(), "HEMOGRAMA COMPLETO");
  EXPECT_EQ(hemo->FieldByName("DE_LABO").AsString(), "HEMOGRAMA");
  EXPECT_EQ(hemo->FieldByName("DE_CLASS").AsString(), "EXAMES HEMATOLÓGICOS E HEMOSTASIA");
  EXPECT_EQ(hemo->FieldByName("DE_GRUPO_SERVICO").AsString(), "LABORATÓRIO");
  EXPECT_EQ(Coluna(*dm->Abre(TCadservico.Get_SQL(4), {{"CD_RAIOX", 1}}), "DE_RAIOX"), (ListaTextos{"RX TÓRAX PA E PERFIL"}));

  // The items of a service with one performed exam's results.
  dm->Executa(
      "INSERT INTO EXAMES_REALIZADOS_RESULTADOS (ID, CD_SERVICO, CD_ITEM, RESULTADO) VALUES (77, 1, 2, '13,5 g/dL')");
  dm->Executa(
      "INSERT INTO EXAMES_REALIZADOS_RESULTADOS (ID, CD_SERVICO, CD_ITEM, RESULTADO) VALUES (78, 1, 1, 'OUTRO EXAME')");
  auto itens = dm->Abre(TCadservico_itens.Get_SQL(3), {{"ID", 77}, {"CD_SERVICO", 1}});
  itens->SetIndexFieldNames("CD_ITEM");
  EXPECT_EQ(Coluna(*itens, "ID"), ListaTextos(3, "77"));
  EXPECT_EQ(Coluna(*itens, itens->Field(itens->FieldCount() - 1).FieldName()),
            (ListaTextos{"<null>", "13,5 g/dL", "<null>"}));
}
