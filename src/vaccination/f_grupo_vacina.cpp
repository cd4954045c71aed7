#include "vaccination/f_grupo_vacina.h"

#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cadvacina_grupo.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmGrupo_Vacina& frmGrupo_Vacina() { return SessionInstance<TfrmGrupo_Vacina>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmGrupo_Vacina", .Caption = ".: Cadastro de Grupos de Vacinas"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 12, 560, 140}},
    {.Name = "lblDE_CADVACINA_GRUPO", .Parent = "gbDados", .Bounds = {10, 4, 420, 17}},
    {.Name = "dbeDE_CADVACINA_GRUPO", .Parent = "gbDados", .Bounds = {10, 22, 420, 24}},
    {.Name = "lblSEXO", .Parent = "gbDados", .Bounds = {10, 52, 80, 17}},
    {.Name = "dbcSEXO", .Parent = "gbDados", .Bounds = {10, 70, 80, 24}},
    {.Name = "lblIDADE", .Parent = "gbDados", .Bounds = {110, 52, 200, 17}},
    {.Name = "dbeIDADE_DE", .Parent = "gbDados", .Bounds = {110, 70, 70, 24}},
    {.Name = "dbeIDADE_ATE", .Parent = "gbDados", .Bounds = {186, 70, 70, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_CADVACINA_GRUPO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_CADVACINA_GRUPO", .Title = "Descrição do Grupo", .Width = 420},
};

}  // namespace

TfrmGrupo_Vacina::TfrmGrupo_Vacina(TComponent* owner)
    : TForm(owner, "frmGrupo_Vacina"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeDE_CADVACINA_GRUPO.SetDataSource(&dsCadastro);
  dbeDE_CADVACINA_GRUPO.SetDataField("DE_CADVACINA_GRUPO");
  dbeDE_CADVACINA_GRUPO.SetCharCase(ecUpperCase);
  dbcSEXO.SetDataSource(&dsCadastro);
  dbcSEXO.SetDataField("SEXO");
  dbcSEXO.SetStyle(csDropDownList);
  dbcSEXO.SetItems({"M", "F", "A"});
  dbeIDADE_DE.SetDataSource(&dsCadastro);
  dbeIDADE_DE.SetDataField("IDADE_DE");
  dbeIDADE_ATE.SetDataSource(&dsCadastro);
  dbeIDADE_ATE.SetDataField("IDADE_ATE");
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmGrupo_Vacina::Cadastro() { return dmVel().cdsGruVac; }
const TClasse_Base& TfrmGrupo_Vacina::Classe() const { return TCadvacina_grupo; }

TTextosCadastro TfrmGrupo_Vacina::Textos() const {
  return {.Acao = "Vac_Grupo_Vacina",
          .CampoChave = "CD_CADVACINA_GRUPO",
          .CampoNome = "DE_CADVACINA_GRUPO",
          .Layout = "",
          .Relatorio = "grupo_vacina",
          .Titulo = "Relação de Grupos de Vacinas",
          .Colunas = {{"CD_CADVACINA_GRUPO", "Código", 25}, {"DE_CADVACINA_GRUPO", "Descrição", 160}}};
}

TComandoCadastro TfrmGrupo_Vacina::MontaPesquisa() { return Pesquisa(edNome.Text()); }

TComandoCadastro TfrmGrupo_Vacina::Pesquisa(const std::string& Descricao) {
  const std::string texto = Utf8Upper(Trim(Descricao));
  if (texto.empty()) return {TCadvacina_grupo.Get_SQL(0), {}};
  TComandoCadastro q{TCadvacina_grupo.Get_SQL(3), {}};
  q.Busca("DE_CADVACINA_GRUPO", texto, "CADVACINA_GRUPO", "DE_CADVACINA_GRUPO");
  return q;
}

void TfrmGrupo_Vacina::AposInserir() { Cadastro().FieldByName("SEXO").SetAsString("A"); }

bool TfrmGrupo_Vacina::Verifica() {
  // Blanks pass: only an empty description is refused.
  if (Valor("DE_CADVACINA_GRUPO").empty()) return Falha("A descrição do grupo é obrigatória!", &dbeDE_CADVACINA_GRUPO);
  return true;
}

std::string TfrmGrupo_Vacina::PerguntaExclusao() { return "Deseja excluir o grupo " + Valor("DE_CADVACINA_GRUPO") + " ?"; }

}  // namespace vel
