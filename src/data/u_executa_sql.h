// Direct statements on the session's main connection, and a query's rows as a
// data packet. The texts are the callers' own: user values travel as parameters.
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/db/params.h"

namespace vel {

// True on success; a failure is written to the server log and not shown.
bool ExecutaSQL(const std::string& SQL, const TParams& Params = {});
// The same, the error reaching the caller.
void ExecutaSQLComErro(const std::string& SQL, const TParams& Params = {});
// Runs each command in order; false at the first failure (those run stay run).
bool ExecutaSQLLista(const std::vector<std::string>& Comandos);
// The rows of a query (through cdsAux); "[SM_BASE: 374] Erro de Execução de SQL."
// when it fails (the statement and the error go to the server log).
TDataPacket RetornaDadosSQL(const std::string& SQL, const TParams& Params = {});

}  // namespace vel
