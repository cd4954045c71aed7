#include "data/u_classe_turno.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"CD_TURNO"};
}

TNomes TTurno_T::Chave() const { return kChave; }

std::string TTurno_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM TURNO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_TURNO IS NULL";
    case 2: return base + " WHERE CD_TURNO = :CD_TURNO";
    case 3: return base + " ORDER BY CD_TURNO ";
    default: return {};
  }
}

}  // namespace vel
