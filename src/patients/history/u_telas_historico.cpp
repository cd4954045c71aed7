#include "patients/history/u_telas_historico.h"

#include "frame/u_registro_telas.h"
#include "patients/history/f_paciente_historico_endereco.h"
#include "platform/ui/form_registry.h"

namespace vel {

namespace {

std::string TextoDe(const TPedidoTela& p, std::string_view nome) {
  Variant v = p.Valor(nome);
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

void RegistraTelasHistorico() {
  // In: vNmatricula (a patient) or vSegmento, vArea, vMicroArea, vFamilia (a household).
  RegisterForm("frmPaciente_Historico_Endereco", []() -> TForm& { return frmPaciente_Historico_Endereco(); });
  RegistraTela("frmPaciente_Historico_Endereco", [](TPedidoTela& p) {
    TfrmPaciente_Historico_Endereco& f = frmPaciente_Historico_Endereco();
    Variant n = p.Valor("vNmatricula");
    f.vNmatricula = n.IsNull() ? 0 : n.AsInt();
    f.vSegmento = TextoDe(p, "vSegmento");
    f.vArea = TextoDe(p, "vArea");
    f.vMicroArea = TextoDe(p, "vMicroArea");
    f.vFamilia = TextoDe(p, "vFamilia");
    MostraTela(f, p);
  });
}

}  // namespace vel
