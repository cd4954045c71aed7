// TfrmConsultorio: the professional's consulting room for one day of the working
// unit. The waiting list of the professional's sheets (and of the generic
// professionals of the same job title), the call of a patient on the panel, the
// opening of the consultation screen that fits the sheet type, the absence, and
// the signature and e-mail of concluded sheets. Settings per user under
// "CONSULTORIO".
#pragma once

#include "consultation/room/u_regras_consultorio.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"
#include "reception/desk/u_chamada_painel.h"

namespace vel {

class TfrmConsultorio : public TForm {
 public:
  explicit TfrmConsultorio(TComponent* owner);

  TClientDataSet cdsEspera{this, "cdsEspera"};
  TDataSource dsEspera{this, "dsEspera"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TClientDataSet cdsFoto{this, "cdsFoto"};

  TPanel pnFiltro{this, "pnFiltro"};
  TEdit mcData{this, "mcData"};
  TComboBox cbTurno{this, "cbTurno"};
  TComboBox cmbOrdem{this, "cmbOrdem"};
  TComboBox cmbFiltro{this, "cmbFiltro"};
  TMenuButton pmnFiltros{this, "pmnFiltros", "Filtros"};
  TButton btnAtualizar{this, "btnAtualizar", "Atualizar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TLabel lblMEDICO_NOME{this, "lblMEDICO_NOME"};
  TEdit edMedico{this, "edMedico"};

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblTitulo{this, "lblTitulo"};
  TLabel lblRegistro{this, "lblRegistro"};
  TLabel pnPacientes{this, "pnPacientes"};
  TLabel pnAtendidos{this, "pnAtendidos"};
  TLabel pnAguardando{this, "pnAguardando"};

  // Patient panel.
  TPanel pnPaciente{this, "pnPaciente"};
  TImage imgFoto{this, "imgFoto"};
  TLabel lblMatricula{this, "lblMatricula"};
  TLabel lblCartao{this, "lblCartao"};
  TLabel lblProntuario{this, "lblProntuario"};
  TLabel dbtNOME{this, "dbtNOME"};
  TLabel lblNascimento{this, "lblNascimento"};
  TLabel lblMae{this, "lblMae"};
  TLabel lblArea{this, "lblArea"};
  TLabel lblFatores{this, "lblFatores"};
  TButton btnOcultar{this, "btnOcultar", "Ocultar"};

  TDBGrid dbgEspera{this, "dbgEspera"};

  TPanel pnCertificado{this, "pnCertificado"};
  TLabel lblCertificado{this, "lblCertificado"};
  TButton btnAssinarFicha{this, "btnAssinarFicha", "Assinar Ficha Selecionada"};
  TButton btnEmail{this, "btnEmail", "Enviar por Email"};
  TButton btnMonitorAssinaturas{this, "btnMonitorAssinaturas", "Monitor de Assinaturas"};

  TPanel pnPainel{this, "pnPainel"};
  TEdit edConsultorio{this, "edConsultorio"};
  TLabel lblUltimo{this, "lblUltimo"};
  TButton btnHistoricoChamadas{this, "btnHistoricoChamadas", "Histórico"};

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnPainel{this, "btnPainel", "Chamar"};
  TButton btnFalta{this, "btnFalta", "Falta"};
  TButton btnConsulta{this, "btnConsulta", "Consulta"};
  TButton btnAgendamento{this, "btnAgendamento", "Agendamento"};
  TButton btnFicha_Atendimento{this, "btnFicha_Atendimento", "Nova FA"};
  TButton btnPlanilha{this, "btnPlanilha", "Planilha"};

  TEventReceiver ajConsultorio{this, "ajConsultorio"};
  TTimer tmPainel{this, "tmPainel"};

  void btnAtualizarClick();
  void btnPainelClick();
  void btnConsultaClick();
  void btnFaltaClick();
  void btnAssinarFichaClick();
  void btnEmailClick();
  void btnMonitorAssinaturasClick();
  void btnHistoricoChamadasClick();
  void btnFicha_AtendimentoClick();
  void btnAgendamentoClick();
  void btnPlanilhaClick();
  void dbgEsperaDblClick();
  void edMedicoChange();
  // Moves the list to the sheet (the consultation screen calls the patient it shows).
  bool Localiza(int NFicha);

  bool Forca_Primeiro = false;
  std::string Reabrir_Consulta;
  std::string Cargo_Profissional;
  // The hide items of the filter menu: "Mostrar somente Meus", "Mostrar somente
  // Triados", "Ocultar Atendidos", "Ocultar Observados".
  bool Item(int i) const { return itens_[i]; }
  void DefineItem(int i, bool v);
  TFiltroConsultorio Filtro() const;

 private:
  void UniFormShow();
  void UniFormClose();
  void AbreLista();
  void AplicaFiltroTipo();
  void CarregaTipos();
  bool TemLinha(const char* texto = "Selecione um paciente na sala de espera!");
  void PrimeiroSeForcado();
  // Takes a generic sheet over; false (told, refreshed) when another took it.
  bool Assume(bool Consulta);
  void MostraPaciente();

  bool itens_[4] = {false, false, false, false};
  bool carregando_ = false;
  bool usarPainel_ = false;
  TConsultaRecepcao condicao_;
  std::vector<std::string> codigosTipo_;
  TChamadaPainel painel_{*this, ajConsultorio, tmPainel, lblUltimo};
};

TfrmConsultorio& frmConsultorio();

}  // namespace vel
