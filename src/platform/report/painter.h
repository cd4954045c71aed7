// Draws the commands of a rendered document on a cairo context in points.
#pragma once

#include "platform/report/document.h"

namespace vel::report {

class Painter {
 public:
  Painter(const Document& doc, TextEngine& text) : doc_(doc), text_(text) {}
  void DrawPage(cairo_t* cr, int page);
  // One command, for writers that rasterise pictures, barcodes and charts.
  void Draw(cairo_t* cr, const Command& c, int page);

 private:
  void Text(cairo_t* cr, const TextCmd& t, int page);
  void Image(cairo_t* cr, const ImageCmd& i);
  void Barcode(cairo_t* cr, const BarcodeCmd& b);

  const Document& doc_;
  TextEngine& text_;
};

void SetSourceColor(cairo_t* cr, Color c);
void ApplyPen(cairo_t* cr, const Pen& p);

}  // namespace vel::report
