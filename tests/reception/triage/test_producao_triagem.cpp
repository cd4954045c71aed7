// The automatic production rows of a triage as one table of cases, run with the
// parameters of both screens that record vital signs, and the HIPERDIA limits.
#include <gtest/gtest.h>

#include "reception/triage/u_producao_triagem.h"

using namespace vel;
using L = TLinhaAutomatica;
using G = TGatilhoProducao;

namespace {

// A triage with every measurement present and both codes filled in. The cases take away or change
// one thing at a time, so an expected row that vanishes points to that single condition.
TSinaisTriagem Completo() {
  TSinaisTriagem s;
  s.peso = s.altura = s.temperatura = s.pressao1 = s.pressao2 = s.glicemia = s.risco = true;
  s.profissional = "0000001";
  s.especialidade = "002";
  return s;
}

}  // namespace

TEST(ProducaoTriagem, AutomaticRowsAsATable) {
  TParametrosProducao triagem;  // the triage screen: the risk row asks for the specialty
  TParametrosProducao acolhimento;
  // This is the only difference between the two screens. Without a specialty, the risk trigger
  // gives no row for the triage and one row under "090" for the other screen.
  acolhimento.RiscoExigeEspecialidade = false;
  struct Caso {
    const char* nome;
    G gatilho;
    std::function<void(TSinaisTriagem&, TParametrosProducao&)> ajusta;
    std::vector<std::string> existentes;
    // The two lists stay separate even where they are equal, so a case can state a difference
    // between the screens.
    std::vector<L> triagem, acolhimento;  // expected with each screen's parameters
  };
  // The order is part of the expectation, because whole vectors are compared. With APS false only
  // 0101040024 remains of these four; with Sinais false it is the only one that goes.
  const std::vector<L> medidas = {
      {"0101040024", "002"}, {"0301100250", "002"}, {"0101040075", "002"}, {"0101040083", "002"}};
  // Rows already in existentes are left out one by one and do not block the others. A filled
  // tipoCih stops the measurements but not the risk row. A missing specialty stops the
  // measurements too, whereas pressure falls back to "090"; pressure also needs both of its
  // values, so one alone gives nothing. The save trigger joins measurements, pressure and glucose
  // in that order and leaves the risk row out, although the risk is filled in.
  const Caso casos[] = {
      {"medidas", G::Medidas, [](TSinaisTriagem&, TParametrosProducao&) {}, {}, medidas, medidas},
      {"medidas já lançadas não se repetem",
       G::Medidas,
       [](TSinaisTriagem&, TParametrosProducao&) {},
       {"0101040024", "0101040075"},
       {{"0301100250", "002"}, {"0101040083", "002"}},
       {{"0301100250", "002"}, {"0101040083", "002"}}},
      {"plano com TIPO_CIH: nada de medidas",
       G::Medidas,
       [](TSinaisTriagem& s, TParametrosProducao&) { s.tipoCih = 1; },
       {},
       {},
       {}},
      {"Sinais_APS sem 0301100250 no cadastro",
       G::Medidas,
       [](TSinaisTriagem&, TParametrosProducao& p) { p.APS = false; },
       {},
       {{"0101040024", "002"}},
       {{"0101040024", "002"}}},
      {"Sinais_Vitais desligado",
       G::Medidas,
       [](TSinaisTriagem&, TParametrosProducao& p) { p.Sinais = false; },
       {},
       {{"0301100250", "002"}, {"0101040075", "002"}, {"0101040083", "002"}},
       {{"0301100250", "002"}, {"0101040075", "002"}, {"0101040083", "002"}}},
      {"sem especialidade: medidas não",
       G::Medidas,
       [](TSinaisTriagem& s, TParametrosProducao&) { s.especialidade = ""; },
       {},
       {},
       {}},
      {"pressão",
       G::Pressao,
       [](TSinaisTriagem&, TParametrosProducao&) {},
       {},
       {{"0301100039", "002"}},
       {{"0301100039", "002"}}},
      {"pressão sem especialidade: 090",
       G::Pressao,
       [](TSinaisTriagem& s, TParametrosProducao&) { s.especialidade = ""; },
       {},
       {{"0301100039", "090"}},
       {{"0301100039", "090"}}},
      {"só uma pressão", G::Pressao, [](TSinaisTriagem& s, TParametrosProducao&) { s.pressao2 = false; }, {}, {}, {}},
      {"glicemia sem especialidade: a configurada",
       G::Glicemia,
       [](TSinaisTriagem& s, TParametrosProducao& p) {
         s.especialidade = "";
         // A value unlike the "090" of the pressure case, to prove that the fallback specialty of
         // the glucose row is read from the parameters.
         p.EspecPadrao = "123";
       },
       {},
       {{"0214010015", "123"}},
       {{"0214010015", "123"}}},
      {"escuta",
       G::Especialidade,
       [](TSinaisTriagem&, TParametrosProducao&) {},
       {},
       {{"0301040079", "002"}},
       {{"0301040079", "002"}}},
      {"escuta sem nome no cadastro",
       G::Especialidade,
       [](TSinaisTriagem&, TParametrosProducao& p) { p.EscutaComNome = false; },
       {},
       {},
       {}},
      {"risco, mesmo com plano",
       G::Risco,
       [](TSinaisTriagem& s, TParametrosProducao&) { s.tipoCih = 3; },
       {},
       {{"0301060118", "002"}},
       {{"0301060118", "002"}}},
      {"risco sem especialidade",
       G::Risco,
       [](TSinaisTriagem& s, TParametrosProducao&) { s.especialidade = ""; },
       {},
       {},
       {{"0301060118", "090"}}},
      {"risco sem 0301060118 no cadastro",
       G::Risco,
       [](TSinaisTriagem&, TParametrosProducao& p) { p.LancaClassificacao = false; },
       {},
       {},
       {}},
      {"risco com as opções desligadas",
       G::Risco,
       [](TSinaisTriagem&, TParametrosProducao& p) { p.ProcClassificacao = false; },
       {},
       {},
       {}},
      {"sem profissional nada", G::Salvar, [](TSinaisTriagem& s, TParametrosProducao&) { s.profissional = ""; }, {}, {}, {}},
      {"salvar: medidas, pressão e glicemia",
       G::Salvar,
       [](TSinaisTriagem&, TParametrosProducao&) {},
       {"0301100250"},
       {{"0101040024", "002"}, {"0101040075", "002"}, {"0101040083", "002"}, {"0301100039", "002"}, {"0214010015", "002"}},
       {{"0101040024", "002"}, {"0101040075", "002"}, {"0101040083", "002"}, {"0301100039", "002"}, {"0214010015", "002"}}},
  };
  for (const Caso& c : casos) {
    for (bool tri : {true, false}) {
      // Signs and parameters are rebuilt for each screen because ajusta modifies them. It runs
      // after the screen's parameters are chosen, so the same change is applied on top of both
      // sets.
      TSinaisTriagem s = Completo();
      TParametrosProducao p = tri ? triagem : acolhimento;
      c.ajusta(s, p);
      EXPECT_EQ(ProcedimentosAutomaticos(c.gatilho, s, p, c.existentes), tri ? c.triagem : c.acolhimento)
          << c.nome << (tri ? " (triagem)" : " (acolhimento)");
    }
  }
}

TEST(ProducaoTriagem, HiperdiaLimits) {
  // With the second value at 0, only the first can raise the alert. It does so in two separate
  // bands, from 15 to 99 and from 141 to 998. The values here are the nearest whole numbers
  // outside them, plus 0, so 100 to 140 stays quiet between the bands.
  for (double p : {14.0, 100.0, 140.0, 999.0, 0.0}) EXPECT_FALSE(AlertaHiperdia(p, 0)) << p;
  for (double p : {15.0, 99.0, 141.0, 998.0}) EXPECT_TRUE(AlertaHiperdia(p, 0)) << p;
  // 120 lies in the quiet range of the first value, so the second decides alone: 100 is still
  // accepted and 101 raises the alert.
  EXPECT_FALSE(AlertaHiperdia(120, 100));
  EXPECT_TRUE(AlertaHiperdia(120, 101));
}
