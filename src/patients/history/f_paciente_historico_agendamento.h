// TfrmPaciente_Historico_Agendamento: a patient's appointments with the weekday,
// and under "Encaminhamentos e Solicitações" the referrals no appointment took up.
// "Mostrar apenas agendamentos futuros" and the order are kept per user (screen
// "PACIENTE_AGENDA").
#pragma once

#include "patients/history/f_historico_paciente_base.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"

namespace vel {

class TfrmPaciente_Historico_Agendamento final : public TfrmHistorico_Paciente_Base {
 public:
  explicit TfrmPaciente_Historico_Agendamento(TComponent* owner);

  TCheckBox chkFuturos{this, "chkFuturos", "Mostrar apenas agendamentos futuros"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TClientDataSet cdsHistConsulta{this, "cdsHistConsulta"};
  TDataSource dsHistConsulta{this, "dsHistConsulta"};
  TDBGrid dbgAgenda{this, "dbgAgenda"};
  TLabel lblEncaminhamentos{this, "lblEncaminhamentos", "Encaminhamentos e Solicitações"};
  TClientDataSet cdsEncaminhamento{this, "cdsEncaminhamento"};
  TDataSource dsEncaminhamento{this, "dsEncaminhamento"};
  TDBGrid dbgEncaminhamento{this, "dbgEncaminhamento"};

  // The weekday of an appointment date ("DOM" ... "SAB").
  static std::string DiaSemana(TDateTime data);
  // The waiting referrals of a patient, oldest first (kind 4) or newest first (3).
  static std::string SQLEncaminhamentos(bool crescente);

 protected:
  void Consulta(int nmatricula) override;
  void FechaResultados() override;

 private:
  void UniFormShowPreferencias();
  void UniFormClose();
};

TfrmPaciente_Historico_Agendamento& frmPaciente_Historico_Agendamento();

}  // namespace vel
