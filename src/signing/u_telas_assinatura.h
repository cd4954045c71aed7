// The signing screens: the signature monitor (main menu and callers) and the
// certificate password prompt.
#pragma once

namespace vel {

void RegistraTelasAssinatura();

}  // namespace vel
