/*
 * Computes an HMAC-SHA1 as hexadecimal text and decodes Base64 in either alphabet, both without
 * state and with failures thrown as Exception.
 */
#include "platform/crypto/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/core/errors.h"

namespace vel::crypto {

std::string HmacSha1Hex(std::string_view key, std::string_view message) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
            message.size(), md, &n))
    throw Exception("Não foi possível calcular a assinatura HMAC-SHA1.");
  static const char kHex[] = "0123456789abcdef";
  std::string r;
  for (unsigned int i = 0; i < n; ++i) {
    r += kHex[md[i] >> 4];
    r += kHex[md[i] & 15];
  }
  return r;
}

std::string Base64Decode(std::string_view text) {
  std::string t;
  // The URL characters are folded into the standard alphabet, and reading stops at the first "=",
  // since the padding is rebuilt below.
  for (char ch : text) {
    if (ch == '-') ch = '+';
    else if (ch == '_') ch = '/';
    else if (ch == '=') break;
    bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '+' || ch == '/';
    if (!ok) throw Exception("Texto Base64 inválido.");
    t += ch;
  }
  // One leftover character carries 6 bits, too few for a byte.
  if (t.size() % 4 == 1) throw Exception("Texto Base64 inválido.");
  // The unpadded length decides the real size: 6 characters are padded to 8 and decoded to 6
  // bytes, of which 6 / 4 * 3 + (2 - 1) = 4 are kept.
  size_t semPad = t.size();
  while (t.size() % 4) t += '=';
  std::string r(t.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(r.data()), reinterpret_cast<const unsigned char*>(t.data()),
                          static_cast<int>(t.size()));
  if (n < 0) throw Exception("Texto Base64 inválido.");
  // EVP_DecodeBlock counts the padding as zero bytes.
  r.resize(semPad / 4 * 3 + (semPad % 4 ? semPad % 4 - 1 : 0));
  return r;
}

}  // namespace vel::crypto
