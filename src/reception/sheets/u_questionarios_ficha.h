// The questionnaires of an encounter sheet, as the triage and the consultation
// offer them: those of the sheet's specialty with the sheet's answer count, the
// plain-text summary of the answers, and the clearing of one questionnaire's
// answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

class TClientDataSet;

// Where the questionnaires are answered: the triage (FLG_TRIAGEM), the sheet in
// consultation (FLG_FA), the pre-hospital sheet (FLG_SAMU) or the sheet of a
// patient under observation (FLG_FA, its summary kept to FLG_FA questionnaires).
enum class TOrigemQuestionario { Triagem, Ficha, SAMU, Observacao };

// The questionnaires offered (TQuestionario 11, 5, 15 or 5) and the fields answered
// (TCampo_customizado 15, 6, 16 or 17); parameters CD_UNIDADE, NFICHA, CD_ESPEC.
std::string SQLQuestionarios(TOrigemQuestionario Origem);
// The sheet's specialty as ESPECIALIDADES_QUESTIONARIO keeps it (a number), for the
// :CD_ESPEC of those statements: null, so that none is offered, for a code that is
// not a number ("12a" is no specialty 12).
Variant EspecialidadeQuestionario(const std::string& Especialidade);
std::string SQLCamposRespondidos(TOrigemQuestionario Origem);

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
// The summary of what the sheet answered ("" without an answer row). The specialty
// as the sheet keeps it ("001"); the answer table holds it as a number.
std::string MontaResumoQuestionarios(TOrigemQuestionario Origem, const Variant& Unidade, const Variant& NFicha,
                                     const std::string& Especialidade);
// Clears the questionnaire's answer columns of the sheet's answer row and sets its
// answer count to 0, in one transaction with its audit row; false when the save was
// refused (told by the shared error handling, nothing changed).
bool ExcluiRespostasQuestionario(const Variant& Unidade, const Variant& NFicha, const Variant& Questionario);
// The alert of a questionnaire without a print layout.
std::string MensagemQuestionarioSemLayout(const std::string& Descricao);

}  // namespace vel
