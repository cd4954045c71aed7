// TfrmReceita_Posologia: the posology assistant. It composes the posology text of one
// prescription item from a dose, a dosing scheme and a treatment duration, computes
// the quantity, and on Salvar writes both with the scheme into the item record its
// data source points at (the shared cdsItRec unless the caller points it elsewhere)
// and posts it. Cancelar leaves the record in edit with what was chosen.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmReceita_Posologia final : public TForm {
 public:
  explicit TfrmReceita_Posologia(TComponent* owner);

  TDataSource dsItRec{this, "dsItRec"};
  TLabel lblMedicamento{this, "lblMedicamento", "Medicamento"};
  TDBEdit dbeDISC1{this, "dbeDISC1"};
  TDBEdit dbeUNID1{this, "dbeUNID1"};
  TLabel lblDose{this, "lblDose", "Dose"};
  TDBEdit dbeDOSE{this, "dbeDOSE"};
  TLabel lblTipo{this, "lblTipo", "Tipo"};
  TComboBox cmbFLG_FREQUENCIA{this, "cmbFLG_FREQUENCIA"};
  TPageControl pgcTipo{this, "pgcTipo"};
  TTabSheet tsIntervalo{this, "tsIntervalo", "Intervalo"};
  TTabSheet tsFrequencia{this, "tsFrequencia", "Frequência"};
  TTabSheet tsPeriodo{this, "tsPeriodo", "Período"};
  TTabSheet tsLivre{this, "tsLivre", "Livre"};
  TLabel lblCada{this, "lblCada", "A cada"};
  TComboBox cmbFLG_INTERVALO{this, "cmbFLG_INTERVALO"};
  TLabel lblIntervalo{this, "lblIntervalo"};
  TComboBox cmbFLG_VEZES{this, "cmbFLG_VEZES"};
  TLabel lblCadaF{this, "lblCadaF", "a cada"};
  TEdit edPERIODO_F{this, "edPERIODO_F"};
  TComboBox cmbFLG_PERIODO_F{this, "cmbFLG_PERIODO_F"};
  TLabel lblFrequencia{this, "lblFrequencia"};
  TLabel lblPela{this, "lblPela", "Pela"};
  TComboBox cmbFLG_TURNO{this, "cmbFLG_TURNO"};
  TLabel lblCadaP{this, "lblCadaP", "a cada"};
  TEdit edPERIODO_P{this, "edPERIODO_P"};
  TComboBox cmbFLG_PERIODO_P{this, "cmbFLG_PERIODO_P"};
  TLabel lblTurno{this, "lblTurno"};
  TLabel lblDurante{this, "lblDurante", "Durante"};
  TEdit edTRATAMENTO{this, "edTRATAMENTO"};
  TComboBox cmbFLG_TRATAMENTO{this, "cmbFLG_TRATAMENTO"};
  TCheckBox chkFLG_CONTINUO{this, "chkFLG_CONTINUO", "Uso Contínuo"};
  TLabel lblPosologia{this, "lblPosologia", "Posologia"};
  TEdit edPosologia{this, "edPosologia"};
  TLabel lblQuantidade{this, "lblQuantidade", "Quantidade"};
  TEdit edQuantidade{this, "edQuantidade"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  // The kind combo's close-up: the page of the kind, its text and quantity.
  void cmbFLG_FREQUENCIACloseUp();
  // Rebuilds the text and the quantity for the page shown.
  void Monta();
  void btnSalvarClick();

 private:
  void FormShow();
  TDataSet* Item() const;
  void Grava(const char* campo, const std::string& valor);
  std::string Coluna(const char* campo) const;
  bool monta_ = false;  // while the controls are being filled from the record
};

TfrmReceita_Posologia& frmReceita_Posologia();

// The editors' "Posologia": a line needs its product first ("Primeiro informe o
// medicamento!"); then the assistant works on that dataset's current record.
// Returns the assistant's modal result (mrNone when it did not open).
int AbreAssistentePosologia(TClientDataSet& Itens);

}  // namespace vel
