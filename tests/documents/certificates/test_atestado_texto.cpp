// The certificate texts as the patient reads them: each generated kind for the
// feminine, the masculine and an empty sex (the double blanks of the joined phrases
// kept, "00:00" for an empty time, the clock's time after "às"), and a free model's
// tags (each occurrence, a lower-case tag left as written).
#include <gtest/gtest.h>

#include "documents/certificates/u_texto_atestado.h"
#include "platform/core/clock.h"

using namespace vel;

TEST(AtestadoTexto, EachKindBySex) {
  // The seconds are there to be dropped: 14:07:05 must come out as "às 14:07". The clock only
  // supplies the hour, through Now(); the day in each text comes from the patient's own date,
  // 20/03/2025 and not the 21/03/2025 set here.
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(14, 7, 5)};
  const TPacienteAtestado joao{"JOÃO BATISTA", "M", "700001234567890", "20/03/2025"};
  const TPacienteAtestado maria{"MARIA SILVA", "F", "700009876543210", "20/03/2025"};
  // An empty sex takes the masculine wording even with a woman's name, and an empty CNS leaves its
  // label followed by two blanks.
  const TPacienteAtestado semSexo{"ANA", "", "", "01/02/2025"};
  struct Caso {
    int indice;
    // A reference, so the patients declared above must outlive the table.
    const TPacienteAtestado& p;
    // In the order of the initialisers: start hour, end hour, days of leave, companion. A kind
    // uses just its own fields, and an empty one leaves a gap ("período de  dias", "companhia de
    // .") except for the hours, which become "00:00".
    TDadosAtestado d;
    const char* esperado;
  };
  const Caso casos[] = {
      {0,
       joao,
       {"08:05", "09:40", "", ""},
       "Atesto, para os devidos fins, a pedido do interessado, que o Sr. JOÃO BATISTA portador  do CNS 700001234567890 "
       "esteve em UBS CENTRO no dia 20/03/2025 das 08:05 até 09:40. "},
      {0,
       maria,
       {"", "", "", ""},
       "Atesto, para os devidos fins, a pedido do interessado, que a Sra. MARIA SILVA portadora  do CNS 700009876543210 "
       "esteve em UBS CENTRO no dia 20/03/2025 das 00:00 até 00:00. "},
      {1,
       maria,
       {"", "", "3", ""},
       "Atesto, para os devidos fins, que a Sra. MARIA SILVA portadora  do CNS 700009876543210 foi atendida  em UBS "
       "CENTRO no dia 20/03/2025 às 14:07. Em decorrência, deverá permanecer afastada  de suas atividades laborativas "
       "por um período de 3 dias a partir desta data. "},
      {1,
       semSexo,
       {"", "", "", ""},
       "Atesto, para os devidos fins, que o Sr. ANA portador  do CNS  foi atendido  em UBS CENTRO no dia 01/02/2025 às "
       "14:07. Em decorrência, deverá permanecer afastado  de suas atividades laborativas por um período de  dias a "
       "partir desta data. "},
      {2,
       joao,
       {"", "", "", "ROSA BATISTA"},
       "Atesto, para os devidos fins, a pedido do interessado, que o Sr. JOÃO BATISTA portador  do CNS 700001234567890 "
       "foi atendido  em UBS CENTRO no dia 20/03/2025 às 14:07 em companhia de ROSA BATISTA. "},
      {2,
       maria,
       {"", "", "", ""},
       "Atesto, para os devidos fins, a pedido do interessado, que a Sra. MARIA SILVA portadora  do CNS 700009876543210 "
       "foi atendida  em UBS CENTRO no dia 20/03/2025 às 14:07 em companhia de . "},
      {3, joao, {"08:00", "09:00", "2", "X"}, ""},
  };
  // Index 3, the free model, has no generated text: its case fills all four fields and still
  // expects an empty string.
  for (const Caso& c : casos)
    EXPECT_EQ(TextoAtestado(c.indice, c.p, "UBS CENTRO", c.d, Now()), c.esperado) << c.indice << " " << c.p.Paciente;
}

TEST(AtestadoTexto, PhrasesOnlyFeminineForF) {
  // The lower-case "f" is among the masculine cases because the comparison is case-sensitive.
  for (const char* sexo : {"M", "", "f", "I"}) {
    // Joining the four phrases checks their blanks as well as their words: the double one after
    // the title and the one that ends the last phrase would both be lost by a trim.
    EXPECT_EQ(SenhorSenhora(sexo) + PortadorPortadora(sexo) + AtendidoAtendida(sexo) + AfastadoAfastada(sexo),
              "o Sr.  portador atendido afastado ")
        << sexo;
  }
  EXPECT_EQ(SenhorSenhora("F") + PortadorPortadora("F") + AtendidoAtendida("F") + AfastadoAfastada("F"),
            "a Sra.  portadora atendida afastada ");
}

TEST(AtestadoTexto, ModelTags) {
  const TPacienteAtestado p{"JOSÉ LIMA", "M", "123", "20/03/2025"};
  // PACIENTE appears twice to prove that replacement does not stop at the first match; "[Data]"
  // shows that mixed case is left alone too.
  EXPECT_EQ(AplicaTagsModelo("[PACIENTE], sexo [SEXO], CNS [CNS], esteve em [UNIDADE] em [DATA]. [PACIENTE] [paciente] "
                             "[Data]",
                             p, "UBS CENTRO"),
            "JOSÉ LIMA, sexo M, CNS 123, esteve em UBS CENTRO em 20/03/2025. JOSÉ LIMA [paciente] [Data]");
  EXPECT_EQ(AplicaTagsModelo("", p, "U"), "");
  EXPECT_EQ(IndiceTipo("C"), 0);
  EXPECT_EQ(IndiceTipo("A"), 1);
  EXPECT_EQ(IndiceTipo("P"), 2);
  // A letter other than C, A and P, here the empty one, falls to index 3, and FlagTipo turns that
  // index back into "L".
  EXPECT_EQ(IndiceTipo(""), 3);
  EXPECT_STREQ(FlagTipo(3), "L");
}
