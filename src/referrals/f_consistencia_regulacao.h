// TfrmConsistencia_Regulacao: lists the referrals issued since a day that have an
// appointment and another status than the scheduled one, and gives them that
// status with their latest appointment's date, hour and professional, all or none.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmConsistencia_Regulacao final : public TForm {
 public:
  explicit TfrmConsistencia_Regulacao(TComponent* owner);
  ~TfrmConsistencia_Regulacao() override;

  TPanel pnTopo{this, "pnTopo"};
  TLabel lbStatus{this, "lbStatus", "Situação quando agendada:"};
  TLabel lblStatus_Agendada{this, "lblStatus_Agendada", ""};
  TLabel lbData{this, "lbData", "Guias cadastradas desde:"};
  TEdit edDATA{this, "edDATA"};
  TButton btnVerificar{this, "btnVerificar", "Verificar"};
  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnCorrigir{this, "btnCorrigir", "Corrigir"};
  TButton btnFechar{this, "btnFechar", "Fechar"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};

  void btnVerificarClick();
  void btnCorrigirClick();

 private:
  void UniFormShow();
  std::string agendada_;
};

TfrmConsistencia_Regulacao& frmConsistencia_Regulacao();

}  // namespace vel
