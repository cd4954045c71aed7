// PDF output (cairo), with title and author in the document information.
#pragma once

#include <string>

#include "platform/report/document.h"

namespace vel::report {

struct PdfInfo {
  std::string title;   // empty: the template's title, else its name
  std::string author;  // empty: the template's author
  std::string subject;
};

// Writes the document to `path` with the extension ".pdf" and returns the path
// written. Throws EReportError when the file cannot be written.
std::string WritePdf(const Document& doc, const std::string& path, const PdfInfo& info = {});

}  // namespace vel::report
