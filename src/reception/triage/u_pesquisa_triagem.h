// The sheet list of the triage screen: the working unit's encounter sheets with
// patient, professional, plan and risk level, by the screen's filters (every value
// a parameter) and in one of its six orders. A sheet number alone overrides the
// other filters and the order.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

enum class TSituacaoTriagem { Todas, Abertas, Triadas, Concluidas, Faltas };
// "Ordem das Fichas Listadas", by its index.
enum class TOrdemTriagem { FichaDecrescente, FichaCrescente, HorarioDecrescente, HorarioCrescente, Nome, Risco };

struct TFiltrosTriagem {
  int unidade = 0;
  std::optional<int64_t> ficha;
  std::optional<std::pair<TDateTime, TDateTime>> periodo;
  std::optional<int64_t> paciente;
  std::string medico, especialidade, tipoFicha, carater;
  std::optional<int64_t> convenio;
  std::optional<TDateTime> horaDe, horaAte;
  TSituacaoTriagem situacao = TSituacaoTriagem::Todas;
  TOrdemTriagem ordem = TOrdemTriagem::FichaDecrescente;
};

struct TConsultaTriagem {
  std::string sql;
  std::vector<std::pair<std::string, Variant>> params;
};

TConsultaTriagem MontaPesquisaTriagem(const TFiltrosTriagem& f);

// A time typed as "hh:mm" ("99:99" mask); nullopt when blank, EConvertError when
// it is not a time of day.
std::optional<TDateTime> HoraDigitada(const std::string& texto);

}  // namespace vel
