// Colour texts as stored settings and registers hold them: an identifier of the
// interface's colour table ("clGray", "CLGRAY", case-insensitive), or a number
// ("8421504", "$808080" hexadecimal), both as $00BBGGRR integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vel {

// The $00BBGGRR value of the text; nothing for a text that is neither (empty too).
std::optional<uint32_t> StringToColor(std::string_view text);
// "#RRGGBB" of a $00BBGGRR value.
std::string ColorToHex(uint32_t bgr);

}  // namespace vel
