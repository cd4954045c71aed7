#include "peer_gateway.h"

#include "platform/core/settings.h"
#include "support/chaves_teste.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vel::test {

namespace {

namespace fs = std::filesystem;

// Two authorities and a certificate of 127.0.0.1 from each, made once per process.
struct Certificados {
  fs::path dir;
  Certificados() {
    dir = fs::temp_directory_path() / ("vel_gateway_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "ext.cnf") << "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                                      "extendedKeyUsage=serverAuth\n";
    std::string cmd = "cd '" + dir.string() + "'";
    for (const char* n : {"a", "b"}) {
      const std::string s = n;
      CopiaChaveRsa("gateway-ca" + s, (dir / ("ca" + s + ".key")).string());
      CopiaChaveRsa("gateway-peer" + s, (dir / ("peer" + s + ".key")).string());
      cmd += " && openssl req -x509 -new -key ca" + s + ".key -out ca" + s + ".pem -days 2 -subj '/CN=Gateway Test CA " + s +
             "' >/dev/null 2>&1"
             " && openssl req -new -key peer" +
             s + ".key -out peer" + s +
             ".csr -subj '/CN=127.0.0.1' >/dev/null 2>&1"
             " && openssl x509 -req -in peer" +
             s + ".csr -CA ca" + s + ".pem -CAkey ca" + s + ".key -CAcreateserial -out peer" + s +
             ".pem -days 2 -extfile ext.cnf >/dev/null 2>&1";
    }
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("openssl failed to make the test certificates");
  }
  ~Certificados() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Certificados& Certs() {
  static Certificados c;
  return c;
}

std::string Minusculo(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string PeerGateway::Pedido::Cabecalho(const std::string& nome) const {
  const std::string c = Minusculo(cabecalhos), n = "\r\n" + Minusculo(nome) + ":";
  size_t p = c.find(n);
  if (p == std::string::npos) return "";
  p += n.size();
  size_t fim = cabecalhos.find("\r\n", p);
  std::string v = cabecalhos.substr(p, fim == std::string::npos ? std::string::npos : fim - p);
  while (!v.empty() && v.front() == ' ') v.erase(0, 1);
  return v;
}

PeerGateway::PeerGateway(Roteiro roteiro, bool outraCA) : roteiro_(std::move(roteiro)) {
  Certificados& c = Certs();
  const std::string s = outraCA ? "b" : "a";
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  if (!ctx || SSL_CTX_use_certificate_file(ctx, (c.dir / ("peer" + s + ".pem")).c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_use_PrivateKey_file(ctx, (c.dir / ("peer" + s + ".key")).c_str(), SSL_FILETYPE_PEM) != 1)
    throw std::runtime_error("gateway peer: certificate not loaded");
  SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
  ctx_ = ctx;
  listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 16) != 0)
    throw std::runtime_error("gateway peer: no port");
  socklen_t len = sizeof a;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

PeerGateway::~PeerGateway() {
  {
    std::lock_guard l(mu_);
    parar_ = true;
  }
  ::shutdown(listen_, SHUT_RDWR);
  thread_.join();
  ::close(listen_);
  for (int fd : abertos_) ::close(fd);
  SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

std::string PeerGateway::Base() const { return "https://127.0.0.1:" + std::to_string(port_); }
std::string PeerGateway::CAFile() { return (Certs().dir / "caa.pem").string(); }

std::vector<PeerGateway::Pedido> PeerGateway::Pedidos() const {
  std::lock_guard l(mu_);
  return pedidos_;
}

void PeerGateway::Serve() {
  for (;;) {
    pollfd p{listen_, POLLIN, 0};
    int r = ::poll(&p, 1, 100);
    {
      std::lock_guard l(mu_);
      if (parar_) return;
    }
    if (r <= 0) continue;
    int fd = ::accept(listen_, nullptr, nullptr);
    if (fd >= 0) Atende(fd);
  }
}

void PeerGateway::Atende(int fd) {
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
  SSL_set_fd(ssl, fd);
  bool manter = false;
  std::string dados;
  if (SSL_accept(ssl) == 1) {
    char buf[4096];
    while (dados.find("\r\n\r\n") == std::string::npos && dados.size() < 65536) {
      int n = SSL_read(ssl, buf, sizeof buf);
      if (n <= 0) break;
      dados.append(buf, static_cast<size_t>(n));
    }
    size_t fim = dados.find("\r\n\r\n");
    if (fim != std::string::npos) {
      Pedido p;
      p.cabecalhos = dados.substr(0, fim);
      p.corpo = dados.substr(fim + 4);
      size_t a = p.cabecalhos.find(' '), b = p.cabecalhos.find(' ', a + 1);
      p.metodo = p.cabecalhos.substr(0, a);
      p.caminho = p.cabecalhos.substr(a + 1, b - a - 1);
      const std::string cl = p.Cabecalho("Content-Length");
      const size_t tamanho = cl.empty() ? 0 : std::stoul(cl);
      while (p.corpo.size() < tamanho) {
        int n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0) break;
        p.corpo.append(buf, static_cast<size_t>(n));
      }
      Resposta r = roteiro_(p);
      {
        std::lock_guard l(mu_);
        pedidos_.push_back(p);
      }
      if (r.silencia) {
        manter = true;
      } else if (!r.derruba) {
        std::string out = "HTTP/1.1 " + std::to_string(r.status) +
                          " X\r\nContent-Type: application/json\r\n"
                          "Content-Length: " +
                          std::to_string(r.corpo.size()) + "\r\nConnection: close\r\n\r\n" + r.corpo;
        SSL_write(ssl, out.data(), static_cast<int>(out.size()));
        SSL_shutdown(ssl);
      }
    }
  }
  SSL_free(ssl);
  if (manter) {
    std::lock_guard l(mu_);
    abertos_.push_back(fd);
  } else {
    ::close(fd);
  }
}

GatewaysAviso::GatewaysAviso(std::string Recusado)
    : sms([Recusado](const PeerGateway::Pedido& p) {
        if (p.caminho.rfind("/api/v2/detailedreporting", 0) == 0)
          return PeerGateway::Resposta{200, R"({"Success":true,"Object":[{"SystemMessage":"entregue"}]})"};
        if (p.corpo.find(Recusado) != std::string::npos)
          return PeerGateway::Resposta{200, R"({"Success":false,"Message":"recusado"})"};
        return PeerGateway::Resposta{200, R"({"Success":true,"Object":{"requestUniqueId":"rq-1"}})"};
      }),
      whats([](const PeerGateway::Pedido&) {
        return PeerGateway::Resposta{200, R"({"id":"wa-1"})"};
      }) {
  Settings& s = Settings::Process();
  s.Set("Credenciais", "Chave", "8f1c2a0e5b7d4c3f9a1e6b2d0c4f8a7e3b5d9c1f2e6a0b4d8c7f3e1a5b9d2c60");
  s.Set("Notificacao", "ArquivoCA", PeerGateway::CAFile());
  s.Set("Notificacao", "TempoLimiteMs", "3000");
  s.Set("Notificacao", "SmsJson", sms.Base() + "/api/v2/");
  s.Set("Notificacao", "WhatsApp", whats.Base() + "/v2/");
}

}  // namespace vel::test
