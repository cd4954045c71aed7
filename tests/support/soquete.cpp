/*
 * Carries the tests' traffic in three layers. Soquete moves bytes over a descriptor, through
 * OpenSSL when tls_ is set; LeHttp gathers them into whole messages; CanalWs starts with an HTTP
 * upgrade and then exchanges frames. Bytes read past the end of a message stay in a leftover
 * buffer, which the next read must be given again. LeHttp and Recebe turn their time limit into
 * one deadline, while connecting, accepting and writing block.
 */
#include "support/soquete.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <stdexcept>

#include "support/cabecalho_http.h"

namespace vel::test {

namespace {

sockaddr_in Local(unsigned short porta) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(porta);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

std::string Base64(const unsigned char* d, size_t n) {
  // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator. 16
  // bytes give 24 characters, 20 give 28.
  std::string r(4 * ((n + 2) / 3), '\0');
  int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(r.data()), d, static_cast<int>(n));
  r.resize(static_cast<size_t>(len));
  return r;
}

// Derives the accept value both sides need: the server sends it, the client compares it. SHA-1's
// 20 bytes become 28 characters.
std::string Aceite(const std::string& chave) {
  std::string s = chave + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(s.data(), s.size(), md, &len, EVP_sha1(), nullptr);
  return Base64(md, len);
}

// Milliseconds left until `fim`, at least 0.
int Resta(std::chrono::steady_clock::time_point fim) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(fim - std::chrono::steady_clock::now()).count();
  // A negative time would make poll wait without end, so a passed deadline becomes 0: take only
  // what is already there.
  return ms < 0 ? 0 : static_cast<int>(ms);
}

}  // namespace

Soquete& Soquete::operator=(Soquete&& o) noexcept {
  if (this != &o) {
    Fecha();
    fd_ = o.fd_;
    tls_ = o.tls_;
    o.fd_ = -1;
    o.tls_ = nullptr;
  }
  return *this;
}

Soquete Soquete::Conecta(unsigned short porta, int recepcao, const char* origem) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
  // Owned from here on, so the throws below close the descriptor.
  Soquete s(fd);
  if (origem) {
    sockaddr_in de{};
    de.sin_family = AF_INET;
    if (::inet_pton(AF_INET, origem, &de.sin_addr) != 1 || ::bind(fd, reinterpret_cast<sockaddr*>(&de), sizeof de) != 0)
      throw std::runtime_error(std::string("origem ") + origem + ": " + std::strerror(errno));
  }
  // Before the connection, so that the window offered is already the small one.
  if (recepcao > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &recepcao, sizeof recepcao);
  sockaddr_in a = Local(porta);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
    throw std::runtime_error("conexão a 127.0.0.1:" + std::to_string(porta) + ": " + std::strerror(errno));
  int um = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
  return s;
}

Soquete Soquete::ConectaTls(unsigned short porta, const std::string& ca, int minima, int maxima) {
  Soquete s = Conecta(porta);
  SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
  if (!ctx) throw std::runtime_error("TLS: sem contexto");
  // Versions under 1.2 are refused by the library's defaults before any server is.
  if (minima < TLS1_2_VERSION) SSL_CTX_set_security_level(ctx, 0);
  SSL_CTX_set_min_proto_version(ctx, minima);
  SSL_CTX_set_max_proto_version(ctx, maxima);
  SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
  // The chain alone would accept another host's certificate from the same CA; this ties it to the
  // address.
  X509_VERIFY_PARAM_set1_ip_asc(SSL_CTX_get0_param(ctx), "127.0.0.1");
  const bool carregado = SSL_CTX_load_verify_locations(ctx, ca.c_str(), nullptr) == 1;
  SSL* ssl = carregado ? SSL_new(ctx) : nullptr;
  SSL_CTX_free(ctx);  // the connection keeps its own reference
  if (!ssl) throw std::runtime_error("TLS: certificado de " + ca + " não lido");
  // Stored before the handshake, so that a failed one frees it with the socket.
  s.tls_ = ssl;
  SSL_set_fd(ssl, s.fd_);
  if (SSL_connect(ssl) != 1) throw std::runtime_error("TLS: handshake com 127.0.0.1:" + std::to_string(porta) + " falhou");
  return s;
}

bool Soquete::Escreve(std::string_view dados) {
  if (tls_) {
    SSL* ssl = static_cast<SSL*>(tls_);
    while (!dados.empty()) {
      int n = SSL_write(ssl, dados.data(), static_cast<int>(std::min<size_t>(dados.size(), 1 << 20)));
      if (n <= 0) return false;
      dados.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }
  while (!dados.empty()) {
    // MSG_NOSIGNAL turns a write to a gone peer into an error instead of a SIGPIPE that ends the
    // process. send may take only part, hence the loop.
    ssize_t n = ::send(fd_, dados.data(), dados.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    dados.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// One read of at most 64 KiB: waits with poll, then appends what a single recv or SSL_read gives.
// Expirou() tells a time out from an end or an error, and speaks of the latest call only.
bool Soquete::Le(std::string& saida, int ms) {
  expirou_ = false;
  if (fd_ < 0) return false;
  SSL* ssl = static_cast<SSL*>(tls_);
  char b[65536];
  // What TLS already decrypted is read without a wait.
  if (!ssl || SSL_pending(ssl) == 0) {
    pollfd p{fd_, POLLIN, 0};
    int r;
    do r = ::poll(&p, 1, ms);
    while (r < 0 && errno == EINTR);
    expirou_ = r == 0;
    if (r <= 0) return false;
  }
  if (ssl) {
    // What arrived may be part of a record, or no data at all (a session
    // ticket): the read waits for the rest no longer than the time given.
    const int espera = ms > 0 ? ms : 1;
    // 1500 ms become 1 s and 500000 microseconds. A zero timeval would mean no limit, hence the
    // minimum of 1 ms.
    timeval tv{espera / 1000, static_cast<suseconds_t>(espera % 1000) * 1000};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    int n = SSL_read(ssl, b, sizeof b);
    if (n <= 0) {
      // WANT_READ here means the receive timeout ran out before a record was complete; an end of
      // the connection gives another code.
      expirou_ = SSL_get_error(ssl, n) == SSL_ERROR_WANT_READ;
      return false;
    }
    saida.append(b, static_cast<size_t>(n));
    return true;
  }
  ssize_t n;
  do n = ::recv(fd_, b, sizeof b, 0);
  while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  saida.append(b, static_cast<size_t>(n));
  return true;
}

void Soquete::EncerraEscrita() {
  // TLS's closing alert has to be written before the sending half is shut. Reading stays possible.
  if (tls_) SSL_shutdown(static_cast<SSL*>(tls_));
  if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
}

void Soquete::Fecha() {
  // The SSL object goes first, while its descriptor is still open; the reset fields make a second
  // call, as from the destructor, do nothing.
  if (tls_) SSL_free(static_cast<SSL*>(tls_));
  tls_ = nullptr;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

Aceitador::Aceitador() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a = Local(0);
  socklen_t len = sizeof a;
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 128) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    throw std::runtime_error(std::string("escuta em 127.0.0.1: ") + std::strerror(errno));
  porta_ = ntohs(a.sin_port);
}

Soquete Aceitador::Aceita() {
  for (;;) {
    int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
      int um = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
      return Soquete(fd);
    }
    // An interrupted call or a connection dropped while queued is no reason to stop. Other errors,
    // as after Fecha(), give a closed Soquete, which a caller's loop can take as the end.
    if (errno != EINTR && errno != ECONNABORTED) return Soquete();
  }
}

void Aceitador::Fecha() {
  // shutdown wakes an accept blocked in another thread; close alone does not.
  if (fd_ >= 0) {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
  }
  fd_ = -1;
}

std::string MensagemHttp::Cabecalho(const std::string& nome) const { return ValorCabecalho(cabecalhos, nome); }

int MensagemHttp::Status() const {
  size_t sp = inicio.find(' ');
  return sp == std::string::npos ? 0 : std::atoi(inicio.c_str() + sp + 1);
}

std::string MensagemHttp::Metodo() const { return inicio.substr(0, inicio.find(' ')); }

std::string MensagemHttp::Alvo() const {
  // "GET /a?b=1 HTTP/1.1" has spaces at 3 and 10, so 6 characters are taken from 4: "/a?b=1".
  size_t a = inicio.find(' ');
  if (a == std::string::npos) return "";
  size_t b = inicio.find(' ', a + 1);
  return inicio.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

bool LeHttp(Soquete& s, std::string& resto, MensagemHttp& m, int ms, bool continua) {
  // One deadline covers headers and body together, however many reads they take.
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  size_t cab;
  // resto may already hold a whole message from the previous read, so it is searched before the
  // socket is touched.
  while ((cab = resto.find("\r\n\r\n")) == std::string::npos)
    if (!s.Le(resto, Resta(fim))) return false;
  m.cabecalhos = resto.substr(0, cab);
  m.inicio = m.cabecalhos.substr(0, m.cabecalhos.find("\r\n"));
  resto.erase(0, cab + 4);
  const std::string cl = m.Cabecalho("Content-Length");
  // Answers of these have no body, whatever length they name.
  const int st = m.inicio.rfind("HTTP/", 0) == 0 ? m.Status() : 0;
  // A request's first line does not begin with HTTP/, so its st is 0 and its body is not dropped
  // here.
  const bool semCorpo = (st >= 100 && st < 200) || st == 204 || st == 304;
  const size_t tamanho = cl.empty() || semCorpo ? 0 : std::stoul(cl);
  // Sent only while part of the body is missing: a client waiting for this leave may hold the body
  // back until it comes.
  if (continua && tamanho > resto.size() && m.Cabecalho("Expect") == "100-continue")
    s.Escreve("HTTP/1.1 100 Continue\r\n\r\n");
  while (resto.size() < tamanho)
    if (!s.Le(resto, Resta(fim))) return false;
  m.corpo = resto.substr(0, tamanho);
  resto.erase(0, tamanho);
  return true;
}

MensagemHttp PedeHttp(unsigned short porta, const std::string& alvo, const std::string& cabecalhos) {
  Soquete s = Soquete::Conecta(porta);
  s.Escreve("GET " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(porta) + "\r\n" + cabecalhos + "\r\n");
  std::string resto;
  MensagemHttp m;
  if (!LeHttp(s, resto, m, 20000)) throw std::runtime_error("sem resposta a GET " + alvo);
  return m;
}

std::string HexDepois(std::string_view texto, std::string_view marca) {
  size_t p = texto.find(marca);
  if (p == std::string_view::npos) return "";
  // With marca "id=", "id=3fA9;" gives "3fA9". Only the first marca counts, even if no digit
  // follows it.
  p += marca.size();
  size_t f = p;
  while (f < texto.size() && std::isxdigit(static_cast<unsigned char>(texto[f]))) ++f;
  return std::string(texto.substr(p, f - p));
}

CanalWs CanalWs::Conecta(unsigned short porta, const std::string& alvo, const std::string& cabecalhos) {
  MensagemHttp r;
  CanalWs c = Abre(Soquete::Conecta(porta), porta, alvo, cabecalhos, &r);
  if (!c.Aberto()) throw std::runtime_error("o servidor não abriu o canal: " + r.inicio);
  return c;
}

CanalWs CanalWs::Abre(Soquete s, unsigned short porta, const std::string& alvo, const std::string& cabecalhos,
                      MensagemHttp* resposta) {
  CanalWs c;
  c.cliente_ = true;
  c.s_ = std::move(s);
  unsigned char k[16];
  std::random_device rd;
  for (auto& b : k) b = static_cast<unsigned char>(rd());
  const std::string chave = Base64(k, sizeof k);
  c.s_.Escreve("GET " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(porta) +
               "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Key: " + chave +
               "\r\n" + cabecalhos + "\r\n");
  MensagemHttp local;
  MensagemHttp& r = resposta ? *resposta : local;
  // Frames that arrive with the 101 answer stay in resto_, where Recebe looks first. The accept
  // value shows that the answer belongs to this key.
  if (!LeHttp(c.s_, c.resto_, r, 20000) || r.Status() != 101 || r.Cabecalho("Sec-WebSocket-Accept") != Aceite(chave))
    c.s_.Fecha();
  return c;
}

CanalWs CanalWs::Aceita(Soquete s, const MensagemHttp& pedido) {
  CanalWs c;
  c.s_ = std::move(s);
  c.s_.Escreve("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
               Aceite(pedido.Cabecalho("Sec-WebSocket-Key")) + "\r\n\r\n");
  return c;
}

std::string QuadroWs(unsigned op, std::string_view dados, bool fim, bool mascarado, uint32_t chave) {
  std::string q;
  q.reserve(dados.size() + 14);
  q += static_cast<char>((fim ? 0x80 : 0) | op);
  const uint8_t m = mascarado ? 0x80 : 0;
  if (dados.size() < 126) {
    q += static_cast<char>(m | dados.size());
  } else if (dados.size() <= 0xFFFF) {
    // The marker 126, then the length in two bytes, high first: 300 is 0x01 0x2C.
    q += static_cast<char>(m | 126);
    q += static_cast<char>(dados.size() >> 8);
    q += static_cast<char>(dados.size() & 0xFF);
  } else {
    q += static_cast<char>(m | 127);
    for (int i = 7; i >= 0; --i) q += static_cast<char>((static_cast<uint64_t>(dados.size()) >> (8 * i)) & 0xFF);
  }
  if (!mascarado) return q.append(dados);
  const char k[4] = {static_cast<char>(chave >> 24), static_cast<char>(chave >> 16), static_cast<char>(chave >> 8),
                     static_cast<char>(chave)};
  q.append(k, 4);
  for (size_t i = 0; i < dados.size(); ++i) q += static_cast<char>(dados[i] ^ k[i & 3]);
  return q;
}

bool CanalWs::EnviaQuadro(uint8_t op, std::string_view dados) {
  // One generator per thread, so that channels sending at once need no lock for it.
  static thread_local std::mt19937 gerador{std::random_device{}()};
  return s_.Escreve(QuadroWs(op, dados, true, cliente_, cliente_ ? static_cast<uint32_t>(gerador()) : 0));
}

bool CanalWs::Envia(std::string_view texto) { return EnviaQuadro(0x1, texto); }

// Works frame by frame: takes whole frames off resto_, answers pings and a close itself, and joins
// data frames until one has FIN set. Only when no whole frame is left does it read the socket.
std::optional<std::string> CanalWs::Recebe(int ms, bool* expirou) {
  if (expirou) *expirou = false;
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  std::string mensagem;
  if (fechado_) return std::nullopt;
  for (;;) {
    // A whole frame in resto_?
    if (resto_.size() >= 2) {
      const auto* b = reinterpret_cast<const unsigned char*>(resto_.data());
      const bool ultimo = b[0] & 0x80, mascarado = b[1] & 0x80;
      const uint8_t op = b[0] & 0x0F;
      uint64_t tamanho = b[1] & 0x7F;
      // Where the data starts: 2, 4 or 10 bytes by the form of the length, plus 4 for a mask key.
      size_t cab = 2;
      if (tamanho == 126) cab = 4;
      if (tamanho == 127) cab = 10;
      if (mascarado) cab += 4;
      if (resto_.size() >= cab) {
        if (tamanho == 126) tamanho = (uint64_t{b[2]} << 8) | b[3];
        if (tamanho == 127) {
          tamanho = 0;
          for (int i = 2; i < 10; ++i) tamanho = (tamanho << 8) | b[i];
        }
        if (resto_.size() >= cab + tamanho) {
          std::string dados = resto_.substr(cab, tamanho);
          // The key is the header's last four bytes, read from resto_, so the frame is erased only
          // after unmasking.
          if (mascarado)
            for (size_t i = 0; i < dados.size(); ++i) dados[i] = static_cast<char>(dados[i] ^ resto_[cab - 4 + (i & 3)]);
          resto_.erase(0, cab + tamanho);
          if (op == 0x8) {  // close: answered; the socket stays until Fecha()
            // The first two bytes are the peer's code, sent back. fechado_ then keeps Fecha() from
            // sending a second close.
            if (!fechado_) EnviaQuadro(0x8, dados.substr(0, 2));
            fechado_ = true;
            return std::nullopt;
          }
          if (op == 0x9) {
            // The pong carries the ping's data. The loop then looks in resto_ again first, and
            // mensagem keeps the fragments gathered so far.
            EnviaQuadro(0xA, dados);
            continue;
          }
          if (op == 0xA) continue;
          mensagem += dados;
          if (ultimo) return mensagem;
          continue;
        }
      }
    }
    // An incomplete frame stays in resto_ and the next read adds to it.
    if (!s_.Le(resto_, Resta(fim))) {
      // A time out leaves the channel open, for a later read.
      if (expirou) *expirou = s_.Expirou();
      if (!s_.Expirou()) fechado_ = true;
      return std::nullopt;
    }
  }
}

void CanalWs::Fecha(uint16_t codigo) {
  if (!s_.Aberto()) return;
  // 1000 goes as 0x03 0xE8. The peer's answering close is not waited for.
  const char c[2] = {static_cast<char>(codigo >> 8), static_cast<char>(codigo & 0xFF)};
  if (!fechado_) EnviaQuadro(0x8, std::string_view(c, 2));
  fechado_ = true;
  s_.Fecha();
}

}  // namespace vel::test
