#include "frame/u_escolhe_codigo.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/edit.h"

namespace vel {

bool EscolhePaciente(TEdit& Matricula) {
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  TResultadoTela r = AbreTela(p, "Pesquisa de Pacientes");
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return false;
  Matricula.SetText(r.Valor("NMATRICULA").AsString());
  return true;
}

bool EscolheProfissional(TEdit& Codigo) {
  TPedidoTela p{"", "frmPesq_Profissional", 0};
  TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Profissionais");
  if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return false;
  Codigo.SetText(r.Valor("CD_MEDICO").AsString());
  return true;
}

}  // namespace vel
