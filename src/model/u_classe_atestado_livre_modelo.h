// TAtestado_livre_modelo: the models of free certificates (ATESTADO_LIVRE_MODELO),
// key CD_MODELO (a new model takes it from the counter "ATESTADO_LIVRE_MODELO").
// TEXTO holds the tags [DATA], [PACIENTE], [SEXO], [CNS] and [UNIDADE].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAtestado_livre_modelo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TAtestado_livre_modelo_T TAtestado_livre_modelo;

}  // namespace vel
