#include <gtest/gtest.h>

#include <vector>

#include "data/u_mensagens.h"
#include "data/u_valida_documentos.h"
#include "platform/core/errors.h"

using namespace vel;

namespace {
struct Mensagens {
  std::vector<std::pair<std::string, TMsgDlgType>> vistas;
  Mensagens() {
    DefineMensagemHook([this](const std::string& t, TMsgDlgType k) { vistas.emplace_back(t, k); });
  }
  ~Mensagens() { DefineMensagemHook({}); }
};
}  // namespace

// CNS: digits weighted 15 down to 1, the sum a multiple of 11.
//   700000000000005: 7x15 + 5x1 = 110 = 11x10.
//   700500112345670: 105 + 60 + 9 + 8 + 14 + 18 + 20 + 20 + 18 + 14 + 0 = 286 = 11x26.
TEST(ValidaCNS, CheckSumAndMessage) {
  struct Case {
    const char* numero;
    bool valido;
  };
  const Case cases[] = {
      {"700000000000005", true},
      {"700500112345670", true},
      {"700500112345671", false},
      {"000000000000000", false},  // sum 0 is a multiple of 11, but all zeros
      {"70050011234567", false},   // 14 digits
      {"70050O112345670", false},  // a letter O
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidaCNS(c.numero, false), c.valido) << c.numero;

  Mensagens m;
  EXPECT_FALSE(ValidaCNS("70050O112345670", true));
  EXPECT_TRUE(ValidaCNS("700500112345670", true));
  ASSERT_EQ(m.vistas.size(), 1u) << "one message, for the invalid number only";
  EXPECT_EQ(m.vistas[0].first, "Número cartão SUS inválido.");
  EXPECT_EQ(m.vistas[0].second, mtError);
}

// CPF: c1 = 11 - (d1x10 + ... + d9x2) mod 11, c2 = 11 - (d1x11 + ... + d9x3 + c1x2) mod 11,
// 10 and 11 giving 0.
//   529982247-25: 295 mod 11 = 9 -> 2; 347 mod 11 = 6 -> 5.
//   123456789-09: 210 mod 11 = 1 -> 10 -> 0; 255 mod 11 = 2 -> 9.
//   012345678-90: 156 mod 11 = 2 -> 9; 210 mod 11 = 1 -> 0.
TEST(ValidaCPF, CheckDigits) {
  struct Case {
    const char* numero;
    bool valido;
  };
  const Case cases[] = {
      {"52998224725", true},     {"12345678909", true},  {"01234567890", true},
      {"11144477735", true},     {"52998224726", false},  // wrong last digit
      {"52998224715", false},                             // wrong first check digit
      {"11111111111", false},                             // equal digits (their check digits fit)
      {"5299822472", false},                              // 10 digits
      {"529.982.247-25", false},                          // a mask is not digits
      {"5299822472X", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidaCPF(c.numero), c.valido) << c.numero;
}

// PIS: weights 3 2 9 8 7 6 5 4 3 2 on digits 1 to 10; r = sum mod 11; digit 11 is
// 11 - r when r > 1, else 0.
//   1000000000-8: sum 3, r 3 -> 8.   1205432110-0: sum 110, r 0 -> 0.
//   0000000006-0: sum 12, r 1 -> 0.
TEST(ValidaPIS, CheckDigit) {
  struct Case {
    const char* numero;
    bool valido;
  };
  const Case cases[] = {
      {"10000000008", true}, {"12054321100", true}, {"00000000060", true},  {"10000000009", false}, {"00000000061", false},
      {"", false},           {"   ", false},        {"1000000000 ", false}, {"1000000000", false},  // no digit 11
  };
  for (const Case& c : cases) EXPECT_EQ(ValidaPIS(c.numero), c.valido) << '"' << c.numero << '"';
  EXPECT_THROW(ValidaPIS("1000A000008"), EConvertError);
}
