// The screens of the patient registry, registered by name for the main menu and
// for the screens of the other areas.
#pragma once

namespace vel {

void RegistraTelasPacientes();

}  // namespace vel
