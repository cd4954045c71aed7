// TfrmConsulta_Oftalmo_Padrao ".: Consultório Oftalmológico": the eye consultation
// of one encounter sheet (NFICHA at the session's unit), opened by the consulting
// room. It loads the sheet with its eye-exam record, e-SUS record, the patient and
// the procedures of the sheet's billing mode (SUS or health plan, by TIPO_CIH),
// brings the professional's default procedures, and shows the SOAP sections with
// the eye exams, the diagnoses, the plan with its documents and glasses
// prescriptions, and the billing. "Salvar" saves and stays, "Concluir" concludes
// and closes, "Faltou" or "Sair" give the sheet back. Every save is one
// transaction: a refused one changes nothing and keeps what was typed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "consultation/clinical/u_faixa_historico.h"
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

class TAbasDocumentos;
class TRepeticaoConsulta;
class TfraConsulta_Clinica_ESUS;
class TfraConsulta_Clinica_Historico;

class TfrmConsulta_Oftalmo_Padrao : public TForm {
 public:
  explicit TfrmConsulta_Oftalmo_Padrao(TComponent* owner);
  ~TfrmConsulta_Oftalmo_Padrao() override;

  int NFICHA = 0;
  // Set by the load: the sheet is billed to SUS (TIPO_CIH 0).
  bool vConvenioSUS = true;
  TfraConsulta_Clinica_ESUS* fmeESUS_Consulta = nullptr;
  TfraConsulta_Clinica_Historico* fmeHistorico_Consulta = nullptr;
  // The checks of the settings record (off unless a unit turns them on).
  bool Bloquear_Anamnese = false, Bloquear_Conduta = false, Bloquear_CID = false, Bloquear_ESUS = false;
  bool Tem_Historico = false;

  TClientDataSet cdsProConv{this, "cdsProConv"};
  TClientDataSet cdsConv{this, "cdsConv"};
  TDataSource dsProFic{this, "dsProFic"};
  TDataSource dsProConv{this, "dsProConv"};
  TDataSource dsAlertas{this, "dsAlertas"};

  // Header.
  TPanel pnTopo{this, "pnTopo"};
  TLabel lbFicha{this, "lbFicha"};
  TLabel lbAbertura{this, "lbAbertura"};
  TLabel lbConvenio{this, "lbConvenio"};
  TLabel lbPaciente{this, "lbPaciente"};
  TEdit edFoco{this, "edFoco"};
  TButton btnHistorico{this, "btnHistorico", "&1 - Histórico"};
  TButton btnConsulta{this, "btnConsulta", "2 - Consulta"};
  TButton btnESUS{this, "btnESUS", "3 - ESUS"};
  TButton btnImprimir{this, "btnImprimir", "4 - Imprimir"};
  TCheckBox chImprimir{this, "chImprimir", "Imprimir Ficha ao Concluir o Atendimento"};
  TCheckBox cbDireto_FA{this, "cbDireto_FA", "Imprimir direto na Impressora"};
  TCheckBox chFaltou{this, "chFaltou", "Faltou"};
  TButton btnSair{this, "btnSair", "Sair"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnConcluir{this, "btnConcluir", "Concluir"};

  TPageControl pgcConsulta{this, "pgcConsulta"};
  TTabSheet tsHistorico{this, "tsHistorico", ".: Histórico :."};
  TTabSheet tsConsulta{this, "tsConsulta", ".: Consulta :."};
  TTabSheet tsESUS{this, "tsESUS", ".: ESUS :."};
  TPanel pnTituloESUS{this, "pnTituloESUS"};
  TLabel lbTituloESUS{this, "lbTituloESUS", ".: COMPLEMENTO ESUS"};
  TLabel lblEstado{this, "lblEstado"};
  TButton btnValidar_ESUS{this, "btnValidar_ESUS", "Validar Informações"};
  TPanel pnESUS{this, "pnESUS"};
  TScrollBox sbConsulta{this, "sbConsulta"};

  // Alerts.
  TPanel pnAlertas{this, "pnAlertas"};
  TLabel lbAlertas{this, "lbAlertas", "   .: ALERTAS"};
  TEdit edFocoAlertas{this, "edFocoAlertas"};
  TDBMemo dbmALERTA{this, "dbmALERTA"};
  TDBMemo dbmALERTA_RESTRITO{this, "dbmALERTA_RESTRITO"};

  // SUBJETIVO.
  TPanel pnSubjetivo{this, "pnSubjetivo"};
  TButton btnSubjetivo{this, "btnSubjetivo", "SUBJETIVO"};
  TCheckBox chFixarSubjetivo{this, "chFixarSubjetivo", "Abrir minimizado"};
  TLabel lbTipoConsulta{this, "lbTipoConsulta", "Tipo de Consulta"};
  TDBComboBox dbcFLG_TIPO_CONSULTA{this, "dbcFLG_TIPO_CONSULTA"};
  TLabel lbMotivo{this, "lbMotivo", "Motivo/Queixa"};
  TDBEdit dbeCD_SIA_S{this, "dbeCD_SIA_S"};
  TButton btnBusca_CIAP_S{this, "btnBusca_CIAP_S", "..."};
  TDBEdit dbeDE_CIAP_S{this, "dbeDE_CIAP_S"};
  TDBMemo dbmRECEITA{this, "dbmRECEITA"};

  // OBJETIVO.
  TPanel pnObjetivo{this, "pnObjetivo"};
  TButton btnObjetivo{this, "btnObjetivo", "OBJETIVO"};
  TCheckBox chFixarObjetivo{this, "chFixarObjetivo", "Abrir minimizado"};
  TDBMemo dbmCONDUTA_TRIAGEM{this, "dbmCONDUTA_TRIAGEM"};

  // AVALIAÇÃO: the eye exams and the diagnoses.
  TPanel pnAvaliacao{this, "pnAvaliacao"};
  TButton btnAvaliacao{this, "btnAvaliacao", "AVALIAÇÃO"};
  TGroupBox gbExames{this, "gbExames", "Exames Oftalmológicos"};
  TDBComboBox dbcTONO_FGL_TIPO{this, "dbcTONO_FGL_TIPO"};
  TDBComboBox dbcCORES_FLG_RESULTADO{this, "dbcCORES_FLG_RESULTADO"};
  TDBMemo dbmBIO_OBS{this, "dbmBIO_OBS"};
  TDBMemo dbmFUNDO_OBS{this, "dbmFUNDO_OBS"};
  TLabel lbAvaliacao{this, "lbAvaliacao", "Descrição da Avaliação"};
  TDBMemo dbmDESCEXCLI{this, "dbmDESCEXCLI"};
  TPanel pnCID{this, "pnCID"};
  TButton sbDiag_Incluir{this, "sbDiag_Incluir", "[Insert] - Incluir"};
  TButton sbDiag_Cid{this, "sbDiag_Cid", "[F2] - CID"};
  TButton sbDiag_Excluir{this, "sbDiag_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgCIDs{this, "dbgCIDs"};

  // COMPLEMENTOS.
  TPanel pnComplementos{this, "pnComplementos"};
  TButton btnComplementos{this, "btnComplementos", "EXAMES COMPLEMENTARES"};
  TCheckBox chFixarComplemento{this, "chFixarComplemento", "Abrir minimizado"};
  TDBMemo dbmMAPEA_OD_OBS{this, "dbmMAPEA_OD_OBS"};
  TDBMemo dbmMAPEA_OE_OBS{this, "dbmMAPEA_OE_OBS"};

  // PLANO: the text, the summary of the documents, the current glasses and the
  // document tabs with the glasses prescriptions.
  TPanel pnPlano{this, "pnPlano"};
  TButton btnPlano{this, "btnPlano", "PLANO"};
  TLabel lbPlano{this, "lbPlano", "Descrição do Plano"};
  TDBMemo dbmCONDUTA{this, "dbmCONDUTA"};
  TMemo mmCondutaAuto{this, "mmCondutaAuto"};
  TButton btnCondutaAtribuir{this, "btnCondutaAtribuir", "Atribuir"};
  TButton btnCondutaCompletarAbaixo{this, "btnCondutaCompletarAbaixo", "Completar Abaixo"};
  TButton btnCondutaCompletarAcima{this, "btnCondutaCompletarAcima", "Completar Acima"};
  TButton btnOculos{this, "btnOculos", "Óculos Atual"};
  TGroupBox pnOculos{this, "pnOculos", "Óculos em uso"};
  TPageControl pgcPlano{this, "pgcPlano"};
  TTabSheet tsPOculos{this, "tsPOculos", "Óculos (0)"};
  TPanel pnOculos_Botoes{this, "pnOculos_Botoes"};
  TButton btnOculos_Incluir{this, "btnOculos_Incluir", "Incluir"};
  TButton btnOculos_Alterar{this, "btnOculos_Alterar", "Alterar"};
  TButton btnOculos_Excluir{this, "btnOculos_Excluir", "Excluir"};
  TButton btnOculos_Imprimir{this, "btnOculos_Imprimir", "Imprimir"};
  TButton btnOculos_Layout{this, "btnOculos_Layout", "Layout"};
  TDBGrid dbgOculos{this, "dbgOculos"};

  // CONCLUSÃO/FATURAMENTO.
  TPanel pnConclusao{this, "pnConclusao"};
  TButton btnConclusao{this, "btnConclusao", "CONCLUSÃO/FATURAMENTO"};
  TPanel pnProcedimentos{this, "pnProcedimentos"};
  TPanel pnProcSUS{this, "pnProcSUS"};
  TButton sbProc_Incluir{this, "sbProc_Incluir", "[Insert] - Incluir"};
  TButton sbProc_Proced{this, "sbProc_Proced", "[F2] - Procedimento"};
  TButton sbProc_CID{this, "sbProc_CID", "[F4] - CID"};
  TButton sbProc_ServClass{this, "sbProc_ServClass", "[F7] - Serv./Class."};
  TButton sbProc_Excluir{this, "sbProc_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgProcedimentos{this, "dbgProcedimentos"};
  TPanel pnProcedimentos_Convenio{this, "pnProcedimentos_Convenio"};
  TPanel pnProcConv{this, "pnProcConv"};
  TButton sbProcR_Incluir{this, "sbProcR_Incluir", "[Insert] - Incluir"};
  TButton sbProcR_Proc{this, "sbProcR_Proc", "[F2] - Procedimento"};
  TButton sbProcR_ProcSUS{this, "sbProcR_ProcSUS", "[F4] - Proced. SUS"};
  TButton sbProcR_CID{this, "sbProcR_CID", "[F7] - CID"};
  TButton sbProcR_Excluir{this, "sbProcR_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgProcedimentos_Convenio{this, "dbgProcedimentos_Convenio"};

  // The page buttons.
  void btnConsultaClick();
  void btnESUSClick();
  void btnHistoricoClick();
  void btnValidar_ESUSClick();
  void CriaFrameESUS();

  // The exam procedure of one eye ("D", "E") or of none: added once to the SUS
  // list, or taken out. Nothing on a health-plan sheet.
  void LancaProcedimentoExame(const std::string& Procedimento, const std::string& Olho);
  void RetiraProcedimentoExame(const std::string& Procedimento, const std::string& Olho);
  // Leaving the editor of an exam column: its procedures, the refraction copy, the
  // next editor.
  void SaiExame(const std::string& Campo);
  // The diagnoses that a procedure row of the billing mode carries leave the list.
  void GravaDiagnosticos();
  bool TemDiagnostico();
  void PreencheCIDsESUS();
  // The whole consultation in one transaction; false when refused (told, nothing
  // stored, everything on screen as it was).
  bool GravaConsulta();
  bool GravaOculos();
  // F6 of the health-plan grid: the professional's defaults to choose from.
  void EscolheProcedimentosPadrao();

  // The SOAP panels, numbered 1 subjective, 2 objective, 3 assessment, 4 plan, 5
  // complementary exams: what a panel held before browsing, put back, cleared, its
  // editors locked while it browses the earlier consultations.
  void MemorizaPainel(int Painel);
  void RestauraPainel(int Painel);
  void LimpaPainel(int Painel);
  void HabilitaPainel(int Painel, bool Habilitado);
  // The earlier consultations into the panel: the newest copied, its strip shown;
  // none, the panel stays open to typing.
  void CarregaHistoricoPainel(int Painel);
  TClientDataSet& cdsHistorico();

 protected:
  // The older eye screen (TfrmConsulta_Oftalmo) is this one configured: Antiga
  // leaves out the alerts, the subjective and objective panels, the e-SUS page and
  // the health-plan list, the SOAP browsing and the orientations tab, and makes the
  // older rules of the load, the save and the conclusion.
  TfrmConsulta_Oftalmo_Padrao(TComponent* owner, const char* Nome, bool Antiga);
  const bool Antiga_;
  // The expanded heights of the assessment, complements, plan and conclusion panels.
  int Alturas_[4];
  // The older screen's own pieces of the load: the return visit (true when it is
  // one; its defaults stay out), the history sections once the earlier
  // consultations are known, and "Liberado" of the conclusion.
  virtual bool CarregaRetorno() { return false; }
  virtual void IniciaSecoes() {}
  virtual bool Liberado() const { return true; }
  bool ErroCarga = false;
  void CarregaConsulta();
  void MostraOculosAtual();
  void AlternaSecao(TPanel& Painel, TButton& Botao, int Altura, int Faixa = 0);
  TAbasDocumentos& Documentos() { return *documentos_; }

 private:
  void UniFormShow();
  void UniFormClose();
  void AbreRegistroOftalmo();
  void PadraoConvenio();
  void PadraoSUS();
  void AtualizaAbaOculos();
  void MontaCondutaAutomatica();
  void AlternaPainel(int Painel);
  void VerHistorico(int Painel);
  void ConfirmaPainel(int Painel);
  void VoltaPainel(int Painel);
  void MostraRegistro();
  void LigaPaineis();
  void btnSalvarClick();
  void btnConcluirClick();
  void btnSairClick();
  void btnImprimirClick();
  void ImprimeFicha();
  bool Falhou(int Etapa, const std::string& Mensagem, int Icone);
  bool Convenio() const { return !vConvenioSUS; }
  TClientDataSet& Faturamento();
  TDBGrid& GradeFaturamento();
  void Incluir(TClientDataSet& Linhas);
  void PesquisaCID(TClientDataSet& Linhas);
  void PesquisaProcedimentoSUS(TClientDataSet& Linhas);
  void PesquisaProcedimentoConvenio();
  void PesquisaServicoClassificacao();
  void Tecla(TClientDataSet& Linhas, TDBGrid& Grade, int& Key);
  void OculosNova(int Tag);
  void OculosImprimir();
  void OculosExcluir();
  void LigaExames();

  std::unique_ptr<TAbasDocumentos> documentos_;
  std::unique_ptr<TRepeticaoConsulta> repeticao_;
  TFaixaHistorico faixas_[5];
  TDataSet::EventSlot regraProcedimento_;  // the shared list's own, put back at the close
};

TfrmConsulta_Oftalmo_Padrao& frmConsulta_Oftalmo_Padrao();

}  // namespace vel
