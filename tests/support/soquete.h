// Plain blocking sockets on 127.0.0.1 for the tests' peers and clients, with
// every wait bounded, HTTP/1.1 messages read whole, and WebSocket text channels
// on both sides (a client's frames masked, a server's not); a client's socket may
// speak TLS. Written on the system's sockets and OpenSSL, compiled once in
// soquete.cpp: the network library the tests used before took a large share of
// their build.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vel::test {

class Soquete {
 public:
  Soquete() = default;
  explicit Soquete(int fd) : fd_(fd) {}
  Soquete(Soquete&& o) noexcept : fd_(o.fd_), tls_(o.tls_) {
    o.fd_ = -1;
    o.tls_ = nullptr;
  }
  Soquete& operator=(Soquete&& o) noexcept;
  Soquete(const Soquete&) = delete;
  Soquete& operator=(const Soquete&) = delete;
  ~Soquete() { Fecha(); }

  // A connection to 127.0.0.1:porta (TCP_NODELAY on); throws when refused.
  // `recepcao`: the socket's receive buffer when not 0 (a client that reads
  // slowly, or a slow network). `origem`: the local address it comes from, when
  // given (another loopback address, "127.0.0.2", is another client to the server).
  static Soquete Conecta(unsigned short porta, int recepcao = 0, const char* origem = nullptr);
  // A TLS connection to 127.0.0.1:porta whose certificate is verified against
  // the PEM file `ca` and for the address 127.0.0.1; throws when the handshake
  // fails. The versions offered go from `minima` to `maxima` (as on the wire:
  // 0x0303 is TLS 1.2; 0 the newest); one under 1.2 only to see a server refuse it.
  static Soquete ConectaTls(unsigned short porta, const std::string& ca, int minima = 0x0303, int maxima = 0);

  bool Aberto() const { return fd_ >= 0; }
  bool Tls() const { return tls_ != nullptr; }
  int Fd() const { return fd_; }
  // Everything, or false (the peer gone).
  bool Escreve(std::string_view dados);
  // What arrives within `ms` milliseconds, appended to `saida`; false on the
  // peer's end, an error or the time out (then Expirou()).
  bool Le(std::string& saida, int ms);
  bool Expirou() const { return expirou_; }
  void EncerraEscrita();
  void Fecha();

 private:
  int fd_ = -1;
  void* tls_ = nullptr;  // SSL, kept out of this header
  bool expirou_ = false;
};

// A listening socket on 127.0.0.1 at a port the system chooses.
class Aceitador {
 public:
  Aceitador();
  ~Aceitador() { Fecha(); }
  Aceitador(const Aceitador&) = delete;
  Aceitador& operator=(const Aceitador&) = delete;
  unsigned short Porta() const { return porta_; }
  // The next connection; not open once Fecha() was called (from any thread).
  Soquete Aceita();
  void Fecha();

 private:
  int fd_ = -1;
  unsigned short porta_ = 0;
};

// An HTTP/1.1 request or answer as read: its first line, the header block (the
// first line with it, as "GET / HTTP/1.1\r\nHost: ...") and the body of its
// Content-Length.
struct MensagemHttp {
  std::string inicio, cabecalhos, corpo;
  std::string Cabecalho(const std::string& nome) const;  // "" when absent
  int Status() const;                                    // of an answer
  std::string Metodo() const;
  std::string Alvo() const;  // path with its query
};

// Reads one message from `s` (what came after it stays in `resto`); false when
// the connection ends or nothing whole arrives within `ms`. `continua` answers
// "Expect: 100-continue" before the body is read.
bool LeHttp(Soquete& s, std::string& resto, MensagemHttp& m, int ms, bool continua = false);

// GET `alvo` on its own connection with the extra header lines given (each ended
// by "\r\n"); the answer, its body whole.
MensagemHttp PedeHttp(unsigned short porta, const std::string& alvo, const std::string& cabecalhos = "");

// The run of hexadecimal digits right after the first `marca` in `texto` ("" when
// there is none): a session's cookie in Set-Cookie, its page's tag in the page.
std::string HexDepois(std::string_view texto, std::string_view marca);

// One WebSocket frame of `op` (0x1 text, 0x0 continuation, 0x8 close, 0x9 ping
// ...): FIN as given, masked with `chave` as a client's are, or not as a server's.
std::string QuadroWs(unsigned op, std::string_view dados, bool fim = true, bool mascarado = true,
                     uint32_t chave = 0x12345678);

// A WebSocket channel carrying text messages.
class CanalWs {
 public:
  CanalWs() = default;
  // The client's side: the upgrade of `alvo` with the extra header lines given;
  // throws when the server does not switch.
  static CanalWs Conecta(unsigned short porta, const std::string& alvo, const std::string& cabecalhos = "");
  // The same over a socket already connected to `porta` (with TLS, or its own
  // options); the server's answer in `resposta` when given. A refused upgrade
  // leaves the channel closed (Aberto() false) instead of throwing.
  static CanalWs Abre(Soquete s, unsigned short porta, const std::string& alvo, const std::string& cabecalhos = "",
                      MensagemHttp* resposta = nullptr);
  // The server's side of a socket whose upgrade request `pedido` was read.
  static CanalWs Aceita(Soquete s, const MensagemHttp& pedido);

  // Until the peer closed it, or Fecha(); the socket itself is closed by Fecha()
  // or the channel's end, never by a read (another thread may be writing to it).
  bool Aberto() const { return s_.Aberto() && !fechado_; }
  Soquete& Socket() { return s_; }
  bool Envia(std::string_view texto);
  // The next text message; nothing when the channel closed, or nothing whole came
  // within `ms` (then `expirou`, when given, says so). Pings and a close are
  // answered.
  std::optional<std::string> Recebe(int ms, bool* expirou = nullptr);
  // A close frame with `codigo`, then the socket closed.
  void Fecha(uint16_t codigo = 1000);

 private:
  bool EnviaQuadro(uint8_t op, std::string_view dados);
  Soquete s_;
  bool cliente_ = false;
  bool fechado_ = false;
  std::string resto_;
};

}  // namespace vel::test
