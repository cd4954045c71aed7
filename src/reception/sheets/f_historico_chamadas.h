// TfrmHistorico_Chamadas: every call of one sheet of the working unit on the call
// panel, newest first, with where it came from and whether the panel showed it;
// "Imprimir" prints the list (stored "LIS_CHAMADAS" or the built-in one).
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

// The list of a sheet's calls [CD_UNIDADE, NFICHA]: one row without call columns
// for a sheet never called.
std::string SQLHistoricoChamadas();

class TfrmHistorico_Chamadas final : public TForm {
 public:
  explicit TfrmHistorico_Chamadas(TComponent* owner);

  TPanel pnCabecalho{this, "pnCabecalho"};
  TEdit edFicha{this, "edFicha"};
  TEdit edPaciente{this, "edPaciente"};
  TClientDataSet cdsHistorico{this, "cdsHistorico"};
  TDataSource dsHistorico{this, "dsHistorico"};
  TDBGrid dbgHistorico{this, "dbgHistorico"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnOk{this, "btnOk", "OK"};
  TReport repLista{this, "repLista"};

  std::string NFICHA;

  void btnImprimirClick();

 private:
  void FormShow();
  report::DataSetPipeline ppCab_;
};

TfrmHistorico_Chamadas& frmHistorico_Chamadas();

}  // namespace vel
