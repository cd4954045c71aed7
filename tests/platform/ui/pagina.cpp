#include "platform/ui/pagina.h"

#include <utility>  // before Asio, which uses std::exchange

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <regex>
#include <stdexcept>

namespace vel::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct Pagina::Canal {
  explicit Canal(int port) : port(port) {}
  tcp::endpoint Endpoint() const { return {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)}; }
  std::string Host() const { return "127.0.0.1:" + std::to_string(port); }

  int port;
  asio::io_context io;
  websocket::stream<tcp::socket> ws{io};
};

Pagina::Pagina(int port) : canal_(std::make_unique<Canal>(port)) {}

Pagina::~Pagina() = default;

void Pagina::Abrir(const std::string& query) {
  Canal& c = *canal_;
  std::string cookie, tag;
  {
    beast::tcp_stream s(c.io);
    s.connect(c.Endpoint());
    http::request<http::empty_body> req{http::verb::get, "/" + query, 11};
    req.set(http::field::host, c.Host());
    http::write(s, req);
    beast::flat_buffer buf;
    http::response<http::string_body> res;
    http::read(s, buf, res);
    std::smatch m;
    std::string sc(res[http::field::set_cookie]);
    if (std::regex_search(sc, m, std::regex("VELSID=([0-9a-f]{32})"))) cookie = m[1];
    if (std::regex_search(res.body(), m, std::regex("vel-tag\" content=\"([0-9a-f]+)\""))) tag = m[1];
  }
  c.ws.next_layer().connect(c.Endpoint());
  c.ws.set_option(websocket::stream_base::decorator([&](websocket::request_type& req) {
    req.set(http::field::cookie, "VELSID=" + cookie);
    req.set(http::field::origin, "http://" + c.Host());
  }));
  c.ws.handshake(c.Host(), "/ws?tag=" + tag + "&cid=c1");
  // Drawn by the answer to the connection (it carries an ack); masks may come first.
  for (;;) {
    Json m = Ler();
    if (m.is_null()) throw std::runtime_error("a página não foi desenhada: " + ultima_);
    Registrar(m);
    if (m.contains("ack")) break;
  }
}

Json Pagina::Evento(const std::string& control, const std::string& event, Json args) {
  uint64_t seq = ++seq_;
  canal_->ws.write(asio::buffer(Json({{"t", "ev"}, {"seq", seq}, {"c", Id(control)}, {"e", event}, {"a", args}}).dump()));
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

uint32_t Pagina::Id(const std::string& name) const {
  auto it = ids_.find(name);
  if (it == ids_.end()) throw std::runtime_error("componente desconhecido: " + name);
  return it->second;
}

std::string Pagina::Texto(const Json& ops, const std::string& name) const {
  std::string r;
  for (auto& op : ops)
    if (op.value("id", 0u) == Id(name) && op.contains("props")) {
      for (const char* k : {"cap", "v"})
        if (op["props"].contains(k) && op["props"][k].is_string()) r = op["props"][k];
    }
  return r;
}

Json Pagina::Ler() {
  Canal& c = *canal_;
  beast::flat_buffer b;
  bool done = false;
  beast::error_code ec;
  c.ws.async_read(b, [&](beast::error_code e, size_t) {
    ec = e;
    done = true;
  });
  c.io.restart();
  c.io.run_for(std::chrono::seconds(20));
  if (!done) {
    c.ws.next_layer().cancel();
    c.io.restart();
    c.io.run();
    return nullptr;
  }
  if (ec) return nullptr;
  ultima_ = beast::buffers_to_string(b.data());
  return Json::parse(ultima_);
}

void Pagina::Registrar(const Json& m) {
  if (!m.is_object() || !m.contains("ops")) return;
  for (auto& op : m["ops"])
    if (op.value("op", "") == "new" && op["props"].contains("n")) ids_[op["props"]["n"].get<std::string>()] = op["id"];
}

}  // namespace vel::test
