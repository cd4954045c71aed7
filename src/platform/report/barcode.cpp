/*
 * Turns text into rectangles and labels that a caller can scale and draw. MakeBarcode picks the
 * route: QR data goes to Qr, which reads the module matrix of qrencode, and the others go to
 * Linear, which copies zint's vector drawing. Both copy what they need into a BarcodeShape before
 * the library's object is freed, and both report refused data as EReportError.
 */
#include "platform/report/barcode.h"

#include <qrencode.h>
#include <zint.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/report/errors.h"

namespace vel::report {

namespace {

// Frees the symbol on each way out of Linear, throws included. The vector drawing belongs to the
// symbol and goes with it.
struct ZintDeleter {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
struct QrDeleter {
  void operator()(QRcode* q) const { QRcode_free(q); }
};

// Names for Linear's error messages. The final return serves a value outside the enumeration.
const char* SymName(Symbology s) {
  switch (s) {
    case Symbology::Code128: return "Code 128";
    case Symbology::Code39: return "Code 39";
    case Symbology::Ean13: return "EAN-13";
    case Symbology::Ean8: return "EAN-8";
    case Symbology::Qr: return "QR";
  }
  return "";
}

BarcodeShape Linear(Symbology sym, std::string_view data, bool showText) {
  const bool ean = sym == Symbology::Ean13 || sym == Symbology::Ean8;
  if (ean) {
    // Digits without the check digit: 12 for EAN-13, 7 for EAN-8. One more is accepted as the
    // check digit.
    size_t want = sym == Symbology::Ean13 ? 12 : 7;
    // zint takes the digits without the check digit, or with it (and checks it).
    if (data.size() != want && data.size() != want + 1)
      throw EReportError(std::string("Código de barras ") + SymName(sym) + " inválido: \"" + std::string(data) +
                         "\" deveria ter " + std::to_string(want) + " ou " + std::to_string(want + 1) + " dígitos.");
  }
  std::unique_ptr<zint_symbol, ZintDeleter> z(ZBarcode_Create());
  if (!z) throw EReportError("Sem memória para gerar o código de barras.");
  z->symbology = sym == Symbology::Code128 ? BARCODE_CODE128 : sym == Symbology::Code39 ? BARCODE_CODE39 : BARCODE_EANX_CHK;
  // Without a check digit zint computes it; with one, the EANX_CHK variant chosen above verifies
  // it. So 12 digits switch to BARCODE_EANX and 13 do not.
  if (ean && data.size() == (sym == Symbology::Ean13 ? 12u : 7u)) z->symbology = BARCODE_EANX;
  z->input_mode = UNICODE_MODE;
  z->show_hrt = showText ? 1 : 0;
  // The length is passed because a string_view need not end in a null. zint takes a length of 0 as
  // a request to look for that null, so the empty case must be stopped earlier, as MakeBarcode
  // does.
  int rc = ZBarcode_Encode(z.get(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  // Codes below ZINT_ERROR are warnings, and the symbol is still drawn.
  if (rc >= ZINT_ERROR)
    throw EReportError(std::string("Código de barras ") + SymName(sym) + " inválido: \"" + std::string(data) + "\" (" +
                       z->errtxt + ").");
  rc = ZBarcode_Buffer_Vector(z.get(), 0);
  if (rc >= ZINT_ERROR || !z->vector)
    throw EReportError(std::string("Não foi possível desenhar o código de barras: ") + z->errtxt);
  BarcodeShape s;
  s.width = z->vector->width;
  s.height = z->vector->height;
  for (auto* r = z->vector->rectangles; r; r = r->next)
    if (r->colour == -1 || r->colour == 7) s.bars.push_back({r->x, r->y, r->width, r->height});
  for (auto* t = z->vector->strings; t; t = t->next)
    s.labels.push_back({t->x, t->y, t->fsize, t->halign,
                        std::string(reinterpret_cast<const char*>(t->text), static_cast<size_t>(t->length))});
  return s;
}

BarcodeShape Qr(std::string_view data) {
  std::string text(data);
  // qrencode takes a C string and would silently encode only the part before the null.
  if (text.find('\0') != std::string::npos) throw EReportError("Código QR inválido: o texto tem um caractere nulo.");
  // Version 0 lets the library take the smallest size that fits; the last argument keeps upper and
  // lower case distinct.
  std::unique_ptr<QRcode, QrDeleter> q(QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1));
  if (!q)
    throw EReportError(errno == ERANGE ? "Código QR inválido: o texto é longo demais para um código QR."
                                       : std::string("Não foi possível gerar o código QR: ") + std::strerror(errno));
  // The blank margin on each side, in modules: a 21-module symbol gives a shape 29 wide.
  const int quiet = 4;
  const int w = q->width;
  BarcodeShape s;
  s.square = true;
  s.width = s.height = w + 2 * quiet;
  for (int y = 0; y < w; ++y) {
    int x = 0;
    while (x < w) {
      // Only the lowest bit of a module's byte says dark or light; the others carry other
      // information.
      if (!(q->data[y * w + x] & 1)) {
        ++x;
        continue;
      }
      // Neighbouring dark modules in a row become one bar, which means fewer shapes and no seams
      // between them. Seven dark modules from column 0 give one bar at x = 4, 7 wide.
      int run = x;
      while (run < w && (q->data[y * w + run] & 1)) ++run;
      s.bars.push_back({double(x + quiet), double(y + quiet), double(run - x), 1.0});
      x = run;
    }
  }
  return s;
}

}  // namespace

// Empty data is no error: the result is a shape of zero size with no bars. showText has no effect
// on a QR code.
BarcodeShape MakeBarcode(Symbology sym, std::string_view data, bool showText) {
  if (data.empty()) return {};
  if (sym == Symbology::Qr) return Qr(data);
  return Linear(sym, data, showText);
}

}  // namespace vel::report
