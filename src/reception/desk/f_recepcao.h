// TfrmRecepcao: the reception desk of the working unit. The day's waiting room
// (the unit's encounter sheets of one date, with their counters, orders and hide
// items) and the day's appointments, from which patients are marked present or
// absent; from here sheets are opened, absences recorded, triage and
// post-consultation entry opened, and patients and tickets called on the call
// panel. The filters persist per user (preferences section "RECEPCAO").
//
// Panel calls travel through the browser: the handler adds the script that sends
// the message and the browser reports the send to `ajRecepcao`; `lblUltimo` then
// shows the call, or, when no report came within `tmPainel`'s interval, the text
// that it was not shown. With confirmation required the timer's tick reads the
// sheet's FLG_CHAMOU_PAINEL instead.
#pragma once

#include <string>

#include "platform/ui/pagecontrol.h"
#include "reception/desk/u_consulta_recepcao.h"
#include "reception/room/f_sala_espera.h"

namespace vel {

class TfrmRecepcao final : public TfrmSala_Espera {
 public:
  explicit TfrmRecepcao(TComponent* owner);

  TClientDataSet cdsAgenda{this, "cdsAgenda"};
  TDataSource dsAgenda{this, "dsAgenda"};

  TButton btnBusca_Medico{this, "btnBusca_Medico"};
  TLabel lblMunicipio{this, "lblMunicipio"};
  TLabel lblCPF{this, "lblCPF"};
  TLabel lblPai{this, "lblPai"};

  TPageControl pgcRecepcao{this, "pgcRecepcao"};
  TTabSheet tsAtendimento{this, "tsAtendimento"};
  TTabSheet tsAgendamento{this, "tsAgendamento"};

  // Waiting room.
  TPanel pnEspera{this, "pnEspera"};
  TLabel lblEspera{this, "lblEspera"};
  TLabel lblPosEspera{this, "lblPosEspera"};
  TMenuButton btnFiltro{this, "btnFiltro", "Filtro"};
  TPanel pnContadores{this, "pnContadores"};
  TLabel lblPacientes{this, "lblPacientes"};
  TLabel lblAtendidos{this, "lblAtendidos"};
  TLabel lblAguardando{this, "lblAguardando"};
  TImage UniImage1{this, "UniImage1"};
  TEdit edGuiche{this, "edGuiche"};
  TButton btnNovaFA{this, "btnNovaFA", "Nova FA"};
  TMenuButton btnImprimir{this, "btnImprimir", "Imprimir FA"};
  TMenuButton btnAgendar{this, "btnAgendar", "Agendar"};
  TButton btnAcompanhantes{this, "btnAcompanhantes", "Acompanhantes"};
  TMenuButton btnPainel{this, "btnPainel", "Chamar"};
  TButton btnAvisar{this, "btnAvisar", "Avisar"};
  TButton btnTriagem{this, "btnTriagem", "Triagem"};
  TButton btnPos{this, "btnPos", "Pós Consulta"};

  // Appointments.
  TPanel pnAgenda{this, "pnAgenda"};
  TLabel lblAgendados{this, "lblAgendados"};
  TLabel lblPosAgenda{this, "lblPosAgenda"};
  TLabel lblMostrar{this, "lblMostrar"};
  TComboBox cbAgenda{this, "cbAgenda"};
  TDBGrid dbgAgendados{this, "dbgAgendados"};
  TPanel pnBotoesAgenda{this, "pnBotoesAgenda"};
  TButton btnCompareceu{this, "btnCompareceu", "Compareceu"};
  TButton btnFaltou{this, "btnFaltou", "Faltou"};

  // Handlers.
  void btnAtualizarClick() override;
  void btnNovaFAClick();
  void btnFaltaClick() override;
  void btnTriagemClick();
  void btnPosClick();
  void btnCompareceuClick();
  void btnFaltouClick();
  void UniMenuItem1Click();           // triage call
  void UniMenuItem2Click();           // consultation call
  void ChamarSenhaparaGuich1Click();  // ticket call
  void mnpUltimaClick();              // setting the last ticket
  void btnAvisarClick();
  void btnHistoricoChamadasClick();
  void UniImage1DblClick();
  void mnpNormalClick();
  void mnpPreenchidaClick();
  void Consulta1Click();
  void Procedimento1Click();
  void Acompanhantes1Click();
  void dbgEsperaDblClick() override;
  void dbgAgendadosDblClick();
  void dbtNOMEClick();
  void btnOcultarClick();
  void edMedicoExit();

  // The filters as they stand (the lists' queries are built from them).
  TFiltroRecepcao Filtro() const;
  // The hide items of the filter menu, in menu order.
  bool Oculta(int item) const { return oculta_[item]; }
  void DefineOculta(int item, bool v) { oculta_.Define(item, v); }

  bool Permite_Abrir_Confirmada = false;
  bool Permite_Imprimir = false;
  bool Exige_Confirmacao = false;
  std::string Apos_Confirmar_Exame;

 private:
  void UniFormShow() override;
  void UniFormClose() override;
  void AbreEspera();
  void AbreAgenda();
  // Reopens the list of the tab shown.
  void AbreAtiva();
  void MostraPaciente(const Variant& NMatricula);
  bool PresencaRequisicao();
  bool TemLinhaEspera();
  // A row of the list whose sheet may still be altered; told when not.
  bool PodeAlterar();
  void Chama(bool Consulta);

  TItensMenu oculta_;
};

TfrmRecepcao& frmRecepcao();

}  // namespace vel
