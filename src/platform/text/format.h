// Number and date texts in the class library's format languages, with the
// process's pt-BR settings by default.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/datetime.h"
#include "platform/core/format_settings.h"

namespace vel {

// "#,0.00" -> 1.234,50; "0.00"; "00000"; "#,##0"; sections "pos;neg;zero";
// quoted literals; "0.00E+00". Rounds half away from zero.
std::string FormatFloat(std::string_view format, double value, const TFormatSettings& fs = FormatSettings());
// Same rules on an exact decimal (unscaled integer and scale), no binary rounding.
std::string FormatDecimal(std::string_view format, int64_t unscaled, int scale,
                          const TFormatSettings& fs = FormatSettings());
// "R$ 1.234,56" (negative "-R$ 1.234,56").
std::string FormatCurrency(double value, const TFormatSettings& fs = FormatSettings());
// The general form with 15 significant digits ("12,5").
std::string FloatToStr(double value, const TFormatSettings& fs = FormatSettings());

// d dd ddd dddd ddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm c t tt,
// '/' and ':' as the settings' separators, "quoted" literals; "m" after an hour
// means minutes.
std::string FormatDateTime(std::string_view format, TDateTime dt, const TFormatSettings& fs = FormatSettings());
std::string DateToStr(TDateTime d, const TFormatSettings& fs = FormatSettings());       // dd/mm/yyyy
std::string TimeToStr(TDateTime t, const TFormatSettings& fs = FormatSettings());       // hh:nn:ss
std::string DateTimeToStr(TDateTime dt, const TFormatSettings& fs = FormatSettings());  // no time when 0

// dd/mm/yyyy (two-digit years: 50 and over are 19xx), optional time; throw
// EConvertError "'x' is not a valid date" / "... date and time" / "... time".
TDateTime StrToDate(std::string_view s, const TFormatSettings& fs = FormatSettings());
TDateTime StrToDateTime(std::string_view s, const TFormatSettings& fs = FormatSettings());
TDateTime StrToTime(std::string_view s, const TFormatSettings& fs = FormatSettings());
bool TryStrToDate(std::string_view s, TDateTime& out, const TFormatSettings& fs = FormatSettings());
bool TryStrToDateTime(std::string_view s, TDateTime& out, const TFormatSettings& fs = FormatSettings());
bool TryStrToTime(std::string_view s, TDateTime& out, const TFormatSettings& fs = FormatSettings());

}  // namespace vel
