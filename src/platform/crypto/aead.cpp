/*
 * Turns configured key text into raw AES-256 key bytes, seals short values with AES-256-GCM and
 * opens them again. ChaveAes256 yields the 32 bytes that both cipher calls demand before they
 * touch the data. CifraAesGcm builds nonce, cipher text and tag in one buffer, and DecifraAesGcm
 * cuts the same layout with the same two sizes. Nothing is kept between calls, so a sealed value
 * needs only its key and its context to be opened.
 */
#include "platform/crypto/aead.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "platform/core/errors.h"
#include "platform/crypto/digest.h"

namespace vel::crypto {

namespace {

// Both directions derive their offsets from these two sizes, so changing either makes values
// already stored unreadable.
constexpr int kNonce = 12;
constexpr int kTag = 16;

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* U(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so the length has to be
// checked before the pointer is handed over.
void ExigeChave(std::string_view chave) {
  if (chave.size() != 32) throw Exception("A chave de cifra deve ter 32 bytes.");
}

// The value of one digit in either case, or -1, which ChaveAes256 takes as "this is not
// hexadecimal".
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // EVP_EncodeBlock also writes a terminating NUL, hence the extra byte that the resize below
  // drops. Five bytes need 4 * ((5 + 2) / 3) + 1 = 9, of which 8 are kept; empty input gives an
  // empty string.
  std::string r(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(r.data()), U(bytes), static_cast<int>(bytes.size()));
  r.resize(static_cast<size_t>(n));
  return r;
}

std::string ChaveAes256(std::string_view texto) {
  // The Base64 of 32 bytes has 44 characters, or 43 unpadded, so a length of 64 points to
  // hexadecimal. A character that is no digit stops the loop with r short, and the text is then
  // tried as Base64.
  if (texto.size() == 64) {
    std::string r;
    for (size_t i = 0; i < 64; i += 2) {
      int a = Hex(texto[i]), b = Hex(texto[i + 1]);
      if (a < 0 || b < 0) break;
      // "4f" gives 4 * 16 + 15 = 79.
      r += static_cast<char>(a * 16 + b);
    }
    if (r.size() == 32) return r;
  }
  std::string r;
  try {
    r = Base64Decode(texto);
  } catch (const Exception&) {
    // A text that is no Base64 ends in the same message as one that decodes to the wrong length.
    r.clear();
  }
  if (r.size() != 32) throw Exception("Chave inválida: informe 64 dígitos hexadecimais ou 32 bytes em Base64.");
  return r;
}

std::string CifraAesGcm(std::string_view chave, std::string_view texto, std::string_view contexto) {
  ExigeChave(chave);
  // A text of 5 bytes gives 12 + 5 + 16 = 33 bytes.
  std::string out(kNonce + texto.size() + kTag, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  // The nonce is drawn straight into the front of the result. GCM breaks down when a nonce repeats
  // under one key, so it must be new on each call.
  if (RAND_bytes(o, kNonce) != 1) throw Exception("Não foi possível gerar números aleatórios para a cifra.");
  Ctx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int n = 0, fim = 0;
  // The order matters: cipher, nonce length, then key and nonce, then the context (a null output
  // marks it as authenticated only), then the text. The text's update overwrites the n left by the
  // context, so the final step writes right after the cipher text. The tag exists only once that
  // step is done.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, U(chave), o) != 1 ||
      (!contexto.empty() &&
       EVP_EncryptUpdate(ctx.get(), nullptr, &n, U(contexto), static_cast<int>(contexto.size())) != 1) ||
      EVP_EncryptUpdate(ctx.get(), o + kNonce, &n, U(texto), static_cast<int>(texto.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), o + kNonce + n, &fim) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTag, o + kNonce + texto.size()) != 1)
    throw Exception("Não foi possível cifrar o valor.");
  return out;
}

std::string DecifraAesGcm(std::string_view chave, std::string_view cifra, std::string_view contexto) {
  ExigeChave(chave);
  // Without this check the unsigned subtraction below would wrap. Exactly 28 bytes is valid and
  // stands for an empty text.
  if (cifra.size() < static_cast<size_t>(kNonce + kTag)) throw Exception("Valor cifrado inválido.");
  const size_t tam = cifra.size() - kNonce - kTag;
  std::string out(tam, '\0');
  std::string tag(cifra.substr(kNonce + tam));
  Ctx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int n = 0, fim = 0;
  // The steps mirror CifraAesGcm, with the tag set before the final call because that call
  // compares it. Until then the bytes in out are unverified; on a mismatch the exception discards
  // them.
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, U(chave), U(cifra)) != 1 ||
      (!contexto.empty() &&
       EVP_DecryptUpdate(ctx.get(), nullptr, &n, U(contexto), static_cast<int>(contexto.size())) != 1) ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n, U(cifra) + kNonce,
                        static_cast<int>(tam)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTag, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &fim) != 1)
    throw Exception("O valor cifrado não confere com a chave configurada.");
  return out;
}

}  // namespace vel::crypto
