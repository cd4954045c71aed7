// Vacancy generation: the rows one posting request gives, day by day, from the
// period, the weekdays, the hours, the interval and the quantities, leaving out
// the professional's absences. A pure function: the posting screens validate the
// request, check its conflicts and save what it returns.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/datetime.h"

namespace vel {

// Times are minutes of the day (08:30 is 510).
struct TAusenciaVaga {
  TDateTime DtInicial = 0, DtFinal = 0;  // dates, both included
  int HrInicial = 0, HrFinal = 0;
};

struct TPedidoVagas {
  TDateTime Inicio = 0, Fim = 0;  // the period, both included
  int HrInicio = 0, HrFim = 0;
  bool Dias[8] = {};     // 1 Sunday .. 7 Saturday
  int Intervalo = 0;     // minutes between one-vacancy slots; 0: one block
  bool Servico = false;  // service rules of the absences; one quantity
  // (vacancy type, quantity); a service request has one row whose type is 0.
  std::vector<std::pair<int, int>> Tipos;
};

struct TVagaGerada {
  TDateTime Data = 0;
  int Tipo = 0;
  int HrIni = 0, HrFim = 0;
  int Qtd = 0;
  bool operator==(const TVagaGerada&) const = default;
};

// Every row of the request, by day, then type, then hour.
std::vector<TVagaGerada> GeraVagas(const TPedidoVagas& Pedido, const std::vector<TAusenciaVaga>& Ausencias);

// The hours the rows of the request really take: with an interval, from the start
// to the end of the last slot of the largest quantity (the typed end does not bound
// them); without one, the typed hours.
std::pair<int, int> FaixaReal(const TPedidoVagas& Pedido);

// The last slot ends after 23:59: the request cannot be generated.
bool PassaDoDia(const TPedidoVagas& Pedido);

}  // namespace vel
