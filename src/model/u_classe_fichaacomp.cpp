#include "model/u_classe_fichaacomp.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_FICHAACOMP", .obrigatorio = true},
    {.campo = "NM_ACOMPANHANTE"},
    {.campo = "DS_PARENTESCO"},
    {.campo = "RG", .tamanho = 12},
    {.campo = "CPF", .mascara = "!999.999.999-99;1;_", .tamanho = 14},
    {.campo = "FONE", .mascara = "!\\(999\\)99999-9999;1;_", .tamanho = 15},
    {.campo = "DOCUMENTO"},
};
constexpr std::string_view kChave[] = {"CD_FICHAACOMP"};
}  // namespace

TCampos TFichaacomp_T::Campos() const { return kCampos; }
TNomes TFichaacomp_T::Chave() const { return kChave; }

std::string TFichaacomp_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT A.* FROM FICHAACOMP A ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE A.CD_FICHAACOMP = :CD_FICHAACOMP";
    case 3:
      return "SELECT A.* FROM FICHAACOMP A WHERE A.CD_UNIDADE = :CD_UNIDADE AND A.NFICHA = :NFICHA ORDER BY A.CD_FICHAACOMP";
    default: return {};
  }
}

}  // namespace vel
