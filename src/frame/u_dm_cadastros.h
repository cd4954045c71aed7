// What the register providers of Tdm share: one wiring of a provider with its
// table, table class, key rules, side effects and audit row, and the keys that a
// parent hands its children within one save.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"

namespace vel {

class TClasse_Base;
class Tdm;

namespace cadastros {

// Provider options of the registers: by key, quoted identifiers, command text and
// the handlers' values (generated keys) back to the client dataset; the listed
// registers also carry field properties and refresh.
inline constexpr TProviderOptions kOpcoes = poQuoteIdentifiers | poAllowCommandText | poPropagateChanges;
inline constexpr TProviderOptions kOpcoesPropriedades = kOpcoes | poIncFieldProps | poAutoRefresh;

using TRegra = std::function<void(TClientDataSet& delta, TUpdateKind kind)>;
struct TRegras {
  TRegra antes = {};                   // after the table class's flags: generated keys
  TRegra depois = {};                  // side effects, before the audit row
  bool auditaInclusaoExclusao = true;  // false: only modifications get an audit row
};

// Wires sql/dsp/cds on the connection; the provider names `tabela`, sets the flags
// of `classe` (none: the delta keeps the provider's defaults), runs the rules and
// writes the audit row of every applied record.
void Liga(TSQLQuery& sql, TDataSetProvider& dsp, TClientDataSet* cds, TSQLConnection& cnx, const char* tabela,
          const TClasse_Base* classe, TProviderOptions opcoes, TUpdateMode modo, TRegras regras = {});

// The delta's key value (0 when null).
int64_t ValorChave(TClientDataSet& delta, const char* campo);
// A key that arrived provisional (0, or not positive when `naoPositivo`) gets the
// next number of `contador` (plus `soma`); the save remembers it for the children
// of `tabela`. Returns the new key, or the value that stayed.
int64_t GeraChave(TClientDataSet& delta, const char* campo, const char* contador, const std::string& tabela,
                  bool naoPositivo, int64_t soma = 0);
// The rule of a register whose new rows take the next number of `contador`.
TRegras CodigoNovo(const char* campo, const char* contador);
// A child's key that arrived provisional takes the key its parent of `tabelaPai`
// got in this save for the same provisional value; with none, `semPai` is raised.
void RecebeChave(TClientDataSet& delta, const char* campo, const std::string& tabelaPai, bool naoPositivo,
                 const char* semPai);

// Assigns a change rule to a field the dataset has.
void Regra(TDataSet& ds, const char* campo, void (*regra)(TField&));
void Corretor(TDataSet& ds, const char* campo, void (*corretor)(TField&, const std::string&));
// Fields from the dataset's structure and properties from the class, before an open.
void CamposDaClasse(TDataSet& ds, const TClasse_Base& classe);
// The session user's code, when there is one.
void UsuarioAlterou(TDataSet& ds, const char* campo);

}  // namespace cadastros
}  // namespace vel
