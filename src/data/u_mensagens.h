// Messages and confirmations of every screen: the session's message box with the
// icon of its kind, questions that wait for the answer, transient notices and the
// memo prompt. Texts are shown as text ("\r" breaks lines; markup is never read).
// Outside a session (a background job) they go to the server log instead.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/messagebox.h"

namespace vel {

// Kinds as the system's code numbers them: 0 warning, 1 error, 2 information, 3 help.
void Mensagem(const std::string& texto, int tipo);
void MensagemIcone(const std::string& texto, TMsgDlgType tipo);
// Waits for the answer: mrYes/mrNo, mrOk/mrCancel ...; 0 without a session.
int MensagemConfirmacao(const std::string& texto, TMsgDlgType tipo, TMsgDlgButtons botoes, bool segundoPadrao = false);
// A notice of `largura` pixels that closes itself after `timer` ms (0: the user
// closes it). Kinds: 0 warning, 1 error, 2 information, 3 question, 4 success.
void MensagemAlerta(const std::string& titulo, const std::string& texto, int timer, int tipo, int largura);
// A dialog with a multi-line text; the text on "OK", empty on "Cancelar".
std::string InputMemo(const std::string& caption, const std::string& prompt);
// The same with a one-line text, Enter pressing "OK".
std::string InputTexto(const std::string& caption, const std::string& prompt);

// Tests of rules without a browser see the messages through a hook instead of the
// box (an empty hook restores the box).
using TMensagemHook = std::function<void(const std::string& texto, TMsgDlgType tipo)>;
void DefineMensagemHook(TMensagemHook hook);

}  // namespace vel
