// TfrmRepetir_LME: the patient's earlier LMEs that have medicines (the Tag), oldest
// first, shown from the newest; "Repetir" copies the shown one's clinical data into
// TdmVel's cdsAC and its medicines not yet listed into CDS (the editor's items).
#pragma once

#include "documents/orientation/u_navegador.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmRepetir_LME final : public TForm {
 public:
  explicit TfrmRepetir_LME(TComponent* owner);
  TClientDataSet* CDS = nullptr;
  int Unidade = 0;  // kept for callers; not used

  TClientDataSet cdsAC{this, "cdsAC"};
  TDataSource dsAC{this, "dsAC"};
  TClientDataSet cdsACIt{this, "cdsACIt"};
  TDataSource dsACIt{this, "dsACIt"};
  TLabel lblData{this, "lblData", "Data"};
  TDBEdit dbeDATA{this, "dbeDATA"};
  TLabel lblProfissional{this, "lblProfissional", "Profissional"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade do Atendimento"};
  TDBEdit dbeNOMEFANTASIA{this, "dbeNOMEFANTASIA"};
  TDBGrid dbgItens{this, "dbgItens"};
  TPanel pnBotoes{this, "pnBotoes"};
  TNavegador Navegador{*this, pnBotoes, cdsAC, 10, 8};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnRepetir{this, "btnRepetir", "Repetir"};

  void btnRepetirClick();
  // The query of the history: only requests with medicines, oldest first.
  static const char* const kSQLHistorico;

 private:
  void FormShow();
  void Mostra();
};

TfrmRepetir_LME& frmRepetir_LME();

}  // namespace vel
