#include "model/u_classe_fichaatendimento_prescricao.h"

namespace vel {

namespace {
constexpr std::string_view kDataFichaatendimentoPrescricao = "!99/99/9999;1;_";
constexpr std::string_view kHoraFichaatendimentoPrescricao = "!99:99;1;_";
constexpr TCampo kCampos[] = {
    {.campo = "ID_PRESCRICAO", .obrigatorio = true},
    {.campo = "ID_PRESCRICAO_GRUPO"},
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "FLG_TIPO"},
    {.campo = "CADPRO", .tamanho = 11},
    {.campo = "CD_SERVICO"},
    {.campo = "QUAN_DOSE"},
    {.campo = "UNIDADE", .tamanho = 10},
    {.campo = "CD_APLICACAO"},
    {.campo = "DT_INICIO", .mascara = kDataFichaatendimentoPrescricao},
    {.campo = "HR_INICIO", .mascara = kHoraFichaatendimentoPrescricao},
    {.campo = "REPETIR"},
    {.campo = "INTERVALO"},
    {.campo = "TIPO_INTERVALO", .tamanho = 1},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "OBSERVACAO"},
    {.campo = "DT_PRESCRICAO", .mascara = kDataFichaatendimentoPrescricao},
    {.campo = "HR_PRESCRICAO", .mascara = kHoraFichaatendimentoPrescricao},
};
constexpr std::string_view kChave[] = {"ID_PRESCRICAO"};
constexpr std::string_view kSemFlag[] = {"DISC1", "UNID1", "DE_SERVICO", "MEDICO"};
constexpr std::string_view kSemFlagSeHouver[] = {"MEDICO_CONSELHO", "MEDICO_CONSELHO_NUMERO", "DE_APLICACAO", "CD_CONVENIO",
                                                 "NMATRICULA"};

constexpr std::string_view kBaseFichaatendimentoPrescricao =
    "SELECT FP.*, P.DISC1, P.UNID1, S.DE_SERVICO, M.NOME AS MEDICO, M.TIPCODIGO AS MEDICO_CONSELHO, "
    "M.NUMEROCR AS MEDICO_CONSELHO_NUMERO, A.DE_APLICACAO FROM FICHAATENDIMENTO_PRESCRICAO FP "
    "LEFT JOIN CADEST P ON P.CADPRO = FP.CADPRO LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FP.CD_MEDICO "
    "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = FP.CD_SERVICO "
    "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = FP.CD_APLICACAO ";
}  // namespace

TCampos TFichaatendimento_prescricao_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_prescricao_T::Chave() const { return kChave; }
TNomes TFichaatendimento_prescricao_T::SemFlag() const { return kSemFlag; }
TNomes TFichaatendimento_prescricao_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TFichaatendimento_prescricao_T::Get_SQL(int TipoSQL) const {
  const std::string base(kBaseFichaatendimentoPrescricao);
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE FP.ID_PRESCRICAO IS NULL";
    case 2: return base + " WHERE FP.ID_PRESCRICAO = :ID_PRESCRICAO";
    case 3:
      return base +
             " WHERE FP.CD_UNIDADE = :CD_UNIDADE AND FP.NFICHA = :NFICHA ORDER BY FP.DT_PRESCRICAO DESC, "
             "FP.HR_PRESCRICAO DESC";
    case 4:
      return "SELECT FP.*, P.DISC1, P.UNID1, S.DE_SERVICO, M.NOME AS MEDICO, F.CD_CONVENIO, F.NMATRICULA "
             "FROM FICHAATENDIMENTO_PRESCRICAO FP "
             "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FP.CD_UNIDADE AND F.NFICHA = FP.NFICHA "
             "LEFT JOIN CADEST P ON P.CADPRO = FP.CADPRO LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FP.CD_MEDICO "
             "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = FP.CD_SERVICO "
             "WHERE COALESCE(FP.ID_PRESCRICAO_GRUPO, FP.ID_PRESCRICAO) = :ID_PRESCRICAO";
    default: return {};
  }
}

}  // namespace vel
