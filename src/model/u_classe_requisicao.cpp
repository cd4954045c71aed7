#include "model/u_classe_requisicao.h"

namespace vel {

std::string TRequisicao_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 3:
      return "SELECT FIRST 1 R.DATAS, I.POSOLOGIA, U.NOMEFANTASIA, SUM(I.QUAN2) AS QUAN2, "
             "AVG(I.DOSE_DIARIA) AS DOSE_DIARIA FROM REQUISICAO R "
             "LEFT JOIN ITENS I ON I.CD_UNIDADE = R.CD_UNIDADE AND I.ANO = R.ANO AND I.NUMERO = R.NUMERO "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = I.CD_UNIDADE "
             "WHERE (R.NMATRICULA = :NMATRICULA) AND (I.CADPRO = :CADPRO) AND (R.DATAS <= :DATAS) "
             "AND (I.NUMERO <> :NUMERO) AND (I.QUAN2 > 0) GROUP BY 1,2,3 ORDER BY R.DATAS DESC";
    default: return {};
  }
}

}  // namespace vel
