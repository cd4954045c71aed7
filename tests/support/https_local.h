// A small HTTPS peer on 127.0.0.1 for the tests of outside services: answers GETs
// by path from fixtures the test gives, with a certificate for 127.0.0.1 and
// localhost signed by a test authority made with openssl once per process.
//
//   test::HttpsLocal peer;
//   peer.Responde("/ws/39990500/piped/", "CEP:39990-500|LOGRADOURO:...|");
//   client.CAFile = peer.CAFile();          // trust the test authority only
//   client.Get(peer.Base() + "/ws/39990500/piped/");
//
// A path marked Silencia is accepted and never answered (the client's time-out);
// a path with no fixture gets 404. EnderecoRecusado() names a port where nothing
// listens. Any method is answered by path; bodies are read by Content-Length.
// ExigeCertificadoCliente makes the peer refuse a handshake without a client
// certificate of the test authority; Pfx issues such certificates.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vel::test {

class HttpsLocal {
 public:
  HttpsLocal();
  ~HttpsLocal();
  HttpsLocal(const HttpsLocal&) = delete;
  HttpsLocal& operator=(const HttpsLocal&) = delete;

  // A request as received, with the common name of the client's certificate.
  struct Pedido {
    std::string metodo, caminho, cabecalhos, corpo, certificado;
    std::string Cabecalho(const std::string& nome) const;
  };

  // `cabecalhos`: more header lines of the answer, each ended by "\r\n".
  void Responde(const std::string& path, const std::string& body, int status = 200, const std::string& cabecalhos = {});
  // An answer for the next request of the path only, after those queued before it;
  // once the queue is spent the path's Responde answer is given again.
  void RespondeUmaVez(const std::string& path, const std::string& body, int status = 200,
                      const std::string& cabecalhos = {});
  void Silencia(const std::string& path);
  std::string Base() const;  // "https://127.0.0.1:port"
  static std::string CAFile();
  static std::string EnderecoRecusado();
  // The paths asked, in order.
  std::vector<std::string> Pedidos() const;
  std::vector<Pedido> PedidosCompletos() const;
  // From now on a handshake needs a client certificate issued by the test authority.
  void ExigeCertificadoCliente();
  // A client certificate of the test authority for the common name, valid for
  // `dias` days from now, as PKCS#12 bytes under the password.
  // `antiga`: protected with the older PKCS#12 ciphers, as many issued A1 files are.
  static std::string Pfx(const std::string& nome, const std::string& senha, int dias = 30, bool antiga = false);

 private:
  struct Resposta {
    int status = 200;
    std::string body;
    bool silencia = false;
    std::string cabecalhos = {};
  };
  void Serve();
  void Atende(int fd);

  int listen_ = -1;
  int port_ = 0;
  void* ctx_ = nullptr;  // SSL_CTX
  bool parar_ = false;
  mutable std::mutex mu_;
  std::map<std::string, Resposta> respostas_;
  std::map<std::string, std::vector<Resposta>> fila_;
  std::vector<Pedido> pedidos_;
  std::vector<int> silenciados_;
  std::thread thread_;
};

}  // namespace vel::test
