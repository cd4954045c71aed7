#include "model/u_classe_leito_situacao_motivo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_SITUACAO_MOTIVO", .rotulo = "Cód.Motivo Situação", .obrigatorio = true},
    {.campo = "DE_SITUACAO_MOTIVO", .rotulo = "Motivo Situação", .tamanho = 40},
};
constexpr std::string_view kChave[] = {"CD_SITUACAO_MOTIVO"};

}  // namespace

TCampos TLeito_situacao_motivo_T::Campos() const { return kCampos; }
TNomes TLeito_situacao_motivo_T::Chave() const { return kChave; }

std::string TLeito_situacao_motivo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM LEITO_SITUACAO_MOTIVO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE CD_SITUACAO_MOTIVO IS NULL";
    case 2: return base + "WHERE CD_SITUACAO_MOTIVO = :CD_SITUACAO_MOTIVO";
    case 3: return base + "WHERE DE_SITUACAO_MOTIVO LIKE :DE_SITUACAO_MOTIVO";
    default: return {};
  }
}

}  // namespace vel
