// A stand-in of the call panel for the browser tests, on 127.0.0.1 at a port
// chosen at start (printed as "PAINEL 127.0.0.1:port"): a WebSocket server that
// records every text frame it receives (printed as "QUADRO <text>", and listed
// as JSON at /quadros) and relays it to the other sockets, among them the panel
// page it serves at /painel, which shows each message as it arrives.
// By its argument it "silencioso" keeps what it receives to itself, "recusa"
// refuses every socket, or "fecha_uma_vez" closes the first socket it accepts at
// once (printed as "FECHADO"), so a test sees the socket opened again. It ends
// when its input closes.
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/soquete.h"

using vel::test::Aceitador;
using vel::test::CanalWs;
using vel::test::MensagemHttp;
using vel::test::Soquete;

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

// A JSON string of `s` (UTF-8 passes as it is).
std::string TextoJson(const std::string& s) {
  std::string r = "\"";
  for (unsigned char ch : s) {
    if (ch == '"' || ch == '\\') {
      r += '\\';
      r += static_cast<char>(ch);
    } else if (ch < 0x20) {
      char b[8];
      std::snprintf(b, sizeof b, "\\u%04x", ch);
      r += b;
    } else {
      r += static_cast<char>(ch);
    }
  }
  return r + "\"";
}

struct Painel {
  std::string modo;
  std::mutex m;
  bool fechou = false;
  std::vector<std::string> quadros;
  std::set<CanalWs*> canais;

  void Repassa(const std::string& texto, CanalWs* de) {
    std::lock_guard<std::mutex> l(m);
    quadros.push_back(texto);
    std::cout << "QUADRO " << texto << std::endl;
    if (modo == "silencioso") return;
    for (CanalWs* c : canais)
      if (c != de) c->Envia(texto);
  }
};

void Responde(Soquete& s, const std::string& status, const std::string& tipo, const std::string& corpo) {
  s.Escreve("HTTP/1.1 " + status + "\r\nContent-Type: " + tipo + "\r\nContent-Length: " + std::to_string(corpo.size()) +
            "\r\nConnection: close\r\n\r\n" + corpo);
}

void Atende(Painel& p, Soquete sock) {
  std::string resto;
  MensagemHttp req;
  if (!vel::test::LeHttp(sock, resto, req, 20000)) return;
  std::string upgrade = req.Cabecalho("Upgrade");
  for (char& ch : upgrade) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (upgrade == "websocket") {
    if (p.modo == "recusa") {
      Responde(sock, "403 Forbidden", "text/plain", "recusado");
      return;
    }
    CanalWs ws;
    bool fecha = false;
    {
      // Listed before the peer learns it is open (the handshake's answer, under the
      // lock the relay takes): a frame sent right after a page saw its socket open
      // reaches that page.
      std::lock_guard<std::mutex> l(p.m);
      ws = CanalWs::Aceita(std::move(sock), req);
      fecha = p.modo == "fecha_uma_vez" && !p.fechou;
      p.fechou = p.fechou || fecha;
      if (!fecha) p.canais.insert(&ws);
    }
    if (fecha) {
      ws.Fecha(1001);  // going away
      std::cout << "FECHADO" << std::endl;
      return;
    }
    for (;;) {
      bool expirou = false;
      std::optional<std::string> texto = ws.Recebe(3600 * 1000, &expirou);
      if (!texto) {
        if (expirou) continue;
        break;
      }
      p.Repassa(*texto, &ws);
    }
    std::lock_guard<std::mutex> l(p.m);
    p.canais.erase(&ws);
    return;
  }
  const std::string alvo = req.Alvo();
  if (alvo.rfind("/quadros", 0) == 0) {
    std::string lista = "[";
    {
      std::lock_guard<std::mutex> l(p.m);
      for (size_t i = 0; i < p.quadros.size(); ++i) lista += (i ? "," : "") + TextoJson(p.quadros[i]);
    }
    Responde(sock, "200 OK", "application/json", lista + "]");
  } else if (alvo.rfind("/painel", 0) == 0) {
    Responde(sock, "200 OK", "text/html; charset=utf-8", kPagina);
  } else {
    Responde(sock, "404 Not Found", "text/plain", "");
  }
}

}  // namespace

int main(int argc, char** argv) {
  Painel p;
  p.modo = argc > 1 ? argv[1] : "";
  Aceitador ac;
  std::cout << "PAINEL 127.0.0.1:" << ac.Porta() << std::endl;
  std::thread aceita([&] {
    for (;;) {
      Soquete s = ac.Aceita();
      if (!s.Aberto()) return;
      std::thread([&p, s = std::move(s)]() mutable { Atende(p, std::move(s)); }).detach();
    }
  });
  aceita.detach();
  std::string linha;
  while (std::getline(std::cin, linha)) {
  }
  std::_Exit(0);
}
