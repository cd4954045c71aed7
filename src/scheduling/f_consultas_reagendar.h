// TfrmConsultas_Reagendar: the free blocks of the appointment's professional,
// specialty and type at the session's unit from today on; the one confirmed gives
// the appointment being changed (cdsAgeCon of TdmVel) its date and hour.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmConsultas_Reagendar : public TForm {
 public:
  explicit TfrmConsultas_Reagendar(TComponent* owner);

  TPanel pnTopo{this, "pnTopo"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnHistorico{this, "btnHistorico", "[F3] Histórico do Paciente"};
  TLabel lblVagas{this, "lblVagas", "..: Vagas Disponíveis :.."};
  TDBGrid dbgVagas{this, "dbgVagas"};
  TPanel pnHorario{this, "pnHorario"};
  TLabel lblHorario{this, "lblHorario", "Horário"};
  TEdit meHORA{this, "meHORA"};
  TLabel lblNota{this, "lblNota", "* deixar em branco para considerar o horário da vaga "};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnConfirmar{this, "btnConfirmar", "Confirmar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};

  std::string NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA;

  void PesquisaVagas();

 private:
  void UniFormShow();
  void btnConfirmarClick();
  void btnHistoricoClick();
  std::string Flag_Agenda_Tipo_Hora;
};

TfrmConsultas_Reagendar& frmConsultas_Reagendar();

}  // namespace vel
