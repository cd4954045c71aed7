// TfrmConsulta_Oculos ".: Consultório - Receituário, óculos": the glasses
// prescription of the eye consultation, over TdmVel's cdsOculos. Tag 1 appends one
// with the refraction of the sheet's eye record (cdsOftalmo); another Tag edits the
// prescription the caller opened (kind 3). "Salvar" numbers and saves it, a save
// refused keeps the editor open with what was typed; "Histórico" repeats an
// earlier prescription of the patient.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmConsulta_Oculos final : public TForm {
 public:
  explicit TfrmConsulta_Oculos(TComponent* owner);

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblConvenio{this, "lblConvenio"};
  TLabel lblPaciente{this, "lblPaciente"};
  TLabel lblCodigo{this, "lblCodigo", "Código"};
  TDBEdit dbeCODIGO_RECEITA{this, "dbeCODIGO_RECEITA"};
  TLabel lblValidade{this, "lblValidade", "Validade"};
  TDBEdit dbeVALIDADE{this, "dbeVALIDADE"};
  TGroupBox gbLonge{this, "gbLonge", " Longe "};
  TGroupBox gbPerto{this, "gbPerto", " Perto "};
  TGroupBox gbObs{this, "gbObs", " Observações "};
  TDBMemo dbmOBS{this, "dbmOBS"};
  TPanel pnBotoes{this, "pnBotoes"};
  TMenuButton btnOpcoes{this, "btnOpcoes", "Opções"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};

  void btnSalvarClick();
  void btnCancelarClick();
  void mnHistoricoClick();

 private:
  void UniFormShow();
};

TfrmConsulta_Oculos& frmConsulta_Oculos();

}  // namespace vel
