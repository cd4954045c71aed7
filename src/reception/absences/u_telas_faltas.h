// The screens of absence reasons and a patient's absence history.
#pragma once

namespace vel {

void RegistraTelasFaltas();

}  // namespace vel
