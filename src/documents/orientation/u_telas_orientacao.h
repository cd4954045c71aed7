// The orientation screens: the consulting room's editor (opened by the consultation
// screens with TdmVel's cdsFAOri read), the model register and the patient's history.
#pragma once

namespace vel {

void RegistraTelasOrientacao();

}  // namespace vel
