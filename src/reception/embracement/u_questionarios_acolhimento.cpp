/*
 * Builds the two queries over the questionnaires offered at triage and turns the answered fields
 * into one plain-text summary. Both queries share the same opening join and take CD_UNIDADE,
 * NFICHA and CD_ESPEC. The summary walks its fields once and relies on the order the second query
 * gives them.
 */
#include "reception/embracement/u_questionarios_acolhimento.h"

namespace vel {

namespace {
const char* const kOferecidos =
    "FROM QUESTIONARIO Q INNER JOIN ESPECIALIDADES_QUESTIONARIO EQ ON EQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO ";
}

std::string SQLQuestionariosTriagem() {
  // The unit and sheet conditions sit in the LEFT JOIN and not in the WHERE, so a questionnaire
  // with no answers on this sheet still comes back, with 0.
  return std::string(
             "SELECT Q.CD_QUESTIONARIO, Q.DE_QUESTIONARIO, Q.LAYOUT, COALESCE(FQ.QTD_RESPOSTAS, 0) AS QT_RESPOSTAS ") +
         kOferecidos +
         "LEFT JOIN FICHAATENDIMENTO_QUESTIONARIO FQ ON FQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO AND FQ.CD_UNIDADE = "
         ":CD_UNIDADE AND FQ.NFICHA = :NFICHA WHERE (Q.FLG_TRIAGEM = 'S') AND (EQ.CD_ESPEC = :CD_ESPEC) "
         "ORDER BY Q.DE_QUESTIONARIO, Q.CD_QUESTIONARIO";
}

std::string SQLCamposRespondidos() {
  return std::string("SELECT Q.CD_QUESTIONARIO, Q.DE_QUESTIONARIO, C.CAMPO, C.ROTULO, C.FLAG_APRESENTACAO, C.FLAG_ORDEM ") +
         kOferecidos +
         "INNER JOIN FICHAATENDIMENTO_QUESTIONARIO FQ ON FQ.CD_QUESTIONARIO = Q.CD_QUESTIONARIO AND FQ.CD_UNIDADE = "
         ":CD_UNIDADE AND FQ.NFICHA = :NFICHA "
         "INNER JOIN CAMPO_CUSTOMIZADO C ON C.CD_QUESTIONARIO = Q.CD_QUESTIONARIO "
         "WHERE (Q.FLG_TRIAGEM = 'S') AND (EQ.CD_ESPEC = :CD_ESPEC) AND (FQ.QTD_RESPOSTAS > 0) "
         "ORDER BY Q.DE_QUESTIONARIO, Q.CD_QUESTIONARIO, C.FLAG_ORDEM";
}

std::string ResumoQuestionarios(const std::vector<TCampoResumo>& Campos,
                                const std::function<std::optional<std::string>(const std::string&)>& Resposta) {
  std::string r;
  if (Campos.empty()) return r;
  int atual = Campos.front().questionario;
  r = Campos.front().descricao;
  for (const TCampoResumo& c : Campos) {
    // Compares with the previous field only, so the fields of one questionnaire must be adjacent:
    // codes 3, 3, 5 give two headings, while 3, 5, 3 would give three.
    if (c.questionario != atual) {
      atual = c.questionario;
      r += "\n\n" + c.descricao;
    }
    if (c.apresentacao == "L") {
      r += "\n" + c.rotulo;
    } else if (std::optional<std::string> v = Resposta(c.campo)) {
      r += "\n" + c.rotulo + ": " + *v;
    }
  }
  return r;
}

}  // namespace vel
