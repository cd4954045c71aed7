#pragma once

namespace vel {

// The screens of custom fields and questionnaires.
void RegistraTelasCampos();

}  // namespace vel
