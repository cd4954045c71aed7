#include "platform/report/output_file.h"

#include <filesystem>

#include "platform/core/component.h"

namespace vel::report {

std::string WithExtension(const std::string& path, std::string_view ext) {
  std::filesystem::path p(path);
  std::string cur = p.extension().string();
  if (SameText(cur, ext)) return path;
  // Only a document's extension is replaced: print names carry the time with
  // its milliseconds ("rpt_lista-101500.123") and must keep them.
  for (const char* doc : {".pdf", ".rtf", ".doc", ".docx", ".xls", ".xlsx"}) {
    if (SameText(cur, doc)) {
      p.replace_extension(std::string(ext));
      return p.string();
    }
  }
  return path + std::string(ext);
}

}  // namespace vel::report
