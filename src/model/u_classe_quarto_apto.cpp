#include "model/u_classe_quarto_apto.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_QUARTO", .rotulo = "Cód.Quarto", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .rotulo = "Cód.Unidade"},
    {.campo = "CD_SETOR", .rotulo = "Cód.Setor"},
    {.campo = "CD_CATEGORIA", .rotulo = "Cód.Categoria"},
    {.campo = "DE_QUARTO", .rotulo = "Descrição Quarto", .tamanho = 40},
};
constexpr std::string_view kChave[] = {"CD_QUARTO"};
constexpr std::string_view kJuntadasQuartoApto[] = {"DE_SETOR", "SETOR_COR_GRID", "DE_CATEGORIA"};
}  // namespace

TCampos TQuarto_apto_T::Campos() const { return kCampos; }
TNomes TQuarto_apto_T::Chave() const { return kChave; }
TNomes TQuarto_apto_T::SemFlagSeHouver() const { return kJuntadasQuartoApto; }

std::string TQuarto_apto_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT Q.*, S.DE_SETOR, S.SETOR_COR_GRID, C.DE_CATEGORIA FROM QUARTO_APTO Q "
      "LEFT JOIN SETOR S ON S.CD_UNIDADE = Q.CD_UNIDADE AND S.CD_SETOR = Q.CD_SETOR "
      "LEFT JOIN QUARTO_CATEGORIA C ON C.CD_CATEGORIA = Q.CD_CATEGORIA ";
  switch (TipoSQL) {
    case 0: return base;
    case 1: return base + "WHERE Q.CD_QUARTO IS NULL";
    case 2: return base + "WHERE Q.CD_QUARTO = :CD_QUARTO";
    // A sector code repeats across units: the unit goes with it.
    case 3: return base + "WHERE Q.CD_SETOR = :CD_SETOR AND Q.CD_UNIDADE = :CD_UNIDADE";
    case 4: return base + "WHERE Q.DE_QUARTO LIKE :DE_QUARTO AND S.CD_UNIDADE = :CD_UNIDADE";
    case 9: return base + "WHERE S.CD_UNIDADE = :CD_UNIDADE";
    default: return {};
  }
}

}  // namespace vel
