// TfrmUltima_Consulta: where, when and with whom the patient was last attended,
// shown while a new sheet is opened. cdsFicha holds that one sheet row.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmUltima_Consulta final : public TForm {
 public:
  explicit TfrmUltima_Consulta(TComponent* owner);

  TClientDataSet cdsFicha{this, "cdsFicha"};
  TPanel pnDados{this, "pnDados"};
  TLabel lblTitulo{this, "lblTitulo", "Último atendimento do paciente"};
  TLabel lblData{this, "lblData", "Data:"};
  TLabel lblDataValor{this, "lblDataValor"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade:"};
  TLabel lblUnidadeValor{this, "lblUnidadeValor"};
  TLabel lblMedico{this, "lblMedico", "Profissional:"};
  TLabel lblMedicoValor{this, "lblMedicoValor"};
  TLabel lblEspecialidade{this, "lblEspecialidade", "Especialidade:"};
  TLabel lblEspecialidadeValor{this, "lblEspecialidadeValor"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnOk{this, "btnOk", "OK"};
};

TfrmUltima_Consulta& frmUltima_Consulta();

}  // namespace vel
