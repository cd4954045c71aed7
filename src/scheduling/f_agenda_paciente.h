// TfrmMostra_Agenda_Paciente: the warning of a consultation booking check, with the
// patient's conflicting appointments (dmVel().cdsPacAge). With a blocking behaviour
// ('B') and a release password configured, "Continuar" needs the password; it is
// checked by the data module and never reaches the screen.
#pragma once

#include <string>

#include "frame/u_marundel_controles.h"
#include "platform/db/dataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmMostra_Agenda_Paciente : public TForm {
 public:
  explicit TfrmMostra_Agenda_Paciente(TComponent* owner);

  TPanel pnMensagem{this, "pnMensagem"};
  TLabel lblMensagem{this, "lblMensagem"};
  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnVigencia{this, "pnVigencia"};
  TLabel lblVigencia{this, "lblVigencia", "Vigência da Especialidade (em dias):"};
  TLabel lblDiasVigencia{this, "lblDiasVigencia"};
  TPanel pnSenha{this, "pnSenha"};
  TLabel lblSenha{this, "lblSenha", "Senha de Liberação:"};
  TEdit edSenha{this, "edSenha"};
  TUniMarundelPanel pnBotoes{this, "pnBotoes"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnContinuar{this, "btnContinuar", "Continuar"};
  TDataSource dsLista{this, "dsLista"};

  // The behaviour of the check shown ('B' blocks behind the release password).
  std::string Comportamento;

 private:
  void UniFormShow();
  void UniFormCloseQuery(bool& CanClose);
  bool temSenha_ = false;
};

TfrmMostra_Agenda_Paciente& frmMostra_Agenda_Paciente();

}  // namespace vel
