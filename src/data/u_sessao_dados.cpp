/*
 * Holds one process-wide function pointer and calls it on every request, so the registered
 * function decides which session answers.
 */
#include "data/u_sessao_dados.h"

#include <atomic>

#include "platform/core/errors.h"

namespace vel {

namespace {
std::atomic<ISessaoDados& (*)()> atual_{nullptr};
}

ISessaoDados& SessaoDados() {
  ISessaoDados& (*f)() = atual_.load(std::memory_order_acquire);
  if (!f) throw Exception("Módulo de dados da sessão não definido");
  return f();
}

// The release store pairs with the acquire load in SessaoDados.
void DefineSessaoDados(ISessaoDados& (*atual)()) { atual_.store(atual, std::memory_order_release); }

}  // namespace vel
