/*
 * Composes the queries on VISITA_ESUS and describes the table's columns, key and joined names to
 * the base class. The variants share one SELECT and differ in the WHERE clause added to it, so a
 * column or join added to the base reaches all of them. A variant number not listed gives an empty
 * text.
 */
#include "model/u_classe_visita_esus.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "DATA", .mascara = "!99/99/9999;1;_"},
    {.campo = "HORA", .mascara = "!99:99;1;_"},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "CD_ESPEC", .tamanho = 3},
    {.campo = "FLG_COMPARTILHADO", .tamanho = 1},
    {.campo = "SEGMENTO", .tamanho = 2},
    {.campo = "AREA", .tamanho = 4},
    {.campo = "MICROAREA", .tamanho = 2},
    {.campo = "FAMILIA", .tamanho = 4},
    {.campo = "FLG_FORA", .tamanho = 1},
    {.campo = "FLG_TIPO_IMOVEL", .tamanho = 2},
    {.campo = "ENDERECO", .tamanho = 50},
    {.campo = "NUMERO", .tamanho = 7},
    {.campo = "FLG_DESFECHO", .tamanho = 1},
    {.campo = "OBSERVACAO"},
    {.campo = "FLG_CADASTRO", .tamanho = 1},
    {.campo = "FLG_PERIODICA", .tamanho = 1},
    {.campo = "FLG_AC_EDUCATIVA", .tamanho = 1},
    {.campo = "FLG_IM_FOCO", .tamanho = 1},
    {.campo = "FLG_AC_MECANICA", .tamanho = 1},
    {.campo = "FLG_TT_FOCAL", .tamanho = 1},
    {.campo = "FLG_CAMPANHA", .tamanho = 1},
    {.campo = "FLG_PREVENCAO", .tamanho = 1},
    {.campo = "FLG_OUTRO", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};
// These two come from the joined tables, not from VISITA_ESUS, which is why kCampos does not hold
// them.
constexpr std::string_view kSemFlag[] = {"MEDICO", "ESPECIFICACAO"};
}  // namespace

TCampos TVisita_esus_T::Campos() const { return kCampos; }
TNomes TVisita_esus_T::Chave() const { return kChave; }
TNomes TVisita_esus_T::SemFlag() const { return kSemFlag; }

std::string TVisita_esus_T::Get_SQL(int TipoSQL) const {
  // LEFT JOIN keeps a visit whose professional or specialty code is null or unknown; its MEDICO or
  // ESPECIFICACAO is then null.
  const std::string base =
      "SELECT V.*, M.NOME AS MEDICO, E.ESPECIFICACAO FROM VISITA_ESUS V LEFT JOIN CADMEDICO M ON M.CD_MEDICO = "
      "V.CD_MEDICO LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = V.CD_ESPEC ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE V.CD_UNIDADE IS NULL";
    case 2: return base + " WHERE V.CD_UNIDADE = :CD_UNIDADE AND V.NFICHA = :NFICHA ";
    default: return {};
  }
}

}  // namespace vel
