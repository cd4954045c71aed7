#pragma once

namespace vel {

// The screens of the shared registers (symptoms and their picker).
void RegistraTelasCadastros();

}  // namespace vel
