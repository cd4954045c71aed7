// The rows of the sheets' day lists, numbered in the query's order (ORDEM) with each
// patient's age band (FAIXAET) and detailed age (IDADE, "35A 0M 0D" cut to its ten
// characters) at the sheet's date (DATA, DATANASCIMENTO): filled once after the query,
// the bands from the session's one read of FAIXAET, never one query per printed line.
#pragma once

#include <functional>

namespace vel {

class TClientDataSet;

// The number of rows; `linha` fills what a form adds to each row, in its edit.
int NumeraIdadesRel(TClientDataSet& ds, const std::function<void(TClientDataSet&)>& linha = {});

}  // namespace vel
