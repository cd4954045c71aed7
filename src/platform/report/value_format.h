// Field values as reports print them, in the process's formats (pt-BR:
// 1.234,56, R$, dd/mm/yyyy, month names).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/format_settings.h"
#include "platform/core/variant.h"

namespace vel::report {

// An empty format gives the value's default text. Numbers take FormatFloat
// formats ("#,0.00", "R$ #,0.00"), dates and times FormatDateTime formats
// ("dd/mm/yyyy", "dd 'de' mmmm 'de' yyyy"), texts an edit mask.
std::string FormatValue(const Variant& v, std::string_view format, const TFormatSettings& fs);

}  // namespace vel::report
