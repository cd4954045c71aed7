#include "support/valida_fhir.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/pasta_fontes.h"

namespace vel::test {

std::string ErrosFHIR(const std::vector<std::string>& documentos) {
  namespace fs = std::filesystem;
  std::string modelo = (fs::temp_directory_path() / "vel-fhir-XXXXXX").string();
  if (!mkdtemp(modelo.data())) return "sem pasta temporária";
  const fs::path pasta = modelo;
  std::string comando = "node '" + std::string(SourceDir()) + "/tests/support/valida_fhir.mjs'";
  for (size_t i = 0; i < documentos.size(); ++i) {
    const fs::path p = pasta / ("documento" + std::to_string(i + 1) + ".json");
    std::ofstream(p, std::ios::binary) << documentos[i];
    comando += " '" + p.string() + "'";
  }
  comando += " 2>&1";
  std::string saida;
  int rc = -1;
  if (FILE* f = popen(comando.c_str(), "r")) {
    char b[4096];
    for (size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;) saida.append(b, n);
    rc = pclose(f);
  }
  std::error_code ec;
  fs::remove_all(pasta, ec);
  if (rc == 0) return {};
  return saida.empty() ? "o validador não rodou" : saida;
}

}  // namespace vel::test
