// The generic read road of a session without the session: a connection, the
// query, its provider and the client dataset, wired as the session data module
// wires its cdsGet_Data.
#pragma once

#include <string>

#include "data/u_uniclientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"

namespace vel::test {

struct Leitura : TComponent {
  TSQLConnection Conexao{this, "Conexao"};
  TSQLQuery sqlGet_Data{this, "sqlGet_Data"};
  TDataSetProvider dspGet_Data{this, "dspGet_Data"};
  TUniClientDataSet cdsGet_Data{this, "cdsGet_Data"};
  explicit Leitura(const std::string& db) {
    Conexao.DatabaseName = db;
    sqlGet_Data.SQLConnection = &Conexao;
    dspGet_Data.DataSet = &sqlGet_Data;
    dspGet_Data.Options = poAllowCommandText | poPropagateChanges | poIncFieldProps;
    cdsGet_Data.ProviderName = "dspGet_Data";
  }
  // Fixture rows, as a script of statements separated by ';'.
  void Executar(const std::string& script) { Conexao.ExecuteScript(script); }
};

}  // namespace vel::test
