#include "model/u_classe_setor.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "Cód.Unidade", .obrigatorio = true},
    {.campo = "CD_SETOR", .rotulo = "Cód.Setor", .obrigatorio = true},
    {.campo = "DE_SETOR", .rotulo = "Setor", .tamanho = 40},
    {.campo = "SETOR_COR_GRID", .rotulo = "Cor Grid", .tamanho = 20},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "CD_SETOR"};
constexpr std::string_view kJuntadasSetor[] = {"NOMEFANTASIA"};
}  // namespace

TCampos TSetor_T::Campos() const { return kCampos; }
TNomes TSetor_T::Chave() const { return kChave; }
TNomes TSetor_T::SemFlagSeHouver() const { return kJuntadasSetor; }

std::string TSetor_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT S.*, U.NOMEFANTASIA FROM SETOR S LEFT JOIN CADUNI U ON U.CD_UNIDADE = S.CD_UNIDADE ";
  switch (TipoSQL) {
    case 0: return base;
    case 1: return base + "WHERE S.CD_UNIDADE IS NULL";
    case 2:
    case 4: return base + "WHERE S.CD_UNIDADE = :CD_UNIDADE AND S.CD_SETOR = :CD_SETOR";
    case 3: return base + "WHERE S.DE_SETOR LIKE :DE_SETOR AND S.CD_UNIDADE = :CD_UNIDADE";
    case 5: return base + "WHERE S.CD_UNIDADE = :CD_UNIDADE AND S.DE_SETOR = :DE_SETOR";
    case 9: return base + "WHERE S.CD_UNIDADE = :CD_UNIDADE";
    default: return {};
  }
}

}  // namespace vel
