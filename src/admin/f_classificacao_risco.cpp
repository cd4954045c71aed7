#include "admin/f_classificacao_risco.h"

#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_risco.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmClassificacao_Risco& frmClassificacao_Risco() { return SessionInstance<TfrmClassificacao_Risco>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmClassificacao_Risco", .Caption = ".: Cadastro de Classificação de Riscos"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 640, 190}},
    {.Name = "lblDE_RISCO", .Parent = "gbDados", .Bounds = {10, 4, 200, 17}},
    {.Name = "dbeDE_RISCO", .Parent = "gbDados", .Bounds = {10, 22, 460, 24}},
    {.Name = "lblPRIORIDADE", .Parent = "gbDados", .Bounds = {480, 4, 60, 17}},
    {.Name = "dbePRIORIDADE",
     .Parent = "gbDados",
     .Bounds = {480, 22, 70, 24},
     .Hint = "Ordem crescente. Números menores serão listados primeiro..."},
    {.Name = "dbeCOR_GRID", .Parent = "gbDados", .Bounds = {10, 60, 150, 28}, .Tag = 1},
    {.Name = "btnBusca_Definir", .Parent = "gbDados", .Bounds = {170, 60, 240, 28}, .Tag = 55, .Enabled = false},
    {.Name = "btnBusca_ExcluirCor", .Parent = "gbDados", .Bounds = {420, 60, 210, 28}, .Tag = 1, .Enabled = false},
    {.Name = "lblESUS", .Parent = "gbDados", .Bounds = {10, 102, 200, 17}},
    {.Name = "dbcESUS_LOCAL_ALIMENTAR", .Parent = "gbDados", .Bounds = {10, 120, 220, 24}},
    {.Name = "chAtivo", .Parent = "gbDados", .Bounds = {250, 122, 100, 20}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_RISCO", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_RISCO", .Title = "Descrição", .Width = 480},
};

}  // namespace

TfrmClassificacao_Risco::TfrmClassificacao_Risco(TComponent* owner)
    : TForm(owner, "frmClassificacao_Risco"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDE_RISCO, "DE_RISCO"}, {&dbeCOR_GRID, "COR_GRID"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbeDE_RISCO.SetCharCase(ecUpperCase);
  dbeCOR_GRID.SetReadOnly(true);
  dbePRIORIDADE.SetDataSource(&dsCadastro);
  dbePRIORIDADE.SetDataField("PRIORIDADE");
  dbePRIORIDADE.SetDecimalPrecision(0);
  dbcESUS_LOCAL_ALIMENTAR.SetDataSource(&dsCadastro);
  dbcESUS_LOCAL_ALIMENTAR.SetDataField("FLG_CLASSIFICACAO_ESUS");
  dbcESUS_LOCAL_ALIMENTAR.SetItems({"BAIXA", "INTERMEDIÁRIA", "ALTA", "NÃO AGUDA"});
  dbcESUS_LOCAL_ALIMENTAR.Values = {"6", "7", "8", "9"};
  chAtivo.SetDataSource(&dsCadastro);
  chAtivo.SetDataField("FLG_ATIVO");
  chAtivo.ValueChecked = "S";
  chAtivo.ValueUnchecked = "N";
  // Levels no longer offered stay listed, in grey.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    TField* f = cdsLista.Active() ? cdsLista.FindField("FLG_ATIVO") : nullptr;
    a.FontColor = f && Trim(f->AsString()) == "N" ? clGray : clBlack;
  };
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TfrmClassificacao_Risco::~TfrmClassificacao_Risco() = default;

TClientDataSet& TfrmClassificacao_Risco::Cadastro() { return dmVel().cdsRisco; }
const TClasse_Base& TfrmClassificacao_Risco::Classe() const { return TRisco; }

TTextosCadastro TfrmClassificacao_Risco::Textos() const {
  return {.Acao = "Cad_Risco",
          .CampoChave = "CD_RISCO",
          .CampoNome = "DE_RISCO",
          .Relatorio = "classificacao_risco",
          .Titulo = "Tabela de Classificação de Risco",
          .Colunas = {{"CD_RISCO", "Código", 22}, {"DE_RISCO", "Descrição", 160}}};
}

TComandoCadastro TfrmClassificacao_Risco::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmClassificacao_Risco::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TRisco, 3, "RISCO", "DE_RISCO", Descricao);
}

bool TfrmClassificacao_Risco::Verifica() {
  if (Trim(Valor("DE_RISCO")).empty()) return Falha("A descrição do risco é obrigatória!", &dbeDE_RISCO);
  return true;
}

std::string TfrmClassificacao_Risco::PerguntaExclusao() { return "Deseja excluir o risco " + Valor("DE_RISCO") + " ?"; }

void TfrmClassificacao_Risco::AposInserir() { cor.NovoRegistro(); }

void TfrmClassificacao_Risco::AposAlterar() {
  cor.Pinta();
  cor.Botoes(true);
}

void TfrmClassificacao_Risco::AposRolar() {
  cor.Botoes(false);
  cor.Pinta();
}

}  // namespace vel
