/*
 * Supplies the columns, key and queries for the accreditations held by each unit, with their
 * descriptions joined from TU_HABILITACAO.
 */
#include "model/u_classe_caduni_habilitacao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "CD_HABILITACAO", .tamanho = 4, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_HABILITACAO", "CD_UNIDADE"};
constexpr std::string_view kSemFlag[] = {"DE_HABILITACAO"};
}  // namespace

TCampos TCaduni_habilitacao_T::Campos() const { return kCampos; }
TNomes TCaduni_habilitacao_T::Chave() const { return kChave; }
TNomes TCaduni_habilitacao_T::SemFlag() const { return kSemFlag; }

std::string TCaduni_habilitacao_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT CH.*, H.DE_HABILITACAO FROM CADUNI_HABILITACAO CH "
      "LEFT JOIN TU_HABILITACAO H ON H.CD_HABILITACAO = CH.CD_HABILITACAO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    // CD_UNIDADE is required and part of the key, so no stored row should match and the result
    // carries only the columns.
    case 1: return base + " WHERE CH.CD_UNIDADE IS NULL ";
    case 2: return base + " WHERE CH.CD_UNIDADE = :CD_UNIDADE AND CH.CD_HABILITACAO = :CD_HABILITACAO ";
    // Lists a unit's accreditations; one whose code is absent from TU_HABILITACAO still appears,
    // with a null description.
    case 3: return base + " WHERE CH.CD_UNIDADE = :CD_UNIDADE ";
    default: return {};
  }
}

}  // namespace vel
