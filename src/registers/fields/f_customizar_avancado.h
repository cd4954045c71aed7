// TfrmCustomizar_Avancado: the stored layout rows of the designer's screen edited
// directly: their drawing sequence and their layout text. A text saved here is
// read by the same rules as the designer's (only the five kinds and their
// properties count).
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmCustomizar_Avancado final : public TForm {
 public:
  explicit TfrmCustomizar_Avancado(TComponent* owner);

  TGroupBox gbCampos{this, "gbCampos", "Campos/Controles disponíveis"};
  TDBGrid dbgCampos{this, "dbgCampos"};
  TLabel lblTAB_ORDER{this, "lblTAB_ORDER", "Seq."};
  TDBEdit dbeTAB_ORDER{this, "dbeTAB_ORDER"};
  TGroupBox gbPropriedades{this, "gbPropriedades", "Características do Campo/Controle selecionado"};
  TDBMemo dbmPROPRIEDADES{this, "dbmPROPRIEDADES"};
  TGroupBox gbDicas{this, "gbDicas", "Dicas:"};
  TMemo mmDicas{this, "mmDicas"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TDataSource dsDesenho{this, "dsDesenho"};

  void btnExcluirClick();
  void btnSalvarClick();
};

TfrmCustomizar_Avancado& frmCustomizar_Avancado();

}  // namespace vel
