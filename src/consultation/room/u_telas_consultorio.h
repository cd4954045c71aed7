#pragma once

namespace vel {

// The consulting room, opened by its main-menu action.
void RegistraTelasConsultorio();

}  // namespace vel
