// Draws the commands of a rendered document on a cairo context in points.
#pragma once

#include "platform/report/document.h"

namespace vel::report {

class GlyphBatch;

class Painter {
 public:
  // repeats: the runs of commands that several pages draw alike (the page
  // header, the column heads, the footer's fixed texts) are drawn once, on a
  // recording of their own, and each page paints that recording; for the PDF,
  // where the recording becomes one object that every page shows.
  Painter(const Document& doc, TextEngine& text, bool repeats = false);
  ~Painter();
  void DrawPage(cairo_t* cr, int page);
  // One command, for writers that rasterise pictures, barcodes and charts.
  void Draw(cairo_t* cr, const Command& c, int page);

 private:
  void DrawCommand(cairo_t* cr, const Command& c, int page);
  void Text(cairo_t* cr, const TextCmd& t, int page);
  void Image(cairo_t* cr, const ImageCmd& i);
  void Barcode(cairo_t* cr, const BarcodeCmd& b);

  struct Repeat {
    size_t begin, end;  // of the page's commands
    size_t shape;       // into shapes_
  };
  void FindRepeats();
  cairo_surface_t* Recording(const Repeat& r, int page);

  const Document& doc_;
  TextEngine& text_;
  std::unique_ptr<GlyphBatch> batch_;         // the page's texts not drawn yet
  std::vector<std::vector<Repeat>> repeats_;  // by page, in the page's order
  std::vector<SharedSurface> shapes_;         // drawn when first met
};

void SetSourceColor(cairo_t* cr, Color c);
void ApplyPen(cairo_t* cr, const Pen& p);

}  // namespace vel::report
