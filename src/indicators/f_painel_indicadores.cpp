#include "indicators/f_painel_indicadores.h"

#include <algorithm>
#include <filesystem>

#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "indicators/f_painel_indicadores_listas.h"
#include "indicators/u_dm_indicadores.h"
#include "model/u_classe_arquivos_previne.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/db/data_packet_stream.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmESUS_Painel_Indicadores& frmESUS_Painel_Indicadores() { return SessionInstance<TfrmESUS_Painel_Indicadores>(); }

namespace {

constexpr const char* kTitulos[] = {" 1 - Gestantes X Pré-natal",         " 2 - Gestantes X Sífilis X HIV",
                                    " 3 - Gestantes X Odontológico",      " 4 - Cobertura de Citopatológico",
                                    " 5 - Cobertura de Polio/Penta",      " 6 - Hipertensos X Aferição de PA",
                                    " 7 - Diabéticos X Hemoglobina Glic."};

// The bounds of each indicator's colours: red below a, yellow below b, green below c.
struct TLimites {
  double a, b, c;
  const char *ta, *tb, *tc;  // as the legend writes them
};
constexpr TLimites kLimites[] = {{18, 32, 45, "18", "32", "45"},     {24, 42, 60, "24", "42", "60"},
                                 {24, 42, 60, "24", "42", "60"},     {16, 28, 40, "16", "28", "40"},
                                 {38, 66.5, 95, "38", "66,5", "95"}, {20, 35, 50, "20", "35", "50"},
                                 {20, 35, 50, "20", "35", "50"}};

// The title of each indicator's tab, which the progress page shows while it is computed.
constexpr const char* kTitulosAba[] = {
    "  1 - Proporção de Gestantes com pelo menos 6 consultas (PN) realizadas, sendo a primeira realizada até a 20ª "
    "semana da gestação",
    "  2 - Proporção de Gestantes com realização de exames para Sífilis e HIV",
    "  3 - Proporção de Gestantes com atendimento odontológico realizado nos últimos 12 meses",
    "  4 - Cobertura de Exame Citopatológico para mulheres de 25 a 64 anos nos últimos 36 meses",
    "  5 - Cobertura vacinal: A (Pentavalente Celular + VIP), B (Hexavalente) ou C (Penta Acelular + Hepatite B) ",
    "  6 - Proporção de pacientes Hipertensos com Pressão Arterial aferida em cada Semestre do último ano",
    "  7 - Proporção de pacientes Diabéticos com solicitação de Hemoglobina Glicosilada nos últimos 12 meses"};

constexpr TColor kCinzaQuadro = 0x00EEEEEE;  // tiles 2, 4 and 6 before they are computed
constexpr TColor kCreme = 0x00F0FBFF;        // the cached-result band
constexpr const char* kCalcular = "Calcular     ";
constexpr const char* kQuadrimestres[] = {"Q1 - 01/01 até 30/04", "Q2 - 01/05 até 31/08", "Q3 - 01/09 até 31/12"};
constexpr const char* kTela = "IND_ESUS_APS";

constexpr const char* kIntroducao =
    "Este painel acompanha os indicadores de desempenho da atenção primária do município a partir dos dados "
    "registrados neste sistema, e não dos dados digitados diretamente no PEC.\n\n"
    "Os resultados podem diferir dos apresentados no painel nacional, pois lá os registros só aparecem depois de "
    "exportados, importados e processados.\n\n"
    "O objetivo é antecipar os resultados, ajustar os registros e planejar as buscas ativas das equipes.\n\n"
    "Clique em um dos indicadores acima para calculá-lo. Os pacientes do numerador e do denominador serão listados "
    "com os atendimentos considerados logo abaixo; um duplo clique em um atendimento o abre para consulta ou "
    "alteração.";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmESUS_Painel_Indicadores",
     .Bounds = {0, 0, 1366, 768},
     .Caption = ".: Monitor de Indicadores - ESUS AB/APS"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "lblAno", .Parent = "pnTopo", .Bounds = {8, 12, 30, 16}, .Caption = "Ano:"},
    {.Name = "edAno", .Parent = "pnTopo", .Bounds = {40, 8, 70, 24}, .FontBold = true},
    {.Name = "cbQuadrimestre", .Parent = "pnTopo", .Bounds = {120, 8, 190, 24}},
    {.Name = "chSomenteExportados",
     .Parent = "pnTopo",
     .Bounds = {324, 10, 420, 20},
     .Caption = "Considerar somente Fichas já Exportadas para o ESUS"},
    {.Name = "mmPlano", .Parent = "pnTopo", .Bounds = {700, 4, 40, 30}, .Visible = false},
    {.Name = "mmPlano_Denominador", .Parent = "pnTopo", .Bounds = {750, 4, 40, 30}, .Visible = false},
    {.Name = "sbxIndicadores", .Align = alTop, .Height = 178},
    {.Name = "lblIntervalo", .Parent = "sbxIndicadores", .Bounds = {8, 2, 600, 14}},
    {.Name = "pgcDetalhes", .Align = alClient},
    {.Name = "tsPainel", .Parent = "pgcDetalhes", .Caption = "Introdução"},
    {.Name = "lblPainel_Titulo",
     .Parent = "tsPainel",
     .Bounds = {24, 16, 600, 36},
     .Caption = "Painel de Indicadores",
     .FontBold = true,
     .FontSize = 18},
    {.Name = "lblPainel_Texto", .Parent = "tsPainel", .Bounds = {24, 64, 900, 220}},
};

// After the indicators' tabs.
constexpr TLayoutRow kLayoutCarregando[] = {
    {.Name = "tsCarregando", .Parent = "pgcDetalhes", .Caption = "Carregando"},
    {.Name = "lblIndicador",
     .Parent = "tsCarregando",
     .Bounds = {24, 40, 700, 24},
     .Caption = "...",
     .FontBold = true,
     .FontSize = 14},
    {.Name = "lblProgresso", .Parent = "tsCarregando", .Bounds = {24, 76, 700, 20}, .Caption = "..."},
    {.Name = "pbProcesso", .Parent = "tsCarregando", .Bounds = {24, 104, 700, 20}},
};

}  // namespace

// ---------------------------------------------------------------------------

TAnoEdit::TAnoEdit(TComponent* owner, std::string_view name) : TEdit(owner, name) { SetMaxLength(4); }
TAnoEdit::~TAnoEdit() = default;

namespace {
bool AnoNosLimites(std::string_view t, int minimo, int maximo) {
  if (t.size() != 4 || t.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const int ano = std::stoi(std::string(t));
  return ano >= minimo && ano <= maximo;
}
}  // namespace

bool TAnoEdit::Valido() const { return AnoNosLimites(Text(), Minimo, Maximo); }

bool TAnoEdit::Accept(std::string& text) {
  std::string t = Trim(text);
  if (t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos) return false;
  if (t.size() == 4 && !AnoNosLimites(t, Minimo, Maximo)) return false;
  text = t;
  return TEdit::Accept(text);
}

std::string NomeCacheIndicador(std::string_view Quadrimestre, std::string_view Ano, std::string_view Tag,
                               bool SomenteExportados) {
  std::string nome = std::string(Quadrimestre.substr(0, std::min<size_t>(2, Quadrimestre.size()))) + "-" + std::string(Ano) +
                     "-" + std::string(Tag) + (SomenteExportados ? "-CACHE-EXP.XML" : "-CACHE.XML");
  return Trim(nome);
}

TColor CorIndicador(int Indicador, std::string Texto) {
  if (Indicador < 1 || Indicador > 7) return clBlack;
  Texto.erase(std::remove(Texto.begin(), Texto.end(), '*'), Texto.end());
  std::replace(Texto.begin(), Texto.end(), '.', ',');
  const double v = StrToFloat(Texto);
  const TLimites& l = kLimites[Indicador - 1];
  if (v < l.a) return clRed;
  if (v < l.b) return clYellow;
  if (v < l.c) return clGreen;
  return clBlue;
}

// ---------------------------------------------------------------------------

TQuadroIndicador::TQuadroIndicador(TComponent* owner, int n)
    : pnl(owner, "pnl" + std::to_string(n)),
      pnTitulo(owner, "pnl" + std::to_string(n) + "_Titulo"),
      lblVermelho(owner, "lblI" + std::to_string(n) + "_Vermelho"),
      lblAmarelo(owner, "lblI" + std::to_string(n) + "_Amarelo"),
      lblVerde(owner, "lblI" + std::to_string(n) + "_Verde"),
      lblAzul(owner, "lblI" + std::to_string(n) + "_Azul"),
      lblN(owner, "lblI" + std::to_string(n) + "_N", "N:"),
      lblD(owner, "lblI" + std::to_string(n) + "_D", "D:"),
      edN(owner, "edI" + std::to_string(n) + "_Numerador"),
      edD(owner, "edI" + std::to_string(n) + "_Denominador") {}
TQuadroIndicador::~TQuadroIndicador() = default;

TAbaIndicador::TAbaIndicador(TComponent* owner, int n)
    : ts(owner, "tsI" + std::to_string(n), "I" + std::to_string(n)),
      pnTitulo(owner, "pnI" + std::to_string(n) + "_Titulo"),
      pnCache(owner, "pnI" + std::to_string(n) + "_Cache"),
      lblCache(owner, "lblI" + std::to_string(n) + "_Cache", "     Cache: Informações do dia "),
      btnRecalcular(owner, "btnI" + std::to_string(n) + "_Recalcular", "Recalcular"),
      pnFiltro(owner, "pnI" + std::to_string(n) + "_Filtro"),
      // The first indicator's list keeps the name it always had.
      cbUnidade(owner, n == 1 ? std::string("cbI1_FIltro_Unidade") : "cbI" + std::to_string(n) + "_Filtro_Unidade"),
      cbUnidade_FA(owner, "cbI" + std::to_string(n) + "_Filtro_Unidade_FA"),
      cbAgente(owner, "cbI" + std::to_string(n) + "_Filtro_Agente"),
      cbMedico_FA(owner, "cbI" + std::to_string(n) + "_Filtro_Medico_FA"),
      cbINE(owner, "cbI" + std::to_string(n) + "_Filtro_INE"),
      cbINE_FA(owner, "cbI" + std::to_string(n) + "_Filtro_INE_FA"),
      dbgMestre(owner, n == 2 ? std::string("dbgI2_Grid") : "dbgI" + std::to_string(n) + "_Mestre"),
      dbgDetalhe(owner, "dbgI" + std::to_string(n) + "_Detalhe") {
  if (n <= 3) cbINE_Pred.emplace(owner, "cbI" + std::to_string(n) + "_Filtro_INE_Pred");
  if (n == 3) cbUnidade_FO.emplace(owner, "cbI3_Filtro_Unidade_FO");
}
TAbaIndicador::~TAbaIndicador() = default;

std::vector<TComboBox*> TAbaIndicador::Listas() {
  std::vector<TComboBox*> r = {&cbUnidade, &cbUnidade_FA, &cbAgente, &cbMedico_FA, &cbINE, &cbINE_FA};
  if (cbINE_Pred) r.push_back(&*cbINE_Pred);
  if (cbUnidade_FO) r.push_back(&*cbUnidade_FO);
  return r;
}

// ---------------------------------------------------------------------------

TfrmESUS_Painel_Indicadores::TfrmESUS_Painel_Indicadores(TComponent* owner) : TForm(owner, "frmESUS_Painel_Indicadores") {
  ApplyLayout(*this, kLayout);
  SetWindowState(wsMaximized);
  cbQuadrimestre.SetStyle(csDropDownList);
  cbQuadrimestre.SetItems({kQuadrimestres[0], kQuadrimestres[1], kQuadrimestres[2]});
  lblPainel_Texto.SetWordWrap(true);
  lblPainel_Texto.SetCaption(kIntroducao);
  tmCache.SetParent(this);
  tmCache.SetInterval(500);
  tmCache.SetEnabled(false);
  RecalculaOutroIndicador = [this](int n, TClientDataSet& Mestre) { RecalculaPaciente47(n, Mestre); };

  TdmInd& d = dmInd();
  for (int n = 1; n <= 7; ++n) {
    TQuadroIndicador& q = Quadro(n);
    const TLimites& l = kLimites[n - 1];
    q.pnl.SetParent(&sbxIndicadores);
    q.pnl.SetBounds(8 + (n - 1) * 192, 20, 186, 150);
    q.pnl.SetBevelOuter(bvRaised);
    q.pnl.SetFontSize(18);
    q.pnl.SetFontBold(true);
    q.pnl.SetCaption(kCalcular);
    q.pnl.SetColor(n % 2 ? clWhite : kCinzaQuadro);
    q.pnl.OnClick = [this, n](TComponent&) { pnlClick(n); };
    q.pnTitulo.SetParent(&q.pnl);
    q.pnTitulo.SetAlign(alTop);
    q.pnTitulo.SetHeight(32);
    q.pnTitulo.SetCaption(kTitulos[n - 1]);
    q.pnTitulo.SetFontBold(true);
    q.pnTitulo.SetFontSize(8);
    struct Legenda {
      TLabel& rotulo;
      std::string texto;
      TColor fundo, letra;
    } legendas[] = {{q.lblVermelho, std::string("<") + l.ta, clRed, clWhite},
                    {q.lblAmarelo, std::string("<") + l.tb, clYellow, clBlack},
                    {q.lblVerde, std::string("<") + l.tc, clGreen, clWhite},
                    {q.lblAzul, std::string(">") + l.tc, clBlue, clWhite}};
    for (int i = 0; i < 4; ++i) {
      Legenda& g = legendas[i];
      g.rotulo.SetParent(&q.pnl);
      g.rotulo.SetBounds(6 + i * 44, 100, 42, 16);
      g.rotulo.SetAlignment(taCenter);
      g.rotulo.SetCaption(g.texto);
      g.rotulo.SetColor(g.fundo);
      g.rotulo.SetFontColor(g.letra);
      g.rotulo.SetFontBold(true);
      g.rotulo.SetFontSize(8);
    }
    TDataSource* fonte = d.Find<TDataSource>("dsI" + std::to_string(n));
    int x = 6;
    for (auto [rotulo, edit, campo] : {std::tuple<TLabel*, TDBEdit*, const char*>{&q.lblN, &q.edN, "NUMERADOR"},
                                       std::tuple<TLabel*, TDBEdit*, const char*>{&q.lblD, &q.edD, "DENOMINADOR"}}) {
      rotulo->SetParent(&q.pnl);
      rotulo->SetBounds(x, 126, 16, 16);
      rotulo->SetFontBold(true);
      rotulo->SetFontSize(8);
      edit->SetParent(&q.pnl);
      edit->SetBounds(x + 18, 122, 66, 22);
      edit->SetReadOnly(true);
      edit->SetDataSource(fonte);
      edit->SetDataField(campo);
      edit->Tag = 88;
      edit->SetFontSize(8);
      x += 90;
    }

    TAbaIndicador& a = Aba(n);
    a.ts.SetPageControl(&pgcDetalhes);
    a.ts.SetCaption(kTitulos[n - 1] + 1);
    a.pnTitulo.SetParent(&a.ts);
    a.pnTitulo.SetAlign(alTop);
    a.pnTitulo.SetHeight(28);
    a.pnTitulo.SetCaption(kTitulosAba[n - 1]);
    a.pnTitulo.SetFontBold(true);
    a.pnCache.SetParent(&a.ts);
    a.pnCache.SetAlign(alTop);
    a.pnCache.SetHeight(30);
    a.pnCache.SetColor(kCreme);
    a.pnCache.SetVisible(false);
    a.lblCache.SetParent(&a.pnCache);
    a.lblCache.SetBounds(4, 8, 500, 16);
    a.lblCache.SetFontColor(clRed);
    a.lblCache.SetFontBold(true);
    a.btnRecalcular.SetParent(&a.pnCache);
    a.btnRecalcular.SetBounds(520, 3, 100, 24);
    a.pnFiltro.SetParent(&a.ts);
    a.pnFiltro.SetAlign(alTop);
    a.pnFiltro.SetHeight(34);
    int esquerda = 4;
    for (TComboBox* c : a.Listas()) {
      c->SetParent(&a.pnFiltro);
      c->SetStyle(csDropDownList);
      c->SetBounds(esquerda, 5, 160, 24);
      esquerda += 166;
    }
    a.dbgDetalhe.SetParent(&a.ts);
    a.dbgDetalhe.SetAlign(alBottom);
    a.dbgDetalhe.SetHeight(180);
    a.dbgDetalhe.SetReadOnly(true);
    a.dbgDetalhe.SetDataSource(d.Find<TDataSource>("dsI" + std::to_string(n) + "_Detalhe"));
    a.dbgDetalhe.OnDblClick = [this, n](TComponent&) { DetalheDblClick(n); };
    a.dbgMestre.SetParent(&a.ts);
    a.dbgMestre.SetAlign(alClient);
    a.dbgMestre.SetReadOnly(true);
    a.dbgMestre.SetDataSource(fonte);
    if (n >= 6) a.dbgMestre.OnDblClick = [this, n](TComponent&) { MestreDblClick(n); };
  }
  Listas = std::make_unique<TListasIndicadores>(*this);
  ApplyLayout(*this, kLayoutCarregando);

  edAno.OnChange = Handler(this, &TfrmESUS_Painel_Indicadores::edAnoChange);
  edAno.OnExit = Handler(this, &TfrmESUS_Painel_Indicadores::edAnoExit);
  cbQuadrimestre.OnChange = Handler(this, &TfrmESUS_Painel_Indicadores::cbQuadrimestreChange);
  chSomenteExportados.OnChange = Handler(this, &TfrmESUS_Painel_Indicadores::cbQuadrimestreChange);
  tmCache.OnTimer = Handler(this, &TfrmESUS_Painel_Indicadores::tmCacheTimer);
  OnShow = Handler(this, &TfrmESUS_Painel_Indicadores::UniFormShow);
  OnClose = [this](TForm&, TCloseAction& a) { UniFormClose(a); };
}

TfrmESUS_Painel_Indicadores::~TfrmESUS_Painel_Indicadores() = default;

bool& TfrmESUS_Painel_Indicadores::Alterado(int n) {
  bool* f[] = {&I1_Alterado, &I2_Alterado, &I3_Alterado, &I4_Alterado, &I5_Alterado, &I6_Alterado, &I7_Alterado};
  return *f[std::clamp(n, 1, 7) - 1];
}

void TfrmESUS_Painel_Indicadores::UniFormShow() {
  for (TAbaIndicador& a : Abas) {
    for (TComboBox* c : a.Listas()) {
      c->Clear();
      c->AddItem(" Independente");
      c->SetItemIndex(0);
    }
  }
  // The panel opens whether or not its audit row could be written.
  try {
    dm().Log_Mensagem(uMM().US_LOGIN, "ABRIU O MONITOR DE INDICADORES DO PREVINE BRASIL");
  } catch (const std::exception&) {
  }
  Tdm& d = dm();
  d.CarregaPreferencias(std::atoi(uMM().US_CODIGO.c_str()), kTela);
  chSomenteExportados.SetChecked(UpperCase(d.GetPreferencia("SomenteExportados", "FALSE")) == "TRUE");
  d.FechaPreferencias();

  const DateParts hoje = DecodeDate(Now());
  edAno.Maximo = std::max(hoje.year, edAno.Minimo);
  edAno.SetText(std::to_string(hoje.year));
  edAno.SetEnabled(true);
  cbQuadrimestre.SetItemIndex(hoje.month <= 4 ? 0 : hoje.month <= 8 ? 1 : 2);

  tsCarregando.SetTabVisible(false);
  for (TAbaIndicador& a : Abas) a.ts.SetTabVisible(false);
  tsPainel.SetTabVisible(true);
  tsPainel.SetCaption("Introdução");
  pgcDetalhes.SetActivePage(&tsPainel);

  CalculaPeriodo();
  cbQuadrimestreChange();
}

void TfrmESUS_Painel_Indicadores::CalculaPeriodo() {
  TdmInd& d = dmInd();
  int64_t ano = 0;
  d.Ano = TryStrToInt64(Trim(edAno.Text()), ano) ? static_cast<int>(ano) : 0;
  const int q = cbQuadrimestre.ItemIndex();
  if (q < 0 || q > 2 || d.Ano <= 0) return;
  d.DefinePeriodo(q + 1, d.Ano);
  lblIntervalo.SetCaption("Período: " + d.DataDe + " até " + d.DataAte);
}

std::string TfrmESUS_Painel_Indicadores::NomeArquivoCache(std::string_view Tag) const {
  std::string nome = NomeCacheIndicador(cbQuadrimestre.Text(), Trim(edAno.Text()), Tag, chSomenteExportados.Checked());
  return (std::filesystem::path(uMM().CAM_SESSAO) / nome).string();
}

bool TfrmESUS_Painel_Indicadores::ExisteCache(const std::string& Caminho) { return LeCache(Caminho, nullptr, nullptr); }

bool TfrmESUS_Painel_Indicadores::LeCache(const std::string& Caminho, std::string* Bytes, std::string* Data) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TArquivos_previne.Get_SQL(2));
  g.Params.ParamByName("ARQ_NOME").SetAsString(std::filesystem::path(Caminho).filename().string());
  g.Open();
  const bool existe = !g.IsEmpty() && !g.FieldByName("ARQUIVO").IsNull();
  if (existe && Bytes) *Bytes = std::string(g.FieldByName("ARQUIVO").Value().View());
  if (existe && Data) *Data = g.FieldByName("ARQ_DATA").AsString();
  g.Close();
  return existe;
}

void TfrmESUS_Painel_Indicadores::GravaCache(const std::string& Caminho, TClientDataSet& DataSet) {
  if (!DataSet.Active() || DataSet.IsEmpty()) return;
  const std::string bytes = SaveDataPacket(DataSet);
  const std::string nome = std::filesystem::path(Caminho).filename().string();
  TClientDataSet& c = dmVel().cdsArqPrev;
  c.Close();
  c.SetCommandText(TArquivos_previne.Get_SQL(2));
  c.Params.ParamByName("ARQ_NOME").SetAsString(nome);
  c.Open();
  if (!c.IsEmpty()) {
    c.Edit();
  } else {
    c.Append();
    c.FieldByName("ARQ_NOME").SetAsString(nome);
  }
  c.FieldByName("ARQ_DATA").SetAsDateTime(Now());
  c.FieldByName("ARQUIVO").SetValue(Variant::FromBlob(bytes));
  c.Post();
  // A result that could not be stored must not pass for a stored one.
  if (GravaDados({&c}) != 0) throw EAbort();
}

void TfrmESUS_Painel_Indicadores::RecarregaIndicador(TClientDataSet& Mestre, TClientDataSet& Detalhe) {
  TClientDataSet& origem = dmInd().cdsIndicador;
  Mestre.DisableControls();
  const int posMestre = GuardaPosicao(Mestre);
  const int posDetalhe = GuardaPosicao(Detalhe);
  try {
    Mestre.Close();
    Mestre.SetData(origem.Data());
    origem.Close();
  } catch (...) {
    Mestre.EnableControls();
    throw;
  }
  Mestre.EnableControls();
  RestauraPosicao(Mestre, posMestre);
  RestauraPosicao(Detalhe, posDetalhe);
}

void TfrmESUS_Painel_Indicadores::LimpaPlanoDenominador() { mmPlano_Denominador.SetText(""); }

void TfrmESUS_Painel_Indicadores::AdicionaPlanoDenominador(const std::string& Texto) {
  std::vector<std::string> linhas = mmPlano_Denominador.Lines();
  if (!Trim(mmPlano_Denominador.Text()).empty()) linhas.emplace_back();
  linhas.push_back(Texto);
  mmPlano_Denominador.SetLines(linhas);
}

void TfrmESUS_Painel_Indicadores::GravaPlanoDenominador(TDataSet& DataSet) {
  if (Trim(mmPlano_Denominador.Text()).empty()) mmPlano_Denominador.SetLines({"Denominador Ok"});
  DataSet.FieldByName("DE_PLANO_DENOMINADOR").SetAsString(mmPlano_Denominador.Text());
}

void TfrmESUS_Painel_Indicadores::tsCarregandoBeforeActivate() { tsPainel.SetTabVisible(false); }

void TfrmESUS_Painel_Indicadores::MostraCarregando() {
  tsCarregandoBeforeActivate();
  pgcDetalhes.SetActivePage(&tsCarregando);
}

void TfrmESUS_Painel_Indicadores::tmCacheTimer() {
  tmCache.SetEnabled(false);
  Session& s = Session::Current();
  s.FlushNow();
  for (int n = 7; n >= 1; --n) MostraIndicadorCache(n);
  s.HideMask();
  s.FlushNow();
}

// Only a whole year changes the period; digits on their way to one do not.
void TfrmESUS_Painel_Indicadores::edAnoChange() {
  if (edAno.Valido()) cbQuadrimestreChange();
}

// Left halfway, the edit shows the period's year again.
void TfrmESUS_Painel_Indicadores::edAnoExit() {
  if (!edAno.Valido()) edAno.SetText(std::to_string(dmInd().Ano));
}

// A new period, year or export choice: what was shown belongs to the one before.
void TfrmESUS_Painel_Indicadores::cbQuadrimestreChange() {
  CalculaPeriodo();
  TdmInd& d = dmInd();
  // The lists kept from one computation to the next belong to the period too.
  for (TClientDataSet* c : {&d.cdsIndicador, &d.cdsAux, &d.cdsGestantes, &d.cdsUltAtend, &d.cdsContAux1, &d.cdsContAux2,
                            &d.cdsContAux3, &d.cdsContAux4, &d.cdsContAux5, &d.cdsCitopatologicos})
    c->Close();
  for (int n = 4; n <= 7; ++n) {
    ultimos47_[n].clear();
    for (TContagens& c : contagens47_[n]) c.clear();
  }
  for (int n = 1; n <= 7; ++n) {
    d.Mestre(n)->SetFilter("");
    d.Mestre(n)->SetFiltered(false);
    d.Mestre(n)->Close();
    d.Detalhe(n)->Close();
    Quadro(n).pnl.SetCaption(kCalcular);
    Quadro(n).pnl.SetColor(n % 2 ? clWhite : kCinzaQuadro);
    Aba(n).ts.SetTabVisible(false);
    Aba(n).pnCache.SetVisible(false);
  }
  tsPainel.SetTabVisible(true);
  pgcDetalhes.SetActivePage(&tsPainel);
  CarregaUltimasPrevias();
  tmCache.SetEnabled(true);
}

void TfrmESUS_Painel_Indicadores::UniFormClose(TCloseAction& Action) {
  Action = caFree;
  TdmInd& d = dmInd();
  for (int n = 1; n <= 7; ++n) {
    const std::string caminho = NomeArquivoCache("I" + std::to_string(n));
    std::error_code erro;
    std::filesystem::remove(caminho, erro);
    if (Alterado(n)) GravaCache(caminho, *d.Mestre(n));
  }
  for (int n = 1; n <= 7; ++n) {
    d.Mestre(n)->Close();
    d.Detalhe(n)->Close();
  }
  for (TClientDataSet* c : {&d.cdsIndicador, &d.cdsAux, &d.cdsGestantes, &d.cdsUltAtend, &d.cdsContAux1, &d.cdsContAux2,
                            &d.cdsContAux3, &d.cdsCitopatologicos})
    c->Close();
  d.pnReg_Org = nullptr;
  d.pnReg_Org_Det = nullptr;
  Tdm& dd = dm();
  const int usuario = std::atoi(uMM().US_CODIGO.c_str());
  dd.CarregaPreferencias(usuario, kTela);
  dd.SetPreferencia("SomenteExportados", BoolParaTexto(chSomenteExportados.Checked()), kTela, usuario);
  dd.GravaPreferencias();
}

}  // namespace vel
