// The prescription area's screens: posologies and other medicines (main menu), the
// posology assistant and the product searches.
#pragma once

namespace vel {

void RegistraTelasDocumentos();

}  // namespace vel
