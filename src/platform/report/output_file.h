// Files the writers produce: the true extension of each format, and a write to
// a temporary name that becomes the file only when complete, so a failed print
// never leaves a truncated file that looks like a report.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vel::report {

// The path with `ext` (".pdf"): a document extension (.pdf, .rtf, .doc, .docx,
// .xls, .xlsx) is replaced, anything else is kept and `ext` appended.
std::string WithExtension(const std::string& path, std::string_view ext);

// Calls write(tmpPath), then renames the temporary file to `path`. On any
// exception the temporary file is removed and the exception goes on.
void WriteAtomically(const std::string& path, const std::function<void(const std::string& tmp)>& write);

}  // namespace vel::report
