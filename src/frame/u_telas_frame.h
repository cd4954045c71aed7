// The screens of the application frame: the forms it lists and the openers it
// registers. The program calls it once, when it starts.
#pragma once

namespace vel {

void RegistraTelasFrame();

}  // namespace vel
