// TfrmPesq_Lista: picks one entry of a fixed list the caller gives ("code;name"
// texts); PesquisaLista writes the chosen code into a dataset field.
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TField;

class TfrmPesq_Lista : public TForm {
 public:
  explicit TfrmPesq_Lista(TComponent* owner);

  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnBotoes{this, "pnBotoes"};
  TLabel pnRecNo{this, "pnRecNo", "0/0"};
  TButton btnok{this, "btnok", "Ok"};
  TButton btncancel{this, "btncancel", "Cancelar"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};

  std::vector<std::string> Lista;

 private:
  void FormShow();
  void AtualizaContador();
};

TfrmPesq_Lista& frmPesq_Lista();

// Shows the list under the caption; on "Ok" the field takes the chosen CODIGO.
void PesquisaLista(const std::string& Caption, const std::vector<std::string>& Lista, TField& Campo);

}  // namespace vel
