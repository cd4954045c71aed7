// TfrmProntuario ".: Prontuário do Paciente": a patient's whole record outside a
// consultation. The user picks the patient (code, or the patient search); "Pesquisa"
// shows the history frame in record mode with the last ten attendances printed; the
// print menu prints the synthetic or the analytic record and the layout menu edits
// their layouts. Opening the screen logs the access to the patient's record. A
// caller may put a patient code into edPaciente before showing it.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfraConsulta_Clinica_Historico;

class TfrmProntuario final : public TForm {
 public:
  explicit TfrmProntuario(TComponent* owner);

  TPanel pnPaciente{this, "pnPaciente"};
  TLabel lbPaciente{this, "lbPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TLabel lbNomePaciente{this, "lbNomePaciente", "Nome"};
  TEdit edNomePaciente{this, "edNomePaciente"};
  TLabel lbNascimento{this, "lbNascimento", "Nascimento"};
  TEdit edNascimento{this, "edNascimento"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TMenuButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TMenuButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnFechar{this, "btnFechar", "Fechar"};
  TPanel pnPrincipal{this, "pnPrincipal"};
  TfraConsulta_Clinica_Historico* FRConsultaClinicaHistorico = nullptr;

  void UniFormAfterShow();
  void btnBusca_PacienteClick();
  // The leave-edit check: the patient of the code, else the search.
  void edPacienteExit();
  void btnPesquisaClick();
  // 1 synthetic, 2 analytic.
  void Imprime(int Tipo);
  void Layout(int Tipo);

 private:
  bool LePaciente();
};

TfrmProntuario& frmProntuario();

}  // namespace vel
