#include "admin/f_grupo_servico.h"

#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cadservico_grupo.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmGrupo_Servico& frmGrupo_Servico() { return SessionInstance<TfrmGrupo_Servico>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmGrupo_Servico", .Caption = ".: Cadastro de Grupos de Serviços"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "btnSair", .ModalResult = 1},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 600, 80}},
    {.Name = "lblDE_GRUPO_SERVICO", .Parent = "gbDados", .Bounds = {10, 4, 500, 17}},
    {.Name = "dbeDE_GRUPO_SERVICO", .Parent = "gbDados", .Bounds = {10, 22, 560, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_GRUPO_SERVICO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_GRUPO_SERVICO", .Title = "Descrição do Grupo", .Width = 480},
};

}  // namespace

TfrmGrupo_Servico::TfrmGrupo_Servico(TComponent* owner)
    : TForm(owner, "frmGrupo_Servico"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  cdsLista.SetIndexFieldNames("CD_GRUPO_SERVICO");
  dbeDE_GRUPO_SERVICO.SetDataSource(&dsCadastro);
  dbeDE_GRUPO_SERVICO.SetDataField("DE_GRUPO_SERVICO");
  dbeDE_GRUPO_SERVICO.SetCharCase(ecUpperCase);
  // "Sair" answers 1: the opener reads the list's current group.
  btnSair.OnClick = [this](TComponent&) { Fecha(mrOk); };
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TfrmGrupo_Servico::~TfrmGrupo_Servico() = default;

TClientDataSet& TfrmGrupo_Servico::Cadastro() { return dmVel().cdsGruServ; }
const TClasse_Base& TfrmGrupo_Servico::Classe() const { return TCadservico_grupo; }

TTextosCadastro TfrmGrupo_Servico::Textos() const {
  return {.Acao = "Vel_Grupo_Servico",
          .CampoChave = "CD_GRUPO_SERVICO",
          .CampoNome = "DE_GRUPO_SERVICO",
          .Relatorio = "grupo_servico",
          .Titulo = "Relação de Grupos de Serviço",
          .Colunas = {{"CD_GRUPO_SERVICO", "Código", 22}, {"DE_GRUPO_SERVICO", "Descrição", 160}}};
}

TComandoCadastro TfrmGrupo_Servico::MontaPesquisa() { return Pesquisa(edNome.Text()); }
TComandoCadastro TfrmGrupo_Servico::Pesquisa(const std::string& Descricao) {
  return PesquisaContendo(TCadservico_grupo, 3, "CADSERVICO_GRUPO", "DE_GRUPO_SERVICO", Descricao);
}

// Only an empty text is refused: a description of blanks passes.
bool TfrmGrupo_Servico::Verifica() {
  if (Valor("DE_GRUPO_SERVICO").empty()) return Falha("A descrição do grupo é obrigatória!", &dbeDE_GRUPO_SERVICO);
  return true;
}

std::string TfrmGrupo_Servico::PerguntaExclusao() { return "Deseja excluir o grupo " + Valor("DE_GRUPO_SERVICO") + " ?"; }

bool TfrmGrupo_Servico::GrupoEscolhido(Variant& Codigo, Variant& Descricao) {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return false;
  Codigo = cdsLista.FieldByName("CD_GRUPO_SERVICO").Value();
  Descricao = cdsLista.FieldByName("DE_GRUPO_SERVICO").Value();
  return true;
}

}  // namespace vel
