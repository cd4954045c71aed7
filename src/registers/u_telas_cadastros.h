#pragma once

namespace vel {

// The screens of the shared registers: symptoms and their picker, custom fields
// and questionnaires.
void RegistraTelasCadastros();

}  // namespace vel
