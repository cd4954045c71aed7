// What the shared data model's tests have in common: the session's generic read
// road over a fresh database, opening a variant with its parameters, and reading
// the rows back.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/u_uniclientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "support/leitura.h"
#include "support/test_databases.h"

namespace vel::test {

using Parametros = std::vector<std::pair<std::string, Variant>>;

inline Variant Data(int ano, int mes, int dia) { return Variant::FromDate(EncodeDate(ano, mes, dia)); }

// Opens `sql` through cdsGet_Data and hands the rows to a dataset of the caller's.
inline std::unique_ptr<TClientDataSet> Abrir(Leitura& dm, const std::string& sql, const Parametros& ps = {}) {
  auto cds = std::make_unique<TClientDataSet>(&dm, "cdsTeste");
  dm.cdsGet_Data.SetCommandText(sql);
  for (const auto& [nome, valor] : ps) dm.cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
  dm.cdsGet_Data.OpenSetDataTo(*cds);
  return cds;
}

// The rows as texts of the named columns joined by '|', in the result's order.
inline std::vector<std::string> Linhas(TDataSet& cds, const std::vector<std::string>& colunas) {
  std::vector<std::string> out;
  for (cds.First(); !cds.Eof(); cds.Next()) {
    std::string l;
    for (size_t i = 0; i < colunas.size(); ++i) {
      TField& f = cds.FieldByName(colunas[i]);
      l += (i ? "|" : "") + (f.IsNull() ? std::string("-") : f.AsString());
    }
    out.push_back(l);
  }
  return out;
}

}  // namespace vel::test
