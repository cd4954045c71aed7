// A signer's digital certificate read from PKCS#12 bytes in memory (the key never
// touches a file), with what the screens show of it, the random protocol codes,
// and the detached CMS signature over bytes (SHA-256, the signer certificate and
// its chain, the signing time).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"
#include "platform/core/errors.h"

namespace vel::crypto {

// The PKCS#12 could not be opened with the password given.
class ESenhaCertificado : public Exception {
 public:
  using Exception::Exception;
};

// The kind of a certificate as the stored rows name it (USUARIO_CERTIFICADO.CR_TIPO):
// A1 keeps its key in a file, A3 on a card or token.
enum TTipoCertificado : int { tcDesconhecido = 0, tcA1 = 1, tcA3 = 2 };

class TCertificadoDigital {
 public:
  // Throws ESenhaCertificado for a wrong password, Exception for bytes that are no
  // PKCS#12 or hold no key and certificate.
  static TCertificadoDigital Carrega(std::string_view Pfx, std::string_view Senha);
  TCertificadoDigital(TCertificadoDigital&&) noexcept;
  TCertificadoDigital& operator=(TCertificadoDigital&&) noexcept;
  ~TCertificadoDigital();

  std::string Thumbprint;     // SHA-1 of the certificate, upper-case hexadecimal
  std::string NomeRazao;      // the subject's common name (before any ":" and document)
  std::string CpfCnpj;        // from the national otherName fields, else the subject
  std::string Certificadora;  // the issuer's common name
  std::string Serial;         // hexadecimal
  TDateTime Validade = 0;     // notAfter, local time
  TDateTime Inicio = 0;       // notBefore, local time
  // Read from PKCS#12 bytes, so its key was in a file: A1.
  TTipoCertificado Tipo = tcA1;

  // The DER of a detached CMS SignedData over the bytes.
  std::string AssinaDetached(std::string_view Dados) const;

 private:
  struct Dados;
  explicit TCertificadoDigital(std::unique_ptr<Dados> d);
  std::unique_ptr<Dados> d_;
};

// Random bytes from the system's cryptographic generator.
std::string BytesAleatorios(size_t n);

}  // namespace vel::crypto
