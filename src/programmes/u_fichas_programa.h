// The filters of the programme registers' lists of a unit's encounter sheets
// (HIPERDIA, SisPreNatal): a sheet number, or a period with the patient and the
// professional, turned into the list query's conditions (each typed value a
// parameter), and the filters' own events.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

class TDateEdit;
class TEdit;

using TParametrosFichas = std::vector<std::pair<std::string, Variant>>;

// The list's filters, the screen's own edits.
struct TFiltrosFichas {
  TEdit& Ficha;
  TDateEdit& Data1;
  TDateEdit& Data2;
  TEdit& Paciente;
  TEdit& Medico;
};

// " AND F.NFICHA = :NFICHA" for the number typed; false, with the message and the
// focus on the edit, when it is not a number.
bool CondicaoFicha(const TFiltrosFichas& Filtros, std::string& Sql, TParametrosFichas& Parametros);
// The period's condition and, when typed, the patient's (a registration number) and
// the professional's; false, told and focused, on a refused one.
bool CondicoesPeriodo(const TFiltrosFichas& Filtros, std::string& Sql, TParametrosFichas& Parametros);
// A number typed clears the other filters and searches (unless an entry is being
// edited); leaving the first date with the second empty copies it.
void LigaFiltrosFichas(const TFiltrosFichas& Filtros, std::function<bool()> Editando, std::function<void()> Pesquisa);

}  // namespace vel
