// The read road of a session for the table-class tests: the main connection with
// the generic provider-fed dataset, plus helpers to set a fixture up and read rows.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/u_classe_base.h"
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

// A provider triplet of the session data module over one table: before each record
// the provider sets the table class's flags on the delta, as the module's handlers
// do, and the flags each record was applied with are kept for the test to read.
struct Triplice {
  TSQLQuery sql;
  TDataSetProvider dsp;
  TClientDataSet cds;
  const TClasse_Base& classe;
  std::vector<std::map<std::string, TProviderFlags>> aplicados;

  Triplice(Sessao& dm, const std::string& radical, const std::string& tabela, const TClasse_Base& c)
      : sql(&dm, "sql" + radical), dsp(&dm, "dsp" + radical), cds(&dm, "cds" + radical), classe(c) {
    sql.SQLConnection = &dm.Conexao;
    dsp.DataSet = &sql;
    dsp.Options = poAllowCommandText | poPropagateChanges | poQuoteIdentifiers;
    dsp.OnGetTableName = [tabela](TDataSetProvider&, TClientDataSet&, std::string& nome) { nome = tabela; };
    dsp.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      classe.SetProviderFlags(delta);
      auto& f = aplicados.emplace_back();
      for (TField* x : delta.Fields()) f[x->FieldName()] = x->ProviderFlags();
    };
    cds.ProviderName = "dsp" + radical;
    // The open protocol of a register's dataset: fields first, then the class's properties.
    cds.BeforeOpen = [this](TDataSet& d) {
      TClasse_Base::AddFields(d);
      classe.SetFieldsProperties(d);
    };
  }

  void Abre(const std::string& texto, std::initializer_list<std::pair<const char*, Variant>> params = {}) {
    cds.Close();
    cds.SetCommandText(texto);
    for (TParam& p : cds.Params) p.Clear();
    for (const auto& [nome, valor] : params) cds.Params.ParamByName(nome).SetValue(valor);
    cds.Open();
  }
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
