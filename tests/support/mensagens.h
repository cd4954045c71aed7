// The texts of the messages shown while a Mensagens lives, in order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/u_mensagens.h"

namespace vel::test {

struct Mensagens {
  std::vector<std::string> textos;
  std::vector<TMsgDlgType> tipos;  // the icon of each text
  Mensagens() {
    DefineMensagemHook([this](const std::string& t, TMsgDlgType k) {
      textos.push_back(t);
      tipos.push_back(k);
    });
  }
  ~Mensagens() { DefineMensagemHook({}); }
  std::vector<std::string> Tira() {
    tipos.clear();
    return std::exchange(textos, {});
  }
  // The texts with their icons, in order.
  std::vector<std::pair<std::string, TMsgDlgType>> TiraComTipo() {
    std::vector<std::pair<std::string, TMsgDlgType>> r;
    for (size_t i = 0; i < textos.size(); ++i) r.emplace_back(textos[i], tipos[i]);
    textos.clear();
    tipos.clear();
    return r;
  }
};

}  // namespace vel::test
