#include "signing/u_telas_assinatura.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "signing/f_input_senha_certificado.h"
#include "signing/f_monitor_assinatura.h"

namespace vel {

void RegistraTelasAssinatura() {
  // In: edNFicha (or NFICHA), a sheet to look up, and Senha_Certificado, a password
  // the caller asked (kept for the session); Tag 1 signs that sheet and closes.
  RegisterForm("frmMonitor_Assinaturas", []() -> TForm& { return frmMonitor_Assinaturas(); });
  RegistraTela("frmMonitor_Assinaturas", [](TPedidoTela& p) {
    TfrmMonitor_Assinaturas& f = frmMonitor_Assinaturas();
    Variant ficha = p.Valor("edNFicha");
    if (ficha.IsNull()) ficha = p.Valor("NFICHA");
    f.edNFicha.SetText(ficha.IsNull() ? std::string() : ficha.AsString());
    Variant senha = p.Valor("Senha_Certificado");
    if (!senha.IsNull() && !senha.AsString().empty()) dm().Senha_Certificado = senha.AsString();
    MostraTela(f, p);
  });
  // Out: SENHA, the password typed (on OK).
  RegisterForm("frmInputSenhaCertificado", []() -> TForm& { return frmInputSenhaCertificado(); });
  RegistraTela("frmInputSenhaCertificado", [](TPedidoTela& p) {
    TfrmInputSenhaCertificado& f = frmInputSenhaCertificado();
    const int r = MostraTela(f, p);
    if (r == mrOk) p.Devolve("SENHA", Trim(f.edSenha.Text()));
    f.edSenha.SetText("");
  });
}

}  // namespace vel
