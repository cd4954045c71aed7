// TfrmProcedimento_Bloqueado: a service requested again before its validity ran
// out (the last request, its number, status and days, and the release date), as a
// warning (Tag 1) or asking for the release password. Its data source points at
// dmVel().cdsProEnc; the editors point it at their own item dataset and may name
// PROCEDIMENTO as the subject's field.
#pragma once

#include "referrals/f_aviso_bloqueio.h"

namespace vel {

class TfrmProcedimento_Bloqueado final : public TfrmAviso_Bloqueio {
 public:
  explicit TfrmProcedimento_Bloqueado(TComponent* owner);
};

TfrmProcedimento_Bloqueado& frmProcedimento_Bloqueado();

}  // namespace vel
