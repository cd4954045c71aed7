// The clinical consultation's screens, opened by name.
#pragma once

namespace vel {

void RegistraTelasConsulta();

}  // namespace vel
