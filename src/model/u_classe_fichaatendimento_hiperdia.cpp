#include "model/u_classe_fichaatendimento_hiperdia.h"

namespace vel {

const TComplicacaoHiperdia kComplicacoesHiperdia[10] = {
    {"FLG_SEM_COMPLICACOES", "Nenhuma complicação"},
    {"FLG_ANGINA", "Angina"},
    {"FLG_IAM", "IAM"},
    {"FLG_AVC", "AVC"},
    {"FLG_PE_DIABETICO", "Pé Diabético"},
    {"FLG_AMPUTADO", "Amputação"},
    {"FLG_DOENCA_RENAL", "Doença Renal"},
    {"FLG_RETINOPATIA", "Retinopatia"},
    {"FLG_ICC", "ICC"},
    {"FLG_NEUROPATIA", "Neuropatia diabética"},
};

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "FLG_SEM_COMPLICACOES", .tamanho = 1},
    {.campo = "FLG_ANGINA", .tamanho = 1},
    {.campo = "FLG_IAM", .tamanho = 1},
    {.campo = "FLG_AVC", .tamanho = 1},
    {.campo = "FLG_PE_DIABETICO", .tamanho = 1},
    {.campo = "FLG_AMPUTADO", .tamanho = 1},
    {.campo = "FLG_DOENCA_RENAL", .tamanho = 1},
    {.campo = "FLG_RETINOPATIA", .tamanho = 1},
    {.campo = "FLG_ICC", .tamanho = 1},
    {.campo = "FLG_NEUROPATIA", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};
}  // namespace

TCampos TFichaatendimento_hiperdia_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_hiperdia_T::Chave() const { return kChave; }

std::string TFichaatendimento_hiperdia_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT FH.* FROM FICHAATENDIMENTO_HIPERDIA FH ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE FH.CD_UNIDADE = -1 AND FH.NFICHA = -1";
    case 2: return base + " WHERE FH.CD_UNIDADE = :CD_UNIDADE AND FH.NFICHA = :NFICHA";
    default: return {};
  }
}

}  // namespace vel
