// TfrmMostra_Agenda_Procedimento_Paciente: the warning of a service booking check,
// with the patient's conflicting service appointments (dmVel().cdsPacAge).
#pragma once

#include <string>

#include "frame/u_marundel_controles.h"
#include "platform/db/dataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

// It sets no close handler of its own, so the result of ShowModal is the whole answer: mrOk from
// "Continuar", mrCancel from "Cancelar".
class TfrmMostra_Agenda_Procedimento_Paciente : public TForm {
 public:
  explicit TfrmMostra_Agenda_Procedimento_Paciente(TComponent* owner);

  TPanel pnMensagem{this, "pnMensagem"};
  TLabel lblMensagem{this, "lblMensagem"};
  TDBGrid dbgLista{this, "dbgLista"};
  TUniMarundelPanel pnBotoes{this, "pnBotoes"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnContinuar{this, "btnContinuar", "Continuar"};
  // Links the grid to cdsPacAge, which belongs to the data module and not to this form; AutoEdit
  // is turned off in the constructor.
  TDataSource dsLista{this, "dsLista"};

  std::string Comportamento;
};

TfrmMostra_Agenda_Procedimento_Paciente& frmMostra_Agenda_Procedimento_Paciente();

}  // namespace vel
