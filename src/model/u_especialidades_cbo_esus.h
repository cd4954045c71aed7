// The e-SUS specialty of a referral by the occupation (CBO) of the specialty it
// goes to: the one table the complete attendance record reads its codes from and
// the referral query of the e-SUS guides (TEncaminhamento kind 30) its occupations.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vel {

struct TEspecialidadeCboESUS {
  int Cbo;     // the CBO 2002 code, a whole number
  int Codigo;  // the e-SUS specialty code
};

// The 46 rows, each column of the national table top to bottom.
std::span<const TEspecialidadeCboESUS> EspecialidadesCboESUS();

// The table's occupations quoted and joined by ", " ('225105', '225110' ...), for
// an IN list of a query.
const std::string& CbosEspecialidadeESUS();

}  // namespace vel
