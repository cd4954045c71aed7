// The patient of the vaccination cards and of the vaccines of a patient: the
// Paciente box with its search, the name and birth date (read-only), and the rules
// of leaving the box (an unknown number is refused with "Número de matrícula
// inválido!"). The controls are made on the form, on its panel pnPaciente.
#pragma once

#include <functional>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vel {

class TPacienteCartao {
 public:
  explicit TPacienteCartao(TForm& Tela);
  ~TPacienteCartao();
  TPacienteCartao(const TPacienteCartao&) = delete;
  TPacienteCartao& operator=(const TPacienteCartao&) = delete;

 private:
  TForm& tela_;

 public:
  TLabel lblPaciente{&tela_, "lblPaciente", "Paciente"};
  TEdit edPaciente{&tela_, "edPaciente"};
  TButton btnPesquisa_Paciente{&tela_, "btnPesquisa_Paciente", "..."};
  TLabel lblNOME{&tela_, "lblNOME", "Nome"};
  TDBEdit dbeNOME{&tela_, "dbeNOME"};
  TLabel lblDATANASCIMENTO{&tela_, "lblDATANASCIMENTO", "Nascimento"};
  TDBEdit dbeDATANASCIMENTO{&tela_, "dbeDATANASCIMENTO"};
  TClientDataSet cdsPaciente{&tela_, "cdsPaciente"};
  TDataSource dsPaciente{&tela_, "dsPaciente"};

  // Places the controls on the form's panel "pnPaciente" (after the form's own layout).
  void Dispoe();
  // Reads the patient (TCadsocial kind 2); false, the list closed, when there is none.
  bool Carrega(int Matricula);
  bool Carregado() const { return cdsPaciente.Active() && !cdsPaciente.IsEmpty(); }
  int Matricula() const;
  // Leaving the box: a known number is loaded (then AoCarregar), an unknown one is
  // refused with the message (then AoRecusar) and the box takes the focus again; an
  // empty box closes the patient (then AoRecusar).
  void Saida();
  // The patient search; its choice goes into the box, then the box's exit rule.
  void Pesquisa();
  // The control screen's list of the patient, with the scheduled doses or not; false,
  // after "Primeiro informe o paciente!", without a patient.
  bool AbreLancamentos(bool Agendadas);
  std::function<void()> AoCarregar, AoRecusar;
};

}  // namespace vel
