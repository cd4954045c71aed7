// The patient prints (registration sheet, labels, cards), opened by name.
#pragma once

namespace vel {

void RegistraTelasImpressoesPaciente();

}  // namespace vel
