// TfrmPrescricao: ".: Prescrição Médica" of one sheet (NFICHA at the session's unit) outside
// the consulting room: its doses pending, all and as a history; new items prescribed with
// the shared dose generation, models, earlier doses repeated and common services chosen;
// the pending doses of one group marked together; confirming and suspending handed to the
// prescription monitor; the sheet's prints. Tag: 0 normal, 1 the caller's cdsPos (insertion
// at once when the sheet has no history), 2 view only, 3 and 4 as 0.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

// Declares the prescription screen of one sheet: the lists of doses, the page where new items are
// entered, and the entry points that act on them. Each control, data source and client dataset is
// a direct member built with this form as owner, so they exist before the constructor body runs
// and die with the form, in reverse order of declaration. cdsLisCron and cdsLisPres are the form's
// own rowsets; the other data sources need datasets held elsewhere. NFICHA selects the sheet and
// has to be set before the form is shown. Which kind of item is being entered is kept nowhere as a
// value: Servico() reads it from the active tab.
class TfrmPrescricao final : public TForm {
 public:
  explicit TfrmPrescricao(TComponent* owner);
  // Starts at 0, which names no sheet by itself; the caller assigns it before showing the form.
  int NFICHA = 0;

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnInserir{this, "btnInserir", "Inserir"};
  TMenuButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnConfirmar{this, "btnConfirmar", "Confirmar"};
  TButton btnSuspender{this, "btnSuspender", "Suspender"};
  TButton btnAgrupar{this, "btnAgrupar", "Agrupar"};
  TButton btnDesagrupar{this, "btnDesagrupar", "Desagrupar"};
  TButton btnRelatorio{this, "btnRelatorio", "&Relatório"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblContador{this, "lblContador", "0/0"};
  TButton btnSair{this, "btnSair", "Sair"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TPanel pnFicha{this, "pnFicha"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblPaciente{this, "lblPaciente"};
  TLabel lblProfissionalFicha{this, "lblProfissionalFicha"};
  TDBMemo dbmALERTA{this, "dbmALERTA"};
  // The form declares no dataset for this source, so the sheet's data comes from outside and its
  // lifetime is not managed here.
  TDataSource dsFicha{this, "dsFicha"};
  TLabel lblProfissional{this, "lblProfissional"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TTabSheet tsInsercao{this, "tsInsercao", "Detalhes da Prescrição Médica"};
  TPageControl pgcListas{this, "pgcListas"};
  TTabSheet tsAgendadas{this, "tsAgendadas", ".: Prescrições Agendadas ::.."};
  TTabSheet tsTodas{this, "tsTodas", ".: Todas as Prescrições :."};
  TTabSheet tsHistorico{this, "tsHistorico", ".: Histórico de Prescrições :."};
  TDBGrid dbgAgendadas{this, "dbgAgendadas"};
  TLabel lblCondicaoLista{this, "lblCondicaoLista", "Condição para Administração/Realização:"};
  TDBEdit dbeCONDICAO_LISTA{this, "dbeCONDICAO_LISTA"};
  TLabel lblObservacaoLista{this, "lblObservacaoLista", "Observação: "};
  TDBEdit dbeOBSERVACAO_LISTA{this, "dbeOBSERVACAO_LISTA"};
  TDBGrid dbgTodas{this, "dbgTodas"};
  TDBGrid dbgHistorico{this, "dbgHistorico"};
  // Declared before dsLisCron on purpose of order: members are destroyed in reverse, so the data
  // source goes before the dataset it can point to. cdsLisPres and dsLisPres below follow the same
  // order.
  TClientDataSet cdsLisCron{this, "cdsLisCron"};
  TDataSource dsLisCron{this, "dsLisCron"};
  TClientDataSet cdsLisPres{this, "cdsLisPres"};
  TDataSource dsLisPres{this, "dsLisPres"};
  // The current dose's details
  TLabel lblDetalhes{this, "lblDetalhes", "Dados da Prescrição Médica"};
  TDBMemo dbmDetalhes{this, "dbmDetalhes"};

  // The insertion page
  TDBGrid dbgCronograma{this, "dbgCronograma"};
  // dsPreCro and dsFAPre have no dataset member beside them, unlike dsLisCron and dsLisPres.
  // Whatever they are attached to belongs to another object and can be changed by other code too.
  TDataSource dsPreCro{this, "dsPreCro"};
  TDataSource dsFAPre{this, "dsFAPre"};
  // The caption promises the Delete key, as those of btnModelos, btnRepetirAnterior and
  // btnEscolher promise F6, F4 and F7. Changing a shortcut means changing both the caption and the
  // key handling.
  TButton btnExcluirCro{this, "btnExcluirCro", "[Delete] - Excluir"};
  TPageControl pgcItem{this, "pgcItem"};
  TTabSheet tsMedicamentos{this, "tsMedicamentos", "   Medicamentos   "};
  TTabSheet tsServicos{this, "tsServicos", "   Serviços   "};
  TLabel lblMedicamento{this, "lblMedicamento", "Medicamento"};
  TDBEdit dbeCADPRO{this, "dbeCADPRO"};
  TButton btnPesqProduto{this, "btnPesqProduto", "..."};
  TDBEdit dbeDISC1{this, "dbeDISC1"};
  TLabel lblServico{this, "lblServico", "Serviço/Procedimento"};
  TDBEdit dbeCD_SERVICO{this, "dbeCD_SERVICO"};
  TButton btnPesqServico{this, "btnPesqServico", "..."};
  TDBEdit dbeDE_SERVICO{this, "dbeDE_SERVICO"};
  TLabel lblDose{this, "lblDose", "Dose/Qtde."};
  TDBEdit dbeQUAN_DOSE{this, "dbeQUAN_DOSE"};
  TDBEdit dbeUNIDADE{this, "dbeUNIDADE"};
  TLabel lblAplicacao{this, "lblAplicacao", "Tipo de Aplicação/Uso"};
  TDBEdit dbeCD_APLICACAO{this, "dbeCD_APLICACAO"};
  TButton btnPesqAplicacao{this, "btnPesqAplicacao", "..."};
  TDBEdit dbeDE_APLICACAO{this, "dbeDE_APLICACAO"};
  TLabel lblResponsavel{this, "lblResponsavel", "Profissional Responsável"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnPesqMedico{this, "btnPesqMedico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblObservacao{this, "lblObservacao", "Observação"};
  TDBEdit dbeOBSERVACAO{this, "dbeOBSERVACAO"};
  // A plain check box, not a data-aware one: its state reaches a record only when code copies it
  // there, and a change of record does not refresh it.
  TCheckBox chCondicional{this, "chCondicional", "Prescrição Condicional"};
  TLabel lblInicio{this, "lblInicio", "Administrar a partir de"};
  TDBDateEdit dbdDT_INICIO{this, "dbdDT_INICIO"};
  TDBEdit dbeHR_INICIO{this, "dbeHR_INICIO"};
  TLabel lblRepetir{this, "lblRepetir", "Repetir?"};
  TDBEdit dbeREPETIR{this, "dbeREPETIR"};
  TLabel lblIntervalo{this, "lblIntervalo", "Intervalo"};
  TDBEdit dbeINTERVALO{this, "dbeINTERVALO"};
  TDBComboBox dbcTIPO_INTERVALO{this, "dbcTIPO_INTERVALO"};
  TLabel lblCondicao{this, "lblCondicao", "Condição"};
  // The one plain TEdit among the data-aware editors of an item. Posting or cancelling a dataset
  // neither saves nor clears its text, so code has to move the condition in and out explicitly.
  TEdit edCondicao{this, "edCondicao"};
  TButton btnModelos{this, "btnModelos", " [F6]  Modelos"};
  TButton btnRepetirAnterior{this, "btnRepetirAnterior", " [F4]  Repetir Anterior"};
  TButton btnEscolher{this, "btnEscolher", " [F7]  Escolher"};
  TButton btnGerar{this, "btnGerar", "Gerar Cronograma"};

  int AuxGrupo = 0;
  std::string AuxMedico, AuxModelo;

  void Carrega();
  void btnInserirClick();
  bool Gera();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnAgruparClick();
  void btnDesagruparClick();
  // Toggles the group mark of the current pending row (a conditional one only when forced).
  void Marca(bool Forcado);
  void ModelosClick();
  void RepetirClick();
  void EscolherClick();
  void Imprime(int Escolha);  // 0 complete, 1 medicines, 2 services
  void ConfirmaOuSuspende(int TagMonitor);
  void RelatorioClick();
  void btnSairClick();
  // Compares the address of the active page, so anything but tsServicos, even no active page,
  // counts as not a service. The answer changes as soon as the tab does; code that switches tabs
  // must read it first if it needs the old kind.
  bool Servico() const { return pgcItem.ActivePage() == &tsServicos; }

 private:
  void FormShow();
  void NovaPrescricao();
  void Filtra(bool Pendentes);
  void AtualizaContador();
  void AtualizaIntervalo();
  void MostraInsercao(bool Sim);
  // Key comes by reference so that a handled key can be changed for whoever looks at it next.
  void KeyDown(int& Key);
};

// Hands out a reference, so the caller must not delete the form.
TfrmPrescricao& frmPrescricao();

}  // namespace vel
