#include "data/u_mensagens.h"

#include <cstdio>
#include <mutex>

namespace vel {

namespace {
std::mutex mu;
TMensagemHook& Hook() {
  static TMensagemHook hook;
  return hook;
}
}  // namespace

void DefineMensagemHook(TMensagemHook hook) {
  std::lock_guard lock(mu);
  Hook() = std::move(hook);
}

void MensagemIcone(const std::string& texto, TMsgDlgType tipo) {
  TMensagemHook hook;
  {
    std::lock_guard lock(mu);
    hook = Hook();
  }
  if (hook) {
    hook(texto, tipo);
    return;
  }
  static const char* const kTipos[] = {"Aviso", "Erro", "Informação", "Confirme"};
  std::lock_guard lock(mu);
  std::fprintf(stderr, "[%s] %s\n", tipo <= mtConfirmation ? kTipos[tipo] : "?", texto.c_str());
}

}  // namespace vel
