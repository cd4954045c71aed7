// TdmiOculos: the print of one glasses prescription of the consultation (Ficha of
// the session's unit, AnoReceita, CodigoReceita) on the stored layout
// "VEL_PRONTUARIO_OCULOS" or the built-in design, to the viewer or the printer.
// Nothing prints while the consultation lists no prescription (cdsXOculos).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/db/clientdataset.h"
#include "platform/ui/form.h"
#include "reports/framework/u_report.h"

namespace vel::report {
class DataSetPipeline;
}

namespace vel {

class TdmiOculos : public TDataModule {
 public:
  explicit TdmiOculos(TComponent* owner);
  ~TdmiOculos() override;

  std::string Ficha, AnoReceita, CodigoReceita;
  bool DiretoImpressora = false;

  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TClientDataSet cdsOculos{this, "cdsOculos"};
  TReport relOculos{this, "relOculos"};

  void Imprimir();
  // Reads the sheet and the prescription and loads the layout; the report that
  // prints them.
  TReport& Prepara();
  static std::string_view TemplateOculos();

 private:
  std::unique_ptr<report::DataSetPipeline> ppFicha_, ppOculos_, ppCab_;
};

TdmiOculos& dmiOculos();

}  // namespace vel
