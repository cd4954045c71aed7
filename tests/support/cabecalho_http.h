// The value of a header in the raw header block of a request that a test peer
// received ("GET /x HTTP/1.1\r\nHost: ...\r\n..."), the name in any case.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace vel::test {

// "" when the header is not there.
inline std::string ValorCabecalho(const std::string& cabecalhos, const std::string& nome) {
  size_t ini = 0;
  while ((ini = cabecalhos.find("\r\n", ini)) != std::string::npos) {
    ini += 2;
    size_t dp = cabecalhos.find(':', ini), fim = cabecalhos.find("\r\n", ini);
    if (dp == std::string::npos || (fim != std::string::npos && dp > fim)) continue;
    std::string n = cabecalhos.substr(ini, dp - ini);
    if (n.size() == nome.size() && std::equal(n.begin(), n.end(), nome.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      std::string v = cabecalhos.substr(dp + 1, fim == std::string::npos ? fim : fim - dp - 1);
      while (!v.empty() && v.front() == ' ') v.erase(0, 1);
      return v;
    }
  }
  return "";
}

}  // namespace vel::test
