#include "model/u_classe_especialidades_consultorio.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"CD_ESPEC", "CD_ESPEC_PERMITIDA"};
}  // namespace

TNomes TEspecialidades_consultorio_T::Chave() const { return kChave; }

std::string TEspecialidades_consultorio_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM ESPECIALIDADES_CONSULTORIO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_ESPEC IS NULL";
    case 2: return base + " WHERE CD_ESPEC = :CD_ESPEC";
    default: return {};
  }
}

}  // namespace vel
