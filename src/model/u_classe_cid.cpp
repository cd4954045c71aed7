#include "model/u_classe_cid.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CID", .rotulo = "Cód.CID", .tamanho = 5, .obrigatorio = true},
    {.campo = "OPC", .rotulo = "OPC", .tamanho = 1},
    {.campo = "CATEGORIA", .rotulo = "Categoria", .tamanho = 1},
    {.campo = "SUBCATEGORIA", .rotulo = "SubCategoria", .tamanho = 1},
    {.campo = "DESCRICAO", .rotulo = "Descrição CID", .tamanho = 100},
    {.campo = "RESTRICAO", .rotulo = "Restrição", .tamanho = 1},
    {.campo = "AGRAVO", .rotulo = "Agravo"},
};
constexpr std::string_view kChave[] = {"CD_CID"};
}  // namespace

TCampos TCid_T::Campos() const { return kCampos; }
TNomes TCid_T::Chave() const { return kChave; }

std::string TCid_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CID C ";
  switch (TipoSQL) {
    // The CID picker appends its own joins and filter.
    case 0:
    case 9: return base;
    case 1: return base + " WHERE C.CD_CID IS NULL";
    case 2: return base + " WHERE C.CD_CID = :CD_CID";
    // The subcategory codes, those written with a dot.
    case 3: return base + " WHERE (C.CD_CID LIKE '%.%') ";
    default: return {};
  }
}

}  // namespace vel
