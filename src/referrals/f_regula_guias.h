// TfrmRegula_Guias: regulating one request of the queue: a new status with its
// history rows (the change, and the observation when typed), the referral marked
// regulated today, all saved in one transaction; the status of scheduled referrals
// asks for the date, time and professional of the schedule. "Resumo/Cotas" shows
// the destination's month. Closing discards what was not saved.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmRegula_Guias final : public TForm {
 public:
  explicit TfrmRegula_Guias(TComponent* owner);
  ~TfrmRegula_Guias() override;

  int ID_GUIA = 0;
  std::string Status_Inicial;
  // The municipality's status of scheduled referrals: it asks for the schedule.
  std::string Status_Agendada;

  TGroupBox gbDetalhes{this, "gbDetalhes", "Detalhes da Solicitação"};
  TLabel lbGuia{this, "lbGuia", "Guia"};
  TEdit edGuia{this, "edGuia"};
  TLabel lbPaciente{this, "lbPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TLabel lbMed_Solicitante{this, "lbMed_Solicitante", "Médico Solicitante"};
  TEdit edMed_Solicitante{this, "edMed_Solicitante"};
  TLabel lbTipo{this, "lbTipo", "Tipo"};
  TEdit edTipo{this, "edTipo"};
  TLabel lbVagaPrioridade{this, "lbVagaPrioridade", "Vaga/Prioridade"};
  TEdit edVagaPrioridade{this, "edVagaPrioridade"};

  TPageControl pgcRegulacao{this, "pgcRegulacao"};
  TTabSheet tsHistorico{this, "tsHistorico", ".: Acompanhamento (Histórico) :."};
  TLabel lbStatus{this, "lbStatus", "Nova Situação"};
  TDBEdit edID_ENCA_STATUS{this, "edID_ENCA_STATUS"};
  TSpeedButton btnBusca_Status{this, "btnBusca_Status", "..."};
  TDBEdit dbeDE_ENCA_STATUS{this, "dbeDE_ENCA_STATUS"};
  TButton btnCotas{this, "btnCotas", "Resumo/Cotas"};
  TLabel lbDataAgendada{this, "lbDataAgendada", "Data Agendada"};
  TDBDateEdit dbeDATA_AGENDADA{this, "dbeDATA_AGENDADA"};
  TLabel lbHoraAgendada{this, "lbHoraAgendada", "Hora"};
  TDBEdit dbeHORA_AGENDADA{this, "dbeHORA_AGENDADA"};
  TLabel lbMedicoAgendado{this, "lbMedicoAgendado", "Profissional Agendado"};
  TDBEdit dbeMEDICO_AGENDADO{this, "dbeMEDICO_AGENDADO"};
  TSpeedButton btnBusca_Medico_Agendado{this, "btnBusca_Medico_Agendado", "..."};
  TLabel lbHistorico{this, "lbHistorico", "Observação"};
  TMemo mmHistorico{this, "mmHistorico"};
  TDBGrid dbgHistorico{this, "dbgHistorico"};

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnOk{this, "btnOk", "OK"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  TDataSource dsEnc{this, "dsEnc"};
  TDataSource dsEncHis{this, "dsEncHis"};

  void btnOkClick();
  void btnBusca_StatusClick();
  void btnCotasClick();
  void btnBusca_Medico_AgendadoClick();

 private:
  void UniFormShow();
  void Fecha();
  Variant statusGravado_;
  std::string descricaoGravada_;
};

TfrmRegula_Guias& frmRegula_Guias();

}  // namespace vel
