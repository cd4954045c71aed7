// 7z archives through Debian's 7zip command (7zz, or 7z), run without a shell.
// The password goes to the program's standard input, never on its command line
// (where every local user could read it); the file names are encrypted with the
// contents.
//
// Archives from users are outside input: Unpack7z lists the archive first and
// refuses absolute names, "..", links, devices and oversized contents before
// anything is written, extracts into a folder of the caller's that must be empty,
// and checks what landed there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace vel::archive {

class E7zError : public Exception {
 public:
  using Exception::Exception;
};

struct Entry7z {
  std::string path;
  uint64_t size = 0;
  bool folder = false;
  bool link = false;     // a symbolic or hard link
  bool special = false;  // a device, pipe or socket
};

struct Limits7z {
  size_t maxEntries = 200;
  uint64_t maxBytes = 64ull * 1024 * 1024;  // unpacked, all entries together
};

// The program used: the setting [Compactacao] Programa, else 7zz or 7z on the PATH.
std::string Program7z();

// Packs the files into `archive` (replaced when it exists), each under its own file
// name at the archive's root (two files of one name are refused). An empty
// password packs without one.
void Pack7z(const std::vector<std::string>& files, const std::string& archive, const std::string& password);

// The entries of an archive; throws E7zError for a damaged archive or a wrong password.
std::vector<Entry7z> List7z(const std::string& archive, const std::string& password);

// Checks and extracts (see above); throws E7zError naming what was refused.
void Unpack7z(const std::string& archive, const std::string& folder, const std::string& password,
              const Limits7z& limits = {});

}  // namespace vel::archive
