// Prepares the demo databases the browser tests start the server on: the tests'
// template of db/schema and db/seed, copied under the server's own file names, so
// that each browser test copies three files instead of building them from the
// scripts (which, on a busy machine, took longer than a test may wait).
//   bancos_e2e FOLDER
#include <cstdio>
#include <exception>
#include <filesystem>

#include "support/test_databases.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: bancos_e2e PASTA\n");
    return 2;
  }
  try {
    const fs::path dest = argv[1];
    fs::create_directories(dest);
    vel::test::Databases d = vel::test::FreshDatabases(true);
    const std::pair<std::string, const char*> files[] = {
        {d.main, "PXR.FDB"}, {d.log, "SYSTEM.DAT"}, {d.fotos, "PXR_FOTOS.FDB"}};
    for (const auto& [from, name] : files) {
      // Written under another name first: a test never copies a half-written file.
      fs::path tmp = dest / (std::string(name) + ".novo");
      fs::copy_file(from, tmp, fs::copy_options::overwrite_existing);
      fs::rename(tmp, dest / name);
    }
    std::printf("bancos de demonstração em %s\n", dest.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bancos_e2e: %s\n", e.what());
    return 1;
  }
  return 0;
}
