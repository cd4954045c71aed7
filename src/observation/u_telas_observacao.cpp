#include "observation/u_telas_observacao.h"

#include "frame/u_registro_telas.h"
#include "observation/f_alterar_situacao_leito.h"
#include "observation/f_observacao.h"
#include "observation/f_observados.h"
#include "observation/f_pesquisa_leito.h"
#include "platform/db/field.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasObservacao() {
  RegisterForm("frmObservacao", []() -> TForm& { return frmObservacao(); });
  // In: the Tag (0 menu, 5 insert through the sheet search, 7 discharge, 9 edit)
  // and edNFicha (or NFICHA), the sheet. Out: NFICHA of a saved sheet.
  RegistraTela("frmObservacao", [](TPedidoTela& p) {
    TfrmObservacao& f = frmObservacao();
    Variant n = p.Valor("edNFicha");
    if (n.IsNull()) n = p.Valor("NFICHA");
    if (!n.IsNull()) f.edNFicha.SetText(n.AsString());
    MostraTela(f, p);
  });
  // The observation monitor (the main menu's action, no values).
  RegisterForm("frmObservados", []() -> TForm& { return frmObservados(); });
  RegistraTela("frmObservados", [](TPedidoTela& p) { MostraTela(frmObservados(), p); });
  RegisterForm("frmPesq_Leito", []() -> TForm& { return frmPesq_Leito(); });
  // In: vUnidade (0: every unit), vSetor. Out on Ok: the chosen bed's columns (CD_LEITO ...).
  RegistraTela("frmPesq_Leito", [](TPedidoTela& p) {
    TfrmPesq_Leito& f = frmPesq_Leito();
    const Variant u = p.Valor("vUnidade"), s = p.Valor("vSetor");
    f.vUnidade = u.IsNull() ? 0 : u.AsInt();
    f.vSetor = s.IsNull() ? std::string() : s.AsString();
    f.Prepara();
    if (MostraTela(f, p) != mrOk || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty()) return;
    for (TField* c : f.cdsPesquisa.Fields()) p.Devolve(c->FieldName(), c->Value());
  });
  RegisterForm("frmAlterar_Situacao_Leito", []() -> TForm& { return frmAlterar_Situacao_Leito(); });
  // In: the Tag (1 closes after a change).
  RegistraTela("frmAlterar_Situacao_Leito", [](TPedidoTela& p) { MostraTela(frmAlterar_Situacao_Leito(), p); });
}

}  // namespace vel
