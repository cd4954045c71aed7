#include "reports/framework/u_classes_relatorios.h"

#include "reports/framework/u_classe_encaminhamento_pdf.h"
#include "reports/framework/u_classe_fichaatendimento_pdf.h"
#include "reports/framework/u_classe_receita_pdf.h"
#include "reports/framework/u_classe_relatorio.h"

namespace vel {

std::span<const TClasseRegistrada> ClassesRelatorios() {
  static constexpr TClasseRegistrada c[] = {
      {"TEncaminhamento_pdf", &TEncaminhamento_pdf},
      {"TFichaatendimento_pdf", &TFichaatendimento_pdf},
      {"TReceita_pdf", &TReceita_pdf},
      {"TRelatorio", &TRelatorio},
  };
  return c;
}

}  // namespace vel
