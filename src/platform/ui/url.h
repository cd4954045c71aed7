// URL pieces: percent-encoding, query strings and the file names a URL may name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vel {

std::string UrlEncode(std::string_view s);
// Nothing for a malformed escape or an encoded NUL.
std::optional<std::string> UrlDecode(std::string_view s, bool plusIsSpace = false);
// "a=1&b=x%20y" -> {a: 1, b: "x y"}; malformed pairs are skipped.
std::map<std::string, std::string> ParseQuery(std::string_view query);
// A relative path of plain names ("css/a.css"): no empty, "." or ".." segment,
// no backslash, NUL or control character, not absolute.
bool IsSafeRelativePath(std::string_view path);
// The address a client is counted by: the peer's (an IPv4 address mapped into IPv6
// as plain IPv4; an IPv6 address as its /64, "2001:db8:1:2::/64", which one
// subscriber holds whole), or, when `trustForwarded` and the peer is on loopback (a proxy on
// this machine), the last address of its X-Forwarded-For (the one that proxy
// added; those before it are the client's own word). A forwarded value that is no
// address leaves the peer's.
std::string ClientAddress(std::string_view peer, std::string_view forwarded, bool trustForwarded);
// Random bytes of the system's generator as hex (2 characters a byte).
std::string RandomHex(size_t bytes);

}  // namespace vel
