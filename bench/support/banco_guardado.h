// A benchmark's large fixture made once and kept between runs: the main database is
// built the first time into the worktree's var/bench and copied from there on later
// runs (the log and photo databases are fresh copies each time). The kept file is
// named by the fixture's name, its version and a digest of the main schema's scripts,
// so a new version or a changed schema builds it again.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/test_databases.h"

namespace vel::bench {

// `cria` fills the main database at the location given (a fresh copy of the demo).
test::Databases BancoGuardado(const std::string& nome, int versao, const std::function<void(const std::string&)>& cria);

// Indexes of the tables that are no key and no constraint's, switched off while a
// fixture loads them and on again after (each built once by a sort instead of
// row by row), with the statistics of every index of those tables set afterwards.
struct IndicesDesligados {
  IndicesDesligados(const std::string& banco, std::initializer_list<const char*> tabelas);
  ~IndicesDesligados() noexcept(false);
  IndicesDesligados(const IndicesDesligados&) = delete;
  IndicesDesligados& operator=(const IndicesDesligados&) = delete;

 private:
  std::string banco_, lista_;
  std::vector<std::string> indices_;
};

}  // namespace vel::bench
