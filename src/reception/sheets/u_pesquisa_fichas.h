// The list of the encounter-sheet register: its query from the screen's filters.
// Only parameters carry what the user typed; the unit is the session's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

// "Situação da Ficha" and "Ordem das Fichas Listadas" by item index.
enum TSituacaoFicha { sfTodas = 0, sfAbertas, sfConcluidas, sfFaltas };
enum TOrdemFichas { ofFichaDesc = 0, ofFichaAsc, ofHoraDesc, ofHoraAsc, ofNome, ofRisco };

struct TFiltroFichas {
  int Unidade = 0;
  std::string Ficha{}, Data1{}, Data2{}, Hora1{}, Hora2{}, Paciente{}, Profissional{}, Especialidade{}, Tipo{}, Convenio{},
      Carater{};
  int Situacao = sfTodas;
  int Ordem = ofFichaDesc;
};

struct TConsultaFichas {
  enum TResultado { Pronta, PeriodoVazio, DataInvalida, HoraInvalida, ConteudoInvalido } Resultado = Pronta;
  std::string Campo;  // the filter that stopped the search ("Ficha", "Paciente", "Convenio", "Data1" ...)
  std::string SQL;
  std::vector<std::pair<std::string, Variant>> Parametros;
};

// A sheet number alone selects that sheet of the unit, whatever its date, and no
// order; otherwise the period is required and every filled filter adds its
// condition. Sheet, patient and plan must be whole numbers.
TConsultaFichas MontaPesquisaFichas(const TFiltroFichas& Filtro);

}  // namespace vel
