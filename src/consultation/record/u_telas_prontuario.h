// The patient-record screens' openers.
#pragma once

namespace vel {

void RegistraTelasProntuario();

}  // namespace vel
