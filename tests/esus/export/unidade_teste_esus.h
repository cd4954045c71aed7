// The unit of the exporter tests on the embedded database: unit 12 (CNES 1234567,
// municipality 3199999), user 1 posted there, and professional 0000006 in
// specialty 005 on team 0001234567.
#pragma once

#include "platform/db/connection.h"

namespace vel::esus {

inline void UnidadeTesteESUS(TSQLConnection& con) {
  con.ExecuteDirect(
      "INSERT INTO CADUNI (CD_UNIDADE, RAZAOSOCIAL, NOMEFANTASIA, CNES, FLG_ATIVO, CD_MUNICIPIO) VALUES (12, "
      "'FUNDO MUNICIPAL DE SAÚDE', 'UBS MORRO ALTO', 1234567, 'S', '3199999')");
  con.ExecuteDirect("INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (1, 12)");
  con.ExecuteDirect(
      "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000006', '005', "
      "'0001234567')");
}

}  // namespace vel::esus
