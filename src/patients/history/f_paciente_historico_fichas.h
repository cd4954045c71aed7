// TfrmPaciente_Historico_Fichas: a patient's attendances (encounter sheets with their
// absence reasons, diagnostic-service records, production without a sheet and
// hospitalisations), newest first; printed as "LISFAPAC".
#pragma once

#include "patients/history/f_historico_paciente_base.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/dbgrid.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmPaciente_Historico_Fichas final : public TfrmHistorico_Paciente_Base {
 public:
  explicit TfrmPaciente_Historico_Fichas(TComponent* owner);

  TClientDataSet cdsHistorico{this, "cdsHistorico"};
  TDataSource dsHistorico{this, "dsHistorico"};
  TDBGrid dbgLista{this, "dbgLista"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TClientDataSet cdsPacienteRel{this, "cdsPacienteRel"};
  report::DataSetPipeline ppPaciente{"Paciente", cdsPacienteRel};
  TReport repHistorico{this, "repHistorico"};

  void btnImprimirClick();
  void btnLayoutClick();

 protected:
  void Consulta(int nmatricula) override;
  void FechaResultados() override;
};

TfrmPaciente_Historico_Fichas& frmPaciente_Historico_Fichas();

}  // namespace vel
