#include "model/u_classe_cadservico_grupo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_GRUPO_SERVICO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_GRUPO_SERVICO", .rotulo = "Descrição", .tamanho = 60},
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
    default: return {};
  }
}

}  // namespace vel
