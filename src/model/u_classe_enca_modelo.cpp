#include "model/u_classe_enca_modelo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ENCA_MODELO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_ENCA_MODELO", .rotulo = "Modelo", .tamanho = 50},
};
constexpr std::string_view kChave[] = {"CD_ENCA_MODELO"};
constexpr std::string_view kSemFlagSeHouver[] = {"DESCRICAO"};
}  // namespace

TCampos TEnca_modelo_T::Campos() const { return kCampos; }
TNomes TEnca_modelo_T::Chave() const { return kChave; }
TNomes TEnca_modelo_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TEnca_modelo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT EM.*, T.DESCRICAO FROM ENCA_MODELO EM LEFT JOIN TIPOENCA T ON T.CD_ENCAM = EM.CD_ENCAM ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_ENCA_MODELO IS NULL";
    case 2: return base + " WHERE CD_ENCA_MODELO = :CD_ENCA_MODELO";
    // The search compares the column upper-cased too: descriptions are stored as typed.
    case 3: return base + " WHERE UPPER(DE_ENCA_MODELO) LIKE '%' || :DE_ENCA_MODELO || '%' ";
    default: return {};
  }
}

}  // namespace vel
