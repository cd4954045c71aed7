/*
 * Places a child's BMI on one of four growth charts, chosen by sex and age in months, and prints
 * the chart with the patient's data. Showing the form clears the last child's marks and draws the
 * empty charts as files; Verificar then checks the entries, places the current and past visits as
 * small panels over the picture, and paints the same points into canvas_. Imprimir prints canvas_,
 * so it needs a successful Verificar first. The choice of chart rests on meses_, which
 * CalculaMeses must bring up to date before PaginaAtiva is asked.
 */
#include "programmes/growth/f_crescimento.h"

#include <filesystem>
#include <fstream>

#include "data/u_classe_base.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/u_cliente.h"
#include "frame/u_dm.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "programmes/growth/u_grafico_crescimento.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmCrescimento& frmCrescimento() { return SessionInstance<TfrmCrescimento>(); }

namespace {

// The chart images sit at 0,0 of their sheets at a fixed size, because the marker panels are
// placed on the same sheets by the chart's own pixel coordinates; moving or scaling an image would
// shift it under its marks. The four current-visit markers start at -10,-10 with a size of 10, so
// they end just at the sheet's edge and stay out of sight until Verificar places them.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmCrescimento", .Caption = ".: Grafico de Crescimento"},
    {.Name = "pnDados", .Align = alTop, .Height = 58},
    {.Name = "lblNascimento", .Parent = "pnDados", .Bounds = {8, 4, 100, 17}},
    {.Name = "edNascimento", .Parent = "pnDados", .Bounds = {8, 22, 100, 24}},
    {.Name = "lblSexo", .Parent = "pnDados", .Bounds = {116, 4, 100, 17}},
    {.Name = "cmbSexo", .Parent = "pnDados", .Bounds = {116, 22, 110, 24}},
    {.Name = "lblPeso", .Parent = "pnDados", .Bounds = {234, 4, 80, 17}},
    {.Name = "edPeso", .Parent = "pnDados", .Bounds = {234, 22, 70, 24}},
    {.Name = "lblAltura", .Parent = "pnDados", .Bounds = {312, 4, 80, 17}},
    {.Name = "edAltura", .Parent = "pnDados", .Bounds = {312, 22, 70, 24}},
    {.Name = "lblIMC", .Parent = "pnDados", .Bounds = {390, 4, 80, 17}},
    {.Name = "edIMC", .Parent = "pnDados", .Bounds = {390, 22, 70, 24}},
    {.Name = "lblMeses", .Parent = "pnDados", .Bounds = {470, 26, 40, 17}, .Visible = false},
    {.Name = "btnCalcular", .Parent = "pnDados", .Bounds = {470, 20, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnDados", .Bounds = {564, 20, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnDados", .Bounds = {658, 20, 70, 28}},
    {.Name = "btnSair", .Parent = "pnDados", .Bounds = {732, 20, 70, 28}},
    {.Name = "pnLegenda", .Parent = "pnDados", .Bounds = {812, 4, 200, 50}, .Visible = false},
    {.Name = "pnLegendaAtual",
     .Parent = "pnLegenda",
     .Bounds = {4, 4, 10, 10},
     .CssClass = "vel-redondo",
     .Color = TColor(0x0000E6)},
    {.Name = "lblAtual", .Parent = "pnLegenda", .Bounds = {20, 0, 170, 17}},
    {.Name = "pnLegendaHistorico",
     .Parent = "pnLegenda",
     .Bounds = {4, 20, 10, 10},
     .CssClass = "vel-redondo",
     .Color = TColor(0xDC4600)},
    {.Name = "lblHistorico", .Parent = "pnLegenda", .Bounds = {20, 16, 170, 17}},
    {.Name = "lblDetalhes", .Parent = "pnLegenda", .Bounds = {4, 32, 190, 17}},
    {.Name = "pgcGraficos", .Align = alClient},
    {.Name = "tsMasculino5", .Parent = "pgcGraficos"},
    {.Name = "tsFeminino5", .Parent = "pgcGraficos"},
    {.Name = "tsMasculino19", .Parent = "pgcGraficos"},
    {.Name = "tsFeminino19", .Parent = "pgcGraficos"},
    {.Name = "imgMasculino5", .Parent = "tsMasculino5", .Bounds = {0, 0, 971, 594}},
    {.Name = "imgFeminino5", .Parent = "tsFeminino5", .Bounds = {0, 0, 971, 594}},
    {.Name = "imgMasculino19", .Parent = "tsMasculino19", .Bounds = {0, 0, 963, 601}},
    {.Name = "imgFeminino19", .Parent = "tsFeminino19", .Bounds = {0, 0, 964, 600}},
    {.Name = "pnMasculino5",
     .Parent = "tsMasculino5",
     .Bounds = {-10, -10, 10, 10},
     .Hint = "Atual",
     .CssClass = "vel-redondo",
     .Tag = 10,
     .Color = TColor(0x0000E6)},
    {.Name = "pnFeminino5",
     .Parent = "tsFeminino5",
     .Bounds = {-10, -10, 10, 10},
     .Hint = "Atual",
     .CssClass = "vel-redondo",
     .Tag = 10,
     .Color = TColor(0x0000E6)},
    {.Name = "pnMasculino19",
     .Parent = "tsMasculino19",
     .Bounds = {-10, -10, 10, 10},
     .Hint = "Atual",
     .CssClass = "vel-redondo",
     .Tag = 10,
     .Color = TColor(0x0000E6)},
    {.Name = "pnFeminino19",
     .Parent = "tsFeminino19",
     .Bounds = {-10, -10, 10, 10},
     .Hint = "Atual",
     .CssClass = "vel-redondo",
     .Tag = 10,
     .Color = TColor(0x0000E6)},
};

// PaginaAtiva casts the chart chosen to an int and uses it as an index here and in the local
// arrays of markers, sheets and images. All of them must keep this order, and it must match the
// values of TGraficoCrescimento.
TGraficoCrescimento kGraficos[] = {TGraficoCrescimento::Masculino5, TGraficoCrescimento::Feminino5,
                                   TGraficoCrescimento::Masculino19, TGraficoCrescimento::Feminino19};

// The built-in A4 print: the municipality's header, the chart and the patient.
constexpr const char* kTemplate = R"({"format": "velantrio-report", "version": 1, "name": "repGrafico",
 "title": "Gráfico de Crescimento", "page": {"paper": "A4", "orientation": "portrait", "margins": 10},
 "font": {"family": "DejaVu Sans", "size": 9}, "pipeline": "Paciente",
 "bands": {"pageHeader": {"height": 32, "items": [
   {"type": "image", "pipeline": "CabMunicipio", "field": "BRASAO", "x": 0, "y": 0, "width": 22, "height": 22, "fit": "contain"},
   {"type": "text", "pipeline": "CabMunicipio", "field": "CLIENTE", "x": 26, "y": 0, "width": 164, "height": 6, "font": {"size": 12, "bold": true}},
   {"type": "text", "pipeline": "CabMunicipio", "field": "ENDERECO", "x": 26, "y": 7, "width": 164, "height": 5},
   {"type": "text", "pipeline": "CabMunicipio", "field": "MUNICIPIO", "x": 26, "y": 12, "width": 80, "height": 5},
   {"type": "text", "pipeline": "CabMunicipio", "field": "ESTADO", "x": 107, "y": 12, "width": 10, "height": 5},
   {"type": "text", "pipeline": "CabMunicipio", "field": "CEP", "x": 120, "y": 12, "width": 30, "height": 5},
   {"type": "label", "text": "GRAFICO DE CRESCIMENTO", "x": 0, "y": 24, "width": 190, "height": 7, "align": "center", "font": {"size": 13, "bold": true}}]},
  "detail": {"height": 150, "items": [
   {"type": "image", "name": "imgGrafico", "file": "grafico_crescimento.png", "x": 0, "y": 2, "width": 190, "height": 117, "fit": "stretch"},
   {"type": "label", "text": "Paciente:", "x": 0, "y": 124, "width": 20, "height": 5, "font": {"bold": true}},
   {"type": "text", "field": "PACIENTE", "x": 21, "y": 124, "width": 120, "height": 5},
   {"type": "label", "text": "Sexo:", "x": 145, "y": 124, "width": 12, "height": 5, "font": {"bold": true}},
   {"type": "text", "field": "SEXO", "x": 158, "y": 124, "width": 30, "height": 5},
   {"type": "label", "text": "Nascimento:", "x": 0, "y": 131, "width": 24, "height": 5, "font": {"bold": true}},
   {"type": "text", "field": "DATANASCIMENTO", "x": 25, "y": 131, "width": 30, "height": 5},
   {"type": "label", "text": "Idade:", "x": 70, "y": 131, "width": 14, "height": 5, "font": {"bold": true}},
   {"type": "text", "field": "IDADE2", "x": 85, "y": 131, "width": 80, "height": 5}]}}})";

// Years and leftover months, each with its singular: 62 months give "5 anos e 2 meses", 13 give "1
// ano e 1 mês", and 24 give just "2 anos". Under a year the years still show, so 5 months read "0
// anos e 5 meses".
std::string IdadeTexto(int meses) {
  const int anos = meses / 12, resto = meses % 12;
  std::string t = std::to_string(anos) + (anos == 1 ? " ano" : " anos");
  if (resto > 0) t += " e " + std::to_string(resto) + (resto == 1 ? " mês" : " meses");
  return t;
}

}  // namespace

TfrmCrescimento::TfrmCrescimento(TComponent* owner) : TForm(owner, "frmCrescimento") {
  SetWindowState(wsMaximized);
  ApplyLayout(*this, kLayout);
  // With the tabs hidden the user cannot pick a chart that does not fit the child; the page
  // follows sex and age through EscolhePagina.
  pgcGraficos.SetShowTabs(false);
  edNascimento.SetEditMask("99/99/9999");
  cmbSexo.SetStyle(csDropDownList);
  cmbSexo.SetItems({"Masculino", "Feminino"});
  cmbSexo.SetItemIndex(0);
  edIMC.SetReadOnly(true);
  lblAtual.SetFontColor(TColor(0x0000E6));
  lblHistorico.SetFontColor(TColor(0xDC4600));
  repGrafico.AddPipeline(dm().ppCabMun);
  repGrafico.AddPipeline(ppPaciente);
  repGrafico.SetTemplateOriginal(kTemplate);
  // The hook reads canvas_ when the report runs, so it hands over the picture of the last
  // Verificar. Its name must match the image item in the template.
  repGrafico.OnBeforePrint("imgGrafico", [this](report::HookContext& c) { c.Image = canvas_; });
  edNascimento.OnExit = [this](TComponent&) {
    TDateTime d = 0;
    // An empty or unreadable date leaves meses_ as it was, so the page does not jump while the
    // date is being corrected; CalculaMeses alone would set the age to 0.
    if (DataNascimento(d)) CalculaMeses();
    EscolhePagina();
  };
  cmbSexo.OnSelect = [this](TComponent&) { EscolhePagina(); };
  btnCalcular.OnClick = [this](TComponent&) { Verificar(); };
  btnImprimir.OnClick = [this](TComponent&) { Imprimir(); };
  btnLayout.OnClick = [this](TComponent&) {
    AbreGerenciadorLayout(*this, "GRAFICO_CRESCIMENTO", "Gráfico de Crescimento", repGrafico, repGrafico);
  };
  btnSair.OnClick = [this](TComponent&) { Sair(); };
  // The boys' 5-19 picture hides and shows again on a double click.
  imgMasculino19.OnDblClick = [this](TComponent&) { imgMasculino19.SetVisible(false); };
  tsMasculino19.OnDblClick = [this](TComponent&) { imgMasculino19.SetVisible(true); };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { ApagaTemporarios(); };
}

// The field could lose its focus while the form is torn down, and its handler uses other members
// that may be gone by then.
TfrmCrescimento::~TfrmCrescimento() { edNascimento.OnExit = nullptr; }

// False for an empty field, a blank mask or text that is no date. A blank mask of "99/99/9999" is
// two slashes among spaces, which Trim reduces to "/  /". A date in the future still passes here;
// Verificar is the one that refuses it.
bool TfrmCrescimento::DataNascimento(TDateTime& d) const {
  const std::string t = Trim(edNascimento.Text());
  return !t.empty() && t != "/  /" && TryStrToDate(t, d);
}

// Without a readable date the age is 0 months, and the chart is then chosen for that age.
void TfrmCrescimento::CalculaMeses() {
  TDateTime d = 0;
  meses_ = DataNascimento(d) ? MesesDeIdade(d, Date()) : 0;
  lblMeses.SetCaption(std::to_string(meses_));
}

// The page that sex and age call for now, not the one on show: it is worked out anew at each call
// from the combo and meses_.
int TfrmCrescimento::PaginaAtiva() const {
  const bool feminino = cmbSexo.ItemIndex() == 1;
  return static_cast<int>(EscolheGrafico(feminino, meses_));
}

TPanel& TfrmCrescimento::MarcadorAtivo() {
  TPanel* p[] = {&pnMasculino5, &pnFeminino5, &pnMasculino19, &pnFeminino19};
  return *p[PaginaAtiva()];
}

void TfrmCrescimento::EscolhePagina() {
  TTabSheet* t[] = {&tsMasculino5, &tsFeminino5, &tsMasculino19, &tsFeminino19};
  pgcGraficos.SetActivePage(t[PaginaAtiva()]);
}

// The four charts drawn once per showing into the session's own folder.
void TfrmCrescimento::MostraGraficos() {
  // Empties the list of paths as well, so they do not pile up from one showing to the next.
  ApagaTemporarios();
  Session& s = Session::Current();
  TImage* imgs[] = {&imgMasculino5, &imgFeminino5, &imgMasculino19, &imgFeminino19};
  for (int i = 0; i < 4; ++i) {
    // The name carries the chart's index and the last five decimal digits of the form's address:
    // at address 140001234567, chart 2 goes to crescimento_2_34567.png.
    const std::string nome =
        "crescimento_" + std::to_string(i) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this) % 100000) + ".png";
    const std::string caminho = (std::filesystem::path(s.CacheFolder()) / nome).string();
    // The stream is a temporary, closed at the end of this statement, so the file is written out
    // before the image is given its URL.
    std::ofstream(caminho, std::ios::binary) << DesenhaGrafico(kGraficos[i]);
    temporarios_.push_back(caminho);
    imgs[i]->SetUrl(s.CacheUrl(nome));
    // Also brings back the boys' picture if a double click hid it in an earlier showing.
    imgs[i]->SetVisible(true);
  }
}

// The error_code form of remove does not throw when a file cannot be deleted, and a path already
// gone is no error. That allows a path listed twice, as after two prints, and a second call from
// OnClose after Sair.
void TfrmCrescimento::ApagaTemporarios() {
  std::error_code ec;
  for (const std::string& t : temporarios_) std::filesystem::remove(t, ec);
  temporarios_.clear();
}

void TfrmCrescimento::UniFormShow() {
  // The panels are freed before the list that holds their pointers is cleared; afterwards nothing
  // would lead to them.
  for (TPanel* p : historico_) Free(p);
  historico_.clear();
  pontos_.clear();
  canvas_.clear();
  // The hidden legend is also the sign that the history is not plotted yet, so the next Verificar
  // reads it for the new child.
  pnLegenda.SetVisible(false);
  for (TPanel* p : {&pnMasculino5, &pnFeminino5, &pnMasculino19, &pnFeminino19}) p->SetBounds(-10, -10, 10, 10);
  MostraGraficos();
  CalculaMeses();
  EscolhePagina();
  RELATORIO_PADRAO = repGrafico.TemplateOriginal();
  edNascimento.SetReadOnly(Tag == 1);
  cmbSexo.SetReadOnly(Tag == 1);
  // With Tag 1 the birth date and sex are locked and the check runs at once, so the fields must be
  // filled in before the form is shown.
  if (Tag == 1) Verificar();
}

// Checks one entry at a time and returns at the first that fails, with a message and the focus on
// that field, before the age, the marks or canvas_ are touched. The date is tested here and not
// through DataNascimento because a missing date and an invalid one get different messages.
void TfrmCrescimento::Verificar() {
  const std::string nasc = Trim(edNascimento.Text());
  TDateTime d = 0;
  if (nasc.empty() || nasc == "/  /") {
    Mensagem("Informe a data de nascimento da criança!", 2);
    edNascimento.SetFocus();
    return;
  }
  if (!TryStrToDate(nasc, d)) {
    Mensagem("Data de nascimento inválida!", 0);
    edNascimento.SetText({});
    edNascimento.SetFocus();
    return;
  }
  // A birth dated today is accepted.
  if (d > Date()) {
    Mensagem("O nascimento não pode ser maior que a data atual!", 2);
    edNascimento.SetFocus();
    return;
  }
  if (Trim(edPeso.Text()).empty()) {
    Mensagem("Informe o peso da criança!", 2);
    edPeso.SetFocus();
    return;
  }
  if (Trim(edAltura.Text()).empty()) {
    Mensagem("Informe a altura da criança!", 2);
    edAltura.SetFocus();
    return;
  }
  const std::optional<double> peso = LeDecimal(edPeso.Text());
  // Tests whether a number was read, not its value: a typed 0 gets past this check.
  if (!peso) {
    Mensagem("O peso informado não é um número válido!", 2);
    edPeso.SetFocus();
    return;
  }
  const std::optional<double> altura = LeAlturaMetros(edAltura.Text());
  if (!altura) {
    Mensagem("A altura informada não é um número válido!", 2);
    edAltura.SetFocus();
    return;
  }
  // The age comes first, since both the page and the chart g below are chosen by it.
  CalculaMeses();
  EscolhePagina();
  const TGraficoCrescimento g = kGraficos[PaginaAtiva()];
  grafico_ = DesenhaGrafico(g);
  // Plotted once per showing: PlotaHistorico shows the legend, so pressing the button again adds
  // no second set of panels.
  if (!pnLegenda.Visible()) PlotaHistorico();
  const std::string imc = TextoIMC(*peso, *altura);
  if (!imc.empty()) edIMC.SetText(imc);
  // The current visit, on the chart of its age.
  const std::optional<double> valor = LeDecimal(edIMC.Text());
  const int topo = valor ? TopoDoIMC(g, *valor) : kForaDoGrafico;
  const int esquerda = EsquerdaDosMeses(g, meses_);
  TPanel& m = MarcadorAtivo();
  m.SetBounds(esquerda, topo, 10, 10);
  // Either coordinate off the chart hides the marker, as does a BMI that cannot be read.
  m.SetVisible(esquerda != kForaDoGrafico && topo != kForaDoGrafico);
  std::vector<TMarcadorGrafico> marcas;
  for (auto [l, t] : pontos_) marcas.push_back({l, t, false});
  // The visit's own stored BMI is painted for the print.
  TClientDataSet& a = dm().cdsAux2;
  // PlotaHistorico uses this same dataset and has closed it by now; the two reads must not
  // overlap.
  a.Close();
  const std::vector<std::pair<std::string, Variant>> hoje{{"DATA", Variant::FromDate(Date())}, {"NFICHA", Variant(NFICHA)}};
  dm().cdsGet_Data.OpenSetDataTo(
      "SELECT DATA, PESO, ESTATURA, IMC FROM FICHAATENDIMENTO WHERE DATA = :DATA AND NFICHA = :NFICHA AND IMC IS NOT NULL",
      hoje, a);
  // The row found only decides whether the current visit is painted; its place comes from the
  // values on screen. With no BMI stored today for this NFICHA, the marker may show on screen but
  // is left out of the print.
  if (a.Active() && !a.IsEmpty()) marcas.push_back({esquerda, topo, true});
  a.Close();
  // Painted from the plain chart in grafico_ each time, so marks from an earlier check do not stay
  // in the picture.
  canvas_ = PintaMarcadores(grafico_, marcas);
}

void TfrmCrescimento::PlotaHistorico() {
  // Set before anything can return, as Verificar takes the visible legend to mean that the history
  // is done.
  pnLegenda.SetVisible(true);
  TDateTime nasc = 0;
  if (!DataNascimento(nasc)) return;
  const TGraficoCrescimento g = kGraficos[PaginaAtiva()];
  TTabSheet* t[] = {&tsMasculino5, &tsFeminino5, &tsMasculino19, &tsFeminino19};
  TClientDataSet& a = dm().cdsAux2;
  a.Close();
  const std::vector<std::pair<std::string, Variant>> params{{"DATA", Variant::FromDate(Date())},
                                                            {"NMATRICULA", Variant(Matricula)}};
  // Strictly before today: today's visit is the current marker and would otherwise appear twice.
  dm().cdsGet_Data.OpenSetDataTo(
      "SELECT DATA, PESO, ESTATURA, IMC FROM FICHAATENDIMENTO WHERE DATA < :DATA AND NMATRICULA = :NMATRICULA AND "
      "IMC IS NOT NULL ORDER BY DATA",
      params, a);
  int n = 0;
  for (a.First(); a.Active() && !a.Eof(); a.Next()) {
    // The age on the day of that visit, not today's, so each point falls at its own month.
    const int meses = MesesDeIdade(nasc, a.FieldByName("DATA").AsDateTime());
    // Numbered from 1 at each run, which keeps the names distinct because UniFormShow frees the
    // earlier panels first.
    TPanel& p = Create<TPanel>("pnHistorico" + std::to_string(++n));
    p.SetParent(t[PaginaAtiva()]);
    p.Tag = 10;
    p.SetCssClass("vel-redondo");
    p.SetColor(TColor(0xDC4600));
    p.SetHint(a.FieldByName("DATA").AsString() + " - " + TextoCampo(a, "PESO") + "Kg / " + TextoCampo(a, "ESTATURA") + "cm");
    // Past visits are placed on the chart of the present age, so one made at an age outside that
    // chart is hidden.
    const int l = EsquerdaDosMeses(g, meses), tp = TopoDoIMC(g, a.FieldByName("IMC").AsFloat());
    p.SetBounds(l, tp, 10, 10);
    p.SetVisible(l != kForaDoGrafico && tp != kForaDoGrafico);
    // Kept even when hidden, so that UniFormShow can free it.
    historico_.push_back(&p);
    pontos_.emplace_back(l, tp);
  }
  a.Close();
}

void TfrmCrescimento::Imprimir() {
  // An empty canvas_ means that no check has succeeded since the form was shown.
  if (canvas_.empty()) {
    Mensagem("Clique em Verificar para montar o gráfico antes de imprimir!", 2);
    return;
  }
  AbreCliente();
  cdsPaciente.Close();
  const std::vector<std::pair<std::string, Variant>> p{{"NMATRICULA", Variant(Matricula)}};
  // IDADE2 is selected as a blank 40-character text to give the dataset a field that the age can
  // be written into below. In the CASE, a SEXO other than 'F', null included, comes out as
  // MASCULINO.
  dm().cdsGet_Data.OpenSetDataTo(
      "SELECT NOME AS PACIENTE, CASE SEXO WHEN 'F' THEN 'FEMININO' ELSE 'MASCULINO' END AS SEXO, DATANASCIMENTO, "
      "CAST('' AS VARCHAR(40)) AS IDADE2 FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA",
      p, cdsPaciente);
  if (cdsPaciente.IsEmpty()) {
    // A child typed in by hand: what the screen shows.
    cdsPaciente.Append();
    cdsPaciente.FieldByName("SEXO").SetAsString(cmbSexo.ItemIndex() == 1 ? "FEMININO" : "MASCULINO");
    // The posted row gives the Edit below something to work on.
    cdsPaciente.Post();
  }
  cdsPaciente.Edit();
  cdsPaciente.FieldByName("IDADE2").SetAsString(IdadeTexto(meses_));
  cdsPaciente.Post();
  TClasse_Base::AddFields_DBPipeline(ppPaciente);
  // The picture printed is a file of the session's own folder, gone when the screen closes.
  const std::string pasta = Session::Current().CacheFolder();
  // The same file name as in the template's image item, which SetImageFolder lets the report find.
  const std::string arquivo = (std::filesystem::path(pasta) / "grafico_crescimento.png").string();
  std::ofstream(arquivo, std::ios::binary) << canvas_;
  temporarios_.push_back(arquivo);
  repGrafico.SetImageFolder(pasta);
  // With no stored default layout the built-in template is loaded again, in case repGrafico still
  // holds another one from the layout manager.
  if (!CarregaLayoutPadrao(repGrafico, "GRAFICO_CRESCIMENTO")) repGrafico.CarregaTemplateOriginal();
  ImprimeRelatorio("Grafico_Crescimento", repGrafico);
}

void TfrmCrescimento::Sair() {
  ApagaTemporarios();
  dm().cdsAux2.Close();
  // Set before Close, so that the result is in place when the form closes.
  SetModalResult(mrOk);
  Close();
}

}  // namespace vel
