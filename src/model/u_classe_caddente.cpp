#include "model/u_classe_caddente.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_DENTE", .obrigatorio = true},
    {.campo = "DE_DENTE", .tamanho = 40},
    {.campo = "CD_POSICAO"},
    {.campo = "CD_IMAGEM"},
};
constexpr std::string_view kChave[] = {"CD_DENTE"};
}  // namespace

TCampos TCaddente_T::Campos() const { return kCampos; }
TNomes TCaddente_T::Chave() const { return kChave; }

std::string TCaddente_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CADDENTE";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_DENTE IS NULL";
    case 2: return base + " WHERE CD_DENTE = :CD_DENTE";
    // Both joins outer: a tooth the patient never marked still comes, once.
    case 3:
      return "SELECT D.*, C.SG_CARACTERISTICA FROM CADDENTE D LEFT JOIN CADSOCIAL_ODONTOGRAMA O ON O.CD_DENTE = "
             "D.CD_DENTE AND O.NMATRICULA = :NMATRICULA LEFT JOIN CADDENTE_CARACTERISTICA C ON C.CD_CARACTERISTICA = "
             "O.CD_CARACTERISTICA ";
    default: return {};
  }
}

}  // namespace vel
