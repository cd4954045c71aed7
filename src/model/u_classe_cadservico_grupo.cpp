#include "model/u_classe_cadservico_grupo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_GRUPO_SERVICO", .obrigatorio = true},
    {.campo = "DE_GRUPO_SERVICO", .tamanho = 60},  // the column's own size (wider than 50)
};
constexpr std::string_view kChave[] = {"CD_GRUPO_SERVICO"};
}  // namespace

TCampos TCadservico_grupo_T::Campos() const { return kCampos; }
TNomes TCadservico_grupo_T::Chave() const { return kChave; }

std::string TCadservico_grupo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT G.* FROM CADSERVICO_GRUPO G ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE G.CD_GRUPO_SERVICO = :CD_GRUPO_SERVICO";
    case 3: return base + "WHERE G.DE_GRUPO_SERVICO LIKE '%' || :DE_GRUPO_SERVICO || '%'";
    default: return {};
  }
}

}  // namespace vel
