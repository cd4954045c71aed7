#include "referrals/u_telas_encaminhamentos.h"

#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "referrals/f_encaminhamento_bloqueado.h"
#include "referrals/f_pesq_guia.h"
#include "referrals/f_procedimento_bloqueado.h"

namespace vel {

namespace {

// Shows a password dialog on the row that is being posted; true and the typed
// text when confirmed.
bool PedeSenha(TfrmAviso_Bloqueio& f, TDataSet& linha, std::string& digitada) {
  f.ds.SetDataSet(&linha);
  f.Tag = 0;
  const bool ok = f.ShowModal() == mrOk;
  digitada = ok ? f.edSenha.Text() : std::string();
  f.edSenha.SetText("");
  return ok;
}

}  // namespace

void RegistraTelasEncaminhamentos() {
  // The referral search; on 1 the chosen referral's number comes back.
  RegisterForm("frmPesq_Guia", []() -> TForm& { return frmPesq_Guia(); });
  RegistraTela("frmPesq_Guia", [](TPedidoTela& p) {
    TfrmPesq_Guia& f = frmPesq_Guia();
    if (MostraTela(f, p) == mrOk && f.cdsPesquisa.Active() && !f.cdsPesquisa.IsEmpty())
      p.Devolve("ID_GUIA_ENCA", f.cdsPesquisa.FieldByName("ID_GUIA_ENCA").Value());
  });
  RegisterForm("frmEncaminhamento_Bloqueado", []() -> TForm& { return frmEncaminhamento_Bloqueado(); });
  RegisterForm("frmProcedimento_Bloqueado", []() -> TForm& { return frmProcedimento_Bloqueado(); });
  TdmVel::PedeSenhaEncaminhamento = [](TDataSet& linha, std::string& digitada) {
    return PedeSenha(frmEncaminhamento_Bloqueado(), linha, digitada);
  };
  TdmVel::PedeSenhaProcedimento = [](TDataSet& linha, std::string& digitada) {
    return PedeSenha(frmProcedimento_Bloqueado(), linha, digitada);
  };
  // The type rule's warning of a referral issued again too soon.
  TChange_velantrio::AvisoEncaminhamentoBloqueado = [](TDataSet& enc) {
    TfrmEncaminhamento_Bloqueado& f = frmEncaminhamento_Bloqueado();
    f.ds.SetDataSet(&enc);
    f.Tag = 1;
    f.ShowModal();
  };
}

}  // namespace vel
