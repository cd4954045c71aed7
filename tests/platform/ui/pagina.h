// A browser page in a test, over real sockets: the page (cookie and tag), its
// event channel, events sent and read up to their answers. Every read gives up
// after 20 s, so a test using it stays bounded. Compiled once in pagina.cpp, so
// that the tests using it share one build of it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/protocol.h"

namespace vel::test {

class Pagina {
 public:
  explicit Pagina(int port);
  ~Pagina();
  Pagina(const Pagina&) = delete;
  Pagina& operator=(const Pagina&) = delete;

  void Abrir(const std::string& query);

  // Sends an event and reads up to its answer; the answer's ops are returned.
  Json Evento(const std::string& control, const std::string& event, Json args = Json::object());

  uint32_t Id(const std::string& name) const;

  // The caption or text a "set" or "new" op gives the control, or "".
  std::string Texto(const Json& ops, const std::string& name) const;

 private:
  struct Canal;
  // The next message; null after 20 s without one (the test stays bounded).
  Json Ler();
  void Registrar(const Json& m);

  std::unique_ptr<Canal> canal_;
  std::map<std::string, uint32_t> ids_;
  uint64_t seq_ = 0;
  std::string ultima_;  // the last message, for failures
};

}  // namespace vel::test
