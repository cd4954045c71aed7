/*
 * Writes a control's properties as JSON, either as text appended straight to the answer or as
 * members of a JSON object, according to which of its two pointers the Props holds. An assignment
 * to a Slot looks for the object first and otherwise appends the key and then the value. Short
 * keys and values are put together in a stack buffer and appended in one call; longer ones go
 * through Key() and then the value's writer. The comma is decided from the text's last character,
 * so one value must be complete before the next key is written.
 */
#include "platform/ui/props.h"

#include <charconv>
#include <cstring>

#include "platform/ui/protocol.h"

namespace vel {

namespace {

// Whether s is well-formed UTF-8 (no overlong forms, surrogates or code points
// past U+10FFFF).
bool ValidUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 1;
    else if (c == 0xE0) n = 2, lo = 0xA0;
    else if (c >= 0xE1 && c <= 0xEC) n = 2;
    else if (c == 0xED) n = 2, hi = 0x9F;
    else if (c >= 0xEE && c <= 0xEF) n = 2;
    else if (c == 0xF0) n = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) n = 3;
    else if (c == 0xF4) n = 3, hi = 0x8F;
    else return false;
    // A sequence takes n + 1 bytes. A lone C3 at the end leaves one byte with n = 1, and is
    // refused before p[1] is read.
    if (static_cast<size_t>(end - p) <= n) return false;
    if (p[1] < lo || p[1] > hi) return false;
    for (size_t i = 2; i <= n; ++i)
      if (p[i] < 0x80 || p[i] > 0xBF) return false;
    p += n + 1;
  }
  return true;
}

// Drives the library's serializer directly so that it appends to out, where Json::dump() would
// return a new string. The replace handler keeps bad UTF-8 from throwing; the flags ask for no
// indentation and leave non-ASCII text unescaped.
void Dump(std::string& out, const Json& j) {
  nlohmann::detail::serializer<Json> s(nlohmann::detail::output_adapter<char>(out), ' ', Json::error_handler_t::replace);
  s.dump(j, false, false, 0);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view v) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Kept so that everything appended here can be taken back if the text proves to be bad UTF-8.
  const size_t at = out.size();
  size_t i = 0;
  while (i < v.size()) {
    auto c = static_cast<unsigned char>(v[i]);
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
    ++i;
  }
  if (i == v.size()) {     // the usual text: nothing to escape
    // 62 characters and the two quotes fill the 64 bytes of buf exactly.
    if (v.size() <= 62) {  // quoted in one piece
      char buf[64];
      buf[0] = '"';
      // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
      if (!v.empty()) std::memcpy(buf + 1, v.data(), v.size());
      buf[v.size() + 1] = '"';
      out.append(buf, v.size() + 2);
      return;
    }
    out.reserve(at + v.size() + 2);
    out += '"';
    out += v;
    out += '"';
    return;
  }
  out.reserve(at + v.size() + 8);
  out += '"';
  size_t plain = 0;  // start of the run not yet copied
  bool wide = false;
  for (size_t i = 0; i < v.size(); ++i) {
    auto c = static_cast<unsigned char>(v[i]);
    if (c >= 0x80) {
      // Such bytes stay in the run being copied; whether they are well formed is checked once,
      // after the loop.
      wide = true;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // Copies the run before the character to escape and starts the next one after it. For a"b the
    // run is a, the quote becomes \", and plain is 2, at b.
    out.append(v.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  if (wide && !ValidUtf8(v)) {
    // The library's own replacement of bad bytes, for the rare text that needs it.
    out.resize(at);
    Dump(out, Json(std::string(v)));
    return;
  }
  // The last run, which no escape has flushed.
  out.append(v.data() + plain, v.size() - plain);
  out += '"';
}

void AppendJson(std::string& out, const Json& j) { Dump(out, j); }

// Keys are the layer's own short names ("cap", "v"): written as they are.
void Props::Slot::Key() const {
  std::string& t = *p_.text_;
  // The 4 bytes beyond the key are a comma, two quotes and a colon.
  char buf[kShortKey + 4];
  if (key_.size() > kShortKey) {
    // A last { can only be the object's own opening brace, since a finished value never ends in
    // one: even a string ending in { ends in its quote. The text must already hold that brace, as
    // back() needs a character.
    if (t.back() != '{') t += ',';
    t += '"';
    t += key_;
    t += "\":";
    return;
  }
  t.append(buf, KeyInto(buf));
}

// ,"key": (no comma after the object's brace) into buf, of kShortKey + 4 bytes
// at least; the key no longer than kShortKey.
size_t Props::Slot::KeyInto(char* buf) const {
  size_t n = 0;
  if (p_.text_->back() != '{') buf[n++] = ',';
  buf[n++] = '"';
  std::memcpy(buf + n, key_.data(), key_.size());
  n += key_.size();
  buf[n++] = '"';
  buf[n++] = ':';
  return n;
}

void Props::Slot::operator=(std::string_view v) const {
  if (p_.json_) {
    (*p_.json_)[std::string(key_)] = std::string(v);
    return;
  }
  // The usual short text with nothing to escape: key and value in one piece.
  if (key_.size() <= kShortKey && v.size() <= 64) {
    size_t i = 0;
    while (i < v.size()) {
      auto c = static_cast<unsigned char>(v[i]);
      if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
      ++i;
    }
    if (i == v.size()) {
      // Room for the key's 28 + 4 bytes, 64 bytes of text and its two quotes.
      char buf[kShortKey + 4 + 66];
      size_t n = KeyInto(buf);
      buf[n++] = '"';
      if (!v.empty()) std::memcpy(buf + n, v.data(), v.size());
      n += v.size();
      buf[n++] = '"';
      p_.text_->append(buf, n);
      return;
    }
  }
  Key();
  AppendJsonString(*p_.text_, v);
}

// The key and a value's text in one piece.
void Props::Slot::Pair(std::string_view value) const {
  std::string& t = *p_.text_;
  if (key_.size() > kShortKey || value.size() > 32) {
    Key();
    t += value;
    return;
  }
  char buf[kShortKey + 4 + 32];
  size_t n = KeyInto(buf);
  if (!value.empty()) std::memcpy(buf + n, value.data(), value.size());
  t.append(buf, n + value.size());
}

void Props::Slot::operator=(bool v) const {
  if (p_.json_) {
    (*p_.json_)[std::string(key_)] = v;
    return;
  }
  Pair(v ? std::string_view("true") : std::string_view("false"));
}

void Props::Slot::Int(int64_t v) const {
  if (p_.json_) {
    (*p_.json_)[std::string(key_)] = v;
    return;
  }
  // The longest value, -9223372036854775808, has 20 characters, so to_chars cannot run out of room
  // and its error is not looked at.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  Pair(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

void Props::Slot::UInt(uint64_t v) const {
  if (p_.json_) {
    (*p_.json_)[std::string(key_)] = v;
    return;
  }
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  Pair(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

// Goes through the Json overload, so the library decides the digits, and writes null for a NaN or
// an infinity, which JSON cannot express.
void Props::Slot::operator=(double v) const { *this = Json(v); }

// Only one of the two callbacks is called. The text one must append a complete value, or the comma
// before the next key goes wrong.
void Props::Slot::Write(const std::function<void(std::string&)>& text, const std::function<Json()>& json) const {
  if (p_.json_) {
    (*p_.json_)[std::string(key_)] = json();
    return;
  }
  Key();
  text(*p_.text_);
}

void Props::Slot::operator=(const std::vector<std::string>& v) const {
  if (p_.json_) {
    (*p_.json_)[std::string(key_)] = v;
    return;
  }
  Key();
  std::string& t = *p_.text_;
  t += '[';
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) t += ',';
    AppendJsonString(t, v[i]);
  }
  t += ']';
}

void Props::Slot::operator=(const std::vector<int>& v) const {
  if (p_.json_) {
    (*p_.json_)[std::string(key_)] = v;
    return;
  }
  Key();
  std::string& t = *p_.text_;
  t += '[';
  // An int takes 11 characters at most, with its sign.
  char buf[16];
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) t += ',';
    auto r = std::to_chars(buf, buf + sizeof buf, v[i]);
    t.append(buf, r.ptr);
  }
  t += ']';
}

void Props::Slot::operator=(const TClientEvents& v) const {
  if (p_.json_) {
    Json a = Json::array();
    for (const char* e : v) a.push_back(e);
    (*p_.json_)[std::string(key_)] = std::move(a);
    return;
  }
  Key();
  std::string& t = *p_.text_;
  t += '[';
  for (const char* e : v) {
    // No index is needed: a last [ means that nothing was written yet, as each element ends in a
    // quote.
    if (t.back() != '[') t += ',';
    AppendJsonString(t, e);
  }
  t += ']';
}

void Props::Slot::operator=(const Json& v) const {
  if (p_.json_) {
    (*p_.json_)[std::string(key_)] = v;
    return;
  }
  Key();
  Dump(*p_.text_, v);
}

}  // namespace vel
