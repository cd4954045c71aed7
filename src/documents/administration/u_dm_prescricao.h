// TdmiPrescricao: the print of a sheet's administration schedule (the sheet Ficha of the
// session's unit; Filtro "M" medicines only, "S" services only, anything else all) on the
// default layout of "VEL_PRESCRICAO", or the built-in design when none is stored, to the
// viewer or the printer. The fields keep their values between prints.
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

class TdmiPrescricao : public TDataModule {
 public:
  explicit TdmiPrescricao(TComponent* owner);
  ~TdmiPrescricao() override;

  int Ficha = 0;
  bool DiretoImpressora = false;
  std::string Filtro;

  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TClientDataSet cdsCrono{this, "cdsCrono"};
  TReport relPrescricao{this, "relPrescricao"};

  // Reads the sheet and its schedule (the layout button of the consultation screens
  // loads them the same way).
  void Carrega();
  void Imprimir();
  static std::string_view TemplatePrescricao();

 private:
  std::unique_ptr<report::DataSetPipeline> ppFicha_, ppCrono_, ppCab_;
};

TdmiPrescricao& dmiPrescricao();

}  // namespace vel
