/*
 * Sets up the common blocking notice for a referral: the captions, the field each one shows, the
 * unit after the validity and the field with the next date all go to the base constructor. Those
 * field names have to exist in the cdsEnc dataset attached afterwards, and the display itself is
 * left to the base class.
 */
#include "referrals/f_encaminhamento_bloqueado.h"

#include "frame/u_dm_velantrio.h"
#include "platform/ui/session.h"

namespace vel {

TfrmEncaminhamento_Bloqueado& frmEncaminhamento_Bloqueado() { return SessionInstance<TfrmEncaminhamento_Bloqueado>(); }

TfrmEncaminhamento_Bloqueado::TfrmEncaminhamento_Bloqueado(TComponent* owner)
    : TfrmAviso_Bloqueio(owner, "frmEncaminhamento_Bloqueado", ".: Aviso de Encaminhamento Duplicado",
                         "Tipo de Encaminhamento", "DESCRICAO",
                         {{"Vigência do Tipo:", "VIGENCIA", "dias"},
                          {"Última Guia do Mesmo Tipo:", "ULTIMA_GUIA", ""},
                          {"Data da Guia:", "ULTIMA_DATA", ""},
                          {"Status Atual da Guia:", "ULTIMA_STATUS", ""}},
                         "PROXIMA_DATA") {
  ds.SetDataSet(&dmVel().cdsEnc);
}

}  // namespace vel
