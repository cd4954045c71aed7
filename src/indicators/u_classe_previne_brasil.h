// TIndicadores: the row sources of the seven primary-care indicators, as SELECT
// text with the dates and the patient key written in. No state: the indicator data
// module and the computations run the text and copy the result. An indicator or a
// part that is not defined gives empty text, which callers skip.
#pragma once

#include <string>

namespace vel {

struct TIndicadores {
  // The population rows of one part of an indicator (1 to 3 share one, any part).
  static std::string Denominador(int Indicador, int Ano, int Parte, const std::string& PeriodoDe,
                                 const std::string& PeriodoAte, const std::string& PeriodoDesde);
  // Per-patient counts (NMATRICULA and one count), or one count for one patient (4, part 1).
  static std::string Numerador(int Indicador, int Ano, int Parte, const std::string& Matricula, const std::string& PeriodoDe,
                               const std::string& PeriodoAte, const std::string& PeriodoDesde, bool SomenteExportados);
  // The patient's encounters that concern the indicator, newest first.
  static std::string Detalhe(int Indicador, int Ano, const std::string& Matricula, const std::string& PeriodoDe,
                             const std::string& PeriodoAte, const std::string& PeriodoDesde);
  // The encounters from which each patient's unit, professional and team are taken,
  // newest first per patient (4, 6 and 7: only the sheets of her last day, the later
  // hour's first); with a patient key ("0" or empty: everyone), that patient's alone.
  static std::string Filtro(int Indicador, int Ano, const std::string& PeriodoDe, const std::string& PeriodoAte,
                            const std::string& PeriodoDesde, const std::string& Matricula = {});
  // Why a patient is in the denominator (6 and 7).
  static std::string Motivo(int Indicador, int Ano, const std::string& Matricula, const std::string& PeriodoDe,
                            const std::string& PeriodoAte, const std::string& PeriodoDesde);
};

}  // namespace vel
