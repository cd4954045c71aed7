#include "reports/framework/u_faixas_etarias.h"

namespace vel {

void TFaixasEtarias::Conta(int idade, int quantidade) {
  const int q = quantidade;
  if (idade < 1) Contagem[0] += q;
  else if (idade <= 2) Contagem[1] += q;
  else if (idade <= 4) Contagem[2] += q;
  else if (idade <= 9) Contagem[3] += q;
  else if (idade <= 14) {
    Contagem[5] += q;
    Contagem[idade <= 12 ? 4 : 6] += q;
  } else if (idade >= 80) Contagem[20] += q;
  else Contagem[7 + static_cast<size_t>((idade - 15) / 5)] += q;
}

int TFaixasEtarias::Total() const {
  int t = 0;
  for (size_t i = 0; i < kFaixas; ++i)
    if (!SubFaixa(i)) t += Contagem[i];
  return t;
}

}  // namespace vel
