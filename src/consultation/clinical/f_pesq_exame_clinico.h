// TfrmPesq_ExameClinico "Pesquisa Modelos de Exame Clínico": the clinical-exam model
// kept on each specialty. Typing finds a specialty by the beginning of its name;
// "Ok" (1) gives back DESCEXCLI of the current row, "Cancelar" (2) nothing.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmPesq_ExameClinico final : public TForm {
 public:
  explicit TfrmPesq_ExameClinico(TComponent* owner);

  TClientDataSet cdsEspec{this, "cdsEspec"};
  TDataSource dsEspec{this, "dsEspec"};
  TPanel pnPesquisa{this, "pnPesquisa"};
  TEdit edPesquisa{this, "edPesquisa"};
  TDBGrid dbgEspec{this, "dbgEspec"};
  TLabel lbModelo{this, "lbModelo", "Descrição do Exame Clínico (Modelo)"};
  TDBMemo dbmDESCEXCLI{this, "dbmDESCEXCLI"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnOk{this, "btnOk", "Ok"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void Localiza(const std::string& texto);
};

TfrmPesq_ExameClinico& frmPesq_ExameClinico();

}  // namespace vel
