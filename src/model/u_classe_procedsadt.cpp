#include "model/u_classe_procedsadt.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CODIGO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_PROCED", .rotulo = "Procedimento", .tamanho = 11},
    {.campo = "QTD", .rotulo = "Quantidade"},
};
constexpr std::string_view kChave[] = {"CODIGO"};
constexpr std::string_view kSemFlag[] = {"PROCED"};
}  // namespace

TCampos TProcedsadt_T::Campos() const { return kCampos; }
TNomes TProcedsadt_T::Chave() const { return kChave; }
TNomes TProcedsadt_T::SemFlag() const { return kSemFlag; }

std::string TProcedsadt_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT P.*, C.NOME AS PROCED FROM PROCEDSADT P LEFT JOIN CADPROCED C ON C.CD_PROCED = P.CD_PROCED ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE P.CODIGO = :CODIGO";
    case 3: return base + "WHERE P.CD_UNIDADE = :CD_UNIDADE AND P.NFICHA = :NFICHA ORDER BY P.CODIGO";
    default: return {};
  }
}

}  // namespace vel
