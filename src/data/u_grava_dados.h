// Saving several client datasets in one transaction of the session's main (or
// photo) connection, with the providers' generated keys and audit rows.
//
// Every dataset is copied before anything is applied; when any record fails, the
// transaction is rolled back and every dataset gets its copy back (the screen keeps
// the user's pending changes for a retry). A save called while another is applying
// on the same connection joins its transaction under a savepoint: it undoes only
// its own work on failure, and only the outermost save commits.
//
// Each save that begins a transaction owns it and its audit rows: the rows are
// written into the log database in the same transaction, committed in two phases
// with the change, so that after a crash a change has its audit rows or neither
// exists. A main save's transaction also covers the photo database: a photo save
// inside it joins it, and is undone with it.
#pragma once

#include <cstdint>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"

namespace vel {

// The number of records that failed (each shown by the provider's error handler);
// 0: saved and committed. Stops at the first failing record.
int GravaDados(const std::vector<TClientDataSet*>& Datasets);
// The same, running NoFim in the save's transaction once every record is applied
// (statements that go with the records); what it throws fails the save and
// reaches the caller.
int GravaDados(const std::vector<TClientDataSet*>& Datasets, std::function<void()> NoFim);
// Applies every record and reports each failure; on success returns the first
// dataset's data after the save (with the keys the providers generated), on
// failure an empty packet, with the number of failed records in *Erros.
TDataPacket GravaDadosRetorno(const std::vector<TClientDataSet*>& Datasets, bool RetornaDados = true, int* Erros = nullptr);
// The same on the photo connection; returns the number of failed records.
int GravaDadosFoto(const std::vector<TClientDataSet*>& Datasets);

// An audit row of a record applied inside a save: kept by the innermost save in
// progress of the session, written when it commits and dropped when it fails.
// False when no save is in progress (the caller writes the row itself).
struct TLinhaLog {
  std::string Usuario, Acao, Tabela, Texto;
};
bool GuardaLinhaLogGravacao(TLinhaLog Linha);

// Keys a provider generated in the save in progress for records that arrived with
// a provisional key (0, or a negative number that keeps several new rows apart): a
// child record applied later in the same save asks for its parent's key by the
// parent's table and the provisional value it carries. They live with the save
// (a save nested in another hands them on), so two saves never see each other's.
// False / nullopt when no save is in progress.
bool GuardaChaveGerada(const std::string& Tabela, int64_t Provisoria, int64_t Gerada);
std::optional<int64_t> ChaveGerada(const std::string& Tabela, int64_t Provisoria);
// The number of the session's outermost save in progress (every save that begins a
// transaction gets a new one; a save inside it shares it); 0 when none. Providers
// hand keys to the child rows of the same save by it.
uint64_t GravacaoEmCurso();
// Runs fn when the innermost save in progress has applied its records, in its
// transaction, before it ends (work done once for many records); what it throws
// fails the save. False when no save is in progress.
bool AntesDoFimGravacao(std::function<void()> fn);
// Runs fn once the outermost save in progress has committed (never when it fails);
// false when no save is in progress.
bool AposGravacao(std::function<void()> fn);

// What a crash in the middle of a save left prepared and uncommitted in these
// databases is committed or rolled back in all alike. Runs once per process for
// each set of locations; failures go to the server log. Returns how many
// transactions it resolved (0 for a set recovered before). From then on a
// statement of the process that meets a record of such a save, left by a process
// that is gone, resolves it at once and runs again; the log names each transaction
// resolved.
int RecuperaGravacoesInterrompidas(const std::vector<TSQLConnection*>& Conexoes);
// The same for the session's main, log and photo databases.
void RecuperaGravacoesInterrompidas();

}  // namespace vel
