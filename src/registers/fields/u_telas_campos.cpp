#include "registers/fields/u_telas_campos.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "data/u_mensagens.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "registers/fields/f_campo_customizado.h"
#include "registers/fields/f_consulta_documento.h"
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
    if (!f.PodeCustomizar()) {
      Mensagem("Você não tem permissão para customizar esta tela.", 0);
      f.Close();
      return;
    }
    MostraTela(f, p);
  });
  RegisterForm("frmCampo_Customizado", []() -> TForm& { return frmCampo_Customizado(); });
  RegisterForm("frmEscolha_Campo", []() -> TForm& { return frmEscolha_Campo(); });
  RegisterForm("frmCustomizar_Avancado", []() -> TForm& { return frmCustomizar_Avancado(); });
  // The documents of a sheet. In: CD_UNIDADE and NFICHA, the sheet opened (in
  // edit) with its diagnoses as the post-consultation screen does before showing
  // it; without them the caller has opened cdsPos and cdsCIDFic itself.
  RegisterForm("frmConsulta_Documento", []() -> TForm& { return frmConsulta_Documento(); });
  RegistraTela("frmConsulta_Documento", [](TPedidoTela& p) {
    const Variant unidade = p.Valor("CD_UNIDADE"), ficha = p.Valor("NFICHA");
    if (!unidade.IsNull() && !ficha.IsNull()) {
      TdmVel& v = dmVel();
      for (TClientDataSet* c : {&v.cdsPos, &v.cdsCIDFic}) {
        c->Close();
        c->SetCommandText(c == &v.cdsPos ? TFichaatendimento.Get_SQL(2) : TCidficha.Get_SQL(2));
        c->Params.ParamByName("CD_UNIDADE").SetValue(unidade);
        c->Params.ParamByName("NFICHA").SetValue(ficha);
        c->Open();
      }
      if (!v.cdsPos.IsEmpty()) v.cdsPos.Edit();
    }
    MostraTela(frmConsulta_Documento(), p);
  });
}

}  // namespace vel
