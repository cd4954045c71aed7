/*
 * Supplies the columns, key and queries for the services and classes offered by each unit, with
 * both descriptions joined in.
 */
#include "model/u_classe_caduni_serv_class.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "CD_SERVICO", .tamanho = 3, .obrigatorio = true},
    {.campo = "CD_CLASS", .tamanho = 3, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_CLASS", "CD_SERVICO", "CD_UNIDADE"};
constexpr std::string_view kSemFlag[] = {"DE_SERVICO", "DE_CLASS"};
}  // namespace

TCampos TCaduni_serv_class_T::Campos() const { return kCampos; }
TNomes TCaduni_serv_class_T::Chave() const { return kChave; }
TNomes TCaduni_serv_class_T::SemFlag() const { return kSemFlag; }

std::string TCaduni_serv_class_T::Get_SQL(int TipoSQL) const {
  // A class is looked up by service and class together, because its code is read within a service.
  // If class 001 existed under services 101 and 102, joining on the class alone would return the
  // unit's row twice.
  const std::string base =
      " SELECT SC.*, S.DE_SERVICO, C.DE_CLASS FROM CADUNI_SERV_CLASS SC "
      "LEFT JOIN TU_SERVICO S ON S.CD_SERVICO = SC.CD_SERVICO "
      "LEFT JOIN TU_SERV_CLASS C ON C.CD_SERVICO = SC.CD_SERVICO AND C.CD_CLASS = SC.CD_CLASS ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE SC.CD_UNIDADE = -1";
    case 2: return base + " WHERE SC.CD_UNIDADE = :CD_UNIDADE AND SC.CD_SERVICO = :CD_SERVICO AND SC.CD_CLASS = :CD_CLASS ";
    case 3: return base + " WHERE SC.CD_UNIDADE = :CD_UNIDADE ";
    // Sits between 3 and 2 in scope: the classes of one service at the unit.
    case 4: return base + " WHERE SC.CD_UNIDADE = :CD_UNIDADE AND SC.CD_SERVICO = :CD_SERVICO ";
    default: return {};
  }
}

}  // namespace vel
