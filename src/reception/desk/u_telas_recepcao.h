// The reception desk's screens, registered by name.
#pragma once

namespace vel {

void RegistraTelasRecepcao();

}  // namespace vel
