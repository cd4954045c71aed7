#include "model/u_classe_spn_acompanhamento.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_GESTACAO", .tamanho = 12, .obrigatorio = true},
    {.campo = "DATA", .mascara = "!99/99/9999;1;_", .obrigatorio = true},
    {.campo = "CD_UNIDADE"},
    {.campo = "NFICHA"},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "CD_ESPEC", .tamanho = 3},
    {.campo = "FLG_TIPO_CONSULTA"},
    {.campo = "FLG_RISCO", .tamanho = 2},
    {.campo = "FLG_TIPO_PARTO", .tamanho = 2},
    {.campo = "FLG_ANTI_TETANICA"},
    {.campo = "FLG_EX_ABO", .tamanho = 1},
    {.campo = "FLG_EX_VDRL", .tamanho = 1},
    {.campo = "FLG_EX_HT", .tamanho = 1},
    {.campo = "FLG_EX_FEZES", .tamanho = 1},
    {.campo = "FLG_EX_HGM", .tamanho = 1},
    {.campo = "FLG_EX_GLICEMIA", .tamanho = 1},
    {.campo = "FLG_EX_HEPA", .tamanho = 1},
    {.campo = "FLG_EX_USG1", .tamanho = 1},
    {.campo = "FLG_EX_HB", .tamanho = 1},
    {.campo = "FLG_EX_HIV", .tamanho = 1},
    {.campo = "FLG_EX_HBSAG", .tamanho = 1},
    {.campo = "FLG_EX_USG2", .tamanho = 1},
    {.campo = "FLG_EX_IGM", .tamanho = 1},
    {.campo = "FLG_EX_URINA", .tamanho = 1},
    {.campo = "FLG_EX_TOXO", .tamanho = 1},
    {.campo = "FLG_EX_USG3", .tamanho = 1},
    {.campo = "OBSERVACAO"},
};
constexpr std::string_view kChave[] = {"CD_GESTACAO", "DATA"};
constexpr std::string_view kSemFlag[] = {"NOME", "MEDICO"};
}  // namespace

TCampos TSpn_acompanhamento_T::Campos() const { return kCampos; }
TNomes TSpn_acompanhamento_T::Chave() const { return kChave; }
TNomes TSpn_acompanhamento_T::SemFlag() const { return kSemFlag; }

std::string TSpn_acompanhamento_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT C.*, P.NOME, M.NOME AS MEDICO FROM SPN_ACOMPANHAMENTO C "
      "LEFT JOIN SPN_GESTACAO G ON G.CD_GESTACAO = C.CD_GESTACAO "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = G.NMATRICULA "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = C.CD_MEDICO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE C.CD_GESTACAO IS NULL";
    case 2: return base + " WHERE C.CD_GESTACAO = :CD_GESTACAO AND C.DATA = :DATA";
    case 3: return base + " WHERE C.CD_GESTACAO = :CD_GESTACAO ORDER BY C.DATA";
    case 4: return base + " WHERE C.CD_UNIDADE = :CD_UNIDADE AND C.NFICHA = :NFICHA";
    default: return {};
  }
}

}  // namespace vel
