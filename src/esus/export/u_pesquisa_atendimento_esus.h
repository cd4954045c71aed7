// The search of the attendance exports: the current unit's sheets of the type's
// e-SUS kinds in the period, absences left out, each with its complement, send
// history, patient, professional, posting and the CIAP-2 codes of its CIAPs.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace vel {
class TClientDataSet;
}

namespace vel::esus {

struct TFiltrosPesquisaAtendimentoESUS {
  int Unidade = 0;
  TDateTime DataInicial = 0, DataFinal = 0;  // on the sheet's DATA, both bounds kept
  std::string Medico;                        // a professional's code, or blank
  std::string Ficha;                         // a sheet number, or blank
  bool SomenteOk = true;                     // FLG_ESUS "S" or "X"
  bool SomenteNaoEnviadas = true;            // no date of the pair in the send history
  int ParHistorico = 1;                      // the type's pair: DATA1 or DATA2
};

// A whole number that fits a sheet (or entry) number; false for any other text.
bool NumeroFichaESUS(const std::string& texto, int& numero);

// Runs sql, which binds :CD_UNIDADE, :DATA_INICIAL and :DATA_FINAL, into destino
// through the session's shared query, with the filters' optional professional and
// number: condicaoMedico, binding the trimmed code under every name of medicos (null,
// nobody's, when longer than CD_MEDICO), when one is given; numero = the number, when
// one is given (a text that is no whole number matches no row). resto (the other
// conditions and the order) ends the text.
void AbrePesquisaESUS(std::string sql, const TFiltrosPesquisaAtendimentoESUS& filtros, std::string_view condicaoMedico,
                      std::initializer_list<const char*> medicos, std::string_view numero, std::string_view resto,
                      TClientDataSet& destino);

// Into destino through the session's shared query, every value bound, ordered by
// the patient's territory and family (then the sheet's date and number). The
// sheets whose type's FLG_FICHA_ESUS is one of the kinds ("AI", "AOI" ...). A
// sheet number that is not a whole number finds no sheet. calculadas, a type's
// constant select items ("X AS Y, "), stand between the sheet's columns and the
// complement's, so that a name they share with the complement reads theirs.
void PesquisaAtendimentosESUS(const TFiltrosPesquisaAtendimentoESUS& filtros, std::span<const std::string_view> tipos,
                              TClientDataSet& destino, std::string_view calculadas = {});

}  // namespace vel::esus
