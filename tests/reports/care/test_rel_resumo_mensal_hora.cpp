// The monthly grid by hour over sheets of February 2024 (a leap year) and 2023 written by
// the test: the hour buckets at their edges, the month filled with zero days, the
// totals, the weekday table with the unit's own days, a professional restricting all
// of it, the Layout button's data, and the print.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_resumo_mensal_hora.h"
#include "reports/framework/f_relatorios.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// Mondays 05/02 and 12/02, Wednesday 14/02 (one sheet without a time); unit 2 on
// Wednesday 07/02; one sheet in February 2023.
const char* const kFichasHora[] = {
    "DELETE FROM FICHAATENDIMENTO WHERE DATA BETWEEN '2023-02-01' AND '2024-02-29'",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9701, '2024-02-05', '00:30:00', 6, '0000001')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9702, '2024-02-05', '23:59:59', 6, '0000002')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9703, '2024-02-05', '10:15:00', 6, '0000001')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9704, '2024-02-12', '08:00:00', 6, '0000001')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9705, '2024-02-14', '09:00:00', 6, '0000001')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9706, '2024-02-14', NULL, 6, '0000001')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (2, 9707, '2024-02-07', '08:00:00', 6, '0000001')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9708, '2023-02-10', '08:00:00', 6, '0000001')",
};

struct SessaoHora {
  TestClock relogio{EncodeDate(2024, 3, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Resumo_Mensal_Hora* f = nullptr;
  const std::string p = "frmRel_Resumo_Mensal_Hora.";
  SessaoHora() {
    for (const char* sql : kFichasHora) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Resumo_Mensal_Hora", 0}); });
    c->Run([&] { f = &frmRel_Resumo_Mensal_Hora(); });
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  void Prepara() {
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
    });
  }
  // A day's line: "total|00h|10h|23h".
  std::string Dia(int dia) {
    std::string r;
    c->Run([&] {
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next())
        if (f->cdsRel.FieldByName("DIA").AsInteger() == dia)
          r = f->cdsRel.FieldByName("TOTAL_DIA").AsString() + "|" + f->cdsRel.FieldByName("TOT_HORA_24").AsString() + "|" +
              f->cdsRel.FieldByName("TOT_HORA_10").AsString() + "|" + f->cdsRel.FieldByName("TOT_HORA_23").AsString();
    });
    return r;
  }
  // The weekday lines: "weekday:days:total".
  std::string Semana() {
    std::string r;
    c->Run([&] {
      for (f->cdsRelSemana.First(); !f->cdsRelSemana.Eof(); f->cdsRelSemana.Next())
        r += (r.empty() ? "" : " ") + f->cdsRelSemana.FieldByName("SEMANA").AsString() + ":" +
             f->cdsRelSemana.FieldByName("QTDE_DIAS").AsString() + ":" +
             f->cdsRelSemana.FieldByName("TOTAL_DIA_SEMANA").AsString();
    });
    return r;
  }
  int Linhas() {
    int n = 0;
    c->Run([&] { n = f->cdsRel.RecordCount(); });
    return n;
  }
};

}  // namespace

TEST(RelResumoMensalHora, TheMonthByHourAndTheWeekdays) {
  SessaoHora s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Resumo_Mensal_Hora");
  EXPECT_EQ(c.Text(s.p + "edAno"), "2024");
  EXPECT_EQ(c.Text(s.p + "cbMes"), "Março");
  c.Choose(s.p + "cbMes", "Fevereiro");
  s.Prepara();
  // 29 days in a leap February; 00:30 in the first column, 23:59:59 in the last.
  EXPECT_EQ(s.Linhas(), 29);
  EXPECT_EQ(s.Dia(5), "3|1|1|1");
  EXPECT_EQ(s.Dia(6), "0|0|0|0");
  EXPECT_EQ(s.Dia(14), "2|0|0|0");
  // Unit 2's Wednesday counts neither its sheet nor its day.
  EXPECT_EQ(s.Semana(), "1:2:4 3:1:2");

  c.Type(s.p + "edProfissional", "0000002");
  c.Post(s.p + "edProfissional", "exit", nlohmann::json::object());
  s.Prepara();
  EXPECT_EQ(s.Dia(5), "1|0|0|1");
  EXPECT_EQ(s.Dia(12), "0|0|0|0");
  EXPECT_EQ(s.Semana(), "1:1:1");
  c.Type(s.p + "edProfissional", "");

  c.Type(s.p + "edAno", "2023");
  s.Prepara();
  EXPECT_EQ(s.Linhas(), 28);
  c.Choose(s.p + "cbMes", "Janeiro");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir!");
  c.Type(s.p + "edAno", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe o Ano para o relatório!");
}

TEST(RelResumoMensalHora, ThePrintWithItsTotals) {
  SessaoHora s;
  TestClient& c = *s.c;
  c.Choose(s.p + "cbMes", "Fevereiro");
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "RESUMO DE ATENDIMENTOS DO MÊS DE FEVEREIRO DE 2024 POR HORA")) << pdf;
  // Day 5: 1 at 00h, 1 at 10h, 1 at 23h, 3 in all; the footer's hours add to 5 (the
  // sheet without a time is in its day's total only), the daily totals to 6.
  EXPECT_TRUE(test::Procura(pdf, "\n *5 +1 +0 +0 +0 +0 +0 +0 +0 +0 +0 +1 +0( +0){11} +1 +3\n")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "TOTAL +1 +0 +0 +0 +0 +0 +0 +0 +1 +1 +1 +0( +0){11} +1 +5\n")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "TOTAL DE ATENDIMENTOS POR DIA DA SEMANA DO PERÍODO")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Segunda-Feira +2 +4")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Quarta-Feira +1 +2")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total Geral de Atendimentos: +6")) << pdf;
}

// The manager opens on the days and the weekdays, unprinted; both stay for the next print.
TEST(RelResumoMensalHora, TheLayoutOpensOnTheDaysAndTheWeekdays) {
  SessaoHora s;
  TestClient& c = *s.c;
  c.Choose(s.p + "cbMes", "Fevereiro");
  c.Click(s.p + "btnLayout");
  ASSERT_EQ(c.TopForm(), "frmRelatorios");
  EXPECT_FALSE(c.HasMessage());
  c.Run([&] {
    EXPECT_EQ(frmRelatorios()._Origem, "");
    EXPECT_EQ(frmRelatorios()._Relatorio, &s.f->ppResMensal);
  });
  EXPECT_EQ(s.Linhas(), 29);
  EXPECT_EQ(s.Semana(), "1:2:4 3:1:2");
  c.Click("frmRelatorios.btnSair");
  EXPECT_EQ(s.Linhas(), 29);
  EXPECT_EQ(s.Semana(), "1:2:4 3:1:2");
  c.Run([&] { EXPECT_EQ(s.f->cdsRel.Tag + s.f->cdsRelSemana.Tag, 0); });
  EXPECT_EQ(test::TextoUltimaImpressao(c), "");
}
