#include "model/u_classe_medico_proced.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "Cód.Unidade", .obrigatorio = true},
    {.campo = "CD_MEDICO", .rotulo = "Cód.Profissional", .tamanho = 7, .obrigatorio = true},
    {.campo = "CD_ESPEC", .rotulo = "Cód.Especialidade", .tamanho = 3, .obrigatorio = true},
    {.campo = "CD_PROCED", .rotulo = "Cód.Procedimento", .tamanho = 11, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "CD_MEDICO", "CD_ESPEC", "CD_PROCED"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA", "ESPECIFICACAO", "CD_CBO", "NOME", "DE_CLASS"};

// The procedures of a posting, every row pre-ticked: the head of variants 3 to 5,
// which put their own columns and joins in the marked places.
std::string ProcedimentosDaLotacao(std::string_view colunas, std::string_view juncoes, std::string_view depois) {
  return "SELECT DISTINCT CAST('S' AS VARCHAR(1)) AS FLG_OK, MP.*, M.FLG_ESCOLHER_PROC_PAD, U.NOMEFANTASIA, "
         "E.ESPECIFICACAO, E.CD_CBO, P.NOME, SC.DE_CLASS" +
         std::string(colunas) +
         " FROM MEDICO_PROCED MP "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = MP.CD_UNIDADE "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = MP.CD_MEDICO "
         "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = MP.CD_ESPEC "
         "LEFT JOIN CADPROCED P ON P.CD_PROCED = MP.CD_PROCED " +
         std::string(juncoes) +
         "LEFT JOIN TU_SERV_CLASS SC ON SC.CD_SERVICO = MP.CD_SERVICO AND SC.CD_CLASS = MP.CD_CLASS " + std::string(depois) +
         "WHERE MP.CD_UNIDADE = :CD_UNIDADE AND MP.CD_MEDICO = :CD_MEDICO AND MP.CD_ESPEC = :CD_ESPEC ";
}
}  // namespace

TCampos TMedico_proced_T::Campos() const { return kCampos; }
TNomes TMedico_proced_T::Chave() const { return kChave; }
TNomes TMedico_proced_T::SemFlag() const { return kSemFlag; }

std::string TMedico_proced_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT MP.*, U.NOMEFANTASIA, E.ESPECIFICACAO, E.CD_CBO, P.NOME, SC.DE_CLASS FROM MEDICO_PROCED MP "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = MP.CD_UNIDADE "
      "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = MP.CD_ESPEC "
      "LEFT JOIN CADPROCED P ON P.CD_PROCED = MP.CD_PROCED "
      "LEFT JOIN TU_SERV_CLASS SC ON SC.CD_SERVICO = MP.CD_SERVICO AND SC.CD_CLASS = MP.CD_CLASS ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE MP.CD_MEDICO IS NULL";
    case 2: return base + " WHERE MP.CD_MEDICO = :CD_MEDICO";
    case 3: return ProcedimentosDaLotacao("", "", "");
    // With the health-plan equivalents and time rules; the inner join leaves out a
    // procedure without a PROCED_AMB row.
    case 4:
      return ProcedimentosDaLotacao(
          ", PR.CD_TABELA AS CD_TABELA_1,PR.ID_PROCED AS ID_PROCED_1,P2.CD_TABELA AS CD_TABELA_2,"
          "PA.ID_PROCED AS ID_PROCED_2,P3.CD_TABELA AS CD_TABELA_3,P3.ID_PROCED AS ID_PROCED_3,"
          "P3.CD_PROCED AS CD_PROCED_3, PH.HR_INI, PH.HR_FIM, PH.FLG_FERIADO, PH.FLG_DOMINGO",
          "LEFT JOIN PROCED_AMB PA ON PA.COD_AMB_CADPROCED = MP.CD_PROCED "
          "LEFT JOIN PROCEDIMENTO PR ON PR.CD_PROCED = PA.COD_AMB_TUSS "
          "INNER JOIN PROCEDIMENTO P2 ON P2.ID_PROCED = PA.ID_PROCED "
          "LEFT JOIN PROCEDIMENTO P3 ON P3.CD_PROCED = P2.CD_PROCED AND P3.CD_TABELA = 'CBHPM' ",
          "LEFT JOIN PREG_HORARIO PH ON PH.ID_PROCED = P2.ID_PROCED ");
    // With the dental rules.
    case 5:
      return ProcedimentosDaLotacao(
          ", R.FLG_PERMANENTE, R.FLG_DECIDUO, R.FLG_SEXTANTE, R.FLG_ARCADA, R.FLG_BOCA, R.CD_PROCED",
          "LEFT JOIN PREG_ODONTO R ON R.CD_PROCED = P.CD_PROCED ", "");
    default: return {};
  }
}

}  // namespace vel
