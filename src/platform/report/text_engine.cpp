#include "platform/report/text_engine.h"

#include "platform/report/errors.h"
#include "platform/text/encoding.h"
#include "platform/report/gfx.h"

namespace vel::report {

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

  PangoFontFamily** fams = nullptr;
  int n = 0;
  pango_font_map_list_families(map_.get(), &fams, &n);
  for (int i = 0; i < n; ++i) families_.insert(Utf8Upper(pango_font_family_get_name(fams[i])));
  g_free(fams);
  // Generic names fontconfig always resolves.
  for (const char* g : {"SANS", "SANS-SERIF", "SERIF", "MONOSPACE", "MONO"}) families_.insert(g);
}

bool TextEngine::HasFamily(std::string_view family) const { return families_.count(Utf8Upper(family)) > 0; }

const std::string& TextEngine::ResolveFamily(const std::string& family, bool* missing) {
  auto it = resolved_.find(family);
  if (it == resolved_.end()) {
    std::string use = HasFamily(family) ? family : std::string(HasFamily(kFallbackFamily) ? kFallbackFamily : "Sans");
    it = resolved_.emplace(family, use).first;
  }
  if (missing) *missing = it->second != family;
  return it->second;
}

PangoFontDescription* TextEngine::Desc(const Font& f) {
  const std::string& family = ResolveFamily(f.family);
  std::string key = family + '\x1f' + std::to_string(f.size) + (f.bold ? "B" : "") + (f.italic ? "I" : "");
  auto it = descs_.find(key);
  if (it != descs_.end()) return it->second.get();
  FontDescPtr d(pango_font_description_new());
  pango_font_description_set_family(d.get(), family.c_str());
  pango_font_description_set_size(d.get(), static_cast<int>(f.size * PANGO_SCALE + 0.5));
  pango_font_description_set_weight(d.get(), f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d.get(), f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return descs_.emplace(key, std::move(d)).first->second.get();
}

LayoutPtr TextEngine::Make(std::string_view text, const std::vector<TextRun>* runs, const Font& font, double width,
                           HAlign align, bool wrap) {
  LayoutPtr l(pango_layout_new(ctx_.get()));
  pango_layout_set_font_description(l.get(), Desc(font));
  pango_layout_set_text(l.get(), text.data(), static_cast<int>(text.size()));
  if (width > 0 && wrap) {
    pango_layout_set_width(l.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(l.get(), align == HAlign::Center  ? PANGO_ALIGN_CENTER
                                        : align == HAlign::Right ? PANGO_ALIGN_RIGHT
                                                                 : PANGO_ALIGN_LEFT);
    if (align == HAlign::Justify) pango_layout_set_justify(l.get(), TRUE);
  }
  if (font.underline || (runs && !runs->empty())) {
    AttrListPtr attrs(pango_attr_list_new());
    if (font.underline) pango_attr_list_insert(attrs.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (runs) {
      for (const TextRun& r : *runs) {
        auto add = [&](PangoAttribute* a) {
          a->start_index = r.start;
          a->end_index = r.end;
          pango_attr_list_insert(attrs.get(), a);
        };
        if (r.bold >= 0) add(pango_attr_weight_new(r.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
        if (r.italic >= 0) add(pango_attr_style_new(r.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
        if (r.size > 0) add(pango_attr_size_new(static_cast<int>(r.size * PANGO_SCALE + 0.5)));
      }
    }
    pango_layout_set_attributes(l.get(), attrs.get());
  }
  return l;
}

void TextEngine::PrepareFor(cairo_t* cr) { pango_cairo_update_context(cr, ctx_.get()); }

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
