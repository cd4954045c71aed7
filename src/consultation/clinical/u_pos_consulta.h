// Rules of the post-consultation and extension entries that need no screen: the
// list queries of the unit's sheets with every typed value bound, and when the
// pregnancy box of an entry is shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"

namespace vel {

// A query text and the values of its parameters, in the order they were added.
struct TPesquisaFichas {
  std::string SQL;
  std::vector<std::pair<std::string, Variant>> Parametros;
};

// The filters of the list. With a sheet number only the number (and, for the
// post-consultation entry, the professional filter) counts.
struct TFiltroPosConsulta {
  int Unidade = 0;
  std::string Ficha;               // digits, or empty
  TDateTime Data1 = 0, Data2 = 0;  // the period (both set when there is no number)
  std::string Paciente, Medico, Especialidade, Tipo, Convenio, Carater;
  std::string Hora1, Hora2;  // "HH:MM" or "HH:MM:SS", or empty
  int Situacao = 0;          // index of the situation combo box
};

// The post-consultation list: situations "Todas", "Somente Abertas", "Somente
// Concluídas", "Somente Faltas". A sheet that two service appointments point to
// still lists once (the lowest appointment is shown).
TPesquisaFichas PesquisaPosConsulta(const TFiltroPosConsulta& Filtro);
// The extension list: processed sheets without an absence; situations "Todas" and
// "Somente Extendidas" (sheets with FLG_EXTENSAO 'S').
TPesquisaFichas PesquisaExtensao(const TFiltroPosConsulta& Filtro);

// The pregnancy box shows for a woman aged 10 to 55 whole years on the sheet's date.
bool MostraGestante(const std::string& Sexo, TDateTime Nascimento, TDateTime Data);

}  // namespace vel
