#include "admin/f_agravo.h"

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_teclas_itens.h"
#include "model/u_classe_agravo.h"
#include "model/u_classe_agravo_itens.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAgravo& frmAgravo() { return SessionInstance<TfrmAgravo>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAgravo", .Height = 540, .Width = 720, .Caption = ".: Cadastro de Agravos (Coleção de CIDs)"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {8, 6, 690, 390}},
    {.Name = "lblDE_AGRAVO", .Parent = "gbDados", .Bounds = {10, 4, 300, 17}},
    {.Name = "dbeDE_AGRAVO", .Parent = "gbDados", .Bounds = {10, 22, 520, 24}},
    {.Name = "pnCids", .Parent = "gbDados", .Bounds = {10, 54, 670, 320}},
    {.Name = "lblCids", .Parent = "pnCids", .Bounds = {0, 0, 300, 18}, .FontBold = true},
    {.Name = "sbCID_Incluir", .Parent = "pnCids", .Bounds = {0, 22, 140, 26}, .Tag = 55},
    {.Name = "sbCID_CID", .Parent = "pnCids", .Bounds = {146, 22, 120, 26}, .Tag = 55},
    {.Name = "sbCID_Excluir", .Parent = "pnCids", .Bounds = {272, 22, 140, 26}, .Tag = 55},
    // Its rows show while browsing too (a disabled grid is sent none): read-only
    // outside the edit state instead.
    {.Name = "dbgCids", .Parent = "pnCids", .Bounds = {0, 52, 670, 266}, .Tag = 88},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_AGRAVO", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_AGRAVO", .Title = "Descrição", .Width = 560},
};

constexpr TColumnRow kColunasCids[] = {
    {.Field = "CD_CID", .Title = "CID", .Width = 80},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 560},
};

}  // namespace

TfrmAgravo::TfrmAgravo(TComponent* owner)
    : TForm(owner, "frmAgravo"),
      TTelaCadastro(static_cast<TForm&>(*this)),
      itens_(cdsItAgravo, dbgCids, dmVel().sqlItAgravo, TAgravo_itens, "CD_AGRAVO") {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeDE_AGRAVO.SetDataSource(&dsCadastro);
  dbeDE_AGRAVO.SetDataField("DE_AGRAVO");
  dbeDE_AGRAVO.SetCharCase(ecUpperCase);
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };

  cdsItAgravo.SetProvider(&dmVel().dspItAgravo);
  dsItAgravo.SetDataSet(&cdsItAgravo);
  dbgCids.SetDataSource(&dsItAgravo);
  dbgCids.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  AddColumns(dbgCids, kColunasCids);
  dbgCids.Columns(1).ReadOnly = true;
  dbgCids.OnDrawColumnCell = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.Index() == 1) a.Color = clSilver;
  };
  ConfiguraEventosGrid(dbgCids);
  // A typed code is written as the table writes it ("a01" -> "A01.", "A011" ->
  // "A01.1") and looked up: its description, or the message and the code cleared.
  cdsItAgravo.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    regras_vel::LigaTexto(ds, "CD_CID", &TChange_principal::CorrigeCID);
    regras_vel::LigaRegra(ds, "CD_CID", &TChange_velantrio::CD_CID_OnChange);
  };
  cdsItAgravo.AfterOpen = [](TDataSet& ds) {
    TAgravo_itens.SetFieldsProperties(ds);
    // A new item is a stored row of the list with no code yet (below); Salvar
    // drops those left without one.
    ds.FieldByName("CD_CID").Props.Required = false;
    if (!ds.IsEmpty() && ds.FieldByName("CD_AGRAVO").IsNull()) ds.Cancel();
  };
  // The grid edits the rows the list holds, not a pending insert: a new item is
  // posted empty at once, so that its cell takes the code typed.
  cdsItAgravo.AfterInsert = [](TDataSet& ds) { ds.Post(); };
  cdsItAgravo.OnNewRecord = [this](TDataSet& ds) {
    TClientDataSet& m = Cadastro();
    const bool temAgravo = m.Active() && (m.State() == dsInsert || !m.IsEmpty());
    ds.FieldByName("CD_AGRAVO").SetValue(temAgravo ? m.FieldByName("CD_AGRAVO").Value() : Variant(0));
  };
  dbgCids.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (!itens_.Editaveis()) return;
    TeclaItens(cdsItAgravo, Key,
               {.Incluir = [this] { sbCID_IncluirClick(); },
                .Excluir = [this] { sbCID_ExcluirClick(); },
                .F2 = [this] { sbCID_CIDClick(); },
                .F4 = {},
                .F8 = {}});
  };
  sbCID_Incluir.OnClick = [this](TComponent&) { sbCID_IncluirClick(); };
  sbCID_CID.OnClick = [this](TComponent&) { sbCID_CIDClick(); };
  sbCID_Excluir.OnClick = [this](TComponent&) { sbCID_ExcluirClick(); };
}

TfrmAgravo::~TfrmAgravo() = default;

TClientDataSet& TfrmAgravo::Cadastro() { return dmVel().cdsAgravo; }
const TClasse_Base& TfrmAgravo::Classe() const { return TAgravo; }

TTextosCadastro TfrmAgravo::Textos() const {
  return {.Acao = "Cad_Agravo",
          .CampoChave = "CD_AGRAVO",
          .CampoNome = "DE_AGRAVO",
          .Relatorio = "agravo",
          .Titulo = "Relação de Agravos",
          .Colunas = {{"CD_AGRAVO", "Código", 22}, {"DE_AGRAVO", "Descrição", 160}}};
}

TComandoCadastro TfrmAgravo::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmAgravo::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TAgravo, 3, "AGRAVO", "DE_AGRAVO", Descricao);
}

void TfrmAgravo::AposRolar() { itens_.AoRolar(Cadastro()); }

void TfrmAgravo::AposInserir() {
  itens_.AoInserir();
  dbeDE_AGRAVO.SetFocus();
}

void TfrmAgravo::AposAlterar() { itens_.AoAlterar(Cadastro()); }

void TfrmAgravo::AposSalvar(bool Salvou) { itens_.AposSalvar(Salvou); }

bool TfrmAgravo::Verifica() {
  if (!Cadastro().Active()) return false;
  if (Trim(Valor("DE_AGRAVO")).empty()) return Falha("A descrição do agravo é obrigatória!", &dbeDE_AGRAVO);
  // A row left without a code is no item.
  itens_.RemoveSem("CD_CID");
  if (!cdsItAgravo.Active() || cdsItAgravo.IsEmpty()) {
    MensagemIcone("O agravo deve conter ao menos 1 CID!", mtWarning);
    dbgCids.SetFocus();
    return false;
  }
  return true;
}

std::vector<TClientDataSet*> TfrmAgravo::DatasetsGravacao() { return {&Cadastro(), &cdsItAgravo}; }

// The items go with the problem, in the same save.
bool TfrmAgravo::Exclui(std::vector<TClientDataSet*>& Gravar) {
  itens_.ExcluiTodos(Cadastro());
  Cadastro().Delete();
  Gravar = {&Cadastro(), &cdsItAgravo};
  return true;
}

std::string TfrmAgravo::PerguntaExclusao() { return "Deseja excluir o agravo " + Valor("DE_AGRAVO") + " ?"; }

void TfrmAgravo::sbCID_IncluirClick() {
  if (!itens_.Inclui()) return;
  PesquisaCampo("Doenças CID", "CID", "CD_CID", "DESCRICAO", cdsItAgravo.FieldByName("CD_CID"));
}

void TfrmAgravo::sbCID_CIDClick() {
  if (!itens_.Editaveis()) return;
  EditaOuIncluiItem(cdsItAgravo);
  PesquisaCampo("Doenças CID", "CID", "CD_CID", "DESCRICAO", cdsItAgravo.FieldByName("CD_CID"));
}

void TfrmAgravo::sbCID_ExcluirClick() { itens_.Exclui(); }

}  // namespace vel
