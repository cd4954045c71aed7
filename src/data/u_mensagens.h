// The message box of the session, reached through a hook: the user-interface layer
// sets it when it starts; until then messages go to stderr.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vel {

// The message kinds as the system's code numbers them.
enum TMsgDlgType : uint8_t { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3 };

using TMensagemHook = std::function<void(const std::string& texto, TMsgDlgType tipo)>;

// Set once at start (an empty hook restores the stderr default).
void DefineMensagemHook(TMensagemHook hook);

// Shows `texto` with the icon of `tipo` in the current session's message box.
void MensagemIcone(const std::string& texto, TMsgDlgType tipo);

}  // namespace vel
