// Saving several client datasets in one transaction of the session's main (or
// photo) connection, with the providers' generated keys and audit rows.
//
// Every dataset is copied before anything is applied; when any record fails, the
// transaction is rolled back and every dataset gets its copy back (the screen keeps
// the user's pending changes for a retry). A save called while another is applying
// joins its transaction under a savepoint: it undoes only its own work on failure,
// and only the outermost save commits.
#pragma once

#include <vector>

#include "platform/db/clientdataset.h"

namespace vel {

// The number of records that failed (each shown by the provider's error handler);
// 0: saved and committed. Stops at the first failing record.
int GravaDados(const std::vector<TClientDataSet*>& Datasets);
// Applies every record and reports each failure; on success returns the first
// dataset's data after the save (with the keys the providers generated), on
// failure an empty packet, with the number of failed records in *Erros.
TDataPacket GravaDadosRetorno(const std::vector<TClientDataSet*>& Datasets, bool RetornaDados = true, int* Erros = nullptr);
// The same on the photo connection; returns the number of failed records.
int GravaDadosFoto(const std::vector<TClientDataSet*>& Datasets);

}  // namespace vel
