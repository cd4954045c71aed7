/*
 * Gives the entries over a unit's sheets their common frame: filters, list, navigation and sheet
 * header. The constructor wires the controls to virtual methods, so a click or a row change here
 * ends in the entry's own search, save or cancel. An entry's search is expected to hand its SQL to
 * Relista, which refills cdsLista and returns to the former row. The flag carregando_ ties these
 * together: while it is set, row changes in the list are not passed on to the entry.
 */
#include "reception/sheets/f_fichas_unidade.h"

#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "platform/ui/layout.h"
#include "reception/sheets/u_cabecalho_ficha.h"

namespace vel {

namespace {

constexpr TLayoutRow kMolduraFichas[] = {
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 3, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {43, 3, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {86, 3, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {129, 3, 40, 28}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {180, 8, 120, 20}, .Caption = "0/0"},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal", .Caption = "   Visualizar   "},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal", .Caption = "   Cadastro   "},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 62},
    {.Name = "edNFicha", .Parent = "pnFiltros", .Bounds = {8, 2, 90, 56}, .Tag = 3},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {104, 2, 110, 56}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {218, 2, 110, 56}, .Tag = 3},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
};

// The header in two lines, from the top given: number, date, hour, type, patient and
// age; professional and specialty.
struct TLugarCabecalho {
  // A member pointer rather than a control, so one constant table serves every instance of the
  // form.
  TDBEdit TfrmFichas_Unidade::*Edit;  // null: the entry's professional
  TLayoutBounds Lugar;
};
constexpr TLugarCabecalho kCabecalhoDuasLinhas[] = {
    {&TfrmFichas_Unidade::dbeNFICHA, {8, 0, 90, 56}},
    {&TfrmFichas_Unidade::dbeDATA, {104, 0, 100, 56}},
    {&TfrmFichas_Unidade::dbeHORA, {210, 0, 80, 56}},
    {&TfrmFichas_Unidade::dbeTIPOFICHA, {296, 0, 220, 56}},
    {&TfrmFichas_Unidade::dbePACIENTE, {522, 0, 330, 56}},
    {&TfrmFichas_Unidade::dbeIDADE, {858, 0, 60, 56}},
    {nullptr, {8, 58, 400, 56}},
    {&TfrmFichas_Unidade::dbeESPECIFICACAO, {414, 58, 300, 56}},
};

}  // namespace

// The handlers call pure virtual methods, which is sound because they run only on later events,
// when the entry is fully built. The constructor itself must not call them.
TfrmFichas_Unidade::TfrmFichas_Unidade(TComponent* owner, std::string_view Nome) : TForm(owner, Nome) {
  ApplyLayout(*this, kMolduraFichas);
  btnSalvar.SetScreenMask("Aguarde ...");
  btnPesquisa.SetScreenMask("Pesquisando...");
  edPaciente.Tag = 3;
  btnPesquisa_Paciente.Tag = 88;
  btnPesquisa_Medico.Tag = 88;
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  edNFicha.SetFieldLabel("Ficha");
  edData1.SetFieldLabel("Período (De");
  edData1.SetEditMask("99/99/9999");
  edData2.SetFieldLabel("/ Até)");
  edData2.SetEditMask("99/99/9999");
  edPaciente.SetFieldLabel("Paciente");
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgTitleClick | dgColumnResize | dgRowLines);
  // Closing, reopening and sorting the list also move its cursor; the flag keeps those moves from
  // reaching the entry as if the user had chosen a row.
  cdsLista.AfterScroll = [this](TDataSet&) {
    if (!carregando_) cdsListaAfterScroll();
  };

  // A sheet number typed: the other filters go and the list shows that sheet.
  edNFicha.OnExit = [this](TComponent&) {
    // Leaving the number empty must not wipe the other filters or start a search.
    if (Trim(edNFicha.Text()).empty()) return;
    for (TEdit* e : {&edData1, &edData2, &edPaciente}) e->SetText({});
    LimpaFiltros();
    Pesquisa();
  };
  edData1.OnExit = [this](TComponent&) {
    // A start date alone means a single day: 05/03/2024 with no end gives 05/03/2024 to
    // 05/03/2024. An end date already typed is kept.
    if (!DataVazia(Trim(edData1.Text())) && DataVazia(Trim(edData2.Text()))) edData2.SetText(edData1.Text());
  };
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) { EscolhePaciente(edPaciente); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  LigaNavegacao(btnPrimeiro, btnAnterior, btnProximo, btnUltimo, [this](int Para) { Navega(Para); });
}

// The entry's own members are gone when the list's members go.
TfrmFichas_Unidade::~TfrmFichas_Unidade() { cdsLista.AfterScroll = nullptr; }

// Each button starts where the last one ended plus the gap: widths 80 and 90 put the first at 5,
// the second at 5 + 80 + 3 = 88 and a third at 181. The order of the list is the order on the bar.
void TfrmFichas_Unidade::EnfileiraBotoes(TPanel& Barra, int Topo, std::initializer_list<std::pair<TControl*, int>> Botoes) {
  int esquerda = 5;
  for (auto [b, largura] : Botoes) {
    b->SetParent(&Barra);
    b->SetBounds(esquerda, Topo, largura, 28);
    esquerda += largura + 3;
  }
}

void TfrmFichas_Unidade::LigaCabecalho(TDataSource& Ficha, TDBEdit& Medico) {
  LigaCabecalhoFicha(Ficha, dbeNFICHA, dbeDATA, dbeHORA, dbeTIPOFICHA, dbePACIENTE, dbeIDADE, Medico, dbeESPECIFICACAO);
}

void TfrmFichas_Unidade::PoeCabecalho(TDBEdit& Medico, int Topo) {
  for (const TLugarCabecalho& l : kCabecalhoDuasLinhas) {
    // The row with the null pointer takes the edit passed in by the entry; the others are resolved
    // on this form.
    TDBEdit& e = l.Edit ? this->*l.Edit : Medico;
    e.SetParent(&tsCadastro);
    // The table's tops are relative to Topo: with Topo 10 the first line lies at 10 and the second
    // at 68.
    e.SetBounds(l.Lugar.Left, Topo + l.Lugar.Top, l.Lugar.Width, l.Lugar.Height);
    e.Tag = 1;
  }
}

void TfrmFichas_Unidade::MostraLista(const char* Acao) {
  ConfiguraFormulario(*this, Acao);
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  ModoConsulta();
}

// The row position is read before the list closes, since closing loses it. If the query fails, the
// flag is released before the error goes on, otherwise later row changes would stay ignored; the
// list is then left closed.
void TfrmFichas_Unidade::Relista(const std::string& Sql, const std::vector<std::pair<std::string, Variant>>& Parametros,
                                 bool Indices) {
  const int posicao = GuardaPosicao(cdsLista);
  carregando_ = true;
  cdsLista.Close();
  try {
    dm().cdsGet_Data.OpenSetDataTo(Sql, Parametros, cdsLista);
  } catch (...) {
    carregando_ = false;
    throw;
  }
  if (Indices) CriaIndicesOrdenacao(cdsLista);
  // The row is restored while the flag is still set, so cdsListaAfterScroll does not run for it.
  // An entry that shows data of the current row has to refresh it after this call.
  RestauraPosicao(cdsLista, posicao);
  carregando_ = false;
  pnNavegar.SetVisible(TemRegistros(cdsLista));
}

bool TfrmFichas_Unidade::OrdenaLista(const TColumn& Coluna) {
  if (!cdsLista.Active()) return false;
  // Only a repeated click on the same column turns the order: DATA gives ascending, DATA again
  // descending, then MEDICO ascending. The comparison needs the old ordem_, so it comes before the
  // new name is stored.
  ordemAsc_ = ordem_ == Coluna.FieldName ? !ordemAsc_ : true;
  ordem_ = Coluna.FieldName;
  carregando_ = true;
  OrdenaColuna(cdsLista, ordem_, ordemAsc_);
  carregando_ = false;
  return true;
}

void TfrmFichas_Unidade::ModoConsulta() { ModoConsultaDerivada(*this); }
void TfrmFichas_Unidade::ModoEdicao() { ModoEdicaoDerivada(*this); }

void TfrmFichas_Unidade::Navega(int Para) { NavegaRegistro(cdsLista, Para); }

}  // namespace vel
