#include "model/u_classe_telefones_uteis.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CONT", .rotulo = "Código", .obrigatorio = true},
    {.campo = "LUGAR", .rotulo = "Local", .tamanho = 60},
    {.campo = "TEL", .mascara = "!\\(999\\)9999-9999;1;_", .tamanho = 15},
    {.campo = "CD_MUNICIPIO", .tamanho = 7},
    {.campo = "ENDERECO", .tamanho = 60},
    {.campo = "NUMERO", .tamanho = 5},
    {.campo = "BAIRRO", .tamanho = 30},
    {.campo = "CEP", .mascara = "99999-999;1;_", .tamanho = 10},
    {.campo = "CONSORCIO_TIPO", .tamanho = 10},
    {.campo = "VLR_COTA_MENSAL", .rotulo = "Valor Cota Mensal"},
};
constexpr std::string_view kChave[] = {"CONT"};
constexpr std::string_view kSemFlag[] = {"MUNICIPIO", "UF"};
}  // namespace

TCampos TTelefones_uteis_T::Campos() const { return kCampos; }
TNomes TTelefones_uteis_T::Chave() const { return kChave; }
TNomes TTelefones_uteis_T::SemFlag() const { return kSemFlag; }

std::string TTelefones_uteis_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT T.*, M.MUNICIPIO, M.UF FROM TELEFONES_UTEIS T LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = T.CD_MUNICIPIO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE T.CONT IS NULL";
    case 2: return base + " WHERE T.CONT = :CONT";
    case 4: return base + " WHERE T.LUGAR LIKE '%' || :LUGAR || '%'";
    default: return {};
  }
}

}  // namespace vel
