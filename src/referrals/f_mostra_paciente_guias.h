// TfrmMostra_Paciente_Guias: the referral guides and the requests of one patient,
// one line per requested service, in request or schedule order, optionally only
// the scheduled ones. The caller puts the patient's code in edPaciente.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

// The statement of one kind ('S' requests, else guides) of a patient's lines.
std::string SQLPacienteGuias(char Tipo, bool SoAgendados, int Ordem);

class TfrmMostra_Paciente_Guias final : public TForm {
 public:
  explicit TfrmMostra_Paciente_Guias(TComponent* owner);
  ~TfrmMostra_Paciente_Guias() override;

  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lbPaciente{this, "lbPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TSpeedButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TEdit edNomePaciente{this, "edNomePaciente"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TCheckBox chAgendados{this, "chAgendados", "Mostrar apenas agendados"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TLabel lbGuias{this, "lbGuias", "Encaminhamentos"};
  TClientDataSet cdsGuias{this, "cdsGuias"};
  TDataSource dsGuias{this, "dsGuias"};
  TDBGrid dbgGUIA{this, "dbgGUIA"};
  TLabel lbSADT{this, "lbSADT", "Solicitações"};
  TClientDataSet cdsSolic{this, "cdsSolic"};
  TDataSource dsSolic{this, "dsSolic"};
  TDBGrid dbgSADT{this, "dbgSADT"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void Pesquisa();

 private:
  // The patient of the edit: its name, or the search when unknown.
  void SaidaPaciente();
  void BuscaPaciente();
};

TfrmMostra_Paciente_Guias& frmMostra_Paciente_Guias();

}  // namespace vel
