#include "model/u_classe_spn_gestacao.h"

namespace vel {

namespace {
constexpr std::string_view kDataSpnGestacao = "!99/99/9999;1;_";
constexpr TCampo kCampos[] = {
    {.campo = "CD_GESTACAO", .tamanho = 12, .obrigatorio = true},
    {.campo = "NMATRICULA"},
    {.campo = "FLG_SITUACAO", .tamanho = 1},
    {.campo = "DT_ULTIMA_MENSTRUACAO", .mascara = kDataSpnGestacao},
    {.campo = "DT_PREV_PARTO", .mascara = kDataSpnGestacao},
    {.campo = "DT_PRIMEIRA_CONSULTA", .mascara = kDataSpnGestacao},
    {.campo = "CD_MEDICO_CONSULTA"},
    {.campo = "CD_ESPEC_CONSULTA"},
    {.campo = "CD_UNIDADE_ORIGEM"},
    {.campo = "QTD_GESTACOES"},
    {.campo = "QTD_ABORTOS"},
    {.campo = "QTD_NORMAIS"},
    {.campo = "QTD_CESAREAS"},
    {.campo = "QTD_PARTOS"},
    {.campo = "FLG_PLANEJADA", .tamanho = 1},
    {.campo = "OBSERVACAO"},
    {.campo = "DT_INTERRUPCAO", .mascara = kDataSpnGestacao},
    {.campo = "FLG_MOTIVO_INTERRUPCAO", .tamanho = 2},
    {.campo = "CD_MEDICO_INTERRUPCAO", .tamanho = 7},
    {.campo = "CD_ESPEC_INTERRUPCAO", .tamanho = 3},
    {.campo = "DT_CONCLUSAO"},
    {.campo = "DT_PARTO"},
    {.campo = "QTD_VIVOS"},
    {.campo = "QTD_MORTOS"},
    {.campo = "DT_CADASTRO"},
};
constexpr std::string_view kChave[] = {"CD_GESTACAO"};
constexpr std::string_view kSemFlag[] = {"NOME",       "DATANASCIMENTO", "MEDICO", "MEDICO_CONSULTA",
                                         "CNS_MEDICO", "NOMEFANTASIA"};
}  // namespace

TCampos TSpn_gestacao_T::Campos() const { return kCampos; }
TNomes TSpn_gestacao_T::Chave() const { return kChave; }
TNomes TSpn_gestacao_T::SemFlag() const { return kSemFlag; }

std::string TSpn_gestacao_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT G.*, P.NOME, P.DATANASCIMENTO, M.NOME AS MEDICO, MC.NOME AS MEDICO_CONSULTA, MC.CNS AS CNS_MEDICO, "
      "U.NOMEFANTASIA FROM SPN_GESTACAO G "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = G.NMATRICULA "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = G.CD_MEDICO_INTERRUPCAO "
      "LEFT JOIN CADMEDICO MC ON MC.CD_MEDICO = G.CD_MEDICO_CONSULTA "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = G.CD_UNIDADE_ORIGEM";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE G.CD_GESTACAO IS NULL";
    case 2: return base + " WHERE G.CD_GESTACAO = :CD_GESTACAO";
    case 3:
      return base +
             " WHERE (G.NMATRICULA = :NMATRICULA) AND (G.FLG_SITUACAO = 'A') AND "
             "(G.DT_ULTIMA_MENSTRUACAO >= (CAST(:DATA AS DATE) - 250)) ";
    default: return {};
  }
}

}  // namespace vel
