// TDocumento_protocolo: the signature protocols (DOCUMENTO_PROTOCOLO, key CD_PROTOCOLO),
// shared with the suite's other systems; this module writes CD_PROTOCOLO, ORIGEM,
// USUARIO, DATA and SISTEMA ("QUVO_VEL").
//
// Variants: 0/9 all, 1 empty, 2 one [CD_PROTOCOLO], 3 how many bear the code (TOTAL).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TDocumento_protocolo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TDocumento_protocolo_T TDocumento_protocolo;

}  // namespace vel
