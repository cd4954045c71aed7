#include "transport/f_veiculos.h"

#include "data/u_executa_sql.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_veic.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmVeiculos& frmVeiculos() { return SessionInstance<TfrmVeiculos>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmVeiculos", .Caption = ".: Cadastro de Veículos"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 640, 170}},
    {.Name = "lblCD_VEICULO", .Parent = "gbDados", .Bounds = {10, 4, 120, 17}},
    {.Name = "dbeCD_VEICULO", .Parent = "gbDados", .Bounds = {10, 22, 100, 24}},
    {.Name = "lblDESCRICAO", .Parent = "gbDados", .Bounds = {120, 4, 200, 17}},
    {.Name = "dbeDESCRICAO", .Parent = "gbDados", .Bounds = {120, 22, 500, 24}},
    {.Name = "lblPLACA", .Parent = "gbDados", .Bounds = {10, 54, 100, 17}},
    {.Name = "dbePLACA", .Parent = "gbDados", .Bounds = {10, 72, 100, 24}},
    {.Name = "lblLOTACAO", .Parent = "gbDados", .Bounds = {120, 54, 100, 17}},
    {.Name = "dbeLOTACAO", .Parent = "gbDados", .Bounds = {120, 72, 80, 24}},
    {.Name = "dbcFLG_ATIVO", .Parent = "gbDados", .Bounds = {10, 108, 100, 20}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_VEICULO", .Title = "Código", .Width = 80},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 380},
    {.Field = "PLACA", .Title = "Placa", .Width = 100},
};

}  // namespace

TfrmVeiculos::TfrmVeiculos(TComponent* owner) : TForm(owner, "frmVeiculos"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(10);
  LigaEditPesquisa(edNome, *this);
  for (auto [e, campo] : {std::pair{&dbeCD_VEICULO, "CD_VEICULO"}, {&dbeDESCRICAO, "DESCRICAO"}, {&dbePLACA, "PLACA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  dbeLOTACAO.SetDataSource(&dsCadastro);
  dbeLOTACAO.SetDataField("LOTACAO");
  dbcFLG_ATIVO.SetDataSource(&dsCadastro);
  dbcFLG_ATIVO.SetDataField("FLG_ATIVO");
  dbcFLG_ATIVO.ValueChecked = "S";
  dbcFLG_ATIVO.ValueUnchecked = "N";
  dbeCD_VEICULO.OnExit = [this](TComponent&) { dbeCD_VEICULOExit(); };
}

TfrmVeiculos::~TfrmVeiculos() = default;

TClientDataSet& TfrmVeiculos::Cadastro() { return dmVel().cdsVeic; }
const TClasse_Base& TfrmVeiculos::Classe() const { return TVeic; }

TTextosCadastro TfrmVeiculos::Textos() const {
  return {
      .Acao = "Cad_Veiculos",
      .CampoChave = "CD_VEICULO",
      .CampoNome = "DESCRICAO",
      .Relatorio = "veiculos",
      .Titulo = "Relação de Veículos",
      .Colunas = {
          {"CD_VEICULO", "Código", 25}, {"DESCRICAO", "Descrição", 95}, {"PLACA", "Placa", 35}, {"LOTACAO", "Lotação", 25}}};
}

TComandoCadastro TfrmVeiculos::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmVeiculos::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TVeic, 4, "VEIC", "DESCRICAO", Descricao);
}

void TfrmVeiculos::dbeCD_VEICULOExit() {
  TClientDataSet& cds = Cadastro();
  if (!cds.Active() || cds.State() != dsInsert) return;
  const std::string codigo = Trim(Valor("CD_VEICULO"));
  if (codigo.empty()) return;
  TParams p;
  p.CreateParam("CD_VEICULO").SetAsString(codigo);
  if (RetornaDadosSQL(TVeic.Get_SQL(2), p).RecordCount() > 0) {
    Mensagem("Já existe um veículo cadastrado com o mesmo código de frota!", 0);
    dbeCD_VEICULO.SetFocus();
  }
}

bool TfrmVeiculos::Verifica() {
  if (!Cadastro().Active()) return false;
  if (Trim(Valor("CD_VEICULO")).empty()) return Falha("O código do veículo na frota é obrigatório!", &dbeCD_VEICULO);
  if (Trim(Valor("DESCRICAO")).empty()) return Falha("A descrição do veículo é obrigatória!", &dbeDESCRICAO);
  if (Trim(Valor("PLACA")).empty()) return Falha("A placa do veículo é obrigatória!", &dbePLACA);
  return true;
}

std::string TfrmVeiculos::PerguntaExclusao() { return "Deseja excluir o veículo " + Valor("DESCRICAO") + " ?"; }

}  // namespace vel
