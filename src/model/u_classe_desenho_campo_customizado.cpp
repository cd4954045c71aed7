#include "model/u_classe_desenho_campo_customizado.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ORIGEM", .tamanho = 30, .obrigatorio = true},
    {.campo = "CAMPO", .tamanho = 30, .obrigatorio = true},
    {.campo = "PROPRIEDADES"},
};
constexpr std::string_view kChave[] = {"CAMPO", "ORIGEM"};
}  // namespace

TCampos TDesenho_campo_customizado_T::Campos() const { return kCampos; }
TNomes TDesenho_campo_customizado_T::Chave() const { return kChave; }

std::string TDesenho_campo_customizado_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM DESENHO_CAMPO_CUSTOMIZADO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE ORIGEM IS NULL";
    case 2: return base + " WHERE ORIGEM = :ORIGEM AND CAMPO = :CAMPO";
    case 3: return base + " WHERE ORIGEM = :ORIGEM ORDER BY COALESCE(TAB_ORDER, 999), CAMPO";
    case 4:
      return base +
             " WHERE ORIGEM = :ORIGEM AND CD_QUESTIONARIO = :CD_QUESTIONARIO ORDER BY COALESCE(TAB_ORDER, 999), CAMPO";
    case 5: return base + " WHERE ORIGEM = :ORIGEM AND CAMPO = :CAMPO AND CD_QUESTIONARIO = :CD_QUESTIONARIO";
    case 6: return base + " WHERE ORIGEM = :ORIGEM AND CD_QUESTIONARIO = :CD_QUESTIONARIO";
    case 7: return base + " WHERE CD_QUESTIONARIO = :CD_QUESTIONARIO";
    default: return {};
  }
}

}  // namespace vel
