// Draws the commands of a rendered document on a cairo context in points.
#pragma once

#include "platform/report/document.h"

namespace vel::report {

class GlyphBatch;

class Painter {
 public:
  Painter(const Document& doc, TextEngine& text);
  ~Painter();
  void DrawPage(cairo_t* cr, int page);
  // One command, for writers that rasterise pictures, barcodes and charts.
  void Draw(cairo_t* cr, const Command& c, int page);

 private:
  void DrawCommand(cairo_t* cr, const Command& c, int page);
  void Text(cairo_t* cr, const TextCmd& t, int page);
  void Image(cairo_t* cr, const ImageCmd& i);
  void Barcode(cairo_t* cr, const BarcodeCmd& b);

  const Document& doc_;
  TextEngine& text_;
  std::unique_ptr<GlyphBatch> batch_;  // the page's texts not drawn yet
};

void SetSourceColor(cairo_t* cr, Color c);
void ApplyPen(cairo_t* cr, const Pen& p);

}  // namespace vel::report
