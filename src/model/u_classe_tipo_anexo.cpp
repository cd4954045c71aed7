#include "model/u_classe_tipo_anexo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_TIPO_ANEXO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_TIPO_ANEXO", .rotulo = "Descrição", .tamanho = 60, .obrigatorio = true},
    {.campo = "FLAG_ORIGEM", .tamanho = 1},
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
    case 3: return base + " WHERE FLAG_ORIGEM = 'P'";
    case 4: return base + " WHERE FLAG_ORIGEM = 'F'";
    case 5: return base + " WHERE DE_TIPO_ANEXO LIKE '%' || :DE_TIPO_ANEXO || '%' ORDER BY DE_TIPO_ANEXO";
    default: return {};
  }
}

}  // namespace vel
