// TfrmRepetir_Orientacao: the patient's earlier orientations (the Tag), newest sheet
// first, of every unit; "Repetir" (result 1) copies the shown title and text into
// TdmVel's cdsFAOri.
#pragma once

#include "documents/orientation/u_navegador.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmRepetir_Orientacao final : public TForm {
 public:
  explicit TfrmRepetir_Orientacao(TComponent* owner);

  // Keeps its own rows, so the shared query dataset can be closed while the user is still
  // browsing.
  TClientDataSet cdsHistorico{this, "cdsHistorico"};
  TDataSource dsHistorico{this, "dsHistorico"};
  TLabel lblData{this, "lblData", "Data"};
  TDBEdit dbeDATA{this, "dbeDATA"};
  TLabel lblProfissional{this, "lblProfissional", "Profissional"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade "};
  TDBEdit dbeUNIDADE{this, "dbeUNIDADE"};
  TLabel lblTitulo{this, "lblTitulo", "Título"};
  TDBEdit dbeDE_TITULO{this, "dbeDE_TITULO"};
  TLabel lblConteudo{this, "lblConteudo", "Conteúdo"};
  TDBMemo dbmDE_TEXTO{this, "dbmDE_TEXTO"};
  TPanel pnBotoes{this, "pnBotoes"};
  // Uses the panel and dataset declared above it; placed before them, it would work on members not
  // yet built.
  TNavegador Navegador{*this, pnBotoes, cdsHistorico, 10, 8};
  TButton btnRepetir{this, "btnRepetir", "Repetir"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  // Ends the dialog with mrOk only after both fields are copied; without a row to copy, the dialog
  // stays open.
  void btnRepetirClick();

 private:
  // Runs at each show, so setting another Tag is enough to load another patient.
  void FormShow();
};

TfrmRepetir_Orientacao& frmRepetir_Orientacao();

}  // namespace vel
