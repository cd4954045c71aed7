#include "registers/fields/u_telas_campos.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "registers/fields/f_campo_customizado.h"
#include "registers/fields/f_customizar.h"
#include "registers/fields/f_customizar_avancado.h"
#include "registers/fields/f_questionario.h"

namespace vel {

void RegistraTelasCampos() {
  RegisterForm("frmQuestionario", []() -> TForm& { return frmQuestionario(); });
  RegistraTela("frmQuestionario", [](TPedidoTela& p) { MostraTela(frmQuestionario(), p); });
  // In: ORIGEM (the host table; the encounter sheet's when missing) and
  // QUESTIONARIO (a questionnaire's screen).
  RegisterForm("frmCustomizar", []() -> TForm& { return frmCustomizar(); });
  RegistraTela("frmCustomizar", [](TPedidoTela& p) {
    TfrmCustomizar& f = frmCustomizar();
    const Variant origem = p.Valor("ORIGEM"), questionario = p.Valor("QUESTIONARIO");
    f.vOrigem = origem.IsNull() ? std::string("FICHAATENDIMENTO") : origem.AsString();
    f.vQuestionario = questionario.IsNull() ? std::string() : questionario.AsString();
    MostraTela(f, p);
  });
  RegisterForm("frmCampo_Customizado", []() -> TForm& { return frmCampo_Customizado(); });
  RegisterForm("frmEscolha_Campo", []() -> TForm& { return frmEscolha_Campo(); });
  RegisterForm("frmCustomizar_Avancado", []() -> TForm& { return frmCustomizar_Avancado(); });
}

}  // namespace vel
