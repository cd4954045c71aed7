// The embracement screen, opened by the triage queue (Tag 1 with NFICHA).
#pragma once

namespace vel {

void RegistraTelasAcolhimento();

}  // namespace vel
