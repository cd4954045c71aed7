// The evaluation of one pregnancy of indicators 1 to 3: from the row's DUM, micro-area
// and registration sending, and the per-patient counts of the indicator's lists, the
// counts, the numerator flag and the advice lines for the health team. Functions of
// their arguments, so that a patient can be evaluated again with fresh counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/datetime.h"

namespace vel {

class TDataSet;

// A count list read by key: NMATRICULA -> the list's count (absent: none).
using TContagens = std::unordered_map<int64_t, int>;
// The list's rows (NMATRICULA and the count column) as a map; the first row of a patient wins.
TContagens LeContagens(TDataSet& Lista, const char* Coluna);
int ContagemDe(const TContagens& Lista, int64_t Matricula);

struct TGestante {
  int64_t Matricula = 0;
  std::optional<TDateTime> DUM;  // a row without one gives its advice without a date
  std::string Microarea;
  std::string EnvioESUS;  // the registration's sending date as text ("" not sent)
};

struct TAvaliacaoGestante {
  int Qtd1 = 0, Qtd2 = 0;  // 1: early and all consultations; 2: syphilis and HIV; 3: dental (Qtd1)
  int QtdContar = 0;
  std::string FlgOk;
  std::vector<std::string> Plano, PlanoDenominador;
};

TAvaliacaoGestante I1_Avalia(const TGestante& g, const TContagens& Ate20, const TContagens& Consultas);
TAvaliacaoGestante I2_Avalia(const TGestante& g, const TContagens& Sifilis, const TContagens& HIV);
TAvaliacaoGestante I3_Avalia(const TGestante& g, const TContagens& Odontologicas);
// What the registration lacks: the micro-area, the sending to e-SUS.
std::vector<std::string> PlanoDenominador(const TGestante& g);
// The lines separated by one empty line, or Ok when there is none.
std::string TextoPlano(const std::vector<std::string>& Linhas, const std::string& Ok);

// The percentage of a tile, "45,67"; "0,00" without a denominator.
std::string Percentual(double Numerador, double Denominador);

}  // namespace vel
