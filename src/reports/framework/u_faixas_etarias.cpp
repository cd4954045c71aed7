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

void TFaixasMorbidade::Conta(int idade) {
  if (idade < 0) return;
  if (idade < 1) ++Contagem[0];
  else if (idade <= 4) ++Contagem[1];
  else if (idade <= 9) ++Contagem[2];
  else if (idade <= 14) {
    ++Contagem[4];
    ++Contagem[idade <= 12 ? 3 : 5];
  } else if (idade >= 80) ++Contagem[19];
  else ++Contagem[6 + static_cast<size_t>((idade - 15) / 5)];
}

int TFaixasMorbidade::Total() const {
  int t = 0;
  for (size_t i = 0; i < kFaixas; ++i)
    if (!SubFaixa(i)) t += Contagem[i];
  return t;
}

std::string_view RotuloSexo(std::string_view sexo) {
  return sexo == "M" ? "Masculino" : sexo == "F" ? "Feminino" : "Não Informado";
}

}  // namespace vel
