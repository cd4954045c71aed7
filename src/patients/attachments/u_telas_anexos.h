// The attachment screens, opened by name.
#pragma once

namespace vel {

void RegistraTelasAnexos();

}  // namespace vel
