// The day's ticket counter of a unit (table PAINEL_SENHA, one row per unit and
// day keyed "unidade-AAAAMMDD"). The counter moves with one atomic statement, so
// desks drawing at the same moment never receive the same ticket; the first
// ticket of a day creates the row, and of two desks creating it one retries.
#pragma once

#include <string>

#include "platform/core/datetime.h"

namespace vel {

class TSQLConnection;

// The counter's key: the unit code, a hyphen and the day as AAAAMMDD.
std::string ParametroSenha(int Unidade, TDateTime Dia);

// The next ticket (the first of a day is 1). Raises "[smBase: 1269] Erro ao gerar
// identificador de registro!", a line break, "-> " and the cause on failure.
int GeraSenhaPainelConexao(TSQLConnection& Conexao, const std::string& Parametro);

// Sets the last ticket handed out from the typed text, so that the next call gives
// that number + 1. Only a whole number above 0 is written; any other text (empty,
// "0", negative, not a number) writes nothing and gives false.
bool DefineUltimaSenhaConexao(TSQLConnection& Conexao, const std::string& Parametro, const std::string& Texto);

// The same on the session's main connection.
int GeraSenhaPainel(const std::string& Parametro);
bool DefineUltimaSenha(const std::string& Parametro, const std::string& Texto);

}  // namespace vel
