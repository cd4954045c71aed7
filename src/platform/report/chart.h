// Bar, line and pie charts of the statistics reports, drawn with cairo into
// an item's box. The engine collects the values; this draws them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/format_settings.h"
#include "platform/report/gfx_fwd.h"
#include "platform/report/template.h"

namespace vel::report {

class TextEngine;

// The colour of the n-th series (or pie slice) when the template gives none.
Color ChartColor(size_t n);

struct ChartData {
  struct Series {
    std::string title;
    Color color;
    std::vector<double> values;  // one per label
  };
  ChartKind kind = ChartKind::Bar;
  std::string title;
  std::vector<std::string> labels;
  std::vector<Series> series;
  std::string valueFormat;
  bool showValues = true, legend = true;
  bool colorEach = false;          // bars of one series, each in its own palette colour
  bool valuesOnSlices = false;     // pie: values on the slices, percentages in the legend
  std::vector<Color> palette;      // the template's colour list; empty: ChartColor
  std::vector<Color> pointColors;  // per label (colorField); empty: the palette
  // The n-th colour of the list (series, slice or colorEach bar).
  Color ListColor(size_t n) const { return palette.empty() ? ChartColor(n) : palette[n % palette.size()]; }
  // A slice's or colorEach bar's colour.
  Color PointColor(size_t n) const { return n < pointColors.size() ? pointColors[n] : ListColor(n); }
};

// The colour of a point's text (colorField): "#RRGGBB", a colour identifier of the
// interface ("clGray") or a number; empty is "clGray". Throws EReportError naming
// the text when it is none of them.
Color PointColorOf(std::string_view text);

// x, y, w, h in points.
void DrawChart(cairo_t* cr, const ChartData& data, double x, double y, double w, double h, const Font& font,
               TextEngine& text, const TFormatSettings& fs);

}  // namespace vel::report
