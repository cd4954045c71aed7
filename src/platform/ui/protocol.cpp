#include "platform/ui/protocol.h"

namespace vel {

namespace {
bool ValidEventName(std::string_view s) {
  if (s.empty() || s.size() > kMaxEventName) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}
}  // namespace

std::optional<EventMessage> ParseEvent(std::string_view text, std::string& error) {
  if (text.size() > kMaxEventMessage) {
    error = "Mensagem muito grande.";
    return std::nullopt;
  }
  Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    error = "Mensagem inválida.";
    return std::nullopt;
  }
  auto t = j.find("t");
  if (t == j.end() || !t->is_string() || t->get_ref<const std::string&>() != "ev") {
    error = "Tipo de mensagem desconhecido.";
    return std::nullopt;
  }
  EventMessage m;
  auto seq = j.find("seq");
  auto c = j.find("c");
  auto e = j.find("e");
  if (seq == j.end() || !seq->is_number_unsigned() || c == j.end() || !c->is_number_unsigned() || e == j.end() ||
      !e->is_string()) {
    error = "Mensagem inválida.";
    return std::nullopt;
  }
  uint64_t cid = c->get<uint64_t>();
  if (cid == 0 || cid > UINT32_MAX) {
    error = "Componente inexistente.";
    return std::nullopt;
  }
  m.seq = seq->get<uint64_t>();
  m.control = static_cast<uint32_t>(cid);
  m.event = e->get<std::string>();
  if (!ValidEventName(m.event)) {
    error = "Evento inválido.";
    return std::nullopt;
  }
  auto a = j.find("a");
  if (a != j.end()) {
    if (!a->is_object()) {
      error = "Mensagem inválida.";
      return std::nullopt;
    }
    m.args = std::move(*a);
  }
  return m;
}

std::string ArgString(const Json& args, const char* key, std::string_view def) {
  auto it = args.find(key);
  if (it != args.end() && it->is_string()) return it->get<std::string>();
  return std::string(def);
}

int64_t ArgInt(const Json& args, const char* key, int64_t def) {
  auto it = args.find(key);
  if (it != args.end() && it->is_number_integer()) return it->get<int64_t>();
  return def;
}

bool ArgBool(const Json& args, const char* key, bool def) {
  auto it = args.find(key);
  if (it != args.end() && it->is_boolean()) return it->get<bool>();
  return def;
}

}  // namespace vel
