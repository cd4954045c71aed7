// XLSX export (libxlsxwriter): the texts of the pages as cells, in rows by
// their vertical place and columns by their left edge; numeric fields as
// numbers with their format. Page headers, column headers and the title come
// from the first page only and the page footer from the last, so the rows of
// a list are not interrupted every page. The columns are those of the detail
// band. Pictures, lines and charts are left out.
#pragma once

#include <string>

#include "platform/report/document.h"

namespace vel::report {

// Writes to `path` with the extension ".xlsx"; returns the path written.
std::string WriteXlsx(const Document& doc, const std::string& path);

// A FormatFloat format ("R$ #,0.00") as a spreadsheet number format.
std::string SpreadsheetNumberFormat(std::string_view format);

}  // namespace vel::report
