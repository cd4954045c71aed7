/*
 * Binds the list screen shared by the programme registers to the virtual methods each register
 * supplies. PreparaFichas must run before the list is used, since it gives data source and grid
 * their dataset and hooks up the buttons; MostraFichas then sets the screen for a showing and
 * Relista refills the list. A change of row reaches CarregaFicha through dsLista, except while
 * carregando_ is set, which covers both a list being read and a form being destroyed.
 */
#include "programmes/f_fichas_programa.h"

#include "data/u_estados_tela.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "model/u_permissoes.h"
#include "platform/core/datetime.h"
#include "platform/ui/layout.h"

namespace vel {

namespace {

// The bars and tabs every register has; its filters, buttons and entry follow in its
// own layout.
constexpr TLayoutRow kMolduraPrograma[] = {
    {.Name = "pnBotoes", .Align = alTop, .Height = 40},
    {.Name = "btnLancamentos", .Parent = "pnBotoes", .Bounds = {5, 6, 110, 28}},
    {.Name = "pnNavegar", .Parent = "pnBotoes", .Bounds = {130, 4, 300, 32}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal"},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal"},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 56},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
};

}  // namespace

TfrmFichas_Programa::TfrmFichas_Programa(TComponent* owner, std::string_view Nome) : TForm(owner, Nome) {
  ApplyLayout(*this, kMolduraPrograma);
}

// The list's data source tells of its dataset's end while the members go.
TfrmFichas_Programa::~TfrmFichas_Programa() {
  // The register's own part is already destroyed here, so CarregaFicha is pure virtual again and a
  // data change let through would end in a call to it.
  carregando_ = true;
  dsLista.OnDataChange = nullptr;
}

void TfrmFichas_Programa::PreparaFichas(const char* Marca, int Linhas, TControl& Seguinte) {
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetPageSize(Linhas);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  dbgLista.OnTitleClick = [this](TColumn& c) { cdsLista.SetIndexFieldNames(c.FieldName); };
  // The lambda keeps the pointer Marca, not a copy of its text: pass a literal or a string that
  // outlives the grid.
  dbgLista.OnDrawColumnCell = [this, Marca](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName != Marca) return;
    a.ImageUrl = TextoCampo(cdsLista, Marca) == "S" ? "imgs/relatorios/checked.svg" : "imgs/relatorios/unchecked.svg";
    a.Text = std::string();
  };
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  dsLista.OnDataChange = [this](TDataSource&, TField*) {
    if (!carregando_) CarregaFicha();
  };
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  btnLancamentos.OnClick = [this](TComponent&) { Lancamentos(); };
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  // A sheet number typed: the other filters go and the list shows that sheet.
  LigaFiltrosFichas(
      Filtros(), [this] { return Editando(); }, [this] { Pesquisa(); });
  // Seguinte is kept by address, so it must be a control that lives as long as this button can be
  // clicked, such as a member of the register.
  btnPesqPaciente.OnClick = [this, seguinte = &Seguinte](TComponent&) {
    EscolhePaciente(edPaciente);
    seguinte->SetFocus();
  };
  OnShow = [this](TForm&) { UniFormShow(); };
}

void TfrmFichas_Programa::MostraFichas(const char* Acao) {
  AplicaPermissaoBotoes(*this, Acao);
  ConfiguraFormulario(*this, "", false);
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  ModoConsulta();
  edData1.SetDate(Date());
  edData2.SetDate(Date());
}

void TfrmFichas_Programa::ModoConsulta() { ModoConsultaDerivada(*this); }
void TfrmFichas_Programa::ModoEdicao() { ModoEdicaoDerivada(*this); }

void TfrmFichas_Programa::Relista(const std::string& Sql, const TParametrosFichas& Parametros) {
  // Taken before Close, while the list still stands on a row.
  const int posicao = GuardaPosicao(cdsLista);
  // Closing and refilling may raise data changes for rows in passing; the flag keeps them from
  // loading sheets.
  carregando_ = true;
  cdsLista.Close();
  try {
    dm().cdsGet_Data.OpenSetDataTo(Sql, Parametros, cdsLista);
  } catch (...) {
    // A read that failed leaves the rows that come later loading their sheet.
    carregando_ = false;
    throw;
  }
  carregando_ = false;
  RestauraPosicao(cdsLista, posicao);
  if (pgcPrincipal.ActivePage() == &tsVisualizar) dbgLista.SetFocus();
  pnNavegar.SetVisible(TemRegistros(cdsLista));
  // Called with no rows too, so a register's CarregaFicha must cope with an empty cdsLista.
  CarregaFicha();
}

}  // namespace vel
