#include "linhas_rel.h"

#include "support/expressao.h"

namespace vel::test {

std::string TextoCompacto(const std::string& texto) {
  static const Expressao brancos("[ \\t\\f\\r]+"), quebras(" ?\\n[ \\n]*");
  std::string t = quebras.Troca(brancos.Troca(texto, " "), "\n");
  if (!t.empty() && t.front() == ' ') t.erase(0, 1);
  if (!t.empty() && t.front() == '\n') t.erase(0, 1);
  if (!t.empty() && t.back() != '\n') t += '\n';
  return t;
}

}  // namespace vel::test
