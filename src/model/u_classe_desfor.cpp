#include "model/u_classe_desfor.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"CODIF"};
}  // namespace

TNomes TDesfor_T::Chave() const { return kChave; }

std::string TDesfor_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM DESFOR";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CODIF IS NULL";
    case 2: return base + " WHERE CODIF = :CODIF";
    default: return {};
  }
}

}  // namespace vel
