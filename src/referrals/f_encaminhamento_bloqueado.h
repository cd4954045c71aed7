// TfrmEncaminhamento_Bloqueado: a referral of a type issued again before its
// validity ran out (the type, its validity, the last referral of the type and
// when it may be issued again), as a warning (Tag 1) or asking for the release
// password. Its data source points at dmVel().cdsEnc.
#pragma once

#include "referrals/f_aviso_bloqueio.h"

namespace vel {

class TfrmEncaminhamento_Bloqueado final : public TfrmAviso_Bloqueio {
 public:
  explicit TfrmEncaminhamento_Bloqueado(TComponent* owner);
};

TfrmEncaminhamento_Bloqueado& frmEncaminhamento_Bloqueado();

}  // namespace vel
