/*
 * Builds each entry as one complete line in memory, then appends it with a single write under a
 * mutex, so entries of concurrent threads do not mix. The same mutex guards the path.
 */
#include "data/u_log_servidor.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace vel {

namespace {
std::mutex mu;
std::string& Arquivo() {
  static std::string a;
  return a;
}

std::string Carimbo() {
  using namespace std::chrono;
  auto agora = system_clock::now();
  std::time_t t = system_clock::to_time_t(agora);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  // strftime has no fraction of a second, so the milliseconds come from the epoch count:
  // 1700000000123 gives 123, and 7 is printed as "007".
  int ms = static_cast<int>(duration_cast<milliseconds>(agora.time_since_epoch()).count() % 1000);
  char out[80];
  std::snprintf(out, sizeof out, "%s.%03d", buf, ms);
  return out;
}
}  // namespace

void DefineArquivoLogServidor(const std::string& caminho) {
  std::lock_guard lock(mu);
  Arquivo() = caminho;
}

void LogServidor(std::string_view texto) {
  std::string linha = Carimbo() + " ";
  for (char c : texto) {
    if (c == '\n') linha += "\\n";
    else if (c == '\r') linha += "\\r";
    else linha += c;
  }
  linha += '\n';
  std::lock_guard lock(mu);
  // A file that cannot be opened sends the entry to stderr.
  FILE* f = Arquivo().empty() ? nullptr : std::fopen(Arquivo().c_str(), "ab");
  FILE* out = f ? f : stderr;
  std::fwrite(linha.data(), 1, linha.size(), out);
  if (f) std::fclose(f);
  else std::fflush(stderr);
}

}  // namespace vel
