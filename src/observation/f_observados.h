// TfrmObservados ".: Monitoramento de Observação": the nursing station of the unit's
// observation ward. The patients in observation (sheets of the last ten days not yet
// discharged) with the counts of their records and the time since they came; the
// day's schedule of their prescribed medications and services, confirmed or
// suspended through the prescription monitor and reverted here; the stay undone or
// discharged; the recent discharges. Refreshed every 60 seconds by a browser timer.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

// Three dataset and data source pairs feed the screen: cdsLista, cdsCrono and cdsAlta. Members are
// built in declaration order and destroyed in reverse, so the grids and editors declared further
// down go away before the datasets and data sources do. Every control receives this as its owner
// while the form is still being constructed; the TForm base is complete by then, but the members
// declared later are not.
class TfrmObservados : public TForm {
 public:
  explicit TfrmObservados(TComponent* owner);
  ~TfrmObservados() override;

  // The string repeats the member's name and the compiler does not check that the two agree.
  // Rename both together, along with any code that finds the component by its name.
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TClientDataSet cdsCrono{this, "cdsCrono"};
  TDataSource dsCrono{this, "dsCrono"};
  TClientDataSet cdsAlta{this, "cdsAlta"};
  TDataSource dsAlta{this, "dsAlta"};
  // Declared after the datasets, so it is destroyed before them.
  TTimer tmAtualizar{this, "tmAtualizar"};

  TPanel pnTopo{this, "pnTopo"};
  TButton btnImprimir{this, "btnImprimir", "Ficha"};
  // The third argument is the visible text and is independent of the component name: btnapaga
  // reads "Estornar", the same reversal that Estorna carries out.
  TButton btnapaga{this, "btnapaga", "Estornar"};
  TButton btnProntuario{this, "btnProntuario", "Prontuário"};
  TButton btnPrescricao{this, "btnPrescricao", "Precrição"};
  TButton btnEvolucao{this, "btnEvolucao", "Evolução"};
  TButton btnReceita{this, "btnReceita", "Receita"};
  TButton btnDocumentos{this, "btnDocumentos", "Atestado"};
  // One letter separates this from btnAltas below: this one is captioned for discharging, while
  // btnAltas is captioned for viewing past discharges.
  TButton btnAlta{this, "btnAlta", "Alta"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnExtensao{this, "btnExtensao", "Extensão"};
  TButton btnEncaminhamento{this, "btnEncaminhamento", "Guia/SADT"};
  TButton btnQuestionario{this, "btnQuestionario", "Questionário"};
  TButton btnAnotacoes{this, "btnAnotacoes", "Anotações"};
  TButton btnSair{this, "btnSair", "Sair"};

  TPanel pnFiltros{this, "pnFiltros"};
  TDateEdit mcData{this, "mcData"};
  TComboBox cmbOrdem{this, "cmbOrdem"};
  TLabel lblAtualizacao{this, "lblAtualizacao"};
  TPanel pnMedico{this, "pnMedico"};
  TLabel lblMEDICO_NOME{this, "lblMEDICO_NOME"};
  TEdit edMedico{this, "edMedico"};

  // Pairs a sheet of active stays with a sheet of discharges. The captions of btnAltas and
  // btnAtivas name the opposite view, so the user switches between them by button.
  TPageControl pgcPacientes{this, "pgcPacientes"};
  TTabSheet tsObservados{this, "tsObservados"};
  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro"};
  TButton btnAltas{this, "btnAltas", "Ver Histórico de Altas"};
  TTabSheet tsAltas{this, "tsAltas"};
  TDBGrid dbgAltas{this, "dbgAltas"};
  TButton btnAtivas{this, "btnAtivas", "Ver Observações Ativas"};

  // Same arrangement as pgcPacientes: a scheduled sheet and a resolved one, with btnResolvidas and
  // btnAgendadas captioned for the way across.
  TPageControl pgcPrescricao{this, "pgcPrescricao"};
  TTabSheet tsPresc_Agendadas{this, "tsPresc_Agendadas"};
  TPanel pnFiltroCrono{this, "pnFiltroCrono"};
  TComboBox cmbFiltro{this, "cmbFiltro"};
  // By its caption this ties the schedule to the patients listed above, so the two halves of the
  // screen are not independent when it is ticked.
  TCheckBox chObservados{this, "chObservados", "Somente dos Pacientes Acima"};
  TButton btnResolvidas{this, "btnResolvidas", "Ver Prescrições Resolvidas"};
  TButton btnConfirmar{this, "btnConfirmar", "Confirmar"};
  TButton btnSuspender{this, "btnSuspender", "Suspender"};
  TDBGrid dbgPRESCRICAO{this, "dbgPRESCRICAO"};
  TPanel pnDetalhe{this, "pnDetalhe"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TDBEdit dbeCD_LEITO{this, "dbeCD_LEITO"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TDBEdit dbeDISC1{this, "dbeDISC1"};
  TDBEdit dbeQUAN_DOSE{this, "dbeQUAN_DOSE"};
  TTabSheet tsPresc_Historico{this, "tsPresc_Historico"};
  TButton btnAgendadas{this, "btnAgendadas", "Ver Prescrições Agendadas"};
  TDBGrid dbgGeral{this, "dbgGeral"};
  // pnConfirmacao and pnSuspensao hold parallel sets of editors, told apart by the _OK and _SUSP
  // endings. A field added to one usually needs its twin in the other.
  TPanel pnConfirmacao{this, "pnConfirmacao"};
  TDBEdit dbePACIENTE_OK{this, "dbePACIENTE_OK"};
  TDBMemo dbmOBSERVACAO_OK{this, "dbmOBSERVACAO_OK"};
  TDBEdit dbeMEDICO_OK{this, "dbeMEDICO_OK"};
  TDBEdit dbeMEDICO_PRESCREVEU{this, "dbeMEDICO_PRESCREVEU"};
  TPanel pnSuspensao{this, "pnSuspensao"};
  TDBEdit dbePACIENTE_SUSP{this, "dbePACIENTE_SUSP"};
  TDBEdit dbeMEDICO_SUSP{this, "dbeMEDICO_SUSP"};
  TDBMemo dbmOBSERVACAO_SUSP{this, "dbmOBSERVACAO_SUSP"};
  TDBEdit dbeMEDICO_PRESCREVEU_SUSP{this, "dbeMEDICO_PRESCREVEU_SUSP"};

  void AtualizarObservados();
  void AtualizarCronograma();
  void tmAtualizarTimer();
  void btnapagaClick();
  void btnAltaClick();
  void btnExtensaoClick();
  void btnPrescricaoClick();
  void btnConfirmarClick();
  void btnSuspenderClick();
  // Reverts the current history row's confirmation or suspension (F8).
  void Estorna();

 private:
  void UniFormShow();
  void CarregarAltas();
  void MostraVisao(bool Agendadas);
  void Paineis();
  bool ExigePaciente();
  // A call with three arguments gets Campo = "NFICHA". The default is compiled into each such
  // call, so changing it here changes them all.
  void AbreSobre(const char* Tela, int Tag, const char* Titulo, const char* Campo = "NFICHA");
  void Monitor(int Tag);
  bool AltaBloqueada();
  void Navega(int Para);
};

// Returns a reference, so callers have no null to test and must not delete the form.
TfrmObservados& frmObservados();

}  // namespace vel
