/*
 * Accepts connections one after another on a thread of its own, reads one request from each, asks
 * the script for the answer and closes. The map and list constructors only build such a script.
 * The request list is shared with the test's thread, so a mutex guards it; the script itself runs
 * outside that lock.
 */
#include "support/servidor_http.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "support/soquete.h"

namespace vel::test {

struct ServidorHttp::Impl {
  explicit Impl(Roteiro r) : roteiro(std::move(r)) {
    thread = std::thread([this] { Serve(); });
  }
  ~Impl() {
    // Order matters: closing the listener ends the accept in Serve, without which join would not
    // return.
    aceitador.Fecha();
    thread.join();
  }
  unsigned short Porta() const { return aceitador.Porta(); }

  void Serve() {
    for (;;) {
      Soquete s = aceitador.Aceita();
      if (!s.Aberto()) break;
      Atende(s);
    }
  }
  void Atende(Soquete& s) {
    std::string resto;
    MensagemHttp m;
    if (!LeHttp(s, resto, m, 20000, true)) return;
    Pedido p;
    p.cabecalhos = m.cabecalhos;
    p.metodo = m.Metodo();
    p.caminho = m.Alvo();
    p.corpo = m.corpo;
    Resposta r = roteiro(p);
    {
      // Recorded before the answer goes out, so a client that has its answer finds its request in
      // Pedidos().
      std::lock_guard lock(mu);
      pedidos.push_back(std::move(p));
    }
    if (r.derruba) return;  // closed unanswered
    s.Escreve("HTTP/1.1 " + std::to_string(r.status) + " X\r\nContent-Type: " + r.tipo +
              "\r\nContent-Length: " + std::to_string(r.corpo.size()) + "\r\nConnection: close\r\n\r\n" + r.corpo);
  }

  Roteiro roteiro;
  Aceitador aceitador;
  std::mutex mu;
  std::vector<Pedido> pedidos;
  std::thread thread;  // last: started when everything it uses is there
};

ServidorHttp::ServidorHttp(Roteiro roteiro) : impl_(std::make_unique<Impl>(std::move(roteiro))) {}

ServidorHttp::ServidorHttp(std::map<std::string, std::string> respostas)
    : ServidorHttp(Roteiro([r = std::move(respostas)](const Pedido& p) {
        // "/a?x=1" is looked up as "/a"; without a '?' the whole path is.
        auto it = r.find(p.caminho.substr(0, p.caminho.find('?')));
        return it == r.end() ? Resposta{404, "{}"} : Resposta{200, it->second};
      })) {}

// The queue sits behind a shared_ptr so that copies of the std::function draw from the same one.
ServidorHttp::ServidorHttp(std::vector<Resposta> emOrdem)
    : ServidorHttp(Roteiro([fila = std::make_shared<std::deque<Resposta>>(emOrdem.begin(), emOrdem.end())](const Pedido&) {
        if (fila->empty()) return Resposta{404, "{}"};
        Resposta r = fila->front();
        fila->pop_front();
        return r;
      })) {}

ServidorHttp::~ServidorHttp() = default;

unsigned short ServidorHttp::Porta() const { return impl_->Porta(); }

std::vector<ServidorHttp::Pedido> ServidorHttp::Pedidos() {
  std::lock_guard lock(impl_->mu);
  return impl_->pedidos;
}

}  // namespace vel::test
