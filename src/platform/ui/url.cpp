/*
 * Turns text such as addresses, query strings and paths into checked plain forms, and makes random
 * hex strings. The functions keep no state between calls. ClientAddress brings both its addresses
 * to one form through PlainAddress, and ParseQuery decodes keys and values through UrlDecode.
 * Malformed input shows in the result (nullopt, false, a skipped pair, the peer's own text), while
 * a failing random source throws.
 */
#include "platform/ui/url.h"

#include <arpa/inet.h>
#include <sys/random.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vel {

namespace {

// A textual IPv4 address in its plain form ("::ffff:10.0.0.1" -> "10.0.0.1"), an IPv6
// one as its /64 ("2001:db8:1:2::5" -> "2001:db8:1:2::/64"), and whether it is on
// loopback; nothing when it is no address.
std::optional<std::pair<std::string, bool>> PlainAddress(std::string_view text) {
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  if (text.empty() || text.size() > 64) return std::nullopt;
  std::string s(text);
  char out[INET6_ADDRSTRLEN];
  in_addr v4;
  if (inet_pton(AF_INET, s.c_str(), &v4) == 1) {
    inet_ntop(AF_INET, &v4, out, sizeof out);
    return std::pair{std::string(out), (ntohl(v4.s_addr) >> 24) == 127};
  }
  in6_addr v6;
  if (inet_pton(AF_INET6, s.c_str(), &v6) != 1) return std::nullopt;
  static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  // Mapped addresses become IPv4 here, before the /64 cut, which would turn every one of them into
  // "::/64".
  if (std::equal(mapped, mapped + 12, v6.s6_addr)) {
    std::memcpy(&v4, v6.s6_addr + 12, 4);
    inet_ntop(AF_INET, &v4, out, sizeof out);
    return std::pair{std::string(out), (ntohl(v4.s_addr) >> 24) == 127};
  }
  // Taken before the low half is cleared: ::1 becomes :: below and would no longer match.
  const bool loopback = IN6_IS_ADDR_LOOPBACK(&v6) != 0;
  // One subscriber gets a whole /64 and picks any address of it: the network is the client.
  std::memset(v6.s6_addr + 8, 0, 8);
  inet_ntop(AF_INET6, &v6, out, sizeof out);
  return std::pair{std::string(out) + "/64", loopback};
}

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string ClientAddress(std::string_view peer, std::string_view forwarded, bool trustForwarded) {
  auto p = PlainAddress(peer);
  if (!p) return std::string(peer);
  // The header counts only when the direct peer is on loopback; any other peer could write what it
  // likes there.
  if (!trustForwarded || !p->second) return p->first;
  size_t comma = forwarded.rfind(',');
  auto f = PlainAddress(TrimSpaces(comma == std::string_view::npos ? forwarded : forwarded.substr(comma + 1)));
  return f ? f->first : p->first;
}

std::string UrlEncode(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  r.reserve(s.size());
  // Unsigned, so that bytes from 0x80 up give valid indexes into hex: 0xE9 gives 14 and 9, "%E9".
  for (unsigned char c : s) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
        c == '~') {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += hex[c >> 4];
      r += hex[c & 15];
    }
  }
  return r;
}

namespace {
int HexVal(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<std::string> UrlDecode(std::string_view s, bool plusIsSpace) {
  std::string r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '%') {
      // Both digits must be there: "%4" has size 2 and fails, "%41" has size 3 and gives 4 * 16 +
      // 1 = 65, 'A'.
      if (i + 2 >= s.size()) return std::nullopt;
      int h = HexVal(s[i + 1]), l = HexVal(s[i + 2]);
      if (h < 0 || l < 0) return std::nullopt;
      char d = static_cast<char>(h * 16 + l);
      if (d == 0) return std::nullopt;
      r += d;
      // Decoded text is not scanned again: "%2541" gives "%41".
      i += 2;
    } else if (c == '+' && plusIsSpace) {
      r += ' ';
    } else {
      r += c;
    }
  }
  return r;
}

std::map<std::string, std::string> ParseQuery(std::string_view q) {
  std::map<std::string, std::string> r;
  while (!q.empty()) {
    size_t amp = q.find('&');
    std::string_view pair = q.substr(0, amp);
    // q moves on before the checks below, so a skipped pair can't stall the loop.
    q = amp == std::string_view::npos ? std::string_view() : q.substr(amp + 1);
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    auto k = UrlDecode(pair.substr(0, eq), true);
    auto v = UrlDecode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1), true);
    if (!k || !v || k->empty()) continue;
    // emplace keeps the first value of a repeated key: "a=1&a=2" gives a = 1.
    r.emplace(std::move(*k), std::move(*v));
  }
  return r;
}

// Percent escapes are plain characters here, so the path must be decoded first.
bool IsSafeRelativePath(std::string_view p) {
  if (p.empty() || p.front() == '/') return false;
  size_t start = 0;
  // The <= lets a trailing slash be seen: for "css/" start reaches 4, the size, and the empty last
  // segment is refused.
  while (start <= p.size()) {
    size_t slash = p.find('/', start);
    std::string_view seg = p.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    for (unsigned char c : seg)
      if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> buf(bytes);
  size_t got = 0;
  while (got < bytes) {
    // getrandom may return fewer bytes than asked, so the loop goes on from got until the buffer
    // is full.
    ssize_t n = getrandom(buf.data() + got, bytes - got, 0);
    if (n < 0) throw std::runtime_error("getrandom failed");
    got += static_cast<size_t>(n);
  }
  static const char* hex = "0123456789abcdef";
  std::string r;
  r.reserve(bytes * 2);
  for (unsigned char c : buf) {
    r += hex[c >> 4];
    r += hex[c & 15];
  }
  return r;
}

}  // namespace vel
