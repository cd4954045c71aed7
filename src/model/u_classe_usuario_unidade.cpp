#include "model/u_classe_usuario_unidade.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"CODIGO", "CD_UNIDADE"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA"};
}  // namespace

TNomes TUsuario_Unidade_T::Chave() const { return kChave; }
TNomes TUsuario_Unidade_T::SemFlagSeHouver() const { return kSemFlag; }

std::string TUsuario_Unidade_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return "SELECT * FROM USUARIO_UNIDADE";
    case 1: return "SELECT * FROM USUARIO_UNIDADE WHERE CODIGO IS NULL";
    case 2:
      return "SELECT UU.*, U.NOMEFANTASIA FROM USUARIO_UNIDADE UU LEFT JOIN CADUNI U ON U.CD_UNIDADE = UU.CD_UNIDADE WHERE UU.CODIGO = :CODIGO";
    default: return {};
  }
}

}  // namespace vel
