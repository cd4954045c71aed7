/*
 * Turns markup into plain text plus byte ranges that override bold, italic and size. One
 * left-to-right pass appends characters while counters and a stack hold the open tags, and each
 * style tag closes the current run before it changes that state. Text outside the style tags gets
 * no run.
 */
#include "platform/report/rich_text.h"

#include <cctype>
#include <cstdlib>

namespace vel::report {

namespace {

// Counters and a stack, so nested tags work: after "<b><b>x</b>" the text is still bold, and
// closing a size returns to the one around it.
struct State {
  int bold = 0, italic = 0;
  std::vector<double> sizes;
};

// The prefix must be given in lower case; only s is folded.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

RichText ParseRichText(std::string_view m) {
  RichText out;
  State st;
  size_t runStart = 0;
  // Closes the run of the current state at the current end of the text.
  auto flush = [&] {
    uint32_t end = static_cast<uint32_t>(out.text.size());
    // "a<b>bc</b>d" gives the text "abcd" and one run from 1 to 3. Empty ranges, as in "<b></b>",
    // give none.
    if (end > runStart && (st.bold || st.italic || !st.sizes.empty())) {
      TextRun r;
      r.start = static_cast<uint32_t>(runStart);
      r.end = end;
      // -1 leaves the base style's setting alone, so bold text in the template stays bold outside
      // the tags; a size of 0 does the same.
      r.bold = st.bold ? 1 : -1;
      r.italic = st.italic ? 1 : -1;
      r.size = st.sizes.empty() ? 0 : st.sizes.back();
      out.runs.push_back(r);
    }
    runStart = end;
  };
  size_t i = 0;
  while (i < m.size()) {
    char c = m[i];
    if (c == '&') {
      std::string_view rest = m.substr(i);
      if (StartsWithNoCase(rest, "&lt;")) {
        // Goes straight to the text, so "&lt;b&gt;" prints "<b>" and is not read as a tag.
        out.text += '<';
        i += 4;
        continue;
      }
      if (StartsWithNoCase(rest, "&gt;")) {
        out.text += '>';
        i += 4;
        continue;
      }
      if (StartsWithNoCase(rest, "&amp;")) {
        out.text += '&';
        i += 5;
        continue;
      }
    }
    if (c == '<') {
      size_t close = m.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = m.substr(i + 1, close - i - 1);
        bool handled = true;
        if (tag == "b" || tag == "B") {
          flush();
          ++st.bold;
        } else if (tag == "/b" || tag == "/B") {
          flush();
          if (st.bold) --st.bold;
        } else if (tag == "i" || tag == "I") {
          flush();
          ++st.italic;
        } else if (tag == "/i" || tag == "/I") {
          flush();
          if (st.italic) --st.italic;
        } else if (StartsWithNoCase(tag, "br") && (tag.size() == 2 || tag.substr(2) == "/" || tag.substr(2) == " /")) {
          // No flush: a line break does not change the style, so the run continues across it.
          out.text += '\n';
        } else if (StartsWithNoCase(tag, "size=")) {
          std::string num(tag.substr(5));
          char* end = nullptr;
          double v = std::strtod(num.c_str(), &end);
          // The whole value must be a number from 1 to 200; "<size=12pt>" prints as written.
          if (end && *end == 0 && v >= 1 && v <= 200) {
            flush();
            st.sizes.push_back(v);
          } else handled = false;
        } else if (StartsWithNoCase(tag, "/size")) {
          flush();
          if (!st.sizes.empty()) st.sizes.pop_back();
        } else {
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // An unknown tag loses nothing: only its "<" is taken here and scanning resumes right after
    // it. In "a < b <b>x</b>" the first "<" pairs with the ">" of "<b>" and is rejected, yet "<b>"
    // is still found later.
    out.text += c;
    ++i;
  }
  // Closes the run of tags left open at the end.
  flush();
  return out;
}

}  // namespace vel::report
