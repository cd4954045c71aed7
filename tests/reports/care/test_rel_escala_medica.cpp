// The roster of scheduled professionals over vacancies of February 2024 (a leap year)
// and 2023 written by the test: the month filled day by day, seven cells a row from day
// 1, a cell per day and unit listing its own unit's vacancies, the professional
// narrowing the vacancies and not the days, the cell's text and height, the Layout
// button's data, and the print.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_escala_medica_agendada.h"
#include "reports/framework/f_relatorios.h"
#include "support/expressao.h"

using namespace vel;

namespace {

const char* const kVagas[] = {
    "DELETE FROM AGENDA_VAGAS WHERE DATA BETWEEN '2023-01-01' AND '2024-02-29'",
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS) "
    "VALUES (1, '0000001', '001', 1, '2024-02-05', '08:00', '12:00', 8)",
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS) "
    "VALUES (1, '0000001', '001', 1, '2024-02-05', '13:00', '17:00', 8)",
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS) "
    "VALUES (1, '0000002', '002', 1, '2024-02-05', '09:00', '11:00', 4)",
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS) "
    "VALUES (2, '0000003', '003', 1, '2024-02-05', '10:00', '12:00', 4)",
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS) "
    "VALUES (1, '0000002', '002', 1, '2023-02-10', '08:00', '10:00', 4)",
};

struct SessaoEscala {
  TestClock relogio{EncodeDate(2024, 2, 1) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Escala_Medica_Agendada* f = nullptr;
  const std::string p = "frmRel_Escala_Medica_Agendada.";
  SessaoEscala() {
    for (const char* sql : kVagas) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Escala_Medica_Agendada", 0}); });
    c->Run([&] { f = &frmRel_Escala_Medica_Agendada(); });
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
  // The cells in calendar order as "day" or "day:names"; rows end with "|".
  std::string Celulas() {
    std::string r;
    c->Run([&] {
      if (!f->cdsSemanas.Active()) return;
      for (f->cdsSemanas.First(); !f->cdsSemanas.Eof(); f->cdsSemanas.Next()) {
        for (int k = 1; k <= 7; ++k) {
          const TField& d = f->cdsSemanas.FieldByName("DIA_" + std::to_string(k));
          if (d.IsNull()) continue;
          r += d.AsString();
          const std::string m = f->cdsSemanas.FieldByName("MEDICOS_" + std::to_string(k)).AsString();
          if (!m.empty()) r += ":" + m + "@" + f->cdsSemanas.FieldByName("HORAS_" + std::to_string(k)).AsString();
          r += " ";
        }
        r += "|";
      }
    });
    return r;
  }
};

}  // namespace

TEST(RelEscalaMedica, TheCellText) {
  std::vector<TVagaEscala> vagas;
  for (int i = 0; i < 10; ++i) vagas.push_back({"maria aparecida de souza ferreira lima", EncodeTime(7 + i, 0, 0)});
  struct Caso {
    size_t n;
    double altura;
    size_t linhas;
  };
  for (const Caso& k : std::vector<Caso>{{1, 4.11, 1}, {8, 18.88, 8}, {10, 19.5, 8}}) {
    const TCelulaEscala c = MontaCelulaEscala({vagas.begin(), vagas.begin() + k.n});
    EXPECT_NEAR(c.Altura, k.altura, 1e-9) << k.n;
    EXPECT_EQ(static_cast<size_t>(std::count(c.Medicos.begin(), c.Medicos.end(), '\n')) + 1, k.linhas) << k.n;
    EXPECT_EQ(c.Medicos.substr(0, c.Medicos.find('\n')), "MARIA APARECIDA DE SOUZA FE");
    EXPECT_EQ(c.Horas.substr(0, 5), "07:00");
  }
}

TEST(RelEscalaMedica, TheMonthByDayAndUnit) {
  SessaoEscala s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Escala_Medica_Agendada");
  EXPECT_EQ(c.Text(s.p + "edAno"), "2024");
  EXPECT_EQ(c.Text(s.p + "cbMes"), "Fevereiro");
  EXPECT_EQ(c.Text(s.p + "cbUnidade"), "Somente Unidade Atual");
  s.Prepara();
  // 29 cells from day 1; day 5 lists its vacancies by time, the same professional twice.
  EXPECT_EQ(s.Celulas(),
            "1 2 3 4 5:MARINA ALVES PEREIRA\nJOSÉ ROBERTO NUNES\nMARINA ALVES PEREIRA@08:00\n09:00\n13:00 6 7 |"
            "8 9 10 11 12 13 14 |15 16 17 18 19 20 21 |22 23 24 25 26 27 28 |29 |");
  // Every unit: day 5 has a cell per unit, each with its own unit's vacancies.
  c.Choose(s.p + "cbUnidade", "Independente");
  s.Prepara();
  const std::string todas = s.Celulas();
  EXPECT_NE(todas.find("13:00 5:"), std::string::npos) << todas;
  EXPECT_EQ(todas.substr(todas.find("13:00 5:") + 8, 6), "PAULO ") << todas;
  EXPECT_EQ(todas.substr(todas.size() - 7), "28 29 |") << todas;
  c.Choose(s.p + "cbUnidade", "Somente Unidade Atual");
  // The professional narrows the vacancies; the days stay.
  c.Type(s.p + "edMedico", "0000002");
  c.Post(s.p + "edMedico", "exit", nlohmann::json::object());
  s.Prepara();
  EXPECT_EQ(s.Celulas().substr(0, 41), "1 2 3 4 5:JOSÉ ROBERTO NUNES@09:00 6 7 |");
  c.Type(s.p + "edMedico", "");
  c.Type(s.p + "edAno", "2023");
  s.Prepara();
  EXPECT_EQ(s.Celulas().substr(s.Celulas().size() - 22), "22 23 24 25 26 27 28 |");
  c.Choose(s.p + "cbMes", "Janeiro");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir!");
  c.Type(s.p + "edAno", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe o ano para a impressão!");
}

TEST(RelEscalaMedica, ThePrint) {
  SessaoEscala s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "FEVEREIRO / 2024")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Quinta-Feira +1 +Sexta-Feira +2")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "MARINA ALVES PEREIRA +08:00")) << pdf;
}

// The manager opens on the month's days and their vacancies; both go with it, unprinted.
TEST(RelEscalaMedica, TheLayoutOpensOnTheDaysAndTheirVacancies) {
  SessaoEscala s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnLayout");
  ASSERT_EQ(c.TopForm(), "frmRelatorios");
  EXPECT_FALSE(c.HasMessage());
  c.Run([&] {
    EXPECT_EQ(frmRelatorios()._Origem, "VEL_ESCALAMEDICA");
    EXPECT_EQ(frmRelatorios()._Nome, "Relatório de Escala Médica");
    EXPECT_EQ(s.f->cdsRel.RecordCount(), 29);
    EXPECT_EQ(s.f->cdsMedicos.RecordCount(), 3);
  });
  c.Click("frmRelatorios.btnSair");
  c.Run([&] {
    for (TClientDataSet* d : {&s.f->cdsRel, &s.f->cdsMedicos}) {
      EXPECT_FALSE(d->Active()) << d->Name();
      EXPECT_EQ(d->Tag, 0) << d->Name();
    }
  });
  EXPECT_EQ(test::TextoUltimaImpressao(c), "");
}
