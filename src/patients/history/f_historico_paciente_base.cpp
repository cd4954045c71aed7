/*
 * Runs the patient panel that the derived history screens share. A code that is typed, picked in
 * the search or preset by the caller ends up in btnPesquisaClick, which hands the number to the
 * derived Consulta. On the first two routes edPacienteExit first looks up name and birth date
 * through the shared dataset cdsGet_Values. Derived screens supply Consulta and FechaResultados,
 * and a new lookup closes the old results first, so one patient's rows don't stay under another's
 * name.
 */
#include "patients/history/f_historico_paciente_base.h"

#include "data/u_faixa_inteiro.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"

namespace vel {

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "pnPaciente", .Align = alTop, .Height = 52},
    {.Name = "lblPaciente", .Parent = "pnPaciente", .Bounds = {8, 4, 90, 17}},
    {.Name = "edPaciente", .Parent = "pnPaciente", .Bounds = {8, 22, 90, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "pnPaciente", .Bounds = {100, 22, 26, 24}},
    {.Name = "lblNome", .Parent = "pnPaciente", .Bounds = {132, 4, 100, 17}},
    {.Name = "edNome", .Parent = "pnPaciente", .Bounds = {132, 22, 420, 24}},
    {.Name = "lblNascimento", .Parent = "pnPaciente", .Bounds = {558, 4, 100, 17}},
    {.Name = "edNascimento", .Parent = "pnPaciente", .Bounds = {558, 22, 100, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPaciente", .Bounds = {666, 20, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 40},
};

}  // namespace

TfrmHistorico_Paciente_Base::TfrmHistorico_Paciente_Base(TComponent* owner, std::string name, bool mostraNascimento)
    : TForm(owner, std::move(name)), mostraNascimento_(mostraNascimento) {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  edNome.SetReadOnly(true);
  edNascimento.SetReadOnly(true);
  lblNascimento.SetVisible(mostraNascimento);
  edNascimento.SetVisible(mostraNascimento);
  // kLayout has no row for btnCancelar, so its parent is set by hand and its bounds are left to
  // the derived screen's layout.
  btnCancelar.SetParent(&pnBotoes);
  btnCancelar.SetModalResult(mrCancel);
  edPaciente.OnExit = [this](TComponent&) { edPacienteExit(); };
  btnBusca_Paciente.OnClick = Handler(this, &TfrmHistorico_Paciente_Base::btnBusca_PacienteClick);
  btnPesquisa.OnClick = Handler(this, &TfrmHistorico_Paciente_Base::btnPesquisaClick);
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Escape) btnCancelar.Click();
  };
  OnShow = [this](TForm&) { UniFormShow(); };
  // The form is destroyed on closing. A derived class that replaces OnClose has to set caFree
  // itself.
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

// Text that InteiroNaFaixa rejects gives 0, which edPacienteExit treats as not found. The cast
// relies on accepted values fitting an int.
int TfrmHistorico_Paciente_Base::Paciente() const {
  int64_t n = 0;
  return InteiroNaFaixa(Trim(edPaciente.Text()), n) ? static_cast<int>(n) : 0;
}

void TfrmHistorico_Paciente_Base::UniFormShow() {
  ConfiguraFormulario(*this, {}, false);
  if (Trim(edPaciente.Text()).empty()) {
    edPaciente.SetFocus();
    return;
  }
  // With a preset code the lookup in edPacienteExit is skipped, so name and birth date show just
  // what the caller put there.
  edPaciente.SetEnabled(false);
  btnBusca_Paciente.SetEnabled(false);
  btnPesquisaClick();
}

void TfrmHistorico_Paciente_Base::btnBusca_PacienteClick() {
  FechaResultados();
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  for (const char* b : {"btnNovo", "btnNovoFlutuante", "btnFichaCadastral", "btnTrocarProntuario"})
    p.Com(std::string(b) + ".Visible", Variant(false));
  TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Pacientes");
  // A cancelled search leaves the code as it was, but the results are already closed.
  if (r.ModalResult != 1 || r.Valor("NMATRICULA").IsNull()) return;
  edPaciente.SetText(r.Valor("NMATRICULA").AsString());
  edPacienteExit();
}

void TfrmHistorico_Paciente_Base::edPacienteExit() {
  if (Trim(edPaciente.Text()).empty()) return;
  FechaResultados();
  bool achou = false;
  if (const int n = Paciente(); n > 0) {
    // cdsGet_Values is shared through dm(), so it is closed before its command changes, and the
    // fields are copied out before it is closed again.
    TClientDataSet& v = dm().cdsGet_Values;
    v.Close();
    v.SetCommandText(TCadsocial.Get_SQL(2));
    v.Params.ParamByName("NMATRICULA").SetAsInteger(n);
    v.Open();
    achou = !v.IsEmpty();
    if (achou) {
      edNome.SetText(v.FieldByName("NOME").AsString());
      const TField& nasc = v.FieldByName("DATANASCIMENTO");
      edNascimento.SetText(nasc.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", nasc.AsDateTime()));
    }
    v.Close();
  }
  // Not found leads to the search screen, whose choice comes back through this method; cancelling
  // there ends the loop.
  if (!achou) {
    Mensagem("Paciente não encontrado!", 0);
    btnBusca_PacienteClick();
    return;
  }
  btnPesquisaClick();
}

void TfrmHistorico_Paciente_Base::btnPesquisaClick() {
  if (Trim(edPaciente.Text()).empty()) {
    FechaResultados();
    Mensagem("Primeiro informe o Paciente!", 2);
    return;
  }
  Consulta(Paciente());
  btnCancelar.SetFocus();
}

}  // namespace vel
