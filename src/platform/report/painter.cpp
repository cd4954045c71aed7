/*
 * Draws the commands of a document page onto a cairo context, in their order on the page. Plain
 * one-line texts collect in a shared glyph batch, which is flushed before anything else is painted
 * so that nothing changes its stacking. When asked to, the constructor first looks for runs of
 * header and footer commands that occur more than once. DrawPage then paints each such run from a
 * recording made at its first use. The runs are kept as command indexes, so the document must not
 * change once the painter exists.
 */
#include "platform/report/painter.h"
#include "platform/report/gfx.h"
#include "platform/report/text_engine.h"

#include <algorithm>
#include <unordered_map>

namespace vel::report {

void SetSourceColor(cairo_t* cr, Color c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void ApplyPen(cairo_t* cr, const Pen& p) {
  // Pen widths are in millimetres: 0.25 mm is about 0.71 pt, giving dashes of 2.83 and gaps of
  // 1.42. The floor matters for width 0, which would stroke nothing and give an all-zero dash
  // array, an error in cairo.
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
    // The closing brace keeps "{page}" from matching inside "{pages}". The index moves one less
    // than the token's length because the loop adds the last step: "{page}/{pages}" on page 2 of
    // 10 gives "2/10".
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

Painter::Painter(const Document& doc, TextEngine& text, bool repeats)
    : doc_(doc), text_(text), batch_(std::make_unique<GlyphBatch>()) {
  if (repeats && doc.pages.size() > 1) FindRepeats();
}

// Defined where GlyphBatch is a complete type, which unique_ptr needs to delete it.
Painter::~Painter() = default;

namespace {

// Appends the raw bytes of v, so T must hold no pointers and no padding, or equal values could
// give different keys.
template <class T>
void Put(std::string& k, const T& v) {
  k.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void PutBox(std::string& k, const Box& b) {
  Put(k, b.x);
  Put(k, b.y);
  Put(k, b.w);
  Put(k, b.h);
}

void PutPen(std::string& k, const Pen& p) {
  Put(k, p.width);
  Put(k, p.color);
  Put(k, p.style);
}

// What the command draws, as bytes, when it draws the same on every page it is
// on; false for what differs by page (page numbers) or is not worth a recording.
bool DrawnKey(const Command& c, std::string& k) {
  // Every false return comes before anything is appended. FindRepeats relies on this: a command
  // that ends a run leaves the run's key as it was.
  if (auto* t = std::get_if<TextCmd>(&c)) {
    if (t->pageVar != PageVar::None || !t->runs.empty()) return false;
    k += 'T';
    PutBox(k, t->box);
    Put(k, t->style);
    Put(k, t->align);
    Put(k, t->valign);
    Put(k, t->wrap);
    Put(k, t->clip);
    Put(k, t->background.has_value());
    if (t->background) Put(k, *t->background);
    // The length goes before the text so that, in a key joined from several commands, the end of
    // one text cannot be mistaken for the start of the next command.
    Put(k, t->text.size());
    k += t->text;
    return true;
  }
  if (auto* l = std::get_if<LineCmd>(&c)) {
    k += 'L';
    Put(k, l->x1);
    Put(k, l->y1);
    Put(k, l->x2);
    Put(k, l->y2);
    PutPen(k, l->pen);
    return true;
  }
  if (auto* r = std::get_if<RectCmd>(&c)) {
    k += 'R';
    PutBox(k, r->box);
    Put(k, r->stroke);
    PutPen(k, r->pen);
    Put(k, r->fill.has_value());
    if (r->fill) Put(k, *r->fill);
    return true;
  }
  return false;
}

// Compiles only while every command type has a band member.
BandKind BandOf(const Command& c) {
  return std::visit([](const auto& x) { return x.band; }, c);
}

// The bands the engine draws again on every page; a run is the consecutive
// commands of one of them that draw alike, painted where its first command
// stands, so the page's order stays.
bool Repeated(BandKind b) { return b == BandKind::PageHeader || b == BandKind::ColumnHeader || b == BandKind::PageFooter; }

}  // namespace

// Works in two passes: the first collects the runs with their keys, the second gives one shape
// index to each key found at least twice. A header alike on three pages yields one shape and three
// Repeat entries.
void Painter::FindRepeats() {
  struct Found {
    size_t page, begin, end;
    std::string key;
  };
  std::vector<Found> found;
  std::unordered_map<std::string, size_t> pagesOf;
  for (size_t p = 0; p < doc_.pages.size(); ++p) {
    const auto& cmds = doc_.pages[p].cmds;
    size_t i = 0;
    while (i < cmds.size()) {
      BandKind band = BandOf(cmds[i]);
      std::string key;
      if (!Repeated(band) || !DrawnKey(cmds[i], key)) {
        ++i;
        continue;
      }
      size_t j = i + 1;
      while (j < cmds.size() && BandOf(cmds[j]) == band && DrawnKey(cmds[j], key)) ++j;
      // Counts runs, so two alike on the same page also qualify.
      ++pagesOf[key];
      found.push_back({p, i, j, std::move(key)});
      i = j;
    }
  }
  repeats_.resize(doc_.pages.size());
  // The views point into the keys held by found, which must not change from here on.
  std::unordered_map<std::string_view, size_t> shapeOf;
  for (const Found& f : found) {
    if (pagesOf[f.key] < 2) continue;
    auto [it, added] = shapeOf.try_emplace(f.key, shapes_.size());
    if (added) shapes_.emplace_back();
    // Entries are added in ascending order of begin, which DrawPage needs to walk them with a
    // single index.
    repeats_[f.page].push_back({f.begin, f.end, it->second});
  }
}

// Records the run from whichever page asks first; equal keys mean that any other page would draw
// the same. The batch is shared with the page, so the caller must flush it beforehand, and it is
// flushed again here before the recording's context goes away.
cairo_surface_t* Painter::Recording(const Repeat& r, int page) {
  SharedSurface& s = shapes_[r.shape];
  if (!s) {
    cairo_rectangle_t all{0, 0, doc_.width, doc_.height};
    s.reset(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &all), cairo_surface_destroy);
    CairoPtr rc(cairo_create(s.get()));
    const auto& cmds = doc_.pages.at(page).cmds;
    for (size_t i = r.begin; i < r.end; ++i) DrawCommand(rc.get(), cmds[i], page);
    batch_->Flush(rc.get());
  }
  return s.get();
}

// The page is zero-based here; Text adds 1 for the printed number.
void Painter::DrawPage(cairo_t* cr, int page) {
  text_.PrepareFor(cr);
  const auto& cmds = doc_.pages.at(page).cmds;
  static const std::vector<Repeat> none;
  const std::vector<Repeat>& runs = repeats_.empty() ? none : repeats_[page];
  size_t next = 0;
  for (size_t i = 0; i < cmds.size(); ++i) {
    if (next < runs.size() && runs[next].begin == i) {
      // Pending texts must reach the page now, both to stay beneath the run and to keep Recording
      // from flushing them into its own surface.
      batch_->Flush(cr);
      cairo_save(cr);
      cairo_set_source_surface(cr, Recording(runs[next], page), 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      // Stops one short of the end because the loop increments: a run from 3 to 7 sets i to 6 and
      // drawing resumes at 7.
      i = runs[next++].end - 1;
      continue;
    }
    DrawCommand(cr, cmds[i], page);
  }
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
      // The fill comes first and keeps the path, so the outline, half of which lies inside the
      // box, is not covered.
      if (r->stroke) cairo_fill_preserve(cr);
      else cairo_fill(cr);
    }
    if (r->stroke) {
      ApplyPen(cr, r->pen);
      cairo_stroke(cr);
    }
    // The path is not part of what cairo_restore brings back; a box with neither fill nor stroke
    // would otherwise leave its rectangle for the next drawing.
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
    // Earlier batched texts go out first, or they would land on top of this background.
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
  // Only unwrapped text is shifted here. In a box at x 50 and 100 wide, a line of 40 starts at 80
  // when centred and at 110 when right-aligned.
  if (!t.wrap) {
    if (t.align == HAlign::Center) x += (b.w - lw) / 2;
    else if (t.align == HAlign::Right) x += b.w - lw;
  }
  if (t.valign == VAlign::Middle) y += (b.h - lh) / 2;
  else if (t.valign == VAlign::Bottom) y += b.h - lh;
  // Clip only what overflows: a clip per text would double the page's size.
  bool clip = t.clip && (lw > b.w + 0.5 || lh > b.h + 0.5 || x < b.x - 0.5);
  // Half a point of overflow is tolerated before clipping. A line that needs a clip, or that the
  // batch refuses, falls through to be drawn directly after a flush.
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
    // The smaller ratio fits both sides: a 400 x 200 picture in a 100 x 100 box scales by 0.25 to
    // 100 x 50.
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
  // Translating before scaling keeps x and y in page points instead of image pixels.
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  cairo_set_source_surface(cr, s, 0, 0);
  // The filter belongs to the pattern that set_source_surface has just created, so it has to be
  // set after that call.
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
  // Square symbols need equal scales: 20 x 20 units in a 60 x 40 box scale by 2, not 3, and are
  // centred with 10 points on each side.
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
    // Labels shrink with the symbol but not below 3 points; the size is set on a copy, leaving the
    // document's style alone.
    lf.size = std::max(3.0, lab.size * std::min(sx, sy));
    LayoutPtr l = text_.Make(lab.text, nullptr, lf, 0, HAlign::Left, false);
    double lw = TextEngine::Width(l.get());
    // lab.y is the baseline, while pango draws from the layout's top, so the baseline offset is
    // converted from pango units and subtracted.
    double base = static_cast<double>(pango_layout_get_baseline(l.get())) / PANGO_SCALE;
    double x = ox + lab.x * sx;
    // 0 centres the label on lab.x, 2 ends it there, and other values start it there.
    if (lab.halign == 0) x -= lw / 2;
    else if (lab.halign == 2) x -= lw;
    cairo_move_to(cr, x, oy + lab.y * sy - base);
    pango_cairo_show_layout(cr, l.get());
  }
  cairo_restore(cr);
}

}  // namespace vel::report
