// The evaluation of a pregnancy for indicators 1 to 3 as tables of cases: counts
// looked up by key, the numerator rule, the advice lines with their dates, the
// registration's advice, and the tile's percentage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "indicators/u_avaliacao_gestantes.h"
#include "platform/core/datetime.h"

using namespace vel;

namespace {

// 2024 is a leap year, so 29 February counts in these sums. Indicator 1 prints the 295-day date as
// its final deadline, while indicators 2 and 3 print the 294-day one.
const TDateTime kDUM = EncodeDate(2024, 1, 10);  // + 84: 03/04/2024; + 294: 30/10/2024; + 295: 31/10/2024

// The defaults describe a complete registration, with a microarea and an export date, so a test
// changes only what it is about. Without comDUM the DUM keeps its initial value, which the advice
// prints as an empty date.
TGestante Gestante(int64_t matricula, bool comDUM = true, const char* micro = "02", const char* envio = "10/03/2024") {
  TGestante g;
  g.Matricula = matricula;
  if (comDUM) g.DUM = kDUM;
  g.Microarea = micro;
  g.EnvioESUS = envio;
  return g;
}

// The numerator needs at least one early consultation and at least six in total. Each unmet
// condition adds its own line, the early one first, and the second line asks for the difference:
// with five registered, 6 - 5 = 1 more.
TEST(AvaliacaoGestantes, PrenatalConsultationsOfIndicator1) {
  // The keys are the Matricula and the values the counts. Woman 1 is missing from the early list
  // and woman 4 from both, and a missing key must count as zero.
  const TContagens ate20 = {{2, 1}, {3, 2}, {5, 1}}, consultas = {{1, 6}, {2, 5}, {3, 7}, {5, 6}};
  struct Caso {
    const char* nome;
    TGestante g;
    int antes20, total, contar;
    const char* ok;
    std::vector<std::string> plano;
  } casos[] = {
      {"six, none early", Gestante(1), 0, 6, 0, "NÃO", {"Registrar Consulta Pré Natal até o dia 03/04/2024 (12 semanas)"}},
      {"five, one early",
       Gestante(2),
       1,
       5,
       0,
       "NÃO",
       {"Registrar mais 1 Consulta(s) Pré Natal até o dia 31/10/2024 (DPP)"}},
      {"both met", Gestante(3), 2, 7, 1, "SIM", {}},
      {"absent from both lists",
       Gestante(4),
       0,
       0,
       0,
       "NÃO",
       {"Registrar Consulta Pré Natal até o dia 03/04/2024 (12 semanas)",
        "Registrar mais 6 Consulta(s) Pré Natal até o dia 31/10/2024 (DPP)"}},
      {"without DUM",
       Gestante(4, false),
       0,
       0,
       0,
       "NÃO",
       {"Registrar Consulta Pré Natal até o dia  (12 semanas)", "Registrar mais 6 Consulta(s) Pré Natal até o dia  (DPP)"}},
      {"six with one early", Gestante(5), 1, 6, 1, "SIM", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TAvaliacaoGestante a = I1_Avalia(c.g, ate20, consultas);
    EXPECT_EQ(a.Qtd1, c.antes20);
    EXPECT_EQ(a.Qtd2, c.total);
    EXPECT_EQ(a.QtdContar, c.contar);
    EXPECT_EQ(a.FlgOk, c.ok);
    EXPECT_EQ(a.Plano, c.plano);
  }
  // Lines are joined by an empty line, with no break after the last; the second argument is used
  // only when the plan is empty, as for woman 3.
  EXPECT_EQ(TextoPlano(I1_Avalia(Gestante(4), ate20, consultas).Plano, "Numerador Ok"),
            "Registrar Consulta Pré Natal até o dia 03/04/2024 (12 semanas)\r\n\r\nRegistrar mais 6 Consulta(s) Pré Natal "
            "até o dia 31/10/2024 (DPP)");
  EXPECT_EQ(TextoPlano(I1_Avalia(Gestante(3), ate20, consultas).Plano, "Numerador Ok"), "Numerador Ok");
}

TEST(AvaliacaoGestantes, TestsAndDentalConsultationsOfIndicators2And3) {
  // Woman 2 alone is in both lists. One test of each kind is enough, and two of one kind do not
  // make up for the other: each missing kind gets its own line, syphilis before HIV.
  const TContagens sifilis = {{1, 1}, {2, 2}}, hiv = {{2, 1}, {3, 1}}, dental = {{2, 3}};
  struct Caso {
    int64_t matricula;
    int contar;
    const char* ok;
    std::vector<std::string> plano;
  } casos2[] = {
      {1, 0, "NAO", {"Registrar Avaliação ou Realização de Exame de HIV até o dia 30/10/2024 (DPP)"}},
      {2, 1, "SIM", {}},
      {3, 0, "NAO", {"Registrar Avaliação ou Realização de Exame de Sífilis até o dia 30/10/2024 (DPP)"}},
      {4,
       0,
       "NAO",
       {"Registrar Avaliação ou Realização de Exame de Sífilis até o dia 30/10/2024 (DPP)",
        "Registrar Avaliação ou Realização de Exame de HIV até o dia 30/10/2024 (DPP)"}},
  };
  for (const Caso& c : casos2) {
    TAvaliacaoGestante a = I2_Avalia(Gestante(c.matricula), sifilis, hiv);
    EXPECT_EQ(a.QtdContar, c.contar) << c.matricula;
    // The flag is compared letter by letter: indicator 2 gives NAO without the tilde, while 1 and
    // 3 give NÃO.
    EXPECT_EQ(a.FlgOk, c.ok) << c.matricula;
    EXPECT_EQ(a.Plano, c.plano) << c.matricula;
  }
  // One dental consultation would do; woman 2 has three and the full count is kept in Qtd1, while
  // woman 1 is not in the list and gets zero.
  TAvaliacaoGestante com = I3_Avalia(Gestante(2), dental), sem = I3_Avalia(Gestante(1), dental);
  EXPECT_EQ(com.Qtd1, 3);
  EXPECT_EQ(com.FlgOk, "SIM");
  EXPECT_TRUE(com.Plano.empty());
  EXPECT_EQ(sem.Qtd1, 0);
  EXPECT_EQ(sem.FlgOk, "NÃO");
  EXPECT_EQ(sem.Plano, std::vector<std::string>{"Registrar Consulta Odontológica até o dia 30/10/2024 (DPP)"});
}

// The advice on the registration depends on two fields, each checked on its own. A microarea made
// of spaces counts as empty, and when both are missing the link to the team comes before the
// export.
TEST(AvaliacaoGestantes, RegistrationAdviceAndThePercentage) {
  struct Caso {
    const char *micro, *envio;
    std::vector<std::string> plano;
  } casos[] = {
      {"02", "10/03/2024", {}},
      {"  ", "10/03/2024", {"Vincular este cadastro a um Agente/Equipe"}},
      {"02", "", {"Exportar este cadastro para o ESUS"}},
      {"", "", {"Vincular este cadastro a um Agente/Equipe", "Exportar este cadastro para o ESUS"}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PlanoDenominador(Gestante(1, true, c.micro, c.envio)), c.plano) << c.micro << c.envio;
  EXPECT_EQ(TextoPlano({}, "Denominador Ok"), "Denominador Ok");
  EXPECT_EQ(TextoPlano({"a", "b"}, "Denominador Ok"), "a\r\n\r\nb");
  EXPECT_EQ(Percentual(0, 0), "0,00");
  // A zero denominator gives 0,00 whatever the numerator, so an indicator without pregnancies can
  // still be shown.
  EXPECT_EQ(Percentual(3, 0), "0,00");
  EXPECT_EQ(Percentual(4567, 10000), "45,67");
  // 5 / 12 is 41.666... percent, so the result is rounded to two decimals and not cut to 41,66; 9
  // / 20 keeps both zeros.
  EXPECT_EQ(Percentual(5, 12), "41,67");
  EXPECT_EQ(Percentual(9, 20), "45,00");
}

}  // namespace
