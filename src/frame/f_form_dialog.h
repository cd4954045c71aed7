// TFormDialog: a dialog built at run time with free button captions, and its
// opener MessageDlgCallback. Button kinds and what each returns:
//   0 "Sim" 6 (mrYes), 1 "Nao" 7 (mrNo), 2 "OK" 1 (mrOk), 3 "Repetir" 4 (mrRetry),
//   4 "Cancelar" 2 (mrCancel), 5 "Abortar" 3 (mrAbort), 6 "Ignorar" 5 (mrIgnore),
//   7 "Sair" 8 (mrClose).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/misc_controls.h"

namespace vel {

using TDialogCallback = std::function<void(int ModalResult)>;

class TFormDialog : public TForm {
 public:
  explicit TFormDialog(TComponent* owner);
  // Invoked with the dialog's modal result when the dialog is freed.
  TDialogCallback callback;
  TImage imgIcone{this, "imgIcone"};
  TMemo MemoFormDialog{this, "MemoFormDialog"};
  std::vector<TButton*> Botoes;
};

// The default caption and the modal result of a button kind (unknown kinds: "OK", 1).
const char* LegendaBotaoDialogo(int tipo);
int ResultadoBotaoDialogo(int tipo);
// The icon of a dialog type (TMsgDlgType as a number) in dmImg's dialog list.
int IconeDialogo(int tipo);
// The Left of each of n buttons on a dialog of the given width.
std::vector<int> PosicoesBotoesDialogo(int n, int largura);

// Shows the dialog modally and returns the result of the button pressed. A blank
// or missing caption takes the kind's default. The callback runs when the dialog
// is freed (after the running event, or with the session).
int MessageDlgCallback(const std::string& Titulo, const std::string& Mensagem, const std::vector<int>& Botoes,
                       const std::vector<std::string>& Legendas, int TipoDialogo, int Tag, TDialogCallback callback = {});

}  // namespace vel
