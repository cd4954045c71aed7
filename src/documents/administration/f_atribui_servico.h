// TfrmAtribui_Servico: the common-service picker. Every service listed unticked, an
// optional group filter and a search by description; "Ok" gives the ticked services in
// Servicos with their groups in Grupos (same positions), both made anew at each showing.
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmAtribui_Servico final : public TForm {
 public:
  explicit TfrmAtribui_Servico(TComponent* owner);

  TLabel lblGrupo{this, "lblGrupo", "Filtrar pelo Local (Opcional)"};
  TComboBox cmbGrupo{this, "cmbGrupo"};
  TLabel lblPesquisa{this, "lblPesquisa", "Pesquisa por Descrição"};
  TEdit edPesquisa{this, "edPesquisa"};
  TLabel lblLista{this, "lblLista", "Serviços / Procedimentoss"};
  TDBGrid dbgServicos{this, "dbgServicos"};
  TClientDataSet cdsServicos{this, "cdsServicos"};
  TDataSource dsServicos{this, "dsServicos"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnInserir{this, "btnInserir", "Inserir"};
  TButton btnOk{this, "btnOk", "Ok"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  std::vector<std::string> Grupos, Servicos, GRUPO;

  void btnOkClick();
  // Ticks or unticks the current row.
  void Marca();

 private:
  void FormShow();
  void cmbGrupoChange();
  void edPesquisaChange();
};

TfrmAtribui_Servico& frmAtribui_Servico();

}  // namespace vel
