// The dental consultation's rules on their own: where a default procedure goes,
// who is asked about pregnancy, and the order of the checks of saving and concluding.
#include <gtest/gtest.h>

#include "consultation/dental/u_regras_odonto.h"
#include "platform/core/datetime.h"

using namespace vel;

TEST(RegrasOdonto, DefaultProceduresGoToTheirPlace) {
  using L = TLugarProcedimento;
  struct Caso {
    TRegraOdonto regra;
    L lugar;
  };
  const Caso casos[] = {
      {{.Permanente = true}, L::Dente},
      {{.Deciduo = true, .Sextante = true, .Boca = true}, L::Dente},  // a tooth rule wins
      {{.Sextante = true, .Arcada = true, .Boca = true}, L::Sextante},
      {{.Arcada = true, .Boca = true}, L::Arcada},
      {{.Boca = true}, L::Boca},
      {{}, L::Boca},  // no dental rule at all: the whole mouth
  };
  for (const Caso& c : casos) EXPECT_EQ(LugarDoPadrao(c.regra), c.lugar);
}

TEST(RegrasOdonto, PregnancyQuestionFromTenToFiftyFive) {
  const TDateTime dia = EncodeDate(2025, 3, 12);
  EXPECT_FALSE(PerguntaGestante("F", EncodeDate(2015, 3, 13), dia));  // 9
  EXPECT_TRUE(PerguntaGestante("F", EncodeDate(2015, 3, 10), dia));   // 10
  EXPECT_TRUE(PerguntaGestante("F", EncodeDate(1970, 3, 10), dia));   // 55
  EXPECT_FALSE(PerguntaGestante("F", EncodeDate(1969, 3, 10), dia));  // 56
  EXPECT_FALSE(PerguntaGestante("M", EncodeDate(1990, 1, 1), dia));
  EXPECT_FALSE(PerguntaGestante("F", std::nullopt, dia));
}

TEST(RegrasOdonto, ChecksInTheirOrder) {
  TEstadoOdonto tudo{.Procedimentos = 0,
                     .AvaliacaoVazia = true,
                     .PlanoVazio = true,
                     .Bloquear_Anamnese = true,
                     .Bloquear_Conduta = true,
                     .Bloquear_CID = true,
                     .Bloquear_ESUS = true,
                     .TemDiagnostico = false,
                     .ESUSCompleto = false,
                     .BotaoESUSVisivel = true,
                     .TriagemPendente = true,
                     .ProfissionalTriagem = false};
  // Each step of the conclusion, mended in turn, shows the next.
  const std::string esperado[] = {
      "Se o paciente compareceu, é obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!",
      "Informe a \"Avaliação\". É obrigatório!",
      "Informe o \"Plano\". É obrigatório!",
      "Informe ao menos um \"CID\" (Hipótese Diagnóstica). É obrigatório!",
      "Informe a \"Complemento ESUS desse atendimento!",
      "Informe o profissional responsável pela triagem!",
  };
  TEstadoOdonto e = tudo;
  for (int i = 0; i < 6; ++i) {
    TFalhaConsulta f = VerificaOdonto(TAcaoConsulta::Concluir, e);
    ASSERT_TRUE(f) << i;
    EXPECT_EQ(f.Mensagem, esperado[i]);
    switch (i) {
      case 0: e.Procedimentos = 1; break;
      case 1: e.AvaliacaoVazia = false; break;
      case 2: e.PlanoVazio = false; break;
      case 3: e.TemDiagnostico = true; break;
      case 4: e.ESUSCompleto = true; break;
      default: e.ProfissionalTriagem = true; break;
    }
  }
  EXPECT_FALSE(VerificaOdonto(TAcaoConsulta::Concluir, e));
  // On the e-SUS tab its own check runs: no message of the conclusion's.
  TEstadoOdonto aba = e;
  aba.ESUSCompleto = false;
  aba.AbaESUSAtiva = true;
  EXPECT_EQ(VerificaOdonto(TAcaoConsulta::Concluir, aba).Etapa, TEtapaConsulta::ESUS);
  EXPECT_TRUE(VerificaOdonto(TAcaoConsulta::Concluir, aba).Mensagem.empty());
  // Saving asks only for the texts, with their own words.
  EXPECT_EQ(VerificaOdonto(TAcaoConsulta::Salvar, tudo).Mensagem, "Informe a \"Descrição do Atendimento\". É obrigatório!");
  TEstadoOdonto plano = tudo;
  plano.AvaliacaoVazia = false;
  EXPECT_EQ(VerificaOdonto(TAcaoConsulta::Salvar, plano).Mensagem, "Informe a \"Conduta Médica\". É obrigatório!");
  plano.PlanoVazio = false;
  EXPECT_FALSE(VerificaOdonto(TAcaoConsulta::Salvar, plano));
}
