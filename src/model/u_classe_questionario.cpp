#include "model/u_classe_questionario.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_QUESTIONARIO", .obrigatorio = true},
    {.campo = "DE_QUESTIONARIO", .tamanho = 50},
    {.campo = "FLG_FA", .tamanho = 1},
    {.campo = "FLG_INTER", .tamanho = 1},
    {.campo = "FLG_PAC", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_QUESTIONARIO"};
constexpr std::string_view kSemFlag[] = {"QTD_QUESTOES", "QTD_ESPECIALIDADES", "QTD_CLINICAS", "QT_RESPOSTAS"};

// The questionnaires of the flag that specialty :CD_ESPEC offers (ESPECIALIDADES_QUESTIONARIO
// keeps it as a number), with LAYOUT and the answer count QT_RESPOSTAS of sheet
// :CD_UNIDADE/:NFICHA (0 when it has none).
std::string OferecidosNaFicha(const char* flag) {
  return std::string(
             "SELECT Q.CD_QUESTIONARIO, Q.DE_QUESTIONARIO, Q.LAYOUT, COALESCE(FQ.QTD_RESPOSTAS, 0) AS QT_RESPOSTAS "
             "FROM QUESTIONARIO Q INNER JOIN ESPECIALIDADES_QUESTIONARIO EQ ON EQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO "
             "LEFT JOIN FICHAATENDIMENTO_QUESTIONARIO FQ ON FQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO AND FQ.CD_UNIDADE = "
             ":CD_UNIDADE AND FQ.NFICHA = :NFICHA WHERE (") +
         flag + " = 'S') AND (EQ.CD_ESPEC = :CD_ESPEC) ORDER BY Q.DE_QUESTIONARIO, Q.CD_QUESTIONARIO";
}

// A hospitalisation's questionnaires of the flag that its clinic offers, with the answer
// count of `respostas` (INTER_QUESTIONARIO, or INTER_EVOLUCAO_QUESTIONARIO for one item).
std::string OferecidosNaInternacao(const char* flag, const char* respostas, const char* item) {
  return std::string(
             "SELECT Q.CD_QUESTIONARIO, Q.DE_QUESTIONARIO, COALESCE(B.QTD_RESPOSTAS, 0) AS QT_RESPOSTAS "
             "FROM QUESTIONARIO Q INNER JOIN CLINICA_QUESTIONARIO CQ ON CQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO "
             "LEFT JOIN ") +
         respostas + " B ON B.CD_QUESTIONARIO = Q.CD_QUESTIONARIO AND B.ID_INTERNACAO = :ID_INTERNACAO" + item + " WHERE (" +
         flag + " = 'S') AND (CQ.CD_CLINICA = :CD_CLINICA) ORDER BY Q.DE_QUESTIONARIO, Q.CD_QUESTIONARIO";
}
}  // namespace

TCampos TQuestionario_T::Campos() const { return kCampos; }
TNomes TQuestionario_T::Chave() const { return kChave; }
TNomes TQuestionario_T::SemFlagSeHouver() const { return kSemFlag; }

std::string TQuestionario_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM QUESTIONARIO";
  const std::string contagens =
      "(SELECT COUNT(*) FROM ESPECIALIDADES_QUESTIONARIO E WHERE E.CD_QUESTIONARIO = Q.CD_QUESTIONARIO) AS QTD_ESPECIALIDADES, "
      "(SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO C WHERE C.CD_QUESTIONARIO = Q.CD_QUESTIONARIO) AS QTD_QUESTOES";
  const std::string hospitalares =
      "(SELECT COUNT(*) FROM CLINICA_QUESTIONARIO CQ WHERE CQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO) AS QTD_CLINICAS, "
      "(SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO C WHERE C.CD_QUESTIONARIO = Q.CD_QUESTIONARIO) AS QTD_QUESTOES";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_QUESTIONARIO IS NULL";
    case 2: return base + " WHERE CD_QUESTIONARIO = :CD_QUESTIONARIO";
    case 3:
      return "SELECT Q.CD_QUESTIONARIO, Q.DE_QUESTIONARIO, " + contagens +
             " FROM QUESTIONARIO Q WHERE COALESCE(Q.FLG_MODULO, 'A') = 'A' ORDER BY Q.DE_QUESTIONARIO";
    case 4: return OferecidosNaFicha("Q.FLG_TRIAGEM");
    case 5: return OferecidosNaFicha("Q.FLG_FA");
    case 6: return OferecidosNaInternacao("Q.FLG_INTER", "INTER_QUESTIONARIO", "");
    case 7:
      return "SELECT Q.CD_QUESTIONARIO, Q.DE_QUESTIONARIO, " + hospitalares +
             " FROM QUESTIONARIO Q WHERE Q.FLG_MODULO = 'H' ORDER BY Q.DE_QUESTIONARIO";
    case 11:
      return "SELECT Q.*, " + contagens +
             " FROM QUESTIONARIO Q WHERE Q.FLG_MODULO = 'H' AND Q.DE_QUESTIONARIO LIKE :DE_QUESTIONARIO"
             " ORDER BY Q.DE_QUESTIONARIO";
    case 12: return OferecidosNaInternacao("Q.FLG_EV_CLIN", "INTER_EVOLUCAO_QUESTIONARIO", " AND B.ID_ITEM = :ID_ITEM");
    case 13:
      return "SELECT Q.*, " + hospitalares +
             " FROM QUESTIONARIO Q WHERE Q.FLG_MODULO = 'H' AND Q.DE_QUESTIONARIO LIKE :DE_QUESTIONARIO"
             " ORDER BY Q.DE_QUESTIONARIO";
    case 14:
      return "SELECT Q.*, " + hospitalares +
             " FROM QUESTIONARIO Q WHERE Q.FLG_MODULO = 'H' AND Q.CD_QUESTIONARIO = :CD_QUESTIONARIO";
    case 15: return OferecidosNaFicha("Q.FLG_SAMU");
    case 8:
      return "SELECT Q.*, " + contagens +
             " FROM QUESTIONARIO Q WHERE COALESCE(Q.FLG_MODULO, 'A') = 'A' AND Q.DE_QUESTIONARIO LIKE '%' || :DE_QUESTIONARIO || '%'"
             " ORDER BY Q.DE_QUESTIONARIO";
    case 10:
      return "SELECT Q.*, " + contagens +
             " FROM QUESTIONARIO Q WHERE COALESCE(Q.FLG_MODULO, 'A') = 'A' AND Q.CD_QUESTIONARIO = :CD_QUESTIONARIO";
    default: return {};
  }
}

}  // namespace vel
