// TfrmRepetir_Receita_Oculos ".: Histórico de Receitas Óculos do Paciente": the
// patient's (the Tag) sheets with an eye record, oldest first, opened on the
// newest, each with its glasses prescriptions; "Repetir" copies the lenses and
// OBS of the chosen one into TdmVel's cdsOculos (kept unsaved in the editor).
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

class TfrmRepetir_Receita_Oculos final : public TForm {
 public:
  explicit TfrmRepetir_Receita_Oculos(TComponent* owner);

  TClientDataSet cdsFO{this, "cdsFO"};
  TClientDataSet cdsRecOcuLos{this, "cdsRecOcuLos"};
  TDataSource DsFO{this, "DsFO"};
  TDataSource dsRecOculos{this, "dsRecOculos"};
  TPanel pnTopo{this, "pnTopo"};
  TLabel lblData{this, "lblData", "Data"};
  TDBEdit dbeDATA{this, "dbeDATA"};
  TLabel lblProfissional{this, "lblProfissional", "Profissional"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade do Atendimento"};
  TDBEdit dbeNOMEFANTASIA{this, "dbeNOMEFANTASIA"};
  TDBGrid dbgReceitas{this, "dbgReceitas"};
  TDBMemo dbmOBS{this, "dbmOBS"};
  TPanel pnBotoes{this, "pnBotoes"};
  TNavegador Navegador{*this, pnBotoes, cdsFO, 10, 8};
  TButton btnRepetir{this, "btnRepetir", "Repetir"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void btnRepetirClick();

 private:
  void UniFormShow();
  void CarregaReceitas();
  bool abrindo_ = false;
};

TfrmRepetir_Receita_Oculos& frmRepetir_Receita_Oculos();

}  // namespace vel
