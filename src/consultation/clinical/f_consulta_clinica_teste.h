// TfrmConsulta_Clinica_Teste ".: Consultório ": one consultation of one encounter
// sheet. The sheet (NFICHA at the session's unit) is in the shared data module's
// cdsPos; the screen reads it again with its triage view, earlier sheet, e-SUS
// record, diagnoses and procedures, and shows the SOAP sections: alerts and risk
// factors, subjective with the triage values, objective, assessment with the
// diagnoses, plan with the outcome and the follow-up sheet, and the billing.
// "Salvar" saves and stays, "4 - Imprimir" saves and prints the filled sheet,
// "Concluir" checks, concludes, saves and closes, "Sair" gives the sheet back.
// Every save is one transaction (GravaConsulta): a refused one changes nothing
// and keeps what was typed.
#pragma once

#include <memory>
#include <string>

#include "consultation/clinical/fr_consulta_clinica_triagem.h"
#include "esus/fr_consulta_clinica_esus.h"
#include "consultation/clinical/u_regras_consulta.h"
#include "consultation/clinical/u_tela_consulta.h"
#include "reception/triage/u_grade_producao.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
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
class TfraConsulta_Clinica_Historico;

class TfrmConsulta_Clinica_Teste final : public TForm {
 public:
  explicit TfrmConsulta_Clinica_Teste(TComponent* owner);
  ~TfrmConsulta_Clinica_Teste() override;

  int NFICHA = 0;
  // The triage frame while the triage tab is in use.
  TfraConsulta_Clinica_Triagem* FRConsultaClinicaTriagem = nullptr;
  // The history frame, made anew at each "&1 - Histórico".
  TfraConsulta_Clinica_Historico* fmeHistorico_Consulta = nullptr;
  // The e-SUS frame, made at the first "4 - ESUS" and kept with the screen.
  TfraConsulta_Clinica_ESUS* fmeESUS_Consulta = nullptr;

  // Datasets of the screen.
  TClientDataSet cdsProConv{this, "cdsProConv"};
  TClientDataSet cdsConv{this, "cdsConv"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TClientDataSet cdsFatores{this, "cdsFatores"};
  TClientDataSet cdsLisMed{this, "cdsLisMed"};
  TClientDataSet cdsLisCIAP{this, "cdsLisCIAP"};
  TDataSource dsProFic{this, "dsProFic"};
  TDataSource dsProConv{this, "dsProConv"};
  TDataSource dsCiapFic{this, "dsCiapFic"};
  TDataSource dsFatores{this, "dsFatores"};
  TDataSource dsLisMed{this, "dsLisMed"};

  // Header.
  TPanel pnTopo{this, "pnTopo"};
  TLabel lbPaciente{this, "lbPaciente"};
  TLabel lb_Idade_Completa{this, "lb_Idade_Completa"};
  TLabel lbFichaOrigem{this, "lbFichaOrigem"};
  TLabel lbMunicipio{this, "lbMunicipio"};

  // The working tabs and their buttons.
  TButton btnPainel{this, "btnPainel", "Chamar"};
  TButton btnHistorico{this, "btnHistorico", "&1 - Histórico"};
  TButton btnTriagem{this, "btnTriagem", "&2 - Triagem"};
  TButton btnConsulta{this, "btnConsulta", "3 - Consulta"};
  TPageControl pgcConsulta{this, "pgcConsulta"};
  TTabSheet tsHistorico{this, "tsHistorico", ".: Histórico :."};
  TTabSheet tsTriagem{this, "tsTriagem", ".: Triagem :."};
  TTabSheet tsSOAP{this, "tsSOAP", ".: Consulta :."};
  TTabSheet tsESUS{this, "tsESUS", ".: ESUS :."};
  TPanel pnESUS{this, "pnESUS"};
  TLabel lblEstado{this, "lblEstado"};
  TPanel pnESUS_Topo{this, "pnESUS_Topo"};
  TButton btnValidar_ESUS{this, "btnValidar_ESUS", "Validar Informações"};
  TScrollBox sbSOAP{this, "sbSOAP"};

  // Alerts and risk factors.
  TPanel pnAlertas{this, "pnAlertas"};
  TLabel lbAlertas{this, "lbAlertas", "   .: ALERTAS"};
  TLabel lbPublico{this, "lbPublico", "Público"};
  TDBMemo dbmALERTA{this, "dbmALERTA"};
  TLabel lbRestrito{this, "lbRestrito", "Restrito"};
  TDBMemo dbmALERTA_RESTRITO{this, "dbmALERTA_RESTRITO"};
  TGroupBox gbFatores{this, "gbFatores", "Fatores de Risco"};
  TDBCheckBox dbkDEF_MENTAL{this, "dbkDEF_MENTAL", "Def. Mental"};
  TDBCheckBox dbkSMENTAL{this, "dbkSMENTAL", "Transt. Mental"};
  TDBCheckBox dbkHIPERTENSO{this, "dbkHIPERTENSO", "Hipertenso"};
  TDBCheckBox dbkINSULINA{this, "dbkINSULINA", "Insulina"};
  TDBCheckBox dbkDIABETICO{this, "dbkDIABETICO", "Diabético"};
  TDBCheckBox dbkDEF_AUDITIVA{this, "dbkDEF_AUDITIVA", "Def. Auditivo"};
  TDBCheckBox dbkGESTANTE{this, "dbkGESTANTE", "Gestante"};
  TDBCheckBox dbkAUTISTA{this, "dbkAUTISTA", "Austista"};
  TDBCheckBox dbkPSICOTROPICO{this, "dbkPSICOTROPICO", "Usa Psicotrópicos"};
  TDBCheckBox dbkESUS_MORADOR_RUA{this, "dbkESUS_MORADOR_RUA", "Morador de Rua"};
  TLabel lbNenhumFator{this, "lbNenhumFator", "Nenhum"};
  TButton sbAtualizar{this, "sbAtualizar", "Atualizar"};

  // SUBJETIVO.
  TPanel pnSubjetivo{this, "pnSubjetivo"};
  TButton btnSubjetivo{this, "btnSubjetivo", "SUBJETIVO"};
  TCheckBox chFixarSubjetivo{this, "chFixarSubjetivo", "Abrir minimizado"};
  TButton btnHist_Subjetivo{this, "btnHist_Subjetivo", "Ver histórico"};
  TButton btnLimpar_Subjetivo{this, "btnLimpar_Subjetivo", "Limpar dados"};
  TLabel lbTipoConsulta{this, "lbTipoConsulta", "Tipo de Consulta"};
  TComboBox cbTipoConsulta{this, "cbTipoConsulta"};
  TLabel lbMotivo{this, "lbMotivo", "Motivo/Queixa"};
  TDBEdit dbeCD_SIA_S{this, "dbeCD_SIA_S"};
  TButton btnBusca_CIAP_S{this, "btnBusca_CIAP_S", "..."};
  TDBEdit dbeDE_CIAP_S{this, "dbeDE_CIAP_S"};
  TLabel lbGestante{this, "lbGestante", "Está Gestante?"};
  TDBComboBox dbcFLG_GESTANTE{this, "dbcFLG_GESTANTE"};
  TPanel pnTriagem{this, "pnTriagem"};
  TButton sbGrafico{this, "sbGrafico", "ver Gráfico"};
  TLabel lbMSG_IMC{this, "lbMSG_IMC"};
  TLabel lbReceita{this, "lbReceita", "Descrição do Subjetivo"};
  TDBMemo dbmRECEITA{this, "dbmRECEITA"};

  // OBJETIVO.
  TPanel pnObjetivo{this, "pnObjetivo"};
  TButton btnObjetivo{this, "btnObjetivo", "OBJETIVO"};
  TCheckBox chFixarObjetivo{this, "chFixarObjetivo", "Abrir minimizado"};
  TButton btnHist_Objetivo{this, "btnHist_Objetivo", "Ver histórico"};
  TButton btnLimpar_Objetivo{this, "btnLimpar_Objetivo", "Limpar dados"};
  TLabel lbObjetivo{this, "lbObjetivo", "Descrição do Objetivo"};
  TDBMemo dbmCONDUTA_TRIAGEM{this, "dbmCONDUTA_TRIAGEM"};

  // The questionnaires the specialty offers, with the summary of the answers.
  TPanel pnQuestionario{this, "pnQuestionario"};
  TButton btnQuestionario{this, "btnQuestionario", "QUESTIONÁRIOS DISPONÍVEIS"};
  TPanel pnQuestBotoes{this, "pnQuestBotoes"};
  TButton sbQuest_Responder{this, "sbQuest_Responder", "[F2] - Responder"};
  TButton sbQuest_Excluir{this, "sbQuest_Excluir", "[F8] - Excluir Respostas"};
  TButton sbQuest_Imprimir{this, "sbQuest_Imprimir", "[F4] - Imprimir"};
  TButton sbQuest_Conduta{this, "sbQuest_Conduta", "[F6] - Avaliação"};
  TDBGrid dbgQuestionarios{this, "dbgQuestionarios"};
  TMemo mmQuestionarioAuto{this, "mmQuestionarioAuto"};

  // AVALIAÇÃO.
  TPanel pnAvaliacao{this, "pnAvaliacao"};
  TButton btnAvaliacao{this, "btnAvaliacao", "AVALIAÇÃO"};
  TButton btnHist_Avaliacao{this, "btnHist_Avaliacao", "Ver histórico"};
  TButton btnLimpar_Avaliacao{this, "btnLimpar_Avaliacao", "Limpar dados"};
  TLabel lbAvaliacao{this, "lbAvaliacao", "Descrição da Avaliação"};
  TMenuButton btnOpcoes{this, "btnOpcoes", "Opções"};
  TDBMemo dbmAVALIACAO{this, "dbmAVALIACAO"};
  TPageControl pgcAvaliacao{this, "pgcAvaliacao"};
  TTabSheet tsCID{this, "tsCID", "  Problemas e Condições (CID)"};
  TTabSheet tsCIAP{this, "tsCIAP", "Problemas e Condições (CIAP)"};
  TTabSheet tsExamesAvaliados{this, "tsExamesAvaliados", "Exames Avaliados"};
  TPanel pnExamesAva{this, "pnExamesAva"};
  TButton sbResultado_Incluir{this, "sbResultado_Incluir", "Incluir"};
  TButton sbResultado_Alterar{this, "sbResultado_Alterar", "Alterar"};
  TButton sbResultado_Excluir{this, "sbResultado_Excluir", "Excluir"};
  TDBGrid dbgExamesAva{this, "dbgExamesAva"};
  TPanel pnCID{this, "pnCID"};
  TLabel lbCID{this, "lbCID", "   Problemas e Condições (CID)"};
  TButton sbCID_Incluir{this, "sbCID_Incluir", "[Insert] - Incluir"};
  TButton sbCID_Pesquisar{this, "sbCID_Pesquisar", "[F2] - CID"};
  TButton sbCID_Excluir{this, "sbCID_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgCIDs{this, "dbgCIDs"};
  TPanel pnCIAP{this, "pnCIAP"};
  TButton sbCIAP_Incluir{this, "sbCIAP_Incluir", "[Insert] - Incluir"};
  TButton sbCIAP_Pesquisar{this, "sbCIAP_Pesquisar", "[F2] - CIAP"};
  TButton sbCIAP_Excluir{this, "sbCIAP_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgCIAPs{this, "dbgCIAPs"};

  // PLANO.
  TPanel pnPlano{this, "pnPlano"};
  TButton btnPlano{this, "btnPlano", "PLANO"};
  TButton btnHist_Plano{this, "btnHist_Plano", "Ver histórico"};
  TButton btnLimpar_Plano{this, "btnLimpar_Plano", "Limpar dados"};
  TLabel lbPlano{this, "lbPlano", "Descrição do Plano"};
  TDBMemo dbmCONDUTA{this, "dbmCONDUTA"};
  // The summary of the documents issued; kept only through the buttons below.
  TMemo mmCondutaAuto{this, "mmCondutaAuto"};
  TButton btnCondutaAtribuir{this, "btnCondutaAtribuir", "Atribuir"};
  TButton btnCondutaCompletarAbaixo{this, "btnCondutaCompletarAbaixo", "Completar Abaixo"};
  TButton btnCondutaCompletarAcima{this, "btnCondutaCompletarAcima", "Completar Acima"};
  // The document tabs (made by TAbasDocumentos).
  TPageControl pgcPlano{this, "pgcPlano"};
  TGroupBox gbDesfecho{this, "gbDesfecho", "Conduta/Desfecho"};
  TDBCheckBox dbxFLG_OBSERVACAO_PLANO{this, "dbxFLG_OBSERVACAO_PLANO", "Observação"};
  TCheckBox chLiberado{this, "chLiberado", "Paciente Liberado    "};
  TLabel lbRiscoMorte{this, "lbRiscoMorte", "Risco de Morte (Estratificação)"};
  TDBComboBox dbcALERTA_RISCO{this, "dbcALERTA_RISCO"};
  TDBCheckBox dbxFLG_SEQUENCIA{this, "dbxFLG_SEQUENCIA", "Encaminhar Paciente para Outro Profissional"};
  TPanel pnSequencia{this, "pnSequencia"};
  TLabel lbProfSeq{this, "lbProfSeq", "Profissional"};
  TDBLookupComboBox dblCD_MEDICO_SEQ{this, "dblCD_MEDICO_SEQ"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional", "..."};
  TButton btnGerar_FA{this, "btnGerar_FA", "Gerar FA"};
  TLabel lbFAGerada{this, "lbFAGerada", "FA Gerada"};
  TEdit lblFichaSeq{this, "lblFichaSeq"};
  TButton btnExcluir_FA{this, "btnExcluir_FA", "Excluir FA"};

  // CONCLUSÃO/FATURAMENTO.
  TPanel pnConclusao{this, "pnConclusao"};
  TButton btnConclusao{this, "btnConclusao", "CONCLUSÃO/FATURAMENTO"};
  TPageControl pgcFatura{this, "pgcFatura"};
  TTabSheet tsFaturamento_SUS{this, "tsFaturamento_SUS", "Procedimentos Realizados"};
  TTabSheet tsFaturamento_Convenio{this, "tsFaturamento_Convenio", "Procedimentos do Convênio"};
  TPageControl pgcFaturamento{this, "pgcFaturamento"};
  TTabSheet tsProcedimentos_Realizados{this, "tsProcedimentos_Realizados", "Procedimentos Realizados"};
  TTabSheet tsOutros_Procedimentos{this, "tsOutros_Procedimentos", "Outros Procedimentos (Triagem)"};
  TPanel pnProcOutros{this, "pnProcOutros"};
  TButton sbProc_IncluirOutros{this, "sbProc_IncluirOutros", "[Insert] - Incluir"};
  TButton sbProc_ProcedOutros{this, "sbProc_ProcedOutros", "[F2] - Procedimento"};
  TButton sbProc_ExcluirOutros{this, "sbProc_ExcluirOutros", "[Delete] - Excluir"};
  TButton sbProc_CIDOutros{this, "sbProc_CIDOutros", "[F4] - CID"};
  TButton sbProc_ServClassOutros{this, "sbProc_ServClassOutros", "[F7] - Serv./Class."};
  TButton sbProfOutros{this, "sbProfOutros", "[F6] -Profissional"};
  TDataSource dsEnf{this, "dsEnf"};
  TDBGrid dbgProcedimentos_Outros{this, "dbgProcedimentos_Outros"};
  TGradeProducao GradeOutros;
  TPanel pnProcSUS{this, "pnProcSUS"};
  TButton sbProc_Incluir{this, "sbProc_Incluir", "[Insert] - Incluir"};
  TButton sbProc_Excluir{this, "sbProc_Excluir", "[Delete] - Excluir"};
  TButton sbProc_Proced{this, "sbProc_Proced", "[F2] - Procedimento"};
  TButton sbProc_CID{this, "sbProc_CID", "[F4] - CID"};
  TButton sbProc_ServClass{this, "sbProc_ServClass", "[F7] - Serv./Class."};
  TButton sbEscolherFicha{this, "sbEscolherFicha", "[F3] - Escolher"};
  TDBGrid dbgProcedimentos{this, "dbgProcedimentos"};
  // The RAAS complement of a psychosocial-care procedure, on the sheet.
  TGroupBox pnRAAS{this, "pnRAAS", "Complemento RAAS para o Procedimento"};
  TLabel lbAdmissao{this, "lbAdmissao", "Admissão"};
  TDBDateEdit dbeDT_ADMISSAO_RAAS{this, "dbeDT_ADMISSAO_RAAS"};
  TLabel lbOrigem{this, "lbOrigem", "Origem"};
  TDBEdit dbeCD_ORIGEM_RAAS{this, "dbeCD_ORIGEM_RAAS"};
  TEdit edCD_ORIGEM_RAAS{this, "edCD_ORIGEM_RAAS"};
  TButton btnBusca_Origem{this, "btnBusca_Origem", "..."};
  TLabel lbLocal{this, "lbLocal", "Local"};
  TComboBox cbLocalRAAS{this, "cbLocalRAAS"};
  TLabel lbDestino{this, "lbDestino", "Destino"};
  TDBEdit dbeCD_DESTINO_RAAS{this, "dbeCD_DESTINO_RAAS"};
  TEdit edCD_DESTINO_RAAS{this, "edCD_DESTINO_RAAS"};
  TButton btnBusca_Destino{this, "btnBusca_Destino", "..."};
  TLabel lbConclusaoRAAS{this, "lbConclusaoRAAS", "Conclusão"};
  TDBDateEdit dbeDT_CONCLUSAO_RAAS{this, "dbeDT_CONCLUSAO_RAAS"};
  TLabel lbAutorizacao{this, "lbAutorizacao", "Autorização"};
  TDBEdit dbeCD_AUTORIZACAO{this, "dbeCD_AUTORIZACAO"};
  TPanel pnProcConv{this, "pnProcConv"};
  TButton sbProcR_Incluir{this, "sbProcR_Incluir", "[Insert] - Incluir"};
  TButton sbProcR_Proc{this, "sbProcR_Proc", "[F2] - Procedimento"};
  TButton sbProcR_Excluir{this, "sbProcR_Excluir", "[Delete] - Excluir"};
  TButton sbProcR_CID{this, "sbProcR_CID", "[F7] - CID"};
  TButton sbProcR_ProcSUS{this, "sbProcR_ProcSUS", "[F4] - Proced. SUS"};
  TDBGrid dbgProConv{this, "dbgProConv"};

  // Button line.
  TPanel pnBotoes{this, "pnBotoes"};
  TCheckBox chImprimir{this, "chImprimir", "Imprimir Ficha ao Concluir"};
  TCheckBox cbDireto_FA{this, "cbDireto_FA", "Direto para Impressora"};
  TCheckBox chFaltou{this, "chFaltou", "Faltou"};
  TButton btnESUS{this, "btnESUS", "4 - ESUS"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnImprimir{this, "btnImprimir", "4 - Imprimir"};
  TButton btnConcluir{this, "btnConcluir", "Concluir"};
  TButton btnSair{this, "btnSair", "Sair"};
  TEdit edFoco{this, "edFoco"};

  // Enters a working tab as its button does.
  void btnHistoricoClick();
  void btnPainelClick();
  void btnTriagemClick();
  void btnConsultaClick();
  void btnESUSClick();
  void VerificaESUSSilencio();
  // Closes the triage edited in its tab (professional, conclusion time) and saves it
  // with the consultation; false when refused.
  bool ConcluiTriagem();

  // Whether the sheet has a diagnosis (the list, a procedure's, or the e-SUS pair).
  bool VerificarCID();
  // Saves the diagnosis list alone (what a procedure row carries leaves the list).
  void GravarCIDs();
  // Saves the sheet group in one transaction; false when refused (shown, nothing stored).
  bool GravaConsulta();
  // Gives the sheet back as not attended (the rows entered go).
  void DevolveFicha();
  // The state the checks of the button line read.
  TEstadoConsulta Estado();

  bool Bloquear_Anamnese = false, Bloquear_Conduta = false, Bloquear_CID = false, Bloquear_ESUS = false;
  bool Perguntar_Observacao = false, Existe_APS = false, vFat_Sinais = true, vFat_APS = true;
  std::string vAlta_Proc_Incluir, vAlta_Proc_Excluir, vObs_Proc_Incluir, vObs_Proc_Excluir;
  std::string vEspec_Padrao = "090", prof_padrao;
  bool Tem_Historico = false, Importou_Procedimento = false;
  bool cbProcedimento = true, cbEscuta = true;
  // The load failed: nothing may be saved from what is on screen.
  bool ErroCarga = false;

 private:
  void UniFormShow();
  void UniFormClose();
  void CarregaConsulta();
  void MostraIdade();
  void ImportaPadraoConvenio();
  void ImportaPadraoSUS();
  void MostraTriagem();
  void MostraFatores();
  void AlternaSecao(TPanel& painel, TButton& botao, int altura, TButton* hist, TButton* limpar);
  void chLiberadoClick();
  void dbxFLG_OBSERVACAO_PLANOClick();
  void dbxFLG_SEQUENCIAClick();
  void btnGerar_FAClick();
  void btnExcluir_FAClick();
  void sbGrafico_Click();
  void sbAtualizarClick();
  void CIDIncluir(bool pesquisar);
  void CIAPIncluir(bool pesquisar);
  void SaiCIDs();
  void SaiCIAPs();
  void TeclaLista(TClientDataSet& cds, int& Key, bool ciap);
  void ProcIncluir(TClientDataSet& cds);
  void ProcCID(TClientDataSet& cds);
  void ProcProcedimento(TClientDataSet& cds);
  void ProcSUSConvenio();
  void ProcServClass();
  void PesquisaRAAS(bool origem);
  void TeclaProcedimentos(TClientDataSet& cds, int& Key);
  void sbEscolherFichaClick();
  void MostraRAAS();
  void DescricoesRAAS();
  void AjustaBotoes(TAbaConsulta aba);
  void LiberaTriagem();
  bool esusInformado_ = false;
  void btnSalvarClick();
  void btnImprimirClick();
  void btnConcluirClick();
  void btnSairClick();
  bool Falhou(const TFalhaConsulta& f);
  void FimConclusao();
  void Imprime();
  void RevalidaProcedimentos(bool limpa);
  void PostaPendentes(std::initializer_list<TClientDataSet*> lista);
  bool Convenio();
  bool Editando();

  // Plan: the document tabs and the summary of what they hold.
  std::unique_ptr<TAbasDocumentos> documentos_;
  void MontaCondutaAutomatica();
  void btnCondutaAtribuirClick();
  void btnCondutaCompletarAbaixoClick();
  void btnCondutaCompletarAcimaClick();
  void CondutaAutomaticaSePlanoVazio();
  // Assessment aids (f_consulta_clinica_avaliacao.cpp).
  void LigaAvaliacao();
  void AtualizaQuestionarios();
  void MontaResumoQuestionarios();
  void QuestResponder();
  void QuestExcluir();
  void QuestImprimir();
  void QuestConduta();
  void btnQuestionarioClick();
  void AtualizaExamesAvaliados();
  void ResultadoIncluir();
  void ResultadoAlterar();
  void ResultadoExcluir();
  void mnAvHiperdiaClick();
  void mnAvSintomasClick();
  void mnAvModelosClick();
  // Repeating earlier consultations (f_consulta_clinica_repeticao.cpp): per SOAP
  // section a strip to step through the patient's earlier sheets, confirm or undo.
  struct TFaixaHistorico {
    TPanel* faixa = nullptr;
    TLabel* data = nullptr;
    TLabel* contador = nullptr;
    TCheckBox* meus = nullptr;
  };
  std::unique_ptr<TRepeticaoConsulta> repeticao_;
  TFaixaHistorico faixas_[4];
  bool leituraGrades_[3] = {}, gradesTravadas_ = false;
  void LigaRepeticao();
  void VerHistorico(int Secao);
  void ExpandeSecao(int Secao);
  void AbreHistorico(int Secao);
  void HabilitaSecao(int Secao, bool Habilitar);
  void ConfirmaHistorico(int Secao);
  void DesfazHistorico(int Secao);
  void LimpaHistorico(int Secao);
  void MostraHistorico();

 public:
  TRepeticaoConsulta& Repeticao() { return *repeticao_; }

 private:
  // Labels of the triage values: the measurement and the earlier sheet's beside it.
  std::vector<TValorMostrado> triagem_;
};

TfrmConsulta_Clinica_Teste& frmConsulta_Clinica_Teste();

}  // namespace vel
