#include "model/u_classe_leito.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_LEITO", .rotulo = "Cód.Leito", .obrigatorio = true},
    {.campo = "CD_QUARTO", .rotulo = "Cód.Quarto"},
    {.campo = "NMATRICULA", .rotulo = "Matr.Paciente"},
    {.campo = "DE_LEITO", .rotulo = "Leito", .tamanho = 40},
    {.campo = "CD_LEITO_SITUACAO", .rotulo = "Cód.Situação"},
    {.campo = "CD_SITUACAO_MOTIVO", .rotulo = "Cód.Motivo"},
};
constexpr std::string_view kChave[] = {"CD_LEITO"};
constexpr std::string_view kJuntadas[] = {
    "DE_QUARTO", "DE_SETOR", "SETOR_COR_GRID", "DE_CATEGORIA", "DE_LEITO_SITUACAO", "DE_SITUACAO_MOTIVO", "NOME"};
}  // namespace

TCampos TLeito_T::Campos() const { return kCampos; }
TNomes TLeito_T::Chave() const { return kChave; }
TNomes TLeito_T::SemFlagSeHouver() const { return kJuntadas; }

std::string TLeito_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT L.*, Q.DE_QUARTO, S.DE_SETOR, S.SETOR_COR_GRID, C.DE_CATEGORIA, ST.DE_LEITO_SITUACAO, "
      "SM.DE_SITUACAO_MOTIVO, P.NOME FROM LEITO L "
      "LEFT JOIN QUARTO_APTO Q ON Q.CD_QUARTO = L.CD_QUARTO "
      "LEFT JOIN SETOR S ON S.CD_UNIDADE = Q.CD_UNIDADE AND S.CD_SETOR = Q.CD_SETOR "
      "LEFT JOIN QUARTO_CATEGORIA C ON C.CD_CATEGORIA = Q.CD_CATEGORIA "
      "LEFT JOIN LEITO_SITUACAO ST ON ST.CD_LEITO_SITUACAO = L.CD_LEITO_SITUACAO "
      "LEFT JOIN LEITO_SITUACAO_MOTIVO SM ON SM.CD_SITUACAO_MOTIVO = L.CD_SITUACAO_MOTIVO "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = L.NMATRICULA ";
  switch (TipoSQL) {
    case 0: return base;
    case 1: return base + "WHERE L.CD_LEITO IS NULL";
    case 2: return base + "WHERE L.CD_LEITO = :CD_LEITO";
    case 3: return "SELECT COUNT(CD_LEITO) FROM LEITO WHERE FLG_ATIVO = 'S'";
    case 4:
      return "SELECT L.CD_LEITO, L.CD_LEITO_SITUACAO, ST.DE_LEITO_SITUACAO, ST.FLG_PERMITE_INTERNACAO FROM LEITO L "
             "LEFT JOIN LEITO_SITUACAO ST ON ST.CD_LEITO_SITUACAO = L.CD_LEITO_SITUACAO WHERE L.CD_LEITO = :CD_LEITO";
    case 5: return base + "WHERE S.CD_UNIDADE = :CD_UNIDADE";
    case 6: return base + "WHERE L.DE_LEITO LIKE '%' || :DE_LEITO || '%' AND S.CD_UNIDADE = :CD_UNIDADE";
    case 9:
      return "SELECT L.CD_LEITO, L.CD_QUARTO, Q.DE_QUARTO, Q.CD_SETOR, S.DE_SETOR, S.SETOR_COR_GRID, C.DE_CATEGORIA, "
             "L.CD_LEITO_SITUACAO, ST.DE_LEITO_SITUACAO FROM LEITO L "
             "LEFT JOIN QUARTO_APTO Q ON Q.CD_QUARTO = L.CD_QUARTO "
             "LEFT JOIN SETOR S ON S.CD_UNIDADE = Q.CD_UNIDADE AND S.CD_SETOR = Q.CD_SETOR "
             "LEFT JOIN QUARTO_CATEGORIA C ON C.CD_CATEGORIA = Q.CD_CATEGORIA "
             "LEFT JOIN LEITO_SITUACAO ST ON ST.CD_LEITO_SITUACAO = L.CD_LEITO_SITUACAO ";
    default: return {};
  }
}

}  // namespace vel
