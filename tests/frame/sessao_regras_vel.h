// A session at one unit for the tests of the shared data module's rules, with the
// fixture rows given, and small readers of the test databases.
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
  explicit SessaoUnidade(std::initializer_list<const char*> fixture = {}, const std::string& unidade = "ESF VILA NOVA") {
    for (const char* sql : fixture) Executa(m.dbs.main, sql);
    c = m.Abre(2);
    for (int r = 0; r < c->RowCount("dbgUnidades"); ++r)
      if (c->Cell("dbgUnidades", r, "NOMEFANTASIA") == unidade) c->SelectRow("dbgUnidades", r);
    c->Click("btnok");
  }
  // The first column of the first row ("<nenhum>" without rows).
  std::string Um(const std::string& sql) {
    auto v = Coluna(m.dbs.main, sql);
    return v.empty() ? "<nenhum>" : v.front();
  }
};

// A client dataset opened again on a text.
inline TClientDataSet& AbreCom(TClientDataSet& cds, const std::string& sql) {
  cds.Close();
  cds.SetCommandText(sql);
  cds.Open();
  return cds;
}

}  // namespace vel::test
