// Barcodes as vector shapes: Code 128, Code 39 and EAN through zint, QR through
// qrencode. The shape is measured in modules and scaled into the item's box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/report/template.h"

namespace vel::report {

struct BarcodeShape {
  struct Bar {
    double x, y, w, h;
  };
  struct Label {
    double x, y, size;
    int halign;
    std::string text;
  };  // y: baseline; halign 0 centre, 1 left, 2 right
  double width = 0, height = 0;
  bool square = false;  // 2-D symbols keep their proportions
  std::vector<Bar> bars;
  std::vector<Label> labels;
};

// Throws EReportError ("Código de barras ... inválido: ...") when the symbology
// refuses the data (letters in an EAN, a wrong check digit, data too long).
BarcodeShape MakeBarcode(Symbology sym, std::string_view data, bool showText);

}  // namespace vel::report
