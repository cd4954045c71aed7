#include "transport/f_tipo_agendamento_transp.h"

#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_agendatransp_tipo.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmTipo_Agendamento_Transp& frmTipo_Agendamento_Transp() { return SessionInstance<TfrmTipo_Agendamento_Transp>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTipo_Agendamento_Transp", .Caption = ".: Tipos de Vaga para Agendamento de Transporte"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 640, 180}},
    {.Name = "lblCD_AGENDATRANSP_TIPO", .Parent = "gbDados", .Bounds = {10, 4, 100, 17}},
    {.Name = "dbeCD_AGENDATRANSP_TIPO", .Parent = "gbDados", .Bounds = {10, 22, 80, 24}, .Tag = 1},
    {.Name = "lblDE_AGENDATRANSP_TIPO", .Parent = "gbDados", .Bounds = {10, 52, 200, 17}},
    {.Name = "dbeDE_AGENDATRANSP_TIPO", .Parent = "gbDados", .Bounds = {10, 70, 610, 24}},
    {.Name = "btnDefinirCor", .Parent = "gbDados", .Bounds = {10, 106, 250, 28}, .Enabled = false},
    {.Name = "dbeCOR_GRID", .Parent = "gbDados", .Bounds = {266, 108, 110, 24}, .Tag = 1},
    {.Name = "btnRemoverCor", .Parent = "gbDados", .Bounds = {382, 106, 246, 28}, .Enabled = false},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_AGENDATRANSP_TIPO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_AGENDATRANSP_TIPO", .Title = "Descrição", .Width = 480},
};

}  // namespace

TfrmTipo_Agendamento_Transp::TfrmTipo_Agendamento_Transp(TComponent* owner)
    : TForm(owner, "frmTipo_Agendamento_Transp"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(10);
  LigaEditPesquisa(edNome, *this);
  for (auto [e, campo] : {std::pair{&dbeCD_AGENDATRANSP_TIPO, "CD_AGENDATRANSP_TIPO"},
                          {&dbeDE_AGENDATRANSP_TIPO, "DE_AGENDATRANSP_TIPO"},
                          {&dbeCOR_GRID, "COR_GRID"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbeDE_AGENDATRANSP_TIPO.SetCharCase(ecUpperCase);
}

TfrmTipo_Agendamento_Transp::~TfrmTipo_Agendamento_Transp() = default;

TClientDataSet& TfrmTipo_Agendamento_Transp::Cadastro() { return dmVel().cdsTipTrans; }
const TClasse_Base& TfrmTipo_Agendamento_Transp::Classe() const { return TAgendatransp_tipo; }

TTextosCadastro TfrmTipo_Agendamento_Transp::Textos() const {
  return {.Acao = "Tra_Tipo_Agenda",
          .CampoChave = "CD_AGENDATRANSP_TIPO",
          .CampoNome = "DE_AGENDATRANSP_TIPO",
          .Relatorio = "tipo_transporte",
          .Titulo = "Relação de Tipos de Vaga para Agendamento de Transporte",
          .Colunas = {{"CD_AGENDATRANSP_TIPO", "Código", 25}, {"DE_AGENDATRANSP_TIPO", "Descrição", 160}}};
}

TComandoCadastro TfrmTipo_Agendamento_Transp::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmTipo_Agendamento_Transp::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TAgendatransp_tipo, 3, "AGENDATRANSP_TIPO", "DE_AGENDATRANSP_TIPO", Descricao);
}

bool TfrmTipo_Agendamento_Transp::Verifica() {
  if (!Cadastro().Active()) return false;
  if (Trim(Valor("DE_AGENDATRANSP_TIPO")).empty())
    return Falha("A descrição do tipo é obrigatória!", &dbeDE_AGENDATRANSP_TIPO);
  return true;
}

std::string TfrmTipo_Agendamento_Transp::PerguntaExclusao() {
  return "Deseja excluir o tipo de agendamento " + Valor("DE_AGENDATRANSP_TIPO") + " ?";
}

void TfrmTipo_Agendamento_Transp::AposInserir() { cor.NovoRegistro(); }
void TfrmTipo_Agendamento_Transp::AposAlterar() { cor.Botoes(true); }
void TfrmTipo_Agendamento_Transp::AposRolar() {
  cor.Botoes(false);
  cor.Pinta();
}

}  // namespace vel
