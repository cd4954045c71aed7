// The encounter-sheet screens of the reception, registered by name.
#pragma once

namespace vel {

void RegistraTelasFichas();

}  // namespace vel
