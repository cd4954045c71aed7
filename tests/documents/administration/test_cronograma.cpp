// The planned moments of an administration, one table of plans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/administration/u_cronograma.h"
#include "platform/text/format.h"

using namespace vel;

namespace {

struct Caso {
  const char* nome;
  TPlanoCronograma plano;
  // Left empty for plans that give no moments, and for the long plan, which the test checks by its
  // count and last moment.
  std::vector<std::string> esperado;  // "dd/mm/yyyy hh:nn:ss"
};

TPlanoCronograma Plano(int a, int m, int d, int h, int min, int repetir, int intervalo, const char* tipo,
                       bool condicional = false) {
  return {EncodeDate(a, m, d) + EncodeTime(h, min, 0), repetir, intervalo, tipo, condicional};
}

}  // namespace

TEST(Cronograma, MomentsFollowTheIntervalAcrossDaysMonthsAndYears) {
  // The intervals are chosen to cross a boundary. In 2026 February has 28 days, so 2 days after
  // the 27th is 01/03; in 2028 one day after the 28th is still 29/02.
  const Caso casos[] = {
      {"8 h from 20:00 on the 31st",
       Plano(2026, 5, 31, 20, 0, 3, 8, "H"),
       {"31/05/2026 20:00:00", "01/06/2026 04:00:00", "01/06/2026 12:00:00"}},
      {"year end", Plano(2026, 12, 31, 22, 0, 2, 6, "H"), {"31/12/2026 22:00:00", "01/01/2027 04:00:00"}},
      {"\"M\" 30",
       Plano(2026, 3, 1, 23, 15, 3, 30, "M"),
       {"01/03/2026 23:15:00", "01/03/2026 23:45:00", "02/03/2026 00:15:00"}},
      {"\"D\" 2 keeps the hour",
       Plano(2026, 2, 27, 9, 0, 3, 2, "D"),
       {"27/02/2026 09:00:00", "01/03/2026 09:00:00", "03/03/2026 09:00:00"}},
      {"leap year", Plano(2028, 2, 28, 12, 0, 2, 1, "D"), {"28/02/2028 12:00:00", "29/02/2028 12:00:00"}},
      {"REPETIR 1, no interval", Plano(2026, 7, 4, 10, 30, 1, 0, "H"), {"04/07/2026 10:30:00"}},
      {"REPETIR 0", Plano(2026, 7, 4, 10, 30, 0, 8, "H"), {}},
      {"REPETIR below 0", Plano(2026, 7, 4, 10, 30, -2, 8, "H"), {}},
      {"blank interval repeats the moment",
       Plano(2026, 7, 4, 10, 30, 2, 0, "H"),
       {"04/07/2026 10:30:00", "04/07/2026 10:30:00"}},
      {"conditional: one dose at 00:00:00 of the start date",
       Plano(2026, 7, 4, 10, 30, 3, 8, "H", true),
       {"04/07/2026 00:00:00"}},
      {"many doses stay on the minute", Plano(2026, 1, 1, 0, 0, 97, 15, "M"), {}},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> obtido;
    for (TDateTime t : MomentosCronograma(c.plano)) obtido.push_back(FormatDateTime("dd/mm/yyyy hh:nn:ss", t));
    // Found by its name, so the two texts must stay equal. 96 steps of 15 min make 1440 min,
    // exactly one day, so the last dose is 02/01 at 00:00:00; a rounding error piling up step by
    // step would show here as a second off.
    if (std::string(c.nome) == "many doses stay on the minute") {
      ASSERT_EQ(obtido.size(), 97u);
      EXPECT_EQ(obtido.back(), "02/01/2026 00:00:00");
      continue;
    }
    EXPECT_EQ(obtido, c.esperado) << c.nome;
  }
}

TEST(Cronograma, TheFirstMomentJoinsADateAndATimeOfDay) {
  const TDateTime data = EncodeDate(2026, 5, 31) + EncodeTime(7, 0, 0);  // a date field may carry a time
  // 30/12/1899 is day zero of TDateTime, so this value is a bare time of day. Adding the two whole
  // values would give 27 h, 03:00 on 01/06; the date's own 07:00 has to be dropped first.
  const TDateTime hora = EncodeDate(1899, 12, 30) + EncodeTime(20, 0, 0);
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", JuntaDataHora(data, hora)), "31/05/2026 20:00:00");
}
