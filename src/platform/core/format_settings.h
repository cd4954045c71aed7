// Process-wide number and date formats. Written once at server start, before any
// session, and only read afterwards (the Brazilian defaults are the initial value).
#pragma once

#include <array>
#include <string>

namespace vel {

struct TFormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string ShortTimeFormat = "hh:nn";
  std::string CurrencyString = "R$ ";
  int CurrencyDecimals = 2;
  std::array<std::string, 12> ShortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun",
                                              "jul", "ago", "set", "out", "nov", "dez"};
  std::array<std::string, 12> LongMonthNames{"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                             "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
  std::array<std::string, 7> ShortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
  std::array<std::string, 7> LongDayNames{"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                          "quinta-feira", "sexta-feira",   "sábado"};
};

// The process settings (pt-BR unless the server module replaced them at start).
const TFormatSettings& FormatSettings();
// Only for the server's start, before sessions exist.
void SetFormatSettings(const TFormatSettings& fs);
// A fixed copy with '.' decimals and no thousands, for SQL and log texts.
const TFormatSettings& InvariantFormatSettings();

}  // namespace vel
