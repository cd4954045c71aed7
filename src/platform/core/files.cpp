/*
 * Writes files through a temporary neighbour and a rename, reads them whole and removes work
 * folders. The overload for bytes only supplies the writing step, so its failures go through the
 * same clean-up.
 */
#include "platform/core/files.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/errors.h"

namespace vel {

void WriteFileAtomically(const std::string& path, const std::function<void(const std::string& tmp)>& write) {
  namespace fs = std::filesystem;
  static std::atomic<unsigned> serial{0};
  // The process id separates programs and the counter separates calls. The same folder keeps the
  // rename within one file system.
  const std::string tmp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".tmp";
  std::error_code ec;
  try {
    write(tmp);
    fs::rename(tmp, path, ec);
    if (ec) throw Exception("Não foi possível gravar o arquivo \"" + path + "\": " + ec.message());
  } catch (...) {
    // The error code form does not throw, so the first exception is the one passed on.
    fs::remove(tmp, ec);
    throw;
  }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  WriteFileAtomically(path, [&](const std::string& tmp) {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the test below, before the rename.
    out.close();
    if (!out) throw Exception("Não foi possível gravar o arquivo \"" + path + "\".");
  });
}

FolderRemover::~FolderRemover() {
  std::error_code ec;
  // A destructor must not throw, so a failed removal is ignored.
  std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string out;
  // The last block is usually short: read() then fails, but gcount() still tells how many bytes to
  // append.
  char buf[65536];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) out.append(buf, static_cast<size_t>(in.gcount()));
  return out;
}

}  // namespace vel
