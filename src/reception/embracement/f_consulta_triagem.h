// TfrmConsulta_Triagem ".: Acolhimento": the embracement of one encounter sheet of
// the working unit, opened from the triage queue with NFICHA. One page of
// collapsible sections records the reason, the measurements, the risk and the
// plan (release, observation, forwarding to another professional with its own
// sheet) and the procedures performed; each recording block can be repeated from
// the patient's earlier concluded sheets. "Salvar" saves, "Concluir" saves and
// leaves, "Sair" leaves without saving; a change of page saves first.
#pragma once

#include "esus/fr_consulta_clinica_esus.h"
#include <memory>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reception/desk/u_chamada_painel.h"
#include "reception/triage/u_grade_producao.h"
#include "reception/triage/u_producao_triagem.h"

namespace vel {

class THistoricoAcolhimento;

// The history bar of a recording block: the earlier sheet shown, its position and
// the buttons that browse, confirm or undo the repetition.
struct TBarraHistorico {
  TBarraHistorico(TComponent* owner, int bloco);
  int Bloco;
  TButton btnVerHistorico;
  TButton btnLimpar;
  TPanel pnHistorico;
  TButton btnAnterior;
  TButton btnProximo;
  TLabel lbData;
  TLabel lbPosicao;
  TCheckBox chkSomenteMeus;
  TButton btnConfirmar;
  TButton btnVoltar;
};

class TfrmConsulta_Triagem : public TForm {
 public:
  explicit TfrmConsulta_Triagem(TComponent* owner);
  ~TfrmConsulta_Triagem() override;

  // The sheet to open (of the working unit); set by the caller before showing.
  int NFICHA = 0;
  // The risk-classification procedure is active: the risk row may be added.
  bool Lanca_Classificacao = false;

  // Top bar.
  TPanel pnTopo{this, "pnTopo"};
  TButton btnHistorico{this, "btnHistorico", "1 - Histórico"};
  TButton btnTriagem{this, "btnTriagem", "2 - Triagem"};
  TButton btnESUS{this, "btnESUS", "3 - ESUS"};
  TButton btnImprimir{this, "btnImprimir", "4 - Imprimir"};
  TCheckBox cbDireto_FA{this, "cbDireto_FA", "Direto para Impressora"};
  TButton btnPainel{this, "btnPainel", "Chamar"};
  TLabel lblUltimo{this, "lblUltimo"};
  TEventReceiver ajAcolhimento{this, "ajAcolhimento"};
  TTimer tmPainel{this, "tmPainel"};
  TButton btnSair{this, "btnSair", "Sair"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnConcluir{this, "btnConcluir", "Concluir"};
  // Header.
  TPanel pnCabecalho{this, "pnCabecalho"};
  TLabel lbFicha{this, "lbFicha"};
  TLabel lbAbertura{this, "lbAbertura"};
  TLabel lbConvenio{this, "lbConvenio"};
  TLabel lbPaciente{this, "lbPaciente"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsHistorico{this, "tsHistorico", ".: Histórico :."};
  TTabSheet tsConsulta{this, "tsConsulta", "Triagem"};
  TTabSheet tsESUS{this, "tsESUS", "ESUS"};
  TLabel lblEstado{this, "lblEstado"};
  TPanel pnESUS_Topo{this, "pnESUS_Topo"};
  TButton btnValidar_ESUS{this, "btnValidar_ESUS", "Validar Informações"};
  TPanel pnESUS{this, "pnESUS"};
  // The e-SUS frame, made at the first "3 - ESUS" and kept with the screen.
  TfraConsulta_Clinica_ESUS* fmeESUS_Consulta_Triagem = nullptr;
  TPanel pnHistoricoPagina{this, "pnHistoricoPagina"};
  TScrollBox sbConsulta{this, "sbConsulta"};
  // The history page's tabs, made on this screen inside pnHistoricoPagina.
  std::unique_ptr<THistoricoAcolhimento> Historico;
  TDataSource dsTri{this, "dsTri"};
  TDataSource dsAnterior{this, "dsAnterior"};

  // Alerts and risk factors.
  TPanel pnAlertas{this, "pnAlertas"};
  TLabel lbAlertas{this, "lbAlertas", "ALERTAS"};
  TDBMemo dbmALERTA{this, "dbmALERTA"};
  TGroupBox gbFatores{this, "gbFatores", "Não Informado"};
  TCheckBox chkDEF_MENTAL{this, "chkDEF_MENTAL", "Def. Mental"};
  TCheckBox chkSMENTAL{this, "chkSMENTAL", "Transt. Mental"};
  TCheckBox chkHIPERTENSO{this, "chkHIPERTENSO", "Hipertenso"};
  TCheckBox chkINSULINA{this, "chkINSULINA", "Insulina"};
  TCheckBox chkDIABETICO{this, "chkDIABETICO", "Diabético"};
  TCheckBox chkDEF_AUDITIVA{this, "chkDEF_AUDITIVA", "Def. Auditivo"};
  TCheckBox chkGESTANTE{this, "chkGESTANTE", "Gestante"};
  TCheckBox chkAUTISTA{this, "chkAUTISTA", "Austista"};
  TCheckBox chkPSICOTROPICO{this, "chkPSICOTROPICO", "Usa Psicotrópicos"};
  TCheckBox chkESUS_MORADOR_RUA{this, "chkESUS_MORADOR_RUA", "Morador de Rua"};
  TLabel lbSemFatores{this, "lbSemFatores"};
  TButton btnAtualizar{this, "btnAtualizar", "Atualizar"};

  // SUBJETIVO (block 1).
  TPanel pnSubjetivo{this, "pnSubjetivo"};
  TLabel lbMedicoTri{this, "lbMedicoTri", "Profissional Responsável"};
  TDBEdit dbeCD_MEDICO_TRIAGEM{this, "dbeCD_MEDICO_TRIAGEM"};
  TButton btnPesqProfTri{this, "btnPesqProfTri", "..."};
  TDBEdit dbeMEDICO_TRIAGEM{this, "dbeMEDICO_TRIAGEM"};
  TLabel lbEspecTri{this, "lbEspecTri", "Especialidade"};
  TDBEdit dbeCD_ESPEC_TRIAGEM{this, "dbeCD_ESPEC_TRIAGEM"};
  TButton btnPesqEspecTri{this, "btnPesqEspecTri", "..."};
  TDBEdit dbeESPEC_TRIAGEM{this, "dbeESPEC_TRIAGEM"};
  TLabel lbMotivo{this, "lbMotivo", "Motivo/Queixa"};
  TDBEdit dbeCD_SIA_S{this, "dbeCD_SIA_S"};
  TButton btnPesqCiap{this, "btnPesqCiap", "..."};
  TDBLookupComboBox dblCIAP{this, "dblCIAP"};
  TLabel lbReceita{this, "lbReceita", "Descrição do Motivo"};
  TDBMemo dbmRECEITA{this, "dbmRECEITA"};
  TBarraHistorico Barra1{this, 1};

  // ANTROPOMETRIA E OUTROS (block 2).
  TPanel pnAntropometria{this, "pnAntropometria"};
  TPanel pnMedidas{this, "pnMedidas"};
  TButton btnGrafico{this, "btnGrafico", "ver Gráfico"};
  TPanel pnGestacao{this, "pnGestacao"};
  TPanel pnFetoUnico{this, "pnFetoUnico"};
  TButton btnMedicoesFetais{this, "btnMedicoesFetais", "Medições Fetais"};
  TButton btnPesqGestacao{this, "btnPesqGestacao", "..."};
  TLabel lbGestante{this, "lbGestante", "Gestante"};
  TComboBox dbcFLG_GESTANTE{this, "dbcFLG_GESTANTE"};
  TBarraHistorico Barra2{this, 2};

  // QUESTIONÁRIOS DISPONÍVEIS.
  TPanel pnQuestionarios{this, "pnQuestionarios"};
  TClientDataSet cdsXQuestionarios{this, "cdsXQuestionarios"};
  TDataSource dsXQuestionarios{this, "dsXQuestionarios"};
  TDBGrid dbgQuestionarios{this, "dbgQuestionarios"};
  TPanel pnBotoesQuestionario{this, "pnBotoesQuestionario"};
  TLabel lbQuestionario{this, "lbQuestionario", "Questionário/Complemento"};
  TButton btnResponder{this, "btnResponder", "[F2] - Responder"};
  TButton btnImprimirQuestionario{this, "btnImprimirQuestionario", "[F4] - Imprimir"};
  TButton btnConduta{this, "btnConduta", "[F6] - Conduta"};
  TButton btnExcluirRespostas{this, "btnExcluirRespostas", "[F8] - Excluir Respostas"};
  TMemo mmResumo{this, "mmResumo"};

  // AVALIAÇÃO (block 3).
  TPanel pnAvaliacao{this, "pnAvaliacao"};
  TLabel lbRisco{this, "lbRisco", "Classificação"};
  TDataSource dsLisRis{this, "dsLisRis"};
  TDBLookupComboBox dblCD_RISCO{this, "dblCD_RISCO"};
  TLabel lbConduta{this, "lbConduta", "Observações/Conduta"};
  TDBMemo dbmCONDUTA_TRIAGEM{this, "dbmCONDUTA_TRIAGEM"};
  TBarraHistorico Barra3{this, 3};

  // PLANO.
  TPanel pnPlano{this, "pnPlano"};
  TDBCheckBox dbkFLG_TRIAGEM{this, "dbkFLG_TRIAGEM", "Triagem Concluída"};
  TDBCheckBox dbkPOSCONSULTA{this, "dbkPOSCONSULTA", "Paciente Liberado"};
  TDBCheckBox dbkFLG_OBSERVACAO{this, "dbkFLG_OBSERVACAO", "Paciente em Observação"};
  TDBCheckBox dbkFLG_SEQUENCIA{this, "dbkFLG_SEQUENCIA", "Encaminhar Paciente para Outro Profissional"};
  TPanel pnEncaminhar{this, "pnEncaminhar"};
  TLabel lbMedicoSeq{this, "lbMedicoSeq", "Profissional"};
  TDataSource dsLisMed{this, "dsLisMed"};
  TDBLookupComboBox dblCD_MEDICO_SEQ{this, "dblCD_MEDICO_SEQ"};
  TButton btnPesqMedSeq{this, "btnPesqMedSeq", "..."};
  TButton btnGerar_FA{this, "btnGerar_FA"};
  TLabel lbFichaSeq{this, "lbFichaSeq", "FA Gerada"};
  TEdit lblFichaSeq{this, "lblFichaSeq"};
  TButton btnExcluir_FA{this, "btnExcluir_FA"};

  // FATURAMENTO.
  TPanel pnFaturamento{this, "pnFaturamento"};
  TPanel pnBotoesProducao{this, "pnBotoesProducao"};
  TLabel lbFaturamento{this, "lbFaturamento", "FATURAMENTO"};
  TLabel lbProcedimentos{this, "lbProcedimentos", "Procedimentos Realizados"};
  TButton btnIncluirProd{this, "btnIncluirProd", "[Insert] - Incluir"};
  TButton btnProcedProd{this, "btnProcedProd", "[F2] - Procedimento"};
  TButton btnExcluirProd{this, "btnExcluirProd", "[Delete] - Excluir"};
  TButton btnProfProd{this, "btnProfProd", "[F4] - Profissional"};
  TButton btnEspecProd{this, "btnEspecProd", "[F7] - Especialidade"};
  TButton btnServProd{this, "btnServProd", "[F8] - Serv./Class."};
  TDataSource dsEnf{this, "dsEnf"};
  TDBGrid dbgProducao{this, "dbgProducao"};
  TGradeProducao GradeProducao;

  // The form's own datasets.
  TClientDataSet cdsAnterior{this, "cdsAnterior"};
  TClientDataSet cdsFatores{this, "cdsFatores"};
  TClientDataSet cdsHistorico{this, "cdsHistorico"};
  // The forwarded sheet and its rows while it is deleted.
  TClientDataSet cdsExcExaHD{this, "cdsExcExaHD"};
  TClientDataSet cdsExcMedHD{this, "cdsExcMedHD"};
  TClientDataSet cdsExcProcESUS{this, "cdsExcProcESUS"};
  TClientDataSet cdsExcESUS{this, "cdsExcESUS"};
  TClientDataSet cdsExcFicAco{this, "cdsExcFicAco"};
  TClientDataSet cdsExcEnf{this, "cdsExcEnf"};
  TClientDataSet cdsExcCIDFic{this, "cdsExcCIDFic"};
  TClientDataSet cdsExcProFic{this, "cdsExcProFic"};
  TClientDataSet cdsExcFicha{this, "cdsExcFicha"};

  // The routines of the screen.
  void CarregaAcolhimento();
  // Saves the sheet datasets in one transaction; false when the save failed (the
  // edits stay on screen and nothing else is written).
  bool GravaAcolhimento();
  bool GravaPaginaESUS();
  void VerificaESUSSilencio();
  void Salvar();
  void Concluir();
  void Sair();
  void Imprimir();
  void MostraPagina(TTabSheet* pagina);
  void AbreHistoricoBloco(int bloco);
  void GuardaBloco(int bloco);
  void RestauraBloco(int bloco);
  void LimpaBloco(int bloco);
  void HabilitaBloco(int bloco, bool habilita);
  void AutomaticosDe(TGatilhoProducao gatilho);
  void PostaProducao();
  void CarregaQuestionarios();
  void ResumoQuestionarios();
  void ResponderQuestionario();
  void ImprimirQuestionario();
  void CondutaQuestionario();
  void ExcluirRespostas();
  void GerarFA();
  void ExcluirFA();
  TParametrosProducao Parametros;
  TLancamentoAutomatico Automaticos;

 private:
  struct TEditMedida {
    const char* nome;
    const char* rotulo;
    const char* campo;
  };
  void UniFormShow();
  void UniFormClose();
  bool Editando() const;
  bool VerificaComuns();
  void RegraGenerico();
  void HabilitaPlano();
  void ProfissionalSaiu();
  void EspecialidadeSaiu();
  void GestanteMudou();
  void QtdFetosMudou();
  void ColoreRisco();
  void MostraFatores();
  void MostraAnteriores();
  void CopiaHistorico();
  void MostraPosicao();
  void EncaminharClicado();
  TClientDataSet* AlertaParaGravar();
  void MostraHistorico();
  void RecarregaFicha();
  TBarraHistorico& Barra(int bloco);
  std::vector<TControl*> ControlesBloco(int bloco);
  bool temHistorico_ = false;
  bool saindo_ = false;
  bool existeAPS_ = false;
  int blocoHistorico_ = 0;
  std::vector<std::string> copias_[4];
  std::vector<TControl*> medidas_;
  TChamadaPainel painel_{*this, ajAcolhimento, tmPainel, lblUltimo};
};

TfrmConsulta_Triagem& frmConsulta_Triagem();

}  // namespace vel
