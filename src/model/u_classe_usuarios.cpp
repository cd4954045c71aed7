#include "model/u_classe_usuarios.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CODIGO", .obrigatorio = true},
    {.campo = "NOME", .tamanho = 30},
    {.campo = "NOMECOMPLETO", .tamanho = 60},
    {.campo = "SENHA", .tamanho = 30},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "CD_PROF"},
    {.campo = "FLG_PERFIL"},
    {.campo = "CD_PERFIL"},
    {.campo = "COR_GRID", .tamanho = 20},
    {.campo = "DE_CARGO", .tamanho = 50},
    {.campo = "PERMITE_PUBLICAR_REL", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CODIGO"};
constexpr std::string_view kSemFlag[] = {"MEDICO", "PROFISSIONAL", "PROFISSIONAL_RX", "PERFIL"};
constexpr std::string_view kSemFlagSeHouver[] = {"COR_PERFIL", "FLG_TIPO"};
}  // namespace

TCampos TUsuarios_T::Campos() const { return kCampos; }
TNomes TUsuarios_T::Chave() const { return kChave; }
TNomes TUsuarios_T::SemFlag() const { return kSemFlag; }
TNomes TUsuarios_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TUsuarios_T::Get_SQL(int TipoSQL) const {
  // Every column of the row with the names of its professional links and profile,
  // the profile's colour and the kind of row.
  const std::string base =
      "SELECT U.*, M.NOME AS MEDICO, PR.NM_PROF AS PROFISSIONAL, RX.DE_RX_PROF AS PROFISSIONAL_RX, PF.NOME AS PERFIL, "
      "CASE WHEN U.FLG_PERFIL = 'S' THEN U.COR_GRID ELSE PF.COR_GRID END AS COR_PERFIL, "
      "CASE WHEN U.FLG_PERFIL = 'S' THEN 'P' ELSE 'U' END AS FLG_TIPO FROM USUARIOS U "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = U.CD_MEDICO "
      "LEFT JOIN EX_PROFISSIONAIS PR ON PR.CD_PROF = U.CD_PROF "
      "LEFT JOIN RX_PROFISSIONAL RX ON RX.CD_RX_PROF = U.CD_RX_PROF "
      "LEFT JOIN USUARIOS PF ON PF.CODIGO = U.CD_PERFIL ";
  const std::string modulo = base + "INNER JOIN PERMISSAO P ON P.CODIGO = U.CODIGO " + "WHERE (P.OPCAO = :OPCAO) ";
  const std::string login = "AND (U.NOME LIKE :NOME) ";
  switch (TipoSQL) {
    case 0: return base;
    case 1: return base + "WHERE (U.CODIGO IS NULL) ";
    case 2: return base + "WHERE (U.CODIGO = :CODIGO) ";
    case 3:
    case 4: return base + "WHERE (U.NOME LIKE :NOME) ";
    case 5: return modulo;
    case 6:
    case 10: return base + "WHERE (U.FLG_PERFIL = 'S')";
    case 7: return modulo + login;
    case 8: return "SELECT CODIGO, NOMECOMPLETO FROM USUARIOS WHERE SENHA IS NOT NULL ORDER BY NOMECOMPLETO";
    case 9: return "SELECT * FROM USUARIOS WHERE CODIGO = 1 ";
    case 11: return modulo + login + "AND (COALESCE(U.FLG_PERFIL,'N') = 'N')";
    case 13: return base + "WHERE (U.NOME = :NOME) " + "AND (U.FLG_PERFIL = 'S')";
    case 14: return base + "WHERE (U.NOME LIKE :NOME) " + "AND (U.FLG_PERFIL = 'S')";
    case 15: return modulo + "AND (U.FLG_PERFIL = 'S')";
    case 16: return modulo + login + "AND (U.SENHA IS NOT NULL) ";
    // The profiles' list: the name contains the text bound (7, 11 and 16 take a pattern).
    case 17: return modulo + "AND (U.NOME LIKE '%' || :NOME || '%') AND (U.FLG_PERFIL = 'S')";
    case 18: return "SELECT NOME, FLG_PERFIL FROM USUARIOS WHERE NOME = :NOME AND CODIGO <> :CODIGO ";
    case 19:
      return "SELECT CODIGO, NOME, NOMECOMPLETO, SENHA, DE_CARGO, FLG_VERIFICAR_SENHA, FOTO FROM USUARIOS WHERE "
             "LOWER(NOME) = :NOME";
    case 20:
      return "SELECT CAST('N' AS VARCHAR(1)) AS FLG_OK, CODIGO, NOMECOMPLETO FROM USUARIOS WHERE SENHA IS NOT NULL "
             "ORDER BY NOMECOMPLETO";
    case 21:
      return "SELECT CAST('N' AS VARCHAR(1)) AS FLG_OK, CODIGO, NOME FROM USUARIOS WHERE FLG_PERFIL = 'S' ORDER BY NOME";
    case 22:
      return "SELECT U.CODIGO, COALESCE(U.CD_PERFIL, U.CODIGO) AS CD_PERFIL, (SELECT COUNT(*) FROM PERMISSAO WHERE "
             "(MODULO = :MODULO) AND (CODIGO = COALESCE(U.CD_PERFIL, U.CODIGO))) AS PERMISSOES FROM USUARIOS U "
             "WHERE U.CODIGO = :CODIGO ";
    default: return {};
  }
}

}  // namespace vel
