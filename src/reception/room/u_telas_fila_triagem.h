#pragma once

namespace vel {

// The triage queue, and the call of its current patient that the embracement
// screen asks for by name.
void RegistraTelasFilaTriagem();

}  // namespace vel
