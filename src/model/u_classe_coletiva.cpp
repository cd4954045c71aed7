#include "model/u_classe_coletiva.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NCOLETIVA", .obrigatorio = true},
    {.campo = "DATA", .mascara = "!99/99/9999;1;_"},
    {.campo = "HR_INICIO", .mascara = "!99:99;1;_"},
    {.campo = "HR_FIM", .mascara = "!99:99;1;_"},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "CD_CBO"},
    {.campo = "CD_EQUIPE", .tamanho = 10},
    {.campo = "CD_INEP_LOCAL", .tamanho = 8},
    {.campo = "CD_CNES_LOCAL"},
    {.campo = "DE_LOCAL", .tamanho = 50},
    {.campo = "QTD_PREVISTA"},
    {.campo = "QTD_PARTICIPANTES"},
    {.campo = "QTD_ALTERACOES"},
    {.campo = "FLG_ATIVIDADE", .tamanho = 2},
    {.campo = "FLG_TM_ADMINISTRATIVA", .tamanho = 1},
    {.campo = "FLG_TM_TRABALHO", .tamanho = 1},
    {.campo = "FLG_TM_TERRITORIO", .tamanho = 1},
    {.campo = "FLG_TM_PLANEJAMENTO", .tamanho = 1},
    {.campo = "FLG_TM_DISCUSSAO", .tamanho = 1},
    {.campo = "FLG_TM_PERMANENTE", .tamanho = 1},
    {.campo = "FLG_TM_OUTROS", .tamanho = 1},
    {.campo = "FLG_PA_COMUNIDADE", .tamanho = 1},
    {.campo = "FLG_PA_0A3ANOS", .tamanho = 1},
    {.campo = "FLG_PA_4A5ANOS", .tamanho = 1},
    {.campo = "FLG_PA_6A11ANOS", .tamanho = 1},
    {.campo = "FLG_PA_ADOLESCENTE", .tamanho = 1},
    {.campo = "FLG_PA_MULHER", .tamanho = 1},
    {.campo = "FLG_PA_GESTANTE", .tamanho = 1},
    {.campo = "FLG_PA_HOMEM", .tamanho = 1},
    {.campo = "FLG_PA_FAMILIA", .tamanho = 1},
    {.campo = "FLG_PA_IDOSO", .tamanho = 1},
    {.campo = "FLG_PA_CRONICO", .tamanho = 1},
    {.campo = "FLG_PA_TABACO", .tamanho = 1},
    {.campo = "FLG_PA_ALCOOL", .tamanho = 1},
    {.campo = "FLG_PA_DROGA", .tamanho = 1},
    {.campo = "FLG_PA_MENTAL", .tamanho = 1},
    {.campo = "FLG_PA_EDUCADOR", .tamanho = 1},
    {.campo = "FLG_PA_OUTROS", .tamanho = 1},
    {.campo = "FLG_PT_NEGLIGENCIA", .tamanho = 1},
    {.campo = "FLG_PT_ALIMENTACAO", .tamanho = 1},
    {.campo = "FLG_PT_AUTOCUIDADO", .tamanho = 1},
    {.campo = "FLG_PT_CIDADANIA", .tamanho = 1},
    {.campo = "FLG_PT_QUIMICO", .tamanho = 1},
    {.campo = "FLG_PT_ENVELHECIMENTO", .tamanho = 1},
    {.campo = "FLG_PT_PLANTA", .tamanho = 1},
    {.campo = "FLG_PT_PREVENCAO", .tamanho = 1},
    {.campo = "FLG_PT_AMBIENTE", .tamanho = 1},
    {.campo = "FLG_PT_BUCAL", .tamanho = 1},
    {.campo = "FLG_PT_TRABALHADOR", .tamanho = 1},
    {.campo = "FLG_PT_MENTAL", .tamanho = 1},
    {.campo = "FLG_PT_SEXUAL", .tamanho = 1},
    {.campo = "FLG_PT_ESCOLA", .tamanho = 1},
    {.campo = "FLG_PT_OUTROS", .tamanho = 1},
    {.campo = "FLG_PT_ANTROPOMETRIA", .tamanho = 1},
    {.campo = "FLG_PT_FLUOR", .tamanho = 1},
    {.campo = "FLG_PT_ESCOVACAO", .tamanho = 1},
    {.campo = "FLG_PT_CP_FISICA", .tamanho = 1},
    {.campo = "FLG_PT_CP_MENTE", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NCOLETIVA"};
constexpr std::string_view kSemFlag[] = {"MEDICO"};
std::string BaseColetiva() {
  return "SELECT C.*, MR.NOME AS MEDICO FROM COLETIVA C LEFT JOIN CADMEDICO MR ON MR.CD_MEDICO=C.CD_MEDICO ";
}
}  // namespace

TCampos TColetiva_T::Campos() const { return kCampos; }
TNomes TColetiva_T::Chave() const { return kChave; }
TNomes TColetiva_T::SemFlag() const { return kSemFlag; }

std::string TColetiva_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseColetiva();
    case 1: return BaseColetiva() + " WHERE C.CD_UNIDADE IS NULL ";
    case 2: return BaseColetiva() + " WHERE C.CD_UNIDADE = :CD_UNIDADE AND C.NCOLETIVA=:NCOLETIVA ";
    default: return {};
  }
}

}  // namespace vel
