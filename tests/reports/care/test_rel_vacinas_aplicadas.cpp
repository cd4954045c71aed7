// The applied-vaccination report over March 2025 written by the test: the direct
// records (applied, not through a sheet) and the sheets' vaccinations mapped to the
// register's vaccines and doses; each filter on both parts, the campaign on direct
// records only, ages in years, months and days at a birthday's eve and day, the dose
// combo, the orders, bad input and both prints.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_vacinacao.h"
#include "support/expressao.h"
#include "linhas_rel.h"

using namespace vel;

namespace {

// Caio was born on 20/03/2024 (territory 01-0003-02): PENTAVALENTE (4) on the eve of his
// first birthday and on the day; Dora's INFLUENZA under campaign 1, her MENINGOCÓCICA C at
// unit 2 given elsewhere, a pending dose and a record mirrored from a sheet (never); the
// sheet 9961 of unit 1 (national 42, dose 2: PENTAVALENTE 2ª DOSE, lot L9) and 9962 of unit 2.
const char* const kAplicadas[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO, AREA, MICROAREA) "
    "VALUES (9971, 'CAIO APLICADO', 'M', '2024-03-20', 'KAIOAPLIKADO', '01', '0003', '02')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO) "
    "VALUES (9972, 'DORA APLICADA', 'F', '1990-05-05', 'DORAAPLIKADA')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, LOTE, CD_MEDICO) "
    "VALUES (9951, 9971, 1, '2025-03-19', 4, 1, 'S', 'L1', '0000002')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9952, 9971, 1, '2025-03-20', 4, 2, 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, FLG_FORA) "
    "VALUES (9953, 9972, 2, '2025-03-10', 5, 1, 'S', 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, CD_CAMPANHA) "
    "VALUES (9954, 9972, 1, '2025-03-11', 8, 1, 'S', 1)",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9955, 9971, 1, '2025-03-12', 4, 3, 'N')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, NFICHA) "
    "VALUES (9956, 9972, 1, '2025-03-13', 4, 2, 'S', 9961)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9961, '2025-03-13', '09:00', 9972, '0000002')",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DE_LOTE, DT_VACINA) "
    "VALUES (1, 9961, 42, 1, 2, 'L9', '2025-03-13')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (2, 9962, '2025-03-14', '09:00', 9971, '0000002')",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) "
    "VALUES (2, 9962, 104, 1, 1, '2025-03-14')",
    "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES) VALUES (99, 'SEM DOSES ROTULADAS', 1)",
};

struct SessaoAplicadas {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Vacinacao* f = nullptr;
  const std::string p = "frmRel_Vacinacao.";
  SessaoAplicadas() {
    test::Executa(m.dbs.main, "DELETE FROM VACINA WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'");
    test::Executa(m.dbs.main,
                  "DELETE FROM FICHAATENDIMENTO_VACINA FV WHERE EXISTS (SELECT 1 FROM FICHAATENDIMENTO F WHERE "
                  "F.CD_UNIDADE = FV.CD_UNIDADE AND F.NFICHA = FV.NFICHA AND F.DATA BETWEEN '2025-03-01' AND '2025-03-31')");
    for (const char* sql : kAplicadas) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Vacinacao", 0}); });
    c->Run([&] { f = &frmRel_Vacinacao(); });
    c->Type(p + "edData1", "2025-03-01");
    c->Type(p + "edData2", "2025-03-31");
  }
  std::string Msg() { return test::MensagemRel(*c); }
  void Sai(const std::string& edit, const std::string& texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
  // The rows as "origin+record:vaccine/dose label", in the client order, or sorted.
  std::string Linhas(bool ordena = true) {
    return test::LinhasRel(
        *c, *f,
        [](TClientDataSet& d) {
          return d.FieldByName("FLG_ORIGEM").AsString() + d.FieldByName("CONTROLE").AsString() + ":" +
                 d.FieldByName("CD_VACINA").AsString() + "/" + d.FieldByName("ROTULO").AsString();
        },
        ordena);
  }
};

}  // namespace

TEST(RelVacinasAplicadas, BothSourcesAndEachFilter) {
  SessaoAplicadas s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Vacinacao");
  EXPECT_EQ(c.Text(s.p + "cbUnidade"), "Somente Unidade Atual");
  EXPECT_EQ(c.Text(s.p + "cbModelo"), "Analítico");
  EXPECT_EQ(c.Text(s.p + "cbCalcIdade"), "Anos");
  EXPECT_FALSE(c.Visible(s.p + "cbDose"));
  // Unit 1: the direct records applied, the sheet's vaccination; never the pending dose,
  // the record mirrored from a sheet, unit 2's.
  const std::string unidade1 = "E9961:4/2ª DOSE V9951:4/1ª DOSE V9952:4/2ª DOSE V9954:8/DOSE ANUAL";
  EXPECT_EQ(s.Linhas(), unidade1);
  c.Choose(s.p + "cbOrdem", "Data da Vacina");
  EXPECT_EQ(s.Linhas(false), "V9954:8/DOSE ANUAL E9961:4/2ª DOSE V9951:4/1ª DOSE V9952:4/2ª DOSE");
  c.Choose(s.p + "cbUnidade", "Independente");
  EXPECT_EQ(s.Linhas(),
            "E9961:4/2ª DOSE E9962:5/1ª DOSE V9951:4/1ª DOSE V9952:4/2ª DOSE V9953:5/1ª DOSE V9954:8/DOSE ANUAL");
  c.Run([&] {
    s.f->cdsRel.Tag = 1;
    s.f->btnImprimirClick();
    s.f->cdsRel.Tag = 0;
    ASSERT_TRUE(s.f->cdsRel.Locate("CONTROLE", Variant(int64_t{9953})));
    EXPECT_EQ(s.f->cdsRel.FieldByName("NOMEFANTASIA").AsString(), "OUTRA UNIDADE / MUNICIPIO");
    s.f->cdsRel.Close();
  });
  c.Choose(s.p + "cbUnidade", "Somente Unidade Atual");

  struct Caso {
    const char* edit;
    const char* valor;
    const char* linhas;
  };
  const Caso casos[] = {
      // A campaign: its direct records, never a sheet's.
      {"edCampanha", "1", "V9954:8/DOSE ANUAL"},
      {"edMedico", "0000002", "E9961:4/2ª DOSE V9951:4/1ª DOSE"},
      {"edPaciente", "9971", "V9951:4/1ª DOSE V9952:4/2ª DOSE"},
      {"edArea", "0003", "V9951:4/1ª DOSE V9952:4/2ª DOSE"},
      {"edLote", "L9", "E9961:4/2ª DOSE"},
      {"edLote", "L1", "V9951:4/1ª DOSE"},
      {"edVacina", "8", "V9954:8/DOSE ANUAL"},
  };
  for (const Caso& k : casos) {
    s.Sai(k.edit, k.valor);
    EXPECT_EQ(s.Linhas(), k.linhas) << k.edit << "=" << k.valor;
    s.Sai(k.edit, "");
  }
  EXPECT_EQ(s.Linhas(), unidade1);

  // Caio at 19/03 (364 days) and 20/03/2025 (365 days, a year by the calendar).
  struct Idade {
    const char* unidade;
    const char* de;
    const char* linhas;
  };
  const Idade idades[] = {
      {"Anos", "1", "E9961:4/2ª DOSE V9954:8/DOSE ANUAL"},  // 365/365.25: still 0 on the birthday
      // The engine's month difference counts months, not their days: 12 on the eve too.
      {"Meses", "12", "E9961:4/2ª DOSE V9951:4/1ª DOSE V9952:4/2ª DOSE V9954:8/DOSE ANUAL"},
      {"Dias", "365", "E9961:4/2ª DOSE V9952:4/2ª DOSE V9954:8/DOSE ANUAL"},
  };
  for (const Idade& k : idades) {
    c.Choose(s.p + "cbCalcIdade", k.unidade);
    s.Sai("edIdadeDe", k.de);
    EXPECT_EQ(s.Linhas(), k.linhas) << k.unidade;
  }
  c.Choose(s.p + "cbCalcIdade", "Dias");
  s.Sai("edIdadeDe", "");
  s.Sai("edIdadeAte", "364");
  EXPECT_EQ(s.Linhas(), "V9951:4/1ª DOSE");
  s.Sai("edIdadeAte", "");

  // The doses of the vaccine typed; a dose on both parts; a vaccine without labelled
  // doses hides the combo, and with it the dose.
  s.Sai("edVacina", "4");
  EXPECT_TRUE(c.Visible(s.p + "cbDose"));
  EXPECT_EQ(c.Items(s.p + "cbDose"), (std::vector<std::string>{"Todas", "1ª DOSE", "2ª DOSE", "3ª DOSE"}));
  c.Choose(s.p + "cbDose", "2ª DOSE");
  EXPECT_EQ(s.Linhas(), "E9961:4/2ª DOSE V9952:4/2ª DOSE");
  s.Sai("edVacina", "99");
  EXPECT_FALSE(c.Visible(s.p + "cbDose"));
  EXPECT_EQ(s.Linhas(), "");
  s.Sai("edVacina", "");
  EXPECT_EQ(c.Text(s.p + "deVacina"), "...");
  EXPECT_EQ(s.Linhas(), unidade1);

  // Bad input stops before any statement.
  for (const char* edit : {"edPaciente", "edIdadeDe", "edCampanha"}) {
    c.Type(s.p + edit, "x");
    c.Click(s.p + "btnImprimir");
    EXPECT_EQ(s.Msg(), "Código inválido") << edit;
    c.Type(s.p + edit, "");
  }
  c.Type(s.p + "edData2", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe a data final!");
  c.Type(s.p + "edData1", "2025-06-01");
  c.Type(s.p + "edData2", "2025-05-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "A data final deve ser maior ou igual à inicial!");
  c.Type(s.p + "edData2", "2025-06-30");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir!");
}

TEST(RelVacinasAplicadas, TheAnalyticAndSyntheticPrints) {
  SessaoAplicadas s;
  TestClient& c = *s.c;
  s.Sai("edVacina", "4");
  s.Sai("edIdadeAte", "40");
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "RELATÓRIO DE VACINAÇÃO")) << pdf;
  EXPECT_TRUE(test::Procura(pdf,
                            "Período: 01/03/2025 até 31/03/2025 \\| Somente aplicadas na Unidade Atual \\| Idade "
                            "menor ou igual à: 40 anos \\| Vacina: 4-PENTAVALENTE"))
      << pdf;
  EXPECT_TRUE(test::Procura(pdf, "9971 +CAIO APLICADO +PENTAVALENTE +19/03/2025 +1ª DOSE")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Quantidade de Aplicações: +3")) << pdf;

  s.Sai("edVacina", "");
  s.Sai("edIdadeAte", "");
  c.Choose(s.p + "cbModelo", "Sintético");
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "RESUMO DE VACINAÇÃO")) << pdf;
  // Each vaccine's count in its header, the print's total.
  EXPECT_TRUE(test::Procura(pdf, "INFLUENZA +8 +1\n")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "PENTAVALENTE +4 +3\n")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Quantidade de Aplicações: +4")) << pdf;
}
