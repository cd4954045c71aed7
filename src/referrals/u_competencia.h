// The month the quota screens work on: the reference "MM/YYYY" typed or moved by
// the month buttons, its previous month (January's is December of the year before)
// and its first and last days.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace vel {

struct TCompetencia {
  std::string ano, mes;  // "2025", "03"
  TDateTime Inicio() const;
  TDateTime Fim() const;  // the month's last day
  std::string Texto() const { return mes + "/" + ano; }
};

// "MM/YYYY" (blanks around it ignored, month 01 to 12); nullopt for anything else,
// "3/2025" included.
std::optional<TCompetencia> LeReferencia(std::string_view Texto);
TCompetencia CompetenciaDe(TDateTime Dia);
TCompetencia CompetenciaAnterior(const TCompetencia& C);
TDateTime PrimeiroDiaDoMes(TDateTime Dia);
// The first day of the month before (Sentido -1) or after (+1) the month of Base.
TDateTime MesVizinho(TDateTime Base, int Sentido);

}  // namespace vel
