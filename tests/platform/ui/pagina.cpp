/*
 * Plays the browser's side of a session. Abrir fetches the page over HTTP, takes the session
 * cookie and page tag from the answer and opens the event channel with both. Evento then sends one
 * numbered event at a time and reads until its acknowledgement. Each message read passes through
 * Registrar, which learns the ids that later calls need to address controls by name.
 */
#include "platform/ui/pagina.h"

#include <stdexcept>

#include "support/soquete.h"

namespace vel::test {

struct Pagina::Canal {
  explicit Canal(int port) : port(static_cast<unsigned short>(port)) {}
  std::string Host() const { return "127.0.0.1:" + std::to_string(port); }

  unsigned short port;
  CanalWs ws;
};

Pagina::Pagina(int port) : canal_(std::make_unique<Canal>(port)) {}

// Defined here, where Canal is complete, because unique_ptr cannot delete an incomplete type.
Pagina::~Pagina() = default;

void Pagina::Abrir(const std::string& query) {
  Canal& c = *canal_;
  std::string cookie, tag;
  {
    MensagemHttp res = PedeHttp(c.port, "/" + query);
    cookie = HexDepois(res.Cabecalho("Set-Cookie"), "VELSID=");
    tag = HexDepois(res.corpo, "vel-tag\" content=\"");
  }
  c.ws = CanalWs::Conecta(c.port, "/ws?tag=" + tag + "&cid=c1",
                          "Cookie: VELSID=" + cookie + "\r\nOrigin: http://" + c.Host() + "\r\n");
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
  canal_->ws.Envia(Json({{"t", "ev"}, {"seq", seq}, {"c", Id(control)}, {"e", event}, {"a", args}}).dump());
  Json ops = Json::array();
  for (;;) {
    Json m = Ler();
    if (m.is_null()) throw std::runtime_error("sem resposta ao evento " + std::to_string(seq));
    Registrar(m);
    // Ops may be spread over several messages before the acknowledgement, so they are gathered in
    // order.
    for (auto& op : m["ops"]) ops.push_back(op);
    if (m.contains("refused")) throw std::runtime_error("recusado: " + m["refused"].get<std::string>());
    // A message without an ack counts as 0, which matches no event because numbering starts at 1.
    if (m.value("ack", uint64_t{0}) == seq) return ops;
  }
}

uint32_t Pagina::Id(const std::string& name) const {
  auto it = ids_.find(name);
  if (it == ids_.end()) throw std::runtime_error("componente desconhecido: " + name);
  return it->second;
}

std::string Pagina::Texto(const Json& ops, const std::string& name) const {
  // The last matching op wins, and within one op v overrides cap.
  std::string r;
  for (auto& op : ops)
    if (op.value("id", 0u) == Id(name) && op.contains("props")) {
      for (const char* k : {"cap", "v"})
        if (op["props"].contains(k) && op["props"][k].is_string()) r = op["props"][k];
    }
  return r;
}

Json Pagina::Ler() {
  std::optional<std::string> m = canal_->ws.Recebe(20000);
  if (!m) return nullptr;
  ultima_ = std::move(*m);
  return Json::parse(ultima_);
}

void Pagina::Registrar(const Json& m) {
  if (!m.is_object() || !m.contains("ops")) return;
  // A control created again under the same name replaces the old id.
  for (auto& op : m["ops"])
    if (op.value("op", "") == "new" && op["props"].contains("n")) ids_[op["props"]["n"].get<std::string>()] = op["id"];
}

}  // namespace vel::test
