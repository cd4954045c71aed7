#include "model/u_classe_fatura_bpa_tu.h"

namespace vel {

std::string TFatura_bpa_tu_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    // A row when the billing month that holds :DATA is closed for the unit.
    case 3:
      return "SELECT FIRST 1 * FROM FATURA_BPA_TU F INNER JOIN CBPA C ON C.ANO = F.ANO AND C.MES = F.MES "
             "WHERE F.CD_UNIDADE = :CD_UNIDADE AND :DATA BETWEEN C.DT_INI AND C.DT_FIM ";
    default: return {};
  }
}

}  // namespace vel
