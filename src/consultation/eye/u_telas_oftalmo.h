// The eye consultation's screens, opened by name.
#pragma once

namespace vel {

void RegistraTelasOftalmo();

}  // namespace vel
