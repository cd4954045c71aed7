// The field lookup rule: a code typed into a field is looked up in its register,
// the descriptive fields of the same record take the row's columns, and a code the
// register lacks is emptied with the rule's message. One rule is one row
// (TRegraLookup); ValidaCampoLookup runs any row. Also the same check for plain
// edits, the grid reference that a lookup field carries in its Origin, and the old
// and new values of a field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

class TField;
class TClientDataSet;
class TComponent;
class TDBGrid;
class TEdit;

// One lookup rule, its arguments in the order of ValidaCampoLookup.
struct TRegraLookup {
  std::string_view Nome;          // the rule, as it is attached
  std::string_view Tabela;        // the register
  std::string_view Campo_PK;      // key column(s), comma-separated
  std::string_view Campo_Lookup;  // columns read, a select list (may repeat or hold an expression)
  std::string_view Campo_Recebe;  // receiving field(s), matched to the columns by position
  std::string_view MsgErro;       // shown when no row is found
  std::string_view Tipo_PK;       // "I" integer key, anything else text; one letter per key
  std::string_view Grid;          // "S": edited in a grid, the focus stays where it is
};

// The rule on a change of Campo; the query runs in the session's cdsValidacao.
// Values travel as parameters; only the row's names are written into the text.
void ValidaCampoLookup(const TRegraLookup& Regra, TField& Campo);
void ValidaCampoLookup(const std::string& Tabela, const std::string& Campo_PK, const std::string& Campo_Lookup,
                       const std::string& Campo_Recebe, const std::string& MsgErro, const std::string& Tipo_PK,
                       TField& Campo, const std::string& Grid);

// "frmX.dbgY": the grid reference forms store in the Origin of lookup fields.
std::string OrigemGrid(const TComponent& Form, const TDBGrid& Grade);
// Refreshes the grid a reference names and gives it the focus; a reference to a
// form that is not open, or any error, is left alone.
void AtualizaLinhaGrid(const std::string& Origem);

// The check for plain edits: an empty code clears the description; a code the
// table lacks clears both and shows MsgErro (when not blank) as information.
void ValidaCodigoEdit(const std::string& Tabela, const std::string& CampoChave, const std::string& CampoRetorno,
                      TEdit& EditCodigo, TEdit* EditDescricao, const std::string& MsgErro);

// A code of decimal digits only (trimmed): what a numeric key takes from the user.
bool CodigoDecimal(std::string_view Codigo);
// Whether no row of Tabela can hold the typed code under CampoChave, so that it is
// refused before the lookup: a code of a numeric key that is not decimal digits
// (the database would read "0x10" as 16), or one with a character the database's
// WIN1252 lacks ("８５"). Tabela and CampoChave are the caller's constants.
bool CodigoImpossivel(const std::string& Tabela, const std::string& CampoChave, std::string_view Codigo);
// "Código inválido: <code>", the one message for such a code, lookup or print.
std::string MensagemCodigoInvalido(std::string_view Codigo);

// Old and new values of a field of a delta or an edited record.
Variant ValorAntigoCampo(const TField& Campo);
Variant ValorNovoCampo(const TField& Campo);
std::string ValorAntigoTexto(const TField& Campo);
std::string ValorNovoTexto(const TField& Campo);

// The items of a comma-separated list, trimmed; commas inside quotes or
// parentheses do not separate ("A||', '||B" is one item).
std::vector<std::string> SeparaLista(std::string_view lista);

}  // namespace vel
