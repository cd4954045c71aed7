/*
 * Squeezes printed text to one canonical spacing, so two prints compare by their words, and reads
 * the expected texts from the source tree.
 */
#include "linhas_rel.h"

#include <fstream>
#include <sstream>

#include "support/expressao.h"
#include "support/pasta_fontes.h"

namespace vel::test {

std::string TextoCompacto(const std::string& texto) {
  static const Expressao brancos("[ \\t\\f\\r]+"), quebras(" ?\\n[ \\n]*");
  // Blanks shrink first, so at most one is left before a break: "A  \n\n B" ends as "A\nB\n".
  std::string t = quebras.Troca(brancos.Troca(texto, " "), "\n");
  if (!t.empty() && t.front() == ' ') t.erase(0, 1);
  if (!t.empty() && t.front() == '\n') t.erase(0, 1);
  if (!t.empty() && t.back() != '\n') t += '\n';
  return t;
}

std::string FixtureRel(const char* nome) {
  std::ifstream in(std::string(SourceDir()) + "/tests/reports/care/" + nome);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace vel::test
