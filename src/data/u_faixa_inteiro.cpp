#include "data/u_faixa_inteiro.h"

#include "platform/core/variant.h"

namespace vel {

bool InteiroNaFaixa(std::string_view texto, int64_t& n, int64_t minimo, int64_t maximo) {
  int64_t v = 0;
  if (!TryStrToInt64(texto, v) || v < minimo || v > maximo) return false;
  n = v;
  return true;
}

}  // namespace vel
