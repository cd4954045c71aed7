// A colour stored as text (RISCO.COR_GRID, ENCA_STATUS.COR_GRID ...): a colour name
// ("clRed"), a hexadecimal value in the form "$00BBGGRR" or a decimal value. None
// for any other text, and for "clWindow", the window's own colour (no painting).
#pragma once

#include <optional>
#include <string>

#include "platform/ui/types.h"

namespace vel {

class TDataSet;
struct TCellAttribs;

std::optional<TColor> CorDoTexto(const std::string& Texto);
// The text stored for a colour: its standard name when it has one, else "$" and
// eight hexadecimal digits (00, blue, green, red).
std::string TextoDaCor(TColor Cor);
// The text of no colour.
inline constexpr const char* kCorPadrao = "clWindow";

// A row of a list of encounter sheets: its risk colour (COR_GRID) behind black text;
// without one, a sheet that records an absence (CD_MOTIVO_FALTA) in grey.
void PintaLinhaFicha(const TDataSet& Lista, TCellAttribs& Celula);
// A yes/no column of such a list drawn as a ticked or an empty box, without its text.
void MarcaCelulaFicha(TCellAttribs& Celula, bool Sim);
inline constexpr const char* kImgMarcada = "imgs/fichas/checked.svg";
inline constexpr const char* kImgDesmarcada = "imgs/fichas/unchecked.svg";

}  // namespace vel
