// A small HTTP server of the tests on 127.0.0.1: answers every request with a
// JSON text chosen by its path and keeps what it received.
#pragma once

#include <boost/asio.hpp>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vel::test {

// One background thread accepts and answers the connections one at a time, while the test's thread
// reads the results through Pedidos(). The answers never change after construction, so they are
// read without the lock; the list of requests is shared and needs mu_.
class ServidorHttp {
 public:
  struct Pedido {
    std::string metodo, caminho, cabecalhos, corpo;
  };
  // Path -> answer body (status 200); any other path gets 404.
  explicit ServidorHttp(std::map<std::string, std::string> respostas)
      : respostas_(std::move(respostas)), aceitador_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
    // Started in the body, when every member is already built, including those declared after
    // thread_. The port is listening by then, so Url() can be used at once.
    thread_ = std::thread([this] { Serve(); });
  }
  ~ServidorHttp() {
    // Must be set before the last connection: Serve() looks at it as soon as accept returns, and
    // would otherwise go back to waiting while join() blocks.
    parar_ = true;
    boost::system::error_code ec;
    // Wakes the accept with a last connection of our own.
    boost::asio::ip::tcp::socket s(io_);
    s.connect({boost::asio::ip::make_address("127.0.0.1"), Porta()}, ec);
    thread_.join();
  }
  // The acceptor was bound to port 0, which lets the system pick a free one; the real number is
  // read back here.
  unsigned short Porta() const { return aceitador_.local_endpoint().port(); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(Porta()); }
  std::vector<Pedido> Pedidos() {
    std::lock_guard lock(mu_);
    return pedidos_;
  }

 private:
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
    // read_until may have taken bytes past the blank line; they are the start of the body.
    std::string resto = dados.substr(fim + 4);
    size_t sp1 = p.cabecalhos.find(' '), sp2 = p.cabecalhos.find(' ', sp1 + 1);
    p.metodo = p.cabecalhos.substr(0, sp1);
    // For "POST /a HTTP/1.1" the blanks are at 4 and 7, so the path is the 2 characters from 5,
    // "/a". A query string stays in it and counts when the answer is looked up.
    p.caminho = p.cabecalhos.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t tamanho = 0;
    std::string minus;
    // Header names ignore case. The lowered copy has the same length, so a position found in it
    // also holds in the original text.
    for (char ch : p.cabecalhos) minus += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (size_t cl = minus.find("content-length:"); cl != std::string::npos)
      tamanho = std::stoul(p.cabecalhos.substr(cl + 15));
    // Such a client holds the body back until it gets this interim answer, and the loop below
    // would be waiting for it.
    if (minus.find("expect: 100-continue") != std::string::npos)
      boost::asio::write(s, boost::asio::buffer(std::string("HTTP/1.1 100 Continue\r\n\r\n")), ec);
    while (resto.size() < tamanho) {
      char b[8192];
      size_t n = s.read_some(boost::asio::buffer(b), ec);
      if (ec) break;
      resto.append(b, n);
    }
    p.corpo = resto;
    auto it = respostas_.find(p.caminho);
    std::string corpo = it == respostas_.end() ? "{}" : it->second;
    std::string status = it == respostas_.end() ? "404 Not Found" : "200 OK";
    {
      // Kept before the answer goes out, so a client that has its answer already finds the request
      // in Pedidos().
      std::lock_guard lock(mu_);
      pedidos_.push_back(std::move(p));
    }
    std::string r = "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                    std::to_string(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
    boost::asio::write(s, boost::asio::buffer(r), ec);
  }

  std::map<std::string, std::string> respostas_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor aceitador_;
  std::thread thread_;
  std::mutex mu_;
  std::vector<Pedido> pedidos_;
  std::atomic<bool> parar_{false};
};

}  // namespace vel::test
