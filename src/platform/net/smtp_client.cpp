/*
 * Composes an email as one MIME text and submits it with libcurl over SMTP inside TLS. EnviaEmail
 * checks the account, draws a random boundary, has MontaMensagem build the text with the date from
 * DataRfc5322, and lets libcurl pull it through Le. The helpers give each part a form that mail
 * can carry: Base64 for attachments and non-ASCII headers, quoted-printable for the body.
 * Addresses and header values are checked while composing, before a connection is opened, and both
 * refused values and failed transfers are thrown as ESmtpError.
 */
#include "platform/net/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>

#include "platform/core/datetime.h"
#include "platform/text/encoding.h"

namespace vel::net {

namespace {

const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(std::string_view b) {
  std::string r;
  // Each group of three bytes, the last one perhaps partial, becomes four characters: 4 bytes give
  // (4 + 2) / 3 * 4 = 8.
  r.reserve((b.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
  // bytes. "Man" packs into 0x4D616E and comes out as "TWFu".
  for (; i + 2 < b.size(); i += 3) {
    const unsigned v = (unsigned char)b[i] << 16 | (unsigned char)b[i + 1] << 8 | (unsigned char)b[i + 2];
    r += kB64[v >> 18];
    r += kB64[(v >> 12) & 63];
    r += kB64[(v >> 6) & 63];
    r += kB64[v & 63];
  }
  // One or two bytes are left, with the missing ones taken as zero: "M" gives "TQ==" and "Ma"
  // gives "TWE=".
  if (i < b.size()) {
    unsigned v = (unsigned char)b[i] << 16;
    if (i + 1 < b.size()) v |= (unsigned char)b[i + 1] << 8;
    r += kB64[v >> 18];
    r += kB64[(v >> 12) & 63];
    r += i + 1 < b.size() ? kB64[(v >> 6) & 63] : '=';
    r += '=';
  }
  return r;
}

// Base64 in lines of 76 characters.
std::string Base64Linhas(std::string_view b) {
  // A full line carries 57 input bytes. The last line also ends in CRLF, so a boundary can follow
  // directly; empty input gives no line at all.
  const std::string t = Base64(b);
  std::string r;
  for (size_t i = 0; i < t.size(); i += 76) r += t.substr(i, 76) + "\r\n";
  return r;
}

// Printable ASCII only: a tab or another control character also counts as not ASCII, which sends
// the text to the encoded form. Empty text passes.
bool SoAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c < 32 || c > 126) return false;
  return true;
}

// A CR or LF inside a value would end its header line, and the rest would be read as another
// header.
void SemQuebra(std::string_view s, const char* campo) {
  if (s.find_first_of("\r\n") != std::string_view::npos)
    throw ESmtpError(std::string("O campo ") + campo + " do email não pode ter quebras de linha.");
}

// The text in the character set: ISO-8859-1 takes code points up to 255, others
// become '?'; any other set name keeps UTF-8.
std::string NoCharset(std::string_view utf8, const std::string& charset) {
  std::string cs;
  for (char c : charset) cs += (char)std::tolower((unsigned char)c);
  if (cs != "iso-8859-1" && cs != "latin1") return std::string(utf8);
  std::string r;
  for (size_t i = 0; i < utf8.size();) {
    // NextCodePoint moves i past the character, so the loop has no step of its own. U+00E9 becomes
    // the single byte 0xE9; U+20AC, the euro sign, becomes '?'.
    const char32_t cp = NextCodePoint(utf8, i);
    r += cp <= 0xFF ? (char)cp : '?';
  }
  return r;
}

// Quoted-printable (RFC 2045) of the text, its line breaks as CRLF.
std::string QuotedPrintable(std::string_view s) {
  // `linha` is the encoded line still being filled; `r` takes it only when it is closed, since its
  // last character may yet need encoding.
  std::string r, linha;
  auto fecha = [&](bool quebra) {
    // A blank at the end of a line is encoded, so it is not lost.
    if (!linha.empty() && (linha.back() == ' ' || linha.back() == '\t')) {
      char b[4];
      std::snprintf(b, sizeof b, "=%02X", (unsigned char)linha.back());
      // The blank's place takes the '=' and the two hex digits follow: "abc " becomes "abc=20".
      linha.back() = b[0];
      linha += b + 1;
    }
    r += linha;
    r += quebra ? "\r\n" : "";
    linha.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = s[i];
    // The CR of a CRLF is skipped and its LF closes the line, so CRLF, a lone LF and a lone CR
    // each give one break.
    if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    if (c == '\n' || c == '\r') {
      fecha(true);
      continue;
    }
    std::string t;
    // '=' itself is encoded, as "=3D", because it introduces the escapes. Blanks stay as they are
    // here; `fecha` deals with one that ends a line.
    if ((c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t') {
      t = std::string(1, (char)c);
    } else {
      char b[4];
      std::snprintf(b, sizeof b, "=%02X", c);
      t = b;
    }
    // Stopping at 75 leaves room for the '=' of the soft break, which makes 76. An escape is added
    // whole, so "=E9" is never split over two lines.
    if (linha.size() + t.size() > 75) {
      r += linha + "=\r\n";
      linha.clear();
    }
    linha += t;
  }
  // The last line gets no CRLF here; MontaMensagem adds it.
  fecha(false);
  return r;
}

std::string Mailbox(const std::string& nome, const std::string& endereco) {
  if (nome.empty()) return "<" + endereco + ">";
  if (SoAscii(nome)) {
    std::string q = "\"";
    for (char c : nome) {
      if (c == '"' || c == '\\') q += '\\';
      q += c;
    }
    return q + "\" <" + endereco + ">";
  }
  // An encoded word stands outside quotes, because mail readers do not decode one inside a quoted
  // string.
  return CabecalhoCodificado(nome) + " <" + endereco + ">";
}

// A file name inside a quoted parameter: quotes, backslashes and controls left out.
std::string NomeArquivo(const std::string& n) {
  std::string r;
  for (char c : n)
    if ((unsigned char)c >= 32 && c != '"' && c != '\\') r += c;
  return r;
}

void GlobalInitSmtpClient() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Reading position in a text it does not own; the string must outlive the transfer.
struct Leitura {
  const std::string* texto;
  size_t pos = 0;
};

// Hands out at most what libcurl's buffer takes. Once pos reaches the end, k is 0, which tells
// libcurl that the message is complete.
size_t Le(char* buf, size_t size, size_t n, void* p) {
  Leitura& l = *static_cast<Leitura*>(p);
  const size_t k = std::min(size * n, l.texto->size() - l.pos);
  std::memcpy(buf, l.texto->data() + l.pos, k);
  l.pos += k;
  return k;
}

}  // namespace

bool EnderecoEmailValido(std::string_view e) {
  const size_t arroba = e.find('@');
  // After this line both the part before the '@' and the part after it have at least one
  // character, which the front() and back() calls below rely on.
  if (arroba == std::string_view::npos || arroba == 0 || arroba + 1 >= e.size() || e.size() > 254) return false;
  if (e.find('@', arroba + 1) != std::string_view::npos) return false;
  const std::string_view local = e.substr(0, arroba), dominio = e.substr(arroba + 1);
  if (local.size() > 64 || local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos)
    return false;
  // Only printable ASCII passes, since addresses go into headers and SMTP commands without
  // encoding.
  for (unsigned char c : local)
    if (c <= 32 || c >= 127 || std::strchr("()<>[]:;@\\,\"", c)) return false;
  if (dominio.front() == '.' || dominio.back() == '.' || dominio.front() == '-' ||
      dominio.find("..") != std::string_view::npos)
    return false;
  // A domain needs no dot, so "user@localhost" is accepted.
  for (unsigned char c : dominio)
    if (!(std::isalnum(c) || c == '-' || c == '.')) return false;
  return true;
}

std::string CabecalhoCodificado(std::string_view texto) {
  SemQuebra(texto, "de cabeçalho");
  if (SoAscii(texto)) return std::string(texto);
  // Words of at most 45 bytes (60 Base64 characters), cut between characters.
  std::string r;
  size_t i = 0;
  while (i < texto.size()) {
    size_t fim = i;
    // Takes whole characters while the word stays within 45 bytes: with 44 taken, a two-byte
    // character would make 46 and starts the next word. With the 12 characters around it, a word
    // has at most 72, below the 75 that RFC 2047 allows.
    while (fim < texto.size()) {
      size_t j = fim;
      NextCodePoint(texto, j);
      if (j - i > 45) break;
      fim = j;
    }
    // CRLF and a space continue the header on the next line. Readers drop the blank between two
    // adjacent encoded words, so the text joins up again unchanged.
    if (!r.empty()) r += "\r\n ";
    r += "=?UTF-8?B?" + Base64(texto.substr(i, fim - i)) + "?=";
    i = fim;
  }
  return r;
}

// The caller must give a `fronteira` that occurs in no part, as a reader splits the message
// wherever it finds that line.
std::string MontaMensagem(const Email& m, const std::string& data, const std::string& fronteira) {
  if (!EnderecoEmailValido(m.RemetenteEmail))
    throw ESmtpError("Endereço de email do remetente inválido: " + m.RemetenteEmail);
  if (!EnderecoEmailValido(m.Destinatario))
    throw ESmtpError("Endereço de email do destinatário inválido: " + m.Destinatario);
  // CabecalhoCodificado would refuse a line break too, but its error could not say which field
  // holds it. An ASCII name does not pass through it at all.
  SemQuebra(m.RemetenteNome, "Nome do Remetente");
  SemQuebra(m.Assunto, "Assunto");
  std::string r;
  r += "Date: " + data + "\r\n";
  r += "From: " + Mailbox(m.RemetenteNome, m.RemetenteEmail) + "\r\n";
  r += "Reply-To: <" + m.RemetenteEmail + ">\r\n";
  r += "To: <" + m.Destinatario + ">\r\n";
  r += "Subject: " + CabecalhoCodificado(m.Assunto) + "\r\n";
  r += "MIME-Version: 1.0\r\n";
  // The second CRLF makes the empty line that ends the headers; without it the first boundary
  // would be read as one of them.
  r += "Content-Type: multipart/mixed; boundary=\"" + fronteira + "\"\r\n\r\n";
  r += "--" + fronteira + "\r\n";
  r += "Content-Type: text/plain; charset=" + m.Charset + "\r\n";
  r += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
  // This CRLF belongs to the boundary that follows, which must start a line.
  r += QuotedPrintable(NoCharset(m.Corpo, m.Charset)) + "\r\n";
  for (const EmailAnexo& a : m.Anexos) {
    // NomeArquivo has already removed line breaks from the name, so only the type needs SemQuebra.
    const std::string nome = NomeArquivo(a.Nome);
    SemQuebra(a.Tipo, "tipo do anexo");
    r += "--" + fronteira + "\r\n";
    r += "Content-Type: " + a.Tipo + "; name=\"" + nome + "\"\r\n";
    r += "Content-Transfer-Encoding: base64\r\n";
    r += "Content-Disposition: attachment; filename=\"" + nome + "\"\r\n";
    if (!a.Descricao.empty()) r += "Content-Description: " + CabecalhoCodificado(a.Descricao) + "\r\n";
    r += "\r\n" + Base64Linhas(a.Conteudo);
  }
  // The two hyphens after the boundary mark the end of the last part.
  r += "--" + fronteira + "--\r\n";
  return r;
}

std::string DataRfc5322() {
  const TDateTime agora = Now();
  const DateParts d = DecodeDate(agora);
  const TimeParts t = DecodeTime(agora);
  // The standard fixes these English names, so they are written out here and do not depend on the
  // process's locale.
  static const char* dias[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* meses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The sign is printed apart from the absolute value: -210 minutes gives "-0330".
  const long off = UtcOffsetMinutes(agora);
  char b[64];
  std::snprintf(b, sizeof b, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", dias[DayOfWeek(agora) - 1], d.day,
                meses[d.month - 1], d.year, t.hour, t.minute, t.second, off < 0 ? '-' : '+', std::labs(off) / 60,
                std::labs(off) % 60);
  return b;
}

void EnviaEmail(const ContaSmtp& conta, const Email& email) {
  if (conta.Servidor.empty() || conta.Porta <= 0 || conta.Porta > 65535)
    throw ESmtpError("Informe o servidor e a porta de envio de email nos parâmetros!");
  // The name goes into the URL below, where a character such as '/' or '@' would change which part
  // is read as the host.
  for (unsigned char c : conta.Servidor)
    if (!(std::isalnum(c) || c == '-' || c == '.')) throw ESmtpError("Servidor de email inválido: " + conta.Servidor);
  unsigned char aleatorio[12];
  {
    std::FILE* f = std::fopen("/dev/urandom", "rb");
    if (!f || std::fread(aleatorio, 1, sizeof aleatorio, f) != sizeof aleatorio) {
      if (f) std::fclose(f);
      throw ESmtpError("Não foi possível compor o email.");
    }
    std::fclose(f);
  }
  // Twelve bytes make 16 Base64 characters without padding. The leading "=_" cannot occur in the
  // encoded parts: quoted-printable follows '=' with hex digits or a line break, and Base64 has no
  // '_'.
  const std::string fronteira =
      "=_vel_" + Base64(std::string_view(reinterpret_cast<const char*>(aleatorio), sizeof aleatorio));
  const std::string texto = MontaMensagem(email, DataRfc5322(), fronteira);

  GlobalInitSmtpClient();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), curl_easy_cleanup);
  if (!c) throw ESmtpError("Não foi possível iniciar o envio de email.");
  // libcurl keeps the pointer to this list without copying it; `guarda` frees it after the
  // transfer.
  curl_slist* rcpt = curl_slist_append(nullptr, ("<" + email.Destinatario + ">").c_str());
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> guarda(rcpt, curl_slist_free_all);
  char erro[CURL_ERROR_SIZE] = {};
  Leitura leitura{&texto};
  // smtps starts TLS as soon as it connects, so the configured port must expect that and not an
  // upgrade by STARTTLS.
  const std::string url = "smtps://" + conta.Servidor + ":" + std::to_string(conta.Porta);
  CURL* h = c.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtps");
  curl_easy_setopt(h, CURLOPT_USE_SSL, (long)CURLUSESSL_ALL);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_SSLVERSION, (long)CURL_SSLVERSION_TLSv1_2);
  if (!conta.CaFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, conta.CaFile.c_str());
  // Without a user name no login is attempted.
  if (!conta.Usuario.empty()) {
    curl_easy_setopt(h, CURLOPT_USERNAME, conta.Usuario.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, conta.Senha.c_str());
  }
  // libcurl copies string options, so this temporary may go. The recipient list, `leitura` and
  // `erro` are used in place and must last until curl_easy_perform returns.
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, ("<" + email.RemetenteEmail + ">").c_str());
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);
  // Upload mode makes libcurl send the message read through Le.
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_READFUNCTION, Le);
  curl_easy_setopt(h, CURLOPT_READDATA, &leitura);
  curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, (curl_off_t)texto.size());
  curl_easy_setopt(h, CURLOPT_TIMEOUT, conta.TimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, conta.ConnectTimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);
  const CURLcode rc = curl_easy_perform(h);
  if (rc != CURLE_OK) {
    std::string motivo = erro[0] ? erro : curl_easy_strerror(rc);
    // A refused login gets a plain explanation, with libcurl's own text kept in brackets.
    if (rc == CURLE_LOGIN_DENIED) motivo = "o servidor recusou o usuário ou a senha (" + motivo + ")";
    throw ESmtpError("Falha no envio do email: " + motivo);
  }
}

}  // namespace vel::net
