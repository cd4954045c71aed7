// Authenticated encryption of small secrets kept in the database (gateway
// credentials and the like): AES-256-GCM with a fresh random nonce per value.
#pragma once

#include <string>
#include <string_view>

namespace vel::crypto {

// The Base64 text of the bytes (standard alphabet, padded).
std::string Base64Encode(std::string_view bytes);

// A 32-byte key from its text: 64 hexadecimal digits, or the Base64 of 32 bytes;
// throws Exception on anything else.
std::string ChaveAes256(std::string_view texto);

// nonce (12 bytes) | cipher text | tag (16 bytes). `contexto` is authenticated with
// the value (it binds a stored value to its place); the key has 32 bytes.
std::string CifraAesGcm(std::string_view chave, std::string_view texto, std::string_view contexto);
// The clear text; throws Exception when the key, the context or the bytes do not
// match what was enciphered.
std::string DecifraAesGcm(std::string_view chave, std::string_view cifra, std::string_view contexto);

}  // namespace vel::crypto
