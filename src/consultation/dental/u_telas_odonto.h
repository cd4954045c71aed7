// The dental consultation screens, opened by name from the consulting room.
#pragma once

namespace vel {

void RegistraTelasOdonto();

}  // namespace vel
