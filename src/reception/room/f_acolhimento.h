// TfrmAcolhimento: the triage queue of the working unit. The day's sheets that
// still need triage, the call to triage on the panel, the opening of the triage
// screen (short or full), the complements nursing records outside the consulting
// room, the absence and the prints of the sheet. Settings per user under
// "ACOLHIMENTO".
#pragma once

#include <vector>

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
#include "reception/room/u_consulta_acolhimento.h"

namespace vel {

class TfrmAcolhimento : public TForm {
 public:
  explicit TfrmAcolhimento(TComponent* owner);

  TClientDataSet cdsEspera{this, "cdsEspera"};
  TDataSource dsEspera{this, "dsEspera"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TClientDataSet cdsFoto{this, "cdsFoto"};

  TPanel pnFiltro{this, "pnFiltro"};
  TEdit mcData{this, "mcData"};
  TComboBox cbTurno{this, "cbTurno"};
  TEdit edMedico{this, "edMedico"};
  TButton btnBusca_Medico{this, "btnBusca_Medico"};
  TComboBox cmbOrdem{this, "cmbOrdem"};
  TComboBox cmbFiltro{this, "cmbFiltro"};
  TMenuButton pmnFiltros{this, "pmnFiltros", "Filtros"};
  TButton btnAtualizar{this, "btnAtualizar", "Atualizar"};
  TButton btnSair{this, "btnSair", "Sair"};

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblTitulo{this, "lblTitulo"};
  TLabel lblRegistro{this, "lblRegistro"};
  TLabel pnPacientes{this, "pnPacientes"};
  TLabel pnAtendidos{this, "pnAtendidos"};
  TLabel pnAguardando{this, "pnAguardando"};

  TPanel pnPaciente{this, "pnPaciente"};
  TImage imgFoto{this, "imgFoto"};
  TLabel lblMatricula{this, "lblMatricula"};
  TLabel lblCartao{this, "lblCartao"};
  TLabel lblProntuario{this, "lblProntuario"};
  TLabel dbtNOME{this, "dbtNOME"};
  TLabel lblNascimento{this, "lblNascimento"};
  TLabel lblMae{this, "lblMae"};
  TLabel lblArea{this, "lblArea"};
  TButton btnOcultar{this, "btnOcultar", "Ocultar"};

  TDBGrid dbgEspera{this, "dbgEspera"};

  TPanel pnCertificado{this, "pnCertificado"};
  TLabel lblCertificado{this, "lblCertificado"};
  TButton btnAssinarFicha{this, "btnAssinarFicha", "Assinar Ficha Selecionada"};
  TButton btnMonitorAssinaturas{this, "btnMonitorAssinaturas", "Monitor de Assinaturas"};

  TPanel pnPainel{this, "pnPainel"};
  TEdit edConsultorio{this, "edConsultorio"};
  TLabel lblUltimo{this, "lblUltimo"};
  TButton btnHistoricoChamadas{this, "btnHistoricoChamadas", "Histórico"};

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnPainel{this, "btnPainel", "Chamar"};
  TButton btnFalta{this, "btnFalta", "Falta"};
  TButton btnTriagem{this, "btnTriagem", "Triagem"};
  TMenuButton btnComplementos{this, "btnComplementos", "Complementos"};
  TButton btnExtensao{this, "btnExtensao", "Extensão"};
  TButton btnNovaFA{this, "btnNovaFA", "Nova FA"};
  TMenuButton btnFA{this, "btnFA", "F.A"};
  TMenuButton btnAgendar{this, "btnAgendar", "Agendar"};

  TEventReceiver ajAcolhimento{this, "ajAcolhimento"};
  TTimer tmPainel{this, "tmPainel"};

  void btnAtualizarClick();
  void btnPainelClick();
  void btnTriagemClick();
  void btnFaltaClick();
  void btnAssinarFichaClick();
  void btnExtensaoClick();
  void PsConsulta1Click();
  void ESUS1Click();
  void PrNatal1Click();
  void EvoluoClnica1Click();
  void mnPrescreverClick();
  void Rectas1Click();
  void GuiaSADT1Click();
  void mnpNormalClick();
  void mnpPreenchidaClick();
  void dbgEsperaDblClick();
  void edMedicoExit();
  // Moves the list to the sheet (the embracement screen calls the patient it shows).
  bool Localiza(int NFicha);

  bool Permite_Abrir_Confirmada = false;
  bool Permite_Imprimir = false;
  // The filter menu: "Ocultar Triados", "Ocultar Atendidos", "Ocultar Extendidos",
  // "Ocultar Observados", "Usar tela de Lançamento Resumido".
  bool Item(int i) const { return itens_[i]; }
  void DefineItem(int i, bool v);
  TFiltroAcolhimento Filtro() const;

 private:
  void UniFormShow();
  void UniFormClose();
  void AbreLista();
  void CarregaTipos();
  void AplicaFiltroTipo();
  bool TemLinha(const char* texto = "Primeiro localize a ficha de atendimento!");
  bool Concluida() const;
  bool ComProfissional() const;
  void Reabre();

  bool itens_[5] = {true, true, true, true, false};
  bool carregando_ = false;
  bool usarPainel_ = false;
  TConsultaRecepcao condicao_;
  std::vector<std::string> codigosTipo_;
  TChamadaPainel painel_{*this, ajAcolhimento, tmPainel, lblUltimo};
};

TfrmAcolhimento& frmAcolhimento();

}  // namespace vel
