// The tags of an orientation model: each replaced wherever it occurs, in its order,
// case-sensitive; and the size an orientation's text may have.
#include <gtest/gtest.h>

#include "documents/orientation/u_orientacao.h"

using namespace vel;
using namespace vel::orientacao;

TEST(OrientacaoRegras, TagsAreReplacedInTheirOrderAndOnlyAsWritten) {
  TDadosTags d{.Data = "20/03/2025",
               .Hora = "09:05",
               .Paciente = "RAIMUNDO NONATO FERREIRA",
               .Sexo = "M",
               .Cns = "898001160245678",
               .Cpf = "123.456.789-09",
               .Unidade = "UBS CENTRO",
               .Abertura = "09:10",
               .Conclusao = "",
               .Agora = "14:30",
               .Hoje = "21/03/2025"};
  const struct {
    const char *modelo, *texto;
  } casos[] = {
      {"[PACIENTE], atendido em [DATA] às [HORA].", "RAIMUNDO NONATO FERREIRA, atendido em 20/03/2025 às 09:05."},
      {"[CNS] [CPF] [SEXO] [UNIDADE]", "898001160245678 123.456.789-09 M UBS CENTRO"},
      {"[PACIENTE] [PACIENTE]", "RAIMUNDO NONATO FERREIRA RAIMUNDO NONATO FERREIRA"},
      {"Aberta [ABERTURA], concluída [CONCLUSAO].", "Aberta 09:10, concluída ."},  // not concluded yet
      {"Em [HOJE] às [AGORA]", "Em 21/03/2025 às 14:30"},
      {"[paciente] [Data] [HOJE ]", "[paciente] [Data] [HOJE ]"},
      {"sem tags", "sem tags"},
  };
  for (const auto& c : casos) EXPECT_EQ(AplicaTags(c.modelo, d), c.texto) << c.modelo;
  // The order: a value that holds a later tag has it replaced, an earlier one not.
  d.Paciente = "[HOJE]";
  d.Hoje = "[DATA]";
  EXPECT_EQ(AplicaTags("[PACIENTE]", d), "[DATA]");
}

TEST(OrientacaoRegras, ATextLongerThanTheOrientationHoldsIsTold) {
  EXPECT_EQ(TextoLongo(std::string(kTamanhoTexto, 'a')), "");
  // Characters, not bytes: 1024 accented letters fit.
  std::string acentos;
  for (size_t i = 0; i < kTamanhoTexto; ++i) acentos += "ã";
  EXPECT_EQ(TextoLongo(acentos), "");
  EXPECT_EQ(TextoLongo(std::string(kTamanhoTexto + 1, 'a')),
            "O texto da orientação tem 1025 caracteres e cabem 1024: resuma-o antes de salvar.");
}
