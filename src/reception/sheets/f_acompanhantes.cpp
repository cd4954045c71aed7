/*
 * Edits companion rows through a grid and six bound fields that work straight on the shared
 * dataset cdsFicAco, so the dialog keeps no copy of them. Adding and confirming first settle the
 * row in progress through PostaPendente, while deleting cancels it instead. The caller has to open
 * cdsFicAco beforehand, as nothing here does: while it is closed, adding and deleting do nothing.
 */
#include "reception/sheets/f_acompanhantes.h"

#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm_velantrio.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAcompanhantes& frmAcompanhantes() { return SessionInstance<TfrmAcompanhantes>(); }

namespace {

constexpr int kF8 = 119;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAcompanhantes", .Bounds = {0, 0, 700, 430}, .Caption = ".: Lançamento de Acompanhantes"},
    {.Name = "pnPaciente", .Align = alTop, .Height = 36},
    {.Name = "lblPaciente", .Parent = "pnPaciente", .Bounds = {8, 10, 70, 17}, .FontBold = true},
    {.Name = "edPaciente", .Parent = "pnPaciente", .Bounds = {80, 6, 600, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "btnIncluir", .Parent = "pnBotoes", .Bounds = {8, 8, 140, 26}},
    {.Name = "btnExcluir", .Parent = "pnBotoes", .Bounds = {156, 8, 160, 26}},
    {.Name = "btnConfirmar", .Parent = "pnBotoes", .Bounds = {580, 8, 100, 26}},
    {.Name = "pnEdicao", .Align = alBottom, .Height = 116},
    {.Name = "dbeNM_ACOMPANHANTE", .Parent = "pnEdicao", .Bounds = {8, 4, 330, 52}},
    {.Name = "dbeDS_PARENTESCO", .Parent = "pnEdicao", .Bounds = {346, 4, 160, 52}},
    {.Name = "dbeRG", .Parent = "pnEdicao", .Bounds = {514, 4, 166, 52}},
    {.Name = "dbeCPF", .Parent = "pnEdicao", .Bounds = {8, 58, 160, 52}},
    {.Name = "dbeFONE", .Parent = "pnEdicao", .Bounds = {176, 58, 160, 52}},
    {.Name = "dbeDOCUMENTO", .Parent = "pnEdicao", .Bounds = {346, 58, 200, 52}},
    {.Name = "dbgAcompanhantes", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "NM_ACOMPANHANTE", .Title = "Nome", .Width = 260},
    {.Field = "DS_PARENTESCO", .Title = "Parentesco", .Width = 120},
    {.Field = "FONE", .Title = "Telefone", .Width = 120},
    {.Field = "DOCUMENTO", .Title = "CNS/CPF", .Width = 150},
};

}  // namespace

TfrmAcompanhantes::TfrmAcompanhantes(TComponent* owner) : TForm(owner, "frmAcompanhantes") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  // The form sees keys before the focused control, so the shortcuts below work from the grid and
  // from the fields alike.
  SetKeyPreview(true);
  edPaciente.SetReadOnly(true);
  TClientDataSet& aco = dmVel().cdsFicAco;
  dsFicAco.SetDataSet(&aco);
  dbgAcompanhantes.SetDataSource(&dsFicAco);
  dbgAcompanhantes.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgAcompanhantes, kColunas);
  // Binds each edit to its column in one pass. A new field needs an entry here as well as a member
  // and a layout row.
  for (auto [edit, campo, rotulo] : {std::tuple{&dbeNM_ACOMPANHANTE, "NM_ACOMPANHANTE", "Nome"},
                                     {&dbeDS_PARENTESCO, "DS_PARENTESCO", "Parentesco"},
                                     {&dbeRG, "RG", "RG"},
                                     {&dbeCPF, "CPF", "CPF"},
                                     {&dbeFONE, "FONE", "Telefone"},
                                     {&dbeDOCUMENTO, "DOCUMENTO", "CNS/CPF"}}) {
    edit->SetDataSource(&dsFicAco);
    edit->SetDataField(campo);
    edit->SetFieldLabel(rotulo);
  }
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnConfirmar.OnClick = [this](TComponent&) { btnConfirmarClick(); };
  // Setting Key to 0 consumes the keystroke, so the focused control does not act on it too. Escape
  // confirms rather than cancels: it posts the pending row and, with Tag 1, saves.
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Insert) {
      Key = 0;
      btnIncluirClick();
    } else if (Key == kF8) {
      Key = 0;
      btnExcluirClick();
    } else if (Key == vk::Escape) {
      Key = 0;
      btnConfirmarClick();
    }
  };
  // The patient name is read at each show, from whatever sheet is loaded then; it is blank when
  // cdsFicAte is closed or has no PACIENTE field.
  OnShow = [this](TForm&) {
    TClientDataSet& fic = dmVel().cdsFicAte;
    TField* p = fic.Active() ? fic.FindField("PACIENTE") : nullptr;
    edPaciente.SetText(p ? p->AsString() : std::string());
    dbgAcompanhantes.SetVisible(true);
    dbgAcompanhantes.SetFocus();
  };
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

// The dataset belongs to the data module and outlives this form, so the link is cut before the
// data source is destroyed.
TfrmAcompanhantes::~TfrmAcompanhantes() { dsFicAco.SetDataSet(nullptr); }

// True also when there is nothing to post or the dataset is closed. EAbort is the silent
// exception, so it yields false without a message; other errors are shown first.
bool TfrmAcompanhantes::PostaPendente() {
  TClientDataSet& aco = dmVel().cdsFicAco;
  if (!aco.Active() || !EmEdicao(aco)) return true;
  try {
    aco.Post();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return false;
  }
}

void TfrmAcompanhantes::btnIncluirClick() {
  TClientDataSet& aco = dmVel().cdsFicAco;
  if (!aco.Active() || !PostaPendente()) return;
  aco.Append();
  dbeNM_ACOMPANHANTE.SetFocus();
}

void TfrmAcompanhantes::btnExcluirClick() {
  TClientDataSet& aco = dmVel().cdsFicAco;
  if (!aco.Active()) return;
  // A row still being inserted is only discarded. Without the return, the code below would also
  // delete the row the cursor lands on after the cancel.
  if (aco.State() == dsInsert) {
    aco.Cancel();
    return;
  }
  // The unposted edits are dropped first, then the same row is deleted. The deletion stays in the
  // dataset's change log until somebody saves it.
  if (aco.State() == dsEdit) aco.Cancel();
  if (!aco.IsEmpty()) aco.Delete();
}

// A row refused by its rule or a failed save keeps the dialog open with the rows.
void TfrmAcompanhantes::btnConfirmarClick() {
  TClientDataSet& aco = dmVel().cdsFicAco;
  if (!PostaPendente()) return;
  if (Tag == 1 && aco.Active()) {
    if (aco.ChangeCount() > 0) {
      int erros = 0;
      try {
        erros = GravaDados({&aco});
      } catch (const EAbort&) {
        erros = 1;
      } catch (const std::exception& e) {
        Mensagem(e.what(), 1);
        erros = 1;
      }
      // The dataset stays open with its pending changes, so the user can correct them and confirm
      // again.
      if (erros > 0) return;
    }
    // Closing discards unsaved changes, so it comes only after a save without errors or when there
    // was nothing to save. With another Tag the rows stay open for the caller.
    aco.Close();
  }
  SetModalResult(mrOk);
}

}  // namespace vel
