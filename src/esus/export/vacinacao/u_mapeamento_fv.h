// A vaccination sheet's row and its vaccines turned into the vaccination record:
// the header of the sheet's professional, then the one attendance with one item per
// vaccine, in the order the file holds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "esus/export/u_atendimento_esus.h"

namespace vel::esus {

inline constexpr std::string_view kFichasFV[] = {"V"};

// One vaccine row of the sheet, as read.
struct TVacinaFV {
  int64_t Vacina = 0, Estrategia = 0, Dose = 0;
  std::string Lote, Fabricante, Grupo;  // as stored
  TDateTime Data = 0;                   // DT_VACINA_ESUS (the day after), 0 for none
};

// Upper case, trimmed, only A to Z, 0 to 9, "/", ".", "-" and the blank kept.
std::string LimpaTextoFabricante(std::string_view texto);
// The same without the blank.
std::string LimpaTextoLote(std::string_view texto);
// The manufacturer the layout fixes for a COVID-19 vaccine; empty for the others.
std::string_view FabricanteFixoFV(int64_t vacina);

// Fills "fichaVacinacaoMaster" under the envelope; bcg tells whether the sheet holds
// a BCG dose. Throws Exception, leaving the sheet out and writing nothing, for an
// hour that does not begin with a number, a missing birth date, a place that is not
// a whole number, or an earlier-card vaccine without its date.
void PreencheVacinacao(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade,
                       bool prefereCPF, const std::vector<TVacinaFV>& vacinas, bool bcg);

}  // namespace vel::esus
