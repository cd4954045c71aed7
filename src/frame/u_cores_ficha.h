// A colour stored as text (RISCO.COR_GRID, ENCA_STATUS.COR_GRID ...): a colour name
// ("clRed"), a hexadecimal value in the form "$00BBGGRR" or a decimal value. None
// for any other text, and for "clWindow", the window's own colour (no painting).
#pragma once

#include <optional>
#include <string>

#include "platform/ui/types.h"

namespace vel {

std::optional<TColor> CorDoTexto(const std::string& Texto);
// The text stored for a colour: its standard name when it has one, else "$" and
// eight hexadecimal digits (00, blue, green, red).
std::string TextoDaCor(TColor Cor);
// The text of no colour.
inline constexpr const char* kCorPadrao = "clWindow";

}  // namespace vel
