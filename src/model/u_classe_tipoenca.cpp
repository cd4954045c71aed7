#include "model/u_classe_tipoenca.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ENCAM", .obrigatorio = true},
    {.campo = "DESCRICAO", .tamanho = 40},
};
constexpr std::string_view kChave[] = {"CD_ENCAM"};
// Joined and computed columns, where a query brings them.
constexpr std::string_view kSemFlagSeHouver[] = {"DE_TIPOENCA_GRUPO", "MODELO", "TIPO"};
}  // namespace

TCampos TTipoenca_T::Campos() const { return kCampos; }
TNomes TTipoenca_T::Chave() const { return kChave; }
TNomes TTipoenca_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TTipoenca_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT TE.*, G.DE_TIPOENCA_GRUPO FROM TIPOENCA TE LEFT JOIN TIPOENCA_GRUPO G "
      "ON G.CD_TIPOENCA_GRUPO=TE.CD_TIPOENCA_GRUPO ";
  const std::string todos =
      "SELECT TE.*, G.DE_TIPOENCA_GRUPO FROM TIPOENCA TE LEFT JOIN TIPOENCA_GRUPO G "
      "ON G.CD_TIPOENCA_GRUPO = TE.CD_TIPOENCA_GRUPO ";
  const std::string comModelo =
      "SELECT TE.*, G.DE_TIPOENCA_GRUPO, R.DESCRICAO AS MODELO FROM TIPOENCA TE LEFT JOIN TIPOENCA_GRUPO G "
      "ON G.CD_TIPOENCA_GRUPO = TE.CD_TIPOENCA_GRUPO LEFT JOIN RELATORIO R ON R.NOME = TE.LAYOUT ";
  const std::string lista =
      "SELECT TE.*, G.DE_TIPOENCA_GRUPO, R.DESCRICAO AS MODELO, "
      "CASE WHEN TE.FLG_TIPO='S' THEN 'SADT' ELSE 'GUIA' END AS TIPO FROM TIPOENCA TE LEFT JOIN TIPOENCA_GRUPO G "
      "ON G.CD_TIPOENCA_GRUPO = TE.CD_TIPOENCA_GRUPO LEFT JOIN RELATORIO R ON R.NOME = TE.LAYOUT ";
  switch (TipoSQL) {
    case 0:
    case 9:
    case 10: return base;
    case 1: return base + " WHERE TE.CD_ENCAM IS NULL";
    case 2: return base + " WHERE TE.CD_ENCAM = :CD_ENCAM";
    case 3: return comModelo;
    case 4: return todos;
    case 5: return lista;
    case 6: return todos + "WHERE TE.FLG_TIPO='E' AND TE.FLG_ATIVO = 'S'";
    case 7: return todos + "WHERE TE.FLG_TIPO='S' AND TE.FLG_ATIVO = 'S'";
    case 11: return base + " WHERE DESCRICAO LIKE :DESCRICAO ";
    case 12: return lista + "WHERE TE.DESCRICAO LIKE '%' || :DESCRICAO || '%' ";
    default: return {};
  }
}

}  // namespace vel
