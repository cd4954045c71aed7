// The texts of the messages shown while a Mensagens lives, in order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/u_mensagens.h"

namespace vel::test {

struct Mensagens {
  std::vector<std::string> textos;
  Mensagens() {
    DefineMensagemHook([this](const std::string& t, TMsgDlgType) { textos.push_back(t); });
  }
  ~Mensagens() { DefineMensagemHook({}); }
  std::vector<std::string> Tira() { return std::exchange(textos, {}); }
};

}  // namespace vel::test
