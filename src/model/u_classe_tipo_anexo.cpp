#include "model/u_classe_tipo_anexo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_TIPO_ANEXO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_TIPO_ANEXO", .rotulo = "Descrição", .tamanho = 60, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"ID_TIPO_ANEXO"};
}  // namespace

TCampos TTipo_anexo_T::Campos() const { return kCampos; }
TNomes TTipo_anexo_T::Chave() const { return kChave; }

std::string TTipo_anexo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM TIPO_ANEXO";
  switch (TipoSQL) {
    case 0:
    case 9: return base + " ORDER BY DE_TIPO_ANEXO";
    case 1: return base + " WHERE ID_TIPO_ANEXO IS NULL";
    case 2: return base + " WHERE ID_TIPO_ANEXO = :ID_TIPO_ANEXO";
    default: return {};
  }
}

}  // namespace vel
