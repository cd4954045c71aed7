// TReport: a report of a form, frame or print module. The engine's report
// (template, pipelines, hooks by item name) with the component name and owner
// that layout archives are matched by, the built-in template its owner carries,
// and how a print is shown.
//
//   TReport repFicha{this, "repFicha"};                 // member of the form
//   repFicha.SetTemplateOriginal(rpt_ficha_template());  // the embedded file
//   repFicha.AddPipeline(dm().ppCabUni);
//   repFicha.OnGetText("txtIdade", [](auto& c) { ... });
#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/report/report.h"

namespace vel {

class TReport : public TComponent, public report::Report {
 public:
  explicit TReport(TComponent* owner = nullptr, std::string_view name = {});
  ~TReport() override;

  // "Screen" (the default) shows the print in the viewer; "Printer" (any case)
  // opens the browser's print dialog at once.
  std::string DeviceType = "Screen";

  // The built-in template: loaded now and kept for when the origin has no
  // default layout (or its layout is not one of ours).
  void SetTemplateOriginal(std::string_view text);
  const std::string& TemplateOriginal() const { return original_; }
  void CarregaTemplateOriginal();
  // The design to store as a layout: the text last loaded, else the built-in one.
  std::string TemplateParaGravar() const;

 private:
  std::string original_;
};

}  // namespace vel
