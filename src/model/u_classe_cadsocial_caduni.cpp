/*
 * Supplies the column list, the two-part key and the query texts that TClasse_Base asks for to
 * handle a patient's links to units, with each unit's name joined from CADUNI.
 */
#include "model/u_classe_cadsocial_caduni.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "NMATRICULA", .rotulo = "Matrícula", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .rotulo = "Unidade", .obrigatorio = true},
    {.campo = "USOMUN", .rotulo = "Prontuário", .tamanho = 20},
    {.campo = "NOMEFANTASIA", .rotulo = "Nome da Unidade"},
};
constexpr std::string_view kChave[] = {"NMATRICULA", "CD_UNIDADE"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA"};
}  // namespace

TCampos TCadsocial_caduni_T::Campos() const { return kCampos; }
TNomes TCadsocial_caduni_T::Chave() const { return kChave; }
TNomes TCadsocial_caduni_T::SemFlag() const { return kSemFlag; }

// base ends without a space, so each clause added to it must begin with one. Variant 2 lists a
// patient's links in unit order, while 3 also takes CD_UNIDADE and narrows them to one link. A
// number not listed gives an empty string.
std::string TCadsocial_caduni_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT CC.*, U.NOMEFANTASIA FROM CADSOCIAL_CADUNI CC LEFT JOIN CADUNI U ON U.CD_UNIDADE = CC.CD_UNIDADE";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CC.NMATRICULA = 0";
    case 2: return base + " WHERE CC.NMATRICULA = :NMATRICULA ORDER BY CC.CD_UNIDADE";
    case 3: return base + " WHERE CC.NMATRICULA = :NMATRICULA AND CC.CD_UNIDADE = :CD_UNIDADE";
    default: return {};
  }
}

}  // namespace vel
