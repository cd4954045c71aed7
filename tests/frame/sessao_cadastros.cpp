/*
 * Wraps dataset calls and a client session for tests: the constructor prepares the database, then
 * opens the client, and Run later executes a body through it.
 */
#include "frame/sessao_cadastros.h"

namespace vel::test {

std::string Um(const std::string& db, const std::string& sql) {
  auto v = Coluna(db, sql);
  return v.empty() ? std::string("<nenhum>") : v.front();
}

bool Recusada(const std::vector<TClientDataSet*>& datasets) {
  try {
    return GravaDados(datasets) > 0;
  } catch (const std::exception&) {
    return true;
  }
}

void Abre(TClientDataSet& cds, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> params) {
  cds.Close();
  cds.SetCommandText(sql);
  for (auto& [n, v] : params) cds.Params.ParamByName(n).SetValue(v);
  cds.Open();
}

SessaoCadastros::SessaoCadastros(const std::vector<std::string>& antes) {
  // The member m already exists here, and its databases take the statements before the client in c
  // is opened.
  for (const std::string& sql : antes) Executa(m.dbs.main, sql);
  c = m.Abre(2);
  c->Click("btnok");
}

void SessaoCadastros::Run(const std::function<void()>& corpo) {
  c->Run([&] {
    try {
      corpo();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  });
}

}  // namespace vel::test
