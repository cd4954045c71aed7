// TCampos_obrigatorios: the fields a municipality makes mandatory per table (table
// CAMPOS_OBRIGATORIOS: TABELA, CAMPO, DESCRICAO). TCadsocial_obrigatorios: the same
// per patient field and registering screen (table CADSOCIAL_OBRIGATORIOS: CAMPO,
// DESCRICAO and one flag column per screen, 'S' required, 'X' recommended); it
// stands here because the required-field checks of this layer read it.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCampos_obrigatorios_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCampos_obrigatorios_T TCampos_obrigatorios;

struct TCadsocial_obrigatorios_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TNomes Chave() const override;
};
inline constexpr TCadsocial_obrigatorios_T TCadsocial_obrigatorios;

}  // namespace vel
