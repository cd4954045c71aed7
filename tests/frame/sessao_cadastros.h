// Helpers of the register tests: a session at the first unit on fresh databases
// prepared by a few statements, one value read outside the session, and saves
// that are expected to be refused. Compiled once, in sessao_cadastros.cpp.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_main.h"
#include "platform/core/variant.h"
#include "platform/db/clientdataset.h"
#include "support_sessao/sessao.h"

namespace vel::test {

// The first value of the first row, or "<nenhum>".
std::string Um(const std::string& db, const std::string& sql);

// A save refused: failed records, or an error out of a provider's handler.
bool Recusada(const std::vector<TClientDataSet*>& datasets);

void Abre(TClientDataSet& cds, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> params = {});

struct SessaoCadastros {
  Modulo m;
  std::unique_ptr<TestClient> c;
  explicit SessaoCadastros(const std::vector<std::string>& antes = {});
  // The body in the session; an exception that escapes it fails the test.
  void Run(const std::function<void()>& corpo);
};

}  // namespace vel::test
