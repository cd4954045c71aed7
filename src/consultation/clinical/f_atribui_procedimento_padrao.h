// TfrmAtribui_Procedimento_Padrao ".: Selecionando Procedimentos entre os Padrões
// deste Profissional": the professional's default procedures of the shared list
// cdsProcPad (filled by the caller, every row FLG_OK 'S'); a click on a row ticks or
// unticks it, typing finds a name by its beginning. "Ok" keeps the ticks, "Cancelar"
// unticks every row. The caller takes the rows still ticked.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmAtribui_Procedimento_Padrao final : public TForm {
 public:
  explicit TfrmAtribui_Procedimento_Padrao(TComponent* owner);
  ~TfrmAtribui_Procedimento_Padrao() override;

  TPanel pnPesquisa{this, "pnPesquisa"};
  TEdit edConteudo{this, "edConteudo"};
  TLabel lbDica{this, "lbDica", " Tecle [F1] para alternar o foco "};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnok{this, "btnok", "Ok"};
  TButton btncancel{this, "btncancel", "Cancelar"};

  // Makes current the first row whose name starts with the text (case apart).
  void Localiza(const std::string& texto);

 private:
  void Alterna();
};

TfrmAtribui_Procedimento_Padrao& frmAtribui_Procedimento_Padrao();

}  // namespace vel
