// A gateway peer of the notification tests on 127.0.0.1 over HTTPS: answers each
// request as the test scripts it (a status and a body, a dropped connection, or no
// answer at all), and keeps what it received. Its certificate is signed by the test
// authority of CAFile(), or, with OutraCA, by an authority nobody trusts.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vel::test {

class PeerGateway {
 public:
  struct Pedido {
    std::string metodo, caminho, cabecalhos, corpo;        // caminho with its query
    std::string Cabecalho(const std::string& nome) const;  // "" when absent
  };
  struct Resposta {
    int status = 200;
    std::string corpo = "{}";
    bool derruba = false;   // closes the connection without answering
    bool silencia = false;  // keeps it open, unanswered
  };
  using Roteiro = std::function<Resposta(const Pedido&)>;

  explicit PeerGateway(Roteiro roteiro, bool outraCA = false);
  ~PeerGateway();
  PeerGateway(const PeerGateway&) = delete;
  PeerGateway& operator=(const PeerGateway&) = delete;

  std::string Base() const;  // "https://127.0.0.1:port"
  static std::string CAFile();
  std::vector<Pedido> Pedidos() const;

 private:
  void Serve();
  void Atende(int fd);
  Roteiro roteiro_;
  int listen_ = -1, port_ = 0;
  void* ctx_ = nullptr;
  bool parar_ = false;
  mutable std::mutex mu_;
  std::vector<Pedido> pedidos_;
  std::vector<int> abertos_;
  std::thread thread_;
};

// The two gateways of a screen's notice test, set as the notification service's
// addresses (with the test authority and the credentials' key of the process): the
// SMS one (the JSON platform) refuses the number Recusado and answers status
// queries, the WhatsApp one takes every message.
class GatewaysAviso {
 public:
  explicit GatewaysAviso(std::string Recusado);
  PeerGateway sms, whats;
};

}  // namespace vel::test
