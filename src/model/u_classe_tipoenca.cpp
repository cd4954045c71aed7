#include "model/u_classe_tipoenca.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"CD_ENCAM"};
}

TNomes TTipoenca_T::Chave() const { return kChave; }

std::string TTipoenca_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 2:
      return "SELECT TE.*, G.DE_TIPOENCA_GRUPO FROM TIPOENCA TE LEFT JOIN TIPOENCA_GRUPO G "
             "ON G.CD_TIPOENCA_GRUPO=TE.CD_TIPOENCA_GRUPO  WHERE TE.CD_ENCAM = :CD_ENCAM";
    default: return {};
  }
}

}  // namespace vel
