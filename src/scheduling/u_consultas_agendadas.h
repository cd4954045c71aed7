// What the scheduled-consultations screen reads apart from its controls: the day
// list of appointments, the free blocks of a day, and the text of a notice built
// from the screen's template.
#pragma once

#include <string>

#include "platform/core/datetime.h"
#include "scheduling/u_agenda_consultas.h"

namespace vel {

// The appointments of one day with the filters of the agenda (blank ones left out)
// and the hour block of HoraIni/HoraFim when set, in order of their keys; the
// physical record number is the one of the session's unit.
TConsultaLivres MontaListaDia(const TFiltroAgenda& Filtro, TDateTime Data, int UnidadeSessao);

// The blocks of one day with a free place, for the filters (blank ones left out)
// and the hour block when set, leaving out absences and holidays, by start hour.
TConsultaLivres MontaVagasDia(const TFiltroAgenda& Filtro, TDateTime Data);

// The values a notice's tags are replaced with.
struct TDadosAviso {
  std::string Paciente, Unidade, Data, Hora, Medico, Especialidade;
};
// The template with every upper-case tag replaced (trimmed values; the hour as
// "HH:MM").
std::string MontaMensagem(const std::string& Modelo, const TDadosAviso& Dados);

}  // namespace vel
