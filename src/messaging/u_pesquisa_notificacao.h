// The patient query of the messaging screen: the channel condition, the ticked
// filters in their order, the OR group of conditions and the advanced filter's
// conditions, every value a parameter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/f_filtro_avancado.h"
#include "platform/core/variant.h"

namespace vel {

struct TCondicaoFiltro;  // frame/f_filtro_avancado.h

struct TFiltrosNotificacao {
  bool sms = false, aplicativo = false;  // the channel boxes (WhatsApp adds no condition)
  std::string sexo;                      // "M", "F" or empty
  std::string situacao;                  // "Ativos", "Inativos" or empty
  std::string cadastro;                  // "Residente", "Flutuante" or empty
  std::optional<std::pair<int64_t, int64_t>> matricula, idade, mes;
  std::optional<std::pair<std::string, std::string>> letra;
  std::string uf;  // the birth state, two letters, or empty
  // Segment, area, micro-area and family: only when the first value is not blank.
  std::optional<std::pair<std::string, std::string>> segmento, area, microarea, familia;
  bool diabetico = false, insulina = false, hipertenso = false, gestante = false;
  std::vector<TCondicaoFiltro> avancado;
  TDateTime hoje = 0;
};

struct TConsultaMontada {
  std::string sql;
  std::vector<std::pair<std::string, Variant>> params;
};

// Throws Exception for an advanced condition whose column, operator or value is
// not acceptable.
TConsultaMontada MontaPesquisaPacientes(const TFiltrosNotificacao& f);

// The history query: sends of the period, from/to a time when given, of one channel
// ('S', 'W', 'P') or all (0).
TConsultaMontada MontaPesquisaHistorico(TDateTime de, TDateTime ate, std::optional<TDateTime> horaDe,
                                        std::optional<TDateTime> horaAte, char tipo);

}  // namespace vel
