// The patient history screens, opened by name.
#pragma once

namespace vel {

void RegistraTelasHistorico();

}  // namespace vel
