/*
 * Maintains prescription models and their items, leaving the general work of a master and detail
 * screen to TCadastroModelo. This class contributes the family description, the layout and
 * columns, the two datasets and the item editing. An item holds either a product or a service:
 * choosing one clears the other. Item commands first check that the detail dataset is open, then
 * put the row in edit or insert state before writing to it. Callers may set vModulo and vCD_MEDICO
 * beforehand to have new models marked with them.
 */
#include "documents/administration/f_prescricao_modelo.h"

#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/f_pesquisa_produto_generica.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "model/u_classe_prescricao_modelo.h"
#include "model/u_classe_prescricao_modelo_item.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPrescricao_Modelo& frmPrescricao_Modelo() { return SessionInstance<TfrmPrescricao_Modelo>(); }

namespace {

// Describes the model table to the base class. Key and description fields are named at the top,
// again in .Textos and again in its search columns, so renaming a field means changing each of
// them and kColunas too.
const TFamiliaCadastroModelo kFamiliaPrescricaoModelo{
    .Chave = "CD_PRESCRICAO_MODELO",
    .Descricao = "DE_PRESCRICAO_MODELO",
    .Tabela = "PRESCRICAO_MODELO",
    .Modelo = &TPrescricao_modelo,
    .Itens = &TPrescricao_modelo_item,
    .Textos = {.Acao = "",
               .CampoChave = "CD_PRESCRICAO_MODELO",
               .CampoNome = "DE_PRESCRICAO_MODELO",
               .MsgExcluir = "Impossível excluir o registro",
               .Relatorio = "teste",
               .Titulo = "Modelos de Prescrição Médica",
               .Colunas = {{"CD_PRESCRICAO_MODELO", "Código", 25}, {"DE_PRESCRICAO_MODELO", "Descrição", 160}}}};

// pnFiltros and tsCadastro have no row of their own here; they must already exist under those
// names when the layout is applied. The item editors start at 286, just below the grid, which ends
// at 282 (132 + 150).
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPrescricao_Modelo", .Caption = ".: Cadastro de Modelos de Prescrição Médica"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edPesquisa", .Parent = "pnFiltros", .Bounds = {8, 22, 540, 24}, .Tag = 3},
    {.Name = "lblStatus", .Parent = "tsCadastro", .Bounds = {8, 2, 400, 17}, .FontBold = true},
    {.Name = "lblDescricao", .Parent = "tsCadastro", .Bounds = {8, 22, 200, 17}},
    {.Name = "dbeDE_PRESCRICAO_MODELO", .Parent = "tsCadastro", .Bounds = {8, 40, 380, 24}},
    {.Name = "chPublico", .Parent = "tsCadastro", .Bounds = {396, 40, 240, 22}},
    {.Name = "lblPublico", .Parent = "tsCadastro", .Bounds = {396, 62, 270, 17}},
    {.Name = "lblItens", .Parent = "tsCadastro", .Bounds = {8, 84, 100, 17}, .FontBold = true},
    {.Name = "btnIncluirItem", .Parent = "tsCadastro", .Bounds = {8, 102, 128, 26}, .Tag = 55},
    {.Name = "btnExcluirItem", .Parent = "tsCadastro", .Bounds = {140, 102, 128, 26}, .Tag = 55},
    {.Name = "btnProduto", .Parent = "tsCadastro", .Bounds = {272, 102, 120, 26}, .Tag = 55},
    {.Name = "btnServico", .Parent = "tsCadastro", .Bounds = {396, 102, 120, 26}, .Tag = 55},
    {.Name = "btnAplicacaoItem", .Parent = "tsCadastro", .Bounds = {520, 102, 130, 26}, .Tag = 55},
    {.Name = "dbgItens", .Parent = "tsCadastro", .Bounds = {8, 132, 740, 150}, .Tag = 9},
    {.Name = "lblQuantidade", .Parent = "tsCadastro", .Bounds = {8, 286, 90, 17}},
    {.Name = "dbeQUANTIDADE", .Parent = "tsCadastro", .Bounds = {8, 304, 80, 24}},
    {.Name = "lblRepetir", .Parent = "tsCadastro", .Bounds = {96, 286, 60, 17}},
    {.Name = "dbeREPETIR", .Parent = "tsCadastro", .Bounds = {96, 304, 56, 24}},
    {.Name = "lblIntervalo", .Parent = "tsCadastro", .Bounds = {160, 286, 80, 17}},
    {.Name = "dbeREPETIR_INTERVALO", .Parent = "tsCadastro", .Bounds = {160, 304, 56, 24}},
    {.Name = "dbcREPETIR_INTERVALOR_TIPO", .Parent = "tsCadastro", .Bounds = {220, 304, 56, 24}},
    {.Name = "lblAplicacao", .Parent = "tsCadastro", .Bounds = {284, 286, 80, 17}},
    {.Name = "dbeCD_APLICACAO", .Parent = "tsCadastro", .Bounds = {284, 304, 60, 24}},
    {.Name = "lblObservacao", .Parent = "tsCadastro", .Bounds = {352, 286, 100, 17}},
    {.Name = "dbeOBSERVACAO", .Parent = "tsCadastro", .Bounds = {352, 304, 396, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_PRESCRICAO_MODELO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_PRESCRICAO_MODELO", .Title = "Descrição", .Width = 520},
};

// The item key stays in the grid, hidden and with no width. The description of the application has
// an empty title because it reads as a continuation of the code to its left. Interval and interval
// type are missing here and can be seen only in the editors below the grid.
constexpr TColumnRow kItensPrescricaoModelo[] = {
    {.Field = "CD_PRESCRICAO_ITEM", .Title = "Item", .Width = 0, .Visible = false},
    {.Field = "CADPRO", .Title = "Produto", .Width = 90},
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 55},
    {.Field = "DISC1", .Title = "Descrição", .Width = 220},
    {.Field = "UNID1", .Title = "Unidade", .Width = 55},
    {.Field = "QUANTIDADE", .Title = "Quantidade", .Width = 70},
    {.Field = "REPETIR", .Title = "Repetir", .Width = 50},
    {.Field = "OBSERVACAO", .Title = "Observação", .Width = 110},
    {.Field = "CD_APLICACAO", .Title = "Aplicação", .Width = 55},
    {.Field = "DE_APLICACAO", .Title = "", .Width = 80},
};

}  // namespace

TfrmPrescricao_Modelo::TfrmPrescricao_Modelo(TComponent* owner)
    : TCadastroModelo(owner, "frmPrescricao_Modelo", kFamiliaPrescricaoModelo) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  Liga();
  AddColumns(dbgItens, kItensPrescricaoModelo);
  // These editors share the grid's data source, so they show and change the row selected in it;
  // moving in the grid moves them too.
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeQUANTIDADE, "QUANTIDADE"},
                          {&dbeREPETIR, "REPETIR"},
                          {&dbeREPETIR_INTERVALO, "REPETIR_INTERVALO"},
                          {&dbeCD_APLICACAO, "CD_APLICACAO"},
                          {&dbeOBSERVACAO, "OBSERVACAO"}}) {
    e->SetDataSource(&dsItens);
    e->SetDataField(campo);
  }
  dbcREPETIR_INTERVALOR_TIPO.SetDataSource(&dsItens);
  // The field name is spelled with INTERVALOR, unlike REPETIR_INTERVALO, and has to stay so to
  // match the dataset's field.
  dbcREPETIR_INTERVALOR_TIPO.SetDataField("REPETIR_INTERVALOR_TIPO");
  dbcREPETIR_INTERVALOR_TIPO.SetItems({"D", "H", "M"});
  btnIncluirItem.OnClick = Handler(this, &TfrmPrescricao_Modelo::btnIncluirItemClick);
  // A row being inserted is not in the dataset yet, so it is cancelled; deleting is for rows
  // already there. With no rows or a closed dataset, nothing happens.
  btnExcluirItem.OnClick = [this](TComponent&) {
    TClientDataSet& i = Itens();
    if (!i.Active()) return;
    if (i.State() == dsInsert) i.Cancel();
    else if (!i.IsEmpty()) i.Delete();
  };
  btnProduto.OnClick = Handler(this, &TfrmPrescricao_Modelo::btnProdutoClick);
  btnServico.OnClick = Handler(this, &TfrmPrescricao_Modelo::btnServicoClick);
  btnAplicacaoItem.OnClick = Handler(this, &TfrmPrescricao_Modelo::btnAplicacaoItemClick);
  dbgItens.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // Function key codes are consecutive, so F2 to F4 are counted from F1.
    constexpr int kF2 = vk::F1 + 1, kF3 = vk::F1 + 2, kF4 = vk::F1 + 3;
    TClientDataSet& i = Itens();
    if (Key == kF2) btnProdutoClick();
    else if (Key == kF3) btnServicoClick();
    else if (Key == kF4) btnAplicacaoItemClick();
    else if (Key == vk::Insert) btnIncluirItemClick();
    else if (Key == vk::Up) PostaItem();
    else if (Key == vk::Delete) btnExcluirItem.Click();
    else if (Key == vk::Down) {
      // Read before posting, because posting returns the dataset to browse state. Otherwise one
      // press of Down on the last row would post it and append another at once. In browse state a
      // new row comes only from the last one, such as row 3 of 3, and an empty list gets none this
      // way.
      const bool editando = i.State() != dsBrowse;
      if (editando && !PostaItem()) return;
      if (!editando && !i.IsEmpty() && i.RecNo() == i.RecordCount()) i.Append();
    } else return;
    // Marks the key as used, so it is not processed a second time. Keys not listed above return
    // earlier and keep their usual effect.
    Key = 0;
  };
}

// Both datasets belong to the session's data module, not to this form, so their position and state
// are visible to other code that uses them.
TClientDataSet& TfrmPrescricao_Modelo::Cadastro() { return dm().cdsMPre; }
TClientDataSet& TfrmPrescricao_Modelo::Itens() { return dm().cdsItMPre; }

// The base class fills in its part first, then the caller's module and professional are written
// over it. Blank values are skipped, leaving those fields as the base left them.
void TfrmPrescricao_Modelo::AposInserir() {
  TCadastroModelo::AposInserir();
  TClientDataSet& m = Cadastro();
  if (!Trim(vModulo).empty()) m.FieldByName("FLG_MODULO").SetAsString(Trim(vModulo));
  const bool temMedico = !Trim(vCD_MEDICO).empty();
  if (temMedico) m.FieldByName("CD_MEDICO").SetAsString(Trim(vCD_MEDICO));
  // A model of nobody is public already: the box has nothing to decide.
  chPublico.SetEnabled(temMedico);
  lblStatus.SetCaption("Incluindo modelo de receita");
}

void TfrmPrescricao_Modelo::AposAlterar() {
  TCadastroModelo::AposAlterar();
  // An earlier insertion without a professional may have disabled the box, so it is enabled again
  // here.
  chPublico.SetEnabled(true);
  lblStatus.SetCaption("Alterando modelo de receita médica");
}

// Returns true only when a product was written to the item. The search comes before EditaItem, so
// closing it without a choice leaves the row and its state untouched.
bool TfrmPrescricao_Modelo::EscolheProduto() {
  TfrmPesq_Produto_Generica& f = frmPesq_Produto_Generica();
  f.vSomenteAtivos = "T";
  if (f.ShowModal() != mrOk || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty()) return false;
  const std::string cadpro = Trim(f.cdsPesquisa.FieldByName("CADPRO").AsString());
  if (cadpro.empty()) return false;
  TClientDataSet& i = Itens();
  EditaItem();
  // Clearing the service keeps the item to one kind; btnServicoClick does the reverse with CADPRO.
  i.FieldByName("CD_SERVICO").Clear();
  i.FieldByName("CADPRO").SetAsString(cadpro);
  dbgItens.SetFocus();
  return true;
}

void TfrmPrescricao_Modelo::btnIncluirItemClick() {
  TClientDataSet& i = Itens();
  // The row in progress has to be posted first; if PostaItem refuses, no new row is started and
  // the user stays on the old one.
  if (!i.Active() || !PostaItem()) return;
  i.Append();
  // The result is not needed: without a product the appended row stays open, and a service can
  // still be chosen for it.
  EscolheProduto();
}

void TfrmPrescricao_Modelo::btnProdutoClick() {
  if (!Itens().Active()) return;
  EscolheProduto();
}

void TfrmPrescricao_Modelo::btnServicoClick() {
  TClientDataSet& i = Itens();
  if (!i.Active()) return;
  // The search below receives the dataset's own field to fill, so the row must be in edit state
  // before it starts.
  EditaItem();
  i.FieldByName("CADPRO").Clear();
  PesquisaCampo("Cadastros de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", i.FieldByName("CD_SERVICO"));
}

void TfrmPrescricao_Modelo::btnAplicacaoItemClick() {
  TClientDataSet& i = Itens();
  if (!i.Active()) return;
  // Needed for the same reason as in btnServicoClick. An application goes with either kind of
  // item, so neither product nor service is cleared.
  EditaItem();
  PesquisaCampo("Aplicação de Medicação", "APLICACAO_MEDICACAO", "CD_APLICACAO", "DE_APLICACAO",
                i.FieldByName("CD_APLICACAO"));
}

}  // namespace vel
