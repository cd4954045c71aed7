// TfrmFichas_Paciente: every attendance of one patient across the municipality
// (encounter sheets, SADT requests, production without a sheet, hospitalisations),
// with or without absences, and its print ("rpt_fichas_paciente", stored layout
// "LISFAPAC" or the built-in one). Callers put the patient's number into edPaciente
// and the patient's row into cdsPaciente before showing it.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmFichas_Paciente final : public TForm {
 public:
  explicit TfrmFichas_Paciente(TComponent* owner);

  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TDataSource dsPaciente{this, "dsPaciente"};
  TClientDataSet cdsFichas{this, "cdsFichas"};
  TDataSource dsFichas{this, "dsFichas"};
  report::DataSetPipeline ppFichas{"Fichas", cdsFichas};
  report::DataSetPipeline ppPaciente{"Paciente", cdsPaciente};
  TReport repFichas{this, "repFichas"};

  TPanel pnPaciente{this, "pnPaciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TDBEdit dbeNOME{this, "dbeNOME"};
  TCheckBox chFaltas{this, "chFaltas", "Considerar Faltas"};
  TDBGrid dbgFichas{this, "dbgFichas"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void UniFormShow();
  void edPacienteExit();
  void btnImprimirClick();

 private:
  std::string TemplateFichas() const;
};

TfrmFichas_Paciente& frmFichas_Paciente();

}  // namespace vel
