#pragma once

namespace vel {

// The indicator panel and its dialog of a denominator's reasons.
void RegistraTelasIndicadores();

}  // namespace vel
