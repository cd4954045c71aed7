/*
 * Runs the life of a lookup dialog: restore the kept choices, search, show the rows, store the
 * choices. FormShow loads the preferences and ends in AoMostrar; Pesquisa asks the derived dialog
 * for its query through MontaSQL, runs it on the data module's shared cdsGet_Data and moves the
 * rows into the list that Resultado points to. The grid, the counter and the "Ok" button follow
 * that list. FormClose writes the choices back.
 */
#include "frame/f_pesquisa_base.h"

#include <cstdlib>

#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

// Starting layout for the dialogs; a derived constructor applies its own rows after these. The
// text box starts at the same place as the hidden cmbCampo, so a dialog that shows the combo also
// moves the text box.
constexpr TLayoutRow kLayout[] = {
    {.Name = "pnPesquisa", .Align = alTop, .Height = 56},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Bounds = {8, 4, 300, 17}},
    {.Name = "cmbCampo", .Parent = "pnPesquisa", .Bounds = {8, 24, 120, 24}, .Visible = false},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {8, 24, 330, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {346, 23, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {444, 4, 120, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {444, 24, 130, 24}},
    {.Name = "pnFiltro", .Align = alTop, .Height = 30, .Visible = false},
    {.Name = "chFiltro", .Parent = "pnFiltro", .Bounds = {8, 5, 560, 20}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "btnnovo", .Parent = "pnBotoes", .Bounds = {8, 8, 80, 26}, .Visible = false},
    {.Name = "pnRecNo", .Parent = "pnBotoes", .Bounds = {100, 12, 120, 17}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {400, 8, 80, 26}, .ModalResult = mrOk, .Enabled = false},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {490, 8, 85, 26}, .ModalResult = mrCancel},
    {.Name = "dbgLista", .Align = alClient},
};

}  // namespace

// Two items a and b give " WHERE a AND b", no items give an empty text. Items are joined bare, so
// one that holds an OR needs its own parentheses.
std::string TCondicoes::Texto() const {
  std::string r;
  for (size_t i = 0; i < Itens.size(); ++i) r += (i == 0 ? " WHERE " : " AND ") + Itens[i];
  return r;
}

TfrmPesquisa_Base::TfrmPesquisa_Base(TComponent* owner, std::string_view name) : TForm(owner, name) {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // closed only by its buttons and keys
  SetBounds(0, 0, 600, 440);
  ApplyLayout(*this, kLayout);
  edConteudo.SetCharCase(ecUpperCase);
  cmbOpcao.SetStyle(csDropDownList);
  cmbOpcao.SetItems({"Começando com", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  cmbCampo.SetStyle(csDropDownList);

  dsPesquisa.SetDataSet(&cdsPesquisa);
  dsPesquisa.AutoEdit = false;
  // A null field means the current row or the whole list changed, not one value; only then can the
  // counter differ.
  dsPesquisa.OnDataChange = [this](TDataSource&, TField* f) {
    if (!f) AtualizaContador();
  };
  dbgLista.SetDataSource(&dsPesquisa);
  dbgLista.SetReadOnly(true);
  dbgLista.SetLoadMask("Carregando dados ...");
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);

  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  edConteudo.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { edConteudoKeyDown(Key); };
  dbgLista.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgListaKeyDown(Key); };
  dbgLista.OnDblClick = [this](TComponent&) { dbgListaDblClick(); };
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { FormClose(); };
}

TfrmPesquisa_Base::~TfrmPesquisa_Base() = default;

std::string TfrmPesquisa_Base::Conteudo() const { return Trim(Utf8Upper(edConteudo.Text())); }

// With "ANA" typed, index 1 gives "%ANA%" and any other index "ANA%". An empty text would give a
// pattern of wildcards alone, so the dialogs test Conteudo first and leave the condition out.
std::string TfrmPesquisa_Base::Padrao() const {
  return cmbOpcao.ItemIndex() == 1 ? "%" + Conteudo() + "%" : Conteudo() + "%";
}

void TfrmPesquisa_Base::Colunas(const std::vector<std::tuple<std::string, std::string, int>>& colunas) {
  dbgLista.ClearColumns();
  for (const auto& [campo, titulo, largura] : colunas) dbgLista.AddColumn(campo, titulo, largura);
}

void TfrmPesquisa_Base::Pesquisa() {
  Tdm& d = dm();
  // Read into a scratch list first: a failed query leaves the grid as it was.
  TClientDataSet lido(nullptr, "cdsPesquisaLido");
  TConsultaPesquisa q;
  try {
    // Inside the try, so a failure while building the query is handled like one while running it.
    q = MontaSQL();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(q.SQL);
    for (const auto& [nome, valor] : q.Parametros) d.cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
    d.cdsGet_Data.OpenSetDataTo(lido);
  } catch (const EAbort&) {
    // An EAbort goes up as it is, without passing through FalhaPesquisa.
    throw;
  } catch (const std::exception&) {
    d.cdsGet_Data.Close();
    // The default FalhaPesquisa is a bare throw, which needs the exception still being handled:
    // call it only from inside this catch. If an override returns, the old rows stay.
    FalhaPesquisa();
    return;
  }
  Resultado->Close();
  Resultado->SetData(lido.TakeData());
  // The sort is set before First, so the current row is the first in sorted order. An empty Indice
  // leaves the list's present sort alone.
  if (!q.Indice.empty()) Resultado->SetIndexFieldNames(q.Indice);
  Resultado->First();
  btnok.SetEnabled(!Resultado->IsEmpty());
  AtualizaContador();
  dbgLista.SetFocus();
}

void TfrmPesquisa_Base::AtualizaContador() {
  // The list a picker of its own shows (its cdsLista) is destroyed before this base
  // and lets go of the source on its way (the source then tells its change): it is
  // not read then, half destroyed (a pure virtual call that aborted the server when
  // a session ended after a search of such a picker).
  if (!Resultado || !dsPesquisa.DataSet() || !Resultado->Active() || Resultado->IsEmpty()) {
    pnRecNo.SetCaption("0/0");
    return;
  }
  pnRecNo.SetCaption(std::to_string(Resultado->RecNo()) + "/" + std::to_string(Resultado->RecordCount()));
}

void TfrmPesquisa_Base::FormShow() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), SecaoPreferencia());
  for (auto& [opcao, combo] : Escolhas) {
    // Text that is no number reads as 0, and an index outside the combo falls back to the first
    // item: "5" with two items selects 0.
    int i = std::atoi(d.GetPreferencia(opcao, "0").c_str());
    combo->SetItemIndex(i >= 0 && i < static_cast<int>(combo->Items().size()) ? i : 0);
  }
  CarregaOutrasEscolhas();
  d.FechaPreferencias();
  AtualizaContador();
  // Comes last because a dialog may search here, and the search needs the restored match mode.
  AoMostrar();
}

// Nothing here looks at the modal result, so the choices are stored after "Cancelar" too. The
// section is loaded again because FormShow closed it.
void TfrmPesquisa_Base::FormClose() {
  Tdm& d = dm();
  const std::string secao = SecaoPreferencia();
  d.CarregaPreferencias(UsuarioAtualSessao(), secao);
  for (auto& [opcao, combo] : Escolhas)
    d.SetPreferencia(opcao, std::to_string(combo->ItemIndex() < 0 ? 0 : combo->ItemIndex()), secao, UsuarioAtualSessao());
  GravaOutrasEscolhas();
  d.GravaPreferencias();
}

void TfrmPesquisa_Base::edConteudoKeyDown(int& Key) {
  if (Key != vk::Return) return;
  // Key 0 marks the keystroke as used, so Enter is not handled a second time.
  Key = 0;
  if (EnterPesquisa) btnPesquisa.Click();
  else btnPesquisa.SetFocus();
}

void TfrmPesquisa_Base::dbgListaKeyDown(int& Key) {
  if (Key == vk::Return) {
    Key = 0;
    if (btnok.Enabled()) btnok.Click();
  } else if (Key == vk::Escape) {
    Key = 0;
    btncancel.Click();
  }
}

void TfrmPesquisa_Base::dbgListaDblClick() {
  // "Ok" is enabled only by a search that found rows, so a double click on an empty list does not
  // close the dialog.
  if (btnok.Enabled()) btnok.Click();
}

}  // namespace vel
