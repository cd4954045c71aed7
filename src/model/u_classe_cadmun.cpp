#include "model/u_classe_cadmun.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_MUNICIPIO", .rotulo = "Cód.Município", .tamanho = 7, .obrigatorio = true},
    {.campo = "MUNICIPIO", .rotulo = "Município", .tamanho = 40},
    {.campo = "UF", .rotulo = "UF", .tamanho = 2},
    {.campo = "CEP", .rotulo = "CEP", .mascara = "99999\\-999;1;_", .tamanho = 10},
};
constexpr std::string_view kChave[] = {"CD_MUNICIPIO"};
}  // namespace

TCampos TCadmun_T::Campos() const { return kCampos; }
TNomes TCadmun_T::Chave() const { return kChave; }

std::string TCadmun_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CADMUN ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_MUNICIPIO IS NULL ";
    case 2: return base + " WHERE CD_MUNICIPIO = :CD_MUNICIPIO ";
    case 3: return base + " WHERE CD_MUNICIPIO LIKE :CD_MUNICIPIO ";
    case 4: return base + " WHERE MUNICIPIO LIKE '%' || :MUNICIPIO || '%' AND UF LIKE :UF ";
    default: return {};
  }
}

}  // namespace vel
