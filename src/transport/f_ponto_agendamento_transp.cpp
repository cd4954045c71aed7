#include "transport/f_ponto_agendamento_transp.h"

#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_agendatransp_ponto.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPonto_Agendamento_Transp& frmPonto_Agendamento_Transp() { return SessionInstance<TfrmPonto_Agendamento_Transp>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPonto_Agendamento_Transp", .Caption = ".: Pontos de Embarque de Passageiros"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 640, 160}},
    {.Name = "lblCD_AGENDATRANSP_PONTO", .Parent = "gbDados", .Bounds = {10, 4, 100, 17}},
    {.Name = "dbeCD_AGENDATRANSP_PONTO", .Parent = "gbDados", .Bounds = {10, 22, 80, 24}, .Tag = 1},
    {.Name = "lblDE_AGENDATRANSP_PONTO", .Parent = "gbDados", .Bounds = {10, 52, 200, 17}},
    {.Name = "dbeDE_AGENDATRANSP_PONTO", .Parent = "gbDados", .Bounds = {10, 70, 610, 24}},
    {.Name = "lblCD_MUNICIPIO", .Parent = "gbDados", .Bounds = {10, 100, 120, 17}},
    {.Name = "dbeCD_MUNICIPIO", .Parent = "gbDados", .Bounds = {10, 118, 80, 24}},
    {.Name = "btnBuscaMunicipio", .Parent = "gbDados", .Bounds = {92, 117, 28, 26}, .Hint = "Pesquisar município"},
    {.Name = "dbeMUNICIPIO", .Parent = "gbDados", .Bounds = {124, 118, 400, 24}, .Tag = 1},
    {.Name = "dbeUF", .Parent = "gbDados", .Bounds = {528, 118, 40, 24}, .Tag = 1},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_AGENDATRANSP_PONTO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_AGENDATRANSP_PONTO", .Title = "Descrição", .Width = 480},
};

}  // namespace

TfrmPonto_Agendamento_Transp::TfrmPonto_Agendamento_Transp(TComponent* owner)
    : TForm(owner, "frmPonto_Agendamento_Transp"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(10);
  LigaEditPesquisa(edNome, *this);
  for (auto [e, campo] : {std::pair{&dbeCD_AGENDATRANSP_PONTO, "CD_AGENDATRANSP_PONTO"},
                          {&dbeDE_AGENDATRANSP_PONTO, "DE_AGENDATRANSP_PONTO"},
                          {&dbeCD_MUNICIPIO, "CD_MUNICIPIO"},
                          {&dbeMUNICIPIO, "MUNICIPIO"},
                          {&dbeUF, "UF"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  btnBuscaMunicipio.OnClick = [this](TComponent&) { btnBuscaMunicipioClick(); };
}

TfrmPonto_Agendamento_Transp::~TfrmPonto_Agendamento_Transp() = default;

TClientDataSet& TfrmPonto_Agendamento_Transp::Cadastro() { return dmVel().cdsPonTrans; }
const TClasse_Base& TfrmPonto_Agendamento_Transp::Classe() const { return TAgendatransp_ponto; }

TTextosCadastro TfrmPonto_Agendamento_Transp::Textos() const {
  return {.Acao = "Tra_Ponto_Agenda",
          .CampoChave = "CD_AGENDATRANSP_PONTO",
          .CampoNome = "DE_AGENDATRANSP_PONTO",
          .Relatorio = "ponto_transporte",
          .Titulo = "Relação de Pontos de Embarque de Passageiros",
          .Colunas = {{"CD_AGENDATRANSP_PONTO", "Código", 25}, {"DE_AGENDATRANSP_PONTO", "Descrição", 160}}};
}

TComandoCadastro TfrmPonto_Agendamento_Transp::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmPonto_Agendamento_Transp::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TAgendatransp_ponto, 3, "AGENDATRANSP_PONTO", "DE_AGENDATRANSP_PONTO", Descricao);
}

void TfrmPonto_Agendamento_Transp::btnBuscaMunicipioClick() {
  if (!Editando()) return;
  PesquisaCampoNovo("Municípios", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO", Cadastro().FieldByName("CD_MUNICIPIO"),
                    "frmMunicipios");
}

bool TfrmPonto_Agendamento_Transp::Verifica() {
  if (!Cadastro().Active()) return false;
  if (Trim(Valor("DE_AGENDATRANSP_PONTO")).empty())
    return Falha("A descrição do ponto é obrigatória!", &dbeDE_AGENDATRANSP_PONTO);
  return true;
}

std::string TfrmPonto_Agendamento_Transp::PerguntaExclusao() {
  return "Deseja excluir o ponto de embarque " + Valor("DE_AGENDATRANSP_PONTO") + " ?";
}

}  // namespace vel
