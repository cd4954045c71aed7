// The print of referral guides and SADT requests, opened by name
// ("dmiSolicitacoesGuias").
#pragma once

namespace vel {

void RegistraTelasGuias();

}  // namespace vel
