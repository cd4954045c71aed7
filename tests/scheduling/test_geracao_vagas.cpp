// The vacancy generator as a pure function: slots, blocks, absences, types and
// weekdays, as a table of requests and the rows they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/format.h"
#include "scheduling/u_geracao_vagas.h"

using namespace vel;

namespace {

// Hours are minutes since midnight, as the generator takes them: H(8, 30) is 510.
int H(int h, int m) { return h * 60 + m; }
TDateTime DGeracaoVagas(int dia) { return EncodeDate(2031, 5, dia); }  // 12 May 2031 is a Monday

// The reverse of H: 494 gives "08:14". Minutes past the end of the day are not wrapped, so 1440
// would print as "24:00".
std::string Hora(int m) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d:%02d", m / 60, m % 60);
  return b;
}

// "dd tipo HH:MM-HH:MM qtd" per row.
std::vector<std::string> Texto(const std::vector<TVagaGerada>& v) {
  // Turning rows into text lets a failed comparison show readable rows. Month and year are
  // dropped, which loses nothing here because the requests all lie in May 2031.
  std::vector<std::string> r;
  for (const TVagaGerada& g : v)
    r.push_back(std::to_string(DecodeDate(g.Data).day) + " " + std::to_string(g.Tipo) + " " + Hora(g.HrIni) + "-" +
                Hora(g.HrFim) + " " + std::to_string(g.Qtd));
  return r;
}

// Takes days of May 2031, hours in minutes, weekday numbers, and pairs of type and quantity. With
// intervalo left at 0 each type gives one block that holds its whole quantity; above 0 it gives
// that many slots of one place each.
TPedidoVagas Pedido(int de, int ate, int hi, int hf, std::vector<int> dias, std::vector<std::pair<int, int>> tipos,
                    int intervalo = 0, bool servico = false) {
  TPedidoVagas p;
  p.Inicio = DGeracaoVagas(de);
  p.Fim = DGeracaoVagas(ate);
  p.HrInicio = hi;
  p.HrFim = hf;
  // The weekday number is used directly as an index, so it must be one that Dias holds; days not
  // listed keep their default.
  for (int d : dias) p.Dias[d] = true;
  p.Tipos = std::move(tipos);
  p.Intervalo = intervalo;
  p.Servico = servico;
  return p;
}

}  // namespace

// Rows are compared as a whole vector, so their order counts too: by day, then by type, then by
// hour.
TEST(GeracaoVagas, RequestsGiveTheirRows) {
  struct Caso {
    const char* nome;
    TPedidoVagas pedido;
    std::vector<TAusenciaVaga> ausencias;
    std::vector<std::string> esperado;
  };
  // Weekday numbers as the generator uses them: 12 May 2031, a Monday, is day 2.
  const int seg = 2, ter = 3;
  // With 15 minutes and 4 places from 08:00, slots start at 480, 495, 510 and 525 and end a minute
  // before the next, so the last ends at 08:59 though 08:30 was typed. An absence from 08:20 to
  // 08:40 drops the two slots it touches and adds none in exchange. Without an interval, an
  // absence that starts after the block's start leaves it whole, while one over the start drops
  // the day; for a service, an absence over the end drops it too. A quantity of 0 gives no row.
  const std::vector<Caso> casos = {
      {"15 minutos, o fim digitado nao limita",
       Pedido(12, 12, H(8, 0), H(8, 30), {seg}, {{1, 4}}, 15),
       {},
       {"12 1 08:00-08:14 1", "12 1 08:15-08:29 1", "12 1 08:30-08:44 1", "12 1 08:45-08:59 1"}},
      {"ausencia 08:20-08:40 tira duas vagas",
       Pedido(12, 12, H(8, 0), H(9, 0), {seg}, {{1, 4}}, 15),
       {{DGeracaoVagas(12), DGeracaoVagas(12), H(8, 20), H(8, 40)}},
       {"12 1 08:00-08:14 1", "12 1 08:45-08:59 1"}},
      {"tipos com 3 e 2 vagas",
       Pedido(12, 13, H(8, 0), H(12, 0), {seg, ter}, {{1, 3}, {2, 2}, {3, 0}}),
       {},
       {"12 1 08:00-12:00 3", "12 2 08:00-12:00 2", "13 1 08:00-12:00 3", "13 2 08:00-12:00 2"}},
      {"tipos com intervalo comecam juntos",
       Pedido(12, 12, H(8, 0), H(9, 0), {seg}, {{1, 2}, {2, 1}}, 30),
       {},
       {"12 1 08:00-08:29 1", "12 1 08:30-08:59 1", "12 2 08:00-08:29 1"}},
      {"so os dias marcados",
       Pedido(12, 19, H(8, 0), H(9, 0), {seg}, {{1, 5}}),
       {},
       {"12 1 08:00-09:00 5", "19 1 08:00-09:00 5"}},
      {"nenhum dia marcado no periodo", Pedido(12, 12, H(8, 0), H(9, 0), {ter}, {{1, 5}}), {}, {}},
      {"ausencia depois do inicio nao pula",
       Pedido(12, 12, H(8, 0), H(12, 0), {seg}, {{1, 5}}),
       {{DGeracaoVagas(12), DGeracaoVagas(12), H(10, 0), H(11, 0)}},
       {"12 1 08:00-12:00 5"}},
      {"ausencia sobre o inicio pula o dia",
       Pedido(12, 13, H(8, 0), H(12, 0), {seg, ter}, {{1, 5}}),
       {{DGeracaoVagas(13), DGeracaoVagas(13), H(10, 0), H(11, 0)},
        {DGeracaoVagas(12), DGeracaoVagas(12), H(7, 0), H(9, 0)}},
       {"13 1 08:00-12:00 5"}},
      {"ausencia maior que o periodo",
       Pedido(12, 13, H(8, 0), H(12, 0), {seg, ter}, {{1, 5}}),
       {{DGeracaoVagas(1), DGeracaoVagas(31), H(8, 0), H(8, 0)}},
       {}},
      {"servico: ausencia cobrindo o horario",
       Pedido(12, 13, H(8, 0), H(12, 0), {seg, ter}, {{0, 6}}, 0, true),
       {{DGeracaoVagas(13), DGeracaoVagas(20), H(7, 0), H(13, 0)}},
       {"12 0 08:00-12:00 6"}},
      {"servico: ausencia no fim",
       Pedido(12, 12, H(8, 0), H(12, 0), {seg}, {{0, 6}}, 0, true),
       {{DGeracaoVagas(12), DGeracaoVagas(12), H(11, 0), H(13, 0)}},
       {}},
      {"servico com intervalo, sem teste de vagas",
       Pedido(12, 12, H(8, 0), H(8, 30), {seg}, {{0, 2}}, 20, true),
       {},
       {"12 0 08:00-08:19 1", "12 0 08:20-08:39 1"}},
      {"quantidade zero no servico com intervalo", Pedido(12, 12, H(8, 0), H(9, 0), {seg}, {{0, 0}}, 20, true), {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Texto(GeraVagas(c.pedido, c.ausencias)), c.esperado);
  }
}

// The conflict check uses the hours the slots really take, and a request whose
// last slot would end past 23:59 is refused.
TEST(GeracaoVagas, RealRangeOfTheSlotsAndTheEndOfTheDay) {
  // Both types start at 08:00, so the longer one sets the end: 6 slots of 15 minutes are 90
  // minutes, and the last minute is 09:29. The typed 08:30 plays no part.
  TPedidoVagas p = Pedido(12, 12, H(8, 0), H(8, 30), {2}, {{1, 4}, {2, 6}}, 15);
  EXPECT_EQ(FaixaReal(p), std::make_pair(H(8, 0), H(9, 29)));
  EXPECT_FALSE(PassaDoDia(p));
  // Without an interval the range is just the typed hours, with the end not shortened by a minute.
  TPedidoVagas semIntervalo = Pedido(12, 12, H(8, 0), H(12, 0), {2}, {{1, 4}});
  EXPECT_EQ(FaixaReal(semIntervalo), std::make_pair(H(8, 0), H(12, 0)));
  // The upper edge: 4 slots of 15 minutes from 23:00 fill the hour, and the last one ends at
  // 23:59, which still fits the day.
  TPedidoVagas tarde = Pedido(12, 12, H(23, 0), H(23, 30), {2}, {{1, 4}}, 15);
  EXPECT_EQ(FaixaReal(tarde).second, H(23, 59));
  EXPECT_FALSE(PassaDoDia(tarde));
  // A fifth slot would run from 24:00 to 24:14, the smallest step over the edge for this interval.
  tarde.Tipos = {{1, 5}};
  EXPECT_TRUE(PassaDoDia(tarde));
}
