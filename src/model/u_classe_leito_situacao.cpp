#include "model/u_classe_leito_situacao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_LEITO_SITUACAO", .rotulo = "Cód.Situação Leito", .obrigatorio = true},
    {.campo = "DE_LEITO_SITUACAO", .rotulo = "Situação Leito", .tamanho = 40},
    {.campo = "FLG_EXIGE_MOTIVO", .rotulo = "Exige Motivo", .tamanho = 1},
    {.campo = "FLG_PERMITE_INTERNACAO", .rotulo = "Permite Internação", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_LEITO_SITUACAO"};

}  // namespace

TCampos TLeito_situacao_T::Campos() const { return kCampos; }
TNomes TLeito_situacao_T::Chave() const { return kChave; }

std::string TLeito_situacao_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM LEITO_SITUACAO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE CD_LEITO_SITUACAO IS NULL";
    case 2: return base + "WHERE CD_LEITO_SITUACAO = :CD_LEITO_SITUACAO";
    case 3: return base + "WHERE DE_LEITO_SITUACAO LIKE :DE_LEITO_SITUACAO";
    default: return {};
  }
}

}  // namespace vel
