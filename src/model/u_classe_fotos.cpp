#include "model/u_classe_fotos.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"NMATRICULA"};
}  // namespace

TNomes TFotos_T::Chave() const { return kChave; }

std::string TFotos_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM FOTOS";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE NMATRICULA IS NULL";
    case 2: return base + " WHERE NMATRICULA = :NMATRICULA";
    default: return {};
  }
}

}  // namespace vel
