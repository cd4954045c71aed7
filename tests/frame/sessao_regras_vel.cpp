/*
 * Opens a session of user 2 at a unit picked by its name, once the fixture statements have run, so
 * the session starts with those rows.
 */
#include "frame/sessao_regras_vel.h"

namespace vel::test {

SessaoUnidade::SessaoUnidade(std::initializer_list<const char*> fixture, const std::string& unidade) {
  for (const char* sql : fixture) Executa(m.dbs.main, sql);
  c = m.Abre(2);
  for (int r = 0; r < c->RowCount("dbgUnidades"); ++r)
    if (c->Cell("dbgUnidades", r, "NOMEFANTASIA") == unidade) c->SelectRow("dbgUnidades", r);
  c->Click("btnok");
}

std::string SessaoUnidade::Um(const std::string& sql) {
  auto v = Coluna(m.dbs.main, sql);
  return v.empty() ? "<nenhum>" : v.front();
}

TClientDataSet& AbreCom(TClientDataSet& cds, const std::string& sql) {
  // Closed first, so that the new text is set on a closed dataset.
  cds.Close();
  cds.SetCommandText(sql);
  cds.Open();
  return cds;
}

}  // namespace vel::test
