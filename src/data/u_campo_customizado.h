// The column a custom field owns in the table it extends, and the statements that
// follow a field's change. Only the tables custom fields are made for may be
// extended, and only names of letters, digits and underscores become identifiers.
// A change keeps the column's data: a new name or type alters the column in
// place; a field that moves to another table, or becomes or stops being a label,
// drops or adds its column.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

struct TCampoCustomizado {
  std::string Origem;            // the table extended
  std::string Campo;             // its column
  std::string FlagTipo;          // "S" text, "I" integer, "D" date, "T" time
  int Tamanho = 0;               // characters of a text
  std::string FlagApresentacao;  // "L" a label: no column
  bool TemColuna() const;
};

// "VARCHAR(n)", "INTEGER", "DATE", "TIME"; any other type "VARCHAR(20)".
std::string TipoColunaCampo(std::string_view FlagTipo, int Tamanho);
bool OrigemCampoPermitida(std::string_view Origem);
bool NomeColunaCampoValido(std::string_view Campo);

// The DDL from the field as it was (none: inserted) to the field as it is (none:
// deleted). Throws EDatabaseError, with a message for the user, for a table not
// on the list, a bad name or a bad size.
std::vector<std::string> DDLCampoCustomizado(const std::optional<TCampoCustomizado>& Antes,
                                             const std::optional<TCampoCustomizado>& Depois);

}  // namespace vel
