// The print module of the filled encounter sheet, opened by name by every screen
// that prints an encounter ("dmiFAPreenchida") and by the signature
// ("dmiFichaPreenchida", Tag 1), and the session-end job of its PDF.
#pragma once

namespace vel {

void RegistraTelasFichaPreenchida();

}  // namespace vel
