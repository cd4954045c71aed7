// TfrmRel_Ficha_Familiar: prints the family record sheet of one patient's household.
// The caller sets the household key (edSegmento ... edFamilia), the patient in both
// patient groups and disables them; "Imprimir" prints "PRONTUÁRIO DA FAMÍLIA" from
// the household row or, when the key has none, from the first member's address.
// The household row is never saved here.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmRel_Ficha_Familiar final : public TForm {
 public:
  explicit TfrmRel_Ficha_Familiar(TComponent* owner);

  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroArea{this, "edMicroArea"};
  TEdit edFamilia{this, "edFamilia"};
  TGroupBox gbPacienteDe{this, "gbPacienteDe"};
  TEdit edPaciente_De{this, "edPaciente_De"};
  TButton btnBusca_Paciente_De{this, "btnBusca_Paciente_De", "..."};
  TEdit edNomePaciente_De{this, "edNomePaciente_De"};
  TGroupBox gbPacienteAte{this, "gbPacienteAte"};
  TEdit edPaciente_Ate{this, "edPaciente_Ate"};
  TButton btnBusca_Paciente_Ate{this, "btnBusca_Paciente_Ate", "..."};
  TEdit edNomePaciente_Ate{this, "edNomePaciente_Ate"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  TClientDataSet cdsMembros{this, "cdsMembros"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  report::DataSetPipeline ppFamilia{"Familia", cdsMembros};  // on the session's cdsFamilia (constructor)
  report::DataSetPipeline ppMembros{"Membros", cdsMembros};
  TReport repProntuario{this, "repProntuario"};

  void UniFormShow();
  void btnImprimirClick();
  void btnLayoutClick();
  void btnBusca_Paciente_DeClick();
  void btnBusca_Paciente_AteClick();
  void edPaciente_DeExit();
  void edPaciente_AteExit();

 private:
  void BuscaPaciente(TEdit& codigo, TEdit& nome);
  void ValidaPaciente(TEdit& codigo, TEdit& nome);
};

TfrmRel_Ficha_Familiar& frmRel_Ficha_Familiar();

}  // namespace vel
