#include "documents/exams/u_telas_exames.h"

#include "documents/exams/f_consulta_exames_avaliados.h"
#include "documents/exams/f_exames_outros_laboratorios.h"
#include "documents/exams/u_dm_planilha.h"
#include "documents/sheet/u_telas_ficha_preenchida.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasExames() {
  RegisterForm("frmExames_Realizados", []() -> TForm& { return frmExames_Realizados(); });
  RegistraTela("frmExames_Realizados", [](TPedidoTela& p) { MostraTela(frmExames_Realizados(), p); });
  // The consultation opens cdsExaRea (kind 1 with its encounter's row appended, or
  // kind 6 of the chosen record with Tag 1).
  RegisterForm("frmConsulta_Exames_Avaliados", []() -> TForm& { return frmConsulta_Exames_Avaliados(); });
  RegistraTela("frmConsulta_Exames_Avaliados", [](TPedidoTela& p) { MostraTela(frmConsulta_Exames_Avaliados(), p); });
  RegistraTelasFichaPreenchida();
  // The results report of one requisition exam. In: CD_UNIDADE, NR_REQUI, CD_EXAME,
  // CD_GRUPOEXA (0 without a group), DT_REQUER and TODOS ("S": items not yet released too).
  RegistraTela("dmPlanilha", [](TPedidoTela& p) {
    auto inteiro = [&](const char* n) {
      const Variant v = p.Valor(n);
      return v.IsNull() ? 0 : v.AsInt();
    };
    TPedidoResultado r;
    r.Unidade = inteiro("CD_UNIDADE");
    r.Requisicao = p.Valor("NR_REQUI").IsNull() ? std::string() : p.Valor("NR_REQUI").AsString();
    r.Exame = inteiro("CD_EXAME");
    r.Grupo = inteiro("CD_GRUPOEXA");
    r.Data = p.Valor("DT_REQUER").IsNull() ? 0 : p.Valor("DT_REQUER").AsDateTime();
    r.Todos = !p.Valor("TODOS").IsNull() && p.Valor("TODOS").AsString() == "S";
    p.Resultado.ModalResult = mrOk;
    dmPlanilha().ImprimeResultado(r);
  });
}

}  // namespace vel
