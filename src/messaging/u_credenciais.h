// Credentials of outside services kept in the preference table: enciphered with
// AES-256-GCM under the server's key ([Credenciais] Chave: 64 hexadecimal digits
// or 32 bytes in Base64), bound to their section and key. Values stored before
// they were enciphered are still read as they stand.
#pragma once

#include <string>

namespace vel {

// True when the stored value is one of ours ("gcm1:..."), not a clear text.
bool CredencialCifrada(const std::string& armazenado);
// The value to store; an empty value stays empty. Throws Exception (with the
// setting to configure) when the server has no valid key.
std::string CifraCredencial(const std::string& valor, const std::string& secao, const std::string& chave);
// The clear value; a clear text is given back as it is. Throws Exception when the
// value was enciphered under another key or altered.
std::string LeCredencial(const std::string& armazenado, const std::string& secao, const std::string& chave);

}  // namespace vel
