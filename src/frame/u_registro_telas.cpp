#include "frame/u_registro_telas.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <shared_mutex>

#include "platform/text/encoding.h"

namespace vel {

namespace {

std::shared_mutex mu;
// By the upper-cased action name: permission rows name actions without regard to case.
std::map<std::string, TAbreTela>& Telas() {
  static std::map<std::string, TAbreTela> t;
  return t;
}

}  // namespace

void RegistraTela(std::string_view acao, TAbreTela abre) {
  std::unique_lock lock(mu);
  std::string chave = Utf8Upper(acao);
  if (abre) Telas()[chave] = std::move(abre);
  else Telas().erase(chave);
}

bool TelaRegistrada(std::string_view acao) {
  std::shared_lock lock(mu);
  return Telas().count(Utf8Upper(acao)) > 0;
}

bool AbreTelaRegistrada(const TPedidoTela& pedido) {
  TAbreTela abre;
  {
    std::shared_lock lock(mu);
    auto it = Telas().find(Utf8Upper(pedido.Acao));
    if (it == Telas().end()) return false;
    abre = it->second;  // a copy: the opener waits on its modal form without the lock
  }
  abre(pedido);
  return true;
}

std::vector<std::string> TelasRegistradas() {
  std::shared_lock lock(mu);
  std::vector<std::string> r;
  for (auto& [k, v] : Telas()) r.push_back(k);
  return r;
}

}  // namespace vel
