// The certificate screens, opened by name: the consulting room's editor and the
// patient's history, a sheet's certificates with the free models, and the print.
#pragma once

namespace vel {

void RegistraTelasAtestados();

}  // namespace vel
