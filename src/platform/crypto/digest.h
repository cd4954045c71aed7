// Keyed digests and Base64 for the outside services' schemes (OpenSSL underneath).
#pragma once

#include <string>
#include <string_view>

namespace vel::crypto {

// HMAC-SHA1 of `message` keyed by `key` (both taken as bytes), as 40 lowercase
// hexadecimal digits.
std::string HmacSha1Hex(std::string_view key, std::string_view message);

// The bytes of a Base64 text, in the standard or the URL alphabet, with or
// without its "=" padding; throws Exception on any other character.
std::string Base64Decode(std::string_view text);

}  // namespace vel::crypto
