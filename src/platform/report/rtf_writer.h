// RTF export (opens in word processors): every text in a frame at its place on
// the page, lines and rectangles as drawing objects, pictures, barcodes and
// charts as PNG pictures.
#pragma once

#include <string>

#include "platform/report/document.h"

namespace vel::report {

// Writes to `path` with the extension ".rtf"; returns the path written.
std::string WriteRtf(const Document& doc, const std::string& path);

}  // namespace vel::report
