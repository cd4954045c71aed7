#include "platform/report/output_file.h"

#include <filesystem>
#include <system_error>

#include "platform/core/component.h"
#include "platform/report/errors.h"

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

void WriteAtomically(const std::string& path, const std::function<void(const std::string& tmp)>& write) {
  namespace fs = std::filesystem;
  fs::path target(path);
  fs::path tmp = target;
  tmp += ".parcial";
  std::error_code ec;
  try {
    write(tmp.string());
    fs::rename(tmp, target, ec);
    if (ec) throw EReportError("Não foi possível gravar o arquivo \"" + path + "\": " + ec.message());
  } catch (...) {
    fs::remove(tmp, ec);
    throw;
  }
}

}  // namespace vel::report
