#include "model/u_classe_aplicacao_medicacao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_APLICACAO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_APLICACAO", .rotulo = "Descrição", .tamanho = 40},
};
constexpr std::string_view kChave[] = {"CD_APLICACAO"};
constexpr std::string_view kSemFlag[] = {"DE_RNDS"};
}  // namespace

TCampos TAplicacao_medicacao_T::Campos() const { return kCampos; }
TNomes TAplicacao_medicacao_T::Chave() const { return kChave; }
TNomes TAplicacao_medicacao_T::SemFlag() const { return kSemFlag; }

std::string TAplicacao_medicacao_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT AP.*, VA.DE_RNDS FROM APLICACAO_MEDICACAO AP LEFT JOIN VIA_ADM_RNDS VA ON VA.CD_RNDS = AP.CD_RNDS ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_APLICACAO IS NULL ";
    case 2: return base + " WHERE CD_APLICACAO = :CD_APLICACAO ";
    case 3: return base + " WHERE DE_APLICACAO LIKE :DE_APLICACAO ";
    default: return {};
  }
}

}  // namespace vel
