// TfrmFaltas_Paciente: the encounter sheets a patient missed, with their reasons,
// and their print "faltas_pacientes". Callers write the patient's code into
// edPaciente and copy the patient's row into cdsPaciente before showing it.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmFaltas_Paciente final : public TForm {
 public:
  explicit TfrmFaltas_Paciente(TComponent* owner);

  TPanel pnPaciente{this, "pnPaciente"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente"};
  TDBEdit dbeNOME{this, "dbeNOME"};
  TDBGrid dbgHistorico{this, "dbgHistorico"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TDataSource dsPaciente{this, "dsPaciente"};
  TClientDataSet cdsFichas{this, "cdsFichas"};
  TDataSource dsFichas{this, "dsFichas"};
  report::DataSetPipeline ppPaciente{"Paciente", cdsPaciente};
  TReport repFaltas{this, "repFaltas"};

  void UniFormShow();
  void edPacienteExit();
  void btnPesquisa_PacienteClick();
  void btnImprimirClick();

 private:
  std::string TemplateFaltas() const;
};

TfrmFaltas_Paciente& frmFaltas_Paciente();

}  // namespace vel
