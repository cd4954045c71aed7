// TdmiReceita: the print of one prescription of the session's unit on the layout
// its LAYOUT names (the built-in design when it names none stored), to the viewer
// or the printer, and its PDF, kept in the stored-PDF folder (setting
// Relatorios/PastaPdf, default var/PDF) as RECEITA_<unit>-<year>-<number>.pdf and in
// RECEITA_PDF for the signature monitor.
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

class TdmiReceita : public TDataModule {
 public:
  explicit TdmiReceita(TComponent* owner);
  ~TdmiReceita() override;

  std::string Ano, Receita;
  bool DiretoImpressora = false;

  TClientDataSet cdsRec{this, "cdsRec"};
  TClientDataSet cdsItRec{this, "cdsItRec"};
  TReport repRel{this, "repRel"};

  void Imprimir();
  // "2024-15": writes the PDF and its RECEITA_PDF row; the file's full name. Empty,
  // after telling why, when nothing could be written; a signed PDF is not made again.
  std::string GerarPDF(const std::string& Receita);
  // The built-in design (what a blank or unknown layout prints with).
  static std::string_view TemplateReceita();

 private:
  void Carrega();
  void CarregaLayout();
  std::unique_ptr<report::DataSetPipeline> ppRel_, ppItRec_, ppCab_, ppCabUni_;
};

TdmiReceita& dmiReceita();

}  // namespace vel
