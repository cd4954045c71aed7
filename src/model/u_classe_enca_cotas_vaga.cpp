#include "model/u_classe_enca_cotas_vaga.h"

#include "model/u_classe_enca_mensal.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ANO", .tamanho = 4, .obrigatorio = true},
    {.campo = "MES", .tamanho = 2, .obrigatorio = true},
    {.campo = "CD_ENCA_TIPO_VAGA", .obrigatorio = true},
    {.campo = "VLR_ESTIMADO"},
    {.campo = "VLR_ABERTO"},
};
constexpr std::string_view kChave[] = {"ANO", "MES", "CD_ENCA_TIPO_VAGA"};
constexpr std::string_view kSemFlag[] = {"DE_ENCA_TIPO_VAGA"};
}  // namespace

TCampos TEnca_cotas_vaga_T::Campos() const { return kCampos; }
TNomes TEnca_cotas_vaga_T::Chave() const { return kChave; }
TNomes TEnca_cotas_vaga_T::SemFlag() const { return kSemFlag; }

std::string TEnca_cotas_vaga_T::Get_SQL(int TipoSQL) const {
  return TextoMensal(TipoSQL,
                     "SELECT ECV.*, V.DE_ENCA_TIPO_VAGA FROM ENCA_COTAS_VAGA ECV LEFT JOIN ENCA_TIPO_VAGA V ON "
                     "V.CD_ENCA_TIPO_VAGA = ECV.CD_ENCA_TIPO_VAGA ",
                     "ECV", "CD_ENCA_TIPO_VAGA");
}

}  // namespace vel
