#include "model/u_classe_cadest.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"CADPRO"};
}

TNomes TCadest_T::Chave() const { return kChave; }

std::string TCadest_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return "SELECT * FROM CADEST";
    case 1: return "SELECT * FROM CADEST WHERE CADPRO IS NULL";
    case 2: return "SELECT * FROM CADEST WHERE CADPRO = :CADPRO";
    case 3:
      return "SELECT C.DISC1, C.UNID1, C.TIPOPRO, C.FLG_ATIVO, C.FLG_DOSE_DIARIA, C.FLG_DOCUM, C.FLG_LABORATORIO, "
             "C.FLG_MANIPULADO, C.CD_CAPSULA, C.CD_APLICACAO, C.QTD_MIN_SAIDA, C.QTD_MAX_SAIDA, E.VAUN1 AS PRECO, "
             "E.VATO4 AS PRECOMEDIO, E.QUAN3, E.VATO3, E.VAUNVEN, C.VAUNPREG AS PRECOPREGAO FROM CADEST C "
             "LEFT JOIN ESTOQUE E ON E.CADPRO = C.CADPRO AND E.CD_UNIDADE = :CD_UNIDADE WHERE C.CADPRO = :CADPRO";
    case 11:
      return "SELECT P.CADPRO, P.ID, P.DISC1, P.GRUPO, G.NOME AS NOME_GRUPO, P.SUBGRUPO, P.UNID1, P.FLG_ATIVO, "
             "SG.NOME AS NOME_SUBGRUPO FROM CADEST P "
             "LEFT JOIN CADSUBGRUPO SG ON SG.GRUPO = P.GRUPO AND SG.SUBGRUPO = P.SUBGRUPO "
             "LEFT JOIN CADGRUPO G ON G.GRUPO = SG.GRUPO WHERE P.CADPRO = :CADPRO";
    default: return {};
  }
}

}  // namespace vel
