// The results of a patient's exam in the history lists: the laboratory's rows of
// the requisition's exam, or those of an exam done elsewhere (unit 0: the record's
// number and service) in the same shape.
#pragma once

namespace vel {

class TClientDataSet;

// Resultados gets the results of Exames' current row (its fields made afresh, the
// two queries' columns differ in type); empty and closed when Exames has no row.
void CopiaResultadosExame(TClientDataSet& Exames, TClientDataSet& Resultados);

}  // namespace vel
