// The scheduled vaccines over pending doses of March 2025 written by the test: applied
// doses never, the age at the scheduled date or today (none chosen: today), the group,
// the territory as typed, the unit, the orders, bad input, and the print.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_proxima_vacina.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// Bia was born on 20/03/2024: 0 on the doses of 10/03 and 20/03/2025 (days / 365.25 reaches 1
// a day after the birthday), 1 on 02/04/2025 (today). Antonio is older, of territory
// 01-0003-02; 9914 is applied; 9915 at unit 2; 9916 in April.
const char* const kAgendadas[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO) "
    "VALUES (9961, 'BIA AGENDADA', 'F', '2024-03-20', 'BIAAJENDADA')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO, AREA, MICROAREA) "
    "VALUES (9962, 'ANTONIO AGENDADO', 'M', '2020-01-01', 'ANTONIOAJENDADO', '01', '0003', '02')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, CD_GRUPO) "
    "VALUES (9911, 9961, 1, '2025-03-10', 4, 2, 'N', 1)",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, CD_GRUPO) "
    "VALUES (9912, 9962, 1, '2025-03-05', 5, 1, 'N', 2)",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9913, 9961, 1, '2025-03-20', 3, 1, 'N')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9914, 9961, 1, '2025-03-12', 4, 1, 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9915, 9962, 2, '2025-03-15', 4, 1, 'N')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
    "VALUES (9916, 9961, 1, '2025-04-10', 4, 3, 'N')",
};

struct SessaoAgendadas {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Proxima_Vacina* f = nullptr;
  const std::string p = "frmRel_Proxima_Vacina.";
  SessaoAgendadas() {
    test::Executa(m.dbs.main, "DELETE FROM VACINA WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'");
    for (const char* sql : kAgendadas) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Proxima_Vacina", 0}); });
    c->Run([&] { f = &frmRel_Proxima_Vacina(); });
    c->Type(p + "edData1", "2025-03-01");
    c->Type(p + "edData2", "2025-03-31");
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  // The doses listed, as "record:vaccine:age at the date/age today".
  std::string Doses() {
    std::string r;
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next())
        r += (r.empty() ? "" : " ") + f->cdsRel.FieldByName("NMATRICULA").AsString() + ":" +
             f->cdsRel.FieldByName("CD_VACINA").AsString() + ":" + f->cdsRel.FieldByName("IDADE_DATA").AsString() + "/" +
             f->cdsRel.FieldByName("IDADE_HOJE").AsString();
      f->cdsRel.Close();
    });
    return r;
  }
};

}  // namespace

TEST(RelProximaVacina, PendingDosesAndTheFilters) {
  SessaoAgendadas s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Proxima_Vacina");
  EXPECT_EQ(c.Text(s.p + "cbGrupo"), "Todos");
  EXPECT_EQ(c.Text(s.p + "cbUnidade"), "Somente Unidade Atual");
  EXPECT_EQ(c.Text(s.p + "cbIdade"), "");
  // By name; the applied dose, unit 2's and April's never.
  EXPECT_EQ(s.Doses(), "9962:5:5/5 9961:4:0/1 9961:3:0/1");
  c.Choose(s.p + "cbOrdem", "Data da Vacina");
  EXPECT_EQ(s.Doses(), "9962:5:5/5 9961:4:0/1 9961:3:0/1");
  c.Choose(s.p + "cbOrdem", "Nº da Matrícula");
  EXPECT_EQ(s.Doses().substr(0, 4), "9961");
  c.Choose(s.p + "cbOrdem", "Nome do Paciente");
  // Ages up to 0: today (no reference chosen) nobody of Bia's; at the date her first dose.
  c.Type(s.p + "edIdadeAte", "0");
  EXPECT_EQ(s.Doses(), "");
  c.Choose(s.p + "cbIdade", "NA DATA");
  EXPECT_EQ(s.Doses(), "9961:4:0/1 9961:3:0/1");
  c.Choose(s.p + "cbIdade", "HOJE");
  EXPECT_EQ(s.Doses(), "");
  c.Type(s.p + "edIdadeAte", "");
  c.Choose(s.p + "cbGrupo", c.Items(s.p + "cbGrupo")[1]);
  const std::string grupo = s.Doses();
  EXPECT_TRUE(grupo == "9961:4:0/1" || grupo == "9962:5:5/5") << grupo;
  c.Choose(s.p + "cbGrupo", "Todos");
  // The territory as typed: "3" is not "0003".
  c.Type(s.p + "edArea", "3");
  EXPECT_EQ(s.Doses(), "");
  c.Type(s.p + "edArea", "0003");
  EXPECT_EQ(s.Doses(), "9962:5:5/5");
  c.Type(s.p + "edArea", "");
  c.Choose(s.p + "cbUnidade", "Independente");
  EXPECT_EQ(s.Doses(), "9962:5:5/5 9962:4:5/5 9961:4:0/1 9961:3:0/1");
  c.Type(s.p + "edVacina", "x");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Código inválido");
  c.Type(s.p + "edVacina", "");
  c.Type(s.p + "edData1", "2025-06-01");
  c.Type(s.p + "edData2", "2025-06-30");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Não há dados para impressão!");
}

TEST(RelProximaVacina, ThePrint) {
  SessaoAgendadas s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "RELAÇÃO DE VACINAS AGENDADAS")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "9961 +BIA AGENDADA +10/03/2025 +PENTAVALENTE +2ª DOSE")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total: +3")) << pdf;
}
