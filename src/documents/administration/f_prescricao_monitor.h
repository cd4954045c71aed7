// TfrmMonitor_Prescricao: ".: Monitor de Prescrições", the nursing list of a unit's doses
// of one day (mcData): pending and worked off, refreshed by a browser timer, filtered by
// kind, grouped by prescription or patient, a patient located by name; the patient of a
// dose called on the panel; a dose (or the marked doses of a group) confirmed or
// suspended in one save; a worked-off dose reversed (F8) by users with the right to
// delete of "Ate_Prescricao". Tag 0 the list; Tag 1 confirms and Tag 3 suspends the dose
// ID_CRONOGRAMA: of the day in mcData (the observation screen), or of the list the
// sheet's prescription form hands over (RecebeLista), conditional doses and groups
// included. Where the
// unit bills administered doses ("FAT_PRESCRICOES"), a confirmation produces one
// production row per dose, saved with the doses.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "documents/administration/u_faturamento_prescricao.h"
#include "reception/desk/u_chamada_painel.h"
#include "reception/triage/u_grade_producao.h"
#include "reports/framework/u_report.h"

namespace vel::report {
class DataSetPipeline;
}

namespace vel {

class TfrmMonitor_Prescricao final : public TForm {
 public:
  explicit TfrmMonitor_Prescricao(TComponent* owner);
  ~TfrmMonitor_Prescricao() override;
  int ID_CRONOGRAMA = 0;
  int NFICHA = 0;

  TPanel pnTopo{this, "pnTopo"};
  TButton btnConfirmar{this, "btnConfirmar", "Confirmar"};
  TButton btnSuspender{this, "btnSuspender", "Suspender"};
  TCheckBox mniFiltro_Medicamentos{this, "mniFiltro_Medicamentos", "Somente Medicamentos"};
  TCheckBox mniFiltro_Servicos{this, "mniFiltro_Servicos", "Somente Serviços"};
  TCheckBox mniOcultar_Observados{this, "mniOcultar_Observados", "Ocultar Observados"};
  TButton btnLocalizar{this, "btnLocalizar", "Localizar Paciente"};
  TButton btnAtualizar{this, "btnAtualizar", "Atualizar"};
  TMenuButton btnAgrupar{this, "btnAgrupar", "Agrupar"};
  TButton btnDesagrupar{this, "btnDesagrupar", "Desagrupar"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TPanel pnMedico{this, "pnMedico"};
  TLabel lblMEDICO_NOME{this, "lblMEDICO_NOME"};
  TLabel lblData{this, "lblData", "Data"};
  TDateEdit mcData{this, "mcData"};
  TPanel pnFiltro{this, "pnFiltro"};
  TEdit edNome{this, "edNome"};
  TButton btnPesquisar{this, "btnPesquisar", "Pesquisar"};
  TButton btnLimpar{this, "btnLimpar", "Limpar"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar", "Visualizar"};
  TTabSheet tsConfirmar{this, "tsConfirmar", "Confirmação de Administração/Realização"};
  TTabSheet tsSuspender{this, "tsSuspender", "Suspensão de Administração/Realização"};
  TPageControl pgcVisualizar{this, "pgcVisualizar"};
  TTabSheet tsPrescricao{this, "tsPrescricao", ".: Prescrições Agendadas ::.."};
  TTabSheet tsPrescGeral{this, "tsPrescGeral", ".: Histórico ::.."};
  TDBGrid dbgPRESCRICAO{this, "dbgPRESCRICAO"};
  TDBGrid dbgGeral{this, "dbgGeral"};
  TLabel lblDose{this, "lblDose"};
  TButton btnPainel{this, "btnPainel", "Chamar Paciente Selecionado"};
  TLabel lblUltimo{this, "lblUltimo"};
  TLabel lblSituacao{this, "lblSituacao"};
  TClientDataSet cdsCronoM{this, "cdsCronoM"};
  TDataSource dsCrono{this, "dsCrono"};
  TDataSource dsPreCro{this, "dsPreCro"};
  // Confirmation and suspension
  TLabel lblDoseTrabalhada{this, "lblDoseTrabalhada"};
  TPageControl pgcConfirmar{this, "pgcConfirmar"};
  TTabSheet tsConfirmacao{this, "tsConfirmacao", ".: Confirmação ::."};
  TTabSheet tsFaturamento{this, "tsFaturamento", ".: Faturamento ::."};
  TLabel lblEspecOk{this, "lblEspecOk", "Espec."};
  TDBEdit dbeCD_ESPEC_OK{this, "dbeCD_ESPEC_OK"};
  // Billing: the production rows of the doses confirmed.
  TClientDataSet cdsEnf{this, "cdsEnf"};
  TDataSource dsEnf{this, "dsEnf"};
  TDBGrid dbgProducao{this, "dbgProducao"};
  TPanel pnBotoesFat{this, "pnBotoesFat"};
  TButton btnIncluirFat{this, "btnIncluirFat", "[Insert] - Incluir"};
  TButton btnProcedFat{this, "btnProcedFat", "[F7] - Procedimento"};
  TButton btnExcluirFat{this, "btnExcluirFat", "[Delete] - Excluir"};
  TButton btnAtualizarFat{this, "btnAtualizarFat", "[F8] - Atualizar"};
  TButton btnProfFat{this, "btnProfFat", "[F2] - Profissional"};
  TButton btnEspecFat{this, "btnEspecFat", "[F4] - Especialidade"};
  TButton btnServFat{this, "btnServFat", "[F11] - Serv/Classif."};
  TLabel lblNotaFat{this, "lblNotaFat",
                    "  Caso não apareçam os procedimentos/mostre mensagem de CBO incompatível, verifique no cadastro "
                    "de Serviços em Cadastros>Tabelas Auxiliares."};
  // The dose being worked, read only on both pages.
  TLabel lblMedicamentoOk{this, "lblMedicamentoOk", "Medicamento/Serviço"};
  TDBEdit dbeDISC1{this, "dbeDISC1"};
  TDBEdit dbeUNID1{this, "dbeUNID1"};
  TLabel lblQuantidadeOk{this, "lblQuantidadeOk", "Quantidade"};
  TDBEdit dbeQUAN_DOSE{this, "dbeQUAN_DOSE"};
  TDBEdit dbeUNIDADE{this, "dbeUNIDADE"};
  TLabel lblPrevisaoOk{this, "lblPrevisaoOk", "Previsão"};
  TDBEdit dbeDATA{this, "dbeDATA"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TLabel lblMedicamentoSusp{this, "lblMedicamentoSusp", "Medicamento/Serviço"};
  TDBEdit dbeDISC1_SUSP{this, "dbeDISC1_SUSP"};
  TDBEdit dbeUNID1_SUSP{this, "dbeUNID1_SUSP"};
  TLabel lblQuantidadeSusp{this, "lblQuantidadeSusp", "Quantidade"};
  TDBEdit dbeQUAN_DOSE_SUSP{this, "dbeQUAN_DOSE_SUSP"};
  TDBEdit dbeUNIDADE_SUSP{this, "dbeUNIDADE_SUSP"};
  TLabel lblPrevisaoSusp{this, "lblPrevisaoSusp", "Previsão"};
  TDBEdit dbeDATA_SUSP_PREV{this, "dbeDATA_SUSP_PREV"};
  TDBEdit dbeHORA_SUSP_PREV{this, "dbeHORA_SUSP_PREV"};
  TLabel lblMedicoOk{this, "lblMedicoOk", "Profissional Administração"};
  TDBEdit dbeCD_MEDICO_OK{this, "dbeCD_MEDICO_OK"};
  TButton btnPesqMedicoOk{this, "btnPesqMedicoOk", "..."};
  TDBEdit dbeMEDICO_OK{this, "dbeMEDICO_OK"};
  TButton btnPesqEspecOk{this, "btnPesqEspecOk", "..."};
  TLabel lblDataOk{this, "lblDataOk", "Horário Confirmação"};
  TDBEdit dbeDATA_OK{this, "dbeDATA_OK"};
  TDBEdit dbeHORA_OK{this, "dbeHORA_OK"};
  TLabel lblRelatoOk{this, "lblRelatoOk", "Relato/Observação"};
  TDBMemo dbmOBSERVACAO_OK{this, "dbmOBSERVACAO_OK"};
  TLabel lblMedicoSusp{this, "lblMedicoSusp", "Profissional Suspensão"};
  TDBEdit dbeCD_MEDICO_SUSP{this, "dbeCD_MEDICO_SUSP"};
  TButton btnPesqMedicoSusp{this, "btnPesqMedicoSusp", "..."};
  TDBEdit dbeMEDICO_SUSP{this, "dbeMEDICO_SUSP"};
  TLabel lblDataSusp{this, "lblDataSusp", "Horário Suspensão"};
  TDBEdit dbeDATA_SUSP{this, "dbeDATA_SUSP"};
  TDBEdit dbeHORA_SUSP{this, "dbeHORA_SUSP"};
  TLabel lblMotivo{this, "lblMotivo", "Motivo Suspensão"};
  TDBMemo dbmOBSERVACAO_SUSP{this, "dbmOBSERVACAO_SUSP"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TTimer tmAtualizar{this, "tmAtualizar"};
  TEventReceiver ajPainel{this, "ajPainel"};
  TTimer tmPainel{this, "tmPainel"};
  TClientDataSet cdsImp{this, "cdsImp"};
  TReport repCrono{this, "repCrono"};

  void Atualiza();
  // The sheet's prescription form hands its own list (every row, with the marks):
  // TagLista 0 the dose is found by ID_CRONOGRAMA, 1 the list is grouped, 2 its current
  // row is the dose. The monitor then works on that list alone and never reads the day.
  void RecebeLista(TClientDataSet& Lista, int TagLista);
  void DescartaLista();
  bool ListaEntregue() const { return listaEntregue_; }
  void btnConfirmarClick();
  void btnSuspenderClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void Agrupa(bool PorPaciente);
  void btnDesagruparClick();
  void Marca();
  void btnPesquisarClick();
  void btnLimparClick();
  void btnPainelClick();
  // Back to pending: the dose's production rows and its state go in one save.
  void Estorna();
  void btnSairClick();
  // The list as it is filtered on screen, on the stored layout "VEL_PRESC_CRON" or the built-in one.
  void btnImprimirClick();
  // The production rows of the dose (or of the group's marked doses), by the unit's
  // billing settings; nothing when billing does not apply or no professional is typed.
  // False when a row was refused (its message shown).
  bool Fatura();
  bool FaturamentoAplica() const { return fatAplica_; }

 private:
  void FormShow();
  void FormClose();
  void Filtra(bool Pendentes);
  bool Agrupado() const { return btnDesagrupar.Visible(); }
  // The dose of the current row read into cdsPreCro for editing (kind 5).
  bool LeDose(TClientDataSet& Lista);
  void MostraPagina(TTabSheet* Pagina);
  void AtualizaDose();
  bool EmNomeProprio(TClientDataSet& Dose) const;
  // The session user's professional when he is one: the only one he confirms and suspends as.
  std::string medicoUsuario_;
  std::string filtroNome_;
  int filtroGrupo_ = -1, filtroPaciente_ = -1;
  bool suspendendo_ = false;
  bool listaEntregue_ = false;
  TChamadaPainel painel_{*this, ajPainel, tmPainel, lblUltimo};
  std::unique_ptr<report::DataSetPipeline> ppCrono_, ppCab_;
  void CopiaLista();
  // The dose's sheet (its patient's age and sex, character of attendance, health
  // plan) and its production rows, read at the start of a confirmation.
  void LeFicha(TClientDataSet& Lista);
  TClientDataSet cdsFicha{this, "cdsFicha"};
  // The production row of a dose takes its patient, sheet and billing data from the list row.
  void PreencheProducao(TDataSet& Producao, TClientDataSet& Lista);
  bool faturando_ = false;
  TParametrosFatPrescricao fat_;
  bool fatAplica_ = false;
  bool faturado_ = false;
  std::set<std::string> procFicha_;
  TGradeProducao grade_;
};

TfrmMonitor_Prescricao& frmMonitor_Prescricao();

}  // namespace vel
