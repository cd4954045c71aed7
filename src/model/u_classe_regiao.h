// TRegiao: districts (table REGIAO: CD_BAIRRO, DESCRICAO, CD_MUNICIPIO).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TRegiao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TRegiao_T TRegiao;

}  // namespace vel
