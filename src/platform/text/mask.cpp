/*
 * Expands an edit mask into a list of positions and walks it beside the code points of a text, to
 * show a stored value, recover the value from typed text, or test that the text is complete. The
 * three public functions take the same path: Parse splits off the flags, Compile expands the mask
 * part, Chars decodes the text, and an index k advances through it. An empty mask ends that path
 * early: the text passes unchanged and counts as complete. No state outlives a call.
 */
#include "platform/text/mask.h"

#include <cctype>
#include <vector>

#include "platform/text/encoding.h"

namespace vel {

namespace {

enum class Kind { Literal, Digit, DigitOpt, DigitSign, Letter, LetterOpt, Alnum, AlnumOpt, Any, AnyOpt };
enum class Case { None, Upper, Lower };

struct Pos {
  Kind kind;
  char32_t literal = 0;
  Case cs = Case::None;
};

std::vector<Pos> Compile(std::string_view mask) {
  std::vector<Pos> out;
  Case cs = Case::None;
  size_t i = 0;
  while (i < mask.size()) {
    char c = mask[i];
    if (c == '!') {
      ++i;
      continue;
    }
    // Tested before the single signs; otherwise "<>" would be read as lower case followed by upper
    // case.
    if (c == '<' && i + 1 < mask.size() && mask[i + 1] == '>') {
      cs = Case::None;
      i += 2;
      continue;
    }
    if (c == '>') {
      cs = Case::Upper;
      ++i;
      continue;
    }
    if (c == '<') {
      cs = Case::Lower;
      ++i;
      continue;
    }
    // A backslash that ends the mask has nothing to escape and falls through to the switch, where
    // it becomes a literal itself.
    if (c == '\\' && i + 1 < mask.size()) {
      ++i;
      out.push_back({Kind::Literal, NextCodePoint(mask, i), cs});
      continue;
    }
    Kind k;
    switch (c) {
      case '0': k = Kind::Digit; break;
      case '9': k = Kind::DigitOpt; break;
      case '#': k = Kind::DigitSign; break;
      case 'L': k = Kind::Letter; break;
      case 'l': k = Kind::LetterOpt; break;
      case 'A': k = Kind::Alnum; break;
      case 'a': k = Kind::AlnumOpt; break;
      case 'C': k = Kind::Any; break;
      case 'c': k = Kind::AnyOpt; break;
      // NextCodePoint already moves i past the whole sequence, so a multi-byte literal stays one
      // position and the ++i below must be skipped.
      default: {
        out.push_back({Kind::Literal, NextCodePoint(mask, i), cs});
        continue;
      }
    }
    out.push_back({k, 0, cs});
    ++i;
  }
  return out;
}

// The 0x80 test keeps isalpha within its valid argument range. From U+00C0 on, everything counts
// as a letter but the multiplication and division signs.
bool IsLetter(char32_t c) {
  return c < 0x80 ? std::isalpha(static_cast<int>(c)) != 0 : (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

bool Fits(Kind k, char32_t c) {
  switch (k) {
    case Kind::Digit:
    case Kind::DigitOpt: return IsDigit(c);
    case Kind::DigitSign: return IsDigit(c) || c == '+' || c == '-';
    case Kind::Letter:
    case Kind::LetterOpt: return IsLetter(c);
    case Kind::Alnum:
    case Kind::AlnumOpt: return IsLetter(c) || IsDigit(c);
    case Kind::Any:
    case Kind::AnyOpt: return true;
    case Kind::Literal: return false;
  }
  return false;
}

// DigitSign is absent, so '#' may stay blank although its name lacks Opt.
bool Required(Kind k) { return k == Kind::Digit || k == Kind::Letter || k == Kind::Alnum || k == Kind::Any; }

char32_t ApplyCase(char32_t c, Case cs) {
  if (cs == Case::Upper) return UpperCodePoint(c);
  if (cs == Case::Lower) return LowerCodePoint(c);
  return c;
}

std::vector<char32_t> Chars(std::string_view s) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < s.size()) out.push_back(NextCodePoint(s, i));
  return out;
}

}  // namespace

TEditMask TEditMask::Parse(std::string_view editMask) {
  TEditMask m;
  // The last two ';'-separated fields are the flags, when present (a literal ';'
  // inside the mask is written "\;").
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < editMask.size(); ++i) {
    if (editMask[i] == '\\' && i + 1 < editMask.size()) {
      // Both characters of an escape are kept, because Compile needs the backslash to see that the
      // next one is literal.
      parts.back() += editMask[i];
      parts.back() += editMask[++i];
      continue;
    }
    if (editMask[i] == ';') {
      parts.emplace_back();
      continue;
    }
    parts.back() += editMask[i];
  }
  m.mask = parts[0];
  // Just "0" turns literals off; an empty field leaves them on, and missing fields keep the
  // defaults.
  if (parts.size() > 1) m.saveLiterals = parts[1] != "0";
  if (parts.size() > 2 && !parts[2].empty()) m.blank = parts[2][0];
  return m;
}

std::string FormatMaskText(std::string_view editMask, std::string_view value) {
  TEditMask m = TEditMask::Parse(editMask);
  if (m.IsEmpty()) return std::string(value);
  std::vector<Pos> pos = Compile(m.mask);
  std::vector<char32_t> in = Chars(value);
  std::string out;
  size_t k = 0;
  for (const Pos& p : pos) {
    if (p.kind == Kind::Literal) {
      AppendUtf8(out, p.literal);
      // A stored literal is consumed so that it does not appear twice; one that is missing is
      // still inserted. With "99/99/9999;1;_", both "01/02/2024" and "01022024" give "01/02/2024".
      if (m.saveLiterals && k < in.size() && in[k] == p.literal) ++k;
      continue;
    }
    if (k < in.size()) AppendUtf8(out, ApplyCase(in[k++], p.cs));
    else out += ' ';
  }
  return out;
}

std::string MaskStripText(std::string_view editMask, std::string_view text) {
  TEditMask m = TEditMask::Parse(editMask);
  if (m.IsEmpty()) return std::string(text);
  std::vector<Pos> pos = Compile(m.mask);
  std::vector<char32_t> in = Chars(text);
  std::string out;
  if (m.saveLiterals) {
    // The cast stops a negative char from widening to a huge char32_t that could never match.
    for (char32_t c : in) AppendUtf8(out, c == static_cast<unsigned char>(m.blank) ? U' ' : c);
    size_t e = out.find_last_not_of(' ');
    out = e == std::string::npos ? std::string() : out.substr(0, e + 1);
    // All literals and no typed character: nothing was entered.
    bool typed = false;
    size_t k = 0;
    // Pairs characters with positions one to one, so the literals must stand in their places.
    // "__/__/____" has become "  /  /" by now and is returned as empty, while "12/__/____" gives
    // "12/  /".
    for (const Pos& p : pos) {
      if (k >= in.size()) break;
      if (p.kind != Kind::Literal && in[k] != U' ' && in[k] != static_cast<unsigned char>(m.blank)) typed = true;
      ++k;
    }
    return typed ? out : std::string();
  }
  size_t k = 0;
  for (const Pos& p : pos) {
    if (k >= in.size()) break;
    if (p.kind == Kind::Literal) {
      if (in[k] == p.literal) ++k;
      continue;
    }
    char32_t c = in[k++];
    // A blank uses up its position but adds nothing: "(11)3333-44__" under "(99)9999-9999;0;_"
    // gives "11333344".
    if (c == static_cast<unsigned char>(m.blank) || c == U' ') continue;
    AppendUtf8(out, ApplyCase(c, p.cs));
  }
  return out;
}

bool MaskTextComplete(std::string_view editMask, std::string_view text) {
  TEditMask m = TEditMask::Parse(editMask);
  if (m.IsEmpty()) return true;
  std::vector<Pos> pos = Compile(m.mask);
  std::vector<char32_t> in = Chars(text);
  size_t k = 0;
  for (const Pos& p : pos) {
    // Past the end the text reads as spaces, so a short text fails just when a required position
    // remains.
    char32_t c = k < in.size() ? in[k] : U' ';
    if (p.kind == Kind::Literal) {
      if (c == p.literal) ++k;
      continue;
    }
    ++k;
    bool empty = c == U' ' || c == static_cast<unsigned char>(m.blank);
    if (empty) {
      if (Required(p.kind)) return false;
      continue;
    }
    if (!Fits(p.kind, c)) return false;
  }
  return true;
}

}  // namespace vel
