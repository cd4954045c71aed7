// One drawing command as a PNG picture, for the writers whose formats take
// pictures but not our vector drawing (RTF).
#pragma once

#include <string>

#include "platform/report/document.h"
#include "platform/report/painter.h"

namespace vel::report {

// The command's box at `dpi`, as PNG bytes; empty when it draws nothing.
std::string RasterisePng(Painter& painter, TextEngine& text, const Command& c, const Box& box, int page, double dpi);

}  // namespace vel::report
