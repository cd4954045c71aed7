// The LME's rules that hold no screen: the validity's end, the marks of the
// official form and its quantities under the process's Brazilian format.
#include <gtest/gtest.h>

#include "documents/lme/u_lme.h"
#include "platform/text/format.h"

using namespace vel;

TEST(LmeRegras, TheValidityEndsNinetyOrOneHundredAndEightyDaysAfterTheStart) {
  // Counting 90 days from 20 March: 11 reach the end of March, 41 April, 72 May, and 18 more give
  // 18 June. Calendar months would give 20 June instead.
  const TDateTime inicio = EncodeDate(2025, 3, 20);
  const struct {
    const char* vigencia;
    TDateTime fim;
  } casos[] = {{"3", EncodeDate(2025, 6, 18)},
               {"6", EncodeDate(2025, 9, 16)},
               {" 6 ", EncodeDate(2025, 9, 16)},
               {"", EncodeDate(2025, 6, 18)},
               {"X", EncodeDate(2025, 6, 18)}};
  // Blanks around the 6 are ignored, while an empty or unknown validity falls back to the 90 days
  // of "3".
  for (const auto& c : casos) EXPECT_EQ(lme::FimVigencia(inicio, c.vigencia), c.fim) << c.vigencia;
}

TEST(LmeRegras, MarksOfTreatmentsCapacityAndDocuments) {
  EXPECT_EQ(lme::MarcaTratamentos("Metformina desde 2019").Sim, "[x ] SIM. Relatar:");
  EXPECT_EQ(lme::MarcaTratamentos("Metformina desde 2019").Nao, "[  ] NÃO ");
  // A text of blanks alone counts as no treatment, the same as an empty one.
  EXPECT_EQ(lme::MarcaTratamentos("   ").Sim, "[  ] SIM. Relatar:");
  EXPECT_EQ(lme::MarcaTratamentos("").Nao, "[x ] NÃO ");
  // "Paciente Incapaz" ticked stores "S": the form answers that the patient is incapable.
  const struct {
    const char* flg;
    const char* marca;
  } capacidade[] = {{"S", "[  ] Não   [x ] Sim."},
                    {"s", "[  ] Não   [x ] Sim."},
                    {"N", "[x ] Não   [  ] Sim."},
                    {"", "[x ] Não   [  ] Sim."}};
  for (const auto& c : capacidade) EXPECT_EQ(lme::MarcaCapacidade(c.flg), c.marca) << c.flg;
  const struct {
    const char *cns, *cpf, *marcas, *numero;
  } documentos[] = {{"898001160245678", "123.456.789-09", "[  ] CPF    [x ] CNS", "898001160245678"},
                    {"  ", "123.456.789-09", "[x ] CPF    [  ] CNS", "123.456.789-09"},
                    {"", "", "[  ] CPF    [  ] CNS", ""}};
  // The CNS wins when both are filled; a CNS of blanks gives way to the CPF, and with neither the
  // number is empty.
  for (const auto& d : documentos) {
    const lme::TMarcaDocumento m = lme::MarcaDocumento(d.cns, d.cpf);
    EXPECT_EQ(m.Marcas, d.marcas) << d.cns << "|" << d.cpf;
    EXPECT_EQ(m.Numero, d.numero);
  }
}

TEST(LmeRegras, TheRaceBoxFollowsTheCode) {
  // Boxes count from 0 in the form's order, so codes 3 and 4 swap places. A leading zero changes
  // nothing, codes such as 0, 6 and 09 go to box 5, and -1 means no box at all.
  const struct {
    const char* codigo;
    int caixa;
  } casos[] = {
      {"01", 0}, {"02", 1}, {"03", 3}, {"3", 3}, {"04", 2}, {"4", 2},  // the form's table: 3 Amarela, 4 Parda
      {"05", 4}, {"", 5},   {"0", 5},  {"6", 5}, {"09", 5}, {"7", -1}, {"99", -1},
  };
  for (const auto& c : casos) EXPECT_EQ(lme::CaixaRaca(c.codigo), c.caixa) << c.codigo;
  EXPECT_EQ(lme::CaixaTexto(4, true), "[x ] Indígena. Informar Etnia:");
  EXPECT_EQ(lme::CaixaTexto(5, false), "[  ] Sem informação");
}

TEST(LmeRegras, QuantitiesPrintWithThousandsAndUpToFourDecimals) {
  // The texts below need the decimal comma, so the test stops here if the process has another
  // format.
  ASSERT_EQ(FormatSettings().DecimalSeparator, ',');
  const struct {
    double valor;
    const char* texto;
  } casos[] = {{1500, "1.500"}, {2.5, "2,5"}, {3, "3"}, {0.12346, "0,1235"}, {1234567.25, "1.234.567,25"}, {0, "0"}};
  // Decimals are rounded at the fourth place, 0.12346 giving 0,1235, and are not padded with
  // zeros: 3 stays "3".
  for (const auto& c : casos) EXPECT_EQ(lme::Quantidade(c.valor), c.texto) << c.valor;
}
