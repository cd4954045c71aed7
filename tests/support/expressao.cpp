/*
 * Keeps std::regex behind a pointer to Impl, so users of the header never include <regex>. The
 * free functions compile their pattern on each call and hand over to a temporary Expressao.
 */
#include "support/expressao.h"

#include <regex>

namespace vel::test {

struct Expressao::Impl {
  std::regex re;
};

Expressao::Expressao(const std::string& padrao) : impl_(std::make_unique<Impl>(Impl{std::regex(padrao)})) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Expressao::~Expressao() = default;

Achado Expressao::Procura(const std::string& texto) const {
  Achado a;
  std::smatch m;
  if (!std::regex_search(texto, m, impl_->re)) return a;
  a.achou = true;
  for (const auto& g : m) a.grupos.push_back(g.str());
  // Searching "ab12" for "[0-9]+" gives inicio 2 and fim 4, one past the match.
  a.inicio = static_cast<size_t>(m.position(0));
  a.fim = a.inicio + static_cast<size_t>(m.length(0));
  return a;
}

bool Expressao::Casa(const std::string& texto) const { return std::regex_match(texto, impl_->re); }

std::string Expressao::Troca(const std::string& texto, const std::string& por) const {
  return std::regex_replace(texto, impl_->re, por);
}

Achado Procura(const std::string& texto, const std::string& padrao) { return Expressao(padrao).Procura(texto); }

bool Casa(const std::string& texto, const std::string& padrao) { return Expressao(padrao).Casa(texto); }

std::string Troca(const std::string& texto, const std::string& padrao, const std::string& por) {
  return Expressao(padrao).Troca(texto, por);
}

}  // namespace vel::test
