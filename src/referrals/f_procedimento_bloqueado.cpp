#include "referrals/f_procedimento_bloqueado.h"

#include "frame/u_dm_velantrio.h"
#include "platform/ui/session.h"

namespace vel {

TfrmProcedimento_Bloqueado& frmProcedimento_Bloqueado() { return SessionInstance<TfrmProcedimento_Bloqueado>(); }

TfrmProcedimento_Bloqueado::TfrmProcedimento_Bloqueado(TComponent* owner)
    : TfrmAviso_Bloqueio(owner, "frmProcedimento_Bloqueado", ".: Procedimento Bloqueado", "Procedimento", "DE_SERVICO",
                         {{"Última Solicitação:", "DT_ULTIMA", ""},
                          {"Nº Guia:", "ID_ANTERIOR", ""},
                          {"Situação:", "STATUS_ANTERIOR", ""},
                          {"Dias:", "DIAS", ""}},
                         "DT_LIBERAR") {
  ds.SetDataSet(&dmVel().cdsProEnc);
}

}  // namespace vel
