// The CPF and CNPJ check components: the number's check digits, Valid kept with
// the number written, and the check on leaving the associated edit box.
#include <gtest/gtest.h>

#include "data/u_check_documentos.h"
#include "platform/ui/edit.h"

using namespace vel;

// IsValid judges the text passed to it and leaves the stored number alone: after the refused
// numbers below, Valid still answers for an empty component.
TEST(CheckDocumentos, CpfAndCnpjByTheirCheckDigits) {
  TEvCheckCPF cpf(nullptr, "CheckCPF");
  TEvCheckCNPJ cnpj(nullptr, "CheckCNPJ");
  struct Caso {
    const char* numero;
    bool valido;
  };
  // Weights 10 to 2 over 123456789 sum to 210, remainder 1 by 11, so the first digit is 0; weights
  // 11 to 2 over 1234567890 sum to 255, remainder 2, so the second is 11 - 2 = 9. Eleven equal
  // ones satisfy the same sums and are refused all the same, while blanks and mask punctuation
  // alone count as empty and pass.
  for (const Caso& c : std::initializer_list<Caso>{{"123.456.789-09", true},
                                                   {"12345678909", true},
                                                   {"12345678908", false},
                                                   {"123.456.789-0a", false},
                                                   {"", true},
                                                   {" .-/_", true},
                                                   {"111.111.111-11", false},
                                                   {"1234567890", false},
                                                   {"123456789090", false}})
    EXPECT_EQ(cpf.IsValid(c.numero), c.valido) << c.numero;
  // Fourteen zeros also satisfy the check-digit sums, so their refusal needs a rule beyond the
  // arithmetic.
  for (const Caso& c : std::initializer_list<Caso>{{"11.222.333/0001-81", true},
                                                   {"11222333000181", true},
                                                   {"11222333000182", false},
                                                   {"1122233300018", false},
                                                   {"112223330001811", false},
                                                   {"00000000000000", false},
                                                   {"11.222.333/0001-8X", false}})
    EXPECT_EQ(cnpj.IsValid(c.numero), c.valido) << c.numero;

  // Valid follows the number written; writing Valid recomputes it.
  EXPECT_TRUE(cpf.Valid());
  cpf.SetCPF("12345678908");
  EXPECT_FALSE(cpf.Valid());
  cpf.SetValid(true);
  EXPECT_FALSE(cpf.Valid());
  cpf.SetCPF("123.456.789-09");
  EXPECT_TRUE(cpf.Valid());
  cnpj.SetCNPJ("11.222.333/0001-81");
  EXPECT_TRUE(cnpj.Valid());
}

TEST(CheckDocumentos, LeavingTheAssociatedBoxChecksItAndKeepsTheBoxsOwnHandler) {
  TEdit a(nullptr, "edA"), b(nullptr, "edB");
  int saidasA = 0, saidasB = 0, erros = 0;
  a.OnExit = [&](TComponent&) { ++saidasA; };
  b.OnExit = [&](TComponent&) { ++saidasB; };
  TEvCheckCPF cpf(nullptr, "CheckCPF");
  cpf.OnError = [&](TComponent&) { ++erros; };
  // SetAssociate puts the check into the box's OnExit and keeps the handler found there, so the
  // counting handlers have to be assigned before this call.
  cpf.SetAssociate(&a);
  a.SetText("123.456.789-09");
  a.OnExit(a);
  EXPECT_EQ(saidasA, 1);
  a.SetText("123.456.789-00");
  a.OnExit(a);
  EXPECT_EQ(saidasA, 1);  // invalid: the error, not the box's own handler
  EXPECT_EQ(erros, 1);
  // Another box: the first gets its own handler back.
  cpf.SetAssociate(&b);
  // The text is still the invalid 123.456.789-00; only the box's own handler runs, so the error
  // count stays at 1.
  a.OnExit(a);
  EXPECT_EQ(saidasA, 2);
  EXPECT_EQ(erros, 1);
  b.SetText("abc");
  b.OnExit(b);
  EXPECT_EQ(erros, 2);
  EXPECT_EQ(saidasB, 0);
  cpf.SetAssociate(nullptr);
  b.OnExit(b);
  EXPECT_EQ(saidasB, 1);
}
