#include "model/u_classe_feriado_excessao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "DT_FERIADO", .mascara = "!99/99/9999;1;_", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "DT_FERIADO"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA"};
}  // namespace

TCampos TFeriado_excessao_T::Campos() const { return kCampos; }
TNomes TFeriado_excessao_T::Chave() const { return kChave; }
TNomes TFeriado_excessao_T::SemFlag() const { return kSemFlag; }

std::string TFeriado_excessao_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT FE.*,U.NOMEFANTASIA FROM FERIADO_EXCESSAO FE LEFT JOIN CADUNI U ON U.CD_UNIDADE = FE.CD_UNIDADE ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE FE.DT_FERIADO IS NULL";
    case 2: return base + " WHERE FE.DT_FERIADO = :DT_FERIADO";
    default: return {};
  }
}

}  // namespace vel
