// TfrmRepetir_Receita: the patient's earlier prescriptions (the Tag) one at a time;
// "Repetir" copies the shown one's items into CDS (the prescription being edited)
// and its layout and text into TdmVel's cdsRec.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmRepetir_Receita final : public TForm {
 public:
  explicit TfrmRepetir_Receita(TComponent* owner);
  TClientDataSet* CDS = nullptr;
  int Unidade = 0;  // kept for callers; not used

  TClientDataSet cdsFAR{this, "cdsFAR"};
  TDataSource dsFAR{this, "dsFAR"};
  TClientDataSet cdsItRec{this, "cdsItRec"};
  TDataSource dsItRec{this, "dsItRec"};
  TLabel lblData{this, "lblData", "Data"};
  TDBEdit dbeDT_RECEITA{this, "dbeDT_RECEITA"};
  TLabel lblProfissional{this, "lblProfissional", "Profissional"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade do Atendimento"};
  TDBEdit dbeNOMEFANTASIA{this, "dbeNOMEFANTASIA"};
  TDBGrid dbgItens{this, "dbgItens"};
  TDBMemo dbmRECEITA{this, "dbmRECEITA"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblContador{this, "lblContador", "0/0"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnRepetir{this, "btnRepetir", "Repetir"};

  void btnRepetirClick();

 private:
  void FormShow();
  void Mostra();
};

TfrmRepetir_Receita& frmRepetir_Receita();

}  // namespace vel
