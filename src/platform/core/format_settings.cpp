/*
 * Keeps the process formats and the fixed ones in function-local statics, each built at its first
 * use.
 */
#include "platform/core/format_settings.h"

namespace vel {

namespace {
TFormatSettings& Process() {
  static TFormatSettings fs;
  return fs;
}
}  // namespace

const TFormatSettings& FormatSettings() { return Process(); }
// Assigns in place, so references handed out earlier show the new values.
void SetFormatSettings(const TFormatSettings& fs) { Process() = fs; }

const TFormatSettings& InvariantFormatSettings() {
  static const TFormatSettings fs = [] {
    TFormatSettings f;
    f.DecimalSeparator = '.';
    f.ThousandSeparator = ',';
    f.DateSeparator = '-';
    f.ShortDateFormat = "yyyy-mm-dd";
    return f;
  }();
  return fs;
}

}  // namespace vel
