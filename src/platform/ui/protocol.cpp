/*
 * Turns the text of a browser's event message into a checked EventMessage, or into a short error
 * text. ParseEvent first tries FastReader, which walks the text once and builds no tree for the
 * whole message; if that gives up for whatever reason, its partial result is dropped and
 * ParseEventTree reads the text again with the JSON library. The two paths must agree on each
 * text, so a change to the checks or to their order in Checked belongs in ParseEventTree as well.
 * The Arg functions then read the arguments of a message with defaults for what is absent or of
 * another type.
 */
#include "platform/ui/protocol.h"

#include <charconv>
#include <cstdint>

#include "platform/text/encoding.h"

namespace vel {

namespace {
// Accepts 1 to kMaxEventName ASCII letters, digits or underscores. The ranges are spelled out so
// that the locale has no say, as it would with isalnum.
bool ValidEventName(std::string_view s) {
  if (s.empty() || s.size() > kMaxEventName) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The usual message, read without building a JSON tree for it: an object whose
// members are plain values (strings, integers, true, false, null) but for "a",
// an object of plain values. Anything else (nesting, fractions, repeated keys,
// text that is not UTF-8, bad syntax) is left to the JSON library, and so is
// every error: this only ever gives what the library's reading would give.
class FastReader {
 public:
  // Keeps pointers into the text, which must outlive the reader.
  explicit FastReader(std::string_view s) : p_(s.data()), end_(s.data() + s.size()) {}

  // The members, or false when the message is not of the usual shape.
  bool Read(EventMessage& m, bool& typeEv, bool& hasSeq, bool& hasC, bool& hasE) {
    Ws();
    if (!Eat('{')) return false;
    Ws();
    // The flags stay as the caller set them, all false, so {} is refused later for its missing
    // type.
    if (Eat('}')) return Tail();
    // One bit for each known member met so far, to notice a repeated one.
    unsigned seen = 0;
    for (;;) {
      std::string_view key;
      if (!Text(key, key_scratch_)) return false;
      Ws();
      if (!Eat(':')) return false;
      Ws();
      // Taken before the value is read: key may be a view of key_scratch_, which Object() uses
      // again for the keys inside "a".
      unsigned bit = MemberBit(key);
      if (bit) {
        if (seen & bit) return false;  // repeated: the library's rule
        seen |= bit;
      }
      Value v;
      // Only "a" may hold an object. With any other kind of value there, Object() fails and the
      // library path gives the error.
      if (bit == 16) {
        if (!Object(m.args)) return false;
      } else if (!Plain(v)) {
        return false;
      }
      switch (bit) {
        // A "t" that is no string, or another string, leaves typeEv false; the reading goes on,
        // since bad syntax further on must be reported first, as the library would.
        case 1: typeEv = v.kind == Value::kString && v.text == "ev"; break;
        case 2:
          // Only an unsigned integer counts, so -1 or "7" leaves hasSeq false. m.seq is then 0,
          // but Checked refuses the message before anyone uses it.
          hasSeq = v.kind == Value::kUnsigned;
          m.seq = v.u;
          break;
        case 4:
          hasC = v.kind == Value::kUnsigned;
          c_ = v.u;
          break;
        case 8:
          hasE = v.kind == Value::kString;
          // Copied, because v.text may point into v.scratch, which ends with this turn of the
          // loop.
          m.event.assign(v.text.data(), v.text.size());
          break;
        default: break;
      }
      Ws();
      if (Eat('}')) break;
      if (!Eat(',')) return false;
      Ws();
    }
    if (!(seen & 1)) typeEv = false;
    return Tail();
  }
  uint64_t Control() const { return c_; }

 private:
  // text may view scratch of the same object, so a Value must not be copied or moved and then read
  // through text.
  struct Value {
    enum Kind { kString, kUnsigned, kSigned, kBool, kNull } kind = kNull;
    std::string_view text;  // into the message, or into scratch when it had escapes
    std::string scratch;
    uint64_t u = 0;
    int64_t i = 0;
    bool b = false;
  };

  // Only whitespace may follow the closing brace; anything more hands the message to the library.
  bool Tail() {
    Ws();
    return p_ == end_;
  }
  void Ws() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }
  bool Eat(char c) {
    if (p_ < end_ && *p_ == c) {
      ++p_;
      return true;
    }
    return false;
  }
  // Compares the length left first, so it never reads past the end, and moves p_ only on a match.
  bool Word(std::string_view w) {
    if (static_cast<size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
    p_ += w.size();
    return true;
  }

  // The members the message's checks read: t, seq, c, e and a.
  static unsigned MemberBit(std::string_view key) {
    if (key.size() == 1) {
      switch (key[0]) {
        case 't': return 1;
        case 'c': return 4;
        case 'e': return 8;
        case 'a': return 16;
        default: return 0;
      }
    }
    return key == std::string_view("seq") ? 2 : 0;
  }

  // An object of plain values, into a JSON object.
  bool Object(Json& out) {
    if (!Eat('{')) return false;
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    Ws();
    if (Eat('}')) return true;
    for (;;) {
      std::string_view key;
      if (!Text(key, key_scratch_)) return false;
      Ws();
      if (!Eat(':')) return false;
      Ws();
      Value v;
      if (!Plain(v)) return false;
      // key is still valid here although it may view key_scratch_, as Plain() decodes into
      // v.scratch. The new member starts as null, which is why the null case below has nothing to
      // store.
      auto [at, added] = members.try_emplace(std::string(key));
      if (!added) return false;  // repeated: the library's rule
      Json& slot = at->second;
      switch (v.kind) {
        case Value::kString: slot = std::string(v.text); break;
        case Value::kUnsigned: slot = v.u; break;
        case Value::kSigned: slot = v.i; break;
        case Value::kBool: slot = v.b; break;
        case Value::kNull: break;
      }
      Ws();
      if (Eat('}')) return true;
      if (!Eat(',')) return false;
      Ws();
    }
  }

  bool Plain(Value& v) {
    if (p_ >= end_) return false;
    char c = *p_;
    if (c == '"') {
      v.kind = Value::kString;
      return Text(v.text, v.scratch);
    }
    if (c == '-' || (c >= '0' && c <= '9')) return Integer(v);
    if (Word("true")) {
      // Word() looks at the word alone, so truex passes here and fails at the caller, which then
      // expects a comma or a closing brace.
      v.kind = Value::kBool;
      v.b = true;
      return true;
    }
    if (Word("false")) {
      v.kind = Value::kBool;
      return true;
    }
    if (Word("null")) {
      v.kind = Value::kNull;
      return true;
    }
    return false;
  }

  // -?(0|[1-9][0-9]*) that fits its type; a fraction or an exponent is not plain.
  bool Integer(Value& v) {
    bool neg = Eat('-');
    const char* start = p_;
    if (p_ >= end_ || *p_ < '0' || *p_ > '9') return false;
    // A leading zero must stand alone: for 07 the 0 is consumed, and the digit after it makes the
    // next check refuse.
    if (*p_ == '0') ++p_;
    else
      while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    if (p_ < end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E' || (*p_ >= '0' && *p_ <= '9'))) return false;
    uint64_t u = 0;
    auto r = std::from_chars(start, p_, u);
    // More than 64 bits makes from_chars report an error, and the number is left to the library.
    if (r.ec != std::errc() || r.ptr != p_) return false;
    if (!neg) {
      v.kind = Value::kUnsigned;
      v.u = u;
      return true;
    }
    if (u == 0) {  // "-0": the library reads it as a signed zero
      v.kind = Value::kSigned;
      v.i = 0;
      return true;
    }
    // The largest magnitude allowed is 9223372036854775808, one more than INT64_MAX, and stands
    // for INT64_MIN. That one is set directly, as it does not fit an int64_t that could then be
    // negated.
    if (u > static_cast<uint64_t>(INT64_MAX) + 1) return false;
    v.kind = Value::kSigned;
    v.i = u == static_cast<uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(u);
    return true;
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  // Reads exactly four hex digits, most significant first: 00e9 gives 14 * 16 + 9 = 233. p_ moves
  // only when all four are good.
  bool Hex4(unsigned& cp) {
    if (end_ - p_ < 4) return false;
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      int h = Hex(p_[i]);
      if (h < 0) return false;
      cp = cp * 16 + static_cast<unsigned>(h);
    }
    p_ += 4;
    return true;
  }
  // A UTF-8 sequence starting at p_ (a byte of 0x80 or more): its length, 0 when bad.
  size_t Utf8Length() const {
    const auto* q = reinterpret_cast<const unsigned char*>(p_);
    size_t left = static_cast<size_t>(end_ - p_);
    unsigned char c = q[0];
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 1;
    else if (c == 0xE0) n = 2, lo = 0xA0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) n = 2;
    else if (c == 0xED) n = 2, hi = 0x9F;
    else if (c == 0xF0) n = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) n = 3;
    else if (c == 0xF4) n = 3, hi = 0x8F;
    else return 0;
    if (left <= n || q[1] < lo || q[1] > hi) return 0;
    for (size_t i = 2; i <= n; ++i)
      if (q[i] < 0x80 || q[i] > 0xBF) return 0;
    return n + 1;
  }

  // A string: a view of the message when it is plain ASCII without escapes (the
  // usual one), else decoded into scratch.
  bool Text(std::string_view& out, std::string& scratch) {
    if (p_ >= end_ || *p_ != '"') return false;
    const char* start = p_ + 1;
    const char* q = start;
    while (q < end_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20 &&
           static_cast<unsigned char>(*q) < 0x80)
      ++q;
    if (q < end_ && *q == '"') {
      out = std::string_view(start, static_cast<size_t>(q - start));
      p_ = q + 1;
      return true;
    }
    // p_ has not moved yet, so String() starts again at the opening quote.
    scratch.clear();
    if (!String(scratch)) return false;
    out = scratch;
    return true;
  }

  // Copies runs of plain characters whole and handles what stops a run: the closing quote, a
  // multi-byte sequence or an escape. A raw control character is refused, as JSON requires it to
  // be escaped.
  bool String(std::string& out) {
    if (!Eat('"')) return false;
    for (;;) {
      const char* run = p_;
      while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
             static_cast<unsigned char>(*p_) < 0x80)
        ++p_;
      out.append(run, static_cast<size_t>(p_ - run));
      if (p_ >= end_) return false;
      auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        size_t n = Utf8Length();
        if (!n) return false;
        out.append(p_, n);
        p_ += n;
        continue;
      }
      // A backslash.
      ++p_;
      if (p_ >= end_) return false;
      char e = *p_++;
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp;
          if (!Hex4(cp)) return false;
          // A low surrogate may only come second in a pair.
          if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            unsigned lo;
            if (!Word("\\u") || !Hex4(lo) || lo < 0xDC00 || lo > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          }
          AppendUtf8(out, static_cast<char32_t>(cp));
          break;
        }
        default: return false;
      }
    }
  }

  const char* p_;
  const char* end_;
  uint64_t c_ = 0;
  std::string key_scratch_;  // a key that had escapes
};

// The checks of a message read, in the order the browser's errors are told.
std::optional<EventMessage> Checked(EventMessage m, uint64_t cid, bool typeEv, bool hasSeq, bool hasC, bool hasE,
                                    std::string& error) {
  if (!typeEv) {
    error = "Tipo de mensagem desconhecido.";
    return std::nullopt;
  }
  if (!hasSeq || !hasC || !hasE) {
    error = "Mensagem inválida.";
    return std::nullopt;
  }
  // Tested on the 64-bit value, before the cast: 4294967297 would otherwise turn into control 1.
  if (cid == 0 || cid > UINT32_MAX) {
    error = "Componente inexistente.";
    return std::nullopt;
  }
  m.control = static_cast<uint32_t>(cid);
  if (!ValidEventName(m.event)) {
    error = "Evento inválido.";
    return std::nullopt;
  }
  return m;
}

}  // namespace

std::optional<EventMessage> ParseEvent(std::string_view text, std::string& error) {
  // Tested before either reader touches the text; exactly kMaxEventMessage bytes still pass.
  if (text.size() > kMaxEventMessage) {
    error = "Mensagem muito grande.";
    return std::nullopt;
  }
  {
    EventMessage m;
    bool typeEv = false, hasSeq = false, hasC = false, hasE = false;
    FastReader r(text);
    // True means only that the text had the usual shape; Checked may still refuse it, and its
    // answer is final. After false, m may be half filled and goes away with this block.
    if (r.Read(m, typeEv, hasSeq, hasC, hasE)) return Checked(std::move(m), r.Control(), typeEv, hasSeq, hasC, hasE, error);
  }
  return ParseEventTree(text, error);
}

std::optional<EventMessage> ParseEventTree(std::string_view text, std::string& error) {
  if (text.size() > kMaxEventMessage) {
    error = "Mensagem muito grande.";
    return std::nullopt;
  }
  // With exceptions off, bad syntax gives a discarded value instead of a throw.
  Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    error = "Mensagem inválida.";
    return std::nullopt;
  }
  auto t = j.find("t");
  if (t == j.end() || !t->is_string() || t->get_ref<const std::string&>() != "ev") {
    error = "Tipo de mensagem desconhecido.";
    return std::nullopt;
  }
  EventMessage m;
  auto seq = j.find("seq");
  auto c = j.find("c");
  auto e = j.find("e");
  // Kinds are tested before any get, since get on the wrong kind would throw.
  if (seq == j.end() || !seq->is_number_unsigned() || c == j.end() || !c->is_number_unsigned() || e == j.end() ||
      !e->is_string()) {
    error = "Mensagem inválida.";
    return std::nullopt;
  }
  uint64_t cid = c->get<uint64_t>();
  if (cid == 0 || cid > UINT32_MAX) {
    error = "Componente inexistente.";
    return std::nullopt;
  }
  m.seq = seq->get<uint64_t>();
  m.control = static_cast<uint32_t>(cid);
  m.event = e->get<std::string>();
  if (!ValidEventName(m.event)) {
    error = "Evento inválido.";
    return std::nullopt;
  }
  auto a = j.find("a");
  // "a" is optional: without it args keeps its default, an empty object, which the Arg functions
  // can search like any other.
  if (a != j.end()) {
    if (!a->is_object()) {
      error = "Mensagem inválida.";
      return std::nullopt;
    }
    // Moves the arguments out of the tree, which is not read again after this.
    m.args = std::move(*a);
  }
  return m;
}

// Parses the text afresh, as a refusal gives back no message. A text over the size limit is not
// parsed here either, so its answer carries 0.
uint64_t RefusedSeq(std::string_view text) {
  if (text.size() > kMaxEventMessage) return 0;
  Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) return 0;
  auto seq = j.find("seq");
  return seq != j.end() && seq->is_number_unsigned() ? seq->get<uint64_t>() : 0;
}

std::string ArgString(const Json& args, const char* key, std::string_view def) {
  auto it = args.find(key);
  if (it != args.end() && it->is_string()) return it->get<std::string>();
  return std::string(def);
}

int64_t ArgInt(const Json& args, const char* key, int64_t def) {
  auto it = args.find(key);
  // Holds for signed and unsigned integers, so 3 is taken, while 3.0 and "3" give the default.
  if (it != args.end() && it->is_number_integer()) return it->get<int64_t>();
  return def;
}

bool ArgBool(const Json& args, const char* key, bool def) {
  auto it = args.find(key);
  // Takes only a real true or false; 1 and "true" give the default.
  if (it != args.end() && it->is_boolean()) return it->get<bool>();
  return def;
}

}  // namespace vel
