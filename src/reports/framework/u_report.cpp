#include "reports/framework/u_report.h"

#include "platform/report/errors.h"

namespace vel {

TReport::TReport(TComponent* owner, std::string_view name) : TComponent(owner, name) {}

TReport::~TReport() = default;

void TReport::SetTemplateOriginal(std::string_view text) {
  LoadTemplate(text);
  original_.assign(text);
}

void TReport::CarregaTemplateOriginal() {
  if (original_.empty()) throw report::EReportError("O relatório \"" + Name() + "\" não tem modelo próprio.");
  LoadTemplate(original_);
}

std::string TReport::TemplateParaGravar() const { return TemplateText().empty() ? original_ : TemplateText(); }

}  // namespace vel
