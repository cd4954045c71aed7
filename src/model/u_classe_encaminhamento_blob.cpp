/*
 * Supplies the select texts and column metadata for the long texts of a request, which share the
 * request's ID_GUIA_ENCA as their key.
 */
#include "model/u_classe_encaminhamento_blob.h"

namespace vel {

namespace {
// EXAMES_REALIZADOS and EXAMES_COMPLEMENTARES keep the dataset's own properties.
constexpr TCampo kCampos[] = {
    {.campo = "ID_GUIA_ENCA", .obrigatorio = true},
    {.campo = "RESUMO"},
    {.campo = "SOLICITACAO"},
    {.campo = "QUEIXA"},
    {.campo = "EXAMES"},
    {.campo = "CONDUTA"},
    {.campo = "JUSTIFICATIVA"},
};
constexpr std::string_view kChave[] = {"ID_GUIA_ENCA"};
}  // namespace

TCampos TEncaminhamento_blob_T::Campos() const { return kCampos; }
TNomes TEncaminhamento_blob_T::Chave() const { return kChave; }

std::string TEncaminhamento_blob_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM ENCAMINHAMENTO_BLOB";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    // The key is mandatory, so this matches no row and yields only the columns.
    case 1: return base + " WHERE ID_GUIA_ENCA IS NULL";
    case 2: return base + " WHERE ID_GUIA_ENCA = :ID_GUIA_ENCA";
    // An unknown kind gives an empty string, not the base query.
    default: return {};
  }
}

}  // namespace vel
