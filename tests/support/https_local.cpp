/*
 * Runs a TLS server on a loopback port, on a thread of its own, and answers from tables the test
 * fills. The constructor opens the listening socket and starts Serve, which accepts connections
 * one at a time and passes them to Atende; that reads one request, records it, picks its answer
 * and closes or parks the socket. The test's thread and the serving thread share the answers, the
 * queue, the record and the stop flag under mu_. Server and client certificates come from one
 * authority, made on first use in a folder of the process.
 */
#include "support/https_local.h"

#include "support/cabecalho_http.h"
#include "support/chaves_teste.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vel::test {

namespace {

namespace fs = std::filesystem;

// The test authority and the peer's certificate, made once per process.
struct Certificados {
  fs::path dir, ca, cert, key;
  Certificados() {
    dir = fs::temp_directory_path() / ("vel_https_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ca = dir / "ca.pem";
    cert = dir / "peer.pem";
    key = dir / "peer.key";
    const fs::path cakey = dir / "ca.key", csr = dir / "peer.csr", ext = dir / "ext.cnf";
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before openssl reads it.
    std::ofstream(ext) << "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                          "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                          "extendedKeyUsage=serverAuth\n";
    const std::string d = dir.string();
    CopiaChaveRsa("https-ca", cakey.string());
    CopiaChaveRsa("https-peer", key.string());
    // The order matters: the authority signs itself first, then the peer's request is made, then
    // signed with the authority's key. The && chain stops at the first failure.
    const std::string cmd = "cd '" + d +
                            "' && openssl req -x509 -new -key ca.key -out ca.pem -days 2 "
                            "-subj '/CN=Velantrio Test CA' >/dev/null 2>&1 && "
                            "openssl req -new -key peer.key -out peer.csr -subj '/CN=127.0.0.1' >/dev/null 2>&1 && "
                            "openssl x509 -req -in peer.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out peer.pem -days 2 "
                            "-extfile ext.cnf >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("openssl failed to make the test certificates");
  }
  ~Certificados() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Built on the first call, once even with several threads; if the constructor throws, the next
// call tries again.
Certificados& Certs() {
  static Certificados c;
  return c;
}

// The headers, then the body by its Content-Length.
bool LePedido(SSL* ssl, std::string& pedido) {
  char buf[4096];
  while (pedido.find("\r\n\r\n") == std::string::npos) {
    int n = SSL_read(ssl, buf, sizeof buf);
    if (n <= 0) return false;
    pedido.append(buf, static_cast<size_t>(n));
    if (pedido.size() > 65536) return false;
  }
  const size_t fim = pedido.find("\r\n\r\n") + 4;
  // Cutting at fim - 2 drops the blank line but keeps the "\r\n" that ends the last header.
  const std::string tamanho = ValorCabecalho(pedido.substr(0, fim - 2), "Content-Length");
  const size_t total = fim + (tamanho.empty() ? 0 : std::stoul(tamanho));
  // Part of the body may have arrived with the headers. With fim 100 and a Content-Length of 5,
  // reading goes on until 105 bytes are held.
  while (pedido.size() < total) {
    int n = SSL_read(ssl, buf, sizeof buf);
    if (n <= 0) return false;
    pedido.append(buf, static_cast<size_t>(n));
  }
  return true;
}

std::string NomeComum(X509* cert) {
  if (!cert) return {};
  char nome[256] = {};
  X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, nome, sizeof nome);
  return nome;
}

}  // namespace

HttpsLocal::HttpsLocal() {
  Certificados& c = Certs();
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  if (!ctx || SSL_CTX_use_certificate_file(ctx, c.cert.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_use_PrivateKey_file(ctx, c.key.c_str(), SSL_FILETYPE_PEM) != 1)
    throw std::runtime_error("test HTTPS peer: certificate not loaded");
  SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
  ctx_ = ctx;
  listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port, read back below with getsockname, so peers in
  // parallel tests don't collide.
  a.sin_port = 0;
  if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 16) != 0)
    throw std::runtime_error("test HTTPS peer: no port");
  socklen_t len = sizeof a;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  // Started last, since Serve uses the listening socket and the context at once.
  thread_ = std::thread([this] { Serve(); });
}

HttpsLocal::~HttpsLocal() {
  {
    // The flag is set before the shutdown wakes the poll, so Serve finds it and returns. The
    // sockets and the context are released only after the join, when no thread uses them.
    std::lock_guard l(mu_);
    parar_ = true;
  }
  ::shutdown(listen_, SHUT_RDWR);
  thread_.join();
  ::close(listen_);
  for (int fd : silenciados_) ::close(fd);
  SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

void HttpsLocal::Responde(const std::string& path, const std::string& body, int status, const std::string& cabecalhos) {
  std::lock_guard l(mu_);
  // Replaces whatever the path had, a Silencia mark included; answers still queued for it go
  // first.
  respostas_[path] = {status, body, false, cabecalhos};
}

void HttpsLocal::RespondeUmaVez(const std::string& path, const std::string& body, int status,
                                const std::string& cabecalhos) {
  std::lock_guard l(mu_);
  fila_[path].push_back({status, body, false, cabecalhos});
}

void HttpsLocal::Silencia(const std::string& path) {
  std::lock_guard l(mu_);
  respostas_[path] = {0, {}, true, {}};
}

std::string HttpsLocal::Base() const { return "https://127.0.0.1:" + std::to_string(port_); }

std::string HttpsLocal::CAFile() { return Certs().ca.string(); }

std::string HttpsLocal::EnderecoRecusado() {
  // A port bound and closed again: nothing listens there now.
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return "https://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
}

std::vector<std::string> HttpsLocal::Pedidos() const {
  std::lock_guard l(mu_);
  std::vector<std::string> r;
  for (const Pedido& p : pedidos_) r.push_back(p.caminho);
  return r;
}

std::vector<HttpsLocal::Pedido> HttpsLocal::PedidosCompletos() const {
  std::lock_guard l(mu_);
  return pedidos_;
}

std::string HttpsLocal::Pedido::Cabecalho(const std::string& nome) const { return ValorCabecalho(cabecalhos, nome); }

void HttpsLocal::ExigeCertificadoCliente() {
  std::lock_guard l(mu_);
  SSL_CTX* ctx = static_cast<SSL_CTX*>(ctx_);
  SSL_CTX_load_verify_locations(ctx, Certs().ca.c_str(), nullptr);
  // SSL_new copies these settings from the context, so they apply to connections taken up after
  // this call.
  SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
}

std::string HttpsLocal::Pfx(const std::string& nome, const std::string& senha, int dias, bool antiga) {
  static std::mutex mu;
  static int serie = 0;
  // Calls take turns because they share the serial counter, cliente.cnf and the authority's serial
  // file.
  std::lock_guard l(mu);
  Certificados& c = Certs();
  // Names run cliente1, cliente2 and so on within the process. The key "https-cliente1" is reused
  // from the key cache by later processes, while the certificate on it is new.
  const std::string base = "cliente" + std::to_string(++serie);
  const fs::path ext = c.dir / "cliente.cnf";
  std::ofstream(ext) << "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                        "extendedKeyUsage=clientAuth\n";
  CopiaChaveRsa("https-" + base, (c.dir / (base + ".key")).string());
  // The names and the password come from the tests themselves, never from outside.
  const std::string cmd = "cd '" + c.dir.string() + "' && openssl req -new -key " + base + ".key -out " + base +
                          ".csr -subj '/CN=" + nome + "' >/dev/null 2>&1 && " + "openssl x509 -req -in " + base +
                          ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -out " + base + ".pem -days " +
                          std::to_string(dias) + " -extfile cliente.cnf >/dev/null 2>&1 && " + "openssl pkcs12 -export " +
                          (antiga ? "-legacy " : "") + "-inkey " + base + ".key -in " + base + ".pem -out " + base +
                          ".pfx -passout 'pass:" + senha + "' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error("openssl failed to make the client certificate");
  std::ifstream in(c.dir / (base + ".pfx"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void HttpsLocal::Serve() {
  for (;;) {
    pollfd p{listen_, POLLIN, 0};
    // The wait ends after 200 ms at the latest, so the stop flag is looked at even when nobody
    // connects.
    int r = ::poll(&p, 1, 200);
    {
      std::lock_guard l(mu_);
      if (parar_) return;
    }
    if (r <= 0) continue;
    int fd = ::accept(listen_, nullptr, nullptr);
    if (fd < 0) continue;
    Atende(fd);
  }
}

void HttpsLocal::Atende(int fd) {
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
  SSL_set_fd(ssl, fd);
  std::string pedido;
  bool silencia = false;
  if (SSL_accept(ssl) == 1 && LePedido(ssl, pedido)) {
    // "GET /path HTTP/1.1"
    size_t a = pedido.find(' '), b = pedido.find(' ', a + 1);
    Pedido p;
    p.metodo = pedido.substr(0, a);
    // For "GET /x HTTP/1.1", a is 3 and b is 6, so two characters from position 4 give "/x".
    // Without both spaces the path is empty.
    p.caminho = a == std::string::npos || b == std::string::npos ? std::string() : pedido.substr(a + 1, b - a - 1);
    const size_t fim = pedido.find("\r\n\r\n");
    p.cabecalhos = pedido.substr(0, fim + 2);
    p.corpo = pedido.substr(fim + 4);
    // This call adds a reference, hence the X509_free below; without a client certificate it gives
    // null, which NomeComum turns into "" and X509_free ignores.
    X509* cert = SSL_get1_peer_certificate(ssl);
    p.certificado = NomeComum(cert);
    X509_free(cert);
    Resposta resp{404, "not found", false, {}};
    {
      std::lock_guard l(mu_);
      // A queued answer wins and is used up; then comes the path's standing answer, and failing
      // both the 404 above stays.
      if (auto f = fila_.find(p.caminho); f != fila_.end() && !f->second.empty()) {
        resp = f->second.front();
        f->second.erase(f->second.begin());
      } else if (auto it = respostas_.find(p.caminho); it != respostas_.end()) {
        resp = it->second;
      }
      // Recorded before the answer is sent, so a client that has its answer already finds the
      // request in Pedidos. The move comes after the last use of p.caminho.
      pedidos_.push_back(std::move(p));
    }
    if (resp.silencia) {
      silencia = true;
    } else {
      // Each connection carries one request, as "Connection: close" tells the client;
      // Content-Length counts the body's bytes.
      std::string out = "HTTP/1.1 " + std::to_string(resp.status) + " X\r\nContent-Type: text/plain; charset=utf-8\r\n" +
                        resp.cabecalhos + "Content-Length: " + std::to_string(resp.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + resp.body;
      SSL_write(ssl, out.data(), static_cast<int>(out.size()));
      SSL_shutdown(ssl);
    }
  }
  // SSL_set_fd leaves the socket to its caller, so SSL_free does not close it and a silenced
  // connection stays open.
  SSL_free(ssl);
  if (silencia) {
    // Kept open and unanswered until the peer ends.
    std::lock_guard l(mu_);
    // The destructor closes these sockets, after the serving thread has ended.
    silenciados_.push_back(fd);
  } else {
    ::close(fd);
  }
}

}  // namespace vel::test
