// TfrmAtribui_Sintoma: the modal picker of symptoms. Every symptom is listed with
// a tick mark; a double click or Enter ticks or clears a row, "OK" gives the
// ticked descriptions in list order in Sintomas, "Novo" registers a symptom
// (the register, insert-only) and lists them again.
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

class TfrmAtribui_Sintoma final : public TForm {
 public:
  explicit TfrmAtribui_Sintoma(TComponent* owner);

  TLabel lblTitulo{this, "lblTitulo", " .: Sintomas  (Duplo clique ou [Enter] para selecionar)"};
  TDBGrid dbgSintomas{this, "dbgSintomas"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnNovo{this, "btnNovo", "Novo"};
  TButton btnOK{this, "btnOK", "OK"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  // The descriptions chosen by "OK", in list order (empty after "Cancelar").
  std::vector<std::string> Sintomas;

  void UniFormShow();
  void MarcaLinha();
  void btnOKClick();
  void btnNovoClick();
};

TfrmAtribui_Sintoma& frmAtribui_Sintoma();

}  // namespace vel
