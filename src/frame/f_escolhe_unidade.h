// TfrmEscolhe_Unidade: the modal dialog in which a user linked to several health
// units (or to none: then every active unit is offered) picks the unit to work in.
// Confirming writes the audit rows of leaving the session's unit (when it has one)
// and of entering the chosen one; "Cancelar" changes nothing and writes nothing.
#pragma once

#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmEscolhe_Unidade : public TForm {
 public:
  explicit TfrmEscolhe_Unidade(TComponent* owner);

  TPanel pnLocalizar{this, "pnLocalizar"};
  TGroupBox gbLocalizar{this, "gbLocalizar", " Localizar "};
  TEdit edCodigo{this, "edCodigo"};
  TEdit edNome{this, "edNome"};
  TDBGrid dbgUnidades{this, "dbgUnidades"};
  TUniMarundelPanel pnBotoes{this, "pnBotoes"};
  TButton btnok{this, "btnok", "Ok"};
  TButton btncancel{this, "btncancel", "Cancelar"};
  TClientDataSet cdsUnidades{this, "cdsUnidades"};
  TDataSource dsUnidades{this, "dsUnidades"};

  // The user whose units are offered; set by the caller before showing.
  int vUsuario_Codigo = 0;
  // The units to offer when the caller has just read them (taken by the show);
  // empty: the dialog reads them itself.
  TDataPacket Unidades;
  // The unit confirmed with "Ok" (its audit rows written); 0 after "Cancelar" or
  // when there was no unit to choose.
  int UnidadeEscolhida() const { return escolhida_; }

 private:
  void UniFormShow();
  void btnokClick();
  void dbgUnidadesKeyDown(int& Key, TShiftState Shift);
  void dbgUnidadesTitleClick(TColumn& Column);
  void edCodigoChange();
  void edNomeChange();
  void UniFormDestroy();
  int escolhida_ = 0;
};

TfrmEscolhe_Unidade& frmEscolhe_Unidade();

}  // namespace vel
