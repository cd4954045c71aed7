// What the value fixers make of typed texts, and the body-mass index and its class.
#include <gtest/gtest.h>

#include <optional>

#include "data/u_corrige_texto.h"
#include "data/u_valida_campo.h"

using namespace vel;

namespace {
// For the text fixers an empty optional means that the field is to be cleared. CalculaIMCTexto
// uses it differently: there it means leave things alone, and an empty text clears.
constexpr std::optional<std::string> Limpa = std::nullopt;
}

TEST(CorrigeTexto, Telephones) {
  // The count of digits picks the form: 8 and 9 get the area code 00, 10 and 11 use their first
  // two digits as area code. Numbers with nine local digits have no blank after the parenthesis.
  // Other counts come back as typed, and a text without digits is cleared.
  struct {
    const char* digitado;
    std::optional<std::string> esperado;
  } const casos[] = {
      {"(  )     -", Limpa},
      {"  (  )  ", Limpa},
      {"", Limpa},
      {"3132125566", "(31) 3212-5566"},
      {"31987654321", "(31)98765-4321"},
      {"32125566", "(00) 3212-5566"},
      {"987654321", "(00)98765-4321"},
      {"(31) 3212-5566", "(31) 3212-5566"},  // already formatted: the digits decide
      {"31 9 8765-4321", "(31)98765-4321"},
      {"12-345", "12-345"},  // five digits: as typed, punctuation included
      {"0031987654321", "0031987654321"},
  };
  for (const auto& c : casos) EXPECT_EQ(CorrigeTelefoneTexto(c.digitado), c.esperado) << c.digitado;
}

TEST(CorrigeTexto, DiagnosisCodesZeroPaddingUpperCaseAndYesNo) {
  // The dot goes after the third character even when nothing follows it, and a dot already typed
  // is not doubled.
  EXPECT_EQ(CorrigeCIDTexto("a09"), "A09.");
  EXPECT_EQ(CorrigeCIDTexto("j450"), "J45.0");
  EXPECT_EQ(CorrigeCIDTexto("J45.0"), "J45.0");
  EXPECT_EQ(CorrigeCIDTexto("j45."), "J45.");
  EXPECT_EQ(CorrigeCIDTexto(" j4"), " J4.");  // the length as typed, blanks included
  EXPECT_EQ(CorrigeCIDTexto("   "), Limpa);

  EXPECT_EQ(CorrigeZerosTexto("7", 3), "007");
  EXPECT_EQ(CorrigeZerosTexto("1234", 3), "1234");
  EXPECT_EQ(CorrigeZerosTexto("1", 2), "01");
  // Blanks are trimmed before padding, so this is one digit filled to two. A number longer than
  // the width is never cut, and a text with a letter is cleared.
  EXPECT_EQ(CorrigeZerosTexto(" 7 ", 2), "07");
  EXPECT_EQ(CorrigeZerosTexto("7a", 3), Limpa);
  EXPECT_EQ(CorrigeZerosTexto("", 3), Limpa);
  EXPECT_EQ(CorrigeZerosTexto("12", 5), "00012");

  EXPECT_EQ(MaiusculoTexto(" mãe de joão "), " MÃE DE JOÃO ");
  EXPECT_EQ(MaiusculoTexto("  "), Limpa);

  // Case and outer blanks do not matter, but order does: "sn" is accepted and "NS" refused.
  for (const char* t : {"s", "n", "sn", "S", " N "}) EXPECT_EQ(VerificaSNTexto(t), TRespostaSN::Aceita) << t;
  for (const char* t : {"x", "SIM", "NS", "SNS"}) EXPECT_EQ(VerificaSNTexto(t), TRespostaSN::Recusa) << t;
  EXPECT_EQ(VerificaSNTexto(" "), TRespostaSN::Limpa);
}

TEST(CorrigeTexto, BodyMassIndexAndItsClasses) {
  // 70 / 1.75² = 70 / 3.0625 = 22.857, rounded to two decimals and written with a comma.
  EXPECT_EQ(CalculaIMCTexto("70", "175"), "22,86");   // centimetres
  EXPECT_EQ(CalculaIMCTexto("70", "1,75"), "22,86");  // metres
  EXPECT_EQ(CalculaIMCTexto("70", "1,7"), "24,22");
  EXPECT_EQ(CalculaIMCTexto("0", "175"), "");  // not above 0: the index is cleared
  EXPECT_EQ(CalculaIMCTexto("70", ""), "");
  EXPECT_EQ(CalculaIMCTexto("setenta", "175"), std::nullopt);  // not a number: nothing changes

  // Each class is tested at both edges: the lower limit belongs to the class it opens, so 18.49 is
  // still under weight and 18.5 is ideal.
  struct {
    double imc;
    const char* classe;
  } const faixas[] = {{10, "ABAIXO DO PESO"}, {18.49, "ABAIXO DO PESO"}, {18.5, "PESO IDEAL"},  {24.99, "PESO IDEAL"},
                      {25, "SOBREPESO"},      {29.99, "SOBREPESO"},      {30, "OBESIDADE I"},   {34.99, "OBESIDADE I"},
                      {35, "OBESIDADE II"},   {39.99, "OBESIDADE II"},   {40, "OBESIDADE III"}, {55, "OBESIDADE III"}};
  for (const auto& f : faixas) EXPECT_EQ(ClassificaIMC(f.imc), f.classe) << f.imc;
}

TEST(CorrigeTexto, ListsOfColumnsKeepExpressionsWhole) {
  // The comma inside the quoted ', ' belongs to the expression, so only three commas separate
  // here.
  EXPECT_EQ(SeparaLista("LUGAR,CD_MUNICIPIO,KM_ORIGEM,ENDERECO||', '||NUMERO||' - '||BAIRRO"),
            (std::vector<std::string>{"LUGAR", "CD_MUNICIPIO", "KM_ORIGEM", "ENDERECO||', '||NUMERO||' - '||BAIRRO"}));
  EXPECT_EQ(SeparaLista("DISC1, UNID1, CD_APLICACAO"), (std::vector<std::string>{"DISC1", "UNID1", "CD_APLICACAO"}));
  EXPECT_EQ(SeparaLista("COALESCE(A, B),C"), (std::vector<std::string>{"COALESCE(A, B)", "C"}));
}
