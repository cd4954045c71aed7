/*
 * Supplies the columns, key and queries for the physical record numbers kept from unified
 * patients, each shown with the name of its unit.
 */
#include "model/u_classe_cadsocial_historico.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_CADSOCIAL_HISTORICO", .rotulo = "ID_CADSOCIAL_HISTORICO", .obrigatorio = true},
    {.campo = "NMATRICULA", .rotulo = "NMATRICULA"},
    {.campo = "NMATRICULA_ANTERIOR", .rotulo = "NMATRICULA_ANTERIOR"},
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE"},
    {.campo = "USOMUN", .rotulo = "USOMUN", .tamanho = 20},
    {.campo = "DATA", .rotulo = "DATA", .mascara = "!99/99/9999;1;_"},
    {.campo = "NOMEFANTASIA", .rotulo = "Unidade"},
};
constexpr std::string_view kChave[] = {"ID_CADSOCIAL_HISTORICO"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA"};
}  // namespace

TCampos TCadsocial_historico_T::Campos() const { return kCampos; }
TNomes TCadsocial_historico_T::Chave() const { return kChave; }
TNomes TCadsocial_historico_T::SemFlag() const { return kSemFlag; }

std::string TCadsocial_historico_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT CH.*, U.NOMEFANTASIA FROM CADSOCIAL_HISTORICO CH LEFT JOIN CADUNI U ON U.CD_UNIDADE = CH.CD_UNIDADE ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CH.NMATRICULA = 0";
    // Filters on the patient who received the records, not on NMATRICULA_ANTERIOR, and lists them
    // from the earliest DATA to the latest. One patient can have several rows, since the key is
    // ID_CADSOCIAL_HISTORICO alone.
    case 2: return base + " WHERE CH.NMATRICULA = :NMATRICULA ORDER BY CH.DATA";
    default: return {};
  }
}

}  // namespace vel
