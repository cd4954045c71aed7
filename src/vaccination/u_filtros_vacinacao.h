// What the vaccination control and scheduling screens share on their forms: the
// list's filter boxes (control number, period, patient, vaccine, "Somente unidade
// atual") with their searches and checks, and the record's patient and age rules.
// The controls are made on the form, under the names the layouts and tests use.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "vaccination/u_consultas_vacinacao.h"

namespace vel {

class TFiltrosTelaVacinacao {
 public:
  explicit TFiltrosTelaVacinacao(TForm& Tela);
  ~TFiltrosTelaVacinacao();
  TFiltrosTelaVacinacao(const TFiltrosTelaVacinacao&) = delete;
  TFiltrosTelaVacinacao& operator=(const TFiltrosTelaVacinacao&) = delete;

 private:
  TForm& tela_;

 public:
  TLabel lblPeriodo{&tela_, "lblPeriodo", "Período (De/Até)"};
  TDateEdit edData1{&tela_, "edData1"};
  TDateEdit edData2{&tela_, "edData2"};
  TLabel lblPaciente{&tela_, "lblPaciente", "Paciente"};
  TEdit edPaciente{&tela_, "edPaciente"};
  TButton btnPesquisa_Paciente{&tela_, "btnPesquisa_Paciente", "..."};
  TLabel lblVacina{&tela_, "lblVacina", "Vacina"};
  TEdit edVacina{&tela_, "edVacina"};
  TButton btnPesquisa_Vacina{&tela_, "btnPesquisa_Vacina", "..."};
  TLabel lblControle{&tela_, "lblControle", "Controle"};
  TEdit edControle{&tela_, "edControle"};
  TCheckBox chUnidadeAtual{&tela_, "chUnidadeAtual", "Somente unidade atual"};

  // False, after the message and with the focus on the box, when a code box holds
  // anything but digits.
  bool Valida();
  // The boxes' values for the list queries (a box that is not a number counts as empty).
  TFiltrosVacinacao Le(bool Agendadas) const;
  // The patient search writes its choice into the Paciente box (then `Apos`, if any).
  std::function<void()> AposPaciente;
};

// The session's current unit.
Variant UnidadeVacinacao();

// The calculated age (IDADE, whole years at DATA) of a vaccination record dataset.
class TClientDataSet;
class TDataSet;
void LigaIdadeVacinacao(TClientDataSet& Registro);

// Leaving the patient code of a record: read; unknown, the patient search (its
// choice taken); inactive, the message and false; known, its name and birth date
// taken. True when nothing refuses the patient.
bool SaidaPacienteVacinacao(TDataSet& Registro);
// The patient search for a record: the chosen patient's number, name and birth date.
bool EscolhePacienteVacinacao(TDataSet& Registro);

}  // namespace vel
