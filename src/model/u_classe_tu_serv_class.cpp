#include "model/u_classe_tu_serv_class.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_SERVICO", .tamanho = 3, .obrigatorio = true},
    {.campo = "CD_CLASS", .tamanho = 3, .obrigatorio = true},
    {.campo = "DE_CLASS", .tamanho = 150},
};
constexpr std::string_view kChave[] = {"CD_CLASS", "CD_SERVICO"};
constexpr std::string_view kSemFlag[] = {"DE_SERVICO"};
}  // namespace

TCampos TTu_serv_class_T::Campos() const { return kCampos; }
TNomes TTu_serv_class_T::Chave() const { return kChave; }
TNomes TTu_serv_class_T::SemFlag() const { return kSemFlag; }

std::string TTu_serv_class_T::Get_SQL(int TipoSQL) const {
  // The inner join drops a classification whose service is missing from TU_SERVICO.
  const std::string base =
      "SELECT SC.*, S.DE_SERVICO FROM TU_SERV_CLASS SC INNER JOIN TU_SERVICO S ON S.CD_SERVICO = SC.CD_SERVICO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE SC.CD_SERVICO = '-1' ";
    case 2: return base + " WHERE SC.CD_SERVICO = :CD_SERVICO AND SC.CD_CLASS = :CD_CLASS ";
    case 3: return base + " WHERE SC.CD_SERVICO = :CD_SERVICO ";
    default: return {};
  }
}

}  // namespace vel
