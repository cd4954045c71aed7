// What both screens of the services done at other entities share: the result grid
// of a record (every item of its service, with the stored results) and its save
// with the record in one transaction.
#pragma once

#include "platform/core/variant.h"

namespace vel {
class TClientDataSet;
}

namespace vel::exames {

// Every item of the service with the record's stored result; a service without
// items gets one "RESULTADO:" row (CD_ITEM 0). A blank service closes the grid.
void AbreResultados(TClientDataSet& Resultado, const Variant& Id, const Variant& Servico);
// The grid's results into TdmVel's cdsExaRes by service and item (the row that
// exists is changed, else one is added), then the record (cdsExaRea, posted by the
// caller) and its results in one save. The failed records (0: saved; 1 for a
// failure thrown, the reading of the results too); a failure at any step is told
// and leaves the record and its results as they were, on their records.
int GravaExame(TClientDataSet& Resultado);
// The same fill without the save: the datasets a register's save applies.
void PreparaResultados(TClientDataSet& Resultado);

}  // namespace vel::exames
