// The detail rows of many encounter sheets in one statement: a table class's
// statement of one sheet (its ":CD_UNIDADE" and ":NFICHA" parameters) turned into the
// statement of every sheet a report's master selects, each row naming its sheet in
// FICHA_UNIDADE and FICHA_NUMERO (the sub-reports' detailKey). The report engine
// never reads a detail per master row, so each detail is read once for the print.
#pragma once

#include <string>
#include <string_view>

namespace vel {

// The detail's columns that name its sheet ("FM.CD_UNIDADE", "FM.NFICHA").
struct TChaveFicha {
  std::string_view Unidade, Ficha;
};

// `fichas` selects the sheets' numbers, "{U}" in it standing for the detail's unit
// column. `unidadeDaFicha`: the unit parameter is replaced by the detail's own unit
// column (the master spans units; `fichas` then correlates on "{U}"); otherwise it
// stays a parameter of the statement. Throws Exception when the text has no
// one-sheet parameter.
std::string DetalheDasFichas(std::string sql, TChaveFicha chave, std::string_view fichas, bool unidadeDaFicha);

}  // namespace vel
