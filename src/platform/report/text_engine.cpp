/*
 * Turns text and a font into Pango layouts or ready-shaped lines, and draws the latter through
 * cairo. Wrapped or styled text goes through Make, while plain single-line text can take the
 * cheaper path through Line, which returns null when the text needs a full layout. Shaped lines
 * are cached by font and text, and a change of the Pango context's serial empties that cache, so
 * PrepareFor should run for a cairo context before lines are requested for it. GlyphBatch joins
 * glyphs of successive lines that share font and colour into one cairo call, and Flush has to
 * follow the last Add.
 */
#include "platform/report/text_engine.h"

#include "platform/report/errors.h"
#include "platform/text/encoding.h"
#include "platform/report/gfx.h"

#include <algorithm>
#include <cstring>

namespace vel::report {

// At 72 dpi one point equals one layout unit, so font sizes and box widths share a scale. Hinting
// and position rounding are off so that advances grow in proportion to size instead of snapping to
// pixels.
TextEngine::TextEngine() {
  map_.reset(pango_cairo_font_map_new());
  if (!map_) throw EReportError("Não foi possível iniciar as fontes do relatório.");
  pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map_.get()), 72.0);
  ctx_.reset(pango_font_map_create_context(map_.get()));
  pango_cairo_context_set_resolution(ctx_.get(), 72.0);
  FontOptionsPtr opts(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(opts.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(opts.get(), CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(ctx_.get(), opts.get());
  pango_context_set_round_glyph_positions(ctx_.get(), FALSE);

  // Pango hands over the array but keeps the families, hence a single g_free. Names are stored in
  // upper case because HasFamily upper-cases its argument, which makes the lookup ignore case.
  PangoFontFamily** fams = nullptr;
  int n = 0;
  pango_font_map_list_families(map_.get(), &fams, &n);
  for (int i = 0; i < n; ++i) families_.insert(Utf8Upper(pango_font_family_get_name(fams[i])));
  g_free(fams);
  // Generic names fontconfig always resolves.
  for (const char* g : {"SANS", "SANS-SERIF", "SERIF", "MONOSPACE", "MONO"}) families_.insert(g);
}

bool TextEngine::HasFamily(std::string_view family) const { return families_.count(Utf8Upper(family)) > 0; }

// Remembers the answer under the exact spelling requested. The missing flag is worked out again on
// cached answers too, by comparing names; a family found under different capitals keeps the
// caller's spelling and does not count as missing.
const std::string& TextEngine::ResolveFamily(const std::string& family, bool* missing) {
  auto it = resolved_.find(family);
  if (it == resolved_.end()) {
    std::string use = HasFamily(family) ? family : std::string(HasFamily(kFallbackFamily) ? kFallbackFamily : "Sans");
    it = resolved_.emplace(family, use).first;
  }
  if (missing) *missing = it->second != family;
  return it->second;
}

// Two missing families resolve to the same fallback and so share a key. The call to ResolveFamily
// also fills resolved_ for f.family, which Desc depends on.
std::string TextEngine::FontKey(const Font& f) {
  // The size's bytes, not its decimals: this runs for every text a page draws.
  std::string key = ResolveFamily(f.family);
  char size[sizeof f.size];
  std::memcpy(size, &f.size, sizeof size);
  key += '\x1f';
  key.append(size, sizeof size);
  key += f.bold ? 'B' : '-';
  key += f.italic ? 'I' : '-';
  return key;
}

// The returned description belongs to descs_, so callers must not free it.
PangoFontDescription* TextEngine::Desc(const Font& f) {
  std::string key = FontKey(f);
  // FontKey has just inserted this entry, so at() finds it; keep the two calls in this order.
  const std::string& family = resolved_.at(f.family);
  auto it = descs_.find(key);
  if (it != descs_.end()) return it->second.get();
  FontDescPtr d(pango_font_description_new());
  pango_font_description_set_family(d.get(), family.c_str());
  // Pango counts 1024 units to the point, and adding 0.5 rounds to the nearest: 8.7 pt is 8908.8
  // and becomes 8909.
  pango_font_description_set_size(d.get(), static_cast<int>(f.size * PANGO_SCALE + 0.5));
  pango_font_description_set_weight(d.get(), f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d.get(), f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return descs_.emplace(key, std::move(d)).first->second.get();
}

// A width of zero or less, or wrap off, leaves the layout at its natural width, and align is then
// ignored. The layout copies the text, so the view need not outlive the call.
LayoutPtr TextEngine::Make(std::string_view text, const std::vector<TextRun>* runs, const Font& font, double width,
                           HAlign align, bool wrap) {
  LayoutPtr l(pango_layout_new(ctx_.get()));
  pango_layout_set_font_description(l.get(), Desc(font));
  pango_layout_set_text(l.get(), text.data(), static_cast<int>(text.size()));
  if (width > 0 && wrap) {
    pango_layout_set_width(l.get(), static_cast<int>(width * PANGO_SCALE));
    // Breaks between words, and inside a word when that word alone is too wide for the line.
    pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(l.get(), align == HAlign::Center  ? PANGO_ALIGN_CENTER
                                        : align == HAlign::Right ? PANGO_ALIGN_RIGHT
                                                                 : PANGO_ALIGN_LEFT);
    if (align == HAlign::Justify) pango_layout_set_justify(l.get(), TRUE);
  }
  if (font.underline || (runs && !runs->empty())) {
    AttrListPtr attrs(pango_attr_list_new());
    // A new attribute spans the whole text by default, so the underline needs no indexes.
    if (font.underline) pango_attr_list_insert(attrs.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (runs) {
      for (const TextRun& r : *runs) {
        // Start and end are byte offsets into the UTF-8 text, end exclusive. The list takes
        // ownership of the attribute.
        auto add = [&](PangoAttribute* a) {
          a->start_index = r.start;
          a->end_index = r.end;
          pango_attr_list_insert(attrs.get(), a);
        };
        // A negative bold or italic, or a size of zero or less, inherits from the base font. Zero
        // for bold is different: it forces normal weight even inside a bold font.
        if (r.bold >= 0) add(pango_attr_weight_new(r.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
        if (r.italic >= 0) add(pango_attr_style_new(r.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
        if (r.size > 0) add(pango_attr_size_new(static_cast<int>(r.size * PANGO_SCALE + 0.5)));
      }
    }
    pango_layout_set_attributes(l.get(), attrs.get());
  }
  return l;
}

namespace {

// Size of one cache generation. Line keeps two, lines_ and older_, so up to 8192 shaped lines can
// be held.
constexpr size_t kLineCacheSize = 4096;

// Latin text as lists print it: no controls, no combining marks, no soft hyphen
// (which a layout hides unless the line breaks there), no script written right
// to left, and well-formed UTF-8.
bool PlainLine(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    unsigned c = *p;
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) return false;
      ++p;
      continue;
    }
    // n is the number of continuation bytes; four-byte sequences and stray continuation bytes give
    // 0 and are refused. The length test needs n more bytes after this one, so a text cut in
    // mid-character fails before p[i] is read.
    int n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 0;
    if (n == 0 || end - p <= n) return false;
    // For the bytes C3 A9 this starts with 3, and the loop makes (3 << 6) | 0x29 = 0xE9, an
    // accepted letter.
    unsigned cp = c & (n == 1 ? 0x1F : 0x0F);
    for (int i = 1; i <= n; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < (n == 1 ? 0x80u : 0x800u)) return false;  // overlong
    // The punctuation range starts at 0x2010 and stops at 0x2022 to leave out the zero-width
    // characters and direction marks just below it and the line separators and embedding controls
    // from 0x2028.
    bool ok = (cp >= 0xA0 && cp < 0x300 && cp != 0xAD) || (cp >= 0x2010 && cp <= 0x2022) || cp == 0x2026 || cp == 0x2030 ||
              cp == 0x20AC || cp == 0x2122;
    if (!ok) return false;
    p += n + 1;
  }
  return true;
}

}  // namespace

// Each run owns its item and its glyph string, both handed over by Shape.
ShapedLine::~ShapedLine() {
  for (PangoGlyphItem& r : runs_) {
    pango_item_free(r.item);
    pango_glyph_string_free(r.glyphs);
  }
}

// All or nothing: glyphs_ is assigned after every run has passed, so glyphs_[n] belongs to
// runs_[n], as GlyphBatch::Add expects. An early return leaves it empty, and Show then draws
// through Pango.
void ShapedLine::PrepareGlyphs() {
  // Only runs the renderer draws as plain glyphs: left to right, no empty or
  // unknown glyph (those it skips or draws as boxes), a font that loaded.
  std::vector<Glyphs> out;
  for (const PangoGlyphItem& r : runs_) {
    if (r.item->analysis.level % 2 != 0 || !r.item->analysis.font) return;
    cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(r.item->analysis.font));
    if (!font || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return;
    Glyphs g;
    // Borrowed: the scaled font belongs to the Pango font that the run's item keeps alive.
    g.font = font;
    int x = 0;
    for (int i = 0; i < r.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& gi = r.glyphs->glyphs[i];
      if (gi.glyph == PANGO_GLYPH_EMPTY || (gi.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) return;
      // An offset shifts one glyph without moving the pen, while its width moves the pen. With
      // widths 5120 and 6144 and no offsets, the glyphs stand at 0 and 5 units.
      g.glyphs.push_back({gi.glyph, static_cast<double>(x + gi.geometry.x_offset) / PANGO_SCALE,
                          static_cast<double>(gi.geometry.y_offset) / PANGO_SCALE});
      x += gi.geometry.width;
    }
    // Clusters tie bytes to glyphs: a two-byte accented letter drawn with one glyph is {2, 1}, and
    // so is an "fi" ligature. The iterator wants a non-const item, hence the copy.
    PangoGlyphItemIter it;
    PangoGlyphItem item = r;
    for (gboolean more = pango_glyph_item_iter_init_start(&it, &item, text_.c_str()); more;
         more = pango_glyph_item_iter_next_cluster(&it))
      g.clusters.push_back({it.end_index - it.start_index, it.end_glyph - it.start_glyph});
    out.push_back(std::move(g));
  }
  glyphs_ = std::move(out);
}

// x and y give the top left corner of the line; the baseline offset is added here.
void ShapedLine::Show(cairo_t* cr, double x, double y) const {
  if (!glyphs_.empty()) {
    GlyphBatch one(false);
    one.Add(cr, *this, x, y, {});
    one.Flush(cr);
    return;
  }
  // As a layout draws its line: runs side by side, at the baseline.
  int left = 0;
  for (const PangoGlyphItem& r : runs_) {
    cairo_move_to(cr, x + static_cast<double>(left) / PANGO_SCALE, y + static_cast<double>(baseline_) / PANGO_SCALE);
    pango_cairo_show_glyph_item(cr, text_.c_str(), const_cast<PangoGlyphItem*>(&r));
    left += pango_glyph_string_get_width(r.glyphs);
  }
}

// False means the line has no prepared glyphs and nothing of it was drawn, so the caller has to
// draw it another way. The batch is flushed first, so that texts added earlier are still painted
// before it.
bool GlyphBatch::Add(cairo_t* cr, const ShapedLine& line, double x, double y, Color color) {
  if (line.glyphs_.empty()) {
    Flush(cr);
    return false;
  }
  int left = 0;
  for (size_t n = 0; n < line.runs_.size(); ++n) {
    const PangoGlyphItem& r = line.runs_[n];
    const ShapedLine::Glyphs& g = line.glyphs_[n];
    // One cairo call takes one font and one colour, so a change of either draws what is pending
    // before font_ and color_ are overwritten.
    if (!glyphs_.empty() && (g.font != font_ || !(color == color_))) Flush(cr);
    font_ = g.font;
    color_ = color;
    // As pango's renderer places the run's glyphs: from the current point, as
    // cairo rounds it.
    cairo_move_to(cr, x + static_cast<double>(left) / PANGO_SCALE, y + static_cast<double>(line.baseline_) / PANGO_SCALE);
    left += pango_glyph_string_get_width(r.glyphs);
    double bx, by;
    cairo_get_current_point(cr, &bx, &by);
    // These are absolute user-space positions, so the matrix of cr must stay the same until Flush.
    // The font is borrowed as well and has to live that long.
    for (size_t i = 0; i < g.glyphs.size(); ++i)
      glyphs_.push_back({g.glyphs[i].index, bx + g.glyphs[i].x, by + g.glyphs[i].y});
    clusters_.insert(clusters_.end(), g.clusters.begin(), g.clusters.end());
    // Text is appended run by run in step with the clusters, because cairo requires the cluster
    // byte counts to add up to the text length.
    text_.append(line.text_, static_cast<size_t>(r.item->offset), static_cast<size_t>(r.item->length));
  }
  return true;
}

void GlyphBatch::Flush(cairo_t* cr) {
  if (glyphs_.empty()) return;
  if (setsColor_) cairo_set_source_rgb(cr, color_.r / 255.0, color_.g / 255.0, color_.b / 255.0);
  cairo_set_scaled_font(cr, font_);
  int count = static_cast<int>(glyphs_.size());
  // Surfaces such as PDF can store the text beside the glyphs, which lets a reader search and copy
  // it. Others get the glyphs alone.
  if (cairo_surface_has_show_text_glyphs(cairo_get_target(cr)))
    cairo_show_text_glyphs(cr, text_.data(), static_cast<int>(text_.size()), glyphs_.data(), count, clusters_.data(),
                           static_cast<int>(clusters_.size()), cairo_text_cluster_flags_t(0));
  else cairo_show_glyphs(cr, glyphs_.data(), count);
  glyphs_.clear();
  clusters_.clear();
  text_.clear();
}

// The result belongs to the cache. It outlives one change of generation, but a later call may free
// it, so use it promptly and do not store it.
const ShapedLine* TextEngine::Line(std::string_view text, const Font& font) {
  if (text.empty() || font.underline || !PlainLine(text)) return nullptr;
  // The serial moves when the context's matrix, font options or resolution change. Shaped widths
  // and kept items may no longer fit then, so all three caches go together.
  unsigned serial = pango_context_get_serial(ctx_.get());
  if (serial != serial_) {
    lines_.clear();
    older_.clear();
    items_.clear();
    serial_ = serial;
  }
  std::string key = FontKey(font);
  key += '\x1e';
  key += text;
  auto it = lines_.find(key);
  if (it != lines_.end()) return it->second.get();
  std::unique_ptr<ShapedLine> line;
  // A line found in the older generation moves back to the younger one without being shaped again,
  // so lines in regular use survive.
  if (auto old = older_.find(key); old != older_.end()) {
    line = std::move(old->second);
    older_.erase(old);
  } else {
    line = Shape(text, font);
  }
  // With 4096 lines held, the whole map becomes the older generation, and lines left there unused
  // since the last change are freed. This avoids tracking the age of single lines.
  if (lines_.size() >= kLineCacheSize) {
    older_ = std::move(lines_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    lines_.clear();
  }
  return lines_.emplace(std::move(key), std::move(line)).first->second.get();
}

TextEngine::Items::~Items() {
  if (latin) pango_item_free(latin);
  if (common) pango_item_free(common);
}

// Builds the single item covering the text without itemising it, or returns null when that
// shortcut does not apply and Shape must call pango_itemize. The caller owns the item.
PangoItem* TextEngine::OneItem(std::string_view text, const Font& font) {
  std::string key = FontKey(font);
  auto it = items_.find(key);
  if (it == items_.end()) {
    auto one = std::make_unique<Items>();
    AttrListPtr attrs(pango_attr_list_new());
    pango_attr_list_insert(attrs.get(), pango_attr_font_desc_new(Desc(font)));
    // The letter yields an item of Latin script and the digit one of the common script. A sample
    // that does not give exactly one item leaves its pointer null.
    for (auto [sample, item] : {std::pair{"A", &one->latin}, std::pair{"0", &one->common}}) {
      GList* items = pango_itemize(ctx_.get(), sample, 0, 1, attrs.get(), nullptr);
      if (items && !items->next) {
        *item = static_cast<PangoItem*>(items->data);
        // Frees the list cell alone, since the item itself is now kept in Items.
        g_list_free(items);
      } else {
        g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
      }
    }
    // If letters and digits come from different fonts, a mixed line is more than one item. Both
    // pointers are cleared and the entry stays cached, so the font is not tried again on each
    // text.
    if (one->latin && one->common && one->latin->analysis.font != one->common->analysis.font) {
      pango_item_free(one->latin);
      pango_item_free(one->common);
      one->latin = one->common = nullptr;
    }
    it = items_.emplace(std::move(key), std::move(one)).first;
  }
  Items& one = *it->second;
  if (!one.latin || !one.common) return nullptr;
  PangoFont* f = one.latin->analysis.font;
  bool latin = false;
  int chars = 0;
  for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p), ++chars) {
    gunichar c = g_utf8_get_char(p);
    // Bounds the index into chars. A euro sign passes PlainLine but ends here, and its line is
    // itemised normally.
    if (c >= 0x300) return nullptr;
    uint8_t& k = one.chars[c];
    // Bit 1 marks the character as examined, 2 that the font has it, 4 that it is Latin. With a
    // font that has both, "A" gives 7 and "0" gives 3; without bit 2 another font would be needed,
    // so the shortcut is dropped.
    if (!k) k = 1 | (pango_font_has_char(f, c) ? 2 : 0) | (g_unichar_get_script(c) == G_UNICODE_SCRIPT_LATIN ? 4 : 0);
    if (!(k & 2)) return nullptr;
    latin = latin || (k & 4);
  }
  // Digits and punctuation take the script of the letters around them, so "Total 12" uses the
  // Latin item and "12,50" the common one.
  PangoItem* item = pango_item_copy(latin ? one.latin : one.common);
  // The sample covered one byte, so the extent is rewritten: length counts bytes and num_chars
  // characters. "é1" has length 3 and num_chars 2.
  item->offset = 0;
  item->length = static_cast<int>(text.size());
  item->num_chars = chars;
  return item;
}

// The text is copied into the line first because item offsets, shaping and later drawing all refer
// to that copy.
std::unique_ptr<ShapedLine> TextEngine::Shape(std::string_view text, const Font& font) {
  auto line = std::make_unique<ShapedLine>();
  line->text_.assign(text);
  const char* s = line->text_.c_str();
  int len = static_cast<int>(line->text_.size());
  // Itemising was over a third of shaping a list's texts: a Latin line of one
  // font is one item, the one pango makes of a letter (or, without letters, of
  // a digit).
  GList* items = nullptr;
  if (PangoItem* one = OneItem(text, font)) {
    items = g_list_prepend(nullptr, one);
  } else {
    AttrListPtr attrs(pango_attr_list_new());
    pango_attr_list_insert(attrs.get(), pango_attr_font_desc_new(Desc(font)));
    items = pango_itemize(ctx_.get(), s, 0, len, attrs.get(), nullptr);
  }
  int width = 0, top = 0, bottom = 0;
  bool first = true;
  for (GList* i = items; i; i = i->next) {
    auto* item = static_cast<PangoItem*>(i->data);
    PangoGlyphString* glyphs = pango_glyph_string_new();
    pango_shape_with_flags(s + item->offset, item->length, s, len, &item->analysis, glyphs, PANGO_SHAPE_NONE);
    // The line now owns item and glyphs, which is why the list is later freed without its items.
    line->runs_.push_back({item, glyphs, 0, 0, 0});
    PangoRectangle logical;
    pango_glyph_string_extents(glyphs, item->analysis.font, nullptr, &logical);
    width += logical.width;
    // Logical y is measured from the baseline and negative above it. Runs at y -10240, height
    // 12288 and y -12288, height 14336 give top -12288 and bottom 2048: 14 units high, with the
    // baseline 12 below the top.
    top = first ? logical.y : std::min(top, logical.y);
    bottom = first ? logical.y + logical.height : std::max(bottom, logical.y + logical.height);
    first = false;
  }
  g_list_free(items);
  line->width = static_cast<double>(width) / PANGO_SCALE;
  line->height = static_cast<double>(bottom - top) / PANGO_SCALE;
  line->baseline_ = -top;
  // Needs runs_ and text_ complete, so it comes last.
  line->PrepareGlyphs();
  return line;
}

namespace {
// Cairo compares keys by address, so the variable needs no value.
cairo_user_data_key_t kPreparedFor;
}

void TextEngine::PrepareFor(cairo_t* cr) {
  // Updating the context marks it changed every time (it sets the matrix anew),
  // which dropped the kept lines at each page of a document drawn on one cairo
  // context: update only for another context or another matrix.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The mark on the context tells a new one that the allocator put at the old address.
  if (cr == prepared_ && cairo_get_user_data(cr, &kPreparedFor) == this && std::memcmp(&m, &matrix_, sizeof m) == 0) return;
  // This can change the context's serial, and the next Line call then drops the kept lines.
  pango_cairo_update_context(cr, ctx_.get());
  // No destroy callback, because the cairo context does not own the engine.
  cairo_set_user_data(cr, &kPreparedFor, this, nullptr);
  prepared_ = cr;
  matrix_ = m;
}

// Uses the logical rectangle, built from advances and line height, not the ink, so spaces count
// and the height does not depend on which letters occur.
double TextEngine::Width(PangoLayout* l) {
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  return static_cast<double>(logical.width) / PANGO_SCALE;
}

double TextEngine::Height(PangoLayout* l) {
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  return static_cast<double>(logical.height) / PANGO_SCALE;
}

// Gives each line's starting byte and its bottom edge from the top of the layout: three lines of
// 12 units end at 12, 24 and 36. Even an empty layout has one line, so the loop body runs before
// the first test.
std::vector<LineInfo> TextEngine::Lines(PangoLayout* l) {
  std::vector<LineInfo> out;
  LayoutIterPtr it(pango_layout_get_iter(l));
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it.get());
    int y0 = 0, y1 = 0;
    pango_layout_iter_get_line_yrange(it.get(), &y0, &y1);
    out.push_back({static_cast<uint32_t>(line->start_index), static_cast<double>(y1) / PANGO_SCALE});
  } while (pango_layout_iter_next_line(it.get()));
  return out;
}

}  // namespace vel::report
