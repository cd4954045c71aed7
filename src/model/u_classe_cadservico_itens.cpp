#include "model/u_classe_cadservico_itens.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_SERVICO", .obrigatorio = true},
    {.campo = "CD_ITEM", .obrigatorio = true},
    {.campo = "DE_ITEM", .tamanho = 100},
};
constexpr std::string_view kChave[] = {"CD_ITEM", "CD_SERVICO"};
}  // namespace

TCampos TCadservico_itens_T::Campos() const { return kCampos; }
TNomes TCadservico_itens_T::Chave() const { return kChave; }

std::string TCadservico_itens_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CADSERVICO_ITENS";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_SERVICO IS NULL";
    case 2: return base + " WHERE CD_SERVICO = :CD_SERVICO";
    // The items with one performed exam's result, as the last, unnamed column.
    case 3:
      return "SELECT I.*, CAST(:ID AS INTEGER) AS ID, (SELECT FIRST 1 RESULTADO FROM EXAMES_REALIZADOS_RESULTADOS "
             "WHERE CD_SERVICO=I.CD_SERVICO AND CD_ITEM=I.CD_ITEM AND ID=:ID) FROM CADSERVICO_ITENS I "
             "WHERE CD_SERVICO = :CD_SERVICO ";
    // The same with the result named, for the result grids of the exams done elsewhere.
    case 4:
      return "SELECT I.*, CAST(:ID AS INTEGER) AS ID, (SELECT FIRST 1 RESULTADO FROM EXAMES_REALIZADOS_RESULTADOS "
             "WHERE CD_SERVICO=I.CD_SERVICO AND CD_ITEM=I.CD_ITEM AND ID=:ID) AS RESULTADO FROM CADSERVICO_ITENS I "
             "WHERE CD_SERVICO = :CD_SERVICO ORDER BY I.CD_ITEM";
    default: return {};
  }
}

}  // namespace vel
