// The screens of scheduling, registered by name (see frame/u_registro_telas.h).
#pragma once

namespace vel {

void RegistraTelasAgenda();

}  // namespace vel
