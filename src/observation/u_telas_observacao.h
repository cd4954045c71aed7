// The observation screens (the observation list, the bed search and the change of
// a bed's situation), opened by name.
#pragma once

namespace vel {

void RegistraTelasObservacao();

}  // namespace vel
