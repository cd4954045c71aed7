/*
 * Writes a paginated document as RTF, with texts and pictures in absolutely positioned frames and
 * lines and rectangles as drawing objects measured from the page. The builder walks the pages in
 * order and collects the body first, because colours can still get new table entries there, then
 * puts the header and its tables in front. Pictures, barcodes and charts pass through the
 * builder's painter and text engine and are embedded as PNG in hex. The finished string goes to
 * the file in one write.
 */
#include "platform/report/rtf_writer.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "platform/report/errors.h"
#include "platform/core/files.h"
#include "platform/report/output_file.h"
#include "platform/report/painter.h"
#include "platform/report/raster.h"
#include "platform/text/encoding.h"
#include "platform/report/gfx.h"
#include "platform/report/text_engine.h"

namespace vel::report {

namespace {

// RTF measures in twentieths of a point: 12.34 pt becomes 247.
long Twips(double pt) { return std::lround(pt * 20); }

// Text for RTF: ASCII as it is, the rest as \uN with '?' for old readers.
void Escape(std::string& out, std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    // Advances i past the code point, which is what moves the loop on.
    char32_t cp = NextCodePoint(s, i);
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\n') {
      // The trailing space ends the control word; without it a following letter would be read as
      // part of its name.
      out += "\\line ";
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp == '\r') {
      // line breaks come as \n
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else {
      auto unit = [&](unsigned u) { out += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?"; };
      if (cp > 0xFFFF) {
        cp -= 0x10000;
        unit(0xD800 + (cp >> 10));
        unit(0xDC00 + (cp & 0x3FF));
      } else {
        unit(cp);
      }
    }
  }
}

// Serves one document, which must outlive it. text_ is declared before painter_ because the
// painter keeps a reference to it. Build is meant to be called once: z_ and the tables keep
// growing.
class RtfBuilder {
 public:
  explicit RtfBuilder(const Document& doc) : doc_(doc), painter_(doc, text_) {
    for (const Font& f : doc.styles) {
      FontIndex(f.family);
      ColorIndex(f.color);
    }
  }

  std::string Build() {
    std::string body;
    int pages = static_cast<int>(doc_.pages.size());
    for (int p = 0; p < pages; ++p) {
      for (const Command& c : doc_.pages[p].cmds) Cmd(body, c, p);
      // The empty paragraph that anchors the page's frames, and the break.
      body += "\\pard\\plain\\fs2 ";
      // Only between pages, so the file does not end with a blank one.
      if (p + 1 < pages) body += "\\page ";
      body += "\\par\n";
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (size_t i = 0; i < fonts_.size(); ++i) {
      out += "{\\f" + std::to_string(i) + "\\fnil ";
      Escape(out, fonts_[i]);
      out += ";}";
    }
    // The lone ";" is entry 0, the reader's automatic colour, so the document's own colours start
    // at 1.
    out += "}\n{\\colortbl;";
    for (const Color& c : colors_)
      out += "\\red" + std::to_string(c.r) + "\\green" + std::to_string(c.g) + "\\blue" + std::to_string(c.b) + ";";
    out += "}\n{\\info{\\title ";
    Escape(out, doc_.title.empty() ? doc_.name : doc_.title);
    out += "}{\\author ";
    Escape(out, doc_.author);
    out += "}}\n";
    out += "\\paperw" + std::to_string(Twips(doc_.width)) + "\\paperh" + std::to_string(Twips(doc_.height)) +
           "\\margl0\\margr0\\margt0\\margb0" + (doc_.width > doc_.height ? "\\landscape" : "") + "\\viewkind1\n";
    out += body;
    out += "}\n";
    return out;
  }

 private:
  int FontIndex(const std::string& family) {
    for (size_t i = 0; i < fonts_.size(); ++i)
      if (fonts_[i] == family) return static_cast<int>(i);
    fonts_.push_back(family);
    return static_cast<int>(fonts_.size() - 1);
  }
  // Returns the 1-based index used by \cf and \cbpat, adding the colour when it is new. Any call
  // after the colour table is written would give an index the file lacks.
  int ColorIndex(Color c) {
    for (size_t i = 0; i < colors_.size(); ++i)
      if (colors_[i] == c) return static_cast<int>(i + 1);
    colors_.push_back(c);
    return static_cast<int>(colors_.size());
  }

  // Opens a paragraph positioned from the page's corner; the caller adds the content and the
  // closing \par. A negative \absh fixes the height, a positive one is a minimum that lets text
  // grow. Sizes are at least 1 twip, since a height of 0 would mean automatic.
  std::string Frame(const Box& b, bool exactHeight) {
    return "\\pard\\plain\\pvpg\\phpg\\posx" + std::to_string(Twips(b.x)) + "\\posy" + std::to_string(Twips(b.y)) +
           "\\absw" + std::to_string(std::max(1L, Twips(b.w))) + "\\absh" + (exactHeight ? "-" : "") +
           std::to_string(std::max(1L, Twips(b.h))) + "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0\\nowrap ";
  }

  void Cmd(std::string& out, const Command& c, int page) {
    if (auto* t = std::get_if<TextCmd>(&c)) {
      Text(out, *t, page);
    } else if (auto* l = std::get_if<LineCmd>(&c)) {
      // The box gets the normalised corner and size, while the signed differences go along so that
      // Shape can tell which diagonal to draw.
      Shape(out, "\\dpline", std::min(l->x1, l->x2), std::min(l->y1, l->y2), std::abs(l->x2 - l->x1),
            std::abs(l->y2 - l->y1), &l->pen, nullptr, l->x2 - l->x1, l->y2 - l->y1);
    } else if (auto* r = std::get_if<RectCmd>(&c)) {
      if (!r->stroke && !r->fill) return;
      Shape(out, "\\dprect", r->box.x, r->box.y, r->box.w, r->box.h, r->stroke ? &r->pen : nullptr,
            r->fill ? &*r->fill : nullptr, 0, 0);
    } else {
      const Box* b = nullptr;
      double dpi = 150;
      if (auto* i = std::get_if<ImageCmd>(&c)) b = &i->box;
      if (auto* bc = std::get_if<BarcodeCmd>(&c)) {
        b = &bc->box;
        dpi = 300;  // narrow bars need the resolution
      }
      if (auto* ch = std::get_if<ChartCmd>(&c)) b = &ch->box;
      // A command of another kind is left out of the file.
      if (!b) return;
      std::string png = RasterisePng(painter_, text_, c, *b, page, dpi);
      if (png.empty()) return;
      int pw = static_cast<int>(std::ceil(b->w * dpi / 72)), ph = static_cast<int>(std::ceil(b->h * dpi / 72));
      out += Frame(*b, true);
      // \picw and \pich give the size in pixels, \picwgoal and \pichgoal the printed size in
      // twips; the latter keeps the picture at its box's size whatever the dpi.
      out += "{\\pict\\pngblip\\picw" + std::to_string(pw) + "\\pich" + std::to_string(ph) + "\\picwgoal" +
             std::to_string(Twips(b->w)) + "\\pichgoal" + std::to_string(Twips(b->h)) + "\n";
      static const char* hex = "0123456789abcdef";
      size_t col = 0;
      for (unsigned char ch : png) {
        out += hex[ch >> 4];
        out += hex[ch & 15];
        // col counts bytes, so a line holds 128 hex digits.
        if (++col == 64) {
          out += '\n';
          col = 0;
        }
      }
      out += "}\\par\n";
    }
  }

  void Shape(std::string& out, const char* kind, double x, double y, double w, double h, const Pen* pen, const Color* fill,
             double dx, double dy) {
    // The growing \dodhgt keeps the page's drawing order: a later shape lies over an earlier one.
    out += "\\pard\\plain\\fs2{\\*\\do\\dobxpage\\dobypage\\dodhgt" + std::to_string(++z_) + kind;
    // Start and end points relative to the box. A line from (10, 20) to (0, 50) has dx -10 and dy
    // 30, so it runs from 200,0 to 0,600 twips in a box placed at 0,400.
    if (std::string_view(kind) == "\\dpline")
      out += "\\dpptx" + std::to_string(dx < 0 ? Twips(-dx) : 0) + "\\dppty" + std::to_string(dy < 0 ? Twips(-dy) : 0) +
             "\\dpptx" + std::to_string(dx < 0 ? 0 : Twips(dx)) + "\\dppty" + std::to_string(dy < 0 ? 0 : Twips(dy));
    out += "\\dpx" + std::to_string(Twips(x)) + "\\dpy" + std::to_string(Twips(y)) + "\\dpxsize" + std::to_string(Twips(w)) +
           "\\dpysize" + std::to_string(Twips(h));
    if (pen) {
      // At least 1 twip, so that very thin pens do not round to a width of 0.
      out += "\\dplinew" + std::to_string(std::max(1L, Twips(MmToPt(pen->width)))) + "\\dplinecor" +
             std::to_string(pen->color.r) + "\\dplinecog" + std::to_string(pen->color.g) + "\\dplinecob" +
             std::to_string(pen->color.b);
      if (pen->style == PenStyle::Dash) out += "\\dplinedash";
      if (pen->style == PenStyle::Dot) out += "\\dplinedot";
    } else {
      out += "\\dplinehollow";
    }
    // Foreground and background get the same colour, so the fill is solid whichever one the reader
    // uses.
    if (fill)
      out += "\\dpfillfgcr" + std::to_string(fill->r) + "\\dpfillfgcg" + std::to_string(fill->g) + "\\dpfillfgcb" +
             std::to_string(fill->b) + "\\dpfillbgcr" + std::to_string(fill->r) + "\\dpfillbgcg" + std::to_string(fill->g) +
             "\\dpfillbgcb" + std::to_string(fill->b) + "\\dpfillpat1";
    out += "}\\par\n";
  }

  void Text(std::string& out, const TextCmd& t, int page) {
    std::string s =
        t.pageVar == PageVar::Resolve ? ResolvePageText(t.text, page + 1, static_cast<int>(doc_.pages.size())) : t.text;
    // An empty text with a background still needs its frame, which shows the colour.
    if (s.empty() && !t.background) return;
    const Font& f = doc_.styles.at(t.style);
    Box b = t.box;
    if (t.valign != VAlign::Top && !s.empty()) {
      // Frames have no vertical alignment: move the frame instead.
      LayoutPtr l = text_.Make(s, t.runs.empty() ? nullptr : &t.runs, f, b.w, t.align, t.wrap);
      double lh = TextEngine::Height(l.get());
      double off = (b.h - lh) * (t.valign == VAlign::Middle ? 0.5 : 1.0);
      // In a box 100 high, a text 20 high moves down 40 for Middle, leaving a frame of 60, and 80
      // for Bottom, leaving 20. Text taller than the box stays at the top.
      if (off > 0) {
        b.y += off;
        b.h -= off;
      }
    }
    if (!t.wrap && !s.empty()) {
      // Word processors wrap what does not fit: widen one-line texts as drawn.
      LayoutPtr l = text_.Make(s, nullptr, f, 0, HAlign::Left, false);
      // 2 pt to spare, as the reader's own font metrics may differ slightly from ours.
      double lw = TextEngine::Width(l.get()) + 2;
      if (lw > b.w) {
        // Keeps the aligned edge or centre where it was: widening from 50 to 70 moves the frame
        // left by 20 for Right and by 10 for Center; otherwise it grows to the right.
        if (t.align == HAlign::Right) b.x -= lw - b.w;
        else if (t.align == HAlign::Center) b.x -= (lw - b.w) / 2;
        b.w = lw;
      }
    }
    out += Frame(b, false);
    if (t.background) out += "\\cbpat" + std::to_string(ColorIndex(*t.background)) + " ";
    out += t.align == HAlign::Center    ? "\\qc"
           : t.align == HAlign::Right   ? "\\qr"
           : t.align == HAlign::Justify ? "\\qj"
                                        : "\\ql";
    // \fs counts half points: 10.5 pt is \fs21.
    out += "\\f" + std::to_string(FontIndex(f.family)) + "\\fs" + std::to_string(std::lround(f.size * 2)) + "\\cf" +
           std::to_string(ColorIndex(f.color));
    if (f.bold) out += "\\b";
    if (f.italic) out += "\\i";
    if (f.underline) out += "\\ul";
    out += ' ';
    if (t.runs.empty()) {
      Escape(out, s);
    } else {
      size_t pos = 0;
      // Runs must be in order and must not overlap; their offsets are bytes of s. Text between
      // them is written in the paragraph's base style.
      for (const TextRun& r : t.runs) {
        if (r.start > pos) Escape(out, std::string_view(s).substr(pos, r.start - pos));
        // The group limits the run's settings: its closing brace brings the base style back
        // without having to undo each one.
        out += '{';
        // Negative means the run does not set it; 0 switches it off explicitly, even over a bold
        // base font.
        if (r.bold >= 0) out += r.bold ? "\\b" : "\\b0";
        if (r.italic >= 0) out += r.italic ? "\\i" : "\\i0";
        if (r.size > 0) out += "\\fs" + std::to_string(std::lround(r.size * 2));
        out += ' ';
        Escape(out, std::string_view(s).substr(r.start, r.end - r.start));
        out += '}';
        pos = r.end;
      }
      if (pos < s.size()) Escape(out, std::string_view(s).substr(pos));
    }
    out += "\\par\n";
  }

  const Document& doc_;
  TextEngine text_;
  Painter painter_;
  std::vector<std::string> fonts_;
  std::vector<Color> colors_;
  int z_ = 0;
};

}  // namespace

std::string WriteRtf(const Document& doc, const std::string& path) {
  if (doc.pages.empty()) throw EReportError("O relatório não gerou nenhuma página.");
  std::string target = WithExtension(path, ".rtf");
  // Built in full before the file is touched, so an exception while building writes nothing.
  std::string rtf = RtfBuilder(doc).Build();
  WriteFileAtomically(target, rtf);
  return target;
}

}  // namespace vel::report
