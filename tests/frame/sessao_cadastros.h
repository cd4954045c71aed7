// Helpers of the register tests: a session at the first unit on fresh databases
// prepared by a few statements, one value read outside the session, and saves
// that are expected to be refused.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_main.h"
#include "support_sessao/sessao.h"

namespace vel::test {

// The first value of the first row, or "<nenhum>".
inline std::string Um(const std::string& db, const std::string& sql) {
  auto v = Coluna(db, sql);
  return v.empty() ? std::string("<nenhum>") : v.front();
}

// A save refused: failed records, or an error out of a provider's handler.
inline bool Recusada(const std::vector<TClientDataSet*>& datasets) {
  try {
    return GravaDados(datasets) > 0;
  } catch (const std::exception&) {
    return true;
  }
}

inline void Abre(TClientDataSet& cds, const std::string& sql,
                 std::initializer_list<std::pair<const char*, Variant>> params = {}) {
  cds.Close();
  cds.SetCommandText(sql);
  for (auto& [n, v] : params) cds.Params.ParamByName(n).SetValue(v);
  cds.Open();
}

struct SessaoCadastros {
  Modulo m;
  std::unique_ptr<TestClient> c;
  explicit SessaoCadastros(const std::vector<std::string>& antes = {}) {
    for (const std::string& sql : antes) Executa(m.dbs.main, sql);
    c = m.Abre(2);
    c->Click("btnok");
  }
  // The body in the session; an exception that escapes it fails the test.
  void Run(const std::function<void()>& corpo) {
    c->Run([&] {
      try {
        corpo();
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    });
  }
};

}  // namespace vel::test
