#include "model/u_classe_prescricao_modelo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_PRESCRICAO_MODELO", .obrigatorio = true},
    {.campo = "DE_PRESCRICAO_MODELO", .tamanho = 50},
    {.campo = "FLG_MODULO"},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "DESCRICAO", .rotulo = "Descrição", .tamanho = 100},
};
constexpr std::string_view kChave[] = {"CD_PRESCRICAO_MODELO"};
}  // namespace

TCampos TPrescricao_modelo_T::Campos() const { return kCampos; }
TNomes TPrescricao_modelo_T::Chave() const { return kChave; }

std::string TPrescricao_modelo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM PRESCRICAO_MODELO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_PRESCRICAO_MODELO IS NULL";
    case 2: return base + " WHERE CD_PRESCRICAO_MODELO = :CD_PRESCRICAO_MODELO";
    default: return {};
  }
}

}  // namespace vel
