// The generic read road of a session without the session: a connection, the
// query, its provider and the client dataset, wired as the session data module
// wires its cdsGet_Data; with helpers to set a fixture up and read rows.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "data/u_uniclientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/db/triplet.h"

namespace vel::test {

struct Leitura : TComponent {
  TSQLConnection Conexao{this, "Conexao"};
  TSQLQuery sqlGet_Data{this, "sqlGet_Data"};
  TDataSetProvider dspGet_Data{this, "dspGet_Data"};
  TUniClientDataSet cdsGet_Data{this, "cdsGet_Data"};
  explicit Leitura(const std::string& db) {
    Conexao.DatabaseName = db;
    LinkTriplet(sqlGet_Data, dspGet_Data, &cdsGet_Data, Conexao, poAllowCommandText | poPropagateChanges | poIncFieldProps);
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

  // One statement.
  void Executa(const std::string& sql) { Conexao.ExecuteDirect(sql); }
  // Fixture rows, as a script of statements separated by ';'.
  void Executar(const std::string& script) { Conexao.ExecuteScript(script); }
};

}  // namespace vel::test
