/*
 * Prints the record sheet of one household and checks the patient codes typed in its two boxes.
 * Printing takes the key from four hidden edits, loads the household into the session's cdsFamilia
 * and the members into the form's own dataset, and passes both to the report through pipelines.
 * The patient codes must be filled before printing but take no part in the selection. The search
 * button and leaving a box both end in ValidaPaciente, which fills the name or clears the box. The
 * session's query datasets are shared, so each use closes them again.
 */
#include "patients/households/f_rel_ficha_familiar.h"

#include "data/u_faixa_inteiro.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_domicilio.h"
#include "patients/households/u_prontuario_familia.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmRel_Ficha_Familiar& frmRel_Ficha_Familiar() { return SessionInstance<TfrmRel_Ficha_Familiar>(); }

namespace {

// ApplyLayout matches rows to controls by Name, so renaming a control means changing its row.
// Bounds of a row with a Parent are relative to that parent: the name box starts at 130, is 356
// wide and ends at 486, inside the 496 of its group.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRel_Ficha_Familiar", .Bounds = {0, 0, 520, 230}, .Caption = ".: Emissão de Ficha Familiar"},
    {.Name = "edSegmento", .Visible = false},
    {.Name = "edArea", .Visible = false},
    {.Name = "edMicroArea", .Visible = false},
    {.Name = "edFamilia", .Visible = false},
    {.Name = "gbPacienteDe", .Bounds = {8, 8, 496, 58}, .Caption = "Do paciente"},
    {.Name = "edPaciente_De", .Parent = "gbPacienteDe", .Bounds = {8, 22, 90, 24}},
    {.Name = "btnBusca_Paciente_De", .Parent = "gbPacienteDe", .Bounds = {100, 22, 26, 24}},
    {.Name = "edNomePaciente_De", .Parent = "gbPacienteDe", .Bounds = {130, 22, 356, 24}},
    {.Name = "gbPacienteAte", .Bounds = {8, 72, 496, 58}, .Caption = "Até o paciente"},
    {.Name = "edPaciente_Ate", .Parent = "gbPacienteAte", .Bounds = {8, 22, 90, 24}},
    {.Name = "btnBusca_Paciente_Ate", .Parent = "gbPacienteAte", .Bounds = {100, 22, 26, 24}},
    {.Name = "edNomePaciente_Ate", .Parent = "gbPacienteAte", .Bounds = {130, 22, 356, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {220, 7, 90, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {314, 7, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {408, 7, 90, 28}, .ModalResult = mrCancel},
};

}  // namespace

TfrmRel_Ficha_Familiar::TfrmRel_Ficha_Familiar(TComponent* owner) : TForm(owner, "frmRel_Ficha_Familiar") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  edNomePaciente_De.SetReadOnly(true);
  edNomePaciente_Ate.SetReadOnly(true);
  Tdm& d = dm();
  // Replaces the dataset the pipeline was constructed with. Without this the "Familia" part of the
  // report would read member rows.
  ppFamilia.SetDataSet(d.cdsFamilia);
  repProntuario.AddPipeline(ppFamilia);
  repProntuario.AddPipeline(ppMembros);
  repProntuario.AddPipeline(d.ppCabUni);
  repProntuario.SetTemplateOriginal(TemplateProntuarioFamilia());
  btnImprimir.OnClick = Handler(this, &TfrmRel_Ficha_Familiar::btnImprimirClick);
  btnLayout.OnClick = Handler(this, &TfrmRel_Ficha_Familiar::btnLayoutClick);
  btnBusca_Paciente_De.OnClick = Handler(this, &TfrmRel_Ficha_Familiar::btnBusca_Paciente_DeClick);
  btnBusca_Paciente_Ate.OnClick = Handler(this, &TfrmRel_Ficha_Familiar::btnBusca_Paciente_AteClick);
  edPaciente_De.OnExit = [this](TComponent&) { edPaciente_DeExit(); };
  edPaciente_Ate.OnExit = [this](TComponent&) { edPaciente_AteExit(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  // caFree destroys the form when it closes, so nothing typed here carries over through its
  // controls to a later opening.
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

void TfrmRel_Ficha_Familiar::UniFormShow() {
  ConfiguraFormulario(*this, {}, false);
  // Both are tested because a disabled group blocks its edit although the edit's own Enabled stays
  // true. When the caller has fixed the patient, the focus goes to the print button instead.
  if (edPaciente_De.Enabled() && gbPacienteDe.Enabled()) edPaciente_De.SetFocus();
  else btnImprimir.SetFocus();
}

void TfrmRel_Ficha_Familiar::btnImprimirClick() {
  if (Trim(edPaciente_De.Text()).empty()) {
    Mensagem("Informe o código inicial!", 2);
    edPaciente_De.SetFocus();
    return;
  }
  if (Trim(edPaciente_Ate.Text()).empty()) {
    Mensagem("Informe o código final!", 2);
    edPaciente_Ate.SetFocus();
    return;
  }
  Tdm& d = dm();
  TClientDataSet& f = d.cdsFamilia;
  // Built once and used for the household query, the appended row and the member query, so all
  // three are sure to mean the same key.
  TParams chave;
  for (auto [edit, nome] :
       {std::pair{&edSegmento, "SEGMENTO"}, {&edArea, "AREA"}, {&edMicroArea, "MICROAREA"}, {&edFamilia, "FAMILIA"}})
    chave.CreateParam(nome).SetAsString(Trim(edit->Text()));
  f.Close();
  f.SetCommandText(TDomicilio.Get_SQL(2));
  for (const TParam& p : chave) f.Params.ParamByName(p.Name).SetValue(p.Value);
  f.Open();
  // Kept now because IsEmpty turns false as soon as a row is appended, and the address step below
  // still needs to know.
  const bool nova = f.IsEmpty();
  if (nova) {
    // A key without its row: a new row, never saved, that prints the key it stands for.
    f.Append();
    for (const TParam& p : chave) f.FieldByName(p.Name).SetValue(p.Value);
  } else {
    // An existing row is put in edit state so that both branches arrive at the same Post.
    f.Edit();
  }
  TUniClientDataSet& g = d.cdsGet_Data;
  cdsMembros.Close();
  g.Close();
  g.SetCommandText(TCadsocial.Get_SQL(16));
  for (const TParam& p : chave) g.Params.ParamByName(p.Name).SetValue(p.Value);
  // Moves the result into the form's own dataset, which frees the shared query dataset for the
  // patient lookup below.
  g.OpenSetDataTo(cdsMembros);
  g.Close();
  // A key without its household row prints the address of the first member by name.
  if (!cdsMembros.IsEmpty() && nova) {
    // NMATRICULA is read from the current row, so the cursor has to stand on the first member.
    cdsMembros.First();
    cdsPaciente.Close();
    g.SetCommandText(TCadsocial.Get_SQL(2));
    g.Params.ParamByName("NMATRICULA").SetValue(cdsMembros.FieldByName("NMATRICULA").Value());
    g.OpenSetDataTo(cdsPaciente);
    g.Close();
    // If that patient's record is not found, the sheet prints with the key and without an address.
    if (!cdsPaciente.IsEmpty())
      for (const char* c :
           {"CD_LOGRADOURO", "ENDERECO", "NUMERO", "COMPLEMENTO", "CEP", "CD_BAIRRO", "CD_MUNICIPIO", "FONE"})
        f.FieldByName(c).SetValue(cdsPaciente.FieldByName(c).Value());
    cdsPaciente.Close();
  }
  // Posted into the dataset (for the report to read), never applied.
  f.Post();
  if (f.IsEmpty()) {
    Mensagem("Não há dados para impressão!", 2);
    return;
  }
  // A layout saved under this key wins; if none is loaded, the template set in the constructor is
  // used. The layout button passes the same "PRONT_FAMILIA", which is why edited layouts are
  // picked up here.
  if (!CarregaLayoutPadrao(repProntuario, "PRONT_FAMILIA")) repProntuario.CarregaTemplateOriginal();
  ImprimeRelatorio("rpt_rel_ficha_familiar", repProntuario);
}

void TfrmRel_Ficha_Familiar::btnLayoutClick() {
  AbreGerenciadorLayout(*this, "PRONT_FAMILIA", "Ficha Familiar", repProntuario, repProntuario);
}

void TfrmRel_Ficha_Familiar::BuscaPaciente(TEdit& codigo, TEdit& nome) {
  codigo.SetFocus();
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  // The search screen's buttons are switched off by component name, so the user can pick a patient
  // there but not use these four actions.
  for (const char* b : {"btnNovo", "btnNovoFlutuante", "btnFichaCadastral", "btnTrocarProntuario"})
    p.Com(std::string(b) + ".Enabled", Variant(false));
  TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Pacientes");
  // 1 is the OK result. A cancelled search, or one without a patient, leaves the box as it was.
  if (r.ModalResult == 1 && !r.Valor("NMATRICULA").IsNull()) {
    codigo.SetText(r.Valor("NMATRICULA").AsString());
    // Setting the text from code is not the same as leaving the box, so the check is run here to
    // fill in the name.
    ValidaPaciente(codigo, nome);
    codigo.SetFocus();
  }
}

// An empty code just clears the name without a message, so the box can be left blank until
// printing. A code that fails the check is erased, which means that the next attempt to leave
// takes this empty path and the user is not trapped.
void TfrmRel_Ficha_Familiar::ValidaPaciente(TEdit& codigo, TEdit& nome) {
  const std::string t = Trim(codigo.Text());
  if (t.empty()) {
    nome.SetText({});
    return;
  }
  int64_t n = 0;
  bool achou = false;
  // Text that is not a number in range never reaches the query or the cast to int; it goes
  // straight to the not-found message.
  if (InteiroNaFaixa(t, n)) {
    TClientDataSet& v = dm().cdsGet_Values;
    v.Close();
    v.SetCommandText(TCadsocial.Get_SQL(24));
    v.Params.ParamByName("NMATRICULA").SetAsInteger(static_cast<int>(n));
    v.Open();
    achou = !v.IsEmpty();
    if (achou) nome.SetText(TextoCampo(v, "NOME"));
    v.Close();
  }
  if (!achou) {
    Mensagem("Paciente não encontrado!", 0);
    codigo.SetText({});
    nome.SetText({});
    codigo.SetFocus();
  }
}

void TfrmRel_Ficha_Familiar::btnBusca_Paciente_DeClick() { BuscaPaciente(edPaciente_De, edNomePaciente_De); }
void TfrmRel_Ficha_Familiar::btnBusca_Paciente_AteClick() { BuscaPaciente(edPaciente_Ate, edNomePaciente_Ate); }
void TfrmRel_Ficha_Familiar::edPaciente_DeExit() { ValidaPaciente(edPaciente_De, edNomePaciente_De); }
void TfrmRel_Ficha_Familiar::edPaciente_AteExit() { ValidaPaciente(edPaciente_Ate, edNomePaciente_Ate); }

}  // namespace vel
