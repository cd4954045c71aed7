// The growth chart: ages in months, the chart of an age, the places of a BMI and
// an age on each chart, the BMI from heights as typed, a painted marker, and the
// screen opened by the triage with the child's earlier visits.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/report/picture.h"
#include "programmes/growth/u_grafico_crescimento.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

using G = TGraficoCrescimento;

TEST(Crescimento, MonthsOf30Point4375DaysAndTheChartOfTheAge) {
  const TDateTime n = EncodeDate(2024, 1, 1);
  // Days are divided by 30.4375 and the fraction dropped: 365 gives 11.99 and so 11, 366 gives
  // 12.02 and so 12, while 730.5 and 1826.25 are exactly 24 and 60.
  const std::pair<double, int> casos[] = {{0, 0}, {30, 0}, {31, 1}, {365, 11}, {366, 12}, {730.5, 24}, {1826.25, 60}};
  for (auto [dias, meses] : casos) {
    EXPECT_EQ(MesesDeIdade(n, n + dias), meses) << dias;
    // Swapping the two dates gives the same count.
    EXPECT_EQ(MesesDeIdade(n + dias, n), meses) << dias;
  }
  // The first argument is true for a girl. Month 59 still belongs to the first pair of charts,
  // month 60 to the second.
  EXPECT_EQ(EscolheGrafico(false, 59), G::Masculino5);
  EXPECT_EQ(EscolheGrafico(true, 59), G::Feminino5);
  EXPECT_EQ(EscolheGrafico(false, 60), G::Masculino19);
  EXPECT_EQ(EscolheGrafico(true, 60), G::Feminino19);
  // Halves go to the even neighbour: 322.5 down to 322, 323.5 up to 324.
  EXPECT_EQ(ArredondaPar(322.5), 322);
  EXPECT_EQ(ArredondaPar(323.5), 324);
  EXPECT_EQ(ArredondaPar(278.1), 278);
}

TEST(Crescimento, PlacesOfBmiAndAgeOnEachChart) {
  struct Caso {
    G g;
    int meses;
    double imc;
    // -10 marks a value without a place on the chart, such as a BMI of 40 on Masculino19 or age 0
    // on Masculino5. The other coordinate is still worked out.
    int esquerda, topo;
  } casos[] = {
      {G::Masculino5, 24, 16, 390, 277},  {G::Feminino5, 24, 16, 390, 277},    {G::Masculino19, 120, 18, 353, 399},
      {G::Feminino19, 120, 18, 353, 398}, {G::Masculino19, 120, 40, 353, -10}, {G::Masculino5, 0, 16, -10, 277},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(EsquerdaDosMeses(k.g, k.meses), k.esquerda) << k.meses;
    EXPECT_EQ(TopoDoIMC(k.g, k.imc), k.topo) << k.imc;
  }
}

TEST(Crescimento, HeightsAsTypedGiveTheSameBmi) {
  // "110" has to be read as centimetres, and comma and point both as the decimal sign, so that
  // each spelling is 1.10 m: 20 / 1.21 = 16.528, shown as 16,53.
  for (const char* a : {"110", "1,10", "1,1", "1.10"}) {
    std::optional<double> m = LeAlturaMetros(a);
    ASSERT_TRUE(m) << a;
    EXPECT_EQ(TextoIMC(20, *m), "16,53") << a;
  }
  // One metre written back as "1" is still one metre, not one centimetre.
  for (const char* a : {"1,00", "1"}) EXPECT_EQ(TextoIMC(20, *LeAlturaMetros(a)), "20,00") << a;
  EXPECT_FALSE(LeAlturaMetros("um metro"));
  EXPECT_FALSE(LeDecimal(""));
  // A zero weight or height gives an empty text, with no division by zero.
  EXPECT_EQ(TextoIMC(0, 1.1), "");
  EXPECT_EQ(TextoIMC(20, 0), "");
}

TEST(Crescimento, MarkersArePaintedWhereTheirPanelsStand) {
  const std::string base = DesenhaGrafico(G::Masculino5);
  report::Picture b = report::Picture::FromPng(base);
  EXPECT_EQ(b.Width(), 971);
  EXPECT_EQ(b.Height(), 594);
  report::Picture p =
      report::Picture::FromPng(PintaMarcadores(base, {{390, 277, true}, {500, 300, false}, {-10, 300, false}}));
  // The dot's centre: the panel's place, 2 left and 3 up, plus half its size.
  report::Color atual = p.PixelAt(393, 279), antes = p.PixelAt(503, 302);
  // The marker flagged true is red, the one flagged false blue.
  EXPECT_GT(atual.r, 200);
  EXPECT_LT(atual.g, 60);
  EXPECT_LT(antes.r, 60);
  EXPECT_GT(antes.b, 180);
  EXPECT_EQ(p.PixelAt(3, 299), b.PixelAt(3, 299));
}

TEST(Crescimento, TriageOpensTheChartWithTheEarlierVisits) {
  // The fixed date makes 01/01/2027 a future birth and settles the age checked below. It is set
  // before the session starts and outlives it.
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(10, 0, 0));
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // Opened by hand, the checks come first.
  c->Run([] { AbreTela(TPedidoTela{"", "frmCrescimento", 0}, "Gráfico"); });
  ASSERT_EQ(c->TopForm(), "frmCrescimento");
  EXPECT_EQ(c->Text("frmCrescimento"), ".: Grafico de Crescimento");
  struct Passo {
    const char *campo, *texto, *mensagem;
  } passos[] = {{"edNascimento", "", "Informe a data de nascimento da criança!"},
                {"edNascimento", "31/02/2024", "Data de nascimento inválida!"},
                {"edNascimento", "01/01/2027", "O nascimento não pode ser maior que a data atual!"},
                {"edNascimento", "03/10/2022", "Informe o peso da criança!"},
                {"edPeso", "16", "Informe a altura da criança!"},
                {"edAltura", "um", "A altura informada não é um número válido!"}};
  // The fields keep what earlier steps typed, so each step reaches one check further: the valid
  // date of the fourth exposes the weight check, the weight 16 then the height check. The order of
  // the rows matters.
  for (const Passo& p : passos) {
    c->Type(p.campo, p.texto);
    c->Click("btnCalcular");
    EXPECT_EQ(c->MessageText(), p.mensagem) << p.texto;
    test::FechaMensagens(*c);
  }
  c->Click("btnSair");

  c->Run([] {
    TPedidoTela p{"", "frmCrescimento", 1};
    p.Com("Matricula", Variant(119))
        .Com("DATANASCIMENTO", Variant::FromDate(EncodeDate(2022, 10, 3)))
        .Com("PESO", Variant("16,2"))
        .Com("ESTATURA", Variant("1,04"))
        .Com("SEXO", Variant("F"));
    AbreTela(p, "Gráfico");
  });
  ASSERT_EQ(c->TopForm(), "frmCrescimento");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  // From 03/10/2022 to 17/12/2026 are 1536 days, and 1536 / 30.4375 = 50.46 gives 50. Being under
  // 60 with SEXO "F" selects Feminino5; 16.2 / (1.04 * 1.04) gives the 14,98.
  EXPECT_EQ(c->Text("lblMeses"), "50");
  EXPECT_EQ(c->Text("edIMC"), "14,98");
  EXPECT_TRUE(c->ReadOnly("edNascimento"));
  EXPECT_TRUE(c->Visible("pnFeminino5"));
  EXPECT_TRUE(c->Visible("pnLegenda"));
  // Three earlier weighed visits, blue dots with their data as hints.
  for (const char* p : {"pnHistorico1", "pnHistorico2", "pnHistorico3"}) EXPECT_TRUE(c->Visible(p)) << p;
  EXPECT_EQ(c->Find("pnHistorico4"), nullptr);
  // rfind from position 0 tests the start of the hint only, so the text after the date is left
  // open.
  EXPECT_EQ(c->Get("pnHistorico1").props.value("hint", std::string()).rfind("05/10/2023 - ", 0), 0u);
  c->Click("btnSair");
}

}  // namespace
