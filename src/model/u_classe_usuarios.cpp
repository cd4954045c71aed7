#include "model/u_classe_usuarios.h"

namespace vel {

namespace {
constexpr std::string_view kChave[] = {"CODIGO"};
constexpr std::string_view kSemFlag[] = {"MEDICO", "PROFISSIONAL", "PROFISSIONAL_RX", "PERFIL"};
constexpr std::string_view kSemFlagSeHouver[] = {"COR_PERFIL", "FLG_TIPO"};
}  // namespace

TNomes TUsuarios_T::Chave() const { return kChave; }
TNomes TUsuarios_T::SemFlag() const { return kSemFlag; }
TNomes TUsuarios_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TUsuarios_T::Get_SQL(int TipoSQL) const {
  // Every column of the user with the names of his professional links and profile.
  const std::string base =
      "SELECT U.*, M.NOME AS MEDICO, EP.NM_PROF AS PROFISSIONAL, RX.DE_RX_PROF AS PROFISSIONAL_RX, P.NOME AS PERFIL "
      "FROM USUARIOS U "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = U.CD_MEDICO "
      "LEFT JOIN EX_PROFISSIONAIS EP ON EP.CD_PROF = U.CD_PROF "
      "LEFT JOIN RX_PROFISSIONAL RX ON RX.CD_RX_PROF = U.CD_RX_PROF "
      "LEFT JOIN USUARIOS P ON P.CODIGO = U.CD_PERFIL ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE (U.CODIGO IS NULL) ";
    case 2: return base + "WHERE (U.CODIGO = :CODIGO) ";
    case 18: return "SELECT NOME, FLG_PERFIL FROM USUARIOS WHERE NOME = :NOME AND CODIGO <> :CODIGO ";
    case 22:
      return "SELECT U.CODIGO, COALESCE(U.CD_PERFIL, U.CODIGO) AS CD_PERFIL, (SELECT COUNT(*) FROM PERMISSAO WHERE "
             "(MODULO = :MODULO) AND (CODIGO = COALESCE(U.CD_PERFIL, U.CODIGO))) AS PERMISSOES FROM USUARIOS U "
             "WHERE U.CODIGO = :CODIGO ";
    default: return {};
  }
}

}  // namespace vel
