/*
 * Links connection, query, provider and client dataset into one chain, then runs SQL through it.
 * Abre reads through the chain, while Executa and Executar go straight to the connection.
 */
#include "support/leitura.h"

namespace vel::test {

Leitura::Leitura(const std::string& db) {
  Conexao.DatabaseName = db;
  LinkTriplet(sqlGet_Data, dspGet_Data, &cdsGet_Data, Conexao, poAllowCommandText | poPropagateChanges | poIncFieldProps);
}

Leitura::~Leitura() = default;

std::unique_ptr<TClientDataSet> Leitura::Abre(const std::string& sql,
                                              std::initializer_list<std::pair<const char*, Variant>> params) {
  cdsGet_Data.SetCommandText(sql);
  // Cleared before the given values are set, so none left by an earlier Abre is sent again.
  for (TParam& p : cdsGet_Data.Params) p.Clear();
  for (const auto& [nome, valor] : params) cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
  auto cds = std::make_unique<TClientDataSet>(this, "cdsTeste");
  cdsGet_Data.OpenSetDataTo(*cds);
  return cds;
}

void Leitura::Executa(const std::string& sql) { Conexao.ExecuteDirect(sql); }

void Leitura::Executar(const std::string& script) { Conexao.ExecuteScript(script); }

}  // namespace vel::test
