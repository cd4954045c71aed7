// The professional's default procedures of the shared list cdsProcPad (filled by
// the caller, every row FLG_OK 'S'): a click on a row ticks or unticks it, typing
// finds a name by its beginning, F1 goes to the grid. "Ok" keeps the ticks,
// "Cancelar" unticks every row; the caller takes the rows still ticked.
//
// TfrmAtribui_Procedimento_Lista is that dialog; a list names its form, its name
// column and its grid columns. TfrmAtribui_Procedimento_Padrao (".: Selecionando
// Procedimentos entre os Padrões deste Profissional") is the SUS list.
#pragma once

#include <span>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmAtribui_Procedimento_Lista : public TForm {
 public:
  ~TfrmAtribui_Procedimento_Lista() override;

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
  // Every row ticked ("S") or unticked ("N"); the first row current after.
  void MarcaTodos(const char* Valor);

 protected:
  TfrmAtribui_Procedimento_Lista(TComponent* owner, std::string_view Nome, const char* CampoNome,
                                 std::span<const TColumnRow> Colunas);
  void Alterna();

 private:
  const char* campoNome_;
};

class TfrmAtribui_Procedimento_Padrao final : public TfrmAtribui_Procedimento_Lista {
 public:
  explicit TfrmAtribui_Procedimento_Padrao(TComponent* owner);
};

TfrmAtribui_Procedimento_Padrao& frmAtribui_Procedimento_Padrao();

}  // namespace vel
