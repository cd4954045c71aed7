// The texts of the audit log: one row per record a provider applied, and the
// rows of logins, messages and commands. Writing them is Tdm's (u_dm); these
// routines only build them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/db/dataset.h"

namespace vel {

enum TAcao { acIncluiu, acAlterou, acExcluiu, acExecutou, acEntrou, acSaiu, acSQL, acErro, acMsg };
const char* AcaoTexto(TAcao a);  // "INCLUIU" ...

// Columns whose values never appear in the log (passwords, certificate passwords).
bool ColunaSecreta(std::string_view campo);

struct TRegistroLog {
  std::string Acao;
  std::string Tabela;
  std::string Texto;
};

// The audit row of one applied record of a delta positioned on it. Without the
// table's key columns (a table the catalogue does not hold) the key line says so.
TRegistroLog MontaLogRegistro(const std::string& tabela, TDataSet& delta, TUpdateKind kind,
                              const std::optional<std::vector<std::string>>& chave);

// "Computador utilizado (Web): ..." and "Usuário do Windows: ..." lines.
std::vector<std::string> LinhasOrigem();

// The field's value as text, else its old value, else empty (provider rules).
std::string _NewValueString(const TField& Campo);

}  // namespace vel
