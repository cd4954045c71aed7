// The checks of the sheet register's "Salvar", in their order, over what the
// screen shows of the sheet, its patient, the chosen specialty and sheet type and
// the settings. Each step gives at most one notice: a refusal (the save ends with
// the message and the focus on the field) or a question (No ends the save).
// The registry's own required-field rules of a regular patient (step 4) are the
// screen's, as they ask by themselves.
#pragma once

#include <optional>
#include <string>

namespace vel {

struct TDadosFicha {
  // Step 1: the screen texts, and whether the attendance type is required.
  std::string Tipo, Paciente, Profissional, Especialidade, TipoAtend, Carater;
  bool ObrigaTA = false;
  // Step 2: the plan panel is shown, the patient's registry plan and the sheet's.
  bool PainelConvenio = false;
  std::string ConvenioPaciente, ConvenioFicha;
  // Step 3: the unit exports to e-SUS, the type's e-SUS kind, the specialty's CBO.
  bool ExportaESUS = false;
  std::string TipoESUS, Cbo;
  // Step 4: a floating patient's name on the screen and in the row, birth date, card.
  bool Flutuante = false;
  std::string NomeTela, NomeRegistro, Nascimento, Cartao;
  // Step 5: the patient's area is covered by another unit that asks for the warning.
  bool ForaDaArea = false;
  // Steps 6 and 7: the specialty's sex and ages, the patient's sex and age at the
  // sheet's date (no age when the birth date is unknown).
  std::string SexoEspecialidade, SexoPaciente;
  std::optional<int> IdadeDe, IdadeAte, IdadePaciente;
  // Step 8: the pregnancy question is shown and its answer.
  bool PerguntaGestante = false;
  std::string Gestante, NomePaciente;
};

struct TAvisoFicha {
  enum TTipo { Recusa, Pergunta, PerguntaCadastro } Tipo = Recusa;
  std::string Mensagem;
  int Icone = 2;     // 0 alert, 1 error, 2 information (the message kinds)
  std::string Foco;  // the control that takes the focus on a refusal
};

constexpr int kPassosSalvarFicha = 8;

// The notice of one step (1 to kPassosSalvarFicha); none when the step passes.
std::optional<TAvisoFicha> ConfereSalvarFicha(const TDadosFicha& Dados, int Passo);

}  // namespace vel

namespace vel {

// What "Alterar" may do with a sheet: refuse it (concluded, and the user is not the
// suite's master user, code 0 or below), open it for reading only (its date lies in
// a closed competence under the lock) or open it for changes.
enum class TAlteracaoFicha { Recusada, SomenteLeitura, Liberada };
TAlteracaoFicha PodeAlterarFicha(bool Concluida, int Usuario, bool CompetenciaFechada);

// "Excluir": a concluded sheet never goes, not even for the master user; a closed
// competence under the lock keeps it too.
enum class TExclusaoFicha { Concluida, CompetenciaFechada, Liberada };
TExclusaoFicha PodeExcluirFicha(bool Concluida, bool CompetenciaFechada);

// "Falta": a sheet whose post-consultation (production) was made cannot be marked
// absent until the production is reversed; one that already has a reason may be
// opened again to change or undo it.
bool PodeLancarFalta(const std::string& PosConsulta, const std::string& MotivoFalta);

}  // namespace vel

namespace vel {

// The pregnancy question is asked of a woman whose age at the sheet's date (days
// over 365.25, truncated) is from 10 to 55.
bool PerguntaGestante(const std::string& Sexo, double Nascimento, double DataFicha);

}  // namespace vel
