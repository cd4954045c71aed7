// The general procedure report over May 2025 at unit 1 written by the test: a procedure
// on two sheets (one without a plan), on a sheet whose professional is unknown (never
// counted), in an other attendance of quantity 2 and in production of 3 without a sheet:
// one line of 7, or under each plan; the code as a whole code or a prefix, the value
// tables and their totals, the plan filter, bad input and both prints.
#include <gtest/gtest.h>

#include "billing/f_rel_procedimentos_geral.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/linhas_rel.h"
#include "support/expressao.h"

using namespace vel;

namespace {

const char* const kProcedimentos[] = {
    "UPDATE CADPROCED SET VALOR = 2.50, VALOR_PAR = 10.00 WHERE CD_PROCED = '0301100039'",
    "UPDATE CADPROCED SET VALOR = NULL, VALOR_PAR = 5.00 WHERE CD_PROCED = '0214010015'",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC) "
    "VALUES (1, 9801, '2025-05-05', '08:00', 6, '0000001', '001')",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9801, 1, '0301100039')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO) "
    "VALUES (1, 9802, '2025-05-06', '08:00', 7, '0000001', '001', 2)",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9802, 1, '0301100039')",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9802, 2, '0214010015')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO) "
    "VALUES (1, 9803, '2025-05-07', '08:00', 8, '9999999', '001', 1)",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9803, 1, '0301100039')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO) "
    "VALUES (1, 9804, '2025-05-08', '08:00', 9, '0000002', '002', 1)",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (98041, 1, 9804, '0301100039', 2)",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, CD_MEDICO, CD_ESPEC) "
    "VALUES (1, 98001, '2025-05-09', 6, '0301100039', 3, '0000001', '001')",
};

struct SessaoProcedimentos {
  TestClock relogio{EncodeDate(2025, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Procedimentos_Geral* f = nullptr;
  const std::string p = "frmRel_Procedimentos_Geral.";
  SessaoProcedimentos() {
    test::Executa(m.dbs.main,
                  "DELETE FROM PROCEDFICHA WHERE CD_UNIDADE = 1 AND NFICHA IN (SELECT NFICHA FROM "
                  "FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND DATA BETWEEN '2025-05-01' AND '2025-05-31')");
    test::Executa(m.dbs.main,
                  "DELETE FROM PROCEDSADT WHERE CD_UNIDADE = 1 AND NFICHA IN (SELECT NFICHA FROM SADT WHERE "
                  "CD_UNIDADE = 1 AND DATA BETWEEN '2025-05-01' AND '2025-05-31')");
    for (const char* t : {"FICHAATENDIMENTO", "PRODUCAO", "SADT"})
      test::Executa(m.dbs.main, std::string("DELETE FROM ") + t + " WHERE DATA BETWEEN '2025-05-01' AND '2025-05-31'");
    for (const char* sql : kProcedimentos) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Procedimentos_Geral", 0}); });
    c->Run([&] { f = &frmRel_Procedimentos_Geral(); });
    c->Type(p + "edData1", "2025-05-01");
    c->Type(p + "edData2", "2025-05-31");
  }
  // "[plan:]code=quantity", in the statement's order.
  std::string Linhas() {
    return test::LinhasRel(*c, *f, [](TClientDataSet& d) {
      const TField* plano = d.FindField("CD_CONVENIO");
      return (plano ? plano->AsString() + ":" : std::string()) + d.FieldByName("CD_PROCED").AsString() + "=" +
             d.FieldByName("QTD").AsString();
    });
  }
};

}  // namespace

TEST(RelProcedimentosGeral, TheThreeSourcesCountedAndGrouped) {
  SessaoProcedimentos s;
  TestClient& c = *s.c;
  EXPECT_EQ(c.Text(s.p + "cbValor"), "Valor da tabela do SUS");
  EXPECT_EQ(s.Linhas(), "0214010015=1 0301100039=7");
  c.Check(s.p + "cxAgrupado", true);
  EXPECT_EQ(s.Linhas(), "1:0301100039=6 2:0214010015=1 2:0301100039=1");
  // Plan 1 takes the sheet without a plan and the production without a sheet.
  c.Type(s.p + "edConvenio", "1");
  c.Post(s.p + "edConvenio", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(s.p + "deConvenio"), "SUS");
  EXPECT_EQ(s.Linhas(), "1:0301100039=6");
  c.Type(s.p + "edConvenio", "77");
  c.Post(s.p + "edConvenio", "exit", nlohmann::json::object());
  EXPECT_FALSE(c.HasMessage());
  EXPECT_EQ(c.Text(s.p + "deConvenio"), "");
  EXPECT_EQ(s.Linhas(), "");
  c.Type(s.p + "edConvenio", "x");
  c.Click(s.p + "btnImprimir");
  EXPECT_NE(test::MensagemRel(c).find("inválido"), std::string::npos);
  c.Type(s.p + "edConvenio", "");
  c.Check(s.p + "cxAgrupado", false);
  // The code: ten characters match whole, fewer as a prefix; a quote is only a character.
  struct Caso {
    const char* codigo;
    const char* linhas;
  };
  for (const Caso& k : {Caso{"0301100039", "0301100039=7"}, Caso{"0301", "0301100039=7"}, Caso{"02", "0214010015=1"},
                        Caso{"030110003", "0301100039=7"}, Caso{"03'", ""}}) {
    c.Type(s.p + "edProced", k.codigo);
    EXPECT_EQ(s.Linhas(), k.linhas) << k.codigo;
  }
  c.Type(s.p + "edProced", "");
  c.Type(s.p + "edData1", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe um período para a impressão!");
  c.Type(s.p + "edData1", "2025-07-01");
  c.Type(s.p + "edData2", "2025-07-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}

TEST(RelProcedimentosGeral, TheValuesTheirTotalsAndThePrints) {
  SessaoProcedimentos s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de Procedimentos Realizados - Período: 01/05/2025 à 31/05/2025 - Tabela SUS"))
      << pdf;
  EXPECT_TRUE(test::Procura(pdf, "0301100039 +AFERIÇÃO DE PRESSÃO ARTERIAL.* 2,50 +7 +17,50")) << pdf;
  // No value in the table: an empty unit value, a total of 0,00, the quantity counted.
  EXPECT_TRUE(test::Procura(pdf, "0214010015 +GLICEMIA CAPILAR +1 +0,00")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total Geral: +8 +17,50")) << pdf;
  c.Run([&] {
    ASSERT_TRUE(s.f->cdsRel.Locate("CD_PROCED", Variant("0301100039")));
    EXPECT_DOUBLE_EQ(s.f->cdsRel.FieldByName("TOTAL_SUS").AsFloat(), 17.5);
    EXPECT_DOUBLE_EQ(s.f->cdsRel.FieldByName("TOTAL_PART").AsFloat(), 70.0);
    EXPECT_DOUBLE_EQ(s.f->cdsRel.FieldByName("SOMA_SP").AsFloat(), 87.5);
  });
  c.Choose(s.p + "cbValor", "Valor da tabela Particular");
  c.Check(s.p + "cxAgrupado", true);
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "- Tabela Particular")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "\n *1 +SUS")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "0301100039 .* 10,00 +6 +60,00")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total Geral: +8 +75,00")) << pdf;
}
