// TFichaatendimento_atestado: the medical certificates of an encounter sheet
// (FICHAATENDIMENTO_ATESTADO), key CD_UNIDADE + NFICHA + CD_ATESTADO. The issuing
// professional is the certificate's own, else the sheet's (COALESCE in the joins).
// 3 the list of a sheet (DE_TIPO, DE_DETALHE and, read only, the sheet's DATA and the
// issuer's name), 4 and 5 the patient's history, 6 one certificate for its print.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_atestado_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TFichaatendimento_atestado_T TFichaatendimento_atestado;

}  // namespace vel
