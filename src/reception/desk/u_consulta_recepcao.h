// The reception desk's two lists, built from its filters: the day's waiting room
// of the working unit and the day's appointments (consultations and services).
// Every value travels as a bound parameter; the conditions are the code's own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"

namespace vel {

class TDataSet;

struct TConsultaRecepcao {
  std::string Sql;
  std::vector<std::pair<std::string, Variant>> Params;
};

// The orders of the waiting room, by the index of the order list.
inline constexpr const char* kOrdensEspera[] = {
    "Ordem de Chegada",
    "Ordenar por Idade Descrescente",
    "Ordenar por Idade Crescente",
    "Priorizar Gestantes",
    "Ordenar pela Conclusão da Triagem",
    "Ordenar por Classificação de Risco",
    " Horário Descrescente",
    " Horário Crescente",
};

// What every waiting room's list is read by: the unit, the day, the professional,
// the shift and the index of the room's order list.
struct TFiltroSala {
  int Unidade = 0;
  TDateTime Data = 0;
  std::string Medico;  // a professional's code, or empty for all
  std::string Turno;   // "hh:mm-hh:mm", or "Todos" / empty for the whole day
  int Ordem = 0;
};

// Ordem: the index of kOrdensEspera.
struct TFiltroRecepcao : TFiltroSala {
  bool OcultarTriados = false, OcultarAtendidos = false, OcultarChamados = false, OcultarESUS = false;
  int Agenda = 0;    // 0 consultations and services, 1 consultations only, 2 services only
  Variant Paciente;  // the patient of the patient panel: only that patient's appointments
};

TConsultaRecepcao ConsultaEspera(const TFiltroRecepcao& f);
TConsultaRecepcao ConsultaAgenda(const TFiltroRecepcao& f);

// The day's sheets of the unit by situation (the situation summary): every sheet
// of the date and shift, or those of one situation by its code ("T" all, "AT"
// waiting for triage, "AC" waiting for consultation, "EO" in observation, "L"
// released). `Rotulo` gets the filter's label; an unknown code adds nothing and
// leaves it as it was.
TConsultaRecepcao ConsultaResumo(int Unidade, TDateTime Data, const std::string& Turno, const std::string& Codigo,
                                 std::string& Rotulo);

// The counters of the waiting room, from the rows it fetched (so they follow the
// hide items): attended (POSCONSULTA 'S'), waiting (not 'S') and both.
struct TContadoresEspera {
  int Pacientes = 0, Atendidos = 0, Aguardando = 0;
};
TContadoresEspera ContaEspera(TDataSet& Espera);

}  // namespace vel
