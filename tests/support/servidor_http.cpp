#include "support/servidor_http.h"

#include <utility>  // before Asio, which uses std::exchange

#include <atomic>
#include <boost/asio.hpp>
#include <deque>
#include <mutex>
#include <thread>

namespace vel::test {

namespace asio = boost::asio;

struct ServidorHttp::Impl {
  explicit Impl(Roteiro r) : roteiro(std::move(r)) {
    thread = std::thread([this] { Serve(); });
  }
  ~Impl() {
    parar = true;
    boost::system::error_code ec;
    // Wakes the accept with a last connection of our own.
    asio::ip::tcp::socket s(io);
    s.connect({asio::ip::make_address("127.0.0.1"), Porta()}, ec);
    thread.join();
  }
  unsigned short Porta() const { return aceitador.local_endpoint().port(); }

  void Serve() {
    while (!parar) {
      asio::ip::tcp::socket s(io);
      boost::system::error_code ec;
      aceitador.accept(s, ec);
      if (ec || parar) break;
      Atende(s);
    }
  }
  void Atende(asio::ip::tcp::socket& s) {
    boost::system::error_code ec;
    asio::streambuf buf;
    asio::read_until(s, buf, "\r\n\r\n", ec);
    if (ec) return;
    std::string dados(asio::buffers_begin(buf.data()), asio::buffers_end(buf.data()));
    size_t fim = dados.find("\r\n\r\n");
    Pedido p;
    p.cabecalhos = dados.substr(0, fim);
    std::string resto = dados.substr(fim + 4);
    size_t sp1 = p.cabecalhos.find(' '), sp2 = p.cabecalhos.find(' ', sp1 + 1);
    p.metodo = p.cabecalhos.substr(0, sp1);
    p.caminho = p.cabecalhos.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t tamanho = 0;
    std::string minus;
    for (char ch : p.cabecalhos) minus += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (size_t cl = minus.find("content-length:"); cl != std::string::npos)
      tamanho = std::stoul(p.cabecalhos.substr(cl + 15));
    if (minus.find("expect: 100-continue") != std::string::npos)
      asio::write(s, asio::buffer(std::string("HTTP/1.1 100 Continue\r\n\r\n")), ec);
    while (resto.size() < tamanho) {
      char b[8192];
      size_t n = s.read_some(asio::buffer(b), ec);
      if (ec) break;
      resto.append(b, n);
    }
    p.corpo = resto;
    Resposta r = roteiro(p);
    {
      std::lock_guard lock(mu);
      pedidos.push_back(std::move(p));
    }
    if (r.derruba) {
      s.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
      return;
    }
    std::string t = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nContent-Type: " + r.tipo +
                    "\r\nContent-Length: " + std::to_string(r.corpo.size()) + "\r\nConnection: close\r\n\r\n" + r.corpo;
    asio::write(s, asio::buffer(t), ec);
  }

  Roteiro roteiro;
  asio::io_context io;
  asio::ip::tcp::acceptor aceitador{io, {asio::ip::make_address("127.0.0.1"), 0}};
  std::mutex mu;
  std::vector<Pedido> pedidos;
  std::atomic<bool> parar{false};
  std::thread thread;  // last: started when everything it uses is there
};

ServidorHttp::ServidorHttp(Roteiro roteiro) : impl_(std::make_unique<Impl>(std::move(roteiro))) {}

ServidorHttp::ServidorHttp(std::map<std::string, std::string> respostas)
    : ServidorHttp(Roteiro([r = std::move(respostas)](const Pedido& p) {
        auto it = r.find(p.caminho.substr(0, p.caminho.find('?')));
        return it == r.end() ? Resposta{404, "{}"} : Resposta{200, it->second};
      })) {}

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
