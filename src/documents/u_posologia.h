// The posology assistant's arithmetic: the text of a dosing scheme and the quantity
// to dispense, from what its controls hold. Pure, so that the screen and the tests
// share one road.
#pragma once

#include <string>

namespace vel {

struct TEsquemaPosologia {
  std::string Dose;           // free text: "1", "1/2", "0,5", "2 gotas"
  std::string Unidade;        // UNID1 of the product; blank: "unidade"
  char Tipo = 'I';            // FLG_FREQUENCIA: I interval, F frequency, P period
  std::string Intervalo;      // FLG_INTERVALO "02" ... "24"
  std::string Vezes;          // FLG_VEZES "01" ... "06"
  std::string Periodo;        // PERIODO, as typed
  char TipoPeriodo = 'D';     // FLG_PERIODO: D days, S weeks, M months, I indefinite
  char Turno = 'M';           // FLG_TURNO: M morning, T afternoon, N night
  std::string Tratamento;     // TRATAMENTO, as typed
  char TipoTratamento = 'D';  // FLG_TRATAMENTO: D, S, M, I
  bool Continuo = false;      // FLG_CONTINUO "S"
};

struct TPosologiaMontada {
  std::string Texto;
  int Quantidade = 0;
};

TPosologiaMontada MontaPosologia(const TEsquemaPosologia& e);

// The combos' display texts for the stored codes (empty for an unknown code).
std::string TextoIntervalo(const std::string& Codigo);  // "08" -> "8 horas"
std::string TextoVezes(const std::string& Codigo);      // "03" -> "3 vezes"
std::string TextoUnidadeTempo(char Codigo);             // 'D' -> "dia(s)"
std::string TextoTurno(char Codigo);                    // 'N' -> "Noite"
// A dose as a number: fractions ("1/2", "1 1/2") and decimal commas count; other
// texts count their digits, 1 without any.
double ValorDose(const std::string& Dose);

}  // namespace vel
