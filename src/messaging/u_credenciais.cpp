/*
 * Turns a credential into the text kept in the preferences and back. The prefix on the stored text
 * decides the path when reading: with it the rest is decoded and deciphered, without it the text
 * is returned unchanged.
 */
#include "messaging/u_credenciais.h"

#include "platform/text/encoding.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/crypto/aead.h"
#include "platform/crypto/digest.h"

namespace vel {

namespace {

// This marks the stored format: values already saved under it would be taken for clear text if it
// changed.
constexpr char kPrefixo[] = "gcm1:";

std::string ChaveServidor() {
  const std::string texto = Settings::Process().Get("Credenciais", "Chave");
  if (texto.empty()) throw Exception("A chave das credenciais não está configurada no servidor ([Credenciais] Chave).");
  try {
    // The parser's own error is replaced by one that tells the administrator which formats are
    // accepted.
    return crypto::ChaveAes256(texto);
  } catch (const Exception&) {
    throw Exception(
        "A chave das credenciais configurada no servidor ([Credenciais] Chave) é inválida: "
        "informe 64 dígitos hexadecimais ou 32 bytes em Base64.");
  }
}

// Both names are upper-cased, so "SMS" and "Codigo" give "SMS/CODIGO" whatever case the caller
// uses. Reading must pass the same names as writing, or deciphering fails.
std::string Contexto(const std::string& secao, const std::string& chave) {
  return Utf8Upper(secao) + "/" + Utf8Upper(chave);
}

}  // namespace

bool CredencialCifrada(const std::string& armazenado) { return armazenado.rfind(kPrefixo, 0) == 0; }

std::string CifraCredencial(const std::string& valor, const std::string& secao, const std::string& chave) {
  // Returning before the key is fetched lets an empty credential be stored on a server that has no
  // key.
  if (valor.empty()) return {};
  return kPrefixo + crypto::Base64Encode(crypto::CifraAesGcm(ChaveServidor(), valor, Contexto(secao, chave)));
}

std::string LeCredencial(const std::string& armazenado, const std::string& secao, const std::string& chave) {
  if (!CredencialCifrada(armazenado)) return armazenado;
  // Fetched outside the try, so a missing or malformed server key keeps its own message and is not
  // reported as a mismatch.
  const std::string k = ChaveServidor();
  try {
    // sizeof counts the closing zero, so 6 - 1 = 5 characters of prefix are skipped.
    return crypto::DecifraAesGcm(k, crypto::Base64Decode(armazenado.substr(sizeof kPrefixo - 1)), Contexto(secao, chave));
  } catch (const Exception&) {
    throw Exception("A credencial \"" + chave +
                    "\" gravada não confere com a chave configurada no servidor "
                    "([Credenciais] Chave): informe-a novamente nas configurações de notificação.");
  }
}

}  // namespace vel
