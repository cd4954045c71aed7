#include "model/u_classe_agendaserv_vagas.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "CD_MEDICO", .tamanho = 7, .obrigatorio = true},
    {.campo = "CD_SERVICO", .tamanho = 11, .obrigatorio = true},
    {.campo = "DATA", .mascara = "!99/99/9999;1;_", .obrigatorio = true},
    {.campo = "HR_INI", .mascara = "!99:99;1;_", .obrigatorio = true},
    {.campo = "HR_FIM", .mascara = "!99:99;1;_"},
    {.campo = "QTD_VAGAS"},
    {.campo = "QTD_AGENDADA"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "CD_MEDICO", "CD_SERVICO", "DATA", "HR_INI"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA", "NOME", "DE_SERVICO"};
constexpr const char* kDoBlocoAgendaservVagas =
    "SELECT AV.DATA FROM AGENDASERV_VAGAS AV WHERE (AV.CD_UNIDADE = :CD_UNIDADE) AND (AV.CD_MEDICO = :CD_MEDICO) "
    "AND (AV.CD_SERVICO = :CD_SERVICO) AND (AV.DATA BETWEEN :DATA1 AND :DATA2) AND ";
}  // namespace

TCampos TAgendaServ_vagas_T::Campos() const { return kCampos; }
TNomes TAgendaServ_vagas_T::Chave() const { return kChave; }
TNomes TAgendaServ_vagas_T::SemFlag() const { return kSemFlag; }

std::string TAgendaServ_vagas_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT AV.*, U.NOMEFANTASIA, M.NOME, S.DE_SERVICO FROM AGENDASERV_VAGAS AV "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = AV.CD_UNIDADE "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = AV.CD_MEDICO "
      "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = AV.CD_SERVICO ";
  const std::string doServico =
      " FROM AGENDASERV_VAGAS WHERE (CD_UNIDADE = :CD_UNIDADE) AND (CD_MEDICO = :CD_MEDICO) AND (CD_SERVICO = :CD_SERVICO) ";
  switch (TipoSQL) {
    case 0: return base;
    case 1: return base + " WHERE AV.CD_UNIDADE = 0";
    case 2:
      return base +
             " WHERE AV.CD_UNIDADE = :CD_UNIDADE AND AV.CD_MEDICO = :CD_MEDICO AND AV.CD_SERVICO = :CD_SERVICO "
             "AND AV.DATA = :DATA AND AV.HR_INI = :HR_INI";
    case 3: return std::string(kDoBlocoAgendaservVagas) + "(:HORA BETWEEN AV.HR_INI AND AV.HR_FIM) GROUP BY AV.DATA";
    case 4: return "SELECT DISTINCT HR_INI, HR_FIM" + doServico + "AND (DATA = :DATA) ORDER BY HR_INI";
    case 5:
      return "SELECT QTD_VAGAS, QTD_AGENDADA" + doServico + "AND (DATA = :DATA) AND HR_INI <= :HORA AND HR_FIM >= :HORA";
    case 6: return "SELECT DISTINCT HR_INI, HR_FIM" + doServico + "AND (DATA BETWEEN :DATA1 AND :DATA2) ORDER BY HR_INI";
    case 7: return std::string(kDoBlocoAgendaservVagas) + "(AV.HR_INI BETWEEN :HORA1 AND :HORA2) GROUP BY AV.DATA";
    case 8: return std::string(kDoBlocoAgendaservVagas) + "(AV.HR_FIM BETWEEN :HORA1 AND :HORA2) GROUP BY AV.DATA";
    default: return {};
  }
}

}  // namespace vel
