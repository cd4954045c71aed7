// Files the writers produce: the true extension of each format. They are written
// with WriteFileAtomically, so a failed print never leaves a truncated file that
// looks like a report.
#pragma once

#include <string>
#include <string_view>

namespace vel::report {

// The path with `ext` (".pdf"): a document extension (.pdf, .rtf, .doc, .docx,
// .xls, .xlsx) is replaced, anything else is kept and `ext` appended.
std::string WithExtension(const std::string& path, std::string_view ext);

}  // namespace vel::report
