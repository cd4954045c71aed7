// Rules of the clinical consultation that need no screen: the time rule of a
// professional's default plan procedures and the rules of the health plan's rows
// (both shared with the post-consultation entry), and the checks of saving,
// printing and concluding, in their order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/ui/layout.h"

namespace vel {

// A procedure's time rule (PREG_HORARIO): the window of the day it is billed in
// (either end missing: any time) and whether it is billed on holidays and Sundays.
struct TRegraHorario {
  std::optional<TDateTime> Inicio{}, Fim{};  // times of day
  bool Feriado = true, Domingo = true;
};
// Whether a default procedure is brought into a sheet of that day and time. On a
// holiday only its holiday flag counts, on a Sunday its Sunday flag; on other days
// the window, to the second. A window whose start is not before its end passes
// midnight: from the start to 23:59 and from 00:00 to the end.
bool ProcedimentoNoHorario(const TRegraHorario& Regra, bool Feriado, bool Domingo, TDateTime Hora);

class TClientDataSet;
class TDataSet;
class Variant;
// Whether the day is a holiday of the register: of that date, or of every year
// (stored in the year 9999).
bool EFeriado(TDateTime Dia);
// The time rule of a default row (HR_INI, HR_FIM, FLG_FERIADO, FLG_DOMINGO).
TRegraHorario RegraDoPadrao(TDataSet& Padrao);
// The professional's default rows (CD_PROCED, CD_SERVICO, CD_CLASS) appended to the
// SUS list and posted as they are (the list's Tag set meanwhile, so its rules wait
// for the save); a row whose post fails is left out.
void LancaPadroesSUS(TDataSet& Padroes, TClientDataSet& Procedimentos);
// The service and class pair chosen for the current row: the class cleared first.
void AplicaServicoClassificacao(TClientDataSet& Procedimentos, const Variant& Servico, const Variant& Classe);
// A sheet given back as not attended (in edit, then posted): both consultation
// times cleared, neither concluded nor in the consulting room, and the former
// professional of a sheet taken over restored.
void MarcaFichaDevolvida(TClientDataSet& Ficha);
// The body-mass value given again (through 0), so that its rule writes its class;
// a failure changes nothing.
void ReescreveIMC(TDataSet& Ficha);

// The health plan's rows of a sheet (PROCEDFICHA through dspProConv): the field
// rules once open; a new row on the open sheet (dmVel's cdsPos), key 0 for the
// provider, value 0 and, with FaixaDaFicha, the sheet's age band; and before a post
// (unless the dataset's Tag is set, as while defaults are brought in) the refusal
// of a row without its procedure or its unified code, after which Recusado runs
// (the screen's focus) and the post stops.
void LigaLinhasConvenio(TClientDataSet& Linhas, bool FaixaDaFicha, std::function<void()> Recusado);
// The columns of a consultation's health-plan grid.
inline constexpr TColumnRow kColunasLinhasConvenio[] = {
    {.Field = "ID_PROCED", .Title = "Procedimento", .Width = 90}, {.Field = "COD_SUS", .Title = "Código", .Width = 100},
    {.Field = "DE_PROCED", .Title = "Descrição", .Width = 320},   {.Field = "CD_CID", .Title = "CID", .Width = 80},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 220},   {.Field = "CD_PROCED", .Title = "Proc. SUS", .Width = 100},
    {.Field = "PROCED", .Title = "Descrição", .Width = 220},
};

// What the checks of the button line look at.
struct TEstadoConsulta {
  bool Convenio = false;  // TIPO_CIH other than 0
  int ProcedimentosSUS = 0, ProcedimentosConvenio = 0;
  bool AvaliacaoVazia = false, PlanoVazio = false;
  bool Bloquear_Anamnese = false, Bloquear_Conduta = false, Bloquear_CID = false;
  bool Bloquear_ESUS = false, Perguntar_Observacao = false;
  bool Sequencia = false;            // FLG_SEQUENCIA "S"
  bool ProfissionalSeqVazio = true;  // the follow-up lookup shows nobody
  bool FichaSeqVazia = true;         // "FA Gerada" empty
  bool ObservacaoVazia = false;      // FLG_OBSERVACAO empty
  std::string Paciente;
  bool TemDiagnostico = false;  // VerificarCID
  bool CiapPrincipal = false;   // FLG_CID_CIAP "P"
  bool ESUSCompleto = false;    // FLG_ESUS "S"
  bool BotaoESUSVisivel = false;
  bool AbaESUSAtiva = false;
};

enum class TAcaoConsulta { Salvar, Imprimir, Concluir };
// The check that stopped an action, where the focus goes.
enum class TEtapaConsulta {
  Nenhuma,
  Procedimentos,
  Avaliacao,
  Plano,
  ProfissionalSequencia,
  FichaSequencia,
  Observacao,
  Diagnostico,
  ESUS,
  Triagem,  // the dental conclusion: the triage has no professional
};
struct TFalhaConsulta {
  TEtapaConsulta Etapa = TEtapaConsulta::Nenhuma;
  std::string Mensagem;  // empty for the e-SUS tab's own check
  int Icone = 2;         // 0 alert, 2 information
  explicit operator bool() const { return Etapa != TEtapaConsulta::Nenhuma; }
};
// The first check of the action that fails (Nenhuma when all pass). Saving checks
// the texts, the follow-up and the diagnosis; printing the texts; concluding the
// procedures, the texts, the follow-up, the observation, the diagnosis and the
// e-SUS complement, in that order.
TFalhaConsulta VerificaConsulta(TAcaoConsulta Acao, const TEstadoConsulta& Estado);

// The working tabs of the consultation and the button line after entering each:
// enabled or not; an empty optional leaves the button as it was.
enum class TAbaConsulta { Historico, Triagem, Consulta, ESUS };
struct TBotoesAba {
  bool Historico = true, Triagem = true, Consulta = true, ESUS = true;
  std::optional<bool> Imprimir, Salvar;
};
TBotoesAba BotoesDaAba(TAbaConsulta Aba);

// The triage frame: the production rows that leaving an edit brings.
enum class TSaidaTriagem { Especialidade, Altura, Peso, Pressao1, Pressao2, Glicemia };
struct TSinaisTriagemConsulta {
  bool Profissional = false, Especialidade = false;  // the edits hold text
  bool Peso = false, Altura = false, Temperatura = false, Pressao1 = false, Pressao2 = false, Glicemia = false;
  std::string EspecTriagem;  // CD_ESPEC_TRIAGEM
  bool Fat_Sinais = true, Fat_APS = true, Procedimento = true;
  bool EscutaExiste = false;  // the initial-listening procedure is in the register
  std::string Espec_Padrao = "090";
};
struct TLinhaTriagem {
  std::string Procedimento, Especialidade;
  bool operator==(const TLinhaTriagem&) const = default;
};
// The rows to add, in order, leaving out codes the production already holds (and
// each code once). The row's specialty is the triage's, or the edit's fallback.
std::vector<TLinhaTriagem> ProcedimentosDaTriagem(TSaidaTriagem Saida, const TSinaisTriagemConsulta& Sinais,
                                                  const std::vector<std::string>& Existentes);

// The RAAS complement's origin ("01" to "06") and destination ("00" to "04") codes:
// their description, "INVÁLIDO!" for another code, empty for none.
std::string DescricaoOrigemRAAS(const std::string& Codigo);
std::string DescricaoDestinoRAAS(const std::string& Codigo);
// The same codes as the lists of their searches ("code;description").
std::vector<std::string> ListaOrigemRAAS();
std::vector<std::string> ListaDestinoRAAS();

}  // namespace vel
