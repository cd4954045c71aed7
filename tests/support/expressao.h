// Regular expressions for the tests (ECMAScript, as std::regex has them), compiled
// once in expressao.cpp: <regex> cost about 3 s of every unit that used it.
//
//   EXPECT_TRUE(test::Procura(texto, "Total:\\s+3"));
//   auto m = test::Procura(linha, "^x=([0-9]+)");   // m[1]: the first group
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vel::test {

// The first match of a search: its groups (0 the whole match, "" for a group
// that took no part) and where it starts and ends in the text.
struct Achado {
  bool achou = false;
  std::vector<std::string> grupos;
  size_t inicio = 0, fim = 0;
  explicit operator bool() const { return achou; }
  const std::string& operator[](size_t i) const { return grupos.at(i); }
};

// A pattern compiled once, for a loop over many texts.
class Expressao {
 public:
  explicit Expressao(const std::string& padrao);
  ~Expressao();
  Expressao(const Expressao&) = delete;
  Expressao& operator=(const Expressao&) = delete;
  Achado Procura(const std::string& texto) const;  // anywhere in the text
  bool Casa(const std::string& texto) const;       // the whole text
  // Every match replaced by `por` ($& the match, $1 a group).
  std::string Troca(const std::string& texto, const std::string& por) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

Achado Procura(const std::string& texto, const std::string& padrao);
bool Casa(const std::string& texto, const std::string& padrao);
std::string Troca(const std::string& texto, const std::string& padrao, const std::string& por);

}  // namespace vel::test
