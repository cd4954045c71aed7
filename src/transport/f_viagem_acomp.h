// TfrmViagem_Acomp (".: Acompanhantes do Passageiro"): who travels with the trip
// screen's current passenger. "Confirmar" saves the companions in their own
// transaction and hands their stored number to the passenger's QTD_ACOM; a save
// that fails keeps the dialog open with its rows.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmViagem_Acomp final : public TForm {
 public:
  explicit TfrmViagem_Acomp(TComponent* owner);
  ~TfrmViagem_Acomp() override;

  TPanel pnBotoes{this, "pnBotoes"};
  TButton sbAco_Incluir{this, "sbAco_Incluir", "[Insert] - Incluir"};
  TButton sbAco_Acompanhante{this, "sbAco_Acompanhante", "[F2] - Acompanhante"};
  TButton sbAco_Excluir{this, "sbAco_Excluir", "[Delete] - Excluir"};
  TClientDataSet cdsPasAco{this, "cdsPasAco"};
  TDataSource dsPasAco{this, "dsPasAco"};
  TDBGrid dbgPasAco{this, "dbgPasAco"};
  TLabel lblParentesco{this, "lblParentesco", "Parentesco"};
  TDBComboBox dbcDS_PARENTESCO{this, "dbcDS_PARENTESCO"};
  TPanel pnRodape{this, "pnRodape"};
  TLabel lblPassageiro{this, "lblPassageiro", "Passageiro: "};
  TButton btnConfirmar{this, "btnConfirmar", "Confirmar"};

  void Incluir();
  void Acompanhante();  // the current row's patient from the search
  void Excluir();
  void Confirmar();

 private:
  void FormShow();
  void dbgPasAcoKeyDown(int& Key);
  int viagem_ = 0, matricula_ = 0;
};

TfrmViagem_Acomp& frmViagem_Acomp();

}  // namespace vel
