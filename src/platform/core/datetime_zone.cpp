#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include <chrono>
#include <string>

#include "platform/core/datetime.h"
#include "platform/core/errors.h"

namespace vel {

int64_t UnixSecondsInZone(std::string_view zone, int year, int month, int day, int hour, int minute, int second) {
  // The library keeps each zone it loaded for the process and reads it from any thread.
  cctz::time_zone tz;
  if (zone.empty() || !cctz::load_time_zone(std::string(zone), &tz))
    throw EConvertError("Fuso horário desconhecido: '" + std::string(zone) + "'");
  const auto instante = cctz::convert(cctz::civil_second(year, month, day, hour, minute, second), tz);
  return std::chrono::duration_cast<std::chrono::seconds>(instante.time_since_epoch()).count();
}

}  // namespace vel
