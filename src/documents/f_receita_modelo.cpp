/*
 * Turns the general model register into the one for prescription models by supplying its table
 * names, screen layout, grid columns and search commands. The constructor wires the item dataset
 * to the shared data module first and then lets the base class connect itself through the virtual
 * Cadastro and Itens. The model header lives in TdmVel, the item rows in the form. Items are
 * entered from the grid's keys, the edits below it or the medication search, and the last writes
 * its pick into the current item row.
 */
#include "documents/f_receita_modelo.h"

#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/f_pesquisa_produtos_receita.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_receita_modelo.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmReceita_Modelo& frmReceita_Modelo() { return SessionInstance<TfrmReceita_Modelo>(); }

namespace {

// The key and description columns are spelled out again in Textos and Colunas, and once more in
// kColunas. Renaming a column means changing these places together, since they are plain strings
// that the compiler does not check against each other.
const TFamiliaCadastroModelo kFamiliaReceitaModelo{
    .Chave = "CD_RECEITA_MODELO",
    .Descricao = "DE_RECEITA_MODELO",
    .Tabela = "RECEITA_MODELO",
    .Modelo = &TReceita_modelo,
    .Itens = &TReceita_modelo_item,
    .Textos = {.Acao = "",
               .CampoChave = "CD_RECEITA_MODELO",
               .CampoNome = "DE_RECEITA_MODELO",
               .Relatorio = "receita_modelo",
               .Titulo = "Modelos de Receita Médica",
               .Colunas = {{"CD_RECEITA_MODELO", "Código", 25}, {"DE_RECEITA_MODELO", "Descrição", 160}}}};

// Rows find their control by the name string it was constructed with, so renaming a control means
// renaming its row. Bounds are left, top, width and height. The item area is stacked by hand: the
// grid starts at 164 and is 130 high, ending at 294, and the labels below start at 298. A taller
// grid needs the labels and edits moved down by the same amount.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmReceita_Modelo", .Caption = ".: Cadastro de Modelos de Receita Médica"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisa", .Parent = "pnFiltros", .Bounds = {8, 22, 540, 24}, .Tag = 3},
    {.Name = "lblDescricao", .Parent = "tsCadastro", .Bounds = {8, 6, 200, 17}},
    {.Name = "dbeDE_RECEITA_MODELO", .Parent = "tsCadastro", .Bounds = {8, 24, 380, 24}},
    {.Name = "chPublico", .Parent = "tsCadastro", .Bounds = {396, 24, 240, 22}},
    {.Name = "lblPublico", .Parent = "tsCadastro", .Bounds = {396, 46, 270, 17}},
    {.Name = "lblObservacao", .Parent = "tsCadastro", .Bounds = {8, 52, 200, 17}},
    {.Name = "dbmOBSERVACAO", .Parent = "tsCadastro", .Bounds = {8, 70, 650, 40}},
    {.Name = "lblTeclas", .Parent = "tsCadastro", .Bounds = {8, 116, 650, 17}},
    {.Name = "btnMedicamentos", .Parent = "tsCadastro", .Bounds = {8, 134, 150, 26}, .Tag = 55},
    {.Name = "btnAplicacao", .Parent = "tsCadastro", .Bounds = {162, 134, 170, 26}, .Tag = 55},
    {.Name = "dbgItens", .Parent = "tsCadastro", .Bounds = {8, 164, 650, 130}, .Tag = 9},
    {.Name = "lblQtd", .Parent = "tsCadastro", .Bounds = {8, 298, 90, 17}},
    {.Name = "dbeQTD", .Parent = "tsCadastro", .Bounds = {8, 316, 80, 24}},
    {.Name = "lblPosologia", .Parent = "tsCadastro", .Bounds = {96, 298, 100, 17}},
    {.Name = "dbePOSOLOGIA", .Parent = "tsCadastro", .Bounds = {96, 316, 420, 24}},
    {.Name = "lblAplicacaoItem", .Parent = "tsCadastro", .Bounds = {522, 298, 100, 17}},
    {.Name = "dbeCD_APLICACAO", .Parent = "tsCadastro", .Bounds = {522, 316, 70, 24}},
};

// Columns of the screen grid. Their widths are independent of the 25 and 160 given in Textos
// above, so a column wanted in both places has to be added to both.
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_RECEITA_MODELO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_RECEITA_MODELO", .Title = "Descrição", .Width = 520},
};

// CADPRO and CD_MEDICAMENTO are the two ways an item names its medication. They stay hidden
// because the user reads DISC1 and UNID1 instead. The two columns titled "Descrição" are
// different: DISC1 describes the medication, DE_APLICACAO the application.
constexpr TColumnRow kItensReceitaModelo[] = {
    {.Field = "CD_ITEM", .Title = "Item", .Width = 0, .Visible = false},
    {.Field = "CADPRO", .Title = "Código", .Width = 0, .Visible = false},
    {.Field = "CD_MEDICAMENTO", .Title = "Med. Outros", .Width = 0, .Visible = false},
    {.Field = "DISC1", .Title = "Descrição", .Width = 230},
    {.Field = "UNID1", .Title = "Unidade", .Width = 55},
    {.Field = "QTD", .Title = "Quantidade", .Width = 70},
    {.Field = "POSOLOGIA", .Title = "Posologia", .Width = 170},
    {.Field = "CD_APLICACAO", .Title = "Aplicação", .Width = 55},
    {.Field = "DE_APLICACAO", .Title = "Descrição", .Width = 70},
};

}  // namespace

TfrmReceita_Modelo::TfrmReceita_Modelo(TComponent* owner)
    : TCadastroModelo(owner, "frmReceita_Modelo", kFamiliaReceitaModelo) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  TdmVel& v = dmVel();
  v.LigaItensModelo(cdsItMRec);
  cdsItMRec.SetProvider(&v.dspItMRec);
  // Called here and not from the base constructor: while the base is being built, virtual calls do
  // not reach this class's Cadastro and Itens, and cdsItMRec does not exist yet. The provider is
  // set before it so the base is handed a dataset already wired.
  Liga();
  dbmOBSERVACAO.SetDataSource(&dsCadastro);
  dbmOBSERVACAO.SetDataField("OBSERVACAO");
  AddColumns(dbgItens, kItensReceitaModelo);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeQTD, "QTD"},
                          {&dbePOSOLOGIA, "POSOLOGIA"},
                          {&dbeCD_APLICACAO, "CD_APLICACAO"}}) {
    e->SetDataSource(&dsItens);
    e->SetDataField(campo);
  }
  dbePOSOLOGIA.SetCharCase(ecUpperCase);
  btnMedicamentos.OnClick = [this](TComponent&) { btnMedicamentosClick(); };
  btnAplicacao.OnClick = [this](TComponent&) {
    // An empty dataset is refused only in browse state. A first item still being inserted has no
    // posted row, but its state is not dsBrowse, so it can already receive an application.
    if (!cdsItMRec.Active() || (cdsItMRec.State() == dsBrowse && cdsItMRec.IsEmpty())) return;
    // The search below is handed the field itself to fill, and a field cannot be written while its
    // dataset is browsing.
    EditaRegistro(cdsItMRec);
    PesquisaCampo("Aplicação", "APLICACAO_MEDICACAO", "CD_APLICACAO", "DE_APLICACAO", cdsItMRec.FieldByName("CD_APLICACAO"));
  };
  dbgItens.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // Function key codes are consecutive, so F1 + 1 is F2 and F1 + 7 is F8.
    constexpr int kF2 = vk::F1 + 1, kF8 = vk::F1 + 7;
    if (Key == kF2) btnMedicamentosClick();
    else if (Key == kF8) btnAplicacao.Click();
    else if (Key == vk::Insert && PostaItem()) cdsItMRec.Append();
    else if (Key == vk::Up) PostaItem();
    else if (Key == vk::Delete && TemLinhaAtual(cdsItMRec)) cdsItMRec.Delete();
    else if (Key == vk::Down) {
      // Read before PostaItem, which takes the dataset out of editing. With 3 rows and the last
      // one being edited, Down posts row 3 and stops there; a second Down finds browse state and
      // RecNo 3 equal to RecordCount 3, and appends row 4. Testing the state after posting would
      // do both on one key.
      const bool editando = cdsItMRec.State() != dsBrowse;
      if (editando && !PostaItem()) return;
      if (!editando && !cdsItMRec.IsEmpty() && cdsItMRec.RecNo() == cdsItMRec.RecordCount()) cdsItMRec.Append();
    } else return;
    // Reached when a branch handled the key. The returns above leave Key as it was, so other keys,
    // and Down on a row that could not be posted, go on to the grid.
    Key = 0;
  };
}

TClientDataSet& TfrmReceita_Modelo::Cadastro() { return dmVel().cdsMRec; }

// Static, so the command can be built without an instance of the form. Blank or spaces-only text
// takes query 0 with no search condition. Otherwise the text is trimmed and upper-cased, so "
// amox " is searched as "AMOX" on DE_RECEITA_MODELO over query 3.
TComandoCadastro TfrmReceita_Modelo::Pesquisa(const std::string& Texto) {
  const std::string t = Utf8Upper(Trim(Texto));
  if (t.empty()) return {TReceita_modelo.Get_SQL(0)};
  TComandoCadastro q{TReceita_modelo.Get_SQL(3)};
  q.Busca("DE_RECEITA_MODELO", t, "RECEITA_MODELO", "DE_RECEITA_MODELO");
  return q;
}

std::string TfrmReceita_Modelo::PerguntaExclusao() { return "Deseja excluir o modelo " + Valor("DE_RECEITA_MODELO") + " ?"; }

void TfrmReceita_Modelo::btnMedicamentosClick() {
  if (!cdsItMRec.Active()) return;
  TfrmPesq_Produto_Receita& f = frmPesq_Produto_Receita();
  // The search form is obtained by reference and may have served another caller, so its vTipo is
  // emptied before showing it.
  f.vTipo.clear();
  if (f.ShowModal() != mrOk || !f.cdsLista.Active() || f.cdsLista.IsEmpty()) return;
  // Done after the pick is confirmed, so a cancelled or empty search leaves the item row
  // untouched.
  EditaItem();
  const std::string cadpro = Trim(f.cdsLista.FieldByName("CADPRO").AsString());
  // The product code wins when the picked row has one; CD_MEDICAMENTO is used when CADPRO is blank
  // or just spaces.
  if (!cadpro.empty()) cdsItMRec.FieldByName("CADPRO").SetAsString(cadpro);
  else cdsItMRec.FieldByName("CD_MEDICAMENTO").SetValue(f.cdsLista.FieldByName("CD_MEDICAMENTO").Value());
  cdsItMRec.FieldByName("CD_APLICACAO").SetValue(f.cdsLista.FieldByName("CD_APLICACAO").Value());
  dbgItens.Refresh();
}

}  // namespace vel
