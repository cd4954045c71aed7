#include "data/u_mensagens.h"

#include <mutex>

#include "data/u_log_servidor.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/session.h"

namespace vel {

namespace {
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
  TAlertKind k = tipo >= 0 && tipo < 5 ? kinds[tipo] : akInfo;
  s->Alert(titulo, texto, k, timer, largura);
}

std::string InputMemo(const std::string& caption, const std::string& prompt) {
  if (!Session::CurrentOrNull()) return {};
  TComponent& root = Session::Current().Root();
  TForm& f = root.Create<TForm>("frmInputMemo");
  struct Free {
    TComponent& root;
    TForm& f;
    ~Free() { root.Free(&f); }
  } free{root, f};
  f.SetCaption(caption);
  f.SetBorderStyle(bsDialog);
  f.SetPosition(poScreenCenter);
  f.SetBounds(0, 0, 360, 190);
  TLabel& lbl = f.Create<TLabel>("lblPrompt");
  lbl.SetParent(&f);
  lbl.SetCaption(prompt);
  lbl.SetBounds(16, 8, 328, 16);
  TMemo& memo = f.Create<TMemo>("mmTexto");
  memo.SetParent(&f);
  memo.SetBounds(16, 29, 328, 60);
  TButton& ok = f.Create<TButton>("btnOK", "OK");
  ok.SetParent(&f);
  ok.SetBounds(76, 104, 100, 30);
  ok.SetModalResult(mrOk);
  TButton& cancel = f.Create<TButton>("btnCancelar", "Cancelar");
  cancel.SetParent(&f);
  cancel.SetBounds(184, 104, 100, 30);
  cancel.SetModalResult(mrCancel);
  return f.ShowModal() == mrOk ? memo.Text() : std::string();
}

}  // namespace vel
