#include "model/u_classe_tabelas.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_TABELA", .rotulo = "Tabela", .tamanho = 10, .obrigatorio = true},
    {.campo = "DE_TABELA", .rotulo = "Descrição", .tamanho = 40},
    {.campo = "FLG_SYSTEM", .rotulo = "FLG_SYSTEM"},
    {.campo = "CD_TISS_TABELA", .rotulo = "Cód. TISS", .tamanho = 2},
};
constexpr std::string_view kChave[] = {"CD_TABELA"};
}  // namespace

TCampos TTabelas_T::Campos() const { return kCampos; }
TNomes TTabelas_T::Chave() const { return kChave; }

std::string TTabelas_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM TABELAS";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_TABELA IS NULL ";
    case 2: return base + " WHERE CD_TABELA = :CD_TABELA ";
    case 3: return base + " WHERE FLG_SYSTEM = 'T' ";
    case 4: return base + " WHERE (FLG_SYSTEM IS NULL) OR (FLG_SYSTEM = 'F') ";
    case 5: return base + " WHERE DE_TABELA LIKE :DE_TABELA ";
    default: return {};
  }
}

}  // namespace vel
