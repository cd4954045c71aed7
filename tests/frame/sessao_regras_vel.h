// A session at one unit for the tests of the shared data module's rules, with the
// fixture rows given, and small readers of the test databases. Compiled once,
// in sessao_regras_vel.cpp.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "frame/sessao_main.h"
#include "platform/db/clientdataset.h"
#include "support_sessao/sessao.h"

namespace vel::test {

struct SessaoUnidade {
  Modulo m;
  std::unique_ptr<TestClient> c;
  explicit SessaoUnidade(std::initializer_list<const char*> fixture = {}, const std::string& unidade = "ESF VILA NOVA");
  // The first column of the first row ("<nenhum>" without rows).
  std::string Um(const std::string& sql);
};

// A client dataset opened again on a text.
TClientDataSet& AbreCom(TClientDataSet& cds, const std::string& sql);

}  // namespace vel::test
