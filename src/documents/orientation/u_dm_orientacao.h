// TdmiOrientacao: the print of one orientation of a sheet of the session's unit
// (Ficha, Orientacao) for the patient to take home and sign, on the stored layout
// "VEL_ORIENTACAO" or the built-in design, to the viewer or the printer.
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

class TdmiOrientacao : public TDataModule {
 public:
  explicit TdmiOrientacao(TComponent* owner);
  ~TdmiOrientacao() override;

  std::string Ficha, Orientacao;
  bool DiretoImpressora = false;

  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TClientDataSet cdsFAOrientacao{this, "cdsFAOrientacao"};
  TClientDataSet cdsESUS{this, "cdsESUS"};
  TReport relOrientacao{this, "relOrientacao"};

  void Imprimir();
  // Reads the sheet, the orientation and the sheet's e-SUS complement and loads the
  // layout; the report that prints them.
  TReport& Prepara();
  // The three datasets empty (keys "0"): every field for a layout designer.
  void CarregarCampos();
  static std::string_view TemplateOrientacao();

 private:
  void Abre(const std::string& Nficha, const std::string& Cd);
  std::unique_ptr<report::DataSetPipeline> ppFicha_, ppOrientacao_, ppESUS_, ppCab_;
};

TdmiOrientacao& dmiOrientacao();

}  // namespace vel
