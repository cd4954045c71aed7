#include "model/u_classe_feriado.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "DT_FERIADO", .mascara = "!99/99/9999;1;_", .obrigatorio = true},
    {.campo = "DE_FERIADO", .tamanho = 30},
};
constexpr std::string_view kChave[] = {"DT_FERIADO"};
// The register list: every holiday with its number of exceptions, the newest first
// (the every-year ones, dated 9999, come first).
constexpr const char* kListaFeriado =
    "SELECT F.*, (SELECT COUNT(*) FROM FERIADO_EXCESSAO WHERE DT_FERIADO = F.DT_FERIADO) AS EXCESSOES FROM FERIADO F ";
}  // namespace

TCampos TFeriado_T::Campos() const { return kCampos; }
TNomes TFeriado_T::Chave() const { return kChave; }

std::string TFeriado_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM FERIADO ";
  const std::string semExcecao =
      " AND NOT EXISTS(SELECT * FROM FERIADO_EXCESSAO WHERE DT_FERIADO = F.DT_FERIADO AND CD_UNIDADE = :CD_UNIDADE)";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE DT_FERIADO IS NULL ";
    case 2: return base + " WHERE DT_FERIADO = :DT_FERIADO ";
    case 3: return "SELECT DT_FERIADO FROM FERIADO  WHERE DT_FERIADO BETWEEN :DATA1 AND :DATA2 ";
    case 4: return base + " WHERE DE_FERIADO LIKE :DE_FERIADO ";
    case 5:
      return "SELECT * FROM FERIADO F WHERE (EXTRACT(MONTH FROM F.DT_FERIADO) = :MES) AND ((EXTRACT(YEAR FROM "
             "F.DT_FERIADO) = :ANO) OR (EXTRACT(YEAR FROM F.DT_FERIADO) = 9999))" +
             semExcecao;
    case 6:
      return "SELECT * FROM FERIADO F WHERE ((F.DT_FERIADO = :DT_FERIADO) OR (EXTRACT(DAY FROM F.DT_FERIADO) = "
             "EXTRACT(DAY FROM CAST(:DT_FERIADO AS DATE)) AND EXTRACT(MONTH FROM F.DT_FERIADO) = EXTRACT(MONTH FROM "
             "CAST(:DT_FERIADO AS DATE)) AND EXTRACT(YEAR FROM F.DT_FERIADO) = 9999 ))" +
             semExcecao;
    case 7: return std::string(kListaFeriado) + "ORDER BY F.DT_FERIADO DESC ";
    case 8:
      return std::string(kListaFeriado) + "WHERE F.DE_FERIADO LIKE '%' || :DE_FERIADO || '%' ORDER BY F.DT_FERIADO DESC ";
    case 10: return std::string(kListaFeriado) + "WHERE F.DT_FERIADO = :DT_FERIADO ORDER BY F.DT_FERIADO DESC ";
    default: return {};
  }
}

}  // namespace vel
