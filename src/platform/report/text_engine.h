// Text layout with pango, in points. One engine per render or export: it owns
// its font map and context, so two sessions printing at once share nothing.
// Measuring and drawing use the same settings (no hinting, unrounded glyph
// positions), so a text measured while paginating draws at the same height.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/gfx.h"
#include "platform/report/template.h"
#include "platform/report/text_run.h"

namespace vel::report {

struct LineInfo {
  uint32_t start;  // byte where the line starts
  double bottom;   // from the top of the layout, points
};

// The family printed when a template names one that is not installed.
inline constexpr const char* kFallbackFamily = "DejaVu Sans";

class TextEngine {
 public:
  TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool HasFamily(std::string_view family) const;
  // The family to print with: the one asked for, or the fallback; *missing is
  // set when the asked family is not installed.
  const std::string& ResolveFamily(const std::string& family, bool* missing = nullptr);

  // Wraps (and aligns) to `width` when wrap is set; otherwise one line per line
  // break, aligned by the caller.
  LayoutPtr Make(std::string_view text, const std::vector<TextRun>* runs, const Font& font, double width, HAlign align,
                 bool wrap);
  PangoContext* Context() const { return ctx_.get(); }
  // Before drawing on a cairo context.
  void PrepareFor(cairo_t* cr);

  static double Width(PangoLayout* l);
  static double Height(PangoLayout* l);
  static std::vector<LineInfo> Lines(PangoLayout* l);

 private:
  PangoFontDescription* Desc(const Font& f);

  FontMapPtr map_;
  PangoContextPtr ctx_;
  std::set<std::string> families_;  // upper case
  std::map<std::string, std::string> resolved_;
  std::map<std::string, FontDescPtr> descs_;
};

}  // namespace vel::report
