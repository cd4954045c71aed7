#include "model/u_classe_campo_customizado.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_CAMPO", .obrigatorio = true},   {.campo = "ORIGEM", .tamanho = 30},
    {.campo = "ROTULO", .tamanho = 50},           {.campo = "CAMPO", .tamanho = 50},
    {.campo = "FLAG_APRESENTACAO", .tamanho = 1}, {.campo = "FLAG_TIPO", .tamanho = 1},
    {.campo = "VALOR1", .tamanho = 50},           {.campo = "VALOR2", .tamanho = 50},
    {.campo = "VALOR3", .tamanho = 50},           {.campo = "VALOR4", .tamanho = 50},
    {.campo = "VALOR5", .tamanho = 50},
};
constexpr std::string_view kChave[] = {"ID_CAMPO"};

// The fields of the questionnaires of specialty :CD_ESPEC that sheet
// :CD_UNIDADE/:NFICHA answered (QTD_RESPOSTAS > 0), by questionnaire description,
// code and FLAG_ORDEM; filtro narrows the questionnaires.
std::string Respondidos(const char* filtro) {
  return std::string(
             "SELECT Q.CD_QUESTIONARIO, Q.DE_QUESTIONARIO, C.CAMPO, C.ROTULO, C.FLAG_APRESENTACAO, C.FLAG_ORDEM "
             "FROM QUESTIONARIO Q INNER JOIN ESPECIALIDADES_QUESTIONARIO EQ ON EQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO "
             "INNER JOIN FICHAATENDIMENTO_QUESTIONARIO FQ ON FQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO AND FQ.CD_UNIDADE = "
             ":CD_UNIDADE AND FQ.NFICHA = :NFICHA "
             "INNER JOIN CAMPO_CUSTOMIZADO C ON C.CD_QUESTIONARIO = Q.CD_QUESTIONARIO "
             "WHERE (EQ.CD_ESPEC = :CD_ESPEC) AND (FQ.QTD_RESPOSTAS > 0)") +
         filtro + " ORDER BY Q.DE_QUESTIONARIO, Q.CD_QUESTIONARIO, C.FLAG_ORDEM";
}

// As Respondidos for a hospitalisation's questionnaires of its clinic, answered in
// `respostas` (INTER_QUESTIONARIO, or INTER_EVOLUCAO_QUESTIONARIO for one evolution item).
std::string RespondidosInternacao(const char* flag, const char* respostas, const char* item) {
  return std::string(
             "SELECT Q.CD_QUESTIONARIO, Q.DE_QUESTIONARIO, C.CAMPO, C.ROTULO, C.FLAG_APRESENTACAO, C.FLAG_ORDEM "
             "FROM QUESTIONARIO Q INNER JOIN CLINICA_QUESTIONARIO CQ ON CQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO "
             "INNER JOIN ") +
         respostas + " IQ ON IQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO AND IQ.ID_INTERNACAO = :ID_INTERNACAO" + item +
         " INNER JOIN CAMPO_CUSTOMIZADO C ON C.CD_QUESTIONARIO = Q.CD_QUESTIONARIO "
         "WHERE (CQ.CD_CLINICA = :CD_CLINICA) AND (IQ.QTD_RESPOSTAS > 0) AND (" +
         flag + " = 'S') ORDER BY Q.DE_QUESTIONARIO, Q.CD_QUESTIONARIO, C.FLAG_ORDEM";
}
}  // namespace

TCampos TCampo_customizado_T::Campos() const { return kCampos; }
TNomes TCampo_customizado_T::Chave() const { return kChave; }

std::string TCampo_customizado_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CAMPO_CUSTOMIZADO WHERE ORIGEM = :ORIGEM ";
  switch (TipoSQL) {
    case 0:
    case 10: return base;
    case 1: return base + " AND ID_CAMPO IS NULL ";
    case 2: return base + " AND ID_CAMPO = :ID_CAMPO ";
    case 3: return base + " AND FLAG_APRESENTACAO = :FLAG_APRESENTACAO ";
    case 4: return base + " AND CD_QUESTIONARIO = :CD_QUESTIONARIO ORDER BY FLAG_ORDEM, ID_CAMPO";
    case 7: return base + " AND CD_QUESTIONARIO = :CD_QUESTIONARIO AND FLAG_APRESENTACAO <> 'L' ";
    case 8: return base + " AND FLAG_APRESENTACAO = 'B' ";
    case 5: return Respondidos(" AND (Q.FLG_TRIAGEM = 'S')");
    case 6: return Respondidos(" AND (Q.FLG_FA = 'S')");
    case 9: return RespondidosInternacao("Q.FLG_INTER", "INTER_QUESTIONARIO", "");
    case 11: return base + " AND UPPER(ROTULO) LIKE '%' || :ROTULO || '%' ";
    case 12: return base + " AND UPPER(ROTULO) LIKE '%' || :ROTULO || '%' AND CD_QUESTIONARIO = :CD_QUESTIONARIO ";
    case 13: return RespondidosInternacao("Q.FLG_EV_CLIN", "INTER_EVOLUCAO_QUESTIONARIO", " AND IQ.ID_ITEM = :ID_ITEM");
    case 14: return base + " AND FLAG_APRESENTACAO IN ('B', 'E') ";
    // Beyond the shared kinds: the pre-hospital sheet's answered fields, and a
    // questionnaire's fields whatever their host table (its export).
    case 16: return Respondidos(" AND (Q.FLG_SAMU = 'S')");
    case 18: return "SELECT * FROM CAMPO_CUSTOMIZADO WHERE CD_QUESTIONARIO = :CD_QUESTIONARIO ORDER BY FLAG_ORDEM, ID_CAMPO";
    default: return {};
  }
}

}  // namespace vel
