// A stand-in of the call panel for the browser tests, on 127.0.0.1 at a port
// chosen at start (printed as "PAINEL 127.0.0.1:port"): a WebSocket server that
// records every text frame it receives (printed as "QUADRO <text>", and listed
// as JSON at /quadros) and relays it to the other sockets, among them the panel
// page it serves at /painel, which shows each message as it arrives.
// By its argument it "silencioso" keeps what it receives to itself, "recusa"
// refuses every socket, or "fecha_uma_vez" closes the first socket it accepts at
// once (printed as "FECHADO"), so a test sees the socket opened again. It ends
// when its input closes.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr const char* kPagina = R"(<!doctype html>
<html lang="pt-BR"><head><meta charset="utf-8"><title>Painel de Chamadas</title>
<style>body{font-family:sans-serif;background:#003c3c;color:#fff}li{font-size:28px;margin:8px}</style></head>
<body><h1>Painel de Chamadas</h1><p id="estado">conectando</p><ul id="chamadas"></ul>
<script>
const s = new WebSocket('ws://' + location.host + '/');
s.onopen = () => { document.getElementById('estado').textContent = 'conectado'; };
s.onclose = () => { document.getElementById('estado').textContent = 'desconectado'; };
s.onmessage = (e) => {
  const li = document.createElement('li');
  li.textContent = e.data;
  document.getElementById('chamadas').appendChild(li);
};
</script></body></html>)";

struct Painel {
  std::string modo;
  std::mutex m;
  bool fechou = false;
  std::vector<std::string> quadros;
  std::set<std::shared_ptr<websocket::stream<tcp::socket>>> sockets;

  void Repassa(const std::string& texto, const std::shared_ptr<websocket::stream<tcp::socket>>& de) {
    std::lock_guard<std::mutex> l(m);
    quadros.push_back(texto);
    std::cout << "QUADRO " << texto << std::endl;
    if (modo == "silencioso") return;
    for (auto& s : sockets) {
      if (s == de) continue;
      beast::error_code ec;
      s->text(true);
      s->write(asio::buffer(texto), ec);
    }
  }
};

void Atende(Painel& p, tcp::socket sock) {
  beast::error_code ec;
  beast::flat_buffer buf;
  http::request<http::string_body> req;
  http::read(sock, buf, req, ec);
  if (ec) return;
  if (websocket::is_upgrade(req)) {
    if (p.modo == "recusa") {
      http::response<http::string_body> r{http::status::forbidden, req.version()};
      r.body() = "recusado";
      r.prepare_payload();
      http::write(sock, r, ec);
      return;
    }
    auto ws = std::make_shared<websocket::stream<tcp::socket>>(std::move(sock));
    bool fecha = false;
    {
      // Listed before the peer learns it is open (the handshake's answer, under the
      // lock the relay takes): a frame sent right after a page saw its socket open
      // reaches that page.
      std::lock_guard<std::mutex> l(p.m);
      ws->accept(req, ec);
      if (ec) return;
      fecha = p.modo == "fecha_uma_vez" && !p.fechou;
      p.fechou = p.fechou || fecha;
      if (!fecha) p.sockets.insert(ws);
    }
    if (fecha) {
      ws->close(websocket::close_code::going_away, ec);
      std::cout << "FECHADO" << std::endl;
      return;
    }
    for (;;) {
      beast::flat_buffer b;
      ws->read(b, ec);
      if (ec) break;
      p.Repassa(beast::buffers_to_string(b.data()), ws);
    }
    std::lock_guard<std::mutex> l(p.m);
    p.sockets.erase(ws);
    return;
  }
  http::response<http::string_body> r{http::status::ok, req.version()};
  const std::string alvo(req.target());
  if (alvo.rfind("/quadros", 0) == 0) {
    std::lock_guard<std::mutex> l(p.m);
    r.set(http::field::content_type, "application/json");
    r.body() = nlohmann::json(p.quadros).dump();
  } else if (alvo.rfind("/painel", 0) == 0) {
    r.set(http::field::content_type, "text/html; charset=utf-8");
    r.body() = kPagina;
  } else {
    r.result(http::status::not_found);
  }
  r.prepare_payload();
  http::write(sock, r, ec);
}

}  // namespace

int main(int argc, char** argv) {
  Painel p;
  p.modo = argc > 1 ? argv[1] : "";
  asio::io_context io;
  tcp::acceptor ac(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  std::cout << "PAINEL 127.0.0.1:" << ac.local_endpoint().port() << std::endl;
  std::thread aceita([&] {
    for (;;) {
      beast::error_code ec;
      tcp::socket s(io);
      ac.accept(s, ec);
      if (ec) return;
      std::thread([&p, s = std::move(s)]() mutable { Atende(p, std::move(s)); }).detach();
    }
  });
  aceita.detach();
  std::string linha;
  while (std::getline(std::cin, linha)) {
  }
  std::_Exit(0);
}
