/*
 * Describes the patient situations and builds their queries from a single table, without joins;
 * the variants differ in the filter added, and a number without a case, such as 3, gives an empty
 * string.
 */
#include "model/u_classe_evolucao_situacao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_SITUACAO", .obrigatorio = true}, {.campo = "DE_SITUACAO", .tamanho = 50},
    {.campo = "FLG_VEL_EVOLUCAO", .tamanho = 1},   {.campo = "FLG_ATU_PACIENTE", .tamanho = 1},
    {.campo = "FLG_HOS_EVOLUCAO", .tamanho = 1},   {.campo = "FLG_HOS_ANOTACAO", .tamanho = 1},
    {.campo = "FLG_SOC_EVOLUCAO", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_SITUACAO"};
}  // namespace

TCampos TEvolucao_situacao_T::Campos() const { return kCampos; }
TNomes TEvolucao_situacao_T::Chave() const { return kChave; }

std::string TEvolucao_situacao_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM EVOLUCAO_SITUACAO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_SITUACAO IS NULL";
    case 2: return base + " WHERE CD_SITUACAO = :CD_SITUACAO";
    // Only 'S' passes here and in the next three variants; a null flag is left out.
    case 4: return base + " WHERE FLG_VEL_EVOLUCAO = 'S'";
    case 5: return base + " WHERE FLG_HOS_EVOLUCAO = 'S'";
    case 6: return base + " WHERE FLG_HOS_ANOTACAO = 'S'";
    case 7: return base + " WHERE FLG_SOC_EVOLUCAO = 'S'";
    // The text is compared as given, so the caller puts the wildcards into the parameter.
    case 8: return base + " WHERE DE_SITUACAO LIKE :DE_SITUACAO";
    default: return {};
  }
}

}  // namespace vel
