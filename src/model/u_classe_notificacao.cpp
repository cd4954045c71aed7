#include "model/u_classe_notificacao.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"CD_NOTIFICACAO"};
}  // namespace

TNomes TNotificacao_T::Chave() const { return kChave; }

std::string TNotificacao_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM NOTIFICACAO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_NOTIFICACAO IS NULL";
    case 2: return base + " WHERE CD_NOTIFICACAO = :CD_NOTIFICACAO";
    case 3: return base + " WHERE NMATRICULA = :NMATRICULA ORDER BY DATA DESC, HORA DESC";
    default: return {};
  }
}

}  // namespace vel
