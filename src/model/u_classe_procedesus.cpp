#include "model/u_classe_procedesus.h"

namespace vel {

namespace {

constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_PROCED", .rotulo = "CD_PROCED", .tamanho = 11, .obrigatorio = true},
    {.campo = "FLG_SOLICITADO", .rotulo = "FLG_SOLICITADO", .tamanho = 1},
    {.campo = "FLG_AVALIADO", .rotulo = "FLG_AVALIADO", .tamanho = 1},
    {.campo = "QTD_PROCED", .rotulo = "QTD_PROCED"},
};
constexpr std::string_view kChave[] = {"NFICHA", "CD_UNIDADE", "CD_PROCED"};
constexpr std::string_view kSemFlag[] = {"DE_PROCED"};

const std::string kBaseProcedesus =
    "SELECT PE.*, PR.NOME AS DE_PROCED FROM PROCEDESUS PE LEFT JOIN CADPROCED PR ON PR.CD_PROCED=PE.CD_PROCED ";

}  // namespace

TCampos TProcedesus_T::Campos() const { return kCampos; }
TNomes TProcedesus_T::Chave() const { return kChave; }
TNomes TProcedesus_T::SemFlag() const { return kSemFlag; }

std::string TProcedesus_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return kBaseProcedesus;
    case 1: return kBaseProcedesus + " WHERE PE.CD_UNIDADE = -1 AND PE.NFICHA = -1";
    case 2: return kBaseProcedesus + " WHERE PE.CD_UNIDADE = :CD_UNIDADE AND PE.NFICHA = :NFICHA";
    case 3:
      // Kind 2 of every sheet of the unit in a period, read once (the rows carry NFICHA).
      return "SELECT PE.*, PR.NOME AS DE_PROCED FROM FICHAATENDIMENTO F INNER JOIN PROCEDESUS PE ON PE.CD_UNIDADE = "
             "F.CD_UNIDADE AND PE.NFICHA = F.NFICHA LEFT JOIN CADPROCED PR ON PR.CD_PROCED = PE.CD_PROCED WHERE "
             "F.CD_UNIDADE = :CD_UNIDADE AND F.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL";
    default: return {};
  }
}

}  // namespace vel
