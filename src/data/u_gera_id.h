// Key and attendance-order generators over the counters of tables PK and
// ORDEM_ATENDIMENTO.
//
// Each counter moves with one atomic statement in the caller's transaction (as a
// rule the save's, so a save that rolls back gives its numbers back). A session
// that meets another's uncommitted move of the same counter waits for it; when
// that transaction ends, the statement is run again on the committed value, so
// two sessions never receive the same number.
#pragma once

#include <string>
#include <string_view>

namespace vel {

class TSQLConnection;

// The session's generators: on the main connection, in the save in progress.
int GeraID(std::string_view Tabela);
int GeraOrdemAtendimento(std::string_view Parametro);

// The next number of counter `Tabela` (case does not matter). A counter used for
// the first time starts after the largest key of its table, else at 1. Its table is
// the one of its name with a one-column integer key, or, for a counter of a unit
// ("FA-0000001", "SADT-0000001": a name, a dash and the unit's code), the table of
// that name (FA: the encounter sheets) keyed by the unit and one integer column. It
// never hands out a number its table holds: a counter whose next number the table
// holds moves past the table's largest key in the same statement. Raises "[Server error: 6191] Erro
// ao gerar identificador de registro!" with the cause on failure.
int GeraIDConexao(TSQLConnection& Conexao, std::string_view Tabela);

// The next attendance order for a parameter text (unit-specialty-professional-date).
// Raises "[Rdm_Vel: 1890] Erro ao gerar ordem do atendimento!" with the cause.
int GeraOrdemAtendimentoConexao(TSQLConnection& Conexao, std::string_view Parametro);

}  // namespace vel
