// TdmiPrescricaoFicha: the prints of a sheet's prescription form: its schedule list
// (cdsImp, filtered as the screen shows it) on "RCRONOPM", or with tabSelecionada
// "tsHistorico" its history list (cdsLisPres) on "RLISPM"; the sheet in cdsPos. The
// caller fills the three copies; a stored default layout replaces the built-in design.
#pragma once

#include <memory>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/form.h"
#include "reports/framework/u_report.h"

namespace vel::report {
class DataSetPipeline;
}

namespace vel {

class TdmiPrescricaoFicha : public TDataModule {
 public:
  explicit TdmiPrescricaoFicha(TComponent* owner);
  ~TdmiPrescricaoFicha() override;

  std::string tabSelecionada, Filtro;

  TClientDataSet cdsImp{this, "cdsImp"};
  TClientDataSet cdsPos{this, "cdsPos"};
  TClientDataSet cdsLisPres{this, "cdsLisPres"};
  TReport repCrono{this, "repCrono"};
  TReport repLista{this, "repLista"};

  void Imprimir();

 private:
  std::unique_ptr<report::DataSetPipeline> ppCrono_, ppFicha_, ppLista_, ppCab_, ppCabL_, ppFichaL_;
};

TdmiPrescricaoFicha& dmiPrescricaoFicha();

}  // namespace vel
