// A browser page in a test, over real sockets: the page (cookie and tag), its
// event channel, events sent and read up to their answers. Every read gives up
// after 20 s, so a test using it stays bounded.
#pragma once

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>

#include "platform/ui/protocol.h"

namespace vel::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

class Pagina {
  using tcp = asio::ip::tcp;

 public:
  explicit Pagina(int port) : port_(port) {}

  void Abrir(const std::string& query) {
    std::string cookie, tag;
    {
      beast::tcp_stream s(io_);
      s.connect(Endpoint());
      http::request<http::empty_body> req{http::verb::get, "/" + query, 11};
      req.set(http::field::host, Host());
      http::write(s, req);
      beast::flat_buffer buf;
      http::response<http::string_body> res;
      http::read(s, buf, res);
      std::smatch m;
      std::string sc(res[http::field::set_cookie]);
      if (std::regex_search(sc, m, std::regex("VELSID=([0-9a-f]{32})"))) cookie = m[1];
      if (std::regex_search(res.body(), m, std::regex("vel-tag\" content=\"([0-9a-f]+)\""))) tag = m[1];
    }
    ws_.next_layer().connect(Endpoint());
    ws_.set_option(websocket::stream_base::decorator([&](websocket::request_type& req) {
      req.set(http::field::cookie, "VELSID=" + cookie);
      req.set(http::field::origin, "http://" + Host());
    }));
    ws_.handshake(Host(), "/ws?tag=" + tag + "&cid=c1");
    // Drawn by the answer to the connection (it carries an ack); masks may come first.
    for (;;) {
      Json m = Ler();
      if (m.is_null()) throw std::runtime_error("a página não foi desenhada: " + ultima_);
      Registrar(m);
      if (m.contains("ack")) break;
    }
  }

  // Sends an event and reads up to its answer; the answer's ops are returned.
  Json Evento(const std::string& control, const std::string& event, Json args = Json::object()) {
    uint64_t seq = ++seq_;
    ws_.write(asio::buffer(Json({{"t", "ev"}, {"seq", seq}, {"c", Id(control)}, {"e", event}, {"a", args}}).dump()));
    Json ops = Json::array();
    for (;;) {
      Json m = Ler();
      if (m.is_null()) throw std::runtime_error("sem resposta ao evento " + std::to_string(seq));
      Registrar(m);
      for (auto& op : m["ops"]) ops.push_back(op);
      if (m.contains("refused")) throw std::runtime_error("recusado: " + m["refused"].get<std::string>());
      if (m.value("ack", uint64_t{0}) == seq) return ops;
    }
  }

  uint32_t Id(const std::string& name) const {
    auto it = ids_.find(name);
    if (it == ids_.end()) throw std::runtime_error("componente desconhecido: " + name);
    return it->second;
  }

  // The caption or text a "set" or "new" op gives the control, or "".
  std::string Texto(const Json& ops, const std::string& name) const {
    std::string r;
    for (auto& op : ops)
      if (op.value("id", 0u) == Id(name) && op.contains("props")) {
        for (const char* k : {"cap", "v"})
          if (op["props"].contains(k) && op["props"][k].is_string()) r = op["props"][k];
      }
    return r;
  }

 private:
  tcp::endpoint Endpoint() const { return {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port_)}; }
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }

  // The next message; null after 20 s without one (the test stays bounded).
  Json Ler() {
    beast::flat_buffer b;
    bool done = false;
    beast::error_code ec;
    ws_.async_read(b, [&](beast::error_code e, size_t) {
      ec = e;
      done = true;
    });
    io_.restart();
    io_.run_for(std::chrono::seconds(20));
    if (!done) {
      ws_.next_layer().cancel();
      io_.restart();
      io_.run();
      return nullptr;
    }
    if (ec) return nullptr;
    ultima_ = beast::buffers_to_string(b.data());
    return Json::parse(ultima_);
  }

  void Registrar(const Json& m) {
    if (!m.is_object() || !m.contains("ops")) return;
    for (auto& op : m["ops"])
      if (op.value("op", "") == "new" && op["props"].contains("n")) ids_[op["props"]["n"].get<std::string>()] = op["id"];
  }

  int port_;
  asio::io_context io_;
  websocket::stream<tcp::socket> ws_{io_};
  std::map<std::string, uint32_t> ids_;
  uint64_t seq_ = 0;
  std::string ultima_;  // the last message, for failures
};

}  // namespace vel::test
