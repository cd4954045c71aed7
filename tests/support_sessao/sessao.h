// A whole session of the module for form and module tests: fresh databases, the
// demo cipher keys, the server module's start, and a test client opened with the
// start-up parameter of a user of the demo seed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/testclient.h"
#include "support/test_databases.h"

namespace vel::test {

struct Modulo {
  Databases dbs;
  TApplication app;
  // Databases and settings of this server; the application as the program sets it up.
  explicit Modulo(bool seed = true);
  // On databases made before (a child program of a test uses its parent's).
  explicit Modulo(Databases existentes);
  ~Modulo();
  // The start-up parameter of a demo user (the databases of this server).
  std::string ParametroUser(int codigo) const;
  // A session opened as the suite's main module opens it.
  std::unique_ptr<TestClient> Abre(int codigo = 2);
  std::unique_ptr<TestClient> AbreCom(Session::UrlParamMap params);
};

// Dr. Marina's (user 2) grants as the demo's first script writes them, which the
// sessions above take out: the statements, for the tests of the menus and buttons
// they give.
std::vector<std::string> ConcessoesDemo();

}  // namespace vel::test
