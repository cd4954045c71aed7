/*
 * Lets the user tick symptoms in a modal grid and hands back the descriptions of the ticked rows.
 * Showing the form loads the rows into cdsLista, MarcaLinha flips FLG_OK there, and the OK button
 * collects the marked rows into Sintomas before closing. The ticks live in that client dataset,
 * and nothing here sends them to the database.
 */
#include "registers/f_atribui_sintoma.h"

#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_sintoma.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAtribui_Sintoma& frmAtribui_Sintoma() { return SessionInstance<TfrmAtribui_Sintoma>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAtribui_Sintoma", .Height = 440, .Width = 480, .Caption = ".: Selecionando Sintomas"},
    {.Name = "lblTitulo", .Align = alTop, .Height = 24},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnNovo", .Parent = "pnBotoes", .Bounds = {8, 7, 90, 28}},
    {.Name = "btnOK", .Parent = "pnBotoes", .Bounds = {272, 7, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {368, 7, 90, 28}},
    {.Name = "dbgSintomas", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_OK", .Title = " ", .Width = 40, .Alignment = taCenter},
    {.Field = "DE_SINTOMA", .Title = "Sintoma/Descrição", .Width = 300},
    {.Field = "CD_SINTOMA", .Title = "Cód./Ordem ", .Width = 80, .Alignment = taRightJustify},
};

}  // namespace

TfrmAtribui_Sintoma::TfrmAtribui_Sintoma(TComponent* owner) : TForm(owner, "frmAtribui_Sintoma") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  dsLista.SetDataSet(&cdsLista);
  // Edits go through MarcaLinha alone, which calls Edit itself.
  dsLista.AutoEdit = false;
  dbgSintomas.SetDataSource(&dsLista);
  dbgSintomas.SetReadOnly(true);
  dbgSintomas.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(dbgSintomas, kColunas);
  // Sorting stays off so that the rows, and with them the order of Sintomas, remain as the query
  // gave them.
  for (int i = 0; i < dbgSintomas.ColumnCount(); ++i) dbgSintomas.Columns(i).Sortable = false;
  // Only the tick image shows in the mark column.
  dbgSintomas.OnDrawColumnCell = [](TDBGrid& g, int, TColumn& col, TCellAttribs& a) {
    if (col.FieldName != "FLG_OK" || !g.DataSet()) return;
    TField* f = g.DataSet()->FindField("FLG_OK");
    // Anything but "S", a null or missing field included, shows as not ticked.
    a.ImageUrl = f && f->AsString() == "S" ? "imgs/relatorios/checked.svg" : "imgs/relatorios/unchecked.svg";
    a.Text = std::string();
  };
  dbgSintomas.OnDblClick = [this](TComponent&) { MarcaLinha(); };
  dbgSintomas.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) MarcaLinha();
  };
  btnOK.OnClick = [this](TComponent&) { btnOKClick(); };
  btnCancelar.OnClick = [this](TComponent&) { SetModalResult(mrCancel); };
  btnNovo.OnClick = [this](TComponent&) { btnNovoClick(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction& Action) { Action = caFree; };
}

// Runs on show and again after btnNovoClick, so ticks made earlier are replaced by what the query
// returns. Clearing Sintomas here is what leaves it empty when the user cancels.
void TfrmAtribui_Sintoma::UniFormShow() {
  Tdm& d = dm();
  cdsLista.Close();
  // cdsGet_Data belongs to the data module, so it is closed before its command changes and again
  // once the rows are copied.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TSintoma.Get_SQL(3));
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  d.cdsGet_Data.Close();
  Sintomas.clear();
  dbgSintomas.SetFocus();
}

void TfrmAtribui_Sintoma::MarcaLinha() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  TField& f = cdsLista.FieldByName("FLG_OK");
  // Read before the edit; a null or any other value than "S" counts as unticked and becomes "S".
  const bool marcado = f.AsString() == "S";
  cdsLista.Edit();
  f.SetAsString(marcado ? "N" : "S");
  cdsLista.Post();
  dbgSintomas.Refresh();
}

void TfrmAtribui_Sintoma::btnOKClick() {
  // Cleared first, so that a repeated OK does not add the same descriptions twice.
  Sintomas.clear();
  if (cdsLista.Active()) {
    // The loop moves the grid's own dataset, so the bookmark puts the user's row back.
    const TBookmark atual = cdsLista.GetBookmark();
    for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next())
      if (cdsLista.FieldByName("FLG_OK").AsString() == "S")
        Sintomas.push_back(cdsLista.FieldByName("DE_SINTOMA").AsString());
    cdsLista.GotoBookmark(atual);
  }
  // OK without a tick also returns mrOk, so the caller must expect an empty list.
  SetModalResult(mrOk);
}

void TfrmAtribui_Sintoma::btnNovoClick() {
  // Through its opener: the register opens only with its menu action's right.
  AbreTela(TPedidoTela{"", "frmSintoma", 10}, "Sintomas");
  UniFormShow();
}

}  // namespace vel
