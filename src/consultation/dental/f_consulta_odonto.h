// TfrmConsulta_Odonto ".: Consulta Odontológica": one dental attendance of one
// encounter sheet (NFICHA at the session's unit, in the shared cdsPos). The tab
// buttons switch between the patient's history, the triage, the odontogram with
// the procedures by tooth, sextant, arch and mouth, the SOAP sections with the
// diagnoses and the documents, and the e-SUS complement. "Salvar" and "FA
// Preenchida" save and stay, "Concluir" checks, saves and closes, "Sair" gives the
// sheet back. Every save is one transaction (GravaFicha): a refused one changes
// nothing and keeps what was typed. The two dental screens differ in their
// odontogram only: TfrmConsulta_Odonto2 keeps dated ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "consultation/clinical/u_faixa_historico.h"
#include "consultation/clinical/u_tela_consulta.h"
#include "consultation/dental/u_regras_odonto.h"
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

class TAbaOdontograma;
class TProcedimentosOdonto;
class TAbasDocumentos;
class TRepeticaoConsulta;
class TfraConsulta_Clinica_ESUS;
class TfraConsulta_Clinica_Historico;
class TfraConsulta_Clinica_Triagem;

class TfrmConsulta_Odonto : public TForm {
 public:
  explicit TfrmConsulta_Odonto(TComponent* owner);
  ~TfrmConsulta_Odonto() override;

  int NFICHA = 0;
  TfraConsulta_Clinica_ESUS* fmeESUS_Consulta = nullptr;
  TfraConsulta_Clinica_Historico* FRConsultaClinicaHistorico = nullptr;
  TfraConsulta_Clinica_Triagem* FRConsultaClinicaTriagem_ODT = nullptr;

  bool Bloquear_Anamnese = false, Bloquear_Conduta = false, Bloquear_CID = false, Bloquear_ESUS = false;
  bool Tem_Historico = false, Existe_APS = false, vFat_Sinais = true, vFat_APS = true;
  std::string vEspec_Padrao = "090";

  // The procedures by place (saved with the sheet through the shared provider of
  // the sheet's procedure rows).
  TClientDataSet cdsProDente{this, "cdsProDente"};
  TClientDataSet cdsProSext{this, "cdsProSext"};
  TClientDataSet cdsProArca{this, "cdsProArca"};
  TClientDataSet cdsProBoca{this, "cdsProBoca"};
  TClientDataSet cdsFatores{this, "cdsFatores"};
  TClientDataSet cdspaciente{this, "cdspaciente"};
  TDataSource dsProDente{this, "dsProDente"};
  TDataSource dsProSext{this, "dsProSext"};
  TDataSource dsProArca{this, "dsProArca"};
  TDataSource dsProBoca{this, "dsProBoca"};
  TDataSource dsFatores{this, "dsFatores"};

  // Button bar and patient bar.
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnHistorico{this, "btnHistorico", "&1 - Histórico"};
  TButton btnTriagem{this, "btnTriagem", "&2 - Triagem"};
  TButton btnOdontograma{this, "btnOdontograma", "3 - Odontograma"};
  TButton btnConsulta{this, "btnConsulta", "4 - Consulta"};
  TButton btnESUS{this, "btnESUS", "5 - ESUS"};
  TCheckBox chFaltou{this, "chFaltou", "Faltou"};
  TButton btnSair{this, "btnSair", "Sair"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnConcluir{this, "btnConcluir", "Concluir"};
  TPanel pnPaciente{this, "pnPaciente"};
  TLabel lbFicha{this, "lbFicha"};
  TLabel lbAbertura{this, "lbAbertura"};
  TLabel lbConvenio{this, "lbConvenio"};
  TLabel lbPaciente{this, "lbPaciente"};
  TLabel lb_Idade_Completa{this, "lb_Idade_Completa"};
  TLabel lbFichaOrigem{this, "lbFichaOrigem"};

  TPageControl pgcConsulta{this, "pgcConsulta"};
  TTabSheet tsHistorico{this, "tsHistorico", ".: Histórico ::."};
  TTabSheet tsTriagem{this, "tsTriagem", ".: Triagem :."};
  TTabSheet tsOdontograma{this, "tsOdontograma", ".: Odontograma ::."};
  TTabSheet tsConsulta{this, "tsConsulta", ".: Consulta ::."};
  TTabSheet tsESUS{this, "tsESUS", ".: ESUS ::."};

  // Odontogram tab: the chart (TAbaOdontograma makes its controls in pnOdonto), then
  // the procedures of the attendance by place (TProcedimentosOdonto).
  TPanel pnOdonto{this, "pnOdonto"};
  TLabel lbProcedimentos{this, "lbProcedimentos", "PROCEDIMENTOS REALIZADOS NO ATENDIMENTO"};
  TPageControl pgcProcedimentos{this, "pgcProcedimentos"};
  TTabSheet tsDente{this, "tsDente", "por Dente"};
  TTabSheet tsSextante{this, "tsSextante", "por Sextante"};
  TTabSheet tsArcada{this, "tsArcada", "por Arcada"};
  TTabSheet tsOutros{this, "tsOutros", "Outros"};
  TDBGrid dbgProcDente{this, "dbgProcDente"};
  TDBGrid dbgProcSextante{this, "dbgProcSextante"};
  TDBGrid dbgProcArcada{this, "dbgProcArcada"};
  TDBGrid dbgProcBoca{this, "dbgProcBoca"};
  TPanel pnOdontoBotoes{this, "pnOdontoBotoes"};
  TButton btnCancelar_Odonto{this, "btnCancelar_Odonto", "Cancelar"};
  TButton btnImprimir_FA_Odonto{this, "btnImprimir_FA_Odonto", "FA Preenchida"};

  // Consultation tab.
  TScrollBox sbConsulta{this, "sbConsulta"};
  TPanel pnConsultaBotoes{this, "pnConsultaBotoes"};
  TButton btnSalvar_Consulta{this, "btnSalvar_Consulta", "Salvar"};
  TButton btnCancelar_Consulta{this, "btnCancelar_Consulta", "Cancelar"};
  TButton btnImprimir_FA{this, "btnImprimir_FA", "FA Preenchida"};
  TCheckBox cbImprimir_Direto{this, "cbImprimir_Direto", "Direto na Impresora"};
  TCheckBox cbImprimir{this, "cbImprimir", "Imprimir Ficha ao Concluir o Atendimento"};
  TPanel pnAlertas{this, "pnAlertas"};
  TLabel lbAlertas{this, "lbAlertas", ".: ALERTAS ::."};
  TLabel lbLegenda{this, "lbLegenda", "[ Público / Restrito ]"};
  TDBMemo dbeALERTA{this, "dbeALERTA"};
  TDBMemo dbeALERTA_RESTRITO{this, "dbeALERTA_RESTRITO"};
  TGroupBox gbFatores{this, "gbFatores", "Não Informado"};
  TLabel lbFatores{this, "lbFatores", "Fatores de Risco"};
  TDBCheckBox dbkDEF_MENTAL{this, "dbkDEF_MENTAL", "Def. Mental"};
  TDBCheckBox dbkSMENTAL{this, "dbkSMENTAL", "Transt. Mental"};
  TDBCheckBox dbkHIPERTENSO{this, "dbkHIPERTENSO", "Hipertenso"};
  TDBCheckBox dbkINSULINA{this, "dbkINSULINA", "Insulina"};
  TDBCheckBox dbkDIABETICO{this, "dbkDIABETICO", "Diabético"};
  TDBCheckBox dbkDEF_AUDITIVA{this, "dbkDEF_AUDITIVA", "Def. Auditivo"};
  TDBCheckBox dbkGESTANTE{this, "dbkGESTANTE", "Gestante"};
  TDBCheckBox dbkAUTISTA{this, "dbkAUTISTA", "Austista"};
  TDBCheckBox dbkESUS_MORADOR_RUA{this, "dbkESUS_MORADOR_RUA", "Morador de Rua"};
  TButton sbAtualizar{this, "sbAtualizar", "Atualizar"};

  TPanel pnSubjetivo{this, "pnSubjetivo"};
  TButton btnSubjetivo{this, "btnSubjetivo", "SUBJETIVO"};
  TLabel lbTipoConsulta{this, "lbTipoConsulta", "Tipo de Consulta"};
  TComboBox cbTipoConsulta{this, "cbTipoConsulta"};
  TLabel lbMotivo{this, "lbMotivo", "Motivo/Queixa"};
  TDBEdit dbeCD_SIA_S{this, "dbeCD_SIA_S"};
  TButton btnBusca_CIAP_S{this, "btnBusca_CIAP_S", "..."};
  TDBEdit dbeDE_CIAP_S{this, "dbeDE_CIAP_S"};
  TLabel lbGestante{this, "lbGestante", "Está Gestante?"};
  TDBComboBox dbcFLG_GESTANTE{this, "dbcFLG_GESTANTE"};
  TPanel pnSinais{this, "pnSinais"};
  TButton sbGrafico_{this, "sbGrafico_", "ver Gráfico"};
  TLabel lbSubjetivo{this, "lbSubjetivo", "Descrição do Subjetivo"};
  TDBMemo dbmSUBJETIVO{this, "dbmSUBJETIVO"};

  TPanel pnObjetivo{this, "pnObjetivo"};
  TButton btnObjetivo{this, "btnObjetivo", "OBJETIVO"};
  TLabel lbObjetivo{this, "lbObjetivo", "Descrição do Objetivo"};
  TDBMemo dbmOBJETIVO{this, "dbmOBJETIVO"};
  TGroupBox gbVigilancia{this, "gbVigilancia", "Vigilância em Saúde Bucal"};
  TDBCheckBox dbxFLG_VB_ABCESSO{this, "dbxFLG_VB_ABCESSO", "Abcesso Dentoalveolar"};
  TDBCheckBox dbxFLG_VB_TRAUMATISMO{this, "dbxFLG_VB_TRAUMATISMO", "Traumatismo Dentoalveolar"};
  TDBCheckBox dbxFLG_VB_ALTERACAO_TECIDO{this, "dbxFLG_VB_ALTERACAO_TECIDO", "Alteração em Tecidos Moles"};
  TDBCheckBox dbxFLG_VB_FENDA{this, "dbxFLG_VB_FENDA", "Fendas/Fissuras Lábiopalatais"};
  TDBCheckBox dbxFLG_VB_DOR{this, "dbxFLG_VB_DOR", "Dor de Dente"};
  TDBCheckBox dbxFLG_VB_FLUOROSE{this, "dbxFLG_VB_FLUOROSE", "Fluorose Dentária"};
  TDBCheckBox dbxFLG_VB_OUTRO{this, "dbxFLG_VB_OUTRO", "Não Identificado"};

  TPanel pnAvaliacao{this, "pnAvaliacao"};
  TButton btnAvaliacao{this, "btnAvaliacao", "AVALIAÇÃO"};
  TLabel lbAvaliacao{this, "lbAvaliacao", "Descrição da Avaliação"};
  TDBMemo dbmAVALIACAO{this, "dbmAVALIACAO"};
  TLabel lbCID{this, "lbCID", "Problemas e Condições (CID)"};
  TButton sbCID_Incluir{this, "sbCID_Incluir", "[Insert] - Incluir"};
  TButton sbCID_CID{this, "sbCID_CID", "[F2] - CID"};
  TButton sbCID_Excluir{this, "sbCID_Excluir", "[Delete] - Excluir"};
  TButton btnSintomas{this, "btnSintomas", "[F6] - Sintomas "};
  TButton btnModelo_Anamnese{this, "btnModelo_Anamnese", "[F7] - Modelos"};
  TDBGrid dbgCIDs{this, "dbgCIDs"};

  TPanel pnPlano{this, "pnPlano"};
  TButton btnPlano{this, "btnPlano", "PLANO"};
  TLabel lbPlano{this, "lbPlano", "Descrição do Plano"};
  TDBMemo dbmPLANO{this, "dbmPLANO"};
  TMemo mmCondutaAuto{this, "mmCondutaAuto"};
  TButton btnCondutaAtribuir{this, "btnCondutaAtribuir", "Atribuir"};
  TButton btnCondutaCompletarAbaixo{this, "btnCondutaCompletarAbaixo", "Completar Abaixo"};
  TButton btnCondutaCompletarAcima{this, "btnCondutaCompletarAcima", "Completar Acima"};
  TPageControl pgcPlano{this, "pgcPlano"};
  TGroupBox gbDesfecho{this, "gbDesfecho", "Conduta/Desfecho"};
  TDBCheckBox dbxFLG_COND_ALTA{this, "dbxFLG_COND_ALTA", "Alta do Episódio"};
  TDBCheckBox dbxFLG_COND_TRAT_CONC{this, "dbxFLG_COND_TRAT_CONC", "Tratamento Concluído"};
  TLabel lbRisco{this, "lbRisco", "Risco de Morte (Estratificação)"};
  TDBComboBox dbcALERTA_RISCO{this, "dbcALERTA_RISCO"};

  // e-SUS tab.
  TPanel pnESUS_Topo{this, "pnESUS_Topo"};
  TLabel lbESUS{this, "lbESUS", ".: COMPLEMENTO ESUS"};
  TLabel lblEstado{this, "lblEstado"};
  TButton btnValidar_ESUS{this, "btnValidar_ESUS", "Validar Informações"};
  TPanel pnESUS{this, "pnESUS"};
  TEdit edFoco{this, "edFoco"};

  // Tab buttons, saving and concluding (handlers, reached by tests too).
  void btnHistoricoClick();
  void btnTriagemClick();
  void btnOdontogramaClick();
  void btnConsultaClick();
  void btnESUSClick();
  void btnValidar_ESUSClick();
  void btnSalvarClick();
  void btnImprimir_FAClick();
  void btnConcluirClick();
  void btnSairClick();
  void btnCancelar_ConsultaClick();

  // The SOAP sections (1 subjective to 4 plan; 5 the triage values).
  void VerHistorico(int Secao);
  void MoveHistorico(int Secao, int Passo);
  void ConfirmaSecao(int Secao);
  void DesfazSecao(int Secao);
  void LimpaSecao(int Secao);
  void HabilitaSecao(int Secao, bool Habilitar);
  TRepeticaoConsulta& Repeticao() { return *repeticao_; }
  TAbaOdontograma& Odontograma() { return *odontograma_; }
  // The grid of a place (TLugarProcedimento's order).
  TProcedimentosOdonto& Procedimentos(TLugarProcedimento Lugar) { return *procedimentos_[static_cast<int>(Lugar)]; }

  // The four place datasets, in saving order.
  std::vector<TClientDataSet*> Lugares() { return {&cdsProDente, &cdsProSext, &cdsProArca, &cdsProBoca}; }
  // Whether the sheet has a diagnosis: the list, or a procedure row's.
  bool TemCID();

 protected:
  // The screen's name and caption; Datado: the dated odontograms of the second screen.
  TfrmConsulta_Odonto(TComponent* owner, const char* Nome, bool Datado);

 private:
  bool datado_ = false;
  bool ErroCarga = false;
  std::unique_ptr<TAbasDocumentos> documentos_;
  std::unique_ptr<TAbaOdontograma> odontograma_;
  std::unique_ptr<TProcedimentosOdonto> procedimentos_[4];
  std::unique_ptr<TRepeticaoConsulta> repeticao_;
  using TFaixa = TFaixaHistorico;
  TFaixa faixas_[4];
  std::vector<TValorMostrado> sinais_;

  void Monta();
  void MontaFaixas();
  void UniFormShow();
  void UniFormClose();
  void CarregaConsulta();
  void CarregaLugares();
  void ProcedimentosPadrao();
  void MostraFatores();
  void MostraSinais();
  void MontaCondutaAutomatica();
  void UsaConduta(int Uso);
  void AlternaSecao(int Secao);
  void AjustaBotoes(TButton* Ativo);
  void SaiDaAba();
  void VerificaESUSSilencio();
  void AbreTriagem();
  bool GravaTriagem();
  bool RegrasTriagem();
  void LiberaTriagem();
  void CIDIncluir(bool Pesquisar);
  void TeclaCID(int& Key);
  void btnSintomasClick();
  void btnModelo_AnamneseClick();
  void sbAtualizarClick();
  TEstadoOdonto Estado();
  bool Falhou(const TFalhaConsulta& f);
  bool PreparaGravacao(bool Imprimir);
  // The one transaction of the attendance; false when refused (shown, nothing stored).
  bool GravaFicha();
  void Recarrega();
  void Imprime();
  void DevolveFicha();
  int ContaLugares();
  // The sheet's procedure codes as the screen holds them, saved or not: the lists by
  // place and the stored rows of no place (public-system rows only).
  std::vector<std::string> CodigosESUS();
  bool Editando();
};

// The second dental screen: the same attendance with dated odontograms.
class TfrmConsulta_Odonto2 final : public TfrmConsulta_Odonto {
 public:
  explicit TfrmConsulta_Odonto2(TComponent* owner);
};

TfrmConsulta_Odonto& frmConsulta_Odonto();
TfrmConsulta_Odonto2& frmConsulta_Odonto2();

}  // namespace vel
