#include "model/u_classe_agenda_vagas.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "CD_MEDICO", .tamanho = 7, .obrigatorio = true},
    {.campo = "CD_ESPEC", .tamanho = 3, .obrigatorio = true},
    {.campo = "CD_TIPO_VAGA", .obrigatorio = true},
    {.campo = "DATA", .mascara = "!99/99/9999;1;_", .obrigatorio = true},
    {.campo = "HR_INI", .mascara = "!99:99;1;_", .obrigatorio = true},
    {.campo = "HR_FIM", .mascara = "!99:99;1;_"},
    {.campo = "QTD_VAGAS"},
    {.campo = "QTD_AGENDADA"},
    {.campo = "CD_USUARIO_INC"},
    {.campo = "CD_USUARIO_ALT"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "CD_MEDICO", "CD_ESPEC", "CD_TIPO_VAGA", "DATA", "HR_INI"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA", "NOME", "ESPECIFICACAO", "DE_TIPO_VAGA"};

// The blocks of one unit, professional, specialty and type.
constexpr const char* kDoBloco =
    "SELECT AV.DATA FROM AGENDA_VAGAS AV WHERE (AV.CD_UNIDADE = :CD_UNIDADE) AND (AV.CD_MEDICO = :CD_MEDICO) "
    "AND (AV.CD_ESPEC = :CD_ESPEC) AND (AV.CD_TIPO_VAGA = :CD_TIPO_VAGA) AND (AV.DATA BETWEEN :DATA1 AND :DATA2) AND ";
// Free places that patients may book themselves.
constexpr const char* kLivreWeb =
    " FROM AGENDA_VAGAS A INNER JOIN TIPO_VAGA T ON T.CD_TIPO_VAGA = A.CD_TIPO_VAGA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC "
    "WHERE (A.DATA > CURRENT_DATE) AND (T.FLG_WEB = 'S') AND (COALESCE(A.QTD_AGENDADA,0) < A.QTD_VAGAS) ";
}  // namespace

TCampos TAgenda_vagas_T::Campos() const { return kCampos; }
TNomes TAgenda_vagas_T::Chave() const { return kChave; }
TNomes TAgenda_vagas_T::SemFlag() const { return kSemFlag; }

std::string TAgenda_vagas_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT AV.*, U.NOMEFANTASIA, M.NOME, E.ESPECIFICACAO, T.DE_TIPO_VAGA FROM AGENDA_VAGAS AV "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = AV.CD_UNIDADE "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = AV.CD_MEDICO "
      "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = AV.CD_ESPEC "
      "LEFT JOIN TIPO_VAGA T ON T.CD_TIPO_VAGA = AV.CD_TIPO_VAGA ";
  const std::string doTipo =
      " FROM AGENDA_VAGAS WHERE (CD_UNIDADE = :CD_UNIDADE) AND (CD_MEDICO = :CD_MEDICO) AND (CD_ESPEC = :CD_ESPEC) "
      "AND (CD_TIPO_VAGA = :CD_TIPO_VAGA) ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE AV.CD_UNIDADE = 0";
    case 2:
      return base +
             " WHERE AV.CD_UNIDADE = :CD_UNIDADE AND AV.CD_MEDICO = :CD_MEDICO AND AV.CD_ESPEC = :CD_ESPEC "
             "AND AV.CD_TIPO_VAGA = :CD_TIPO_VAGA AND AV.DATA = :DATA AND AV.HR_INI = :HR_INI";
    case 3: return std::string(kDoBloco) + "(:HORA BETWEEN AV.HR_INI AND AV.HR_FIM) GROUP BY AV.DATA";
    case 4: return "SELECT DISTINCT HR_INI, HR_FIM" + doTipo + "AND (DATA = :DATA) ORDER BY HR_INI";
    case 5: return "SELECT QTD_VAGAS, QTD_AGENDADA" + doTipo + "AND (DATA = :DATA) AND HR_INI <= :HORA AND HR_FIM >= :HORA";
    case 6: return "SELECT DISTINCT HR_INI, HR_FIM" + doTipo + "AND (DATA BETWEEN :DATA1 AND :DATA2) ORDER BY HR_INI";
    case 7: return std::string(kDoBloco) + "(AV.HR_INI BETWEEN :HORA1 AND :HORA2) GROUP BY AV.DATA";
    case 8: return std::string(kDoBloco) + "(AV.HR_FIM BETWEEN :HORA1 AND :HORA2) GROUP BY AV.DATA";
    case 10: return std::string("SELECT DISTINCT A.CD_UNIDADE, U.NOMEFANTASIA") + kLivreWeb + "AND (A.CD_ESPEC = :CD_ESPEC)";
    case 11:
      return std::string("SELECT DISTINCT A.DATA, A.HR_INI, A.CD_TIPO_VAGA, T.DE_TIPO_VAGA") + kLivreWeb +
             "AND (A.CD_ESPEC = :CD_ESPEC) AND (A.CD_UNIDADE = :CD_UNIDADE) AND (A.CD_MEDICO = :CD_MEDICO) "
             "ORDER BY A.DATA, A.HR_INI";
    case 12:
      return std::string("SELECT DISTINCT A.CD_MEDICO, M.NOME") + kLivreWeb +
             "AND (A.CD_ESPEC = :CD_ESPEC) AND (A.CD_UNIDADE = :CD_UNIDADE)";
    case 13: return std::string("SELECT DISTINCT A.CD_ESPEC, E.ESPECIFICACAO") + kLivreWeb + "ORDER BY E.ESPECIFICACAO";
    default: return {};
  }
}

}  // namespace vel
