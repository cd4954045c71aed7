#include "patients/cadsus/u_telas_cadsus.h"

#include "frame/u_registro_telas.h"
#include "patients/cadsus/f_pesq_paciente_cns.h"
#include "patients/cadsus/f_pesq_paciente_cns_certificado.h"
#include "platform/text/format.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

// In: Alterando (the caller's record is being edited), edNome, edNascimento
// ("dd/mm/yyyy") and edCNS. Out: on 1 with a person found, every field of the
// chosen row of cdsLista and ATUALIZAR_ENDERECO ("S" or "N").
void AbreTelasCadsus(TfrmPesq_Paciente_CNS& f, TPedidoTela& p) {
  Variant v = p.Valor("Alterando");
  f.Alterando = !v.IsNull() && v.AsBool();
  if (Variant n = p.Valor("edNome"); !n.IsNull()) f.edNome.SetText(n.AsString());
  if (Variant n = p.Valor("edNascimento"); !n.IsNull()) {
    TDateTime d;
    if (TryStrToDate(n.AsString(), d)) f.edNascimento.SetDate(d);
  }
  if (Variant n = p.Valor("edCNS"); !n.IsNull()) f.edCNS.SetText(n.AsString());
  if (MostraTela(f, p) == 1 && f.cdsLista.Active() && !f.cdsLista.IsEmpty()) {
    for (TField* c : f.cdsLista.Fields()) p.Devolve(c->FieldName(), c->Value());
    p.Devolve("ATUALIZAR_ENDERECO", Variant(std::string(f.chEndereco.Checked() ? "S" : "N")));
  }
  // Every opening starts afresh: search fields, list and token.
  Session::Current().FreeInstance(f);
}

}  // namespace

void RegistraTelasCadsus() {
  RegisterForm("frmPesq_Paciente_CNS", []() -> TForm& { return frmPesq_Paciente_CNS(); });
  RegistraTela("frmPesq_Paciente_CNS", [](TPedidoTela& p) { AbreTelasCadsus(frmPesq_Paciente_CNS(), p); });
  RegisterForm("frmPesq_Paciente_CNS_Certificado", []() -> TForm& { return frmPesq_Paciente_CNS_Certificado(); });
  RegistraTela("frmPesq_Paciente_CNS_Certificado",
               [](TPedidoTela& p) { AbreTelasCadsus(frmPesq_Paciente_CNS_Certificado(), p); });
}

}  // namespace vel
