// What the table-class tests add to the read road (support/leitura.h): a register's
// triplet with its table class, and reading a column back.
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
#include "platform/db/triplet.h"
#include "support/leitura.h"

namespace vel::test {

// A provider triplet of the session data module over one table: before each record
// the provider sets the table class's flags on the delta, as the module's handlers
// do, and the flags each record was applied with are kept for the test to read.
struct Triplice {
  TSQLQuery sql;
  TDataSetProvider dsp;
  TClientDataSet cds;
  const TClasse_Base& classe;
  std::vector<std::map<std::string, TProviderFlags>> aplicados;

  Triplice(Leitura& dm, const std::string& radical, const std::string& tabela, const TClasse_Base& c)
      : sql(&dm, "sql" + radical), dsp(&dm, "dsp" + radical), cds(&dm, "cds" + radical), classe(c) {
    LinkTriplet(sql, dsp, &cds, dm.Conexao, poAllowCommandText | poPropagateChanges | poQuoteIdentifiers);
    dsp.OnGetTableName = [tabela](TDataSetProvider&, TClientDataSet&, std::string& nome) { nome = tabela; };
    dsp.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      classe.SetProviderFlags(delta);
      auto& f = aplicados.emplace_back();
      for (TField* x : delta.Fields()) f[x->FieldName()] = x->ProviderFlags();
    };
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

using ListaTextos = std::vector<std::string>;

}  // namespace vel::test
