#include "data/u_valida_documentos.h"

#include <cstdint>
#include <string>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "platform/core/errors.h"

namespace vel {

namespace {
bool Digito(char c) { return c >= '0' && c <= '9'; }
int ValorValidaDocumentos(char c) { return c - '0'; }
}  // namespace

bool ValidaCNS(std::string_view numero, bool mostraMensagem) {
  bool valido = numero.size() >= 15;
  int64_t soma = 0;
  for (size_t i = 0; valido && i < 15; ++i) {
    if (!Digito(numero[i])) valido = false;
    else soma += static_cast<int64_t>(ValorValidaDocumentos(numero[i])) * static_cast<int64_t>(15 - i);
  }
  valido = valido && soma % 11 == 0 && numero != "000000000000000";
  if (!valido && mostraMensagem) MensagemIcone("Número cartão SUS inválido.", mtError);
  return valido;
}

bool ValidaCPF(std::string_view numero) {
  if (numero.size() < 11) return false;
  int d[12];
  for (int i = 1; i <= 11; ++i) {
    if (!Digito(numero[i - 1])) return false;
    d[i] = ValorValidaDocumentos(numero[i - 1]);
  }
  bool iguais = true;
  for (int i = 2; i <= 9; ++i) iguais = iguais && d[i] == d[1];
  if (iguais) return false;
  auto dv = [](int soma) {
    int r = 11 - soma % 11;
    return r >= 10 ? 0 : r;
  };
  int s1 = 0;
  for (int i = 1; i <= 9; ++i) s1 += d[i] * (11 - i);  // d1x10 ... d9x2
  int c1 = dv(s1);
  int s2 = c1 * 2;
  for (int i = 1; i <= 9; ++i) s2 += d[i] * (12 - i);  // d1x11 ... d9x3
  int c2 = dv(s2);
  return c1 == d[10] && c2 == d[11];
}

bool ValidaCNPJ(std::string_view numero) {
  if (numero.size() != 14) return false;
  int d[14];
  for (int i = 0; i < 14; ++i) {
    if (!Digito(numero[i])) return false;
    d[i] = ValorValidaDocumentos(numero[i]);
  }
  static const int kPesos[13] = {5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
  int s1 = 0, s2 = 0;
  for (int i = 0; i < 12; ++i) s1 += d[i] * kPesos[i + 1];  // 6, 7, 8, 9, 2 ... 9
  for (int i = 0; i < 13; ++i) s2 += d[i] * kPesos[i];      // 5, 6, 7, 8, 9, 2 ... 9
  return d[12] == s1 % 11 % 10 && d[13] == s2 % 11 % 10;
}

bool ValidaPIS(std::string_view numero) {
  // A number shorter than 11 characters has no check digit: invalid.
  if (Trim(numero).empty() || numero.size() < 11 || numero[10] == ' ') return false;
  static const int kPesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int v[11];
  for (int i = 0; i < 11; ++i) {
    if (!Digito(numero[i])) throw EConvertError("'" + std::string(1, numero[i]) + "' is not a valid integer value");
    v[i] = ValorValidaDocumentos(numero[i]);
  }
  int soma = 0;
  for (int i = 0; i < 10; ++i) soma += v[i] * kPesos[i];
  int r = soma % 11;
  int dv = r > 1 ? 11 - r : 0;
  return dv == v[10];
}

}  // namespace vel
