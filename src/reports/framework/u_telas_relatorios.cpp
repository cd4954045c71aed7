#include "reports/framework/u_telas_relatorios.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/session.h"
#include "reports/framework/f_impressao.h"
#include "reports/framework/f_relatorios.h"
#include "reports/framework/u_report_class.h"

namespace vel {

void RegistraTelasRelatorios() {
  RegisterForm("frmImpressao", []() -> TForm& { return frmImpressao(); });
  RegisterForm("frmRelatorios", []() -> TForm& { return frmRelatorios(); });
  // In: ARQUIVO, a PDF of the session's cache; Tag 1 prints it (the browser's print
  // dialog), else it is shown. For screens below this layer (the grid print).
  RegistraTela("frmImpressao", [](TPedidoTela& p) {
    std::string arquivo = p.Valor("ARQUIVO").AsString();
    if (arquivo.empty()) return;
    TReportClass(Session::Current().CacheFolder()).Rel_MostrarPdf(arquivo, nullptr, nullptr, p.Tag == 1);
    p.Resultado.ModalResult = mrOk;
  });
}

}  // namespace vel
