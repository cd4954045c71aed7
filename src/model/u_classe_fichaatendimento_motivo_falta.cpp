#include "model/u_classe_fichaatendimento_motivo_falta.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_MOTIVO_FALTA", .obrigatorio = true},
    {.campo = "DE_MOTIVO_FALTA", .tamanho = 40},
};
constexpr std::string_view kChave[] = {"CD_MOTIVO_FALTA"};
}  // namespace

TCampos TFichaatendimento_motivo_falta_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_motivo_falta_T::Chave() const { return kChave; }

std::string TFichaatendimento_motivo_falta_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM FICHAATENDIMENTO_MOTIVO_FALTA";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_MOTIVO_FALTA IS NULL ";
    case 2: return base + " WHERE CD_MOTIVO_FALTA = :CD_MOTIVO_FALTA ";
    case 3: return base + " WHERE DE_MOTIVO_FALTA LIKE '%' || :DE_MOTIVO_FALTA || '%' ";
    default: return {};
  }
}

}  // namespace vel
