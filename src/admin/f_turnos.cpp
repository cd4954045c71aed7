#include "admin/f_turnos.h"

#include "admin/u_chave_digitada.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "data/u_classe_turno.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmTurnos& frmTurnos() { return SessionInstance<TfrmTurnos>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTurnos", .Caption = ".: Cadastro de Turnos de Atendimento"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 540, 130}},
    {.Name = "lblCD_TURNO", .Parent = "gbDados", .Bounds = {10, 4, 80, 17}},
    {.Name = "dbeCD_TURNO", .Parent = "gbDados", .Bounds = {10, 22, 80, 24}},
    {.Name = "lblDESCRICAO", .Parent = "gbDados", .Bounds = {100, 4, 200, 17}},
    {.Name = "dbeDESCRICAO", .Parent = "gbDados", .Bounds = {100, 22, 420, 24}},
    {.Name = "lblHORAINI", .Parent = "gbDados", .Bounds = {10, 56, 100, 17}},
    {.Name = "dbeHORAINI", .Parent = "gbDados", .Bounds = {10, 74, 100, 24}},
    {.Name = "lblHORAFIM", .Parent = "gbDados", .Bounds = {120, 56, 100, 17}},
    {.Name = "dbeHORAFIM", .Parent = "gbDados", .Bounds = {120, 74, 100, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_TURNO", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 330},
    {.Field = "HORAINI", .Title = "Hora Início", .Width = 90},
    {.Field = "HORAFIM", .Title = "Hora Fim", .Width = 90},
};

}  // namespace

TfrmTurnos::TfrmTurnos(TComponent* owner) : TForm(owner, "frmTurnos"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCD_TURNO, "CD_TURNO"}, {&dbeDESCRICAO, "DESCRICAO"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  for (auto [t, campo] : {std::pair<TDBTimeEdit*, const char*>{&dbeHORAINI, "HORAINI"}, {&dbeHORAFIM, "HORAFIM"}}) {
    t->SetDataSource(&dsCadastro);
    t->SetDataField(campo);
  }
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmTurnos::Cadastro() { return dmVel().cdsTurnos; }
const TClasse_Base& TfrmTurnos::Classe() const { return TTurno; }

TTextosCadastro TfrmTurnos::Textos() const {
  return {
      .Acao = "Cad_Turnos",
      .CampoChave = "CD_TURNO",
      .CampoNome = "DESCRICAO",
      .Relatorio = "turnos",
      .Titulo = "Relação de Turnos de Atendimento",
      .Colunas = {
          {"CD_TURNO", "Código", 22}, {"DESCRICAO", "Descrição", 110}, {"HORAINI", "Início", 28}, {"HORAFIM", "Fim", 28}}};
}

TComandoCadastro TfrmTurnos::MontaPesquisa() { return Pesquisa(edNome.Text()); }

TComandoCadastro TfrmTurnos::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TTurno, 4, "TURNO", "DESCRICAO", Descricao);
}

bool TfrmTurnos::Verifica() {
  if (!ChaveDigitada(Valor("CD_TURNO"))) return Falha("O código do turno é obrigatório!", &dbeCD_TURNO);
  if (Trim(Valor("DESCRICAO")).empty()) return Falha("A descrição do turno de atendimento é obrigatória!", &dbeDESCRICAO);
  return true;
}

std::string TfrmTurnos::PerguntaExclusao() { return "Deseja excluir o turno " + Valor("DESCRICAO") + " ?"; }

}  // namespace vel
