// A typed code or number held to the range of the column it is compared with: a
// bound past it stops the statement with the engine's "numeric value is out of
// range", so a screen refuses it as it refuses a text that is not a number.
#pragma once

#include <cstdint>
#include <string_view>

namespace vel {

// INTEGER holds nearly every code and number of the module (registrations, sheets,
// units, plans ...); SMALLINT a few small codes.
inline constexpr int64_t kMinInteger = INT32_MIN, kMaxInteger = INT32_MAX;
inline constexpr int64_t kMinSmallint = INT16_MIN, kMaxSmallint = INT16_MAX;

// A whole number (trimmed) from minimo to maximo; false, n untouched, for any other
// text.
bool InteiroNaFaixa(std::string_view texto, int64_t& n, int64_t minimo = kMinInteger, int64_t maximo = kMaxInteger);

}  // namespace vel
