// The triage screen, opened by the main menu (list) and by the queues and the
// sheet-creation screen (Tag 1 with the sheet number).
#pragma once

namespace vel {

void RegistraTelasTriagem();

}  // namespace vel
