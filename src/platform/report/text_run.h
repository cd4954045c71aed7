// A span of rich text inside an item's text, as documents keep it and the text
// engine lays it out.
#pragma once

#include <cstdint>

namespace vel::report {

// Byte range and what it changes (-1: as the item).
struct TextRun {
  uint32_t start = 0, end = 0;
  int8_t bold = -1, italic = -1;
  double size = 0;  // points; 0: the item's size
};

}  // namespace vel::report
