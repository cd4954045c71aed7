// A small plain-HTTP peer of the tests on 127.0.0.1: answers each request as the
// test scripts it (by path, in order, or by a function of the request), can drop
// the connection instead, and keeps what it received.
#pragma once

#include <boost/asio.hpp>

#include <atomic>
#include <cctype>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/cabecalho_http.h"

namespace vel::test {

class ServidorHttp {
 public:
  struct Pedido {
    std::string metodo, caminho, cabecalhos, corpo;  // caminho with its query
    // The value of a header (name in any case); "" when it is not there.
    std::string Cabecalho(const std::string& nome) const { return ValorCabecalho(cabecalhos, nome); }
    bool TemCabecalho(const std::string& nome) const {
      std::string t = "\r\n" + nome + ":", c = cabecalhos;
      for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      for (char& ch : c) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return c.find(t) != std::string::npos;
    }
  };
  struct Resposta {
    int status = 200;
    std::string corpo = "{}";
    bool derruba = false;  // closes the connection without answering
    std::string tipo = "application/json";
  };
  using Roteiro = std::function<Resposta(const Pedido&)>;

  explicit ServidorHttp(Roteiro roteiro) : roteiro_(std::move(roteiro)) { Inicia(); }
  // Path (without query) -> answer body with status 200; any other path gets 404.
  explicit ServidorHttp(std::map<std::string, std::string> respostas) {
    roteiro_ = [r = std::move(respostas)](const Pedido& p) {
      auto it = r.find(p.caminho.substr(0, p.caminho.find('?')));
      return it == r.end() ? Resposta{404, "{}"} : Resposta{200, it->second};
    };
    Inicia();
  }
  // One answer per request, in order; after the last, 404.
  explicit ServidorHttp(std::vector<Resposta> emOrdem) {
    roteiro_ = [fila = std::make_shared<std::deque<Resposta>>(emOrdem.begin(), emOrdem.end())](const Pedido&) {
      if (fila->empty()) return Resposta{404, "{}"};
      Resposta r = fila->front();
      fila->pop_front();
      return r;
    };
    Inicia();
  }
  ~ServidorHttp() {
    parar_ = true;
    boost::system::error_code ec;
    // Wakes the accept with a last connection of our own.
    boost::asio::ip::tcp::socket s(io_);
    s.connect({boost::asio::ip::make_address("127.0.0.1"), Porta()}, ec);
    thread_.join();
  }
  unsigned short Porta() const { return aceitador_.local_endpoint().port(); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(Porta()); }
  std::vector<Pedido> Pedidos() {
    std::lock_guard lock(mu_);
    return pedidos_;
  }

 private:
  void Inicia() {
    thread_ = std::thread([this] { Serve(); });
  }
  void Serve() {
    while (!parar_) {
      boost::asio::ip::tcp::socket s(io_);
      boost::system::error_code ec;
      aceitador_.accept(s, ec);
      if (ec || parar_) break;
      Atende(s);
    }
  }
  void Atende(boost::asio::ip::tcp::socket& s) {
    boost::system::error_code ec;
    boost::asio::streambuf buf;
    boost::asio::read_until(s, buf, "\r\n\r\n", ec);
    if (ec) return;
    std::string dados(boost::asio::buffers_begin(buf.data()), boost::asio::buffers_end(buf.data()));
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
      boost::asio::write(s, boost::asio::buffer(std::string("HTTP/1.1 100 Continue\r\n\r\n")), ec);
    while (resto.size() < tamanho) {
      char b[8192];
      size_t n = s.read_some(boost::asio::buffer(b), ec);
      if (ec) break;
      resto.append(b, n);
    }
    p.corpo = resto;
    Resposta r = roteiro_(p);
    {
      std::lock_guard lock(mu_);
      pedidos_.push_back(std::move(p));
    }
    if (r.derruba) {
      s.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
      return;
    }
    std::string t = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nContent-Type: " + r.tipo +
                    "\r\nContent-Length: " + std::to_string(r.corpo.size()) + "\r\nConnection: close\r\n\r\n" + r.corpo;
    boost::asio::write(s, boost::asio::buffer(t), ec);
  }

  Roteiro roteiro_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor aceitador_{io_, {boost::asio::ip::make_address("127.0.0.1"), 0}};
  std::thread thread_;
  std::mutex mu_;
  std::vector<Pedido> pedidos_;
  std::atomic<bool> parar_{false};
};

}  // namespace vel::test
