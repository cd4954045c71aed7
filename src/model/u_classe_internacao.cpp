#include "model/u_classe_internacao.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"CD_INTERNACAO"};
}

TNomes TInternacao_T::Chave() const { return kChave; }

std::string TInternacao_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 17: return "SELECT CD_INTERNACAO FROM INTERNACAO WHERE (NMATRICULA = :NMATRICULA) AND (DT_SAIDA IS NULL) ";
    case 23:
      return "SELECT CD_INTERNACAO, DT_SAIDA FROM INTERNACAO WHERE (NMATRICULA = :NMATRICULA) "
             "AND (DT_SAIDA >= COALESCE(CAST(:DATA AS DATE), CURRENT_DATE) -3) ";
    default: return {};
  }
}

}  // namespace vel
