#include "model/u_classe_agendaserv_preparo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "CD_SERVICO", .tamanho = 11, .obrigatorio = true},
    {.campo = "DE_PREPARO", .tamanho = 200},
};
constexpr std::string_view kChave[] = {"CD_SERVICO", "CD_UNIDADE"};
}  // namespace

TCampos TAgendaServ_preparo_T::Campos() const { return kCampos; }
TNomes TAgendaServ_preparo_T::Chave() const { return kChave; }

std::string TAgendaServ_preparo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM AGENDASERV_PREPARO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_UNIDADE IS NULL ";
    case 2: return base + " WHERE CD_UNIDADE = :CD_UNIDADE AND CD_SERVICO = :CD_SERVICO ";
    default: return {};
  }
}

}  // namespace vel
