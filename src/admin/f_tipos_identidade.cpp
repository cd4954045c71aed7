#include "admin/f_tipos_identidade.h"

#include "admin/u_chave_digitada.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_tipoidentidade.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmTipos_Identidade& frmTipos_Identidade() { return SessionInstance<TfrmTipos_Identidade>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTipos_Identidade", .Caption = ".: Cadastro de Tipos de Identidade"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 540, 80}},
    {.Name = "lblCD_TIPOIDENT", .Parent = "gbDados", .Bounds = {10, 4, 80, 17}},
    {.Name = "dbeCD_TIPOIDENT", .Parent = "gbDados", .Bounds = {10, 22, 60, 24}},
    {.Name = "lblTIPO", .Parent = "gbDados", .Bounds = {80, 4, 200, 17}},
    {.Name = "dbeTIPO", .Parent = "gbDados", .Bounds = {80, 22, 440, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_TIPOIDENT", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "TIPO", .Title = "Tipo", .Width = 480},
};

}  // namespace

TfrmTipos_Identidade::TfrmTipos_Identidade(TComponent* owner)
    : TForm(owner, "frmTipos_Identidade"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCD_TIPOIDENT, "CD_TIPOIDENT"}, {&dbeTIPO, "TIPO"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmTipos_Identidade::Cadastro() { return dmVel().cdsTipIdent; }
const TClasse_Base& TfrmTipos_Identidade::Classe() const { return TTipoidentidade; }

TTextosCadastro TfrmTipos_Identidade::Textos() const {
  return {.Acao = "Cad_Tipo_Identidade",
          .CampoChave = "CD_TIPOIDENT",
          .CampoNome = "TIPO",
          .Relatorio = "tipo_identidade",
          .Titulo = "Relação de Tipos de Identidade",
          .Colunas = {{"CD_TIPOIDENT", "Código", 22}, {"TIPO", "Descrição", 160}}};
}

TComandoCadastro TfrmTipos_Identidade::MontaPesquisa() { return Pesquisa(edNome.Text()); }

TComandoCadastro TfrmTipos_Identidade::Pesquisa(const std::string& Tipo) {
  return PesquisaContendo(TTipoidentidade, 3, "TIPOIDENTIDADE", "TIPO", Tipo);
}

bool TfrmTipos_Identidade::Verifica() {
  if (!ChaveDigitada(Valor("CD_TIPOIDENT"))) return Falha("O código do tipo é obrigatório!", &dbeCD_TIPOIDENT);
  if (Trim(Valor("TIPO")).empty()) return Falha("A descrição do tipo é obrigatória!", &dbeTIPO);
  return true;
}

std::string TfrmTipos_Identidade::PerguntaExclusao() { return "Deseja excluir o tipo " + Valor("TIPO") + " ?"; }

}  // namespace vel
