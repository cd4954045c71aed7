// Text layout with pango, in points. One engine per render or export: it owns
// its font map and context, so two sessions printing at once share nothing.
// Measuring and drawing use the same settings (no hinting, unrounded glyph
// positions), so a text measured while paginating draws at the same height.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/report/gfx.h"
#include "platform/report/template.h"
#include "platform/report/text_run.h"

namespace vel::report {

struct LineInfo {
  uint32_t start;  // byte where the line starts
  double bottom;   // from the top of the layout, points
};

// One line of plain text, itemised and shaped once. The cells of a list repeat
// their dates, procedures, values and page texts on every page, and laying out
// a text anew for each was most of a print's time.
class ShapedLine {
 public:
  ShapedLine() = default;
  ShapedLine(const ShapedLine&) = delete;
  ShapedLine& operator=(const ShapedLine&) = delete;
  ~ShapedLine();

  // Points, as TextEngine::Width and Height measure the layout of the same text.
  double width = 0, height = 0;
  // Draws with the top left corner of the line at (x, y).
  void Show(cairo_t* cr, double x, double y) const;

 private:
  friend class TextEngine;
  friend class GlyphBatch;
  // A run as pango's renderer hands it to cairo: the glyphs at their offsets from
  // the run's origin and their clusters, so that a draw is one cairo call instead
  // of a pass of the renderer (which saved and restored the cairo state and set
  // the font anew for every text of every page).
  struct Glyphs {
    cairo_scaled_font_t* font = nullptr;  // the run's font's, not owned (its PangoFont holds it)
    std::vector<cairo_glyph_t> glyphs;    // x, y: from the run's origin
    std::vector<cairo_text_cluster_t> clusters;
  };
  void PrepareGlyphs();

  std::string text_;
  std::vector<PangoGlyphItem> runs_;  // owns their items and glyphs
  std::vector<Glyphs> glyphs_;        // one per run, or none: drawn through pango
  int baseline_ = 0;                  // pango units from the top
};

// Consecutive lines of one font and colour drawn by one cairo call: a page of a
// list draws hundreds of short texts, and cairo's PDF output paid per call
// (recording, checking and writing each) more than for its glyphs. The glyphs
// and their text are those Show would draw, at the same positions.
class GlyphBatch {
 public:
  // setsColor false: drawn in the context's source, whatever colour is added.
  explicit GlyphBatch(bool setsColor = true) : setsColor_(setsColor) {}
  // Adds the line at (x, y) in the colour, drawing what is pending first when
  // the font or colour differ; false, with nothing pending, when the line must
  // be drawn by Show.
  bool Add(cairo_t* cr, const ShapedLine& line, double x, double y, Color color);
  // Draws what is pending: before anything else is drawn, and at the page's end.
  void Flush(cairo_t* cr);

 private:
  bool setsColor_;
  cairo_scaled_font_t* font_ = nullptr;
  Color color_;
  std::string text_;
  std::vector<cairo_glyph_t> glyphs_;
  std::vector<cairo_text_cluster_t> clusters_;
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
  // The shaped line of a text that lays out as one line of one font (no line
  // break, tab, rich text or underline, and only scripts written left to right
  // without combining marks), or nullptr when it needs Make. Kept until the
  // context changes or many other texts were shaped: valid until the next call.
  const ShapedLine* Line(std::string_view text, const Font& font);
  PangoContext* Context() const { return ctx_.get(); }
  // Before drawing on a cairo context.
  void PrepareFor(cairo_t* cr);

  static double Width(PangoLayout* l);
  static double Height(PangoLayout* l);
  static std::vector<LineInfo> Lines(PangoLayout* l);

 private:
  std::string FontKey(const Font& f);
  PangoFontDescription* Desc(const Font& f);
  std::unique_ptr<ShapedLine> Shape(std::string_view text, const Font& font);
  // The one item pango would make of a plain line all of whose characters its
  // font has, or nullptr (then pango itemises it).
  PangoItem* OneItem(std::string_view text, const Font& font);

  // For a font: the items pango makes of a Latin letter and of a digit, which
  // a plain line of that font takes by its script; and which characters below
  // U+0300 the font has and which are Latin.
  struct Items {
    PangoItem* latin = nullptr;
    PangoItem* common = nullptr;
    uint8_t chars[0x300] = {};  // 0 not seen yet; else 1 | 2 the font has it | 4 Latin
    ~Items();
  };
  std::unordered_map<std::string, std::unique_ptr<Items>> items_;

  FontMapPtr map_;
  PangoContextPtr ctx_;
  std::set<std::string> families_;  // upper case
  std::map<std::string, std::string> resolved_;
  std::map<std::string, FontDescPtr> descs_;
  // Two generations: a text used again is moved to the newer; the older is
  // dropped when the newer is full, so a long report of unique texts stays bounded.
  using LineMap = std::unordered_map<std::string, std::unique_ptr<ShapedLine>>;
  LineMap lines_, older_;
  unsigned serial_ = 0;          // of the context the lines were shaped for
  cairo_t* prepared_ = nullptr;  // the cairo context last prepared for, and its matrix
  cairo_matrix_t matrix_{};
};

}  // namespace vel::report
