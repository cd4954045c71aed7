/*
 * Turns one field value into text according to its type, using the caller's format or, when that
 * is empty, a default text for the type.
 */
#include "platform/report/value_format.h"

#include "platform/text/format.h"
#include "platform/text/mask.h"

namespace vel::report {

std::string FormatValue(const Variant& v, std::string_view format, const TFormatSettings& fs) {
  if (v.IsNull()) return {};
  switch (v.Type()) {
    case VarType::Int:
    case VarType::Float:
      // An Int without a format skips the conversion to double, which FloatToStr rounds to 15
      // significant digits.
      if (format.empty()) return v.Type() == VarType::Int ? v.AsString() : FloatToStr(v.AsDouble(), fs);
      return FormatFloat(format, v.AsDouble(), fs);
    case VarType::Decimal:
      if (format.empty()) return v.AsString();
      // The unscaled integer goes in with its scale, so the value never passes through a double.
      return FormatDecimal(format, v.AsScaled(v.Scale()), v.Scale(), fs);
    case VarType::Date:
      return FormatDateTime(format.empty() ? std::string_view(fs.ShortDateFormat) : format, v.AsDateTime(), fs);
    case VarType::Time:
      return FormatDateTime(format.empty() ? std::string_view(fs.LongTimeFormat) : format, v.AsDateTime(), fs);
    case VarType::DateTime:
      // At midnight this gives the date alone, without a time.
      if (format.empty()) return DateTimeToStr(v.AsDateTime(), fs);
      return FormatDateTime(format, v.AsDateTime(), fs);
    case VarType::Bool: return v.AsBool() ? "Sim" : "Não";
    case VarType::Blob: return {};
    default:
      if (format.empty()) return std::string(v.View());
      return FormatMaskText(format, v.View());
  }
}

}  // namespace vel::report
