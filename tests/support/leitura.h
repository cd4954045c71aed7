// The generic read road of a session without the session: a connection, the
// query, its provider and the client dataset, wired as the session data module
// wires its cdsGet_Data; with helpers to set a fixture up and read rows. Compiled
// once, in leitura.cpp (library vel_test_leitura).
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
  explicit Leitura(const std::string& db);
  ~Leitura() override;

  // A text read through cdsGet_Data into a dataset of its own; parameters not
  // given are sent as nulls.
  std::unique_ptr<TClientDataSet> Abre(const std::string& sql,
                                       std::initializer_list<std::pair<const char*, Variant>> params = {});

  // One statement.
  void Executa(const std::string& sql);
  // Fixture rows, as a script of statements separated by ';'.
  void Executar(const std::string& script);
};

}  // namespace vel::test
