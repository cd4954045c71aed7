// The read road of a session for the table-class tests: the main connection with
// the generic provider-fed dataset, plus helpers to set a fixture up and read rows.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/u_uniclientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"

namespace vel::test {

struct Sessao : TComponent {
  TSQLConnection Conexao{this, "Conexao"};
  TSQLQuery sqlGet_Data{this, "sqlGet_Data"};
  TDataSetProvider dspGet_Data{this, "dspGet_Data"};
  TUniClientDataSet cdsGet_Data{this, "cdsGet_Data"};

  explicit Sessao(const std::string& db) {
    Conexao.DatabaseName = db;
    sqlGet_Data.SQLConnection = &Conexao;
    dspGet_Data.DataSet = &sqlGet_Data;
    dspGet_Data.Options = poAllowCommandText | poPropagateChanges | poIncFieldProps;
    cdsGet_Data.ProviderName = "dspGet_Data";
  }

  // A text read through cdsGet_Data into a dataset of its own; parameters not
  // given are sent as nulls.
  std::unique_ptr<TClientDataSet> Abre(const std::string& sql,
                                       std::initializer_list<std::pair<const char*, Variant>> params = {}) {
    cdsGet_Data.SetCommandText(sql);
    for (TParam& p : cdsGet_Data.Params) p.Clear();
    for (const auto& [nome, valor] : params) cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
    auto cds = std::make_unique<TClientDataSet>(this, "cdsTeste");
    cdsGet_Data.OpenSetDataTo(*cds);
    return cds;
  }

  void Executa(const std::string& sql) { Conexao.ExecuteDirect(sql); }
};

// The values of one column, row by row, as text ("<null>" for a null).
inline std::vector<std::string> Coluna(TClientDataSet& cds, const std::string& campo) {
  std::vector<std::string> out;
  for (cds.First(); !cds.Eof(); cds.Next()) {
    TField& f = cds.FieldByName(campo);
    out.push_back(f.IsNull() ? "<null>" : f.AsString());
  }
  cds.First();
  return out;
}

using Linhas = std::vector<std::string>;

}  // namespace vel::test
