// The questionnaires of the embracement: those offered at the triage for the
// sheet's specialty with the sheet's answer count, the answered fields, and the
// plain-text summary of the answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vel {

// Questionnaires with FLG_TRIAGEM 'S' linked to :CD_ESPEC (ESPECIALIDADES_QUESTIONARIO
// keeps it as a number), with LAYOUT and QT_RESPOSTAS of sheet :CD_UNIDADE/:NFICHA
// (0 when none).
std::string SQLQuestionariosTriagem();
// The fields of those questionnaires answered on the sheet (QTD_RESPOSTAS > 0), by
// questionnaire description, code and FLAG_ORDEM.
std::string SQLCamposRespondidos();

struct TCampoResumo {
  int questionario = 0;
  std::string descricao, campo, rotulo, apresentacao;
};
// The summary: the first questionnaire's description, then field by field; a new
// questionnaire after an empty line; a label ('L') by its text; any other field
// whose column the answer row has as "ROTULO: answer". Resposta gives nullopt for a
// column the row does not have.
std::string ResumoQuestionarios(const std::vector<TCampoResumo>& Campos,
                                const std::function<std::optional<std::string>(const std::string&)>& Resposta);

}  // namespace vel
