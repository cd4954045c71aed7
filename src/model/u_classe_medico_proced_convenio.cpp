#include "model/u_classe_medico_proced_convenio.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"CD_MEDICO", "CD_PROCED", "CD_CONVENIO"};
}  // namespace

TNomes TMedico_proced_convenio_T::Chave() const { return kChave; }

std::string TMedico_proced_convenio_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM MEDICO_PROCED_CONVENIO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_MEDICO IS NULL";
    case 2: return base + " WHERE CD_MEDICO = :CD_MEDICO";
    default: return {};
  }
}

}  // namespace vel
