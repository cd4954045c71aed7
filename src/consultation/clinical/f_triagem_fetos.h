// TfrmFetos ".: Medições Fetais": the heartbeat and presentation of up to three
// fetuses, edited on the triage view beside the previous sheet's values (the
// dialog's cdsAnterior, copied in by the caller). Tag 3: three fetuses (the third
// panel shows); otherwise two.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmFetos final : public TForm {
 public:
  explicit TfrmFetos(TComponent* owner);

  TClientDataSet cdsAnterior{this, "cdsAnterior"};
  TDataSource dsTri{this, "dsTri"};
  TGroupBox pnFeto1{this, "pnFeto1", ".: Feto 1"};
  TLabel lbBPM1{this, "lbBPM1", "B.C.F. (BPM)"};
  TDBEdit dbeBPM_FETO{this, "dbeBPM_FETO"};
  TLabel lbAntBPM1{this, "lbAntBPM1"};
  TLabel lbApr1{this, "lbApr1", "Apresentação"};
  TDBEdit dbeAPRESENTACAO{this, "dbeAPRESENTACAO"};
  TLabel lbAntApr1{this, "lbAntApr1"};
  TGroupBox pnFeto2{this, "pnFeto2", ".: Feto 2"};
  TLabel lbBPM2{this, "lbBPM2", "B.C.F. (BPM)"};
  TDBEdit dbeBPM_FETO2{this, "dbeBPM_FETO2"};
  TLabel lbAntBPM2{this, "lbAntBPM2"};
  TLabel lbApr2{this, "lbApr2", "Apresentação"};
  TDBEdit dbeAPRESENTACAO2{this, "dbeAPRESENTACAO2"};
  TLabel lbAntApr2{this, "lbAntApr2"};
  TGroupBox pnFeto3{this, "pnFeto3", ".: Feto 3"};
  TLabel lbBPM3{this, "lbBPM3", "B.C.F. (BPM)"};
  TDBEdit dbeBPM_FETO3{this, "dbeBPM_FETO3"};
  TLabel lbAntBPM3{this, "lbAntBPM3"};
  TLabel lbApr3{this, "lbApr3", "Apresentação"};
  TDBEdit dbeAPRESENTACAO3{this, "dbeAPRESENTACAO3"};
  TLabel lbAntApr3{this, "lbAntApr3"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnConfirmar{this, "btnConfirmar", "Confirmar"};

 private:
  void UniFormShow();
};

TfrmFetos& frmFetos();

}  // namespace vel
