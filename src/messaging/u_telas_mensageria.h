// The messaging screens: the messaging service screen and the notification settings.
#pragma once

namespace vel {

void RegistraTelasMensageria();

}  // namespace vel
