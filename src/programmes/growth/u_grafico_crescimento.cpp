/*
 * Turns a child's age and BMI into pixel places on four charts, and draws those charts on the same
 * scale. Typed weight and height pass through LeDecimal and LeAlturaMetros into TextoIMC, while
 * the dates pass through MesesDeIdade into EscolheGrafico. TopoDoIMC and EsquerdaDosMeses then
 * give the marker's place, which PintaMarcadores paints over the PNG from DesenhaGrafico. Escala
 * is the common ground: places, grid and curves all take their numbers from it, so a change there
 * moves markers and picture together. No state is kept between calls.
 */
#include "programmes/growth/u_grafico_crescimento.h"

#include <cmath>
#include <cstdlib>

#include "data/utf8.h"
#include "platform/report/picture.h"
#include "platform/text/format.h"
#include "programmes/growth/u_curvas_imc.h"

namespace vel {

namespace {

constexpr double kDiaMs = 86400000.0;

// Where the places fall: the plotted point is the centre of the 10 x 10 marker.
struct TEscala {
  double imc0, pxImc, topo0;  // top = topo0 - (IMC - imc0) * pxImc
  double mes0, pxMes, esq0;   // left = (months - mes0) * pxMes + esq0
  int topoMin, topoMax, esqMin, esqMax;
};

// On Masculino5 a BMI of 16 gives 505 - 6 * 38 = 277 from the top, and 24 months give 24 * 13.45 =
// 322.8, rounded to 323, plus 67 = 390 from the left. The four limits bound the marker's corner,
// not its centre.
TEscala Escala(TGraficoCrescimento g) {
  switch (g) {
    case TGraficoCrescimento::Masculino5:
    case TGraficoCrescimento::Feminino5: return {10, 38, 505, 0, 13.45, 67, 20, 535, 76, 854};
    case TGraficoCrescimento::Masculino19: return {12, 21, 525, 60, 4.635, 75, 20, 535, 68, 874};
    default: return {12, 20, 518, 60, 4.635, 75, 20, 535, 68, 874};
  }
}

report::Color Cinza(uint8_t v) { return {v, v, v}; }

}  // namespace

int MesesDeIdade(TDateTime Nascimento, TDateTime Data) {
  // Rounding to whole milliseconds comes before the floor, so that floating-point noise in the day
  // fraction can't drop an exact month to the one below. The order of the two dates doesn't
  // matter. 1826 days make 59.99 months and count as 59; 60 months need 1826.25 days.
  const double ms = std::round(std::fabs(Data - Nascimento) * kDiaMs);
  return static_cast<int>(std::floor(ms / (30.4375 * kDiaMs)));
}

int ArredondaPar(double x) {
  const double f = std::floor(x);
  const double d = x - f;
  if (d > 0.5) return static_cast<int>(f) + 1;
  if (d < 0.5) return static_cast<int>(f);
  // 2.5 gives 2 and 3.5 gives 4. Negative halves work too: -2.5 has floor -3, whose remainder
  // isn't 0, so the result is -2.
  const int i = static_cast<int>(f);
  return i % 2 == 0 ? i : i + 1;
}

TGraficoCrescimento EscolheGrafico(bool Feminino, int Meses) {
  if (Meses < 60) return Feminino ? TGraficoCrescimento::Feminino5 : TGraficoCrescimento::Masculino5;
  return Feminino ? TGraficoCrescimento::Feminino19 : TGraficoCrescimento::Masculino19;
}

bool GraficoAte5Anos(TGraficoCrescimento g) {
  return g == TGraficoCrescimento::Masculino5 || g == TGraficoCrescimento::Feminino5;
}

int TopoDoIMC(TGraficoCrescimento g, double IMC) {
  const TEscala e = Escala(g);
  // Pixels grow downwards, so a higher BMI gets a smaller top. On Masculino5 a BMI of 25 gives 505
  // - 570 = -65, above the plot area, and returns kForaDoGrafico; that value lies below every
  // minimum in Escala, so it can't be mistaken for a real place.
  const int t = static_cast<int>(e.topo0) - ArredondaPar((IMC - e.imc0) * e.pxImc);
  return t < e.topoMin || t > e.topoMax ? kForaDoGrafico : t;
}

int EsquerdaDosMeses(TGraficoCrescimento g, int Meses) {
  const TEscala e = Escala(g);
  const int l = ArredondaPar((Meses - e.mes0) * e.pxMes) + static_cast<int>(e.esq0);
  return l < e.esqMin || l > e.esqMax ? kForaDoGrafico : l;
}

std::optional<double> LeDecimal(const std::string& Texto) {
  std::string t = Trim(Texto);
  for (char& c : t)
    if (c == '.') c = ',';
  // No value, rather than 0, stands for blank or unreadable text, so callers can tell it from a
  // typed zero.
  if (t.empty()) return std::nullopt;
  double v = 0;
  if (!TryStrToFloat(t, v)) return std::nullopt;
  return v;
}

std::optional<double> LeAlturaMetros(const std::string& Texto) {
  std::optional<double> v = LeDecimal(Texto);
  if (!v) return v;
  // Nobody is three metres tall: a larger number is in centimetres.
  if (*v > 3) *v /= 100;
  return v;
}

std::string TextoIMC(double PesoKg, double AlturaM) {
  // Guards the division. LeAlturaMetros lets zero and negative heights through, so they are
  // stopped here. 20 kg at 1.10 m give 20 / 1.21 = 16.53.
  if (PesoKg <= 0 || AlturaM <= 0) return {};
  return FormatFloat("0.00", PesoKg / (AlturaM * AlturaM));
}

// The pixel numbers in Escala are counted within these sizes, so change the two together.
TTamanho TamanhoGrafico(TGraficoCrescimento g) {
  switch (g) {
    case TGraficoCrescimento::Masculino5:
    case TGraficoCrescimento::Feminino5: return {971, 594};
    case TGraficoCrescimento::Masculino19: return {963, 601};
    default: return {964, 600};
  }
}

std::string DesenhaGrafico(TGraficoCrescimento g) {
  using report::Picture;
  const TTamanho t = TamanhoGrafico(g);
  const TEscala e = Escala(g);
  const bool feminino = g == TGraficoCrescimento::Feminino5 || g == TGraficoCrescimento::Feminino19;
  const bool ate5 = GraficoAte5Anos(g);
  Picture p(t.largura, t.altura);
  const report::Color fundo = feminino ? report::Color{253, 236, 242} : report::Color{232, 242, 252};
  const report::Color titulo = feminino ? report::Color{196, 48, 110} : report::Color{32, 94, 170};
  // Centre of a marker placed at a BMI and an age, unclamped.
  auto x = [&](double meses) { return (meses - e.mes0) * e.pxMes + e.esq0 + 5; };
  // The 5 added here and in x is half of the 10-pixel marker: Escala places a corner, the curves
  // need the centre. On Masculino5 the frame runs from y(22) = 54 to y(10) = 510.
  auto y = [&](double imc) { return e.topo0 - (imc - e.imc0) * e.pxImc + 5; };
  const double mesIni = ate5 ? 0 : 60, mesFim = ate5 ? 60 : 228;
  const double x0 = x(mesIni), x1 = x(mesFim);
  const double imcMin = ate5 ? 10 : 12, imcMax = ate5 ? 22 : 36;
  const double yTopo = y(imcMax), yBase = y(imcMin);
  p.FillRect(x0, yTopo, x1 - x0, yBase - yTopo, fundo);
  // The grid: a line per BMI unit, per month (0-5) or per six months (5-19); years bolder.
  for (int i = static_cast<int>(imcMin); i <= static_cast<int>(imcMax); ++i) {
    p.Line(x0, y(i), x1, y(i), Cinza(i % 2 == 0 ? 170 : 205), i % 2 == 0 ? 1 : 0.6);
    if (i % 2 == 0) {
      p.Text(x0 - 8, y(i) + 4, std::to_string(i), 11, Cinza(60), false, Picture::Align::Right);
      p.Text(x1 + 8, y(i) + 4, std::to_string(i), 11, Cinza(60));
    }
  }
  const int passo = ate5 ? 1 : 6;
  for (int m = static_cast<int>(mesIni); m <= static_cast<int>(mesFim); m += passo) {
    const bool ano = m % 12 == 0;
    p.Line(x(m), yTopo, x(m), yBase, Cinza(ano ? 140 : 210), ano ? 1.2 : 0.5);
    // Whole years get a bold label. On the 0-5 charts the even months between them count from the
    // last birthday: month 14 is labelled 2.
    if (ano)
      p.Text(x(m), yBase + 18, std::to_string(m / 12) + (m == 12 ? " ano" : " anos"), 12, Cinza(40), true,
             Picture::Align::Center);
    else if (ate5 && m % 2 == 0)
      p.Text(x(m), yBase + 14, std::to_string(m % 12), 9, Cinza(90), false, Picture::Align::Center);
  }
  p.StrokeRect(x0, yTopo, x1 - x0, yBase - yTopo, Cinza(90), 1.2);
  // The reference curves: -3, -2, 0, +2 and +3 z-scores.
  const report::Color cores[] = {{0, 0, 0}, {204, 0, 0}, {0, 140, 60}, {204, 0, 0}, {0, 0, 0}};
  const char* nomes[] = {"-3", "-2", "0", "2", "3"};
  const std::vector<TPontoCurva>& curva = CurvaIMC(feminino, ate5);
  for (int z = 0; z < 5; ++z) {
    std::vector<std::pair<double, double>> pts;
    // The first and last ages of each table match mesIni and mesFim, so the curves span the frame
    // and the z-score names land just past its right edge.
    for (const TPontoCurva& c : curva) pts.emplace_back(x(c.meses), y(c.z[z]));
    p.Polyline(pts, cores[z], z == 2 ? 2.2 : 1.6);
    p.Text(pts.back().first + 6, pts.back().second + 4, nomes[z], 11, cores[z], true);
  }
  p.Text(t.largura / 2.0, 22,
         std::string("IMC por idade - ") + (feminino ? "MENINAS" : "MENINOS") +
             (ate5 ? " (do nascimento aos 5 anos)" : " (dos 5 aos 19 anos)"),
         16, titulo, true, Picture::Align::Center);
  p.Text(18, (yTopo + yBase) / 2 + 40, "IMC (kg/m²)", 12, Cinza(40), true, Picture::Align::Left, true);
  p.Text(t.largura / 2.0, t.altura - 8, std::string("Idade (meses e anos completos)   -   Fonte: ") + FonteCurvasIMC(), 10,
         Cinza(70), false, Picture::Align::Center);
  return p.Png();
}

std::string PintaMarcadores(const std::string& GraficoPng, const std::vector<TMarcadorGrafico>& Marcadores) {
  report::Picture p = report::Picture::FromPng(GraficoPng);
  // Markers are painted in the order given, so where two overlap the later one stays on top.
  for (const TMarcadorGrafico& m : Marcadores) {
    if (m.esquerda == kForaDoGrafico || m.topo == kForaDoGrafico) continue;
    const report::Color cor = m.atual ? report::Color{230, 0, 0} : report::Color{0, 70, 220};
    const report::Color aro = m.atual ? report::Color{140, 0, 0} : report::Color{0, 30, 120};
    p.Dot(m.esquerda - 2, m.topo - 3, 10, 10, cor, aro);
  }
  return p.Png();
}

}  // namespace vel
