/*
 * Turns a patient code into the record screen's contents: name and birth date, the history frame
 * below them, and the printed record. The text of edPaciente is the state the handlers share, and
 * each one that needs the code reads and parses it again. Typing a code goes through
 * edPacienteExit and LePaciente, while picking a patient fills the edits first and then follows
 * the same lookup. btnPesquisaClick builds the history, and Imprime and Layout hand the work over
 * to the printing form.
 */
#include "consultation/record/f_prontuario_dev.h"

#include "consultation/clinical/fr_consulta_clinica_historico.h"
#include "consultation/record/f_prontuario.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmProntuario& frmProntuario() { return SessionInstance<TfrmProntuario>(); }

namespace {

// Each Name repeats the name given to the component in its declaration, so a rename has to be made
// in both places. The bar is positioned by hand from left to right: btnPesquisa covers 646 to 746
// and btnImprimir starts at 752, so widening one button means moving those after it.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmProntuario", .Bounds = {0, 0, 1200, 720}, .Caption = ".: Prontuário do Paciente"},
    {.Name = "pnPaciente", .Align = alTop, .Height = 56},
    {.Name = "lbPaciente", .Parent = "pnPaciente", .Bounds = {8, 4, 90, 17}},
    {.Name = "edPaciente", .Parent = "pnPaciente", .Bounds = {8, 22, 90, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "pnPaciente", .Bounds = {100, 22, 26, 24}},
    {.Name = "lbNomePaciente", .Parent = "pnPaciente", .Bounds = {132, 4, 100, 17}},
    {.Name = "edNomePaciente", .Parent = "pnPaciente", .Bounds = {132, 22, 400, 24}},
    {.Name = "lbNascimento", .Parent = "pnPaciente", .Bounds = {538, 4, 100, 17}},
    {.Name = "edNascimento", .Parent = "pnPaciente", .Bounds = {538, 22, 100, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPaciente", .Bounds = {646, 20, 100, 28}, .ScreenMask = "Carregando..."},
    {.Name = "btnImprimir", .Parent = "pnPaciente", .Bounds = {752, 20, 110, 28}},
    {.Name = "btnLayout", .Parent = "pnPaciente", .Bounds = {868, 20, 110, 28}},
    {.Name = "btnFechar", .Parent = "pnPaciente", .Bounds = {984, 20, 90, 28}},
    {.Name = "pnPrincipal", .Align = alClient},
};

}  // namespace

TfrmProntuario::TfrmProntuario(TComponent* owner) : TForm(owner, "frmProntuario") {
  ApplyLayout(*this, kLayout);
  edNomePaciente.SetReadOnly(true);
  edNascimento.SetReadOnly(true);
  btnImprimir.SetMenuOnClick(true);
  // The lambdas capture this; the buttons are members of the form and so do not outlive it.
  btnImprimir.AddItem("Sintético", [this](TComponent&) { Imprime(1); });
  btnImprimir.AddItem("Analítico", [this](TComponent&) { Imprime(2); });
  btnLayout.SetMenuOnClick(true);
  btnLayout.AddItem("Modelos Sintéticos", [this](TComponent&) { Layout(1); });
  btnLayout.AddItem("Modelos Analíticos", [this](TComponent&) { Layout(2); });
  btnBusca_Paciente.OnClick = [this](TComponent&) { btnBusca_PacienteClick(); };
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  btnFechar.OnClick = [this](TComponent&) { Close(); };
  edPaciente.OnExit = [this](TComponent&) { edPacienteExit(); };
  // Enter does the work of leaving the edit and pressing the search button, in that order, so the
  // name is looked up before the history is built. An empty edit ignores the key.
  edPaciente.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key != vk::Return || Trim(edPaciente.Text()).empty()) return;
    edPacienteExit();
    btnPesquisaClick();
  };
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Escape) Close();
  };
  OnShow = [this](TForm&) { UniFormAfterShow(); };
  // caFree releases the form when it closes instead of only hiding it.
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

// A code given by the caller shows that patient at once; otherwise the search. The
// access is logged once a patient is on screen.
void TfrmProntuario::UniFormAfterShow() {
  ConfiguraFormulario(*this, {}, false);
  if (!Trim(edPaciente.Text()).empty()) {
    edPacienteExit();
    btnPesquisaClick();
  } else {
    btnBusca_PacienteClick();
  }
  // Read again at this point because the patient search may have replaced the code. A blank name
  // means that no patient was found or chosen, and then nothing is logged.
  const std::string codigo = Trim(edPaciente.Text()), nome = Trim(edNomePaciente.Text());
  if (codigo.empty() || nome.empty()) return;
  // A failure to record the access goes to the server log and stops there, so the screen stays
  // usable.
  try {
    dm().Log_Mensagem(uMM().US_LOGIN, "ABRIU PRONTUÁRIO DO(A) PACIENTE: " + codigo + "-" + nome);
  } catch (const std::exception& e) {
    LogServidor(std::string("Registro do acesso ao prontuário: ") + e.what());
  }
}

void TfrmProntuario::btnBusca_PacienteClick() {
  edPaciente.SetFocus();
  TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  // Leaving the search without a choice keeps the edits as they were.
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
  edPaciente.SetText(r.Valor("NMATRICULA").AsString());
  edNomePaciente.SetText(r.Valor("NOME").IsNull() ? std::string() : r.Valor("NOME").AsString());
  // The picked row supplies the code and a first name; this lookup replaces the name with the
  // stored one and adds the birth date.
  LePaciente();
  btnPesquisaClick();
}

// The name and birth date of the code's patient; false when the code is not a
// number or no patient has it.
bool TfrmProntuario::LePaciente() {
  int64_t n = 0;
  if (!InteiroNaFaixa(Trim(edPaciente.Text()), n)) return false;
  // cdsGet_Values belongs to the data module and serves other lookups too, so it is closed before
  // returning. The result is taken into achou first, because the rows are gone after the close.
  // When no patient is found the edits keep their text, and clearing them is left to the caller.
  TClientDataSet& v = dm().cdsGet_Values;
  AbreConsulta(v, TCadsocial.Get_SQL(2), {{"NMATRICULA", Variant(static_cast<long long>(n))}});
  const bool achou = TemRegistros(v);
  if (achou) {
    edNomePaciente.SetText(TextoCampo(v, "NOME"));
    const TField& nasc = v.FieldByName("DATANASCIMENTO");
    // A null birth date becomes an empty text instead of being formatted as a date.
    edNascimento.SetText(nasc.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", nasc.AsDateTime()));
  }
  v.Close();
  return achou;
}

// An empty code passes without a message, text that is no number silently blanks the name and
// birth date, and a number without a patient brings a notice and then the search.
void TfrmProntuario::edPacienteExit() {
  const std::string t = Trim(edPaciente.Text());
  if (t.empty()) return;
  int64_t n = 0;
  if (!InteiroNaFaixa(t, n)) {
    edNomePaciente.SetText({});
    edNascimento.SetText({});
    return;  // "Pesquisa" says the code is not valid
  }
  if (LePaciente()) return;
  edNomePaciente.SetText({});
  edNascimento.SetText({});
  // The search opens once the notice is read, not over it.
  MensagemConfirmacao("Código de paciente inexistente!", mtWarning, mbOK);
  btnBusca_PacienteClick();
}

void TfrmProntuario::btnPesquisaClick() {
  const std::string t = Trim(edPaciente.Text());
  if (t.empty()) {
    Mensagem("Informe o código do paciente!", 2);
    edPaciente.SetFocus();
    return;
  }
  int64_t n = 0;
  // The sign is tested apart from the parsing, so zero and negative codes are refused here
  // whatever the parser accepts.
  if (!InteiroNaFaixa(t, n) || n <= 0) {
    Mensagem("Código de paciente inválido!", 1);
    edPaciente.SetFocus();
    return;
  }
  TfraConsulta_Clinica_Historico::Monta(*this, FRConsultaClinicaHistorico, "FRConsultaClinicaHistorico", pnPrincipal, n,
                                        "Prontuario", "000", 10);
}

// Prints through the printing form's own handlers. Its patient dataset and Tipo_Rel must be set
// before btnImprimirClick runs, and btnCancelarClick then ends the job.
void TfrmProntuario::Imprime(int Tipo) {
  const std::string t = Trim(edPaciente.Text());
  int64_t n = 0;
  if (t.empty()) return;
  if (!InteiroNaFaixa(t, n)) {
    Mensagem("Código de paciente inválido!", 1);
    edPaciente.SetFocus();
    return;
  }
  Session& s = Session::Current();
  s.ShowMask("Aguarde...");
  try {
    TfrmProntuarioImpressao& p = frmProntuarioImpressao();
    CopiaConsulta(p.cdsPaciente, TCadsocial.Get_SQL(2), {{"NMATRICULA", Variant(static_cast<long long>(n))}});
    p.Tipo_Rel = Tipo;
    p.btnImprimirClick();
    p.btnCancelarClick();
  } catch (...) {
    // The mask has to be taken down on the error path as well, or it would stay over the screen;
    // the exception still reaches the caller.
    s.HideMask();
    throw;
  }
  s.HideMask();
}

// Editing a layout depends on the report type alone, so no patient code is required.
void TfrmProntuario::Layout(int Tipo) {
  TfrmProntuarioImpressao& p = frmProntuarioImpressao();
  p.Tipo_Rel = Tipo;
  p.btnLayoutClick();
}

}  // namespace vel
