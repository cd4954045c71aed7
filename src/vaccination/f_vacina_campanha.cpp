#include "vaccination/f_vacina_campanha.h"

#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_vacina_campanha.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmVacina_Campanha& frmVacina_Campanha() { return SessionInstance<TfrmVacina_Campanha>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmVacina_Campanha", .Caption = ".: Cadastro das Campanhas de Vacinação"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 560, 140}},
    {.Name = "lblDE_CAMPANHA", .Parent = "gbDados", .Bounds = {10, 4, 420, 17}},
    {.Name = "dbeDE_CAMPANHA", .Parent = "gbDados", .Bounds = {10, 22, 420, 24}},
    {.Name = "lblPERIODO", .Parent = "gbDados", .Bounds = {10, 52, 200, 17}},
    {.Name = "dbeDT_INICIO", .Parent = "gbDados", .Bounds = {10, 70, 120, 24}},
    {.Name = "dbeDT_FIM", .Parent = "gbDados", .Bounds = {136, 70, 120, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_CAMPANHA", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_CAMPANHA", .Title = "Nome", .Width = 320},
    {.Field = "DT_INICIO", .Title = "Início", .Width = 90},
    {.Field = "DT_FIM", .Title = "Fim", .Width = 90},
};

}  // namespace

TfrmVacina_Campanha::TfrmVacina_Campanha(TComponent* owner)
    : TForm(owner, "frmVacina_Campanha"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeDE_CAMPANHA.SetDataSource(&dsCadastro);
  dbeDE_CAMPANHA.SetDataField("DE_CAMPANHA");
  dbeDE_CAMPANHA.SetCharCase(ecUpperCase);
  for (TDBDateEdit* d : {&dbeDT_INICIO, &dbeDT_FIM}) {
    d->SetDataSource(&dsCadastro);
    d->SetDataField(d == &dbeDT_INICIO ? "DT_INICIO" : "DT_FIM");
  }
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmVacina_Campanha::Cadastro() { return dmVel().cdsCampVac; }
const TClasse_Base& TfrmVacina_Campanha::Classe() const { return TVacina_campanha; }

TTextosCadastro TfrmVacina_Campanha::Textos() const {
  return {.Acao = "Cad_Campanha",
          .CampoChave = "CD_CAMPANHA",
          .CampoNome = "DE_CAMPANHA",
          .Layout = "",
          .Relatorio = "vacina_campanha",
          .Titulo = "Relação de Campanhas de Vacinação",
          .Colunas = {{"CD_CAMPANHA", "Código", 25},
                      {"DE_CAMPANHA", "Descrição", 110},
                      {"DT_INICIO", "Início", 25},
                      {"DT_FIM", "Fim", 25}}};
}

TComandoCadastro TfrmVacina_Campanha::MontaPesquisa() { return Pesquisa(edNome.Text()); }

TComandoCadastro TfrmVacina_Campanha::Pesquisa(const std::string& Nome) {
  const std::string texto = Utf8Upper(Trim(Nome));
  if (texto.empty()) return {TVacina_campanha.Get_SQL(0), {}};
  TComandoCadastro q{TVacina_campanha.Get_SQL(3), {}};
  q.Busca("DE_CAMPANHA", texto, "VACINA_CAMPANHA", "DE_CAMPANHA");
  return q;
}

bool TfrmVacina_Campanha::Verifica() {
  if (Trim(Valor("DE_CAMPANHA")).empty()) return Falha("O nome da campanha é obrigatório!", &dbeDE_CAMPANHA);
  return true;
}

std::string TfrmVacina_Campanha::PerguntaExclusao() { return "Deseja excluir a campanha " + Valor("DE_CAMPANHA") + " ?"; }

}  // namespace vel
