#include "referrals/f_status_encaminhamento.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_enca_status.h"
#include "model/u_classe_enca_tipo_vaga.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmStatus_Encaminhamento& frmStatus_Encaminhamento() { return SessionInstance<TfrmStatus_Encaminhamento>(); }
TfrmTipo_Vaga_Encaminhamento& frmTipo_Vaga_Encaminhamento() { return SessionInstance<TfrmTipo_Vaga_Encaminhamento>(); }

namespace {

constexpr TLayoutRow kLayoutStatus[] = {
    {.Name = "frmStatus_Encaminhamento", .Caption = ".: Status para Guias de Encaminhamento"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 640, 180}},
    {.Name = "lblID_ENCA_STATUS", .Parent = "gbDados", .Bounds = {10, 4, 100, 17}},
    {.Name = "dbeID_ENCA_STATUS", .Parent = "gbDados", .Bounds = {10, 22, 80, 24}},
    {.Name = "lblCodigoAutomatico", .Parent = "gbDados", .Bounds = {96, 26, 200, 17}, .FontSize = 8},
    {.Name = "lblDE_ENCA_STATUS", .Parent = "gbDados", .Bounds = {10, 52, 200, 17}},
    {.Name = "dbeDE_ENCA_STATUS", .Parent = "gbDados", .Bounds = {10, 70, 610, 24}},
    {.Name = "btnDefinirCor", .Parent = "gbDados", .Bounds = {10, 106, 250, 28}, .Enabled = false},
    {.Name = "dbeCOR_GRID", .Parent = "gbDados", .Bounds = {266, 108, 140, 24}, .Tag = 1},
    {.Name = "btnRemoverCor", .Parent = "gbDados", .Bounds = {412, 106, 208, 28}, .Enabled = false},
};

constexpr TLayoutRow kLayoutVaga[] = {
    {.Name = "frmTipo_Vaga_Encaminhamento", .Caption = ".: Cadastro de Tipos de Vagas para Encaminhamento/Solicitação"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 640, 110}},
    {.Name = "lblCD_ENCA_TIPO_VAGA", .Parent = "gbDados", .Bounds = {10, 4, 100, 17}},
    {.Name = "dbeCD_ENCA_TIPO_VAGA", .Parent = "gbDados", .Bounds = {10, 22, 80, 24}},
    {.Name = "lblCodigoAutomatico", .Parent = "gbDados", .Bounds = {96, 26, 200, 17}, .FontSize = 8},
    {.Name = "lblDE_ENCA_TIPO_VAGA", .Parent = "gbDados", .Bounds = {10, 52, 200, 17}},
    {.Name = "dbeDE_ENCA_TIPO_VAGA", .Parent = "gbDados", .Bounds = {10, 70, 610, 24}},
};

constexpr TColumnRow kColunasStatus[] = {
    {.Field = "ID_ENCA_STATUS",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_ENCA_STATUS", .Title = "Descrição", .Width = 480},
};
constexpr TColumnRow kColunasVaga[] = {
    {.Field = "CD_ENCA_TIPO_VAGA", .Title = "Código", .Width = 70},
    {.Field = "DE_ENCA_TIPO_VAGA", .Title = "Descrição", .Width = 480},
};

}  // namespace

// --- statuses ---

TfrmStatus_Encaminhamento::TfrmStatus_Encaminhamento(TComponent* owner)
    : TForm(owner, "frmStatus_Encaminhamento"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayoutStatus);
  AddColumns(dbgLista, kColunasStatus);
  dbgLista.SetPageSize(10);
  LigaEditPesquisa(edNome, *this);
  for (auto [e, campo] : {std::pair{&dbeID_ENCA_STATUS, "ID_ENCA_STATUS"},
                          {&dbeDE_ENCA_STATUS, "DE_ENCA_STATUS"},
                          {&dbeCOR_GRID, "COR_GRID"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  dbeCOR_GRID.SetCharCase(ecNormal);
}

TfrmStatus_Encaminhamento::~TfrmStatus_Encaminhamento() = default;

TClientDataSet& TfrmStatus_Encaminhamento::Cadastro() { return dmVel().cdsEncSta; }
const TClasse_Base& TfrmStatus_Encaminhamento::Classe() const { return TEnca_status; }

TTextosCadastro TfrmStatus_Encaminhamento::Textos() const {
  return {.Acao = "Ate_Tabela_Status",
          .CampoChave = "ID_ENCA_STATUS",
          .CampoNome = "DE_ENCA_STATUS",
          .Relatorio = "status_enca",
          .Titulo = "Tabela de Status para Guias de Encaminhamento",
          .Colunas = {{"ID_ENCA_STATUS", "Código", 25}, {"DE_ENCA_STATUS", "Descrição", 160}}};
}

TComandoCadastro TfrmStatus_Encaminhamento::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmStatus_Encaminhamento::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TEnca_status, 3, "ENCA_STATUS", "DE_ENCA_STATUS", Descricao);
}

bool TfrmStatus_Encaminhamento::Verifica() {
  TClientDataSet& cds = Cadastro();
  if (!cds.Active()) return false;
  if (cds.FieldByName("ID_ENCA_STATUS").IsNull() || Trim(Valor("ID_ENCA_STATUS")).empty())
    return Falha("O código do status é obrigatório !", &dbeID_ENCA_STATUS);
  if (Trim(Valor("DE_ENCA_STATUS")).empty()) return Falha("A descrição do status é obrigatória!", &dbeDE_ENCA_STATUS);
  return true;
}

std::string TfrmStatus_Encaminhamento::PerguntaExclusao() {
  return "Deseja excluir o status " + Valor("DE_ENCA_STATUS") + " ?";
}

void TfrmStatus_Encaminhamento::AposInserir() {
  cor.NovoRegistro();
  dbeDE_ENCA_STATUS.SetFocus();
}

void TfrmStatus_Encaminhamento::AposAlterar() { cor.Botoes(true); }

void TfrmStatus_Encaminhamento::AposRolar() {
  cor.Botoes(false);
  cor.Pinta();
}

// --- vacancy types ---

TfrmTipo_Vaga_Encaminhamento::TfrmTipo_Vaga_Encaminhamento(TComponent* owner)
    : TForm(owner, "frmTipo_Vaga_Encaminhamento"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayoutVaga);
  AddColumns(dbgLista, kColunasVaga);
  dbgLista.SetPageSize(10);
  LigaEditPesquisa(edNome, *this);
  for (auto [e, campo] :
       {std::pair{&dbeCD_ENCA_TIPO_VAGA, "CD_ENCA_TIPO_VAGA"}, {&dbeDE_ENCA_TIPO_VAGA, "DE_ENCA_TIPO_VAGA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
}

TfrmTipo_Vaga_Encaminhamento::~TfrmTipo_Vaga_Encaminhamento() = default;

TClientDataSet& TfrmTipo_Vaga_Encaminhamento::Cadastro() { return dmVel().cdsEncTipVag; }
const TClasse_Base& TfrmTipo_Vaga_Encaminhamento::Classe() const { return TEnca_tipo_vaga; }

TTextosCadastro TfrmTipo_Vaga_Encaminhamento::Textos() const {
  return {.Acao = "Ate_Tipo_Vaga_Encaminhamento",
          .CampoChave = "CD_ENCA_TIPO_VAGA",
          .CampoNome = "DE_ENCA_TIPO_VAGA",
          .Relatorio = "tipo_vaga_enca",
          .Titulo = "Relação de Tipos de Vagas para Encaminhamentos/Solicitações",
          .Colunas = {{"CD_ENCA_TIPO_VAGA", "Código", 25}, {"DE_ENCA_TIPO_VAGA", "Descrição", 160}}};
}

TComandoCadastro TfrmTipo_Vaga_Encaminhamento::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmTipo_Vaga_Encaminhamento::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TEnca_tipo_vaga, 3, "ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA", Descricao);
}

bool TfrmTipo_Vaga_Encaminhamento::Verifica() {
  TClientDataSet& cds = Cadastro();
  if (!cds.Active()) return false;
  if (cds.FieldByName("CD_ENCA_TIPO_VAGA").IsNull() || Trim(Valor("CD_ENCA_TIPO_VAGA")).empty())
    return Falha("O código do tipo de vaga é obrigatório !", &dbeCD_ENCA_TIPO_VAGA);
  if (Trim(Valor("DE_ENCA_TIPO_VAGA")).empty())
    return Falha("A descrição do tipo de vaga é obrigatória!", &dbeDE_ENCA_TIPO_VAGA);
  return true;
}

std::string TfrmTipo_Vaga_Encaminhamento::PerguntaExclusao() {
  return "Deseja excluir o tipo de vaga " + Valor("DE_ENCA_TIPO_VAGA") + " ?";
}

}  // namespace vel
