// The household screens, opened by name.
#pragma once

namespace vel {

void RegistraTelasDomicilio();

}  // namespace vel
