#pragma once

namespace vel {

// The screens of the care programmes: the HIPERDIA follow-up and its registers.
void RegistraTelasProgramas();

}  // namespace vel
