// The consultation agenda's day table and calendar events, as tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "scheduling/u_agenda_consultas.h"

using namespace vel;

namespace {

TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

// The events of one day as "category:title" texts.
std::vector<std::string> Eventos(const TDiaAgenda& dia) {
  std::vector<std::string> r;
  for (const auto& e : EventosDoDia(dia)) r.push_back(std::to_string(e.Categoria) + ":" + e.Titulo);
  return r;
}

const TDiaAgenda& Dia(const std::vector<TDiaAgenda>& dias, int dia) { return dias.at(static_cast<size_t>(dia - 1)); }

TEST(DiasAgenda, OneRowPerDayOfTheMonthWithTheDaysSums) {
  // February of a leap year; two blocks on the 3rd are summed, a day of another month is left out.
  auto dias =
      MontaDiasAgenda(D(2028, 2, 17), {{D(2028, 2, 3), 10, 4}, {D(2028, 2, 3), 6, 6}, {D(2028, 3, 1), 9, 0}}, {}, {});
  ASSERT_EQ(dias.size(), 29u);
  EXPECT_EQ(dias.front().Dia, D(2028, 2, 1));
  EXPECT_EQ(dias.back().Dia, D(2028, 2, 29));
  EXPECT_EQ(Dia(dias, 3).QtdVagas, 16);
  EXPECT_EQ(Dia(dias, 3).QtdAgendada, 10);
  EXPECT_EQ(Dia(dias, 4).QtdVagas, 0);
}

TEST(DiasAgenda, TextsAndEventsOfEachKindOfDay) {
  const std::vector<TFeriadoAgenda> feriados = {
      {D(2026, 12, 8), "IMACULADA CONCEICAO"},  // dated, this year
      {D(9999, 12, 25), "NATAL"},               // every year
      {D(2025, 12, 10), "SO EM 2025"},          // another year: not this one
  };
  const std::vector<TAusenciaAgenda> ausencias = {
      {D(2026, 12, 21), D(2026, 12, 25), "5 - Cursos/Reuniões de capacitação"},
  };
  auto dias = MontaDiasAgenda(D(2026, 12, 1),
                              {{D(2026, 12, 2), 10, 3},
                               {D(2026, 12, 3), 8, 8},
                               {D(2026, 12, 8), 5, 5},
                               {D(2026, 12, 22), 4, 1},
                               {D(2026, 12, 25), 4, 0}},
                              feriados, ausencias);
  struct Caso {
    int dia;
    std::string texto, texto2;
    std::vector<std::string> eventos;
  };
  const Caso casos[] = {
      {1, "Não Atende", "", {"2:Não Atende"}},  // no vacancies
      {2, "Vag: 10  Agend: 3", "Disponível: 7", {"3:Vag: 10  Agend: 3", "4:Disponível: 7"}},
      {3, "Vag: 8  Agend: 8", "Esgotado", {"3:Vag: 8  Agend: 8", "5:Esgotado"}},  // a full day
      // A full holiday: its text and "Esgotado", neither the counts nor the free places.
      {8, "Vag: 5  Agend: 5", "Esgotado", {"1:IMACULADA CONCEICAO - FERIADO", "5:Esgotado"}},
      {10, "Não Atende", "", {"2:Não Atende"}},  // a holiday of another year
      // An absence: its reason cut to 20 characters, beside the counts.
      {22, "Vag: 4  Agend: 1", "Disponível: 3", {"1:5 - Cursos/Reuniões", "3:Vag: 4  Agend: 1", "4:Disponível: 3"}},
      {23, "Não Atende", "", {"1:5 - Cursos/Reuniões"}},  // absence without vacancies: no "Não Atende"
      // The every-year holiday over an absence: the holiday's text wins.
      {25, "Vag: 4  Agend: 0", "Disponível: 4", {"1:NATAL - FERIADO"}},
  };
  for (const auto& c : casos) {
    const TDiaAgenda& d = Dia(dias, c.dia);
    EXPECT_EQ(d.Texto(), c.texto) << c.dia;
    EXPECT_EQ(d.Texto2(), c.texto2) << c.dia;
    EXPECT_EQ(Eventos(d), c.eventos) << c.dia;
  }
}

TEST(DiasAgenda, MonthWithoutVacanciesShowsNaoAtendeEveryDay) {
  auto dias = MontaDiasAgenda(D(2027, 4, 30), {}, {}, {});
  ASSERT_EQ(dias.size(), 30u);
  for (const auto& d : dias) EXPECT_EQ(Eventos(d), std::vector<std::string>{"2:Não Atende"});
}

TEST(DiasAgenda, HolidaysThatDoNotOpen) {
  // The list comes from the database without the holidays the unit works on, so an
  // exception is simply a holiday that is not in it.
  const std::vector<TFeriadoAgenda> feriados = {{D(9999, 1, 1), "CONFRATERNIZACAO"}, {D(2027, 2, 9), "CARNAVAL"}};
  EXPECT_TRUE(EhFeriado(D(2027, 1, 1), feriados));
  EXPECT_TRUE(EhFeriado(D(2031, 1, 1), feriados));
  EXPECT_TRUE(EhFeriado(D(2027, 2, 9), feriados));
  EXPECT_FALSE(EhFeriado(D(2028, 2, 9), feriados));
  EXPECT_FALSE(EhFeriado(D(2027, 1, 2), feriados));
  EXPECT_FALSE(EhFeriado(D(2027, 1, 1), {}));
}

}  // namespace
