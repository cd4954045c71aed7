// TdmiLME: the print of one LME request (Codigo) on the official three- or
// six-month form of the specialised pharmaceutical component, its boxes marked
// from the request's data, to the viewer or the printer. The form's emblem is the
// image file [Relatorios] ImagemLME (default files/imagens/emblema_lme.png).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/form.h"
#include "reports/framework/u_report.h"

namespace vel::report {
class DataSetPipeline;
}

namespace vel {

class TdmiLME : public TDataModule {
 public:
  explicit TdmiLME(TComponent* owner);
  ~TdmiLME() override;

  int Codigo = 0;
  bool DiretoImpressora = false;

  TClientDataSet cdsAC{this, "cdsAC"};
  TClientDataSet cdsACIt{this, "cdsACIt"};
  TReport LME{this, "LME"};
  TReport LME6{this, "LME6"};

  void Imprimir();
  // Reads the request and fills the chosen form (its layout loaded); the report
  // that prints it. Throws "Erro ao imprimir LME!" when the form cannot be filled.
  TReport& Prepara();
  // The built-in designs (what prints when no layout is stored for the origin).
  static std::string_view Template3();
  static std::string_view Template6();
  // What the named labels of the last print show.
  const std::map<std::string, std::string>& Rotulos() const { return rotulos_; }

 private:
  void Preenche(bool Seis);
  void Liga(TReport& Rel);
  std::unique_ptr<report::DataSetPipeline> ppProcesso_, ppMedicamentos_;
  std::map<std::string, std::string> rotulos_;
};

TdmiLME& dmiLME();

}  // namespace vel
