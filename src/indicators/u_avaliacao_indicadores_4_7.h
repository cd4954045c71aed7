// The evaluation of one row of indicators 4 to 7 (cytopathology, third doses, the
// hypertensive and the diabetic follow-up) from the row's counts and the period's
// dates, and the merge of a population's parts. Functions of their arguments, so
// that one patient can be evaluated again with a fresh count.
#pragma once

#include <string>
#include <vector>

namespace vel {

class TDataSet;

struct TAvaliacaoIndicador {
  int QtdContar = 0;
  std::string FlgOk;
  std::vector<std::string> Plano;
};

// Indicator 4: a woman counts with at least one cytopathology record.
TAvaliacaoIndicador I4_Avalia(int Citopatologicos, const std::string& DataAte);

// Indicator 5: the third doses found; a child counts with scheme A (Penta and VIP),
// B (Hexa) or C (acellular Penta and hepatitis B). A child outside the numerator
// gets one line per dose still missing.
struct TDoses3 {
  bool Penta = false, Polio = false, Hexa = false, Ace = false, HB = false;
};
TAvaliacaoIndicador I5_Avalia(const TDoses3& d, const std::string& DataAte);

// Indicators 6 and 7: the counts of the last six months of the window (Semestre2 to
// DataAte); a measurement or an HbA1c request, and a consultation.
TAvaliacaoIndicador I6_Avalia(int Afericoes, int Consultas, const std::string& Semestre2, const std::string& DataAte);
TAvaliacaoIndicador I7_Avalia(int Solicitacoes, int Consultas, const std::string& Semestre2, const std::string& DataAte);

// Appends to Destino the rows of Origem whose patient (NMATRICULA) Destino lacks, in
// Origem's order, copying the fields both have whose value is not blank; a patient
// already in Destino keeps her row. Fields only Origem has are dropped.
void UneListas(TDataSet& Destino, TDataSet& Origem);

}  // namespace vel
