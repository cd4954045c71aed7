/*
 * Draws the teeth of the odontogram grids and hands them out as PNG data URLs. UrlCelulaDente
 * looks a cell up in its thread's memo and only on a miss has FiguraCelulaDente draw it, which
 * paints the tooth from FiguraDente first and lays the number, the code's ring and the
 * abbreviation over it. UrlFaceDente keeps a memo of its own in the same way. Both memos belong to
 * one thread, so they need no lock.
 */
#include "consultation/dental/u_figura_odontograma.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/crypto/aead.h"

namespace vel {

namespace {

constexpr report::Color kPreto{0, 0, 0}, kVermelho{255, 0, 0}, kEsmalte{250, 250, 244}, kContorno{90, 90, 90},
    kRaiz{236, 226, 200};

// y is the top of the text's box: at y = 2 and 10 points, px is 13.3 and the text is placed at y =
// 14.
void Escreve(report::Picture& p, double x, double y, const std::string& t, double pontos, report::Color c, bool negrito) {
  if (t.empty()) return;
  const double px = pontos * 4 / 3;
  p.Text(x, y + px * 0.9, t, px, c, negrito);
}

// The tooth's position from the midline (1 central incisor ... 8 third molar).
int Posicao(int Coluna) { return Coluna <= 8 ? 9 - Coluna : Coluna - 8; }

}  // namespace

// TColor keeps red in its lowest byte, so 0xE1FFFF becomes {255, 255, 225}.
report::Color CorRelatorio(TColor Bgr) {
  return {static_cast<uint8_t>(Bgr & 0xFF), static_cast<uint8_t>((Bgr >> 8) & 0xFF),
          static_cast<uint8_t>((Bgr >> 16) & 0xFF)};
}

// Row 1, column 1 gives position 8: a crown 19 wide from x0 = 3 and three roots, passo 4.75 apart,
// at x = 7.75, 12.5 and 17.25.
report::Picture FiguraDente(int Registro, int Coluna) {
  report::Picture p(25, 55);
  const bool superior = Registro <= 2;
  const int pos = Posicao(Coluna);
  // Crown 20 high at the chewing side, roots on the other: up for the upper teeth.
  const double largura = pos <= 2 ? 12 : pos == 3 ? 13 : pos <= 5 ? 15 : 19;
  const double x0 = (25 - largura) / 2;
  const double coroaY = superior ? 33 : 2, raizY0 = superior ? 4 : 22, raizY1 = superior ? 33 : 51;
  // Two roots for an upper tooth at position 4, one for the rest up to position 5; from position 6
  // on, three above and two below.
  const int raizes = pos <= 3 ? 1 : pos <= 5 ? (superior && pos == 4 ? 2 : 1) : (superior ? 3 : 2);
  const double passo = largura / (raizes + 1);
  for (int r = 1; r <= raizes; ++r) {
    const double x = x0 + passo * r;
    // The canine's root runs 4 further than the others: its tip is at y = 4 instead of 8 above, at
    // 51 instead of 47 below.
    const double ponta = superior ? raizY0 + (pos == 3 ? 0 : 4) : raizY1 - (pos == 3 ? 0 : 4);
    const double base = superior ? raizY1 : raizY0;
    p.Polyline({{x - 2.5, base}, {x - 1, ponta}, {x + 1, ponta}, {x + 2.5, base}}, kContorno, 1);
    p.FillRect(x - 1.5, std::min(base, ponta) + 1, 3, std::abs(base - ponta) - 1, kRaiz);
  }
  // Painted after the roots, so that the crown covers any overlap where they meet.
  p.FillRect(x0, coroaY, largura, 20, kEsmalte);
  p.StrokeRect(x0, coroaY, largura, 20, kContorno, 1);
  if (pos >= 4) {  // the cusps of the back teeth
    const double y = superior ? coroaY + 20 : coroaY;
    p.Line(x0 + largura / 2, y, x0 + largura / 2, superior ? y - 6 : y + 6, kContorno, 0.8);
  }
  if (pos == 3) {  // a canine's point
    const double y = superior ? coroaY + 20 : coroaY;
    p.Polyline({{x0, y}, {x0 + largura / 2, superior ? y + 0.1 : y - 0.1}, {x0 + largura, y}}, kContorno, 1);
  }
  return p;
}

report::Picture FiguraCelulaDente(const TCelulaDente& c) {
  report::Picture p(25, 95);
  if (c.Dente == 0) return p;
  p.Draw(FiguraDente(c.Registro, c.Coluna), 1, 1);
  const std::string numero = std::to_string(c.Dente);
  // A code overrides the procedure style: the number is then plain, size 8, on grey, whatever
  // c.Numero holds.
  const TColor fundo = !c.Codigo.empty() ? RGBOdonto(192, 192, 192) : c.Numero.Fundo;
  const int tamanho = c.Codigo.empty() ? c.Numero.Tamanho : 8;
  const bool negrito = c.Codigo.empty() && c.Numero.Negrito;
  p.FillRect(4, 2, tamanho == 10 ? 17 : 14, tamanho == 10 ? 15 : 12, CorRelatorio(fundo));
  Escreve(p, 4, 2, numero, tamanho, kPreto, negrito);
  if (!c.Codigo.empty()) {
    // The ring 20 x 18 at (5, 35) with the code inside on its colour.
    p.Dot(5, 35, 20, 18, CorRelatorio(CorCodigoDente(c.Codigo)), kPreto);
    p.Text(15, 48, c.Codigo, c.Codigo.size() > 1 ? 8.5 : 10.5, kVermelho, true, report::Picture::Align::Center);
  }
  if (!c.Sigla.empty()) {
    p.FillRect(4, 75, 18, 13, CorRelatorio(clWhite));
    Escreve(p, 4, 75, c.Sigla, 8, kPreto, false);
  }
  return p;
}

namespace {
// A picture depends only on what it shows, and the chart is redrawn after every
// choice: each server thread draws a cell once.
std::map<std::string, std::string>& Celulas() {
  static thread_local std::map<std::string, std::string> memo;
  return memo;
}
}  // namespace

void EsqueceCelulasDente() { Celulas().clear(); }

std::string UrlCelulaDente(const TCelulaDente& c) {
  auto& memo = Celulas();
  // The key must hold every field the drawing reads; one left out would return another cell's
  // picture.
  const std::string chave = std::to_string(c.Dente) + "|" + std::to_string(c.Registro) + "|" + std::to_string(c.Coluna) +
                            "|" + std::to_string(c.Numero.Negrito) + std::to_string(c.Numero.Tamanho) + "|" +
                            std::to_string(c.Numero.Fundo) + "|" + c.Sigla + "|" + c.Codigo;
  auto& cache = memo;
  auto it = cache.find(chave);
  if (it != cache.end()) return it->second;
  std::string url = "data:image/png;base64," + crypto::Base64Encode(FiguraCelulaDente(c).PngRapido());
  // Cleared before the new entry goes in, so the entry returned below survives; the memo never
  // holds more than 2001 cells.
  if (cache.size() > 2000) cache.clear();
  return cache.emplace(chave, std::move(url)).first->second;
}

std::string UrlFaceDente(char Letra, int Estado) {
  static thread_local std::map<std::string, std::string> memo;
  const std::string chave = std::string(1, Letra) + std::to_string(Estado);
  auto it = memo.find(chave);
  if (it != memo.end()) return it->second;
  constexpr report::Color cores[] = {{200, 200, 200}, {40, 90, 230}, {225, 40, 40}};
  report::Picture p(22, 22);
  p.FillRect(1, 1, 20, 20, cores[Estado >= 0 && Estado <= 2 ? Estado : 0]);
  p.StrokeRect(1, 1, 20, 20, kContorno, 1);
  p.Text(11, 16, std::string(1, Letra), 11, Estado == 0 ? kPreto : report::Color{255, 255, 255}, true,
         report::Picture::Align::Center);
  return memo.emplace(chave, "data:image/png;base64," + crypto::Base64Encode(p.Png())).first->second;
}

}  // namespace vel
