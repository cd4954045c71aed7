// The statements that merge one patient record into another: every reference to
// the removed record moves to the kept one, the per-unit physical records are
// carried over with their history rows, and the removed record is deleted. The
// caller runs them inside one transaction of the main connection, with the save
// of the kept record, so a failure anywhere leaves both records as they were.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vel {

class TSQLConnection;

// The re-pointing steps in their order (34), each one or two statements with the
// kept number as :K and the removed one as :R. Step 33 (the dated dental charts)
// moves only when the kept patient has none, which the runner checks first.
struct TPassoUnificacao {
  std::string Tabela;
  std::vector<std::string> SQL;
};
const std::vector<TPassoUnificacao>& PassosUnificacao();

// Steps 5 to 7 on `Conexao`, which must be in a transaction: the moves, the
// per-unit records (a failure of one of those two statements is skipped) and the
// deletes. `Progresso` hears the number of each step done (1 to 36). Throws on
// the first failing statement.
void ExecutaUnificacao(TSQLConnection& Conexao, int Mantido, int Removido, const std::function<void(int)>& Progresso);

}  // namespace vel
