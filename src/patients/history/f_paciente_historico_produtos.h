// TfrmPaciente_Historico_Produtos: the medications a patient took out, newest first,
// with the date of the next release (PROXIMA); printed as "LISPRODPAC".
#pragma once

#include <string>

#include "patients/history/f_historico_paciente_base.h"
#include "platform/ui/dbgrid.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmPaciente_Historico_Produtos final : public TfrmHistorico_Paciente_Base {
 public:
  explicit TfrmPaciente_Historico_Produtos(TComponent* owner);

  TClientDataSet cdsHistorico{this, "cdsHistorico"};
  TDataSource dsHistorico{this, "dsHistorico"};
  TDBGrid dbgLista{this, "dbgLista"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TReport repHistorico{this, "repHistorico"};

  // "Liberação": the dispensing date plus the whole days the quantity lasts at the
  // daily dose (dd/mm/yyyy); "???" without a dose.
  static std::string Proxima(TDateTime datas, double quantidade, const std::string& doseDiaria);

  void btnImprimirClick();
  void btnLayoutClick();

 protected:
  void Consulta(int nmatricula) override;
  void FechaResultados() override;
};

TfrmPaciente_Historico_Produtos& frmPaciente_Historico_Produtos();

}  // namespace vel
