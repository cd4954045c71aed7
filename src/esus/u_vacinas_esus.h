// The vaccination entries of an encounter's e-SUS complement (FICHAATENDIMENTO_VACINA
// in dmVel.cdsFAVac): a dose given in this encounter or a dose the patient had
// before, each checked in its order before a row is added. The consultation frame
// and the attendance form share them; Formulario holds where the form differs
// (the history and ten-row checks of a current dose, the optional manufacturer of a
// previous one).
#pragma once

#include <optional>
#include <string>

#include "platform/core/datetime.h"

namespace vel {

class TClientDataSet;
class TDataSet;

// A choice of a list: its code and shown text; missing when nothing is chosen or
// the text is a placeholder ("Informar ...").
struct TEscolhaVacina {
  int Codigo = 0;
  std::string Texto;
  bool Escolhida = false;
  bool Falta() const;
};

struct TDoseAtual {
  TEscolhaVacina Vacina, Estrategia, Dose, Grupo, Via, Local, Fabricante;
  std::string Lote;
};
struct TDoseAnterior {
  TEscolhaVacina Vacina, Dose;
  TDateTime Data = 0;
  std::string Lote, Fabricante;
};

// Why an entry was refused: the message, its icon and the entry that takes the
// focus ("vacina", "estrategia", "dose", "lote", "fabricante", "grupo", "data"; empty none).
struct TRecusaVacina {
  std::string Mensagem;
  int Icone = 0;
  std::string Foco;
};

// Adds the dose to Lista (on the sheet of Ficha: CD_UNIDADE, NFICHA, NMATRICULA,
// DATA); the refusal when a check fails, nothing added.
std::optional<TRecusaVacina> IncluiDoseAtual(TClientDataSet& Lista, TDataSet& Ficha, const TDoseAtual& Dose,
                                             bool Formulario);
std::optional<TRecusaVacina> IncluiDoseAnterior(TClientDataSet& Lista, TDataSet& Ficha, const TDoseAnterior& Dose,
                                                bool Formulario);

// The date ("DD/MM/YYYY") of the patient's dose of that vaccine on another sheet,
// when the dose is one to check (PNI_DOSE.FLG_CHECAR "S"); empty otherwise.
std::string DoseJaTomada(TDataSet& Ficha, int Vacina, int Dose);

// The fixed doses a previous registration offers for a vaccine without doses of its own.
struct TDoseFixa {
  const char* Texto;
  int Codigo;
};
inline constexpr TDoseFixa kDosesFixas[] = {{"1ª DOSE", 1},    {"2ª DOSE", 2}, {"3ª DOSE", 3},
                                            {"4ª DOSE", 4},    {"5ª DOSE", 5}, {"1º REFORÇO", 6},
                                            {"2º REFORÇO", 7}, {"DOSE", 8},    {"ÚNICA", 9}};

inline constexpr int kBCG = 15;
inline constexpr int kMaximoVacinasFicha = 10;

}  // namespace vel
