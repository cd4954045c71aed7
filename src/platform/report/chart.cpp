/*
 * Draws a chart from collected values with cairo and Pango. DrawChart clips to the box, takes the
 * title off the top and the series legend off the bottom, and hands what remains to Pie or Axes.
 * Both measure text first through ChartPainter and then place it, so the layout follows the font.
 * Colours come from the chart data, with ChartColor as the built-in list and PointColorOf turning
 * a text into a colour.
 */
#include "platform/report/chart.h"

#include <algorithm>
#include <cmath>

#include "platform/core/color_names.h"
#include "platform/report/errors.h"
#include "platform/report/text_engine.h"
#include "platform/text/format.h"
#include "platform/report/gfx.h"

namespace vel::report {

// The list repeats after its ten entries: n = 12 gives the colour at index 2.
Color ChartColor(size_t n) {
  static const Color palette[] = {{0x2E, 0x6F, 0x9E}, {0xE0, 0x7B, 0x39}, {0x5A, 0x9E, 0x4B}, {0xC9, 0xA2, 0x27},
                                  {0x8E, 0x5E, 0xA2}, {0xC0, 0x50, 0x4D}, {0x3B, 0x9A, 0xB2}, {0x7F, 0x7F, 0x7F},
                                  {0xD3, 0x72, 0x95}, {0x4B, 0x6C, 0x8B}};
  return palette[n % (sizeof(palette) / sizeof(palette[0]))];
}

// Trims spaces only, and text that is blank after trimming counts as "clGray".
Color PointColorOf(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty()) text = "clGray";
  // The digits are checked here so that the conversion below cannot throw: "#2E6F9E" gives 46,
  // 111, 158. A "#" text of another length goes on to StringToColor.
  if (text.front() == '#' && text.size() == 7 &&
      text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos) {
    auto hex = [&](size_t i) { return static_cast<uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)); };
    return Color{hex(1), hex(3), hex(5)};
  }
  const std::optional<uint32_t> c = StringToColor(text);
  if (!c) throw EReportError("'" + std::string(text) + "' não é uma cor válida");
  // StringToColor gives red in the lowest byte, the reverse of "#RRGGBB": 0x0000FF is pure red.
  return Color{static_cast<uint8_t>(*c & 0xFF), static_cast<uint8_t>((*c >> 8) & 0xFF),
               static_cast<uint8_t>((*c >> 16) & 0xFF)};
}

namespace {

// cairo takes each component from 0 to 1.
void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// Bundles what the drawing functions share for one DrawChart call. It holds references, so it must
// not outlive that call.
struct ChartPainter {
  cairo_t* cr;
  TextEngine& te;
  Font font;
  const TFormatSettings& fs;

  // Draws text with its box's top-left at (x, y); returns the layout's size.
  std::pair<double, double> Text(const std::string& s, double x, double y, double width, HAlign align, const Font& f,
                                 bool draw = true) {
    // A width of 0 means no limit and no wrapping. With draw false only the size is returned,
    // which is how callers centre or right-align text.
    LayoutPtr l = te.Make(s, nullptr, f, width, align, width > 0);
    double w = TextEngine::Width(l.get()), h = TextEngine::Height(l.get());
    if (draw) {
      SetColor(cr, f.color);
      cairo_move_to(cr, x, y);
      pango_cairo_show_layout(cr, l.get());
    }
    return {w, h};
  }
  std::string Value(double v, const std::string& fmt) const { return FormatFloat(fmt.empty() ? "#,0.##" : fmt, v, fs); }
};

// Rounds the step up to 1, 2, 2.5, 5 or 10 times a power of ten, so the axis gets readable labels.
// A range of 87 over 5 ticks gives 17.4, which becomes 20. An empty range returns 1, as the
// logarithm of 0 has no finite value.
double NiceStep(double range, int ticks) {
  if (range <= 0) return 1;
  double raw = range / ticks;
  double mag = std::pow(10, std::floor(std::log10(raw)));
  double f = raw / mag;
  double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 2.5 ? 2.5 : f <= 5 ? 5 : 10;
  return nice * mag;
}

void Axes(ChartPainter& p, const ChartData& d, double x, double y, double w, double h) {
  cairo_t* cr = p.cr;
  Font small = p.font;
  small.size = std::max(5.0, p.font.size - 1);
  // Starting both limits at 0 keeps the zero line on the axis even when the values are all
  // positive or all negative.
  double lo = 0, hi = 0;
  for (const auto& s : d.series)
    for (double v : s.values) {
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  // With no values, or only zeros, the axis would have no height and Y would divide by zero.
  if (hi == lo) hi = lo + 1;
  double step = NiceStep(hi - lo, 5);
  // The limits move outwards to whole steps: values from -12 to 87 with step 20 give an axis from
  // -20 to 100.
  double top = std::ceil(hi / step) * step, bottom = std::floor(lo / step) * step;

  // Room for the axis labels.
  double yLabelW = 0;
  // The half step of tolerance keeps the top label when repeated additions overshoot slightly. The
  // same loop below draws the grid, so the widths measured here match its labels.
  for (double v = bottom; v <= top + step / 2; v += step)
    yLabelW = std::max(yLabelW, p.Text(p.Value(v, d.valueFormat), 0, 0, 0, HAlign::Left, small, false).first);
  double lineH = p.Text("Ag", 0, 0, 0, HAlign::Left, small, false).second;
  // At least one slot, so the division below also holds without labels.
  size_t n = std::max<size_t>(1, d.labels.size());
  double plotX = x + yLabelW + 4, plotW = std::max(10.0, w - yLabelW - 6);
  double slot = plotW / n;
  double xLabelH = lineH * 2.2;
  double plotY = y + lineH * (d.showValues ? 1.2 : 0.5), plotH = std::max(10.0, h - xLabelH - (plotY - y) - 2);
  // cairo's y grows downwards, so bottom maps to plotY + plotH and top to plotY. On an axis of 0
  // to 100 that is 200 points high, 87 lies 26 points below plotY.
  auto Y = [&](double v) { return plotY + plotH - (v - bottom) / (top - bottom) * plotH; };

  // Grid and y labels.
  cairo_set_line_width(cr, 0.3);
  for (double v = bottom; v <= top + step / 2; v += step) {
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_move_to(cr, plotX, Y(v));
    cairo_line_to(cr, plotX + plotW, Y(v));
    cairo_stroke(cr);
    std::string t = p.Value(v, d.valueFormat);
    auto [tw, th] = p.Text(t, 0, 0, 0, HAlign::Left, small, false);
    p.Text(t, plotX - 3 - tw, Y(v) - th / 2, 0, HAlign::Left, small);
  }
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_set_line_width(cr, 0.6);
  cairo_move_to(cr, plotX, plotY);
  cairo_line_to(cr, plotX, plotY + plotH);
  cairo_line_to(cr, plotX + plotW, plotY + plotH);
  cairo_stroke(cr);

  // Category labels, wrapped to their slot, clipped to two lines.
  for (size_t i = 0; i < d.labels.size(); ++i) {
    // The clip cuts long labels at the slot's edges; the restore lifts it before the next one.
    cairo_save(cr);
    cairo_rectangle(cr, plotX + i * slot, plotY + plotH + 1, slot, xLabelH);
    cairo_clip(cr);
    p.Text(d.labels[i], plotX + i * slot, plotY + plotH + 2, slot, HAlign::Center, small);
    cairo_restore(cr);
  }

  size_t ns = std::max<size_t>(1, d.series.size());
  if (d.kind == ChartKind::Bar) {
    // Bars fill 70% of a slot, centred. With a slot of 100 and two series each bar gets 35, the
    // first starting 15 in and drawn 32.2 wide, which leaves a small gap.
    double group = slot * 0.7, bw = group / ns;
    for (size_t s = 0; s < d.series.size(); ++s) {
      // Values beyond the last label have no slot and are not drawn.
      for (size_t i = 0; i < d.series[s].values.size() && i < d.labels.size(); ++i) {
        double v = d.series[s].values[i];
        double bx = plotX + i * slot + (slot - group) / 2 + s * bw;
        // Bars grow from zero, not from the foot of the plot. A negative value hangs below that
        // line, so the rectangle takes the smaller y and the absolute height.
        double y0 = Y(std::max(0.0, bottom)), y1 = Y(v);
        SetColor(cr, d.colorEach && d.series.size() == 1 ? d.PointColor(i) : d.series[s].color);
        cairo_rectangle(cr, bx, std::min(y0, y1), bw * 0.92, std::abs(y0 - y1));
        cairo_fill(cr);
        if (d.showValues) {
          std::string t = p.Value(v, d.valueFormat);
          auto [tw, th] = p.Text(t, 0, 0, 0, HAlign::Left, small, false);
          p.Text(t, bx + bw * 0.46 - tw / 2, std::min(y0, y1) - th, 0, HAlign::Left, small);
        }
      }
    }
  } else {
    for (size_t s = 0; s < d.series.size(); ++s) {
      const auto& vals = d.series[s].values;
      SetColor(cr, d.series[s].color);
      cairo_set_line_width(cr, 1.5);
      // Points sit in the middle of their slots, and the whole line is built as one path before
      // the stroke.
      for (size_t i = 0; i < vals.size() && i < d.labels.size(); ++i) {
        double px = plotX + (i + 0.5) * slot, py = Y(vals[i]);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
      }
      cairo_stroke(cr);
      // Markers and values need a second pass: drawing them in the first would break the path
      // still being built. The colour is set again for each marker because Text changes it.
      for (size_t i = 0; i < vals.size() && i < d.labels.size(); ++i) {
        double px = plotX + (i + 0.5) * slot, py = Y(vals[i]);
        SetColor(cr, d.series[s].color);
        cairo_arc(cr, px, py, 2, 0, 2 * M_PI);
        cairo_fill(cr);
        if (d.showValues) {
          std::string t = p.Value(vals[i], d.valueFormat);
          auto [tw, th] = p.Text(t, 0, 0, 0, HAlign::Left, small, false);
          p.Text(t, px - tw / 2, py - th - 2, 0, HAlign::Left, small);
        }
      }
    }
  }
}

// Only the first series is drawn. Negative values count as zero, both in the total and as slices.
void Pie(ChartPainter& p, const ChartData& d, double x, double y, double w, double h) {
  cairo_t* cr = p.cr;
  if (d.series.empty()) return;
  const auto& vals = d.series[0].values;
  double total = 0;
  for (double v : vals) total += std::max(0.0, v);
  Font small = p.font;
  small.size = std::max(5.0, p.font.size - 1);
  double legendW = d.legend ? w * 0.45 : 0;
  double r = std::max(5.0, std::min(w - legendW, h) / 2 - 4);
  double cx = x + (w - legendW) / 2, cy = y + h / 2;
  // Starts at twelve o'clock; with y growing downwards, increasing angles run clockwise. A value
  // of 50 in a total of 200 sweeps a quarter turn, ending at three o'clock.
  double a = -M_PI / 2;
  for (size_t i = 0; i < vals.size(); ++i) {
    double v = std::max(0.0, vals[i]);
    if (total <= 0 || v <= 0) continue;
    double sweep = v / total * 2 * M_PI;
    SetColor(cr, d.PointColor(i));
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a, a + sweep);
    cairo_close_path(cr);
    // The path is kept after the fill so that the white outline can follow the same edge.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Slices under 0.25 radians, about 4% of the circle, are too narrow for a label.
    if (d.showValues && sweep > 0.25) {
      std::string t = d.valuesOnSlices ? p.Value(v, d.valueFormat) : FormatFloat("0.#", v / total * 100, p.fs) + "%";
      Font white = small;
      white.color = {255, 255, 255};
      auto [tw, th] = p.Text(t, 0, 0, 0, HAlign::Left, white, false);
      double mid = a + sweep / 2;
      p.Text(t, cx + std::cos(mid) * r * 0.62 - tw / 2, cy + std::sin(mid) * r * 0.62 - th / 2, 0, HAlign::Left, white);
    }
    a += sweep;
  }
  // With nothing to share out, a grey disc stands in for the slices.
  if (total <= 0) {
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  if (!d.legend) return;
  double lx = x + w - legendW + 4, ly = y + 4;
  for (size_t i = 0; i < vals.size() && i < d.labels.size(); ++i) {
    std::string t = d.labels[i] + ": " +
                    (d.valuesOnSlices ? FormatFloat("0.#", total > 0 ? std::max(0.0, vals[i]) / total * 100 : 0, p.fs) + "%"
                                      : p.Value(vals[i], d.valueFormat));
    auto [tw, th] = p.Text(t, 0, 0, legendW - 16, HAlign::Left, small, false);
    // Entries that would cross the bottom of the box are dropped, along with those after them.
    if (ly + th > y + h) break;
    SetColor(cr, d.PointColor(i));
    cairo_rectangle(cr, lx, ly + th / 2 - 3, 6, 6);
    cairo_fill(cr);
    p.Text(t, lx + 10, ly, legendW - 16, HAlign::Left, small);
    ly += th + 2;
    (void)tw;
  }
}

}  // namespace

// The title and legend reduce y and h before the plot is drawn, so Pie and Axes know nothing of
// them. The outer save and restore keep the clip and colours from leaking to the caller.
void DrawChart(cairo_t* cr, const ChartData& d, double x, double y, double w, double h, const Font& font, TextEngine& text,
               const TFormatSettings& fs) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  ChartPainter p{cr, text, font, fs};
  if (!d.title.empty()) {
    Font tf = font;
    tf.bold = true;
    tf.size = font.size + 1;
    auto [tw, th] = p.Text(d.title, x, y, w, HAlign::Center, tf);
    (void)tw;
    y += th + 2;
    h -= th + 2;
  }
  // A legend row for several series of bars or lines.
  if (d.kind != ChartKind::Pie && d.legend && d.series.size() > 1) {
    Font small = font;
    small.size = std::max(5.0, font.size - 1);
    double lx = x, rowH = 0;
    for (size_t s = 0; s < d.series.size(); ++s) {
      auto [tw, th] = p.Text(d.series[s].title, 0, 0, 0, HAlign::Left, small, false);
      rowH = std::max(rowH, th);
      SetColor(cr, d.series[s].color);
      // The row stands on the bottom edge of the box. Its height is taken from h only after the
      // loop, so all entries share that edge.
      cairo_rectangle(cr, lx, y + h - th / 2 - 3, 6, 6);
      cairo_fill(cr);
      p.Text(d.series[s].title, lx + 9, y + h - th, 0, HAlign::Left, small);
      lx += tw + 20;
    }
    h -= rowH + 3;
  }
  if (d.kind == ChartKind::Pie) Pie(p, d, x, y, w, h);
  else Axes(p, d, x, y, w, h);
  cairo_restore(cr);
}

}  // namespace vel::report
