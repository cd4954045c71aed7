#include "model/u_classe_nacionalidade.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_NACIONALIDADE", .rotulo = "Cód.Nacionalidade", .tamanho = 3, .obrigatorio = true},
    {.campo = "PAIS"},
    {.campo = "DESCRICAO", .rotulo = "Nacionalidade", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_NACIONALIDADE"};
}  // namespace

TCampos TNacionalidade_T::Campos() const { return kCampos; }
TNomes TNacionalidade_T::Chave() const { return kChave; }

std::string TNacionalidade_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM NACIONALIDADE";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_NACIONALIDADE IS NULL";
    case 2: return base + " WHERE CD_NACIONALIDADE = :CD_NACIONALIDADE";
    default: return {};
  }
}

}  // namespace vel
