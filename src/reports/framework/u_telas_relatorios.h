// The screens of the report framework: the print viewer and the layout manager,
// opened by the report class with the report they show. The program calls it
// once, when it starts.
#pragma once

namespace vel {

void RegistraTelasRelatorios();

}  // namespace vel
