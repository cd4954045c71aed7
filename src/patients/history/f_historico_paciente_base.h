// TfrmHistorico_Paciente_Base: what the appointment, attendance and medication
// histories of a patient share: the patient panel (code, search button, name and,
// where shown, the birth date), the search of a code, and Esc closing the screen.
// A caller that fills edPaciente (with edNome, edNascimento) before showing gets
// the code fixed and the history read at once.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmHistorico_Paciente_Base : public TForm {
 public:
  TfrmHistorico_Paciente_Base(TComponent* owner, std::string name, bool mostraNascimento);

  TPanel pnPaciente{this, "pnPaciente"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TLabel lblNome{this, "lblNome", "Nome"};
  TEdit edNome{this, "edNome"};
  TLabel lblNascimento{this, "lblNascimento", "Nascimento"};
  TEdit edNascimento{this, "edNascimento"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisar"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void UniFormShow();
  void edPacienteExit();
  void btnBusca_PacienteClick();
  void btnPesquisaClick();

 protected:
  // The screen's own query for the patient, into its datasets.
  virtual void Consulta(int nmatricula) = 0;
  virtual void FechaResultados() = 0;
  // The patient's code, 0 when the field holds none.
  int Paciente() const;

 private:
  bool mostraNascimento_;
};

}  // namespace vel
