// TfrmAcompanhantes: the companions of the sheet loaded in cdsFicAte of TdmVel,
// edited in cdsFicAco. With Tag 1 "Confirmar" saves them itself; otherwise it only
// posts and the caller saves. A failed post or save keeps the dialog open.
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

class TfrmAcompanhantes final : public TForm {
 public:
  explicit TfrmAcompanhantes(TComponent* owner);
  ~TfrmAcompanhantes() override;

  TPanel pnPaciente{this, "pnPaciente"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TDataSource dsFicAco{this, "dsFicAco"};
  TDBGrid dbgAcompanhantes{this, "dbgAcompanhantes"};
  TPanel pnEdicao{this, "pnEdicao"};
  TDBEdit dbeNM_ACOMPANHANTE{this, "dbeNM_ACOMPANHANTE"};
  TDBEdit dbeDS_PARENTESCO{this, "dbeDS_PARENTESCO"};
  TDBEdit dbeRG{this, "dbeRG"};
  TDBEdit dbeCPF{this, "dbeCPF"};
  TDBEdit dbeFONE{this, "dbeFONE"};
  TDBEdit dbeDOCUMENTO{this, "dbeDOCUMENTO"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnIncluir{this, "btnIncluir", "[Insert] - Incluir"};
  TButton btnExcluir{this, "btnExcluir", "[F8-Delete] - Excluir"};
  TButton btnConfirmar{this, "btnConfirmar", "Confirmar"};

  void btnIncluirClick();
  void btnExcluirClick();
  void btnConfirmarClick();

 private:
  // Posts a row being edited; false when its rule refused it (the row stays).
  bool PostaPendente();
};

TfrmAcompanhantes& frmAcompanhantes();

}  // namespace vel
