#include "model/u_classe_anexos.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_ANEXO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "ANEXO", .rotulo = "Arquivo"},
};
constexpr std::string_view kChave[] = {"ID_ANEXO"};
}  // namespace

TCampos TAnexos_T::Campos() const { return kCampos; }
TNomes TAnexos_T::Chave() const { return kChave; }

std::string TAnexos_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM ANEXOS";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE ID_ANEXO IS NULL";
    case 2: return base + " WHERE ID_ANEXO = :ID_ANEXO";
    default: return {};
  }
}

}  // namespace vel
