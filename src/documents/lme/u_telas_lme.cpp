#include "documents/lme/u_telas_lme.h"

#include "documents/lme/f_consulta_lme.h"
#include "documents/lme/f_pesquisa_procedimento_ac.h"
#include "documents/lme/f_repetir_lme.h"
#include "documents/lme/u_dm_lme.h"
#include "documents/u_telas_documentos.h"
#include "frame/u_registro_telas.h"
#include "platform/db/field.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasLME() {
  // The caller opens cdsAC (kind 3 of the sheet to include, kind 2 to change) and
  // asks with Tag 1 or 2.
  RegisterForm("frmConsulta_LME", []() -> TForm& { return frmConsulta_LME(); });
  RegistraTela("frmConsulta_LME", [](TPedidoTela& p) { MostraTela(frmConsulta_LME(), p); });
  // The editor sets the target itself; by name only the patient (NMATRICULA) is shown.
  RegisterForm("frmRepetir_LME", []() -> TForm& { return frmRepetir_LME(); });
  RegistraTela("frmRepetir_LME", [](TPedidoTela& p) {
    TfrmRepetir_LME& f = frmRepetir_LME();
    f.CDS = nullptr;
    if (!p.Valor("NMATRICULA").IsNull()) p.Tag = p.Valor("NMATRICULA").AsInt();
    MostraTela(f, p);
  });
  // Out: CD_PROCED, NOME and VALOR of the chosen medicine.
  RegisterForm("frmPesq_Medicamento_AC", []() -> TForm& { return frmPesq_Medicamento_AC(); });
  RegistraTela("frmPesq_Medicamento_AC", [](TPedidoTela& p) {
    TfrmPesq_Medicamento_AC& f = frmPesq_Medicamento_AC();
    if (MostraTela(f, p) != mrOk || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty()) return;
    for (TField* c : f.cdsPesquisa.Fields()) p.Devolve(c->FieldName(), c->Value());
  });
  // The print of an LME request. In: CODIGO (ID_AUTO_CUSTO), DIRETO_IMPRESSORA.
  RegistraTela("dmiLME", [](TPedidoTela& p) {
    TdmiLME& m = dmiLME();
    const Variant codigo = p.Valor("CODIGO");
    m.Codigo = codigo.IsNull() ? 0 : codigo.AsInt();
    m.DiretoImpressora = DiretoImpressora(p);
    p.Resultado.ModalResult = mrOk;
    m.Imprimir();
  });
}

}  // namespace vel
