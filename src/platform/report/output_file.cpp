#include "platform/report/output_file.h"

#include <filesystem>
#include <system_error>

#include "platform/core/component.h"
#include "platform/report/errors.h"

namespace vel::report {

std::string WithExtension(const std::string& path, std::string_view ext) {
  std::filesystem::path p(path);
  if (SameText(p.extension().string(), ext)) return path;
  p.replace_extension(std::string(ext));
  return p.string();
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
