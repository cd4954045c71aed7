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

// Copies of the three databases; with seed, also the demo data.
Databases FreshDatabases(bool seed = true);

// The same location reached through the local Firebird server, when the test
// command started one (VEL_TEST_FB_SERVER); empty otherwise.
std::string ServerLocation(const std::string& path);
std::string ServerPassword();
bool HaveServer();

}  // namespace vel::test
