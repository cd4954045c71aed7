// Sending one e-mail over SMTP with TLS from the first byte (implicit TLS), over
// libcurl: the server's certificate and host name verified, TLS 1.2 or later, never a
// plain connection. The message is composed here (MIME, headers encoded by RFC 2047,
// the text part in a chosen character set, attachments in Base64), so the same text
// can be checked apart from the sending.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/errors.h"

namespace vel::net {

class ESmtpError : public Exception {
 public:
  using Exception::Exception;
};

struct EmailAnexo {
  std::string Nome;      // file name shown to the reader
  std::string Conteudo;  // the bytes
  std::string Tipo = "application/octet-stream";
  std::string Descricao;  // Content-Description, when not empty
};

struct Email {
  std::string RemetenteNome;   // display name, UTF-8
  std::string RemetenteEmail;  // also the reply-to address
  std::string Destinatario;
  std::string Assunto;  // UTF-8
  std::string Corpo;    // UTF-8, sent as text/plain in Charset
  std::string Charset = "iso-8859-1";
  std::vector<EmailAnexo> Anexos{};
};

struct ContaSmtp {
  std::string Servidor;
  int Porta = 0;
  std::string Usuario, Senha;
  std::string CaFile;  // authorities trusted (PEM); empty: the system's
  long TimeoutSeconds = 60;
  long ConnectTimeoutSeconds = 15;
};

// An address as a mailbox takes it: local@domain, printable ASCII without blanks,
// brackets, quotes or line breaks, a domain of letters, digits, hyphens and dots.
bool EnderecoEmailValido(std::string_view endereco);

// A header value as sent: plain ASCII as it is, else RFC 2047 encoded words (UTF-8,
// Base64) folded so no line passes 76 characters. Line breaks are refused (throws).
std::string CabecalhoCodificado(std::string_view texto);

// The whole message (CRLF lines), dated `data` (RFC 5322 form) with the boundary
// given. Throws ESmtpError when an address is invalid or a header has a line break.
std::string MontaMensagem(const Email& email, const std::string& data, const std::string& fronteira);

// The platform clock's moment in the RFC 5322 form ("Thu, 17 Dec 2026 19:30:00 -0300").
std::string DataRfc5322();

// Composes and sends; throws ESmtpError with the reason when composing, connecting,
// the TLS handshake, the login or the sending fails.
void EnviaEmail(const ContaSmtp& conta, const Email& email);

}  // namespace vel::net
