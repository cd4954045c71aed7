/*
 * Keeps the list of medicines a patient takes continuously: it loads the rows, lets them be
 * edited, saved and printed, and can copy them into another item set. The caller sets vMatricula,
 * and optionally vCDS and vCDSItens, before showing the form; FormShow binds the dataset and loads
 * it through Carrega. Edits gather in vCDS until btnSalvarClick hands them to GravaDados and
 * reloads. Assigning to vCDSItens goes through Atribui, which refuses while a row is in edit, and
 * AtribuiLinha, which skips what the target already has.
 */
#include "documents/f_uso_continuo.h"

#include "data/u_classe_base.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/f_pesquisa_produtos_receita.h"
#include "frame/u_dm.h"
#include "model/u_classe_cadsocial_continuo.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "platform/report/hooks.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmUso_Continuo& frmUso_Continuo() { return SessionInstance<TfrmUso_Continuo>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmUso_Continuo", .Bounds = {0, 0, 800, 540}, .Caption = " .: Medicação de Uso Contínuo do Paciente"},
    {.Name = "lblPaciente", .Bounds = {10, 8, 760, 20}, .FontBold = true, .FontSize = 11},
    {.Name = "pnBarra", .Bounds = {10, 34, 780, 32}},
    {.Name = "lblRelacao", .Parent = "pnBarra", .Bounds = {0, 8, 200, 17}, .FontBold = true},
    {.Name = "btnIncluir", .Parent = "pnBarra", .Bounds = {204, 2, 150, 28}},
    {.Name = "btnExcluir", .Parent = "pnBarra", .Bounds = {358, 2, 150, 28}},
    {.Name = "btnPesquisar", .Parent = "pnBarra", .Bounds = {512, 2, 220, 28}},
    {.Name = "dbgItens", .Bounds = {10, 70, 780, 260}},
    {.Name = "lblDose", .Bounds = {10, 338, 90, 17}},
    {.Name = "dbeDOSE_DIARIA", .Bounds = {10, 356, 90, 24}},
    {.Name = "lblReceita", .Bounds = {106, 338, 90, 17}},
    {.Name = "dbeDOSE_RECEITA", .Bounds = {106, 356, 90, 24}},
    {.Name = "lblPosologia", .Bounds = {202, 338, 100, 17}},
    {.Name = "dbePOSOLOGIA", .Bounds = {202, 356, 300, 24}},
    {.Name = "lblObservacao", .Bounds = {508, 338, 100, 17}},
    {.Name = "dbeOBSERVACAO", .Bounds = {508, 356, 282, 24}},
    {.Name = "lblInstrucao", .Bounds = {10, 392, 780, 17}, .FontColor = clNavy},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {10, 8, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {104, 8, 30, 28}, .Hint = "Layout"},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {500, 8, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {596, 8, 90, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {692, 8, 90, 28}},
};

// The pipeline names and the label name lblPaciente are looked up from code: btnImprimirClick
// hooks that label to fill in the patient, so a renamed label would print its bare text. The full
// width of 188 is the A4 page less its side margins: 210 - 12 - 10.
constexpr std::string_view kTemplateUsoContinuo =
    R"({"format": "velantrio-report", "version": 1, "name": "repUso", "title": "Medicação de Uso Contínuo",
  "page": {"paper": "A4", "orientation": "portrait", "margins": {"top": 10, "right": 10, "bottom": 10, "left": 12}},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 24, "items": [
      {"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 188, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "label", "text": "Medicação de Uso Contínuo", "x": 0, "y": 8, "width": 188, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "label", "name": "lblPaciente", "text": "Paciente: ", "x": 0, "y": 16, "width": 188, "height": 5},
      {"type": "line", "x": 0, "y": 22, "width": 188, "pen": {"width": 0.3}}
    ]},
    "columnHeader": {"height": 6, "items": [
      {"type": "label", "text": "Medicamento", "x": 0, "y": 0.5, "width": 120, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Dose Diária", "x": 150, "y": 0.5, "width": 38, "height": 5, "align": "right", "font": {"bold": true}}
    ]},
    "detail": {"height": 5, "items": [
      {"type": "text", "field": "DISC1", "x": 0, "y": 0, "width": 120, "height": 5},
      {"type": "text", "field": "UNID1", "x": 122, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "DOSE_DIARIA", "x": 150, "y": 0, "width": 38, "height": 5, "align": "right"}
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 1.5, "width": 80, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 138, "y": 1.5, "width": 50, "height": 4, "align": "right"}
    ]}
  }
})";

}  // namespace

TfrmUso_Continuo::TfrmUso_Continuo(TComponent* owner) : TForm(owner, "frmUso_Continuo") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  // The grid only displays; rows are edited in the fields below it, which share dsUso and so
  // follow the grid's current row.
  dbgItens.SetDataSource(&dsUso);
  dbgItens.SetReadOnly(true);
  dbgItens.AddColumn("DISC1", "Descrição", 330);
  dbgItens.AddColumn("UNID1", "Unidade", 60);
  dbgItens.AddColumn("DOSE_DIARIA", "Dose Diária", 80);
  dbgItens.AddColumn("DOSE_RECEITA", "Q. Receita", 80);
  dbgItens.AddColumn("POSOLOGIA", "Posologia", 200);
  dbgItens.AddColumn("OBSERVACAO", "Observação", 150);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDOSE_DIARIA, "DOSE_DIARIA"},
                          {&dbeDOSE_RECEITA, "DOSE_RECEITA"},
                          {&dbePOSOLOGIA, "POSOLOGIA"},
                          {&dbeOBSERVACAO, "OBSERVACAO"}}) {
    e->SetDataSource(&dsUso);
    e->SetDataField(campo);
  }
  repUso.AddPipeline(dm().ppLista);
  repUso.AddPipeline(dm().ppCabUni);
  repUso.SetTemplateOriginal(kTemplateUsoContinuo);
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnPesquisar.OnClick = [this](TComponent&) { btnPesquisarClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  // Drops only the row in edit. Rows already posted keep their changes, and the form stays open.
  btnCancelar.OnClick = [this](TComponent&) {
    if (vCDS && Editando()) vCDS->Cancel();
  };
  btnSair.OnClick = [this](TComponent&) { SetModalResult(mrCancel); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [this](TComponent&) {
    // The layout key must match the one btnImprimirClick loads, or a layout saved here would not
    // be the one printed.
    AbreGerenciadorLayout(*this, "USOCONPAC", "Uso Contínuo do Paciente", repUso, repUso);
  };
  dbgItens.OnDblClick = [this](TComponent&) { Atribui(false); };
  dbgItens.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // Function key codes are consecutive, so F2 is F1 + 1 and F4 is F1 + 3.
    constexpr int kF2 = vk::F1 + 1, kF4 = vk::F1 + 3;
    if (Key == kF2) btnPesquisarClick();
    else if (Key == kF4) Atribui(true);
    else if (Key == vk::Insert) btnIncluirClick();
    else if (Key == vk::Delete) btnExcluirClick();
    else if (Key == vk::Up && vCDS && Editando()) PostaRegistro(*vCDS);
    else if (Key == vk::Down && vCDS) {
      // Taken before the post, which ends the edit state. Without it one press would both post the
      // row and append another. A new row comes only from the last one with nothing in edit: at
      // row 3 of 3 Down appends, at 2 of 3 it does not.
      const bool editando = Editando();
      if (editando) PostaRegistro(*vCDS);
      if (!editando && !vCDS->IsEmpty() && vCDS->RecNo() == vCDS->RecordCount()) vCDS->Append();
    } else return;
    // Marks the key as handled; keys not listed above return earlier with their code untouched.
    Key = 0;
  };
  OnShow = [this](TForm&) { FormShow(); };
  // Closing the dataset discards whatever was not saved. The vCDS pointer is kept, so the next
  // FormShow uses the same dataset unless the caller changes it.
  OnClose = [this](TForm&, TCloseAction&) {
    if (vCDS) vCDS->Close();
    dsUso.SetDataSet(nullptr);
  };
}

// True while the current row has an open edit or insert; a null or closed dataset counts as not
// editing, so callers need no check of their own.
bool TfrmUso_Continuo::Editando() const {
  return vCDS && vCDS->Active() && (vCDS->State() == dsEdit || vCDS->State() == dsInsert);
}

// Reads the patient's rows afresh, losing unsaved changes, so it runs on show and after a
// successful save. vCDS must be set.
void TfrmUso_Continuo::Carrega() {
  vCDS->Close();
  vCDS->SetCommandText(TCadsocial_continuo.Get_SQL(2));
  vCDS->Params.ParamByName("NMATRICULA").SetAsInteger(vMatricula);
  vCDS->Open();
}

void TfrmUso_Continuo::FormShow() {
  if (!vCDS) vCDS = &dm().cdsPacUso;
  dsUso.SetDataSet(vCDS);
  // The instruction shows only when there is a target set, since Atribui does nothing without one.
  lblInstrucao.SetVisible(vCDSItens != nullptr);
  // New rows belong to the patient.
  vCDS->AfterInsert = [this](TDataSet& ds) {
    // Fills the patient in only when it is still null, so a number already set is not overwritten.
    // The handler must be in place before the Append below, or that first row would have no
    // patient.
    if (TField* f = ds.FindField("NMATRICULA"); f && f->IsNull()) f->SetAsInteger(vMatricula);
  };
  Carrega();
  if (!vCDS->IsEmpty()) {
    vCDS->First();
    // The patient's name comes from the loaded rows, so with an empty list only the plain caption
    // can be shown.
    lblPaciente.SetCaption(vCDS->FieldByName("NMATRICULA").AsString() + " - " + vCDS->FieldByName("PACIENTE").AsString());
  } else {
    lblPaciente.SetCaption("PACIENTE");
    vCDS->Append();
  }
  dbgItens.SetFocus();
}

// Posts the row in edit, opens a new one and goes straight to the search. If the search is
// cancelled, the new row stays open for insertion.
void TfrmUso_Continuo::btnIncluirClick() {
  if (!vCDS || !vCDS->Active()) return;
  if (Editando()) PostaRegistro(*vCDS);
  vCDS->Append();
  btnPesquisarClick();
}

void TfrmUso_Continuo::btnPesquisarClick() {
  if (!vCDS || !vCDS->Active()) return;
  TfrmPesq_Produto_Receita& f = frmPesq_Produto_Receita();
  f.vTipo.clear();
  if (f.ShowModal() != mrOk || !f.cdsLista.Active() || f.cdsLista.IsEmpty()) return;
  EditaRegistro(*vCDS);
  // Trimmed so that a code made only of blanks counts as absent and the medicine code is used
  // instead.
  const std::string cadpro = Trim(f.cdsLista.FieldByName("CADPRO").AsString());
  if (!cadpro.empty()) vCDS->FieldByName("CADPRO").SetAsString(cadpro);
  else vCDS->FieldByName("CD_MEDICAMENTO").SetValue(f.cdsLista.FieldByName("CD_MEDICAMENTO").Value());
  dbgItens.Refresh();
}

void TfrmUso_Continuo::btnExcluirClick() {
  // A first row still being inserted may not count as a record, so an empty dataset is let through
  // in the insert state.
  if (!vCDS || !vCDS->Active() || (vCDS->IsEmpty() && vCDS->State() != dsInsert)) return;
  if (MensagemConfirmacao("Deseja remover este medicamento do Paciente?", mtConfirmation, mbYesNo) != mrYes) return;
  // A row never posted is simply cancelled; a posted one is deleted in vCDS, and the deletion
  // reaches storage only through btnSalvarClick.
  if (vCDS->State() == dsInsert) vCDS->Cancel();
  else vCDS->Delete();
  // The list is never left without a row to type into; FormShow and btnSalvarClick do the same.
  if (vCDS->IsEmpty()) vCDS->Append();
  dbgItens.Refresh();
}

void TfrmUso_Continuo::btnSalvarClick() {
  if (!vCDS || !vCDS->Active()) return;
  if (Editando()) PostaRegistro(*vCDS);
  // Counted after the post, so that the row just finished is included.
  if (vCDS->ChangeCount() == 0) return;
  // A nonzero result means the save failed: returning here keeps the changes in vCDS for another
  // try, where the reload would discard them.
  if (GravaDados({vCDS}) != 0) return;
  Carrega();
  if (vCDS->IsEmpty()) vCDS->Append();
}

void TfrmUso_Continuo::btnImprimirClick() {
  try {
    // An empty list takes the same exit as a failed print: the user sees one message, and the log
    // tells the cases apart.
    if (!vCDS || !vCDS->Active() || vCDS->IsEmpty()) throw std::runtime_error("sem linhas");
    Tdm& d = dm();
    d.cdsLista.Close();
    // The report reads cdsLista, so it works on a copy of the rows and leaves the grid's cursor
    // where it was.
    d.cdsLista.SetData(vCDS->Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    // A stored layout takes precedence; the built-in template is the fallback.
    if (!CarregaLayoutPadrao(repUso, "USOCONPAC")) repUso.CarregaTemplateOriginal();
    repUso.OnGetText("lblPaciente", [this](report::HookContext& c) { c.Text = "Paciente: " + lblPaciente.Caption(); });
    ImprimeRelatorio("USO_CONTINUO", repUso);
  } catch (const std::exception& e) {
    LogServidor(std::string("Uso contínuo: ") + e.what());
    Mensagem("Não há nada para imprimir!", 0);
  }
}

void TfrmUso_Continuo::Atribui(bool Todos) {
  if (!vCDSItens || !vCDS || !vCDS->Active()) return;
  if (Editando()) {
    MensagemIcone("Salve o registro antes de atribuí-lo à requisição!", mtInformation);
    return;
  }
  if (!Todos) {
    AtribuiLinha();
    return;
  }
  for (vCDS->First(); !vCDS->Eof(); vCDS->Next()) AtribuiLinha();
}

void TfrmUso_Continuo::AtribuiLinha() {
  if (vCDS->IsEmpty()) return;
  TClientDataSet& alvo = *vCDSItens;
  const std::string cadpro = Trim(vCDS->FieldByName("CADPRO").AsString());
  const Variant med = vCDS->FieldByName("CD_MEDICAMENTO").Value();
  // A row with neither code, such as the blank one kept in an empty list, has nothing to assign.
  if (cadpro.empty() && med.IsNull()) return;
  // Already prescribed: left as it is.
  bool tem = false;
  // Duplicates are sought by the same code the new item would be stored under. If the target lacks
  // that column the search is skipped and the item is added.
  TField* codigo = alvo.FindField(cadpro.empty() ? "CD_MEDICAMENTO" : "CADPRO");
  for (int i = 0; codigo && i < alvo.RecordCount(); ++i)
    alvo.WithRecord(i, [&] {
      // The null test keeps a target item without a medicine code from being compared as text;
      // cadpro needs none, being non-empty here.
      if (cadpro.empty() ? (!codigo->IsNull() && codigo->AsString() == med.AsString()) : codigo->AsString() == cadpro)
        tem = true;
    });
  if (tem) return;
  if (alvo.State() == dsEdit || alvo.State() == dsInsert) alvo.Post();
  alvo.Append();
  if (!cadpro.empty()) alvo.FieldByName("CADPRO").SetAsString(cadpro);
  else alvo.FieldByName("CD_MEDICAMENTO").SetValue(med);
  // For prescription lists a product's name is indented by two spaces, as the form that repeats
  // earlier prescriptions does.
  if (vConsultaReceita && !cadpro.empty())
    alvo.FieldByName("DISC1").SetAsString("  " + vCDS->FieldByName("DISC1").AsString());
  // A null dose becomes 0, and anything not above 0 is stored as 1: null gives 1, 0 gives 1, 30
  // gives 30.
  const double dose = vCDS->FieldByName("DOSE_RECEITA").IsNull() ? 0 : vCDS->FieldByName("DOSE_RECEITA").AsFloat();
  // The presence of QTD tells a prescription's items from a dispensing request's, which take the
  // quantity in QUAN2 and the daily dose instead of the posology.
  if (TField* qtd = alvo.FindField("QTD")) {
    alvo.FieldByName("POSOLOGIA").SetValue(vCDS->FieldByName("POSOLOGIA").Value());
    qtd->SetAsFloat(dose > 0 ? dose : 1);
  } else {
    // The items of a dispensing request.
    if (TField* q = alvo.FindField("QUAN2")) q->SetAsFloat(dose > 0 ? dose : 1);
    if (TField* d = alvo.FindField("DOSE_DIARIA")) d->SetValue(vCDS->FieldByName("DOSE_DIARIA").Value());
  }
  alvo.Post();
}

}  // namespace vel
