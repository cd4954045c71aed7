/*
 * Holds the common part of the patient print dialogs: choosing record numbers, checking them,
 * loading rows and running the report. A print calls the derived Seleciona to fill cdsRel, loads
 * the layout, prints, and then calls AposImprimir if the report succeeded. The layout button takes
 * the same path with cdsRel.Tag set to 1, which stops it after the selection so that the manager
 * opens on the loaded dataset. Queries go through datasets shared in dm(), which are closed before
 * and after use.
 */
#include "patients/prints/f_rel_paciente_base.h"

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_fotos.h"
#include "platform/db/field.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_condicoes_rel.h"
#include "reports/framework/u_mm_relatorio.h"
#include "reports/framework/u_report_class.h"

namespace vel {

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {250, 7, 95, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {350, 7, 95, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {450, 7, 95, 28}, .ModalResult = mrCancel},
    {.Name = "pgcSelecao", .Bounds = {8, 8, 544, 150}},
    {.Name = "tsIntervalo", .Parent = "pgcSelecao"},
    {.Name = "tsAleatorio", .Parent = "pgcSelecao"},
    {.Name = "edPacienteDe", .Parent = "tsIntervalo", .Bounds = {8, 4, 100, 52}},
    {.Name = "btnBusca_PacienteDe", .Parent = "tsIntervalo", .Bounds = {110, 28, 26, 26}},
    {.Name = "dePacienteDe", .Parent = "tsIntervalo", .Bounds = {140, 4, 380, 52}, .Tag = 1},
    {.Name = "edPacienteAte", .Parent = "tsIntervalo", .Bounds = {8, 58, 100, 52}},
    {.Name = "btnBusca_PacienteAte", .Parent = "tsIntervalo", .Bounds = {110, 82, 26, 26}},
    {.Name = "dePacienteAte", .Parent = "tsIntervalo", .Bounds = {140, 58, 380, 52}, .Tag = 1},
    {.Name = "lblPacientes", .Parent = "tsAleatorio", .Bounds = {8, 10, 500, 17}},
    {.Name = "edPacientes", .Parent = "tsAleatorio", .Bounds = {8, 30, 480, 24}},
    {.Name = "btnBusca_Pacientes", .Parent = "tsAleatorio", .Bounds = {492, 29, 26, 26}},
};

// Text that is not a number gives 0, so De and Ate can be called before the range was checked.
int64_t Numero(const TEdit& e) {
  int64_t n = 0;
  return TryStrToInt64(Trim(e.Text()), n) ? n : 0;
}

}  // namespace

// Numeros is emptied first, so nothing from an earlier call remains. Invalido is written only on
// failure. Success does not promise a number: ConfereLista tests for an empty result itself.
bool NumerosPacientes(const std::string& Lista, std::vector<int64_t>& Numeros, std::string& Invalido) {
  TListaCodigos l;
  Numeros.clear();
  if (!l.LeNumeros(Lista)) {
    Invalido = l.Invalido();
    return false;
  }
  for (const Variant& v : l.Valores()) Numeros.push_back(v.AsInt64());
  return true;
}

// Three values give " IN (:N0, :N1, :N2)". Zero gives " IN ()", which standard SQL does not
// accept, so callers make sure there is at least one. Callers create their parameters with the
// same N and index, counted from 0.
std::string ListaParametros(size_t n) {
  std::string s = " IN (";
  for (size_t i = 0; i < n; ++i) s += (i ? ", :N" : ":N") + std::to_string(i);
  return s + ")";
}

// Runs before the derived constructor, which may then replace bounds, captions and handlers set
// here. Textos and Seleciona are pure virtual at this point, so they are reached only from the
// click handlers, later.
TfrmRel_Paciente_Base::TfrmRel_Paciente_Base(TComponent* owner, std::string name) : TForm(owner, std::move(name)) {
  SetBorderStyle(bsDialog);
  SetBounds(0, 0, 570, 260);
  ApplyLayout(*this, kLayout);
  edPacienteDe.SetFieldLabel("Do paciente");
  edPacienteAte.SetFieldLabel("Até o paciente");
  dePacienteDe.SetFieldLabel(" ");
  dePacienteAte.SetFieldLabel(" ");
  dePacienteDe.SetReadOnly(true);
  dePacienteAte.SetReadOnly(true);
  pgcSelecao.SetActivePage(&tsIntervalo);
  repRel.AddPipeline(ppRel);
  repRel.AddPipeline(dm().ppCabMun);
  repRel.AddPipeline(dm().ppCabUni);
  edPacienteDe.OnExit = [this](TComponent&) { ValidaPaciente(edPacienteDe, dePacienteDe); };
  edPacienteAte.OnExit = [this](TComponent&) { ValidaPaciente(edPacienteAte, dePacienteAte); };
  btnBusca_PacienteDe.OnClick = [this](TComponent&) { BuscaPaciente(edPacienteDe, dePacienteDe); };
  btnBusca_PacienteAte.OnClick = [this](TComponent&) { BuscaPaciente(edPacienteAte, dePacienteAte); };
  btnBusca_Pacientes.OnClick = [this](TComponent&) { BuscaLista(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [this](TComponent&) { btnLayoutClick(); };
  // Closing frees the form, so typed numbers and loaded rows must not be expected to survive it.
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

void TfrmRel_Paciente_Base::UsaSoIntervalo() { tsAleatorio.SetTabVisible(false); }

int64_t TfrmRel_Paciente_Base::De() const { return Numero(edPacienteDe); }
int64_t TfrmRel_Paciente_Base::Ate() const { return Numero(edPacienteAte); }

void TfrmRel_Paciente_Base::ValidaPaciente(TEdit& Codigo, TEdit& Nome) {
  ValidaCodigoEdit("CADSOCIAL", "NMATRICULA", "NOME", Codigo, &Nome, "Paciente não encontrado");
}

// Without Ok and a record number, the name is cleared and the typed number stays.
void TfrmRel_Paciente_Base::BuscaPaciente(TEdit& Codigo, TEdit& Nome) {
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  p.Com("OCULTA_BOTOES", Variant(true));
  TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Pacientes");
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) {
    Nome.SetText({});
    return;
  }
  Codigo.SetText(r.Valor("NMATRICULA").AsString());
  Nome.SetText(r.Valor("NOME").IsNull() ? std::string() : r.Valor("NOME").AsString());
}

// Each search adds one number to the list; a cancelled one leaves the list as it was.
void TfrmRel_Paciente_Base::BuscaLista() {
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  p.Com("OCULTA_BOTOES", Variant(true));
  TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Pacientes");
  if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull())
    AdicionaItemEdit(edPacientes, r.Valor("NMATRICULA").AsString());
}

// Checks the first box, then the last, and stops at the first that fails. An empty box gets its
// own message, any other bad text the invalid code message. The parsed n is dropped: De and Ate
// read the boxes again, and after this check they do not fall back to 0.
bool TfrmRel_Paciente_Base::ConfereFaixa() {
  for (auto [edit, msg] :
       {std::pair{&edPacienteDe, "Informe o código inicial!"}, {&edPacienteAte, "Informe o código final!"}}) {
    int64_t n = 0;
    const std::string t = Trim(edit->Text());
    // Decimal digits only, as the code's lookup takes them.
    if (t.empty() || !CodigoDecimal(t) || !InteiroNaFaixa(t, n)) {
      Mensagem(t.empty() ? msg : MensagemCodigoInvalido(t), 2);
      edit->SetFocus();
      return false;
    }
  }
  return true;
}

// On true, Numeros holds at least one number, which ListaParametros relies on. On false the
// message was shown and the focus is on the list.
bool TfrmRel_Paciente_Base::ConfereLista(std::vector<int64_t>& Numeros) {
  std::string invalido;
  if (!NumerosPacientes(edPacientes.Text(), Numeros, invalido)) {
    Mensagem("Matrícula inválida na lista: " + invalido, 2);
    edPacientes.SetFocus();
    return false;
  }
  if (Numeros.empty()) {
    Mensagem("Informe ao menos 1 paciente!", 2);
    edPacientes.SetFocus();
    return false;
  }
  return true;
}

// cdsGet_Data is shared, so Destino must be another dataset and nobody may count on rows left in
// it. The SQL is set before the parameters because these are found by the names in it.
void TfrmRel_Paciente_Base::Le(TClientDataSet& Destino, const std::string& SQL,
                               const std::vector<std::pair<std::string, Variant>>& P) {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(SQL);
  for (const auto& [nome, valor] : P) d.cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
  Destino.Close();
  d.cdsGet_Data.OpenSetDataTo(Destino);
  d.cdsGet_Data.Close();
}

// Uses cdsGet_Foto rather than Le's cdsGet_Data, so it can be called from a calculated field while
// Le is still filling the print dataset. A null number, a patient with no row and empty photo
// columns all give an empty string.
std::string TfrmRel_Paciente_Base::FotoDoPaciente(const Variant& NMatricula) {
  if (NMatricula.IsNull()) return {};
  TClientDataSet& f = dm().cdsGet_Foto;
  f.Close();
  f.SetCommandText(TFotos.Get_SQL(2));
  f.Params.ParamByName("NMATRICULA").SetValue(NMatricula);
  f.Open();
  std::string foto;
  if (!f.IsEmpty()) {
    for (const char* campo : {"FOTO2", "FOTO1"}) {
      TField* c = f.FindField(campo);
      if (c && !c->IsNull() && !c->AsString().empty()) {
        foto = c->AsString();
        break;
      }
    }
  }
  f.Close();
  return foto;
}

// The common step: the member's selection fills cdsRel, then the stored default
// layout (or the built-in one) prints it.
void TfrmRel_Paciente_Base::btnImprimirClick() {
  // Seleciona has already told the user why it stopped, so no message is added here.
  if (!Seleciona()) return;
  // Leaves cdsRel open on purpose: btnLayoutClick still needs it and closes it itself.
  if (ModoLayout()) return;
  const TTextos t = Textos();
  // Loaded at every print, so the current default layout is used; the built-in one stands in when
  // none could be loaded.
  if (!CarregaLayoutPadrao(repRel, t.Layout)) repRel.CarregaTemplateOriginal();
  if (cdsRel.Active() && !cdsRel.IsEmpty()) {
    // AposImprimir runs only when the report returned true, and before cdsRel closes, because an
    // override may read the printed rows.
    if (REL().Rel_GerarRelatorioImpressao(t.Impressao, repRel)) AposImprimir();
  } else {
    Mensagem("Não há dados para impressão!", 2);
  }
  cdsRel.Close();
}

void TfrmRel_Paciente_Base::btnLayoutClick() {
  // Makes ModoLayout true for the selection and for btnImprimirClick.
  cdsRel.Tag = 1;
  // The destructor clears the mode and closes the dataset on each way out, exceptions and the
  // early return included. Without it the next print would still be in layout mode and print
  // nothing.
  struct Volta {
    TfrmRel_Paciente_Base& f;
    ~Volta() {
      f.cdsRel.Tag = 0;
      f.cdsRel.Close();
    }
  } volta{*this};
  btnImprimirClick();
  // A selection refused before loading leaves cdsRel closed, so there is nothing to open the
  // manager on.
  if (!cdsRel.Active()) return;
  const TTextos t = Textos();
  AbreGerenciadorLayout(*this, t.Layout, t.Titulo, repRel, repRel);
}

}  // namespace vel
