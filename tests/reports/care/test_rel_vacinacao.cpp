// The vaccination reports over rows written by the test: the year's summary per vaccine,
// month and source (applied control rows not linked to a sheet, the e-SUS sheets matched
// by the national code, campaign, origin, unit, doses of the vaccine) and the active
// search of a band (a dose applied on an e-SUS sheet or in the control, one scheduled
// and not applied, none; the memo of the missing doses).
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_busca_ativa_vacinacao.h"
#include "reports/care/f_rel_vacinacao_anual.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// 2019 at unit 1: PENTAVALENTE (4, national 42) twice in March, once linked to a sheet
// and once not applied (both out), once in May at unit 2; MENINGOCÓCICA C (5) in July
// under campaign 1; an e-SUS sheet of March with PENTAVALENTE.
const char* const kVacinasAno[] = {
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9901, 6, 1, '2019-03-05', 4, 1, 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9902, 7, 1, '2019-03-20', 4, 1, 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, NFICHA) "
    "VALUES (9903, 8, 1, '2019-03-21', 4, 1, 'S', 9911)",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9904, 9, 1, '2019-03-22', 4, 2, 'N')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9905, 6, 2, '2019-05-10', 4, 2, 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, CD_CAMPANHA) "
    "VALUES (9906, 7, 1, '2019-07-01', 5, 1, 'S', 1)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9911, '2019-03-15', '09:00', 8, '0000002')",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) "
    "VALUES (1, 9911, 42, 1, 1, '2019-03-15')",
};

struct SessaoAnual {
  TestClock relogio{EncodeDate(2019, 12, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Vacinacao_Anual* f = nullptr;
  const std::string p = "frmRel_Vacinacao_Anual.";
  SessaoAnual() {
    for (const char* sql : kVacinasAno) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Vacinacao_Anual", 0}); });
    c->Run([&] { f = &frmRel_Vacinacao_Anual(); });
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  // "vaccine origin month=n ..." of each line, the months with applications only.
  std::string Linhas() {
    std::string r;
    static const char* meses[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next()) {
        r += (r.empty() ? "" : "; ") + f->cdsRel.FieldByName("CD_VACINA").AsString() + " " +
             f->cdsRel.FieldByName("FLG_ORIGEM").AsString();
        for (const char* mes : meses)
          if (const int n = f->cdsRel.FieldByName(std::string("TOT_") + mes).AsInteger())
            r += std::string(" ") + mes + "=" + std::to_string(n);
      }
      f->cdsRel.Close();
    });
    return r;
  }
};

}  // namespace

TEST(RelVacinacaoAnual, BothSourcesByMonthAndTheFilters) {
  SessaoAnual s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Vacinacao_Anual");
  EXPECT_EQ(c.Text(s.p + "edAno"), "2019");
  EXPECT_EQ(c.Text(s.p + "cbUnidade"), "Somente Unidade Atual");
  EXPECT_EQ(c.Text(s.p + "cmbGrupo"), "Todos");
  // Ordered by name: MENINGOCÓCICA C, then PENTAVALENTE of each source.
  EXPECT_EQ(s.Linhas(), "5 V JUL=1; 4 E MAR=1; 4 V MAR=2");
  c.Choose(s.p + "cbOrigemVac", "Somente do Controle de Vacinação");
  EXPECT_EQ(s.Linhas(), "5 V JUL=1; 4 V MAR=2");
  c.Choose(s.p + "cbOrigemVac", "Somente Fichas de Vacinação (ESUS)");
  EXPECT_EQ(s.Linhas(), "4 E MAR=1");
  c.Choose(s.p + "cbOrigemVac", "Todas");
  // A campaign: the control's rows only.
  c.Type(s.p + "edCampanha", "1");
  c.Post(s.p + "edCampanha", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(s.p + "deCampanha"), "CAMPANHA DE INFLUENZA");
  EXPECT_EQ(s.Linhas(), "5 V JUL=1");
  c.Type(s.p + "edCampanha", "");
  c.Choose(s.p + "cbUnidade", "Independente");
  EXPECT_EQ(s.Linhas(), "5 V JUL=1; 4 E MAR=1; 4 V MAR=2 MAI=1");

  // A vaccine with labelled doses shows them; its name narrows, and stays narrow.
  for (int vez = 0; vez < 2; ++vez) {
    c.Type(s.p + "edVacina", "4");
    c.Post(s.p + "edVacina", "exit", nlohmann::json::object());
  }
  EXPECT_TRUE(c.Visible(s.p + "cbDose"));
  EXPECT_EQ(c.Items(s.p + "cbDose"), (std::vector<std::string>{"Todas", "1ª DOSE", "2ª DOSE", "3ª DOSE"}));
  c.Run([&] { EXPECT_EQ(s.f->deVacina.Width(), 260); });
  c.Choose(s.p + "cbDose", "2ª DOSE");
  EXPECT_EQ(s.Linhas(), "4 V MAI=1");
  c.Type(s.p + "edVacina", "");
  c.Post(s.p + "edVacina", "exit", nlohmann::json::object());
  EXPECT_FALSE(c.Visible(s.p + "cbDose"));
  c.Run([&] { EXPECT_EQ(s.f->deVacina.Width(), 350); });

  c.Type(s.p + "edAno", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe o mês de referência!");
  c.Type(s.p + "edAno", "2018");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir!");
}

TEST(RelVacinacaoAnual, ThePrintWithItsFilters) {
  SessaoAnual s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "RESUMO DE VACINAÇÃO")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Período: 01/01/2019 até 31/12/2019 \\| Somente aplicadas na Unidade Atual")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "PENTAVALENTE +0 +0 +2( +0){9}\n")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "MENINGOCÓCICA C( +0){6} +1( +0){5}\n")) << pdf;
}

namespace {

// Four babies of territory 99 on 02/04/2025 (the band "MENORES DE 1 ANO": BCG single
// dose, VIP and PENTA 1-3, MENINGO C 1-2, in national codes): Ana has everything on
// e-SUS sheets but MENINGO C's second, applied in the control (its own codes 5 and 2);
// Bia everything but PENTA's third, scheduled and not applied in the control; Caio only
// PENTA's first, in the control (its own code 4); Duda is 2 years old.
const char* const kBebes[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO) "
    "VALUES (9951, 'ANA BEBE', 'F', '2024-10-01', 'ANABEBE', '99')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO) "
    "VALUES (9952, 'BIA BEBE', 'F', '2024-09-01', 'BIABEBE', '99')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO) "
    "VALUES (9953, 'CAIO BEBE', 'M', '2025-01-15', 'KAIOBEBE', '99')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO) "
    "VALUES (9954, 'DUDA CRIANCA', 'F', '2023-03-01', 'DUDAKRIANSA', '99')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA) VALUES (1, 9961, '2025-03-01', '09:00', 9951)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA) VALUES (1, 9962, '2025-03-01', '09:00', 9952)",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9971, 9951, 1, '2025-03-10', 5, 2, 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9972, 9952, 1, '2025-04-10', 4, 3, 'N')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9973, 9953, 1, '2025-03-15', 4, 1, 'S')",
};

struct SessaoBusca {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Vacinacao_Busca_Ativa* f = nullptr;
  const std::string p = "frmRel_Vacinacao_Busca_Ativa.";
  SessaoBusca() {
    for (const char* sql : kBebes) test::Executa(m.dbs.main, sql);
    struct Dose {
      int ficha, vacina, dose;
    };
    for (const Dose& d : std::vector<Dose>{{9961, 15, 8},
                                           {9961, 22, 1},
                                           {9961, 22, 2},
                                           {9961, 22, 3},
                                           {9961, 42, 1},
                                           {9961, 42, 2},
                                           {9961, 42, 3},
                                           {9961, 104, 1},
                                           {9962, 15, 8},
                                           {9962, 22, 1},
                                           {9962, 22, 2},
                                           {9962, 22, 3},
                                           {9962, 42, 1},
                                           {9962, 42, 2},
                                           {9962, 104, 1},
                                           {9962, 104, 2}})
      test::Executa(m.dbs.main,
                    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, "
                    "CD_DOSE) VALUES (1, " +
                        std::to_string(d.ficha) + ", " + std::to_string(d.vacina) + ", 1, " + std::to_string(d.dose) + ")");
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Vacinacao_Busca_Ativa", 0}); });
    c->Run([&] { f = &frmRel_Vacinacao_Busca_Ativa(); });
    c->Type(p + "edSegmento", "99");
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  // "record: missing doses" of each listed patient.
  std::string Listados() {
    std::string r;
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next())
        r += (r.empty() ? "" : "\n") + f->cdsRel.FieldByName("NMATRICULA").AsString() + ": " +
             f->cdsRel.FieldByName("VACINAS_ATRASADAS").AsString();
      f->cdsRel.Close();
    });
    return r;
  }
};

}  // namespace

TEST(RelVacinacaoBuscaAtiva, TheMissingDosesOfTheBand) {
  SessaoBusca s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Vacinacao_Busca_Ativa");
  // Without a band named "Todas" the first one by name is chosen.
  EXPECT_EQ(c.Text(s.p + "cmbFaixa"), "1 A 4 ANOS");
  c.Choose(s.p + "cmbFaixa", "MENORES DE 1 ANO");
  EXPECT_EQ(c.Items(s.p + "cbVacinas").size(), 5u);
  EXPECT_EQ(s.Listados(),
            "9952: VACINA PENTAVALENTE(3ª DOSE)\n"
            "9953: VACINA BCG(DOSE ÚNICA), VACINA POLIOMIELITE INATIVADA(1ª DOSE), VACINA POLIOMIELITE "
            "INATIVADA(2ª DOSE), VACINA POLIOMIELITE INATIVADA(3ª DOSE), VACINA "
            "PENTAVALENTE(2ª DOSE), VACINA PENTAVALENTE(3ª DOSE), VACINA MENINGOCÓCICA C CONJUGADA(1ª DOSE), "
            "VACINA MENINGOCÓCICA C CONJUGADA(2ª DOSE)");
  // One vaccine and one of its doses.
  c.Choose(s.p + "cbVacinas", "VACINA PENTAVALENTE");
  EXPECT_TRUE(c.Visible(s.p + "cbDose"));
  c.Choose(s.p + "cbDose", "1ª DOSE");
  EXPECT_EQ(s.Listados(), "");
  c.Choose(s.p + "cbDose", "3ª DOSE");
  EXPECT_EQ(s.Listados(), "9952: VACINA PENTAVALENTE(3ª DOSE)\n9953: VACINA PENTAVALENTE(3ª DOSE)");
  // The band of 1 to 4 years in whole years: Duda.
  c.Choose(s.p + "cmbFaixa", "1 A 4 ANOS");
  EXPECT_NE(s.Listados().find("9954: "), std::string::npos);
  c.Type(s.p + "edSegmento", "98");
  EXPECT_EQ(s.Listados(), "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Não há dados para impressão!");
}

TEST(RelVacinacaoBuscaAtiva, ThePrintListsEachPatientWithTheAge) {
  SessaoBusca s;
  TestClient& c = *s.c;
  c.Choose(s.p + "cmbFaixa", "MENORES DE 1 ANO");
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Pacientes com vacinas atrasadas ou não informadas")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Idade em 02/04/2025")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "9952 +BIA BEBE +0A 7M 1D +VACINA PENTAVALENTE\\(3ª DOSE\\)")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total: +2")) << pdf;
}
