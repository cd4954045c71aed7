// The LME screens: the consulting room's editor (opened by the consultation
// screens with TdmVel's cdsAC read), the patient's history and the medicine search.
#pragma once

namespace vel {

void RegistraTelasLME();

}  // namespace vel
