/*
 * Shows messages, alerts, questions and prompts in the current session, and returns early when
 * there is none. Mensagem turns its number into a dialog type and goes through MensagemIcone, the
 * function that consults the hook; confirmations, alerts and prompts do not. Both prompts are one
 * template over a different text control.
 */
#include "data/u_mensagens.h"

#include <mutex>

#include "data/u_log_servidor.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/session.h"

namespace vel {

namespace {
// These numbers agree with MensagemAlerta's from 0 to 3 only: 4 is success there, but mtCustom
// here, like -1 or 9.
TMsgDlgType Tipo(int tipo) {
  switch (tipo) {
    case 0: return mtWarning;
    case 1: return mtError;
    case 2: return mtInformation;
    case 3: return mtConfirmation;
    default: return mtCustom;
  }
}
}  // namespace

namespace {
std::mutex muMensagens;
TMensagemHook& Hook() {
  static TMensagemHook hook;
  return hook;
}
}  // namespace

void DefineMensagemHook(TMensagemHook hook) {
  std::lock_guard lock(muMensagens);
  Hook() = std::move(hook);
}

void MensagemIcone(const std::string& texto, TMsgDlgType tipo) {
  // The hook is copied under the lock and called after its release. The mutex is not recursive, so
  // a hook that called Mensagem or DefineMensagemHook with the lock held would deadlock.
  TMensagemHook hook;
  {
    std::lock_guard lock(muMensagens);
    hook = Hook();
  }
  if (hook) {
    hook(texto, tipo);
    return;
  }
  if (!Session::CurrentOrNull()) {
    LogServidor("Mensagem fora de uma sessão: " + texto);
    return;
  }
  ShowMessage(texto, tipo);
}

void Mensagem(const std::string& texto, int tipo) { MensagemIcone(texto, Tipo(tipo)); }

int MensagemConfirmacao(const std::string& texto, TMsgDlgType tipo, TMsgDlgButtons botoes, bool segundoPadrao) {
  if (!Session::CurrentOrNull()) return 0;
  return MessageDlg(texto, tipo, botoes, segundoPadrao ? 2 : 0);
}

void MensagemAlerta(const std::string& titulo, const std::string& texto, int timer, int tipo, int largura) {
  Session* s = Session::CurrentOrNull();
  if (!s) return;
  static constexpr TAlertKind kinds[] = {akWarning, akError, akInfo, akQuestion, akSuccess};
  // The range is tested before the table is indexed: 4 gives akSuccess, while 5 or -1 falls back
  // to akInfo. A new kind needs both the table and the bound changed.
  TAlertKind k = tipo >= 0 && tipo < 5 ? kinds[tipo] : akInfo;
  s->Alert(titulo, texto, k, timer, largura);
}

namespace {

// A prompt over its text control (Tela and Campo name the dialog and the control;
// Altura is the control's height, Botoes the buttons' top, Fundo the dialog's
// height): the text on "OK", empty on "Cancelar". OkPadrao makes Enter press "OK".
template <class TCampo>
std::string PedeTexto(const char* Tela, const char* Campo, int Altura, int Botoes, int Fundo, bool OkPadrao,
                      const std::string& caption, const std::string& prompt) {
  if (!Session::CurrentOrNull()) return {};
  TComponent& root = Session::Current().Root();
  TForm& f = root.Create<TForm>(Tela);
  // Frees the form on every way out, an exception from ShowModal included. The returned string is
  // built before this destructor runs, so reading campo in the return statement is still valid.
  struct Free {
    TComponent& root;
    TForm& f;
    ~Free() { root.Free(&f); }
  } free{root, f};
  f.SetCaption(caption);
  f.SetBorderStyle(bsDialog);
  f.SetPosition(poScreenCenter);
  f.SetBounds(0, 0, 360, Fundo);
  TLabel& lbl = f.Create<TLabel>("lblPrompt");
  lbl.SetParent(&f);
  lbl.SetCaption(prompt);
  lbl.SetBounds(16, 8, 328, 16);
  TCampo& campo = f.Create<TCampo>(Campo);
  campo.SetParent(&f);
  campo.SetBounds(16, 29, 328, Altura);
  TButton& ok = f.Create<TButton>("btnOK", "OK");
  ok.SetParent(&f);
  ok.SetBounds(76, Botoes, 100, 30);
  ok.SetModalResult(mrOk);
  if (OkPadrao) ok.SetDefault(true);
  TButton& cancel = f.Create<TButton>("btnCancelar", "Cancelar");
  cancel.SetParent(&f);
  cancel.SetBounds(184, Botoes, 100, 30);
  cancel.SetModalResult(mrCancel);
  // "OK" on an empty field and "Cancelar" give the same empty string; a caller cannot tell them
  // apart.
  return f.ShowModal() == mrOk ? campo.Text() : std::string();
}

}  // namespace

std::string InputMemo(const std::string& caption, const std::string& prompt) {
  return PedeTexto<TMemo>("frmInputMemo", "mmTexto", 60, 104, 190, false, caption, prompt);
}

std::string InputTexto(const std::string& caption, const std::string& prompt) {
  return PedeTexto<TEdit>("frmInputTexto", "edTexto", 28, 70, 150, true, caption, prompt);
}

}  // namespace vel
