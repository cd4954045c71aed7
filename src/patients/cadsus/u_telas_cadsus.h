#pragma once

namespace vel {

// The national registry lookup dialogs, by their form names.
void RegistraTelasCadsus();

}  // namespace vel
