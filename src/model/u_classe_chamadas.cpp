#include "model/u_classe_chamadas.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CHAMADA", .rotulo = "Código", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .rotulo = "Unidade"},
    {.campo = "DT_CHAMADA", .mascara = "!99/99/9999;1;_"},
    {.campo = "HR_CHAMADA", .mascara = "!99:99;1;_", .obrigatorio = true},
    {.campo = "SENHA"},
    {.campo = "FLG_ORIGEM", .tamanho = 1},
    {.campo = "FLG_MOSTROU", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_CHAMADA"};
}  // namespace

TCampos TChamadas_T::Campos() const { return kCampos; }
TNomes TChamadas_T::Chave() const { return kChave; }

std::string TChamadas_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CHAMADAS";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_CHAMADA IS NULL";
    case 2: return base + " WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA";
    case 3: return base + " WHERE CD_CHAMADA = :CD_CHAMADA";
    case 4: return base + " WHERE FLG_ORIGEM = :FLG_ORIGEM ";
    case 5: return base + " WHERE FLG_ORIGEM = :FLG_ORIGEM AND FLG_MOSTROU = 'S'";
    default: return {};
  }
}

}  // namespace vel
