// The BMI-for-age charts of the growth screen: the age in months, the chart of a
// sex and age, the pixel places of a BMI and an age on each chart, the BMI from a
// weight and a height as typed, and the chart pictures themselves (reference
// curves drawn over the plot areas the places fall in).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/datetime.h"

namespace vel {

enum class TGraficoCrescimento { Masculino5, Feminino5, Masculino19, Feminino19 };

// Whole months between the two moments, a month counting 30.4375 days.
int MesesDeIdade(TDateTime Nascimento, TDateTime Data);
// The integer nearest to x, a half going to the even neighbour.
int ArredondaPar(double x);
// The 0-5 chart below 60 months, the 5-19 chart from 60 months on.
TGraficoCrescimento EscolheGrafico(bool Feminino, int Meses);
bool GraficoAte5Anos(TGraficoCrescimento g);
// The marker's top and left on the chart; -10 (hidden) outside the plot area.
constexpr int kForaDoGrafico = -10;
int TopoDoIMC(TGraficoCrescimento g, double IMC);
int EsquerdaDosMeses(TGraficoCrescimento g, int Meses);

// A decimal number typed with a decimal comma (a point is read the same).
std::optional<double> LeDecimal(const std::string& Texto);
// A height in metres: "1,10", "1,1" and "1,00" as metres, "110" as centimetres;
// any value above 3 is taken as centimetres.
std::optional<double> LeAlturaMetros(const std::string& Texto);
// The BMI with two decimals ("16,53"); empty when weight or height is not above 0.
std::string TextoIMC(double PesoKg, double AlturaM);

// The chart picture, its size as the screen shows it (971 x 594 and so on), as PNG.
struct TTamanho {
  int largura, altura;
};
TTamanho TamanhoGrafico(TGraficoCrescimento g);
std::string DesenhaGrafico(TGraficoCrescimento g);
// The chart with markers painted: each at its panel's place, 2 pixels left and 3
// above (earlier visits blue, the current one red); hidden places are skipped.
struct TMarcadorGrafico {
  int esquerda, topo;
  bool atual;
};
std::string PintaMarcadores(const std::string& GraficoPng, const std::vector<TMarcadorGrafico>& Marcadores);

}  // namespace vel
