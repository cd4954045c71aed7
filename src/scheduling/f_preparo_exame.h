// TfrmPreparo_Exame: the preparation and remarks a unit gives for a service
// (dmVel().cdsExPrep, one row per unit and service). "OK" with an empty text
// removes the row.
#pragma once

#include "frame/u_marundel_controles.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vel {

class TfrmPreparo_Exame final : public TForm {
 public:
  explicit TfrmPreparo_Exame(TComponent* owner);

  TLabel lblUnidade{this, "lblUnidade", "Unidade"};
  TEdit edUnidade{this, "edUnidade"};
  TLabel lblProcedimento{this, "lblProcedimento", "Procedimento"};
  TEdit edCodigo{this, "edCodigo"};
  TEdit edProcedimento{this, "edProcedimento"};
  TLabel lblPreparo{this, "lblPreparo", "Preparo/Observações"};
  TDBMemo dbmDE_PREPARO{this, "dbmDE_PREPARO"};
  TDataSource dsPreparo{this, "dsPreparo"};
  TUniMarundelPanel pnBotoes{this, "pnBotoes"};
  TButton btnOk{this, "btnOk", "OK"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void btnOkClick();
  void btnCancelarClick();
};

TfrmPreparo_Exame& frmPreparo_Exame();

}  // namespace vel
