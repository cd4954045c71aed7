// The triage queue's list, built from its filters: the day's sheets of the unit
// that triage sees (no sequel sheets, types marked for triage, not discharged),
// every value a bound parameter.
#pragma once

#include <string>

#include "reception/desk/u_consulta_recepcao.h"

namespace vel {

inline constexpr const char* kOrdensAcolhimento[] = {
    "Ordem de Chegada",
    "Horário",
    "Ordenar por Idade Descrescente",
    "Ordenar por Idade Crescente",
    "Priorizar Gestantes",
    "Ordenar pela Conclusão da Triagem",
    "Ordenar por Classificação de Risco",
    "Idosos + Chegada",
    "Idosos + Horário",
    "Tipo de Atendimento",
    "Tipo de Ficha",
};
inline constexpr int kOrdemTipoAtend = 9, kOrdemTipoFicha = 10;

// Ordem: the index of kOrdensAcolhimento.
struct TFiltroAcolhimento : TFiltroSala {
  bool OcultarTriados = false, OcultarAtendidos = false, OcultarExtendidos = false, OcultarObservados = false;
};

// The list; `Condicao` gets the WHERE part alone, with its values.
TConsultaRecepcao ConsultaAcolhimento(const TFiltroAcolhimento& f, TConsultaRecepcao* Condicao = nullptr);

}  // namespace vel
