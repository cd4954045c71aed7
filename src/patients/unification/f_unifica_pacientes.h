// TfrmUnifica_Pacientes (".: Unificando Pacientes Duplicados ::.."): merges two
// registrations of one person. The source record (edDe) is removed, the
// destination (edPara) kept: its empty identity and territory fields take the
// source's, every reference moves to it, the per-unit physical records are carried
// over with their history, all in one transaction. Callers may fill edDe and
// edPara, and Tag 9 closes the screen after the confirmation was answered.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmUnifica_Pacientes : public TForm {
 public:
  explicit TfrmUnifica_Pacientes(TComponent* owner);

  TClientDataSet cdsDe{this, "cdsDe"};
  TClientDataSet cdsAux{this, "cdsAux"};
  TDataSource dsDe{this, "dsDe"};
  TDataSource dsPaciente{this, "dsPaciente"};

  TPanel pnOrigem{this, "pnOrigem"};
  TLabel lblOrigem{this, "lblOrigem", " ..:: ORIGEM - Registro que será excluído do sistema..."};
  TEdit edDe{this, "edDe"};
  TButton btnPesqDe{this, "btnPesqDe", "..."};
  TPanel pnDestino{this, "pnDestino"};
  TLabel lblDestino{this, "lblDestino", " ..:: DESTINO - Registro que será mantido..."};
  TButton btnAlternar{this, "btnAlternar", "Alternar Origem/Destino"};
  TEdit edPara{this, "edPara"};
  TButton btnPesqPara{this, "btnPesqPara", "..."};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnConfirmar{this, "btnConfirmar", "Confirmar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TLabel lblAguarde{this, "lblAguarde", "Aguarde..."};
  TProgressBar pbProgresso{this, "pbProgresso"};

  // Loads the record of the number in edDe (origem) or edPara; false when none.
  bool CarregaRegistro(bool origem);
  void btnConfirmarClick();
  void btnAlternarClick();

 private:
  void UniFormShow();
  void PesquisaNumero(bool origem);
  void CompletaCampo(const char* campo, int digitos);
};

TfrmUnifica_Pacientes& frmUnifica_Pacientes();

}  // namespace vel
