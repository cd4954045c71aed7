// RSA keys for the tests' certificates, made once per machine and kept in the
// temporary folder: a 2048-bit key took up to a second to make, and the programs
// of the certificate tests made several in every process (every test case). The
// certificates themselves are still made per test, each on the key of its name.
#pragma once

#include <string>

namespace vel::test {

// The PEM file of the key of `nome` (letters, digits, '-' and '_'): one key per name.
std::string ChaveRsa(const std::string& nome);

// The same key copied to `destino` (where a certificate's commands expect its key).
void CopiaChaveRsa(const std::string& nome, const std::string& destino);

}  // namespace vel::test
