#include "platform/report/painter.h"
#include "platform/report/gfx.h"
#include "platform/report/text_engine.h"

#include <algorithm>

namespace vel::report {

void SetSourceColor(cairo_t* cr, Color c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void ApplyPen(cairo_t* cr, const Pen& p) {
  double w = std::max(0.1, MmToPt(p.width));
  cairo_set_line_width(cr, w);
  SetSourceColor(cr, p.color);
  if (p.style == PenStyle::Dash) {
    double d[] = {w * 4, w * 2};
    cairo_set_dash(cr, d, 2, 0);
  } else if (p.style == PenStyle::Dot) {
    double d[] = {w, w * 1.5};
    cairo_set_dash(cr, d, 2, 0);
  } else {
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

std::string ResolvePageText(const std::string& text, int page, int pages) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 6, "{page}") == 0) {
      out += std::to_string(page);
      i += 5;
    } else if (text.compare(i, 7, "{pages}") == 0) {
      out += std::to_string(pages);
      i += 6;
    } else {
      out += text[i];
    }
  }
  return out;
}

Painter::Painter(const Document& doc, TextEngine& text) : doc_(doc), text_(text), batch_(std::make_unique<GlyphBatch>()) {}

Painter::~Painter() = default;

void Painter::DrawPage(cairo_t* cr, int page) {
  text_.PrepareFor(cr);
  for (const Command& c : doc_.pages.at(page).cmds) DrawCommand(cr, c, page);
  batch_->Flush(cr);
}

void Painter::Draw(cairo_t* cr, const Command& c, int page) {
  DrawCommand(cr, c, page);
  batch_->Flush(cr);
}

void Painter::DrawCommand(cairo_t* cr, const Command& c, int page) {
  if (auto* t = std::get_if<TextCmd>(&c)) {
    Text(cr, *t, page);
    return;
  }
  // In the order of the page: the texts before it first.
  batch_->Flush(cr);
  if (auto* l = std::get_if<LineCmd>(&c)) {
    cairo_save(cr);
    ApplyPen(cr, l->pen);
    cairo_move_to(cr, l->x1, l->y1);
    cairo_line_to(cr, l->x2, l->y2);
    cairo_stroke(cr);
    cairo_restore(cr);
  } else if (auto* r = std::get_if<RectCmd>(&c)) {
    cairo_save(cr);
    cairo_rectangle(cr, r->box.x, r->box.y, r->box.w, r->box.h);
    if (r->fill) {
      SetSourceColor(cr, *r->fill);
      if (r->stroke) cairo_fill_preserve(cr);
      else cairo_fill(cr);
    }
    if (r->stroke) {
      ApplyPen(cr, r->pen);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
  } else if (auto* i = std::get_if<ImageCmd>(&c)) {
    Image(cr, *i);
  } else if (auto* b = std::get_if<BarcodeCmd>(&c)) {
    Barcode(cr, *b);
  } else if (auto* ch = std::get_if<ChartCmd>(&c)) {
    DrawChart(cr, *ch->data, ch->box.x, ch->box.y, ch->box.w, ch->box.h, doc_.styles.at(ch->style), text_, doc_.formats);
  }
}

void Painter::Text(cairo_t* cr, const TextCmd& t, int page) {
  const Box& b = t.box;
  if (t.background) {
    batch_->Flush(cr);
    SetSourceColor(cr, *t.background);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_fill(cr);
  }
  std::string resolved;
  const std::string* s = &t.text;
  if (t.pageVar == PageVar::Resolve) {
    resolved = ResolvePageText(t.text, page + 1, static_cast<int>(doc_.pages.size()));
    s = &resolved;
  }
  if (s->empty()) return;
  const Font& f = doc_.styles.at(t.style);
  // Most texts of a list are one plain line, shaped once for all the pages that repeat it.
  const ShapedLine* line = !t.wrap && t.runs.empty() ? text_.Line(*s, f) : nullptr;
  LayoutPtr l;
  if (!line) l = text_.Make(*s, t.runs.empty() ? nullptr : &t.runs, f, b.w, t.align, t.wrap);
  double lw = line ? line->width : TextEngine::Width(l.get()), lh = line ? line->height : TextEngine::Height(l.get());
  double x = b.x, y = b.y;
  if (!t.wrap) {
    if (t.align == HAlign::Center) x += (b.w - lw) / 2;
    else if (t.align == HAlign::Right) x += b.w - lw;
  }
  if (t.valign == VAlign::Middle) y += (b.h - lh) / 2;
  else if (t.valign == VAlign::Bottom) y += b.h - lh;
  // Clip only what overflows: a clip per text would double the page's size.
  bool clip = t.clip && (lw > b.w + 0.5 || lh > b.h + 0.5 || x < b.x - 0.5);
  if (line && !clip && batch_->Add(cr, *line, x, y, f.color)) return;
  batch_->Flush(cr);
  if (clip) {
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
  }
  SetSourceColor(cr, f.color);
  if (line) {
    line->Show(cr, x, y);
  } else {
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, l.get());
  }
  if (clip) cairo_restore(cr);
}

void Painter::Image(cairo_t* cr, const ImageCmd& i) {
  cairo_surface_t* s = i.surface.get();
  if (!s) return;
  double iw = cairo_image_surface_get_width(s), ih = cairo_image_surface_get_height(s);
  if (iw <= 0 || ih <= 0) return;
  const Box& b = i.box;
  double sx, sy;
  if (i.fit == ImageFit::Stretch) {
    sx = b.w / iw;
    sy = b.h / ih;
  } else if (i.fit == ImageFit::Contain) {
    sx = sy = std::min(b.w / iw, b.h / ih);
  } else {
    sx = sy = 0.75;  // pixels at 96 dpi
  }
  double dw = iw * sx, dh = ih * sy;
  double x = b.x, y = b.y;
  if (i.align == HAlign::Center) x += (b.w - dw) / 2;
  else if (i.align == HAlign::Right) x += b.w - dw;
  if (i.valign == VAlign::Middle) y += (b.h - dh) / 2;
  else if (i.valign == VAlign::Bottom) y += b.h - dh;
  cairo_save(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Painter::Barcode(cairo_t* cr, const BarcodeCmd& bc) {
  const BarcodeShape& s = *bc.shape;
  if (s.width <= 0 || s.height <= 0) return;
  const Box& b = bc.box;
  double sx = b.w / s.width, sy = b.h / s.height;
  double ox = b.x, oy = b.y;
  if (s.square) {
    sx = sy = std::min(sx, sy);
    ox += (b.w - s.width * sx) / 2;
    oy += (b.h - s.height * sy) / 2;
  }
  const Font& f = doc_.styles.at(bc.style);
  cairo_save(cr);
  // White behind the symbol: scanners need the quiet zone light.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, ox, oy, s.width * sx, s.height * sy);
  cairo_fill(cr);
  SetSourceColor(cr, f.color);
  for (const auto& r : s.bars) cairo_rectangle(cr, ox + r.x * sx, oy + r.y * sy, r.w * sx, r.h * sy);
  cairo_fill(cr);
  for (const auto& lab : s.labels) {
    Font lf = f;
    lf.size = std::max(3.0, lab.size * std::min(sx, sy));
    LayoutPtr l = text_.Make(lab.text, nullptr, lf, 0, HAlign::Left, false);
    double lw = TextEngine::Width(l.get());
    double base = static_cast<double>(pango_layout_get_baseline(l.get())) / PANGO_SCALE;
    double x = ox + lab.x * sx;
    if (lab.halign == 0) x -= lw / 2;
    else if (lab.halign == 2) x -= lw;
    cairo_move_to(cr, x, oy + lab.y * sy - base);
    pango_cairo_show_layout(cr, l.get());
  }
  cairo_restore(cr);
}

}  // namespace vel::report
