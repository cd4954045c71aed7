// What the programme registers over a unit's encounter sheets (HIPERDIA, SisPreNatal)
// do alike with their list: a sheet number, or a period with the patient and the
// professional, turned into the list query's conditions (each typed value a
// parameter), the filters' own events and the list read again at its row.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

class TClientDataSet;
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
// The list read again by the query, back at the row it stood on; Carregando is true
// while it is read.
void RelistaFichas(TClientDataSet& Lista, const std::string& Sql, const TParametrosFichas& Parametros, bool& Carregando);

}  // namespace vel
