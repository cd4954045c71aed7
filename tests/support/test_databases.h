// Fresh databases for tests, made from db/schema (and db/seed) with the embedded
// engine. The first test program to need them builds a template in the build
// tree; every test then gets its own copies in a temporary folder.
#pragma once

#include <filesystem>
#include <string>

namespace vel::test {

struct Databases {
  std::filesystem::path dir;
  std::string main, log, fotos;  // locations (file paths)
  Databases() = default;
  Databases(Databases&&) noexcept;
  Databases& operator=(Databases&&) noexcept;
  ~Databases();  // detaches pooled attachments and removes the folder
};

// Copies of the three databases; with seed, also the demo data. They write
// without forced writes (the engine does not wait for the disk at each page) but
// while a GravacaoForcada lives.
Databases FreshDatabases(bool seed = true);

// While one lives, the copies made have forced writes on: the tests of what a save
// leaves when it fails or when its process dies.
struct GravacaoForcada {
  GravacaoForcada();
  ~GravacaoForcada();
  GravacaoForcada(const GravacaoForcada&) = delete;
  GravacaoForcada& operator=(const GravacaoForcada&) = delete;
};

// The same location reached through the local Firebird server, when the test
// command started one (VEL_TEST_FB_SERVER); empty otherwise.
std::string ServerLocation(const std::string& path);
std::string ServerPassword();
bool HaveServer();

// The errors the engine's validation (gfix -v -full) finds in a database (a file, or
// a location on the server with its password), after a sweep has removed what the
// killed transactions left (their records are garbage, and validation also counts
// them until the engine collects it): nothing when it is sound. Pages a killed
// process had taken and not yet linked (orphans, bits of a pointer page) are
// warnings, which a crash leaves in any database and cost only their space: they
// are no errors. The pooled attachments of the process are closed first.
std::string ErrosDeValidacao(const std::string& local, const std::string& senha = {});

// The page cache the engine gives the database at `location` (MON$PAGE_BUFFERS), read
// through an attachment of its own.
int PaginasDeCache(const std::string& location);

}  // namespace vel::test
