// A colour stored as text (RISCO.COR_GRID): a colour name ("clRed"), a hexadecimal
// value in the form "$00BBGGRR" or a decimal value. None for any other text.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/types.h"

namespace vel {

std::optional<TColor> CorDoTexto(const std::string& Texto);

}  // namespace vel
