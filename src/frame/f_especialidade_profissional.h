// TfrmEspecialidade_Profissional: picks one of a professional's postings from a
// list the caller has read and binds to dsLista (CD_ESPEC, ESPECIFICACAO, CD_CBO).
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmEspecialidade_Profissional : public TForm {
 public:
  explicit TfrmEspecialidade_Profissional(TComponent* owner);
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnok{this, "btnok", "OK"};
  TButton btncancel{this, "btncancel", "Cancelar"};
};

TfrmEspecialidade_Profissional& frmEspecialidade_Profissional();

// The specialty picker over the list: true when it closed with OK (the list on
// the chosen row).
bool EscolheEspecialidade(TClientDataSet& Lista);

}  // namespace vel
