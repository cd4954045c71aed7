/*
 * Keeps a costly fixture database as a file and gives each caller a private copy of it. The digest
 * of the schema scripts is part of the kept file's name, so a plain existence test tells whether
 * it still fits. A miss runs the caller's builder on a fresh database and keeps the result; a hit
 * copies the kept file over the fresh one. Both happen under a file lock shared between processes.
 * The index switch works by scope: its constructor turns indexes off and its destructor turns them
 * on again.
 */
#include "support/banco_guardado.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/db/connection.h"
#include "support/leitura.h"
#include "support/pequeno.h"

namespace fs = std::filesystem;

namespace vel::bench {

namespace {

std::string DigestoEsquema() {
  size_t h = 1469598103934665603ULL;
  std::vector<fs::path> arquivos;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(VEL_SOURCE_DIR) / "db/schema/main"))
    if (e.is_regular_file() && e.path().extension() == ".sql") arquivos.push_back(e.path());
  // A directory walk has no set order and the digest depends on the order, so the paths are sorted
  // to give the same name on every run.
  std::sort(arquivos.begin(), arquivos.end());
  for (const auto& f : arquivos) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    h = (h ^ std::hash<std::string>()(f.filename().string() + ss.str())) * 1099511628211ULL;
  }
  std::ostringstream o;
  o << std::hex << h;
  return o.str();
}

}  // namespace

test::Databases BancoGuardado(const std::string& nome, int versao, const std::function<void(const std::string&)>& cria) {
  test::Databases d = test::FreshDatabases(true);
  const fs::path pasta = fs::path(VEL_SOURCE_DIR) / "var" / "bench";
  fs::create_directories(pasta);
  // The small run's fixture is kept apart from the full one.
  const std::string prefixo = nome + (Pequeno() ? "-pequeno-" : "-");
  // With nome "rel" and versao 3 this is rel-v3-<digest>.fdb, or rel-pequeno-v3-<digest>.fdb in
  // the small run.
  const fs::path guardado = pasta / (prefixo + "v" + std::to_string(versao) + "-" + DigestoEsquema() + ".fdb");
  // One process builds it; another started meanwhile waits and copies it.
  const int fd = ::open((pasta / (nome + ".lock")).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
  if (fd < 0) throw std::runtime_error("cannot open the lock of " + guardado.string());
  ::flock(fd, LOCK_EX);
  try {
    if (!fs::exists(guardado)) {
      cria(d.main);
      // The pool is emptied first, so that no idle connection holds the database file while it is
      // copied.
      TSQLConnection::ClosePool();
      // Older versions of this fixture are of no more use.
      for (const auto& e : fs::directory_iterator(pasta)) {
        const std::string n = e.path().filename().string();
        if (n.rfind(prefixo, 0) == 0 && e.path().extension() == ".fdb") fs::remove(e.path());
      }
      // The copy goes to a temporary name and is renamed when complete: a run broken off halfway
      // leaves no partial file that the existence test would accept.
      const fs::path tmp = guardado.string() + ".tmp";
      fs::copy_file(d.main, tmp, fs::copy_options::overwrite_existing);
      fs::rename(tmp, guardado);
    } else {
      TSQLConnection::ClosePool();
      fs::copy_file(guardado, d.main, fs::copy_options::overwrite_existing);
    }
  } catch (...) {
    ::flock(fd, LOCK_UN);
    ::close(fd);
    throw;
  }
  ::flock(fd, LOCK_UN);
  ::close(fd);
  return d;
}

IndicesDesligados::IndicesDesligados(const std::string& banco, std::initializer_list<const char*> tabelas) : banco_(banco) {
  for (const char* t : tabelas) lista_ += std::string(lista_.empty() ? "'" : ", '") + t + "'";
  test::Leitura l(banco_);
  auto r = l.Abre("SELECT TRIM(I.RDB$INDEX_NAME) AS NOME FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME IN (" + lista_ +
                  ") AND COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 AND NOT "
                  "EXISTS(SELECT 1 FROM RDB$RELATION_CONSTRAINTS RC WHERE RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME)");
  // The names are read to the end before the first ALTER INDEX, which changes the very rows this
  // cursor selects on.
  for (r->First(); !r->Eof(); r->Next()) indices_.push_back(r->FieldByName("NOME").AsString());
  for (const auto& i : indices_) l.Executa("ALTER INDEX " + i + " INACTIVE");
}

// A destructor is noexcept by default and an engine error here would end the program;
// noexcept(false) lets a failed activation reach the caller.
IndicesDesligados::~IndicesDesligados() noexcept(false) {
  test::Leitura l(banco_);
  for (const auto& i : indices_) l.Executa("ALTER INDEX " + i + " ACTIVE");
  auto r = l.Abre("SELECT TRIM(RDB$INDEX_NAME) AS NOME FROM RDB$INDICES WHERE RDB$RELATION_NAME IN (" + lista_ + ")");
  for (r->First(); !r->Eof(); r->Next()) l.Executa("SET STATISTICS INDEX " + r->FieldByName("NOME").AsString());
}

}  // namespace vel::bench
