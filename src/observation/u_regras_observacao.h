// The rules of an observation that need no screen: the list query from its
// filters, the length of stay and the admission check of a bed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"

namespace vel {

struct TFiltroObservacao {
  int Unidade = 0;
  std::string Ficha{}, Data1{}, Data2{}, Setor{}, Paciente{}, Profissional{};  // as typed
  bool Altas = false;                                                          // "Mostrar Altas"
};

struct TConsultaObservacao {
  enum TResultado { Pronta, PeriodoVazio, DataInvalida, ConteudoInvalido } Resultado = Pronta;
  std::string SQL;
  std::vector<std::pair<std::string, Variant>> Parametros;
};

// A sheet number alone selects that sheet of the unit; otherwise the period is
// required. Every filter value is a bound parameter.
TConsultaObservacao MontaListaObservacao(const TFiltroObservacao& Filtro);

// "01D 02H 05M " from the entry to the discharge; "?" without a discharge time.
std::string Permanencia(const Variant& Data, const Variant& Hora, const Variant& DtAlta, const Variant& HrAlta);

// The admission check of a bed given to a sheet when the unit blocks beds: false
// with the situation's description when the bed's situation refuses admission. A
// bed without a situation, or a code not found, is admitted.
bool LeitoAdmiteInternacao(const Variant& Leito, std::string& Situacao);

}  // namespace vel
