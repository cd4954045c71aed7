// TdmiAtestado: the print of one medical certificate of the session's unit, with
// its sheet (the stored default layout of "VEL_ATESTADO", else the built-in design),
// to the viewer or the printer, and its PDF, kept in the stored-PDF folder as
// ATESTADO_<unit>-<sheet>-<certificate>.pdf and in ATESTADO_PDF for the signature.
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

class TdmiAtestado : public TDataModule {
 public:
  explicit TdmiAtestado(TComponent* owner);
  ~TdmiAtestado() override;

  std::string Ficha, Atestado;
  bool DiretoImpressora = false;

  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TClientDataSet cdsFAAte{this, "cdsFAAte"};
  TClientDataSet cdsESUS{this, "cdsESUS"};
  TClientDataSet cdsCidFic{this, "cdsCidFic"};
  TReport relAtestado{this, "relAtestado"};

  void Imprimir();
  // Writes the PDF and its ATESTADO_PDF row; the file's full name. Empty, after
  // telling why, when nothing could be written or stored. A signed certificate's
  // PDF is left as it was signed (its name comes back).
  std::string GerarPDF();
  // The built-in design.
  static std::string_view TemplateAtestado();
  // Opens the certificate, its sheet, e-SUS record and diagnoses (of the session's
  // unit) and loads the layout.
  void Prepara();

 private:
  std::unique_ptr<report::DataSetPipeline> ppFicha_, ppAtestado_, ppESUS_, ppCIDs_, ppCab_;
};

TdmiAtestado& dmiAtestado();

}  // namespace vel
