#include "model/u_classe_enca_cotas_unidade.h"

#include "model/u_classe_enca_mensal.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ANO", .tamanho = 4, .obrigatorio = true},
    {.campo = "MES", .tamanho = 2, .obrigatorio = true},
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "QTD_ESTIMADA"},
    {.campo = "QTD_ABERTA"},
};
constexpr std::string_view kChave[] = {"ANO", "MES", "CD_UNIDADE"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA"};
}  // namespace

TCampos TEnca_cotas_unidade_T::Campos() const { return kCampos; }
TNomes TEnca_cotas_unidade_T::Chave() const { return kChave; }
TNomes TEnca_cotas_unidade_T::SemFlag() const { return kSemFlag; }

std::string TEnca_cotas_unidade_T::Get_SQL(int TipoSQL) const {
  return TextoMensal(TipoSQL,
                     "SELECT ECU.*, U.NOMEFANTASIA FROM ENCA_COTAS_UNIDADE ECU LEFT JOIN CADUNI U ON U.CD_UNIDADE = "
                     "ECU.CD_UNIDADE ",
                     "ECU", "CD_UNIDADE");
}

}  // namespace vel
