/*
 * Builds the SELECT texts for streets, adding the names that their codes stand for, and describes
 * the fields for editing.
 */
#include "model/u_classe_ruas.h"

namespace vel {

namespace {
// In the CEP mask the doubled backslash is C++ escaping; the stored text has a single one before
// the hyphen.
constexpr TCampo kCampos[] = {
    {.campo = "CD_LOGRADOURO", .obrigatorio = true},
    {.campo = "CD_TIPOLOGR", .obrigatorio = true},
    {.campo = "NOME", .tamanho = 50},
    {.campo = "CD_BAIRRO", .tamanho = 5},
    {.campo = "CEP", .rotulo = "CEP", .mascara = "99999\\-999;1;_", .tamanho = 10},
    {.campo = "NR_INI"},
    {.campo = "NR_FIM"},
    {.campo = "CD_MUNICIPIO", .tamanho = 7},
    {.campo = "SEGMENTO"},
    {.campo = "AREA"},
    {.campo = "FLG_SIGEP", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_LOGRADOURO"};
constexpr std::string_view kSemFlag[] = {"TIPO", "BAIRRO", "MUNICIPIO", "UF"};
}  // namespace

TCampos TRuas_T::Campos() const { return kCampos; }
TNomes TRuas_T::Chave() const { return kChave; }
TNomes TRuas_T::SemFlag() const { return kSemFlag; }

std::string TRuas_T::Get_SQL(int TipoSQL) const {
  // The municipality is found by the street's own CD_MUNICIPIO, not through its district. Left
  // joins keep streets whose type, district or municipality is missing.
  const std::string base =
      "SELECT R.*, T.TIPO, B.DESCRICAO AS BAIRRO, M.MUNICIPIO, M.UF FROM RUAS R "
      "LEFT JOIN TIPOLOGR T ON T.CD_TIPOLOGR = R.CD_TIPOLOGR "
      "LEFT JOIN REGIAO B ON B.CD_BAIRRO = R.CD_BAIRRO "
      "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = R.CD_MUNICIPIO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE R.CD_LOGRADOURO IS NULL";
    case 2: return base + " WHERE R.CD_LOGRADOURO = :CD_LOGRADOURO";
    // The caller supplies any wildcard in NOME. There is no variant 3, so that number gives an
    // empty text.
    case 4: return base + " WHERE R.NOME LIKE :NOME";
    default: return {};
  }
}

}  // namespace vel
