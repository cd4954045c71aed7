#include "model/u_classe_fichaatendimento_evolucao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_ITEM", .rotulo = "Item", .obrigatorio = true},
    {.campo = "DATA", .rotulo = "Data"},
    {.campo = "EVOLUCAO", .rotulo = "Evolução"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA", "CD_ITEM"};
constexpr std::string_view kSemFlag[] = {"NOMECOMPLETO", "MEDICO", "ESPECIFICACAO"};
}  // namespace

TCampos TFichaatendimento_evolucao_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_evolucao_T::Chave() const { return kChave; }
TNomes TFichaatendimento_evolucao_T::SemFlag() const { return kSemFlag; }

std::string TFichaatendimento_evolucao_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT E.*, U.NOME AS NOMECOMPLETO, M.NOME AS MEDICO, ES.ESPECIFICACAO FROM FICHAATENDIMENTO_EVOLUCAO E LEFT JOIN USUARIOS U ON U.CODIGO = E.CD_USUARIO LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO LEFT JOIN ESPECIALIDADES ES ON ES.CD_ESPEC = E.CD_ESPEC ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE E.CD_UNIDADE = :CD_UNIDADE AND E.NFICHA = :NFICHA";
    // The evolutions of a patient's sheets, in date order.
    case 6:
      return base +
             "WHERE EXISTS (SELECT 1 FROM FICHAATENDIMENTO F WHERE F.CD_UNIDADE = E.CD_UNIDADE AND F.NFICHA = E.NFICHA "
             "AND F.NMATRICULA = :NMATRICULA) ORDER BY E.DATA, E.CD_UNIDADE, E.NFICHA, E.CD_ITEM";
    case 12: return base + "WHERE E.CD_UNIDADE = :CD_UNIDADE AND E.NFICHA = :NFICHA ORDER BY E.CD_ITEM DESC";
    default: return {};
  }
}

}  // namespace vel
