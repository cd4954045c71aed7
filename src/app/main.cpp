// velantrio: the server. Reads files/Config.ini and the environment, creates the
// embedded databases on first start when no database location is configured.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/db/connection.h"
#include "platform/db/database_builder.h"

namespace fs = std::filesystem;
using namespace vel;

namespace {

// The folder that holds db/, files/ and web/: the current one when it has them.
fs::path Root() {
  if (fs::exists("db/schema")) return fs::current_path();
  return fs::path(VEL_SOURCE_DIR);
}

struct EmbeddedDb {
  const char* key;   // setting [Banco] key
  const char* file;  // file under var/db
  const char* scripts;
};
constexpr EmbeddedDb kDatabases[] = {
    {"Principal", "PXR.FDB", "main"}, {"Log", "SYSTEM.DAT", "log"}, {"Fotos", "PXR_FOTOS.FDB", "fotos"}};

}  // namespace

int main(int argc, char** argv) {
  fs::path root = Root();
  Settings& settings = Settings::Process();
  settings.LoadIni((root / "files" / "Config.ini").string());
  bool design = argc > 1 && std::string(argv[1]) == "design";
  std::string user = settings.Get("Banco", "Usuario", "SYSDBA");
  std::string password = settings.Get("Banco", "Senha");
  try {
    for (const EmbeddedDb& db : kDatabases) {
      std::string location = settings.Get("Banco", db.key);
      if (location.empty()) {
        fs::path file = root / "var" / "db" / db.file;
        location = file.string();
        if (!fs::exists(file)) {
          fs::create_directories(file.parent_path());
          std::printf("Criando o banco %s a partir de db/schema e db/seed...\n", db.file);
          std::fflush(stdout);
          // Built under another name first, so a failed start leaves no half-made database.
          fs::path tmp = file;
          tmp += ".novo";
          fs::remove(tmp);
          try {
            BuildDatabase(tmp.string(), user, password,
                          {root / "db" / "schema" / db.scripts, root / "db" / "seed" / db.scripts});
            TSQLConnection::ClosePool();
          } catch (...) {
            TSQLConnection::ClosePool();
            fs::remove(tmp);
            throw;
          }
          fs::rename(tmp, file);
        }
        settings.Set("Banco", db.key, location);
      }
      std::printf("Banco %-9s %s\n", db.key, location.c_str());
    }
    TSQLConnection::ClosePool();
  } catch (const Exception& e) {
    std::fprintf(stderr, "Não foi possível preparar os bancos de dados: %s\n", e.what());
    return 1;
  }
  if (design) std::printf("Modo de desenvolvimento.\n");
  return 0;
}
