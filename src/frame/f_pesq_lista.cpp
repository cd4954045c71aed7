/*
 * Shows a caller's fixed list of texts in a modal grid and copies the picked code into a dataset
 * field. PesquisaLista sets the caption and Lista, and showing the form makes FormShow rebuild
 * cdsLista, the table the grid reads through dsLista. Double click and Enter both go through
 * btnok, after which PesquisaLista reads the current row and frees the form.
 */
#include "frame/f_pesq_lista.h"

#include "platform/db/field.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Lista& frmPesq_Lista() { return SessionInstance<TfrmPesq_Lista>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Lista", .Bounds = {0, 0, 480, 380}, .Caption = "Pesquisa"},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "pnRecNo", .Parent = "pnBotoes", .Bounds = {8, 12, 120, 17}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {290, 8, 80, 26}, .ModalResult = mrOk, .Enabled = false},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {380, 8, 85, 26}, .ModalResult = mrCancel},
    {.Name = "dbgLista", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CODIGO", .Title = "Código", .Width = 80},
    {.Field = "NOME", .Title = "Descrição", .Width = 360},
};

}  // namespace

TfrmPesq_Lista::TfrmPesq_Lista(TComponent* owner) : TForm(owner, "frmPesq_Lista") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  // A null field means the change concerns the record as a whole, such as a move to another row,
  // so the counter is recomputed; a change to a single field is ignored.
  dsLista.OnDataChange = [this](TDataSource&, TField* f) {
    if (!f) AtualizaContador();
  };
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetPageSize(12);
  dbgLista.SetLoadMask("Carregando dados ...");
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunas);
  dbgLista.OnDblClick = [this](TComponent&) {
    if (btnok.Enabled()) btnok.Click();
  };
  // Zeroing Key marks it as handled. Other keys, and Enter while btnok is disabled, return early
  // and keep their value.
  dbgLista.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return && btnok.Enabled()) btnok.Click();
    else if (Key == vk::Escape) btncancel.Click();
    else return;
    Key = 0;
  };
  OnShow = [this](TForm&) { FormShow(); };
}

void TfrmPesq_Lista::FormShow() {
  // Closing the dataset and clearing its definitions first keeps a second showing from adding to
  // the fields and rows of the previous one.
  cdsLista.Close();
  cdsLista.FieldDefs.clear();
  cdsLista.FieldDefs.push_back(FieldDef("CODIGO", ftString, 10));
  cdsLista.FieldDefs.push_back(FieldDef("NOME", ftString, 100));
  cdsLista.CreateDataSet();
  for (const std::string& item : Lista) {
    // Only the first ";" splits: a name may hold one itself.
    size_t p = item.find(';');
    cdsLista.Append();
    // "10;A;B" gives CODIGO 10 and NOME "A;B"; a text without a separator becomes a name with an
    // empty code.
    cdsLista.FieldByName("CODIGO").SetAsString(p == std::string::npos ? std::string() : item.substr(0, p));
    cdsLista.FieldByName("NOME").SetAsString(p == std::string::npos ? item : item.substr(p + 1));
    cdsLista.Post();
  }
  cdsLista.First();
  btnok.SetEnabled(!cdsLista.IsEmpty());
  AtualizaContador();
  dbgLista.SetFocus();
}

void TfrmPesq_Lista::AtualizaContador() {
  bool vazio = !cdsLista.Active() || cdsLista.IsEmpty();
  pnRecNo.SetCaption(vazio ? "0/0" : std::to_string(cdsLista.RecNo()) + "/" + std::to_string(cdsLista.RecordCount()));
}

void PesquisaLista(const std::string& Caption, const std::vector<std::string>& Lista, TField& Campo) {
  TfrmPesq_Lista& f = frmPesq_Lista();
  f.SetCaption(Caption);
  f.Lista = Lista;
  int r = f.ShowModal();
  if (r == mrOk && f.cdsLista.Active() && !f.cdsLista.IsEmpty()) {
    TDataSet& ds = Campo.DataSet();
    // A record already being edited or inserted stays in that state. Nothing is posted here, so
    // saving the record is left to the caller.
    if (ds.State() != dsEdit && ds.State() != dsInsert) ds.Edit();
    Campo.SetValue(f.cdsLista.FieldByName("CODIGO").Value());
  }
  Session::Current().FreeInstance(f);
}

}  // namespace vel
