// TfrmConsultorio: the professional's consulting room for one day of the working
// unit. The waiting list of the professional's sheets (and of the generic
// professionals of the same job title), the call of a patient on the panel, the
// opening of the consultation screen that fits the sheet type, the absence, and
// the signature and e-mail of concluded sheets. Settings per user under
// "CONSULTORIO".
#pragma once

#include <string>

#include "consultation/room/u_regras_consultorio.h"
#include "reception/room/f_sala_espera.h"

namespace vel {

class TfrmConsultorio final : public TfrmSala_Atendimento {
 public:
  explicit TfrmConsultorio(TComponent* owner);

  TButton btnEmail{this, "btnEmail", "Enviar por Email"};
  TButton btnConsulta{this, "btnConsulta", "Consulta"};
  TButton btnAgendamento{this, "btnAgendamento", "Agendamento"};
  TButton btnFicha_Atendimento{this, "btnFicha_Atendimento", "Nova FA"};
  TButton btnPlanilha{this, "btnPlanilha", "Planilha"};
  // The professional's name (hidden) and the patient panel's risk factors.
  TLabel lblMEDICO_NOME{this, "lblMEDICO_NOME"};
  TLabel lblFatores{this, "lblFatores"};

  void btnAtualizarClick() override;
  void btnPainelClick() override;
  void btnConsultaClick();
  void btnFaltaClick() override;
  void btnAssinarFichaClick() override;
  void btnEmailClick();
  void btnMonitorAssinaturasClick();
  void btnHistoricoChamadasClick();
  void btnFicha_AtendimentoClick();
  void btnAgendamentoClick();
  void btnPlanilhaClick();
  void edMedicoChange();

  bool Forca_Primeiro = false;
  std::string Reabrir_Consulta;
  std::string Cargo_Profissional;
  // The list's filters as they stand; the filter menu's items (Item) are "Mostrar
  // somente Meus", "Mostrar somente Triados", "Ocultar Atendidos", "Ocultar Observados".
  TFiltroConsultorio Filtro() const;

 private:
  void UniFormShow() override;
  void UniFormClose() override;
  void PintaColuna(const TColumn& Coluna, TCellAttribs& Celula) override;
  void AbreLista() override;
  void AplicaFiltroTipo() override;
  void AbreFicha() override;
  void MostraPaciente() override;
  void PrimeiroSeForcado();
  // Takes a generic sheet over; false (told, refreshed) when another took it.
  bool Assume(bool Consulta);
};

TfrmConsultorio& frmConsultorio();

}  // namespace vel
