#include "model/u_classe_cadfunc.h"

#include "model/u_classe_cadmun.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_FUNC", .rotulo = "Código", .obrigatorio = true},
    {.campo = "NOME", .rotulo = "Nome", .tamanho = 60},
    {.campo = "RG", .rotulo = "RG", .tamanho = 12},
    {.campo = "SEXO", .rotulo = "Sexo", .tamanho = 1},
    {.campo = "DATANASCIMENTO", .rotulo = "Data nascimento", .mascara = "!99/99/9999;1;_"},
    {.campo = "CARGO", .rotulo = "Cargo", .tamanho = 40},
    {.campo = "REGTRAB", .rotulo = "Registro de trabalho", .tamanho = 20},
    {.campo = "ENDERECO", .rotulo = "Endereço", .tamanho = 30},
    {.campo = "NUMERO", .rotulo = "Número", .tamanho = 8},
    {.campo = "BAIRRO", .rotulo = "Bairro", .tamanho = 40},
    {.campo = "CEP", .rotulo = "CEP", .mascara = "99999\\-999;1;_", .tamanho = 10},
    {.campo = "CD_MUNICIPIO", .rotulo = "Código município", .tamanho = 7},
    {.campo = "FONE", .rotulo = "Telefone", .tamanho = 14},
};
constexpr std::string_view kChave[] = {"CD_FUNC"};
// Joined: never written (the staff dataset is also opened without them).
constexpr std::string_view kSemFlag[] = {"MUNICIPIO", "UF"};
constexpr TJuncao kJuncoes[] = {
    {.campo = "MUNICIPIO", .classe = &TCadmun, .campoOrigem = "MUNICIPIO"},
    {.campo = "UF", .classe = &TCadmun, .campoOrigem = "UF"},
};
}  // namespace

TCampos TCadfunc_T::Campos() const { return kCampos; }
TNomes TCadfunc_T::Chave() const { return kChave; }
TNomes TCadfunc_T::SemFlagSeHouver() const { return kSemFlag; }
TJuncoes TCadfunc_T::Juncoes() const { return kJuncoes; }

std::string TCadfunc_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT F.*, M.MUNICIPIO, M.UF FROM CADFUNC F LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = F.CD_MUNICIPIO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    // The key is text (the fleet's own codes, "M001"): compared as text.
    case 1: return base + " WHERE F.CD_FUNC = '0'";
    case 2: return base + " WHERE F.CD_FUNC = :CD_FUNC";
    case 3: return base + " WHERE F.NOME LIKE :NOME";
    case 4: return base + " WHERE F.NOME LIKE '%' || :NOME || '%'";
    default: return {};
  }
}

}  // namespace vel
