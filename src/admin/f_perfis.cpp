#include "admin/f_perfis.h"

#include "admin/u_grade_permissoes.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "model/u_classe_usuarios.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"

namespace vel {

TfrmPerfis& frmPerfis() { return SessionInstance<TfrmPerfis>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPerfis", .Caption = ".: Cadastro Perfis de Usuários"},
    {.Name = "lblLogin", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edLogin", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Align = alTop, .Height = 64},
    {.Name = "lblNOME", .Parent = "gbDados", .Bounds = {10, 4, 200, 17}},
    {.Name = "dbeNOME", .Parent = "gbDados", .Bounds = {10, 22, 380, 24}},
    {.Name = "lblCOR_GRID", .Parent = "gbDados", .Bounds = {400, 4, 120, 17}},
    {.Name = "dbeCOR_GRID", .Parent = "gbDados", .Bounds = {400, 22, 150, 24}, .Tag = 1},
    {.Name = "btnBusca_Cor", .Parent = "gbDados", .Bounds = {554, 22, 30, 24}, .Tag = 1, .Enabled = false},
    {.Name = "pgcPermissoes", .Parent = "tsCadastro", .Align = alClient},
    // The search finds a line while browsing too.
    {.Name = "edLocalizarAcao", .Parent = "tsPermissoes", .Align = alTop, .Height = 26, .Tag = 3},
    {.Name = "dbgPermissoes", .Parent = "tsPermissoes", .Align = alClient, .Tag = 9},
    {.Name = "btnTodasAcoes", .Parent = "tsPermissoes", .Align = alBottom, .Height = 26, .Tag = 55},
    {.Name = "btnNenhumaAcao", .Parent = "tsPermissoes", .Align = alBottom, .Height = 26, .Tag = 55},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CODIGO", .Title = "Código", .Width = 75, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "NOME", .Title = "Descrição", .Width = 350},
};

}  // namespace

TfrmPerfis::TfrmPerfis(TComponent* owner) : TForm(owner, "frmPerfis"), TTelaCadastro(static_cast<TForm&>(*this)) {
  SetBounds(0, 0, 760, 560);
  tsPermissoes.SetPageControl(&pgcPermissoes);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(12);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeNOME, "NOME"}, {&dbeCOR_GRID, "COR_GRID"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  dbeCOR_GRID.SetReadOnly(true);
  edLogin.SetCharCase(ecUpperCase);
  edLogin.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  // The list in each profile's colour.
  dbgLista.OnDrawColumnCell = [](TDBGrid& g, int, TColumn&, TCellAttribs& a) {
    TField* f = g.DataSet() ? g.DataSet()->FindField("COR_PERFIL") : nullptr;
    const std::optional<TColor> cor = f ? CorDoTexto(f->AsString()) : std::nullopt;
    a.Color = cor ? *cor : clBtnFace;
    a.FontColor = clBlack;
  };

  LigaGradePermissoes(dbgPermissoes, btnTodasAcoes, btnNenhumaAcao, edLocalizarAcao, [this] { return Editando(); });
}

TClientDataSet& TfrmPerfis::Cadastro() { return dm().cdsUsuario; }
const TClasse_Base& TfrmPerfis::Classe() const { return TUsuarios; }

TTextosCadastro TfrmPerfis::Textos() const { return {.Acao = vAction, .CampoChave = "CODIGO", .CampoNome = "NOME"}; }

TComandoCadastro TfrmPerfis::MontaPesquisa() { return Pesquisa(edLogin.Text()); }

TComandoCadastro TfrmPerfis::Pesquisa(const std::string& Descricao) {
  TComandoCadastro q{TUsuarios.Get_SQL(17)};
  q.Params.CreateParam("OPCAO").SetAsString(kModuloVel);
  q.Busca("NOME", Descricao, "USUARIOS", "NOME");
  return q;
}

void TfrmPerfis::AoMostrar() {
  btnIncluir.SetVisible(false);
  btnExcluir.SetVisible(false);
  btnImprimir.SetVisible(false);
  MontaGradePermissoes(dmLista().cdsLisAcao);
  PintaCor();
}

void TfrmPerfis::PintaCor() {
  TClientDataSet& cds = Cadastro();
  const bool temLinha = cds.Active() && !cds.IsEmpty();
  const std::optional<TColor> cor = temLinha ? CorDoTexto(cds.FieldByName("COR_GRID").AsString()) : std::nullopt;
  dbeCOR_GRID.SetColor(cor ? *cor : clWhite);
}

// The grid always shows the row of the record tab: reloaded on every row change
// and on Cancelar, so that no unsaved tick survives.
void TfrmPerfis::AposRolar() {
  PintaCor();
  TClientDataSet& cds = Cadastro();
  TClientDataSet& grade = dmLista().cdsLisAcao;
  if (!cds.Active() || cds.IsEmpty()) {
    CarregaGradePermissoes(grade, -1, vModulo);
  } else {
    const std::string perfil = Trim(cds.FieldByName("CD_PERFIL").AsString());
    CarregaGradePermissoes(grade, perfil.empty() ? cds.FieldByName("CODIGO").AsInteger() : StrToInt(perfil), vModulo);
  }
  dbgPermissoes.Refresh();
}

void TfrmPerfis::AposAlterar() {
  dbeCOR_GRID.SetEnabled(false);
  btnBusca_Cor.SetEnabled(false);
}

bool TfrmPerfis::Verifica() {
  if (Trim(Valor("NOME")).empty()) return Falha("A descrição do perfil é obrigatória!", &dbeNOME);
  return true;
}

// The grid written back into the profile's rows, saved with the profile in one save.
std::vector<TClientDataSet*> TfrmPerfis::DatasetsGravacao() {
  Tdm& d = dm();
  EscreveGradePermissoes(dmLista().cdsLisAcao, d.cdsUsuPerm, d.cdsUsuario.FieldByName("CODIGO").AsInteger(), vModulo);
  return {&d.cdsUsuario, &d.cdsUsuPerm};
}

}  // namespace vel
