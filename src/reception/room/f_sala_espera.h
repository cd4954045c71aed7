// The waiting rooms of the working unit's day: the reception desk, the triage queue
// and the consulting room stand on TfrmSala_Espera, which holds what they share: the
// waiting list and its refresh over the date and shift, the patient panel of the row
// double-clicked, the rows' colours, the strip of the call panel and the settings kept
// per user. TfrmSala_Atendimento adds what the triage queue and the consulting room
// share beyond it: the title bar with its counters, the menu of hide items, the
// filter by type over the list, the certificate bar and the call button. Each screen
// keeps its own columns, buttons and rules.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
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
#include "reception/desk/u_consulta_recepcao.h"

namespace vel {

class TfrmSala_Espera : public TForm {
 public:
  ~TfrmSala_Espera() override;

  TClientDataSet cdsEspera{this, "cdsEspera"};
  TDataSource dsEspera{this, "dsEspera"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TClientDataSet cdsFoto{this, "cdsFoto"};

  // The filter bar.
  TPanel pnFiltro{this, "pnFiltro"};
  TEdit mcData{this, "mcData"};
  TComboBox cbTurno{this, "cbTurno"};
  TEdit edMedico{this, "edMedico"};
  TComboBox cmbOrdem{this, "cmbOrdem"};
  TButton btnAtualizar{this, "btnAtualizar", "Atualizar"};
  TButton btnSair{this, "btnSair", "Sair"};

  // The patient panel: the patient of the last row double-clicked.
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

  // The call panel's strip.
  TPanel pnPainel{this, "pnPainel"};
  TEdit edConsultorio{this, "edConsultorio"};
  TLabel lblUltimo{this, "lblUltimo"};
  TButton btnHistoricoChamadas{this, "btnHistoricoChamadas", "Histórico"};

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnFalta{this, "btnFalta", "Falta"};

  TTimer tmPainel{this, "tmPainel"};

  virtual void btnAtualizarClick() = 0;
  virtual void btnFaltaClick() = 0;
  virtual void dbgEsperaDblClick() = 0;
  // Moves the list to the sheet (the screen opened from the list calls the patient
  // it shows).
  bool Localiza(int NFicha);

 protected:
  // Receptor names the receiver of the browser's reports of the panel's sends.
  TfrmSala_Espera(TComponent* owner, std::string_view Nome, std::string_view Receptor);
  // What every room sets up alike, after the screen's layout: the list and its
  // grid, the date and shift boxes refreshing the list, the patient panel, and the
  // buttons that leave, refresh, hide the patient or record an absence.
  void PreparaSala();
  virtual void UniFormShow() = 0;
  virtual void UniFormClose() = 0;

  // The list's ESPERA: from the sheet's opening to Fim, or to now while Fim is null.
  // Fim holds the time of day alone when NoDia, else the date with its time.
  void CalculaEspera(const char* Fim, bool NoDia);
  // The date typed is one; told and focused when not.
  bool DataValida();
  // The professional's code typed is a professional's; cleared and told
  // (NaoEncontrado) when it is not.
  void ConfereMedico(const char* NaoEncontrado);
  // The row colour and, for a yes/no column among Campos, its box.
  void PintaEspera(const TColumn& Coluna, TCellAttribs& Celula, std::initializer_list<std::string_view> Campos);
  // The patient of the row read into the panel, its labels shown (the screen adds
  // its own and shows the panel).
  void CarregaPaciente(const Variant& NMatricula);
  // The panel already shows that patient.
  bool PacienteMostrado(const Variant& NMatricula);
  // The grid's layout and the user's settings of the section: the order, its index
  // taken below Ordens, and the call panel's room.
  void LePreferenciasSala(const char* Secao, int Ordens);
  // The order saved with the rest of the section's settings and the grid's layout,
  // the call panel's timer stopped.
  void GravaPreferenciasSala(const char* Secao);
  // The call panel's strip and Chamar by the unit's setting; the socket opened.
  void PreparaPainel(TControl& Chamar);
  // The absence of the row: refused (told) for a sheet whose production is in; true
  // when the absence screen was opened.
  bool AbreFalta();
  void AbreHistoricoChamadas();
  // The plain print of the row's sheet.
  void ImprimeFicha();

  TEventReceiver receptor_;
  TChamadaPainel painel_{*this, receptor_, tmPainel, lblUltimo};
  bool carregando_ = false;
  bool usarPainel_ = false;
};

// A list's query read into the list (through the session's generic dataset).
void CopiaListaSala(const TConsultaRecepcao& Consulta, TClientDataSet& Lista);
// "n/m " of a list on its label, "0/0 " without rows.
void MostraPosicaoSala(TDataSet& Lista, TLabel& Rotulo);

class TfrmSala_Atendimento : public TfrmSala_Espera {
 public:
  ~TfrmSala_Atendimento() override;

  TComboBox cmbFiltro{this, "cmbFiltro"};
  TMenuButton pmnFiltros{this, "pmnFiltros", "Filtros"};

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblTitulo{this, "lblTitulo"};
  TLabel lblRegistro{this, "lblRegistro"};
  TLabel pnPacientes{this, "pnPacientes"};
  TLabel pnAtendidos{this, "pnAtendidos"};
  TLabel pnAguardando{this, "pnAguardando"};

  TPanel pnCertificado{this, "pnCertificado"};
  TLabel lblCertificado{this, "lblCertificado"};
  TButton btnAssinarFicha{this, "btnAssinarFicha", "Assinar Ficha Selecionada"};
  TButton btnMonitorAssinaturas{this, "btnMonitorAssinaturas", "Monitor de Assinaturas"};

  TButton btnPainel{this, "btnPainel", "Chamar"};

  virtual void btnPainelClick() = 0;
  virtual void btnAssinarFichaClick() = 0;
  // The items of the filter menu, in menu order.
  bool Item(int i) const { return itens_[i]; }
  void DefineItem(int i, bool v);

 protected:
  // Itens are the filter menu's texts; SemLinha what TemLinha tells by default.
  TfrmSala_Atendimento(TComponent* owner, std::string_view Nome, std::string_view Receptor,
                       std::span<const char* const> Itens, const char* SemLinha);
  // PreparaSala and the menu, the type filter and the counter; a menu item marked
  // refreshes the list when Refaz says so.
  void PreparaAtendimento(bool (*Refaz)(int Item));
  virtual void AplicaFiltroTipo() = 0;

  bool TemLinha(const char* Texto = nullptr);
  void MostraPosicao();
  // The list read by its query (the condition kept for the types), the rows
  // counted by the flag Campo: 'S' done, empty or 'N' waiting.
  void LeLista(const TConsultaRecepcao& Consulta, const char* Campo, int& Feitos, int& Aguardando);
  void MostraContadores(const char* Feitos, int NFeitos, int NAguardando);
  // The types of the list as it stands, by the query's select list (two columns:
  // code and text); the chosen one is kept while it is still there.
  void CarregaTipos(const std::string& Selecao, const char* Codigo, const char* Texto);
  // The list filtered to the chosen type's code (left-padded with zeros to Digitos)
  // in Campo; unfiltered on "Independente" or a hidden combo.
  void FiltraTipo(const char* Campo, size_t Digitos);
  // The certificate bar: a user with a certificate (and Mostra).
  void MostraCertificado(bool Mostra);

  bool itens_[5] = {false, false, false, false, false};
  TConsultaRecepcao condicao_;
  std::vector<std::string> codigosTipo_;

 private:
  std::span<const char* const> textosItens_;
  const char* semLinha_;
};

}  // namespace vel
