/*
 * Runs the clinical consultation of one sheet: UniFormShow reads preferences and settings,
 * CarregaConsulta opens the sheet with its lists, and the user then works on shared datasets of
 * dmVel and dmConsulta. The sheet stays in edit meanwhile, and many handlers do nothing unless it
 * is. Saving, printing, concluding and changing tabs run their checks through VerificaConsulta or
 * the triage and e-SUS frames, then meet in GravaConsulta, which writes the changed datasets
 * together and reads them again. ErroCarga blocks saving after a failed load. UniFormClose cancels
 * what is pending and closes the working datasets.
 */
#include "consultation/clinical/f_consulta_clinica_teste.h"

#include <cmath>

#include "consultation/clinical/f_atribui_procedimento_padrao.h"
#include "consultation/clinical/fr_consulta_clinica_historico.h"
#include "consultation/clinical/u_abas_documentos.h"
#include "consultation/clinical/u_conduta_automatica.h"
#include "consultation/clinical/u_repeticao_consulta.h"
#include "consultation/clinical/u_tela_consulta.h"
#include "consultation/u_dm_consulta.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesq_lotacao.h"
#include "frame/f_pesq_cid.h"
#include "frame/f_pesq_lista.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "data/u_classe_base.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadciap.h"
#include "model/u_classe_cadproced.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_ciapficha.h"
#include "model/u_classe_fichaatendimento_esus.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_convenios.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_receita.h"
#include "model/u_classe_risco.h"
#include "reception/triage/u_grade_producao.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmConsulta_Clinica_Teste& frmConsulta_Clinica_Teste() { return SessionInstance<TfrmConsulta_Clinica_Teste>(); }

namespace {

// Expanded heights of the sections; minimised they are one title line.
constexpr int kAltSubjetivo = 440, kAltObjetivo = 225, kAltAvaliacao = 410, kAltPlano = 590, kAltConclusao = 480;
// Leaves the title row: the section buttons start at 2 and are 26 high, so the controls from 32
// down are cut off.
constexpr int kAltMinimizada = 30;
// Full-width controls take kL - 16 = 1024, with 8 pixels free on each side.
constexpr int kL = 1040;  // width of the column of sections

// A parent is listed above its children throughout. The sections are top-aligned in sbSOAP, in
// reading order: alerts, subjective, objective, questionnaires, assessment, plan, conclusion. The
// history and clear buttons and pnQuestionario start hidden and are shown by the load when there
// is something behind them. edFoco sits at -200, outside the view, as a place to park the focus.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Clinica_Teste", .Bounds = {0, 0, 1100, 700}, .Caption = ".: Consultório "},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "lbPaciente", .Parent = "pnTopo", .Bounds = {8, 6, 480, 17}, .FontBold = true},
    {.Name = "lb_Idade_Completa", .Parent = "pnTopo", .Bounds = {496, 6, 140, 17}},
    {.Name = "lbFichaOrigem", .Parent = "pnTopo", .Bounds = {1044, 6, 180, 17}, .FontColor = clRed},
    {.Name = "lbMunicipio", .Parent = "pnTopo", .Bounds = {1044, 20, 260, 17}, .FontColor = clRed},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "chImprimir", .Parent = "pnBotoes", .Bounds = {8, 12, 230, 20}},
    {.Name = "cbDireto_FA", .Parent = "pnBotoes", .Bounds = {240, 12, 200, 20}},
    {.Name = "chFaltou", .Parent = "pnBotoes", .Bounds = {444, 12, 70, 20}, .Visible = false},
    {.Name = "edFoco", .Parent = "pnBotoes", .Bounds = {-200, 10, 20, 20}},
    {.Name = "btnESUS", .Parent = "pnBotoes", .Bounds = {560, 7, 90, 30}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {656, 7, 100, 30}, .ScreenMask = "Gravando..."},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {762, 7, 100, 30}, .ScreenMask = "Imprimindo..."},
    {.Name = "btnConcluir", .Parent = "pnBotoes", .Bounds = {868, 7, 100, 30}, .ScreenMask = "Concluindo..."},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {974, 7, 100, 30}},
    {.Name = "btnPainel", .Parent = "pnTopo", .Bounds = {586, 2, 110, 26}, .Hint = "Chamar o paciente no painel"},
    {.Name = "btnHistorico", .Parent = "pnTopo", .Bounds = {700, 2, 110, 26}},
    {.Name = "btnTriagem", .Parent = "pnTopo", .Bounds = {814, 2, 110, 26}},
    {.Name = "btnConsulta", .Parent = "pnTopo", .Bounds = {928, 2, 110, 26}},
    {.Name = "pgcConsulta", .Align = alClient},
    {.Name = "tsHistorico", .Parent = "pgcConsulta"},
    {.Name = "tsTriagem", .Parent = "pgcConsulta"},
    {.Name = "tsSOAP", .Parent = "pgcConsulta"},
    {.Name = "tsESUS", .Parent = "pgcConsulta"},
    {.Name = "pnESUS_Topo", .Parent = "tsESUS", .Align = alTop, .Height = 34},
    {.Name = "lblEstado", .Parent = "pnESUS_Topo", .Bounds = {8, 8, 60, 20}, .FontBold = true},
    {.Name = "btnValidar_ESUS", .Parent = "pnESUS_Topo", .Bounds = {72, 2, 160, 30}},
    {.Name = "pnESUS", .Parent = "tsESUS", .Align = alClient},
    {.Name = "sbSOAP", .Parent = "tsSOAP", .Align = alClient},
    // Alerts.
    {.Name = "pnAlertas", .Parent = "sbSOAP", .Align = alTop, .Height = 150},
    {.Name = "lbAlertas", .Parent = "pnAlertas", .Bounds = {4, 4, 200, 17}, .FontBold = true, .FontColor = clRed},
    {.Name = "lbPublico", .Parent = "pnAlertas", .Bounds = {8, 24, 100, 17}},
    {.Name = "dbmALERTA",
     .Parent = "pnAlertas",
     .Bounds = {8, 42, 330, 100},
     .Hint = "Alerta visto por todos os profissionais e usuários: não registre informação sigilosa."},
    {.Name = "lbRestrito", .Parent = "pnAlertas", .Bounds = {346, 24, 100, 17}},
    {.Name = "dbmALERTA_RESTRITO",
     .Parent = "pnAlertas",
     .Bounds = {346, 42, 330, 100},
     .Hint = "Alerta visto somente pelos profissionais com acesso a este módulo."},
    {.Name = "gbFatores", .Parent = "pnAlertas", .Bounds = {684, 4, 350, 138}},
    {.Name = "dbkDEF_MENTAL", .Parent = "gbFatores", .Bounds = {8, 20, 110, 20}},
    {.Name = "dbkSMENTAL", .Parent = "gbFatores", .Bounds = {120, 20, 120, 20}},
    {.Name = "dbkHIPERTENSO", .Parent = "gbFatores", .Bounds = {244, 20, 100, 20}},
    {.Name = "dbkINSULINA", .Parent = "gbFatores", .Bounds = {8, 42, 110, 20}},
    {.Name = "dbkDIABETICO", .Parent = "gbFatores", .Bounds = {120, 42, 120, 20}},
    {.Name = "dbkDEF_AUDITIVA", .Parent = "gbFatores", .Bounds = {244, 42, 100, 20}},
    {.Name = "dbkGESTANTE", .Parent = "gbFatores", .Bounds = {8, 64, 110, 20}},
    {.Name = "dbkAUTISTA", .Parent = "gbFatores", .Bounds = {120, 64, 120, 20}},
    {.Name = "dbkPSICOTROPICO", .Parent = "gbFatores", .Bounds = {244, 64, 100, 20}},
    {.Name = "dbkESUS_MORADOR_RUA", .Parent = "gbFatores", .Bounds = {8, 86, 130, 20}},
    {.Name = "lbNenhumFator", .Parent = "gbFatores", .Bounds = {8, 20, 100, 17}},
    {.Name = "sbAtualizar", .Parent = "gbFatores", .Bounds = {244, 104, 96, 26}, .Hint = "Atualizar Fatores"},
    // Subjective.
    {.Name = "pnSubjetivo", .Parent = "sbSOAP", .Align = alTop, .Height = kAltSubjetivo},
    {.Name = "btnSubjetivo", .Parent = "pnSubjetivo", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "chFixarSubjetivo", .Parent = "pnSubjetivo", .Bounds = {212, 6, 150, 20}},
    {.Name = "btnHist_Subjetivo", .Parent = "pnSubjetivo", .Bounds = {780, 2, 120, 26}, .Visible = false},
    {.Name = "btnLimpar_Subjetivo", .Parent = "pnSubjetivo", .Bounds = {906, 2, 120, 26}, .Visible = false},
    {.Name = "lbTipoConsulta", .Parent = "pnSubjetivo", .Bounds = {8, 32, 140, 17}},
    {.Name = "cbTipoConsulta", .Parent = "pnSubjetivo", .Bounds = {8, 50, 150, 24}},
    {.Name = "lbMotivo", .Parent = "pnSubjetivo", .Bounds = {166, 32, 140, 17}},
    {.Name = "dbeCD_SIA_S", .Parent = "pnSubjetivo", .Bounds = {166, 50, 70, 24}},
    {.Name = "btnBusca_CIAP_S", .Parent = "pnSubjetivo", .Bounds = {238, 50, 28, 24}},
    {.Name = "dbeDE_CIAP_S", .Parent = "pnSubjetivo", .Bounds = {270, 50, 370, 24}},
    {.Name = "lbGestante", .Parent = "pnSubjetivo", .Bounds = {650, 32, 110, 17}},
    {.Name = "dbcFLG_GESTANTE", .Parent = "pnSubjetivo", .Bounds = {650, 50, 90, 24}},
    {.Name = "pnTriagem", .Parent = "pnSubjetivo", .Bounds = {4, 80, kL - 8, 150}},
    {.Name = "sbGrafico", .Parent = "pnSubjetivo", .Bounds = {8, 234, 110, 26}, .Hint = "Visualizar Gráfico de Crescimento"},
    {.Name = "lbMSG_IMC", .Parent = "pnSubjetivo", .Bounds = {8, 238, 300, 17}},
    {.Name = "lbReceita", .Parent = "pnSubjetivo", .Bounds = {8, 262, 300, 17}},
    {.Name = "dbmRECEITA", .Parent = "pnSubjetivo", .Bounds = {8, 280, kL - 16, 150}},
    // Objective.
    {.Name = "pnObjetivo", .Parent = "sbSOAP", .Align = alTop, .Height = kAltObjetivo},
    {.Name = "btnObjetivo", .Parent = "pnObjetivo", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "chFixarObjetivo", .Parent = "pnObjetivo", .Bounds = {212, 6, 150, 20}},
    {.Name = "btnHist_Objetivo", .Parent = "pnObjetivo", .Bounds = {780, 2, 120, 26}, .Visible = false},
    {.Name = "btnLimpar_Objetivo", .Parent = "pnObjetivo", .Bounds = {906, 2, 120, 26}, .Visible = false},
    {.Name = "lbObjetivo", .Parent = "pnObjetivo", .Bounds = {8, 32, 300, 17}},
    {.Name = "dbmCONDUTA_TRIAGEM", .Parent = "pnObjetivo", .Bounds = {8, 50, kL - 16, 165}},
    {.Name = "pnQuestionario", .Parent = "sbSOAP", .Align = alTop, .Height = 165, .Visible = false},
    {.Name = "btnQuestionario", .Parent = "pnQuestionario", .Bounds = {4, 2, 260, 26}, .FontBold = true},
    {.Name = "pnQuestBotoes", .Parent = "pnQuestionario", .Bounds = {270, 0, kL - 270, 30}},
    {.Name = "sbQuest_Responder", .Parent = "pnQuestBotoes", .Bounds = {0, 2, 150, 26}},
    {.Name = "sbQuest_Excluir", .Parent = "pnQuestBotoes", .Bounds = {154, 2, 190, 26}},
    {.Name = "sbQuest_Imprimir", .Parent = "pnQuestBotoes", .Bounds = {348, 2, 130, 26}},
    {.Name = "sbQuest_Conduta", .Parent = "pnQuestBotoes", .Bounds = {482, 2, 140, 26}},
    {.Name = "dbgQuestionarios", .Parent = "pnQuestionario", .Bounds = {8, 32, 460, 126}, .Tag = 9},
    {.Name = "mmQuestionarioAuto", .Parent = "pnQuestionario", .Bounds = {476, 32, kL - 484, 126}},
    // Assessment.
    {.Name = "pnAvaliacao", .Parent = "sbSOAP", .Align = alTop, .Height = kAltAvaliacao},
    {.Name = "btnAvaliacao", .Parent = "pnAvaliacao", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "btnHist_Avaliacao", .Parent = "pnAvaliacao", .Bounds = {780, 2, 120, 26}, .Visible = false},
    {.Name = "btnLimpar_Avaliacao", .Parent = "pnAvaliacao", .Bounds = {906, 2, 120, 26}, .Visible = false},
    {.Name = "lbAvaliacao", .Parent = "pnAvaliacao", .Bounds = {8, 32, 300, 17}},
    {.Name = "btnOpcoes", .Parent = "pnAvaliacao", .Bounds = {654, 2, 120, 26}},
    {.Name = "dbmAVALIACAO", .Parent = "pnAvaliacao", .Bounds = {8, 50, kL - 16, 150}},
    {.Name = "pgcAvaliacao", .Parent = "pnAvaliacao", .Bounds = {8, 206, kL - 16, 196}},
    {.Name = "tsCID", .Parent = "pgcAvaliacao"},
    {.Name = "tsCIAP", .Parent = "pgcAvaliacao"},
    {.Name = "tsExamesAvaliados", .Parent = "pgcAvaliacao"},
    {.Name = "pnExamesAva", .Parent = "tsExamesAvaliados", .Align = alTop, .Height = 34},
    {.Name = "sbResultado_Incluir", .Parent = "pnExamesAva", .Bounds = {4, 3, 110, 28}},
    {.Name = "sbResultado_Alterar", .Parent = "pnExamesAva", .Bounds = {118, 3, 110, 28}, .Enabled = false},
    {.Name = "sbResultado_Excluir", .Parent = "pnExamesAva", .Bounds = {232, 3, 110, 28}, .Enabled = false},
    {.Name = "dbgExamesAva", .Parent = "tsExamesAvaliados", .Align = alClient},
    {.Name = "pnCID", .Parent = "tsCID", .Align = alTop, .Height = 34},
    {.Name = "lbCID", .Parent = "pnCID", .Bounds = {4, 8, 240, 17}, .FontBold = true},
    {.Name = "sbCID_Incluir", .Parent = "pnCID", .Bounds = {250, 3, 140, 28}},
    {.Name = "sbCID_Pesquisar", .Parent = "pnCID", .Bounds = {394, 3, 120, 28}},
    {.Name = "sbCID_Excluir", .Parent = "pnCID", .Bounds = {518, 3, 140, 28}},
    {.Name = "dbgCIDs", .Parent = "tsCID", .Align = alClient, .Tag = 9},
    {.Name = "pnCIAP", .Parent = "tsCIAP", .Align = alTop, .Height = 34},
    {.Name = "sbCIAP_Incluir", .Parent = "pnCIAP", .Bounds = {4, 3, 140, 28}},
    {.Name = "sbCIAP_Pesquisar", .Parent = "pnCIAP", .Bounds = {148, 3, 120, 28}},
    {.Name = "sbCIAP_Excluir", .Parent = "pnCIAP", .Bounds = {272, 3, 140, 28}},
    {.Name = "dbgCIAPs", .Parent = "tsCIAP", .Align = alClient},
    // Plan.
    {.Name = "pnPlano", .Parent = "sbSOAP", .Align = alTop, .Height = kAltPlano},
    {.Name = "btnPlano", .Parent = "pnPlano", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "btnHist_Plano", .Parent = "pnPlano", .Bounds = {780, 2, 120, 26}, .Visible = false},
    {.Name = "btnLimpar_Plano", .Parent = "pnPlano", .Bounds = {906, 2, 120, 26}, .Visible = false},
    {.Name = "lbPlano", .Parent = "pnPlano", .Bounds = {8, 32, 300, 17}},
    {.Name = "dbmCONDUTA", .Parent = "pnPlano", .Bounds = {8, 50, 508, 140}},
    {.Name = "pgcPlano", .Parent = "pnPlano", .Bounds = {8, 196, kL - 16, 236}},
    {.Name = "gbDesfecho", .Parent = "pnPlano", .Bounds = {8, 438, kL - 16, 146}},
    {.Name = "dbxFLG_OBSERVACAO_PLANO", .Parent = "gbDesfecho", .Bounds = {8, 22, 120, 20}},
    {.Name = "chLiberado", .Parent = "gbDesfecho", .Bounds = {136, 22, 160, 20}},
    {.Name = "lbRiscoMorte", .Parent = "gbDesfecho", .Bounds = {304, 4, 220, 17}},
    {.Name = "dbcALERTA_RISCO", .Parent = "gbDesfecho", .Bounds = {304, 22, 180, 24}},
    {.Name = "dbxFLG_SEQUENCIA", .Parent = "gbDesfecho", .Bounds = {8, 52, 340, 20}},
    {.Name = "pnSequencia", .Parent = "gbDesfecho", .Bounds = {8, 76, kL - 40, 62}},
    {.Name = "lbProfSeq", .Parent = "pnSequencia", .Bounds = {0, 2, 200, 17}},
    {.Name = "dblCD_MEDICO_SEQ", .Parent = "pnSequencia", .Bounds = {0, 20, 350, 24}},
    {.Name = "btnBusca_Profissional", .Parent = "pnSequencia", .Bounds = {352, 20, 28, 24}},
    {.Name = "btnGerar_FA", .Parent = "pnSequencia", .Bounds = {388, 18, 100, 28}},
    {.Name = "lbFAGerada", .Parent = "pnSequencia", .Bounds = {500, 2, 100, 17}},
    {.Name = "lblFichaSeq", .Parent = "pnSequencia", .Bounds = {500, 20, 100, 24}},
    {.Name = "btnExcluir_FA", .Parent = "pnSequencia", .Bounds = {606, 18, 100, 28}},
    // Conclusion and billing.
    {.Name = "pnConclusao", .Parent = "sbSOAP", .Align = alTop, .Height = kAltConclusao},
    {.Name = "btnConclusao", .Parent = "pnConclusao", .Bounds = {4, 2, 260, 26}, .FontBold = true},
    {.Name = "pgcFatura", .Parent = "pnConclusao", .Bounds = {8, 32, kL - 16, 440}},
    {.Name = "tsFaturamento_SUS", .Parent = "pgcFatura"},
    {.Name = "tsFaturamento_Convenio", .Parent = "pgcFatura"},
    {.Name = "pgcFaturamento", .Parent = "tsFaturamento_SUS", .Align = alClient},
    {.Name = "tsProcedimentos_Realizados", .Parent = "pgcFaturamento"},
    {.Name = "tsOutros_Procedimentos", .Parent = "pgcFaturamento"},
    {.Name = "pnProcOutros", .Parent = "tsOutros_Procedimentos", .Align = alTop, .Height = 34},
    {.Name = "sbProc_IncluirOutros", .Parent = "pnProcOutros", .Bounds = {4, 3, 140, 28}},
    {.Name = "sbProc_ProcedOutros", .Parent = "pnProcOutros", .Bounds = {148, 3, 150, 28}},
    {.Name = "sbProc_ExcluirOutros", .Parent = "pnProcOutros", .Bounds = {302, 3, 140, 28}},
    {.Name = "sbProc_CIDOutros", .Parent = "pnProcOutros", .Bounds = {446, 3, 110, 28}},
    {.Name = "sbProc_ServClassOutros", .Parent = "pnProcOutros", .Bounds = {560, 3, 150, 28}},
    {.Name = "sbProfOutros", .Parent = "pnProcOutros", .Bounds = {714, 3, 150, 28}},
    {.Name = "dbgProcedimentos_Outros", .Parent = "tsOutros_Procedimentos", .Align = alClient},
    {.Name = "pnProcSUS", .Parent = "tsProcedimentos_Realizados", .Align = alTop, .Height = 34},
    {.Name = "sbProc_Incluir", .Parent = "pnProcSUS", .Bounds = {4, 3, 140, 28}},
    {.Name = "sbProc_Proced", .Parent = "pnProcSUS", .Bounds = {148, 3, 150, 28}},
    {.Name = "sbProc_Excluir", .Parent = "pnProcSUS", .Bounds = {302, 3, 140, 28}},
    {.Name = "sbProc_CID", .Parent = "pnProcSUS", .Bounds = {446, 3, 110, 28}},
    {.Name = "sbProc_ServClass", .Parent = "pnProcSUS", .Bounds = {560, 3, 150, 28}},
    {.Name = "sbEscolherFicha", .Parent = "pnProcSUS", .Bounds = {714, 3, 140, 28}, .Hint = "Escolher procedimentos"},
    {.Name = "pnRAAS", .Parent = "tsProcedimentos_Realizados", .Align = alBottom, .Height = 76, .Visible = false},
    {.Name = "lbAdmissao", .Parent = "pnRAAS", .Bounds = {8, 18, 110, 17}},
    {.Name = "dbeDT_ADMISSAO_RAAS", .Parent = "pnRAAS", .Bounds = {8, 36, 110, 24}},
    {.Name = "lbOrigem", .Parent = "pnRAAS", .Bounds = {126, 18, 200, 17}},
    {.Name = "dbeCD_ORIGEM_RAAS", .Parent = "pnRAAS", .Bounds = {126, 36, 40, 24}},
    {.Name = "edCD_ORIGEM_RAAS", .Parent = "pnRAAS", .Bounds = {168, 36, 142, 24}},
    {.Name = "btnBusca_Origem", .Parent = "pnRAAS", .Bounds = {312, 36, 28, 24}},
    {.Name = "lbLocal", .Parent = "pnRAAS", .Bounds = {346, 18, 100, 17}},
    {.Name = "cbLocalRAAS", .Parent = "pnRAAS", .Bounds = {346, 36, 110, 24}},
    {.Name = "lbDestino", .Parent = "pnRAAS", .Bounds = {464, 18, 200, 17}},
    {.Name = "dbeCD_DESTINO_RAAS", .Parent = "pnRAAS", .Bounds = {464, 36, 40, 24}},
    {.Name = "edCD_DESTINO_RAAS", .Parent = "pnRAAS", .Bounds = {506, 36, 172, 24}},
    {.Name = "btnBusca_Destino", .Parent = "pnRAAS", .Bounds = {680, 36, 28, 24}},
    {.Name = "lbConclusaoRAAS", .Parent = "pnRAAS", .Bounds = {714, 18, 110, 17}},
    {.Name = "dbeDT_CONCLUSAO_RAAS", .Parent = "pnRAAS", .Bounds = {714, 36, 110, 24}},
    {.Name = "lbAutorizacao", .Parent = "pnRAAS", .Bounds = {832, 18, 140, 17}},
    {.Name = "dbeCD_AUTORIZACAO", .Parent = "pnRAAS", .Bounds = {832, 36, 150, 24}},
    {.Name = "dbgProcedimentos", .Parent = "tsProcedimentos_Realizados", .Align = alClient},
    {.Name = "pnProcConv", .Parent = "tsFaturamento_Convenio", .Align = alTop, .Height = 34},
    {.Name = "sbProcR_Incluir", .Parent = "pnProcConv", .Bounds = {4, 3, 140, 28}},
    {.Name = "sbProcR_Proc", .Parent = "pnProcConv", .Bounds = {148, 3, 150, 28}},
    {.Name = "sbProcR_Excluir", .Parent = "pnProcConv", .Bounds = {302, 3, 140, 28}},
    {.Name = "sbProcR_CID", .Parent = "pnProcConv", .Bounds = {446, 3, 110, 28}},
    {.Name = "sbProcR_ProcSUS", .Parent = "pnProcConv", .Bounds = {560, 3, 150, 28}},
    {.Name = "dbgProConv", .Parent = "tsFaturamento_Convenio", .Align = alClient},
};

// The code column takes typing; the constructor makes the description read-only by its field name,
// so a renamed field here must be renamed there too. The same holds for the CIAP list below.
constexpr TColumnRow kColunasCID[] = {
    {.Field = "CD_CID", .Title = "F2 - CID", .Width = 90},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 600},
};
constexpr TColumnRow kColunasCIAP[] = {
    {.Field = "CD_SIA", .Title = "F2 - CIAP", .Width = 90},
    {.Field = "DE_CIAP", .Title = "Descrição", .Width = 600},
};
// PROCED and DE_CLASS are display columns, locked by the constructor; CD_CID, CD_SERVICO and
// CD_CLASS can be typed or filled by the F4 and F7 pickers.
constexpr TColumnRow kColunasProc[] = {
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 110}, {.Field = "PROCED", .Title = "Descrição", .Width = 420},
    {.Field = "CD_CID", .Title = "[F4] - CID", .Width = 90},       {.Field = "CD_SERVICO", .Title = "Srv./", .Width = 70},
    {.Field = "CD_CLASS", .Title = "Class.", .Width = 70},         {.Field = "DE_CLASS", .Title = "Descrição", .Width = 260},
};
constexpr TColumnRow kColunasOutros[] = {
    {.Field = "CD_MEDICO", .Title = "Prof.", .Width = 80},
    {.Field = "MEDICO", .Title = " Nome do Profissional", .Width = 220},
    {.Field = "CD_ESPEC", .Title = "Esp. ", .Width = 50},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 100},
    {.Field = "PROCED", .Title = "Descrição", .Width = 260},
    {.Field = "CD_CID", .Title = "CID", .Width = 70},
    {.Field = "DESCRICAO", .Title = " Descrição do CID", .Width = 200},
    {.Field = "CD_SERVICO", .Title = "Serv./", .Width = 60},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 60},
    {.Field = "DE_CLASS", .Title = " Descrição do Serviço/Classificação", .Width = 240},
};

// The triage values of the subjective section, with the title of each.
constexpr TCampoValor kTriagem[] = {
    {"PER_ENCEFALICO", "P.Cefálico (cm)"},
    {"PESO", "Peso (Kg)"},
    {"ESTATURA", "Altura (cm)"},
    {"GLICEMIA_CAPILAR", "Glicemia (mg/d)"},
    {"GLICEMIA_TIPO", "Tipo Glicemia"},
    {"IMC", "Indice (IMC)"},
    {"PRESSAO1", "P. Arterial (mmHg)"},
    {"PRESSAO2", "X"},
    {"RPM", "Resp. (RPM)"},
    {"BPM", "Pulso (BPM)"},
    {"TEMPERATURA", "Temperat. (ºC)"},
    {"SATURACAO", "Saturação (%)"},
    {"ALERGIA", "Alergias (se possuir)"},
    {"GLASGOW_15", "Glasgow (3-15)"},
    {"DOR_10", "Dor (0 a 10)"},
};

// Means open with at least one row, as TemRegistros tests it. Where an open but empty list
// matters, such as before adding a row to it, the code asks Active() instead.
bool Aberto(const TClientDataSet& ds) { return TemRegistros(ds); }

// The patient's latest triaged sheet up to this sheet's date. Sheet numbers are compared together
// with the unit, so a sheet of another unit with the same number is still found.
const char* const kSqlAnterior =
    "SELECT FIRST 1 F.* FROM FICHAATENDIMENTO F WHERE F.NMATRICULA = :NMATRICULA AND F.FLG_TRIAGEM = 'S' "
    "AND F.DATA <= :DATA AND NOT (F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA) "
    "ORDER BY F.DATA DESC, F.HORA DESC";
// The patient's latest other sheet with FLG_CONSULTORIO 'S' for the same professional and
// specialty. CarregaConsulta uses it to decide Tem_Historico, which shows or hides the history and
// clear buttons of the sections.
const char* const kSqlRetorno =
    "SELECT FIRST 1 F.CD_UNIDADE, F.NFICHA, F.DATA, F.RECEITA AS SUBJETIVO, F.CONDUTA_TRIAGEM AS OBJETIVO, F.DESCEXCLI "
    "AS AVALIACAO, F.CONDUTA AS PLANO FROM FICHAATENDIMENTO F WHERE (F.FLG_CONSULTORIO = 'S') AND (F.NMATRICULA = "
    ":NMATRICULA) AND (F.CD_MEDICO = :CD_MEDICO) AND (F.CD_ESPEC = :CD_ESPEC) AND (F.NFICHA <> :NFICHA) ORDER BY "
    "F.DATA DESC, F.HORA DESC ";
// COALESCE keeps the name when there is no specialty row, since joining text with NULL gives NULL.
// A null FLG_ATIVO counts as active. A professional with two specialties in the unit comes twice,
// once with each.
const char* const kSqlLisMed =
    "SELECT UPE.CD_MEDICO, UPE.CD_ESPEC, M.NOME || ' - ' || COALESCE(E.ESPECIFICACAO, '') AS NOME "
    "FROM UNIDADE_PROF_ESPEC UPE INNER JOIN CADMEDICO M ON M.CD_MEDICO = UPE.CD_MEDICO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = UPE.CD_ESPEC WHERE UPE.CD_UNIDADE = :CD_UNIDADE "
    "AND UPE.CD_MEDICO <> :CD_MEDICO AND (M.FLG_ATIVO IS NULL OR M.FLG_ATIVO = 'T') ORDER BY M.NOME";
const char* const kSqlFatores =
    "SELECT NMATRICULA, DEF_MENTAL, SMENTAL, HIPERTENSO, INSULINA, DIABETICO, DEF_AUDITIVA, GESTANTE, AUTISTA, "
    "PSICOTROPICO, ESUS_MORADOR_RUA, FLG_FLUTUANTE FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA";
// The alerts belong to the patient, not the sheet; this row is what GravaConsulta compares with
// the sheet's three alert fields and updates when they differ.
const char* const kSqlAlertas =
    "SELECT NMATRICULA, ALERTA, ALERTA_RESTRITO, ALERTA_RISCO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA";
const char* const kSqlProcedimentosFicha = "SELECT * FROM PROCEDFICHA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA";
const char* const kSqlESUS = "SELECT * FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA";
const char* const kSqlPadraoSUS =
    "SELECT CD_PROCED, CD_SERVICO, CD_CLASS FROM MEDICO_PROCED WHERE CD_UNIDADE = :CD_UNIDADE AND CD_MEDICO = "
    ":CD_MEDICO AND CD_ESPEC = :CD_ESPEC ORDER BY CD_PROCED";
// A default with no PREG_HORARIO row gets 'S' for both holiday and Sunday, and null hours from the
// outer join; one with several rows comes once for each. A null unit or specialty in the default
// fits any. ImportaPadraoConvenio then tests each row against the sheet's day and time.
const char* const kSqlPadraoConvenio =
    "SELECT MPC.CD_PROCED, MPC.ID_PROCED, PH.HR_INI, PH.HR_FIM, "
    "CASE WHEN PH.ID_PROCED IS NULL THEN 'S' ELSE PH.FLG_FERIADO END AS FLG_FERIADO, "
    "CASE WHEN PH.ID_PROCED IS NULL THEN 'S' ELSE PH.FLG_DOMINGO END AS FLG_DOMINGO "
    "FROM MEDICO_PROCED_CONVENIO MPC LEFT JOIN PREG_HORARIO PH ON PH.ID_PROCED = MPC.ID_PROCED "
    "WHERE MPC.CD_MEDICO = :CD_MEDICO AND MPC.CD_CONVENIO = :CD_CONVENIO "
    "AND (MPC.CD_UNIDADE IS NULL OR MPC.CD_UNIDADE = :CD_UNIDADE) AND (MPC.CD_ESPEC IS NULL OR MPC.CD_ESPEC = "
    ":CD_ESPEC) ORDER BY MPC.CD_PROCED";

}  // namespace

// Builds and wires the screen; the sheet itself is read at each show by UniFormShow. The handlers
// call dmVel() when they run, so they work on whatever sheet is loaded then. The layout goes
// first, as the code after it adjusts the controls it places.
TfrmConsulta_Clinica_Teste::TfrmConsulta_Clinica_Teste(TComponent* owner) : TForm(owner, "frmConsulta_Clinica_Teste") {
  ApplyLayout(*this, kLayout);
  PoeResumoConduta(*this, kL);
  SetWindowState(wsMaximized);
  // Left through "Concluir" or "Sair" only: "Sair" gives the sheet back.
  SetBorderIcons(0);
  TdmVel& v = dmVel();
  TdmConsulta& c = dmConsulta();

  // The form's own list for health-plan procedures, saved through the shared module's provider.
  // GravaDados can therefore take it in the same transaction as the shared datasets.
  cdsProConv.SetProvider(&v.dspProConv);
  dsProFic.SetDataSet(&v.cdsProFic);
  dsProConv.SetDataSet(&cdsProConv);
  dsCiapFic.SetDataSet(&v.cdsCIAPFic);
  dsFatores.SetDataSet(&cdsFatores);
  dsFatores.AutoEdit = false;
  dsLisMed.SetDataSet(&cdsLisMed);

  // These controls are bound to the sheet through c.dsPos, so what is typed goes straight into
  // cdsPos; cbTipoConsulta below is not bound and needs its own handler, plus a refresh after a
  // load.
  LigaTextosConsulta({&dbmALERTA, &dbmALERTA_RESTRITO, &dbmRECEITA, &dbmCONDUTA_TRIAGEM, &dbmAVALIACAO, &dbmCONDUTA,
                      &dbeCD_SIA_S, &dbeDE_CIAP_S, &dbcFLG_GESTANTE},
                     c.dsPos);
  cbTipoConsulta.SetStyle(csDropDownList);
  cbTipoConsulta.SetItems({"Consulta no Dia", "Urgência"});
  cbTipoConsulta.OnChange = [this](TComponent&) {
    TClientDataSet& p = dmVel().cdsPos;
    // Without this test a change of the combo could write to a sheet that is not in edit. Item 1
    // is "U", any other item "D"; CarregaConsulta sets the item from the field the other way
    // round.
    if (!EmEdicao(p)) return;
    p.FieldByName("FLG_TIPO_CONSULTA").SetAsString(cbTipoConsulta.ItemIndex() == 1 ? "U" : "D");
  };
  dbcALERTA_RISCO.SetDataSource(&c.dsPos);
  dbcALERTA_RISCO.SetDataField("ALERTA_RISCO");
  dbcALERTA_RISCO.SetStyle(csDropDownList);
  dbcALERTA_RISCO.SetItems({"", "SEM RISCO", "BAIXO", "MÉDIO", "ALTO", "MUITO ALTO"});
  for (auto [k, campo] : {std::pair<TDBCheckBox*, const char*>{&dbxFLG_OBSERVACAO_PLANO, "FLG_OBSERVACAO"},
                          {&dbxFLG_SEQUENCIA, "FLG_SEQUENCIA"}}) {
    k->SetDataSource(&c.dsPos);
    k->SetDataField(campo);
    k->ValueChecked = "S";
    k->ValueUnchecked = "N";
  }
  // The field stores CD_MEDICO and the list shows the name with the specialty, from cdsLisMed,
  // which leaves out the sheet's own professional.
  dblCD_MEDICO_SEQ.SetDataSource(&c.dsPos);
  dblCD_MEDICO_SEQ.SetDataField("CD_MEDICO_SEQ");
  dblCD_MEDICO_SEQ.SetListSource(&dsLisMed);
  dblCD_MEDICO_SEQ.KeyField = "CD_MEDICO";
  dblCD_MEDICO_SEQ.ListField = "NOME";
  btnBusca_Profissional.OnClick = [this](TComponent&) {
    dblCD_MEDICO_SEQ.SetFocus();
    TClientDataSet& pos = dmVel().cdsPos;
    if (!Aberto(pos)) return;
    // The search is given the field to fill, so the sheet has to be in edit before the call.
    if (!Editando()) pos.Edit();
    PesquisaProfissionalOuLotacao(pos.FieldByName("CD_MEDICO_SEQ"));
  };
  lblFichaSeq.SetReadOnly(true);

  // Risk factors: read-only marks, "S" or "T" when present.
  struct Fator {
    TDBCheckBox* k;
    const char* campo;
    const char* sim;
  };
  for (const Fator& f :
       {Fator{&dbkDEF_MENTAL, "DEF_MENTAL", "S"}, Fator{&dbkSMENTAL, "SMENTAL", "T"},
        Fator{&dbkHIPERTENSO, "HIPERTENSO", "T"}, Fator{&dbkINSULINA, "INSULINA", "T"},
        Fator{&dbkDIABETICO, "DIABETICO", "T"}, Fator{&dbkDEF_AUDITIVA, "DEF_AUDITIVA", "S"},
        Fator{&dbkGESTANTE, "GESTANTE", "T"}, Fator{&dbkAUTISTA, "AUTISTA", "S"},
        Fator{&dbkPSICOTROPICO, "PSICOTROPICO", "T"}, Fator{&dbkESUS_MORADOR_RUA, "ESUS_MORADOR_RUA", "T"}}) {
    f.k->SetDataSource(&dsFatores);
    f.k->SetDataField(f.campo);
    f.k->ValueChecked = f.sim;
    // The patient's record marks some factors with "S" and others with "T"; the unchecked value
    // follows from the checked one: "S" gives "N", "T" gives "F".
    f.k->ValueUnchecked = std::string(f.sim) == "S" ? "N" : "F";
    f.k->SetReadOnly(true);
  }

  // The triage values, read-only, with the earlier sheet's value beside each.
  triagem_ = CriaValoresTriagem(*this, pnTriagem, c.dsPos, kTriagem, "lbTri_", "dbeTri_", kL);

  // Diagnoses.
  // Both lists take typing in their code column (their buttons and keys act only on
  // a grid that is not read-only); the descriptions only show.
  dbgCIDs.SetDataSource(&c.dsCidFic);
  dbgCIDs.SetPaging(false);
  dbgCIDs.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  AddColumns(dbgCIDs, kColunasCID);
  dbgCIAPs.SetDataSource(&dsCiapFic);
  dbgCIAPs.SetPaging(false);
  dbgCIAPs.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  AddColumns(dbgCIAPs, kColunasCIAP);
  // Both descriptions are locked by column, not by grid, so the code beside them still takes
  // typing. HabilitaSecao later sets ReadOnly on the whole grid while an earlier sheet is browsed.
  for (auto [g, f] : {std::pair<TDBGrid*, const char*>{&dbgCIDs, "DESCRICAO"}, {&dbgCIAPs, "DE_CIAP"}}) {
    g->SetReadOnly(false);
    if (TColumn* col = g->ColumnByField(f)) col->ReadOnly = true;
  }
  sbCID_Incluir.OnClick = [this](TComponent&) { CIDIncluir(false); };
  sbCID_Pesquisar.OnClick = [this](TComponent&) { CIDIncluir(true); };
  sbCID_Excluir.OnClick = [this](TComponent&) {
    TClientDataSet& cid = dmVel().cdsCIDFic;
    if (Aberto(cid)) cid.Delete();
  };
  sbCIAP_Incluir.OnClick = [this](TComponent&) { CIAPIncluir(false); };
  sbCIAP_Pesquisar.OnClick = [this](TComponent&) { CIAPIncluir(true); };
  sbCIAP_Excluir.OnClick = [this](TComponent&) {
    TClientDataSet& ciap = dmVel().cdsCIAPFic;
    if (Aberto(ciap)) ciap.Delete();
  };
  dbgCIDs.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { TeclaLista(dmVel().cdsCIDFic, Key, false); };
  dbgCIAPs.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { TeclaLista(dmVel().cdsCIAPFic, Key, true); };
  // Leaving the grid carries the codes into the e-SUS complement. The destructor clears these two
  // handlers.
  dbgCIDs.OnExit = [this](TComponent&) { SaiCIDs(); };
  dbgCIAPs.OnExit = [this](TComponent&) { SaiCIAPs(); };
  btnBusca_CIAP_S.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    dbeCD_SIA_S.SetFocus();
    PesquisaCampo("CIAP", "CADCIAP", "CD_SIA", "DE_CIAP", dmVel().cdsPos.FieldByName("CD_SIA_S"));
  };

  // Procedures.
  // Both procedure grids take typing in their code columns; the descriptions only show.
  for (auto [g, ds] : {std::pair<TDBGrid*, TDataSource*>{&dbgProcedimentos, &dsProFic}, {&dbgProConv, &dsProConv}}) {
    g->SetDataSource(ds);
    g->SetPaging(false);
    g->SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
    g->SetReadOnly(false);
  }
  AddColumns(dbgProcedimentos, kColunasProc);
  AddColumns(dbgProConv, kColunasLinhasConvenio);
  // One list of names serves both grids; ColumnByField gives null for a field a grid does not
  // have, and that name is passed over.
  for (TDBGrid* g : {&dbgProcedimentos, &dbgProConv})
    for (const char* f : {"PROCED", "DESCRICAO", "DE_CLASS", "COD_SUS", "DE_PROCED"})
      if (TColumn* col = g->ColumnByField(f)) col->ReadOnly = true;
  // The other professionals' production (the triage's rows), on the shared grid's
  // buttons and keys: F2 procedure, F4 CID, F6 professional, F7 service/classification.
  dsEnf.SetDataSet(&dmVel().cdsEnf);
  dbgProcedimentos_Outros.SetDataSource(&dsEnf);
  dbgProcedimentos_Outros.SetPaging(false);
  dbgProcedimentos_Outros.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  dbgProcedimentos_Outros.SetReadOnly(false);
  AddColumns(dbgProcedimentos_Outros, kColunasOutros);
  for (const char* f : {"MEDICO", "PROCED", "DESCRICAO", "DE_CLASS"})
    if (TColumn* col = dbgProcedimentos_Outros.ColumnByField(f)) col->ReadOnly = true;
  pgcFaturamento.SetActivePage(&tsProcedimentos_Realizados);
  GradeOutros.Teclas = {vk::F1 + 1, -1, vk::F1 + 5, vk::F1 + 6, vk::F1 + 3};
  GradeOutros.IncluirPesquisaProfissional = false;
  // The last argument tells the shared grid whether rows may be changed: the sheet must be in edit
  // and its load must have succeeded. The rows themselves are those of dmVel, which GravaConsulta
  // saves with the rest.
  GradeOutros.Liga(dbgProcedimentos_Outros, dmVel().cdsEnf,
                   {.incluir = &sbProc_IncluirOutros,
                    .procedimento = &sbProc_ProcedOutros,
                    .excluir = &sbProc_ExcluirOutros,
                    .profissional = &sbProfOutros,
                    .servico = &sbProc_ServClassOutros,
                    .cid = &sbProc_CIDOutros},
                   [this] { return Editando() && !ErroCarga; });
  // The same methods serve the SUS list and the health-plan list; which one they got decides the
  // picker and the field they fill, as ProcProcedimento shows.
  sbProc_Incluir.OnClick = [this](TComponent&) { ProcIncluir(dmVel().cdsProFic); };
  sbProc_Excluir.OnClick = [this](TComponent&) {
    if (Aberto(dmVel().cdsProFic)) dmVel().cdsProFic.Delete();
  };
  sbProc_Proced.OnClick = [this](TComponent&) { ProcProcedimento(dmVel().cdsProFic); };
  sbProc_CID.OnClick = [this](TComponent&) { ProcCID(dmVel().cdsProFic); };
  sbProc_ServClass.OnClick = [this](TComponent&) { ProcServClass(); };
  sbProcR_Proc.OnClick = [this](TComponent&) { ProcProcedimento(cdsProConv); };
  sbProcR_CID.OnClick = [this](TComponent&) { ProcCID(cdsProConv); };
  sbProcR_ProcSUS.OnClick = [this](TComponent&) { ProcSUSConvenio(); };
  sbEscolherFicha.OnClick = [this](TComponent&) { sbEscolherFichaClick(); };
  dbeDT_ADMISSAO_RAAS.SetDataSource(&c.dsPos);
  dbeDT_ADMISSAO_RAAS.SetDataField("DT_ADMISSAO_RAAS");
  dbeDT_CONCLUSAO_RAAS.SetDataSource(&c.dsPos);
  dbeDT_CONCLUSAO_RAAS.SetDataField("DT_CONCLUSAO_RAAS");
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCD_ORIGEM_RAAS, "CD_ORIGEM_RAAS"},
                          {&dbeCD_DESTINO_RAAS, "CD_DESTINO_RAAS"},
                          {&dbeCD_AUTORIZACAO, "CD_AUTORIZACAO"}}) {
    e->SetDataSource(&c.dsPos);
    e->SetDataField(campo);
  }
  edCD_ORIGEM_RAAS.SetReadOnly(true);
  edCD_DESTINO_RAAS.SetReadOnly(true);
  // The code is typed and its description is looked up on leaving, because the two description
  // edits are plain controls without a field.
  dbeCD_ORIGEM_RAAS.OnExit = [this](TComponent&) { DescricoesRAAS(); };
  dbeCD_DESTINO_RAAS.OnExit = [this](TComponent&) { DescricoesRAAS(); };
  btnBusca_Origem.OnClick = [this](TComponent&) { PesquisaRAAS(true); };
  btnBusca_Destino.OnClick = [this](TComponent&) { PesquisaRAAS(false); };
  // Escape or Backspace clears a RAAS date.
  for (TDBDateEdit* e : {&dbeDT_ADMISSAO_RAAS, &dbeDT_CONCLUSAO_RAAS})
    e->OnKeyDown = [this, e](TComponent&, int& Key, TShiftState) {
      // Setting Key to 0 keeps Backspace from also editing the text just cleared. Outside edit
      // mode the key is left alone.
      if ((Key == vk::Escape || Key == vk::Back) && Editando()) {
        dmVel().cdsPos.FieldByName(e->DataField()).Clear();
        Key = 0;
      }
    };
  cbLocalRAAS.SetStyle(csDropDownList);
  cbLocalRAAS.SetItems({"CAPS", "Território"});
  cbLocalRAAS.OnChange = [this](TComponent&) {
    if (Editando()) dmVel().cdsPos.FieldByName("FLG_LOCAL_RAAS").SetAsString(cbLocalRAAS.ItemIndex() == 1 ? "T" : "C");
  };
  // Fires as the current procedure row changes, so the RAAS panel follows the cursor. MostraRAAS
  // can put the sheet in edit and fill fields, which makes moving onto a RAAS row more than a
  // matter of display.
  dsProFic.OnDataChange = [this](TDataSource&, TField*) { MostraRAAS(); };
  dbgProcedimentos.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { TeclaProcedimentos(dmVel().cdsProFic, Key); };
  dbgProConv.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { TeclaProcedimentos(cdsProConv, Key); };
  sbProcR_Incluir.OnClick = [this](TComponent&) { ProcIncluir(cdsProConv); };
  sbProcR_Excluir.OnClick = [this](TComponent&) {
    if (Aberto(cdsProConv)) cdsProConv.Delete();
  };

  // The health plan's rows: the plan procedure brings its linked unified-table code
  // (PROCED_AMB), the unified code its name and value, the diagnosis its description.
  LigaLinhasConvenio(cdsProConv, true, [this] { dbgProConv.SetFocus(); });

  // Plan: the document tabs and the summary they make.
  documentos_ = std::make_unique<TAbasDocumentos>(
      *this, pgcPlano, [this] { return cbDireto_FA.Checked(); }, [this] { MontaCondutaAutomatica(); });
  // The summary is rebuilt by MontaCondutaAutomatica, so typing here would be lost. Its text
  // reaches the plan through the three buttons beside it, or by itself when the plan is left empty
  // on saving or concluding.
  mmCondutaAuto.SetReadOnly(true);
  btnCondutaAtribuir.OnClick = [this](TComponent&) { btnCondutaAtribuirClick(); };
  btnCondutaCompletarAbaixo.OnClick = [this](TComponent&) { btnCondutaCompletarAbaixoClick(); };
  btnCondutaCompletarAcima.OnClick = [this](TComponent&) { btnCondutaCompletarAcimaClick(); };
  // These two wire the assessment aids and the history strips; the second also makes repeticao_,
  // which UniFormClose uses without a test for null.
  LigaAvaliacao();
  LigaRepeticao();

  // Sections.
  btnSubjetivo.OnClick = [this](TComponent&) {
    AlternaSecao(pnSubjetivo, btnSubjetivo, kAltSubjetivo, &btnHist_Subjetivo, &btnLimpar_Subjetivo);
  };
  btnObjetivo.OnClick = [this](TComponent&) {
    AlternaSecao(pnObjetivo, btnObjetivo, kAltObjetivo, &btnHist_Objetivo, &btnLimpar_Objetivo);
  };
  btnAvaliacao.OnClick = [this](TComponent&) {
    AlternaSecao(pnAvaliacao, btnAvaliacao, kAltAvaliacao, &btnHist_Avaliacao, &btnLimpar_Avaliacao);
  };
  btnPlano.OnClick = [this](TComponent&) { AlternaSecao(pnPlano, btnPlano, kAltPlano, &btnHist_Plano, &btnLimpar_Plano); };
  // The conclusion has no history to repeat, hence no buttons to pass.
  btnConclusao.OnClick = [this](TComponent&) { AlternaSecao(pnConclusao, btnConclusao, kAltConclusao, nullptr, nullptr); };
  chLiberado.OnClick = [this](TComponent&) { chLiberadoClick(); };
  dbxFLG_OBSERVACAO_PLANO.OnClick = [this](TComponent&) { dbxFLG_OBSERVACAO_PLANOClick(); };
  dbxFLG_SEQUENCIA.OnClick = [this](TComponent&) { dbxFLG_SEQUENCIAClick(); };
  btnGerar_FA.OnClick = [this](TComponent&) { btnGerar_FAClick(); };
  btnExcluir_FA.OnClick = [this](TComponent&) { btnExcluir_FAClick(); };
  sbGrafico.OnClick = [this](TComponent&) { sbGrafico_Click(); };
  sbAtualizar.OnClick = [this](TComponent&) { sbAtualizarClick(); };

  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnConcluir.OnClick = [this](TComponent&) { btnConcluirClick(); };
  btnSair.OnClick = [this](TComponent&) { btnSairClick(); };
  btnHistorico.OnClick = [this](TComponent&) { btnHistoricoClick(); };
  btnPainel.OnClick = [this](TComponent&) { btnPainelClick(); };
  btnTriagem.OnClick = [this](TComponent&) { btnTriagemClick(); };
  btnConsulta.OnClick = [this](TComponent&) { btnConsultaClick(); };
  btnESUS.OnClick = [this](TComponent&) { btnESUSClick(); };
  btnValidar_ESUS.OnClick = [this](TComponent&) {
    if (fmeESUS_Consulta) fmeESUS_Consulta->VerificaCamposESUS();
  };
  // A tab left otherwise (its header) than by its button closes the triage too.
  pgcConsulta.OnChanging = [this](TPageControl&, TTabSheet* nova, bool& pode) {
    // Applies while the triage frame exists and its dataset is in edit. ConcluiTriagem saves the
    // triage; if it refuses, pode = false keeps the user on the triage tab with the values still
    // there. Going to tsTriagem itself is left out, as btnTriagemClick activates that page.
    if (nova != &tsTriagem && FRConsultaClinicaTriagem && EmEdicao(dmVel().cdsTri) && !ConcluiTriagem()) pode = false;
  };
  OnShow = Handler(this, &TfrmConsulta_Clinica_Teste::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
}

TfrmConsulta_Clinica_Teste::~TfrmConsulta_Clinica_Teste() {
  // These handlers use the form's members and datasets, and taking the controls down can fire
  // them; without this they could run on a form already half destroyed.
  dsProFic.OnDataChange = nullptr;
  pgcConsulta.OnChanging = nullptr;
  dbgCIDs.OnExit = nullptr;
  dbgCIAPs.OnExit = nullptr;
}

bool TfrmConsulta_Clinica_Teste::Editando() { return EmEdicao(dmVel().cdsPos); }
// Decides which of the two procedure lists this sheet uses. A missing, null or zero TIPO_CIH means
// SUS with cdsProFic; any other number means a health plan with cdsProConv.
bool TfrmConsulta_Clinica_Teste::Convenio() {
  TClientDataSet& p = dmVel().cdsPos;
  return Aberto(p) && p.FindField("TIPO_CIH") && !p.FieldByName("TIPO_CIH").IsNull() &&
         p.FieldByName("TIPO_CIH").AsInteger() != 0;
}

void TfrmConsulta_Clinica_Teste::UniFormShow() {
  Tdm& d = dm();
  ConfiguraFormulario(*this, {}, true);
  // The plan list saves through the shared module's provider: its refusals are told.
  cdsProConv.OnPostError = [&d](TDataSet& ds, EDatabaseError& e, TDataAction& a) { d.cdsPostError(ds, e, a); };
  cdsProConv.OnReconcileError = [&d](TClientDataSet& ds, EUpdateError& e, TUpdateKind k, TReconcileAction& a) {
    d.cdsReconcileError(ds, e, k, a);
  };
  const int u = UsuarioAtualSessao();
  d.CarregaPreferencias(u, "CONSULTA");
  // An unset preference counts as FALSE. The comparison ignores case, so "true" and "TRUE" are the
  // same.
  auto verdade = [&](const char* op) { return Utf8Upper(d.GetPreferencia(op, "FALSE")) == "TRUE"; };
  chImprimir.SetChecked(verdade("IMPRIMIR_FA"));
  cbDireto_FA.SetChecked(d.GetPreferencia("IMPRIME_DIRETO", "FALSE") == "TRUE");
  chFixarSubjetivo.SetChecked(verdade("SUBJETIVO_MINIMIZADO"));
  chFixarObjetivo.SetChecked(verdade("OBJETIVO_MINIMIZADO"));
  d.FechaPreferencias();
  d.CarregaPreferencias(u, "TRIAGEM");
  // The triage preferences are read now and kept in members, for btnTriagemClick to hand to the
  // frame when it is built. The two flags count as TRUE when unset.
  cbProcedimento = d.GetPreferencia("PROC_AUTOMATICO", "TRUE") == "TRUE";
  cbEscuta = d.GetPreferencia("PROC_ESCUTA", "TRUE") == "TRUE";
  prof_padrao = Trim(d.GetPreferencia("PROF_TRIAGEM", ""));
  d.FechaPreferencias();

  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadproced.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_PROCED").SetAsString("0301100250");
  d.cdsGet_Data.Open();
  // Tells whether the procedure table has code 0301100250. vFat_APS below needs both this and the
  // unit's preference, so the option stays off where the table lacks the code.
  Existe_APS = !d.cdsGet_Data.IsEmpty();
  d.cdsGet_Data.Close();

  // The unit's billing settings, the same for every user of the unit.
  d.CarregaPreferencias(UnidadeAtualSessao(), "FAT_CONSULTAS");
  auto pref = [&](const char* op, const char* padrao) { return Trim(d.GetPreferencia(op, padrao)); };
  vFat_Sinais = Utf8Upper(pref("Sinais_Vitais", "TRUE")) == "TRUE";
  vFat_APS = Existe_APS && Utf8Upper(pref("Sinais_APS", "TRUE")) == "TRUE";
  // The codes that chLiberadoClick and dbxFLG_OBSERVACAO_PLANOClick add or remove; an empty one
  // means there is nothing to add or remove.
  vAlta_Proc_Incluir = pref("Proc_Alta_Incluir", "");
  vAlta_Proc_Excluir = pref("Proc_Alta_Excluir", "");
  vObs_Proc_Incluir = pref("Proc_Obs_Incluir", "");
  vObs_Proc_Excluir = pref("Proc_Obs_Excluir", "");
  vEspec_Padrao = pref("Espec_Padrao", "090");
  d.FechaPreferencias();

  CopiaConsulta(dmLista().cdsLisRis, TRisco.Get_SQL(0) + " WHERE FLG_ATIVO = 'S'", {});

  tsFaturamento_SUS.SetTabVisible(false);
  tsFaturamento_Convenio.SetTabVisible(true);
  pgcFatura.SetActivePage(&tsFaturamento_Convenio);
  // The form is shown again for later sheets, so each show starts with the five sections open and
  // their Tag at 0. CarregaConsulta may fold the subjective and objective by a click, and that
  // click folds only if Tag is 0.
  for (auto [p, b, h] :
       {std::tuple{&pnSubjetivo, &btnSubjetivo, kAltSubjetivo}, std::tuple{&pnObjetivo, &btnObjetivo, kAltObjetivo},
        std::tuple{&pnAvaliacao, &btnAvaliacao, kAltAvaliacao}, std::tuple{&pnPlano, &btnPlano, kAltPlano},
        std::tuple{&pnConclusao, &btnConclusao, kAltConclusao}}) {
    p->SetHeight(h);
    b->Tag = 0;
  }
  pgcConsulta.SetActivePage(&tsSOAP);
  AjustaBotoes(TAbaConsulta::Consulta);

  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Data.Open();
  // With no configuration row each flag is false, so none of the optional checks is switched on.
  auto flag = [&](const char* c) { return !d.cdsGet_Data.IsEmpty() && TextoCampo(d.cdsGet_Data, c) == "S"; };
  Bloquear_Anamnese = flag("FLG_CIND_FORCA_ANAMNESE");
  Bloquear_Conduta = flag("FLG_CIND_FORCA_CONDUTA");
  Bloquear_CID = flag("FLG_CIND_FORCA_CID");
  Bloquear_ESUS = flag("FLG_CGER_ESUS");
  Perguntar_Observacao = flag("FLG_CONFIRMAR_OBS");
  d.cdsGet_Data.Close();

  CopiaConsulta(cdsLisCIAP, TCadciap.Get_SQL(0), {});
  // Last, because the load uses what was read above, such as the boxes that fold sections. An
  // error inside it does not come out: it is told there and recorded in ErroCarga.
  CarregaConsulta();
}

void TfrmConsulta_Clinica_Teste::CarregaConsulta() {
  TdmVel& v = dmVel();
  TdmConsulta& c = dmConsulta();
  TClientDataSet& pos = v.cdsPos;
  const int unidade = UnidadeAtualSessao();
  ErroCarga = false;
  try {
    AbreConsulta(pos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
    // Goes to the catch at the end, like any failure of the load: the save, print and conclude
    // buttons are disabled and the message shown.
    if (pos.IsEmpty()) throw Exception("Ficha de atendimento " + std::to_string(NFICHA) + " não encontrada.");
    const Variant paciente = pos.FieldByName("NMATRICULA").Value();
    CopiaConsulta(cdsLisMed, kSqlLisMed, {{"CD_UNIDADE", unidade}, {"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()}});
    CopiaConsulta(cdsPaciente, TCadsocial.Get_SQL(2), {{"NMATRICULA", paciente}});
    CopiaConsulta(cdsFatores, kSqlFatores, {{"NMATRICULA", paciente}});
    AbreConsulta(dmConsulta().cdsAlertas, kSqlAlertas, {{"NMATRICULA", paciente}});
    MostraFatores();
    MostraIdade();
    lbPaciente.SetCaption("Ficha: " + TextoCampo(pos, "NFICHA") + "   Paciente: " + TextoCampo(pos, "NMATRICULA") + " - " +
                          TextoCampo(pos, "PACIENTE"));
    // A second dataset on the same sheet row, for the triage tab. Because both hold the row,
    // btnTriagemClick saves pending sheet changes first and GravaConsulta reads both again after a
    // save.
    AbreConsulta(v.cdsTri, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});

    // The sheet beside the triage values: the origin sheet, or the latest triaged one.
    if (TextoCampo(pos, "NFICHA_ANTERIOR").empty()) {
      lbFichaOrigem.SetCaption({});
      // No origin sheet: the values shown beside the triage come from the latest triaged one, and
      // nothing is copied into this sheet.
      CopiaConsulta(c.cdsAnterior, kSqlAnterior,
                    {{"NMATRICULA", paciente},
                     {"DATA", pos.FieldByName("DATA").Value()},
                     {"CD_UNIDADE", unidade},
                     {"NFICHA", NFICHA}});
    } else {
      lbFichaOrigem.SetCaption("Ficha de Origem: " + TextoCampo(pos, "NFICHA_ANTERIOR"));
      CopiaConsulta(c.cdsAnterior, TFichaatendimento.Get_SQL(2),
                    {{"CD_UNIDADE", unidade}, {"NFICHA", pos.FieldByName("NFICHA_ANTERIOR").Value()}});
      pos.Edit();
      // A follow-up sheet takes over these four fields from its origin, one by one and only where
      // its own is empty. With no type here and "U" there the type becomes "U"; a type already set
      // stays.
      if (Aberto(c.cdsAnterior))
        for (const char* campo : {"FLG_TIPO_CONSULTA", "CD_SIA_S", "RECEITA", "CONDUTA_TRIAGEM"})
          if (TextoCampo(pos, campo).empty() && !TextoCampo(c.cdsAnterior, campo).empty())
            pos.FieldByName(campo).SetValue(c.cdsAnterior.FieldByName(campo).Value());
    }
    MostraTriagem();

    v.OrigemEnf = 'C';
    AbreConsulta(v.cdsEnf, TProducao.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});

    Tdm& d = dm();
    CopiaConsulta(d.cdsRetorno, kSqlRetorno,
                  {{"NMATRICULA", paciente},
                   {"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                   {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()},
                   {"NFICHA", NFICHA}});
    // One earlier sheet is enough. AlternaSecao asks this flag again whenever a section is opened,
    // so the buttons do not come back for a patient without history.
    Tem_Historico = Aberto(d.cdsRetorno);
    for (TButton* b : {&btnHist_Avaliacao, &btnLimpar_Avaliacao, &btnHist_Plano, &btnLimpar_Plano})
      b->SetVisible(Tem_Historico);

    // "Está Gestante?" for a woman of 10 to 55 years on the sheet's date.
    bool gestante = false;
    if (TextoCampo(pos, "SEXO") == "F" && !pos.FieldByName("DATANASCIMENTO").IsNull() && !pos.FieldByName("DATA").IsNull()) {
      // DateOf drops the time of day, so whole days are divided by 365.25 and rounded down: 20453
      // days give 55.997, age 55, still shown; 20454 give 56 and hide the question.
      const double anos =
          (DateOf(pos.FieldByName("DATA").AsDateTime()) - DateOf(pos.FieldByName("DATANASCIMENTO").AsDateTime())) / 365.25;
      const int idade = static_cast<int>(std::floor(anos));
      gestante = idade >= 10 && idade <= 55;
    }
    dbcFLG_GESTANTE.SetVisible(gestante);
    lbGestante.SetVisible(gestante);
    dbeDE_CIAP_S.SetWidth(gestante ? 280 : 370);

    btnESUS.SetVisible(TextoCampo(pos, "FLG_FICHA_ESUS") != "X");
    // "P" makes CIAP the main coding and hides the CID tab; anything else does the reverse.
    // VerHistorico later passes the visibility of the two tabs to the repetition.
    const bool ciap = TextoCampo(pos, "FLG_CID_CIAP") == "P";
    tsCIAP.SetTabVisible(ciap);
    tsCID.SetTabVisible(!ciap);
    pgcAvaliacao.SetActivePage(ciap ? &tsCIAP : &tsCID);

    v.AbreESUS(unidade, NFICHA);

    Importou_Procedimento = false;
    // One list is opened and the other closed, and later code relies on it: a closed list counts 0
    // procedures in Estado and is passed over when posting. Defaults come in only when the list is
    // empty, so a sheet reopened with saved procedures does not get them twice.
    if (Convenio()) {
      btnESUS.SetVisible(false);
      tsFaturamento_SUS.SetTabVisible(false);
      tsFaturamento_Convenio.SetTabVisible(true);
      pgcFatura.SetActivePage(&tsFaturamento_Convenio);
      AbreConsulta(cdsProConv, TProcedficha.Get_SQL(17), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
      // Without a plan code, AND 1 = 0 opens cdsConv with its columns but no rows;
      // ProcProcedimento then passes an empty table code.
      if (TextoCampo(pos, "CD_CONVENIO").empty())
        CopiaConsulta(cdsConv, TConvenios.Get_SQL(2) + " AND 1 = 0", {{"CD_CONVENIO", 0}});
      else CopiaConsulta(cdsConv, TConvenios.Get_SQL(2), {{"CD_CONVENIO", pos.FieldByName("CD_CONVENIO").Value()}});
      if (cdsProConv.IsEmpty()) ImportaPadraoConvenio();
      v.cdsProFic.Close();
    } else {
      tsFaturamento_SUS.SetTabVisible(true);
      tsFaturamento_Convenio.SetTabVisible(false);
      pgcFatura.SetActivePage(&tsFaturamento_SUS);
      AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
      if (v.cdsProFic.IsEmpty()) ImportaPadraoSUS();
      cdsProConv.Close();
    }

    AbreConsulta(v.cdsCIDFic, TCidficha.Get_SQL(5), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
    AbreConsulta(v.cdsCIAPFic, TCiapficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
    AbreConsulta(v.cdsFAVac, TFichaatendimento_vacina.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});

    // Not bound to a field: it is worked out from two marks. POSCONSULTA "S" ticks it, unless
    // FLG_OBSERVACAO is "S" too, which means the patient stays under observation.
    chLiberado.SetChecked(TextoCampo(pos, "POSCONSULTA") == "S" && TextoCampo(pos, "FLG_OBSERVACAO") != "S");
    // The document lists are refreshed before MontaCondutaAutomatica, which makes the summary from
    // them, so the order of these calls matters.
    documentos_->AtualizaTodas();
    AtualizaQuestionarios();
    MontaCondutaAutomatica();
    AtualizaExamesAvaliados();

    // The sheet stays in edit from here on: Editando() guards many of the buttons, keys and
    // pickers, and with the sheet only browsed they do nothing.
    if (!EmEdicao(pos)) pos.Edit();
    if (TextoCampo(pos, "FLG_TIPO_CONSULTA").empty()) pos.FieldByName("FLG_TIPO_CONSULTA").SetAsString("D");
    const std::string medico = Trim(uMM().Us_Usuario_medico);
    // The signed-in professional takes over the sheet. The list of colleagues, the history test
    // and the default procedures above were still read for the professional stored on it.
    if (!medico.empty() && TextoCampo(pos, "CD_MEDICO") != medico) pos.FieldByName("CD_MEDICO").SetAsString(medico);
    pos.FieldByName("HR_ABRIU_CONSULTA").SetAsDateTime(Now());
    cbTipoConsulta.SetItemIndex(TextoCampo(pos, "FLG_TIPO_CONSULTA") == "U" ? 1 : 0);
    ReescreveIMC(pos);

    // "Sair" gives the sheet back and deletes its procedure and diagnosis rows, so it is not
    // offered once the sheet is stored with POSCONSULTA "S".
    btnSair.SetVisible(TextoCampo(pos, "POSCONSULTA") != "S");
    // Under 19 the growth chart is offered, from 19 on the IMC message. A null age counts as
    // adult.
    const bool crianca = !pos.FieldByName("IDADE").IsNull() && pos.FieldByName("IDADE").AsInteger() < 19;
    sbGrafico.SetVisible(crianca);
    lbMSG_IMC.SetVisible(!crianca);
    lbMSG_IMC.SetCaption(TextoCampo(pos, "MSG_IMC"));

    // At this point Tag is 0, so the click folds the section and hides its two buttons; when it
    // stays open they are shown if there is history.
    if (chFixarSubjetivo.Checked()) btnSubjetivo.Click();
    else
      for (TButton* b : {&btnHist_Subjetivo, &btnLimpar_Subjetivo}) b->SetVisible(Tem_Historico);
    if (chFixarObjetivo.Checked()) btnObjetivo.Click();
    else
      for (TButton* b : {&btnHist_Objetivo, &btnLimpar_Objetivo}) b->SetVisible(Tem_Historico);
    pgcConsulta.SetActivePage(&tsSOAP);

    TClientDataSet& ua = dm().cdsUA;
    const std::string municipio = Aberto(ua) && ua.FindField("MUNICIPIO") ? TextoCampo(ua, "MUNICIPIO") : std::string();
    lbMunicipio.SetCaption(!TextoCampo(pos, "MUNICIPIO_P").empty() && TextoCampo(pos, "MUNICIPIO_P") != municipio
                               ? "Município do Paciente: " + TextoCampo(pos, "MUNICIPIO_P")
                               : std::string());

    lblFichaSeq.SetText({});
    // The number of the generated follow-up sheet is not kept on this one; it is found by the link
    // back, NFICHA_ANTERIOR. If several point here, the highest number is shown.
    const bool sequencia = !TextoCampo(pos, "CD_MEDICO_SEQ").empty();
    if (sequencia) {
      TClientDataSet& g = dm().cdsGet_Values;
      g.Close();
      g.SetCommandText(
          "SELECT FIRST 1 NFICHA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA_ANTERIOR = :NFICHA "
          "ORDER BY NFICHA DESC");
      g.Params.ParamByName("CD_UNIDADE").SetAsInteger(unidade);
      g.Params.ParamByName("NFICHA").SetAsInteger(NFICHA);
      g.Open();
      if (!g.IsEmpty()) lblFichaSeq.SetText(g.Field(0).AsString());
      g.Close();
    }
    pnSequencia.SetVisible(sequencia || TextoCampo(pos, "FLG_SEQUENCIA") == "S");
    edFoco.SetFocus();
  } catch (const std::exception& e) {
    // Nothing may be saved from a half-read sheet.
    ErroCarga = true;
    // ErroCarga is tested again in the save methods and in AjustaBotoes, so changing tabs does not
    // enable saving or printing again. btnSairClick then closes without giving the sheet back.
    for (TButton* b : {&btnSalvar, &btnImprimir, &btnConcluir}) b->SetEnabled(false);
    Mensagem(std::string("Impossível abrir consulta!\r\r") + e.what(), 1);
  }
}

void TfrmConsulta_Clinica_Teste::MostraIdade() {
  // Without a patient row or birth date the label is emptied, or it would keep the age of the
  // sheet shown before.
  if (!Aberto(cdsPaciente) || cdsPaciente.FieldByName("DATANASCIMENTO").IsNull()) {
    lb_Idade_Completa.SetCaption({});
    return;
  }
  const std::string idade =
      IdadeDetalhada(FormatDateTime("dd/mm/yyyy", Date()),
                     FormatDateTime("dd/mm/yyyy", cdsPaciente.FieldByName("DATANASCIMENTO").AsDateTime()));
  lb_Idade_Completa.SetCaption(idade);
}

void TfrmConsulta_Clinica_Teste::MostraTriagem() { MostraValoresAnteriores(triagem_, dmConsulta().cdsAnterior); }

void TfrmConsulta_Clinica_Teste::MostraFatores() {
  // Only the factors present show, side by side.
  int presentes = 0;
  for (TDBCheckBox* k : {&dbkDEF_MENTAL, &dbkSMENTAL, &dbkHIPERTENSO, &dbkINSULINA, &dbkDIABETICO, &dbkDEF_AUDITIVA,
                         &dbkGESTANTE, &dbkAUTISTA, &dbkPSICOTROPICO, &dbkESUS_MORADOR_RUA}) {
    // The boxes read their state from cdsFatores, so it has to be loaded first; with no patient
    // row each mark counts as absent.
    const bool tem = Aberto(cdsFatores) && k->Checked();
    k->SetVisible(tem);
    // Two columns, filled in order: the first mark goes to (8, 20), the second to (174, 20), the
    // third to (8, 42). presentes grows by tem, so an absent factor leaves no gap.
    if (tem) k->SetBounds(8 + (presentes % 2) * 166, 20 + (presentes / 2) * 22, 160, 20);
    presentes += tem;
  }
  lbNenhumFator.SetVisible(presentes == 0);
}

// The professional's default procedures of the unit and specialty, posted one by
// one without the list's rules (they run before the save).
void TfrmConsulta_Clinica_Teste::ImportaPadraoSUS() {
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  // cdsProPad is a work list that both imports fill; it is overwritten at each call.
  TClientDataSet& pad = dmConsulta().cdsProPad;
  CopiaConsulta(pad, kSqlPadraoSUS,
                {{"CD_UNIDADE", UnidadeAtualSessao()},
                 {"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                 {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()}});
  if (!Aberto(pad)) return;
  LancaPadroesSUS(pad, v.cdsProFic);
  // Marks that rows came in without their checks. Saving and concluding then run
  // RevalidaProcedimentos, which clears the mark.
  Importou_Procedimento = true;
}

void TfrmConsulta_Clinica_Teste::ImportaPadraoConvenio() {
  TClientDataSet& pos = dmVel().cdsPos;
  TClientDataSet& pad = dmConsulta().cdsProPad;
  CopiaConsulta(pad, kSqlPadraoConvenio,
                {{"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                 {"CD_CONVENIO", pos.FieldByName("CD_CONVENIO").Value()},
                 {"CD_UNIDADE", UnidadeAtualSessao()},
                 {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()}});
  if (!Aberto(pad)) return;
  const TDateTime dia = pos.FieldByName("DATA").AsDateTime();
  // DayOfWeek counts from Sunday = 1. A sheet without an hour is tested as 0, which is midnight.
  const bool feriado = EFeriado(dia), domingo = DayOfWeek(dia) == 1;
  const TDateTime hora = pos.FieldByName("HORA").IsNull() ? 0 : pos.FieldByName("HORA").AsDateTime();
  // Tag is 1 for as long as the import runs and 0 again after it; a refused row is cancelled
  // inside the loop, so it neither stops the others nor skips the reset.
  cdsProConv.Tag = 1;
  for (pad.First(); !pad.Eof(); pad.Next()) {
    if (!ProcedimentoNoHorario(RegraDoPadrao(pad), feriado, domingo, hora)) continue;
    try {
      cdsProConv.Append();
      cdsProConv.FieldByName("CD_UNIDADE").SetValue(pos.FieldByName("CD_UNIDADE").Value());
      cdsProConv.FieldByName("NFICHA").SetValue(pos.FieldByName("NFICHA").Value());
      cdsProConv.FieldByName("CODIGO").SetAsInteger(0);
      // The default's CD_PROCED is the plan procedure's own code: the plan procedure's
      // rule brings it with the unified code PROCED_AMB links it to.
      if (!pad.FieldByName("ID_PROCED").IsNull())
        cdsProConv.FieldByName("ID_PROCED").SetValue(pad.FieldByName("ID_PROCED").Value());
      else cdsProConv.FieldByName("CD_PROCED").SetValue(pad.FieldByName("CD_PROCED").Value());
      cdsProConv.Post();
    } catch (const std::exception&) {
      // A row refused by its rules is dropped; left open, it would get in the way of the next
      // Append.
      if (EmEdicao(cdsProConv)) cdsProConv.Cancel();
    }
  }
  cdsProConv.Tag = 0;
  Importou_Procedimento = true;
}

// The summary of the documents issued, rebuilt after every change of their tabs.
void TfrmConsulta_Clinica_Teste::MontaCondutaAutomatica() { mmCondutaAuto.SetText(MontaTextoConduta(ListasDaConsulta())); }

void TfrmConsulta_Clinica_Teste::btnCondutaAtribuirClick() { UsaConduta(TUsoConduta::Atribuir, mmCondutaAuto.Text()); }
void TfrmConsulta_Clinica_Teste::btnCondutaCompletarAbaixoClick() {
  UsaConduta(TUsoConduta::CompletarAbaixo, mmCondutaAuto.Text());
}
void TfrmConsulta_Clinica_Teste::btnCondutaCompletarAcimaClick() {
  UsaConduta(TUsoConduta::CompletarAcima, mmCondutaAuto.Text());
}

// A plan left empty is saved as the summary.
void TfrmConsulta_Clinica_Teste::CondutaAutomaticaSePlanoVazio() {
  TClientDataSet& pos = dmVel().cdsPos;
  // Nothing is written when the plan has text, when the summary is empty or when no sheet is
  // loaded, so a plan the doctor typed is kept as it is.
  if (!Aberto(pos) || !TextoCampo(pos, "CONDUTA").empty() || mmCondutaAuto.Text().empty()) return;
  if (!EmEdicao(pos)) pos.Edit();
  pos.FieldByName("CONDUTA").SetAsString(mmCondutaAuto.Text());
}

// Stores the user's four options, ends any browsing of earlier sheets and closes the datasets.
// Pending edits are cancelled, not posted: FimConclusao closes the form after the save, so what
// should last is already stored by then.
void TfrmConsulta_Clinica_Teste::UniFormClose() {
  Tdm& d = dm();
  const int u = UsuarioAtualSessao();
  d.CarregaPreferencias(u, "CONSULTA");
  auto b = [](bool x) { return std::string(x ? "TRUE" : "FALSE"); };
  d.SetPreferencia("IMPRIMIR_FA", b(chImprimir.Checked()), "CONSULTA", u);
  d.SetPreferencia("IMPRIME_DIRETO", b(cbDireto_FA.Checked()), "CONSULTA", u);
  d.SetPreferencia("SUBJETIVO_MINIMIZADO", b(chFixarSubjetivo.Checked()), "CONSULTA", u);
  d.SetPreferencia("OBJETIVO_MINIMIZADO", b(chFixarObjetivo.Checked()), "CONSULTA", u);
  d.GravaPreferencias();
  // The next consultation browses its own patient's sheets.
  repeticao_->Reinicia();
  // A browse may still be open at this point; releasing sections 1 to 5, the triage being 5, keeps
  // the next sheet from starting with locked controls.
  for (int secao = 1; secao <= 5; ++secao) HabilitaSecao(secao, true);
  for (TFaixaHistorico& f : faixas_) f.faixa->SetVisible(false);
  TdmVel& v = dmVel();
  for (TClientDataSet* c :
       {&v.cdsPos, &v.cdsProFic, &v.cdsESUS, &v.cdsEnf, &cdsProConv, &v.cdsCIDFic, &v.cdsCIAPFic, &v.cdsFAVac, &v.cdsTri}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
}

// Tag 0 is open and 1 folded. A first click turns Tag to 1 and the height to 30 and hides the
// section's buttons; the next restores altura. Either button pointer may be null.
void TfrmConsulta_Clinica_Teste::AlternaSecao(TPanel& painel, TButton& botao, int altura, TButton* hist, TButton* limpar) {
  const bool expandir = botao.Tag != 0;
  botao.Tag = expandir ? 0 : 1;
  painel.SetHeight(expandir ? altura : kAltMinimizada);
  for (TButton* b : {hist, limpar})
    if (b) b->SetVisible(expandir && Tem_Historico);
}

// The call of the patient on the panel is the consulting room's, for the sheet
// opened from its list; the caption turns green once it ran. Errors are ignored.
void TfrmConsulta_Clinica_Teste::btnPainelClick() {
  try {
    // The consulting room's form is looked up by name; if it or its button is not there, nothing
    // happens and the caption keeps its colour. EAbort still passes on.
    auto* sala = dynamic_cast<TForm*>(Session::Current().Root().FindComponent("frmConsultorio"));
    TButton* chamar = sala ? sala->Find<TButton>("btnPainel") : nullptr;
    if (!chamar) return;
    chamar->Click();
    btnPainel.SetFontColor(clLime);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
}

// A SOAP section (1 subjective to 4 plan) expanded, as its toggle does.
void TfrmConsulta_Clinica_Teste::ExpandeSecao(int s) {
  switch (s) {
    case 1:
      // Tag is set to 1 first so that the toggle takes the section as folded and opens it; on a
      // section already open this just sets the same height again.
      btnSubjetivo.Tag = 1;
      AlternaSecao(pnSubjetivo, btnSubjetivo, kAltSubjetivo, &btnHist_Subjetivo, &btnLimpar_Subjetivo);
      break;
    case 2:
      btnObjetivo.Tag = 1;
      AlternaSecao(pnObjetivo, btnObjetivo, kAltObjetivo, &btnHist_Objetivo, &btnLimpar_Objetivo);
      break;
    case 3:
      btnAvaliacao.Tag = 1;
      AlternaSecao(pnAvaliacao, btnAvaliacao, kAltAvaliacao, &btnHist_Avaliacao, &btnLimpar_Avaliacao);
      break;
    case 4:
      btnPlano.Tag = 1;
      AlternaSecao(pnPlano, btnPlano, kAltPlano, &btnHist_Plano, &btnLimpar_Plano);
      break;
    default: break;
  }
}

// The row of a code in a procedure list, edited, or a new one; the code set and posted.
namespace {
void LancaProcedimento(TClientDataSet& lista, const std::string& codigo) {
  // An existing row is edited and posted with the same code, so the list gets no second row for it
  // and the row's rules run again.
  if (lista.Locate("CD_PROCED", codigo)) lista.Edit();
  else lista.Append();
  lista.FieldByName("CD_PROCED").SetAsString(codigo);
  lista.Post();
}
// An empty code, a closed list or a code not in the list leaves everything as it is.
void TiraProcedimento(TClientDataSet& lista, const std::string& codigo) {
  if (!codigo.empty() && lista.Active() && lista.Locate("CD_PROCED", codigo)) lista.Delete();
}
}  // namespace

void TfrmConsulta_Clinica_Teste::chLiberadoClick() {
  // Acts on ticking only. Release ends observation, so the flag goes to "N", then the unit's
  // release procedure is put in and the excluded one taken out. On a health-plan sheet cdsProFic
  // is closed and both list steps are skipped.
  if (!chLiberado.Checked() || !Editando()) return;
  TdmVel& v = dmVel();
  v.cdsPos.FieldByName("FLG_OBSERVACAO").SetAsString("N");
  if (!vAlta_Proc_Incluir.empty() && v.cdsProFic.Active()) LancaProcedimento(v.cdsProFic, vAlta_Proc_Incluir);
  TiraProcedimento(v.cdsProFic, vAlta_Proc_Excluir);
}

void TfrmConsulta_Clinica_Teste::dbxFLG_OBSERVACAO_PLANOClick() {
  TdmVel& v = dmVel();
  // Runs on ticking, and only with the e-SUS record in edit. If unticking chLiberado calls
  // chLiberadoClick, that returns at once because the box is no longer checked.
  if (TextoCampo(v.cdsPos, "FLG_OBSERVACAO") != "S" || !EmEdicao(v.cdsESUS)) return;
  chLiberado.SetChecked(false);
  if (!vObs_Proc_Incluir.empty() && v.cdsProFic.Active()) LancaProcedimento(v.cdsProFic, vObs_Proc_Incluir);
  TiraProcedimento(v.cdsProFic, vObs_Proc_Excluir);
}

void TfrmConsulta_Clinica_Teste::dbxFLG_SEQUENCIAClick() {
  TClientDataSet& pos = dmVel().cdsPos;
  const bool marcado = TextoCampo(pos, "FLG_SEQUENCIA") == "S";
  const bool temFicha = !Trim(lblFichaSeq.Text()).empty();
  // Once a follow-up sheet exists the referral cannot be unticked: the flag is set back to "S" and
  // the user is told to delete that sheet first.
  if (!marcado && temFicha && Editando()) {
    Mensagem("Já foi gerada uma FA para o profissional " + dblCD_MEDICO_SEQ.Text() +
                 "!\rCaso queira cancelar o encaminhamento, antes exclua a FA gerada.",
             2);
    pos.FieldByName("FLG_SEQUENCIA").SetAsString("S");
    return;
  }
  if (temFicha && Editando()) pos.FieldByName("CD_MEDICO_SEQ").Clear();
  else pnSequencia.SetVisible(marcado);
}

void TfrmConsulta_Clinica_Teste::btnGerar_FAClick() {
  if (Trim(dblCD_MEDICO_SEQ.Text()).empty()) {
    Mensagem("Informe o profissional que atenderá o paciente!", 2);
    return;
  }
  TPedidoTela p{"", "frmFicha_Atendimento", 10};
  // The professional chosen gives the specialty to open the new sheet with; if the code is not in
  // cdsLisMed the screen opens without one.
  if (Aberto(cdsLisMed) && cdsLisMed.Locate("CD_MEDICO", dmVel().cdsPos.FieldByName("CD_MEDICO_SEQ").Value()))
    p.Com("edEspec", Variant(TextoCampo(cdsLisMed, "CD_ESPEC")));
  TResultadoTela r = AbreTela(p, "Ficha de Atendimento");
  // The number is taken when the screen returns one; otherwise the field keeps what it had.
  if (!r.Valor("FichaGerada").IsNull()) lblFichaSeq.SetText(r.Valor("FichaGerada").AsString());
}

void TfrmConsulta_Clinica_Teste::btnExcluir_FAClick() {
  const std::string numero = Trim(lblFichaSeq.Text());
  if (numero.empty()) {
    Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
    return;
  }
  const int unidade = UnidadeAtualSessao();
  const Variant ficha(numero);
  // The follow-up sheet's rows go through their own datasets: the consultation's
  // working lists keep their unsaved rows.
  TClientDataSet fa, esus, proesus, enf, cids, procs, procsConv;
  TdmVel& v = dmVel();
  // This first copy is for the checks; fa is opened again through its provider before the
  // deletion, so that its rows can be written.
  CopiaConsulta(fa, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", ficha}});
  if (!Aberto(fa)) {
    Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
    return;
  }
  // Both marks are read from the database at this moment, since the other professional may have
  // attended the patient after this screen was opened.
  if (TextoCampo(fa, "FLG_CONSULTORIO") == "S" || TextoCampo(fa, "POSCONSULTA") == "S") {
    Mensagem("Essa ficha de atendimento já foi Concluída e não pode ser excluída!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja realmente excluir ficha de atendimento gerada?", mtConfirmation, mbYesNo) != mrYes) return;
  try {
    CopiaConsulta(procs, kSqlProcedimentosFicha, {{"CD_UNIDADE", unidade}, {"NFICHA", ficha}});
    if (Aberto(procs) && MensagemConfirmacao("Já foi lançada a pós consulta para essa ficha de atendimento!\rDeseja "
                                             "realmente excluir?",
                                             mtConfirmation, mbYesNo) != mrYes)
      return;
    // Gives a private dataset its provider, opens the follow-up sheet's rows and deletes them
    // locally. Nothing leaves the database until GravaDados writes the seven lists together.
    auto liga = [](TClientDataSet& ds, TDataSetProvider& dsp, const std::string& sql,
                   std::initializer_list<std::pair<const char*, Variant>> params) {
      ds.SetProvider(&dsp);
      AbreConsulta(ds, sql, params);
      while (!ds.IsEmpty()) ds.Delete();
    };
    const std::initializer_list<std::pair<const char*, Variant>> chave = {{"CD_UNIDADE", unidade}, {"NFICHA", ficha}};
    liga(proesus, v.dspProcESUS, "SELECT * FROM PROCEDESUS WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA", chave);
    liga(esus, v.dspESUS, kSqlESUS, chave);
    liga(enf, v.dspEnf, TProducao.Get_SQL(2), chave);
    liga(cids, v.dspCIDFic, TCidficha.Get_SQL(2), chave);
    liga(procs, v.dspProFic, TProcedficha.Get_SQL(2), chave);
    liga(procsConv, v.dspProConv, TProcedficha.Get_SQL(17), chave);
    liga(fa, v.dspFicAte, TFichaatendimento.Get_SQL(2), chave);
    // The sheet comes last in the list, after the rows that belong to it. With any error reported
    // the method stops, so the number and the professional stay on the screen.
    if (GravaDados({&proesus, &esus, &enf, &cids, &procs, &procsConv, &fa}) > 0) return;
  } catch (const std::exception&) {
    Mensagem("Impossível excluir registro!", 2);
    throw;
  }
  if (Editando()) dmVel().cdsPos.FieldByName("CD_MEDICO_SEQ").Clear();
  lblFichaSeq.SetText({});
}

void TfrmConsulta_Clinica_Teste::sbGrafico_Click() {
  TClientDataSet& pos = dmVel().cdsPos;
  TPedidoTela p{"", "frmCrescimento", 1};
  p.Com("Matricula", pos.FieldByName("NMATRICULA").Value()).Com("NFICHA", Variant(NFICHA));
  for (const char* c : {"DATANASCIMENTO", "PESO", "ESTATURA", "IMC", "SEXO"}) p.Com(c, pos.FieldByName(c).Value());
  TResultadoTela r = AbreTela(p, "Gráfico de Crescimento");
  if (r.ModalResult != mrOk || !Editando()) return;
  if (!r.Valor("PESO").IsNull()) pos.FieldByName("PESO").SetValue(r.Valor("PESO"));
  // SetText hands the height over as typed text, so the field does its own conversion; the weight
  // goes in as a value.
  if (!r.Valor("ESTATURA").IsNull()) pos.FieldByName("ESTATURA").SetText(r.Valor("ESTATURA").AsString());
}

void TfrmConsulta_Clinica_Teste::sbAtualizarClick() {
  AtualizaFatores(cdsFatores, kSqlFatores);
  MostraFatores();
}

// The grids draw stored rows only: a row appended by a button or key is posted once
// its picker wrote the code, so it shows at once; a refused row stays open with its
// message, as when the doctor leaves it.
static void MostraLinhaIncluida(TClientDataSet& cds) {
  // A row that was only edited is left open; this is for new ones. EAbort is swallowed because the
  // refusal has already told the user, and the row stays in insert for correction.
  if (cds.State() != dsInsert) return;
  try {
    cds.Post();
  } catch (const EAbort&) {
  }
}

// Diagnoses.
void TfrmConsulta_Clinica_Teste::CIDIncluir(bool pesquisar) {
  TdmVel& v = dmVel();
  TClientDataSet& cid = v.cdsCIDFic;
  // The grid is read-only while an earlier sheet is browsed; this test keeps the buttons from
  // changing the copied diagnoses too.
  if (!cid.Active() || dbgCIDs.ReadOnly()) return;
  if (pesquisar) {
    // Search works on the current row, or on a new one if the list is empty; include starts a new
    // row at once.
    if (!EmEdicao(cid)) {
      if (cid.IsEmpty()) cid.Append();
      else cid.Edit();
    }
  } else {
    cid.Append();
  }
  TfrmPesq_CID& p = frmPesq_CID();
  // The picker is given the current SUS procedure and the patient's sex for its list; with a
  // health plan the SUS list is closed and the code is empty. ProcCID uses the same picker with
  // another procedure, so both are set at each use.
  p.Procedimento = v.cdsProFic.Active() && !v.cdsProFic.IsEmpty() ? TextoCampo(v.cdsProFic, "CD_PROCED") : std::string();
  p.Sexo = TextoCampo(v.cdsPos, "SEXO");
  if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty()) {
    cid.FieldByName("CD_CID").SetAsString(TextoCampo(p.cdsPesquisa, "CD_CID"));
    MostraLinhaIncluida(cid);
  }
  // Searching may change the first or second diagnosis, so the e-SUS copy is asked for here
  // without waiting for the grid's exit.
  if (pesquisar) SaiCIDs();
}

void TfrmConsulta_Clinica_Teste::CIAPIncluir(bool pesquisar) {
  TClientDataSet& ciap = dmVel().cdsCIAPFic;
  if (!ciap.Active() || dbgCIAPs.ReadOnly()) return;
  if (!pesquisar || ciap.IsEmpty()) ciap.Append();
  else if (!EmEdicao(ciap)) ciap.Edit();
  PesquisaCampo("CIAP", "CADCIAP", "CD_SIA", "DE_CIAP", ciap.FieldByName("CD_SIA"));
  // With nothing picked the new row is not posted and stays open and empty.
  if (!Trim(ciap.FieldByName("CD_SIA").AsString()).empty()) MostraLinhaIncluida(ciap);
}

void TfrmConsulta_Clinica_Teste::TeclaLista(TClientDataSet& cds, int& Key, bool ciap) {
  TDBGrid& grade = ciap ? dbgCIAPs : dbgCIDs;
  if (grade.ReadOnly() || !cds.Active()) return;
  // 45, 40, 38 and 46 are the key codes of Insert, Down, Up and Delete. Down posts the row and, on
  // the last one, opens a new one; RecNo equal to RecordCount is that test. Unlisted keys keep
  // their value.
  switch (Key) {
    case vk::F1 + 1:
      if (ciap) CIAPIncluir(true);
      else CIDIncluir(true);
      break;
    case 45:
      if (ciap) CIAPIncluir(false);
      else CIDIncluir(false);
      break;
    case 40:
      if (EmEdicao(cds)) cds.Post();
      if (cds.Active() && cds.State() == dsBrowse && cds.RecNo() == cds.RecordCount()) cds.Append();
      break;
    case 38:
      if (EmEdicao(cds)) cds.Post();
      break;
    case 46:
      if (TemLinhaAtual(cds)) cds.Delete();
      break;
    default: return;
  }
  Key = 0;
}

void TfrmConsulta_Clinica_Teste::SaiCIDs() {
  TdmVel& v = dmVel();
  TClientDataSet& cid = v.cdsCIDFic;
  TClientDataSet& esus = v.cdsESUS;
  if (!cid.Active() || !EmEdicao(esus)) return;
  if (EmEdicao(cid)) cid.Post();
  std::vector<std::string> codigos;
  // The codes are collected in list order, then fill only the empty places of the complement: with
  // A and B in the list and both places empty, CD_CID gets A and CD_CID2 gets B. A code already
  // there is kept, even if the list has changed.
  for (int i = 0; i < cid.RecordCount(); ++i) cid.WithRecord(i, [&] { codigos.push_back(TextoCampo(cid, "CD_CID")); });
  if (TextoCampo(esus, "CD_CID").empty() && !codigos.empty()) esus.FieldByName("CD_CID").SetAsString(codigos[0]);
  if (TextoCampo(esus, "CD_CID2").empty() && codigos.size() > 1) esus.FieldByName("CD_CID2").SetAsString(codigos[1]);
}

void TfrmConsulta_Clinica_Teste::SaiCIAPs() {
  TdmVel& v = dmVel();
  TClientDataSet& ciap = v.cdsCIAPFic;
  if (!ciap.Active() || !EmEdicao(v.cdsESUS)) return;
  if (EmEdicao(ciap)) ciap.Post();
  ciap.First();
  // Unlike the CID codes this one always follows the list: the first row's code replaces the old
  // one, and an empty list clears it.
  v.cdsESUS.FieldByName("CD_SIA").SetAsString(ciap.IsEmpty() ? std::string() : TextoCampo(ciap, "CD_SIA"));
}

void TfrmConsulta_Clinica_Teste::ProcIncluir(TClientDataSet& cds) {
  if (!cds.Active() || !Editando()) return;
  // The open row is posted first, so a refusal by its rules shows before a new row is started.
  if (EmEdicao(cds)) cds.Post();
  cds.Append();
  ProcProcedimento(cds);
  MostraLinhaIncluida(cds);
}

// The procedure of the current row: the unified table's picker by the sheet's CBO
// on the professional's grid, the plan's own table on the health-plan grid.
void TfrmConsulta_Clinica_Teste::ProcProcedimento(TClientDataSet& cds) {
  if (!cds.Active() || !Editando()) return;
  // The list is recognised by its address, so the health-plan list has to be the form's own
  // cdsProConv and not a copy.
  const bool sus = &cds != &cdsProConv;
  TPedidoTela p{"", sus ? "frmPesq_Procedimento_SUS" : "frmPesq_Procedimento_Geral", 0};
  if (sus) p.Com("CBO", Variant(TextoCampo(dmVel().cdsPos, "CD_CBO")));
  else
    p.Com("TABELA", Variant(Aberto(cdsConv) ? TextoCampo(cdsConv, "CD_TAB_PROF") : std::string()))
        .Com("MODALIDADE", Variant("A"));
  TResultadoTela r = AbreTela(p, "Procedimentos");
  if (r.ModalResult != mrOk) return;
  if (!EmEdicao(cds)) {
    if (cds.IsEmpty()) cds.Append();
    else cds.Edit();
  }
  // The SUS list takes the unified code itself; the plan's list takes ID_PROCED, whose rule then
  // brings the linked unified code.
  if (sus) {
    if (!r.Valor("CD_PROCED").IsNull()) cds.FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
  } else if (!r.Valor("ID_PROCED").IsNull()) {
    cds.FieldByName("ID_PROCED").SetAsInteger(r.Valor("ID_PROCED").AsInt());
  }
}

// F4 of the health-plan grid: the unified-table procedure that goes to the billing.
void TfrmConsulta_Clinica_Teste::ProcSUSConvenio() {
  TClientDataSet& cds = cdsProConv;
  if (!Aberto(cds) || !Editando()) return;
  TPedidoTela p{"", "frmPesq_Procedimento_SUS", 0};
  p.Com("CBO", Variant(TextoCampo(dmVel().cdsPos, "CD_CBO")));
  TResultadoTela r = AbreTela(p, "Procedimentos");
  if (r.ModalResult != mrOk || r.Valor("CD_PROCED").IsNull()) return;
  if (!EmEdicao(cds)) cds.Edit();
  cds.FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
  // The fields are looked for before use, and a null name or value from the picker leaves the
  // row's own as it was.
  if (TField* f = cds.FindField("PROCED"); f && !r.Valor("NOME").IsNull()) f->SetAsString(r.Valor("NOME").AsString());
  if (TField* f = cds.FindField("VALOR"); f && !r.Valor("VALOR").IsNull()) f->SetValue(r.Valor("VALOR"));
}

// F7 of the professional's grid: the service and class pair of the row's procedure.
void TfrmConsulta_Clinica_Teste::ProcServClass() {
  TClientDataSet& pro = dmVel().cdsProFic;
  if (!Aberto(pro) || !Editando()) return;
  TPedidoTela p{"", "frmPesq_Servico_Classificacao", 0};
  p.Com("SERVICO", Variant(TextoCampo(pro, "CD_SERVICO"))).Com("PROCEDIMENTO", Variant(TextoCampo(pro, "CD_PROCED")));
  TResultadoTela r = AbreTela(p, "Serviço/Classificação");
  if (r.ModalResult != mrOk) return;
  // Service and class go in together, as they form one pair; a cancelled picker returns before
  // this.
  AplicaServicoClassificacao(pro, r.Valor("CD_SERVICO"), r.Valor("CD_CLASS"));
}

// The RAAS origin or destination from its fixed list.
void TfrmConsulta_Clinica_Teste::PesquisaRAAS(bool origem) {
  if (!Editando()) return;
  (origem ? dbeCD_ORIGEM_RAAS : dbeCD_DESTINO_RAAS).SetFocus();
  PesquisaLista(origem ? ".: Pesquisa Origem do Paciente" : ".: Pesquisa Destino do Paciente",
                origem ? ListaOrigemRAAS() : ListaDestinoRAAS(),
                dmVel().cdsPos.FieldByName(origem ? "CD_ORIGEM_RAAS" : "CD_DESTINO_RAAS"));
  // The search writes the code from outside the edit, so the description is looked up here and not
  // left to the exit handler.
  DescricoesRAAS();
}

// The diagnosis of the current procedure row, among those compatible with it.
void TfrmConsulta_Clinica_Teste::ProcCID(TClientDataSet& cds) {
  if (!Aberto(cds) || !Editando()) return;
  // The row is in edit before the picker opens; with nothing chosen it stays so and is posted by a
  // later PostaPendentes.
  if (!EmEdicao(cds)) cds.Edit();
  TfrmPesq_CID& p = frmPesq_CID();
  p.Procedimento = TextoCampo(cds, "CD_PROCED");
  p.Sexo = TextoCampo(dmVel().cdsPos, "SEXO");
  if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
    cds.FieldByName("CD_CID").SetAsString(TextoCampo(p.cdsPesquisa, "CD_CID"));
}

bool TfrmConsulta_Clinica_Teste::VerificarCID() {
  TdmVel& v = dmVel();
  TClientDataSet& cid = v.cdsCIDFic;
  bool r = false;
  // Any row in the diagnosis list is enough. Failing that, a health-plan sheet needs a diagnosis
  // on one of its procedures, and so does a SUS sheet, whose rows are also posted again for their
  // checks on the way.
  if (Aberto(cid)) {
    r = true;
  } else if (Convenio()) {
    if (cdsProConv.Active())
      for (int i = 0; i < cdsProConv.RecordCount() && !r; ++i)
        cdsProConv.WithRecord(i, [&] { r = !TextoCampo(cdsProConv, "CD_CID").empty(); });
  } else if (Aberto(v.cdsProFic)) {
    TClientDataSet& pro = v.cdsProFic;
    for (pro.First(); !pro.Eof(); pro.Next()) {
      pro.Edit();
      pro.Post();  // the row's checks; a refusal stops here with its message
      if (!TextoCampo(pro, "CD_CID").empty()) r = true;
    }
  }
  TClientDataSet& esus = v.cdsESUS;
  const int unidade = UnidadeAtualSessao();
  // The shared e-SUS dataset may be closed or hold another sheet, so it is reopened for this one
  // before its codes are read.
  if (!esus.Active() || esus.FieldByName("CD_UNIDADE").AsInteger() != unidade ||
      esus.FieldByName("NFICHA").AsInteger() != NFICHA) {
    AbreConsulta(esus, TFichaatendimento_esus.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  }
  // Only when the complement has both codes are they brought into the list. Locate skips one
  // already there: with A in the list and A and B in the complement, just B is added.
  if (Aberto(esus) && !TextoCampo(esus, "CD_CID").empty() && !TextoCampo(esus, "CD_CID2").empty() && cid.Active()) {
    for (const char* campo : {"CD_CID", "CD_CID2"}) {
      const std::string codigo = TextoCampo(esus, campo);
      if (cid.Locate("CD_CID", codigo)) continue;
      cid.Append();
      cid.FieldByName("CD_CID").SetAsString(codigo);
      cid.Post();
    }
    r = true;
  }
  return r;
}

// The list without what a procedure row carries, saved alone.
void TfrmConsulta_Clinica_Teste::GravarCIDs() {
  TdmVel& v = dmVel();
  TClientDataSet& cid = v.cdsCIDFic;
  if (!cid.Active()) return;
  TClientDataSet& pro = Convenio() ? cdsProConv : v.cdsProFic;
  if (EmEdicao(cid)) cid.Post();
  if (pro.Active()) {
    std::vector<std::string> dos;
    for (int i = 0; i < pro.RecordCount(); ++i) pro.WithRecord(i, [&] { dos.push_back(TextoCampo(pro, "CD_CID")); });
    cid.First();
    while (!cid.Eof()) {
      // Deleting brings the next row under the cursor, so Next is called only when the row stays;
      // calling it after a deletion would skip a row. Rows without a code are kept.
      if (std::find(dos.begin(), dos.end(), TextoCampo(cid, "CD_CID")) != dos.end() && !TextoCampo(cid, "CD_CID").empty())
        cid.Delete();
      else cid.Next();
    }
  }
}

void TfrmConsulta_Clinica_Teste::PostaPendentes(std::initializer_list<TClientDataSet*> lista) {
  for (TClientDataSet* c : lista)
    if (EmEdicao(*c)) c->Post();
}

void TfrmConsulta_Clinica_Teste::RevalidaProcedimentos(bool limpa) {
  TClientDataSet& pro = dmVel().cdsProFic;
  // Editing and posting without a change makes each row pass its rules, which the import left out.
  // A refusal throws and stops the save, and then the mark is not cleared, so the next save checks
  // again.
  if (pro.Active())
    for (pro.First(); !pro.Eof(); pro.Next()) {
      pro.Edit();
      pro.Post();
    }
  if (limpa) Importou_Procedimento = false;
}

// One transaction: the sheet, its e-SUS record, CIAPs, the diagnosis list (before
// the procedures, whose diagnoses the save lists again), the procedures, the triage
// view, the production rows and the patient's alerts, with their audit rows.
bool TfrmConsulta_Clinica_Teste::GravaConsulta() {
  if (ErroCarga) return false;
  TdmVel& v = dmVel();
  TClientDataSet& cdsAlertas = dmConsulta().cdsAlertas;
  TClientDataSet& pos = v.cdsPos;
  // GravarCIDs goes before the posting and the change count, since the rows it deletes are part of
  // what is saved. Posting then turns open edits into pending changes, which is what the
  // ChangeCount test further down looks at.
  GravarCIDs();
  PostaPendentes(
      {&pos, &v.cdsESUS, &v.cdsCIAPFic, &v.cdsFAVac, &v.cdsCIDFic, &v.cdsProFic, &cdsProConv, &v.cdsTri, &v.cdsEnf});
  if (Aberto(cdsAlertas) && Aberto(pos)) {
    // Null and empty count as the same text. For ALERTA_RISCO the sheet's value is trimmed first,
    // so "BAIXO" with trailing spaces equals "BAIXO" and does not cause an update of the patient's
    // row.
    auto igual = [&](const char* campo, bool apara) {
      const Variant a = pos.FieldByName(campo).Value(), b = cdsAlertas.FieldByName(campo).Value();
      const std::string ta = a.IsNull() ? std::string() : (apara ? Trim(a.AsString()) : a.AsString());
      const std::string tb = b.IsNull() ? std::string() : b.AsString();
      return ta == tb;
    };
    if (!igual("ALERTA", false) || !igual("ALERTA_RESTRITO", false) || !igual("ALERTA_RISCO", true)) {
      cdsAlertas.Edit();
      cdsAlertas.FieldByName("ALERTA").SetValue(pos.FieldByName("ALERTA").Value());
      cdsAlertas.FieldByName("ALERTA_RESTRITO").SetValue(pos.FieldByName("ALERTA_RESTRITO").Value());
      cdsAlertas.FieldByName("ALERTA_RISCO").SetAsString(TextoCampo(pos, "ALERTA_RISCO"));
      cdsAlertas.Post();
    }
  }
  // The vaccines (GravarVacinas) and the procedure lists go in the same transaction:
  // a failure keeps every row on the screen.
  std::vector<TClientDataSet*> lista = {&pos, &v.cdsESUS, &v.cdsCIAPFic, &v.cdsFAVac, &v.cdsCIDFic};
  // The e-SUS procedure list lives in the frame, which exists only once its tab was opened.
  if (fmeESUS_Consulta) {
    PostaPendentes({&fmeESUS_Consulta->cdsProcESUS});
    lista.push_back(&fmeESUS_Consulta->cdsProcESUS);
  }
  lista.push_back(Convenio() ? &cdsProConv : &v.cdsProFic);
  lista.insert(lista.end(), {&v.cdsTri, &v.cdsEnf, &cdsAlertas});
  std::vector<TClientDataSet*> mudados;
  // Only open datasets with changes go to GravaDados, in the order of the list. With none changed
  // the save counts as done and nothing is read again.
  for (TClientDataSet* c : lista)
    if (c->Active() && c->ChangeCount() > 0) mudados.push_back(c);
  if (mudados.empty()) return true;
  int erros = 0;
  try {
    erros = GravaDados(mudados);
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível gravar a consulta!\r\r") + e.what(), 1);
    return false;
  }
  // Both a thrown error and reported ones give false before anything is read again, so the callers
  // stop and the user can try again. Only the thrown one gets a message in this method.
  if (erros > 0) return false;
  // Read again what the save numbered and listed.
  const int unidade = UnidadeAtualSessao();
  const bool editava = true;
  // The datasets are read again, because a save may number rows and list the procedures'
  // diagnoses. The sheet goes back to edit, which the rest of the screen depends on.
  AbreConsulta(pos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  if (editava) pos.Edit();
  v.AbreESUS(unidade, NFICHA);
  if (fmeESUS_Consulta)
    AbreConsulta(fmeESUS_Consulta->cdsProcESUS, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  AbreConsulta(v.cdsCIAPFic, TCiapficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  AbreConsulta(v.cdsFAVac, TFichaatendimento_vacina.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  AbreConsulta(v.cdsCIDFic, TCidficha.Get_SQL(5), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  if (Convenio()) AbreConsulta(cdsProConv, TProcedficha.Get_SQL(17), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  else AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  AbreConsulta(v.cdsTri, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  AbreConsulta(v.cdsEnf, TProducao.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  AbreConsulta(dmConsulta().cdsAlertas, kSqlAlertas, {{"NMATRICULA", pos.FieldByName("NMATRICULA").Value()}});
  return true;
}

// Takes a snapshot of what VerificaConsulta looks at, so the rules get plain values and not
// controls. TemDiagnostico is not set here: finding it through VerificarCID posts rows and may add
// some, so the caller does it when the lists are ready.
TEstadoConsulta TfrmConsulta_Clinica_Teste::Estado() {
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TEstadoConsulta e;
  e.Convenio = Convenio();
  e.ProcedimentosSUS = v.cdsProFic.Active() ? v.cdsProFic.RecordCount() : 0;
  e.ProcedimentosConvenio = cdsProConv.Active() ? cdsProConv.RecordCount() : 0;
  e.AvaliacaoVazia = TextoCampo(pos, "DESCEXCLI").empty();
  e.PlanoVazio = TextoCampo(pos, "CONDUTA").empty();
  e.Bloquear_Anamnese = Bloquear_Anamnese;
  e.Bloquear_Conduta = Bloquear_Conduta;
  e.Bloquear_CID = Bloquear_CID;
  e.Bloquear_ESUS = Bloquear_ESUS;
  e.Perguntar_Observacao = Perguntar_Observacao;
  e.Sequencia = TextoCampo(pos, "FLG_SEQUENCIA") == "S";
  e.ProfissionalSeqVazio = Trim(dblCD_MEDICO_SEQ.Text()).empty();
  e.FichaSeqVazia = Trim(lblFichaSeq.Text()).empty();
  e.ObservacaoVazia = TextoCampo(pos, "FLG_OBSERVACAO").empty();
  e.Paciente = TextoCampo(pos, "PACIENTE");
  e.CiapPrincipal = TextoCampo(pos, "FLG_CID_CIAP") == "P";
  e.ESUSCompleto = TextoCampo(pos, "FLG_ESUS") == "S";
  e.BotaoESUSVisivel = btnESUS.Visible();
  e.AbaESUSAtiva = pgcConsulta.ActivePage() == &tsESUS;
  return e;
}

// Shows the failed check where it points; true when there was one.
bool TfrmConsulta_Clinica_Teste::Falhou(const TFalhaConsulta& f) {
  // An empty failure means the check passed. Otherwise the message is shown, the focus goes to the
  // place to correct, and the caller must stop.
  if (!f) return false;
  if (!f.Mensagem.empty()) Mensagem(f.Mensagem, f.Icone);
  using E = TEtapaConsulta;
  switch (f.Etapa) {
    case E::Procedimentos:
      pgcConsulta.SetActivePage(&tsSOAP);
      pgcFaturamento.SetActivePage(&tsProcedimentos_Realizados);
      (Convenio() ? dbgProConv : dbgProcedimentos).SetFocus();
      break;
    case E::Avaliacao: dbmAVALIACAO.SetFocus(); break;
    case E::Plano: dbmCONDUTA.SetFocus(); break;
    case E::ProfissionalSequencia:
    case E::FichaSequencia:
      pgcConsulta.SetActivePage(&tsSOAP);
      dblCD_MEDICO_SEQ.SetFocus();
      break;
    case E::Observacao:
      if (!Editando()) dmVel().cdsPos.Edit();
      pgcConsulta.SetActivePage(&tsSOAP);
      dbxFLG_OBSERVACAO_PLANO.SetFocus();
      break;
    case E::Diagnostico:
      pgcAvaliacao.SetActivePage(&tsCID);
      dbgCIDs.SetFocus();
      break;
    // Opens the complement through its button, with all that btnESUSClick prepares.
    case E::ESUS: btnESUS.Click(); break;
    case E::Triagem:
    case E::Nenhuma: break;
  }
  return true;
}

void TfrmConsulta_Clinica_Teste::btnSalvarClick() {
  if (ErroCarga) return;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  if (Editando()) {
    // An empty plan takes the summary of the documents.
    CondutaAutomaticaSePlanoVazio();
    // POSCONSULTA tells whether the sheet has procedures: "S" with at least one in the list in
    // use, "N" with none. It is set before the checks, so a refused save leaves it in the edited
    // sheet.
    const bool comProcedimento = (v.cdsProFic.Active() && !v.cdsProFic.IsEmpty()) || Aberto(cdsProConv);
    pos.FieldByName("POSCONSULTA").SetAsString(comProcedimento ? "S" : "N");
    pos.FieldByName("FLG_CONSULTORIO").SetAsString("S");
    if (TextoCampo(pos, "CD_MEDICO_POS").empty() && !Trim(uMM().Us_Usuario_medico).empty()) {
      pos.FieldByName("CD_MEDICO_POS").SetAsString(Trim(uMM().Us_Usuario_medico));
      pos.FieldByName("CD_ESPEC_POS").SetValue(pos.FieldByName("CD_ESPEC").Value());
    }
    TEstadoConsulta e = Estado();
    e.TemDiagnostico = true;  // the diagnosis is checked after the lists are posted
    if (Falhou(VerificaConsulta(TAcaoConsulta::Salvar, e))) return;
  }
  PostaPendentes({&v.cdsProFic, &cdsProConv, &v.cdsCIDFic, &v.cdsESUS, &v.cdsFAVac, &v.cdsTri, &v.cdsEnf});
  TEstadoConsulta e = Estado();
  // This second pass checks the diagnosis and the rest on the posted lists. The text and follow-up
  // checks belong to the first pass, so their conditions are switched off to keep them from asking
  // twice.
  e.AvaliacaoVazia = e.PlanoVazio = e.Sequencia = false;
  e.TemDiagnostico = VerificarCID();
  if (Falhou(VerificaConsulta(TAcaoConsulta::Salvar, e))) return;
  VerificaESUSSilencio();
  if (Importou_Procedimento) RevalidaProcedimentos(true);
  // ConcluiTriagem ends in GravaConsulta, so with the triage frame open the save is done there;
  // the call below then has just what is left, and does the whole save when there is no frame.
  if (FRConsultaClinicaTriagem && !ConcluiTriagem()) return;
  GravaConsulta();
}

void TfrmConsulta_Clinica_Teste::Imprime() {
  TPedidoTela p{"", "dmiFAPreenchida", 0};
  p.Com("Ficha", Variant(NFICHA)).Com("Layout", Variant("")).Com("DiretoImpressora", Variant(cbDireto_FA.Checked()));
  AbreTela(p, "FA Preenchida");
}

void TfrmConsulta_Clinica_Teste::btnImprimirClick() {
  if (ErroCarga) return;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  if (Editando()) {
    const bool comProcedimento = Aberto(v.cdsProFic) || Aberto(cdsProConv);
    pos.FieldByName("POSCONSULTA").SetAsString(comProcedimento ? "S" : "N");
    pos.FieldByName("FLG_CONSULTORIO").SetAsString("S");
    if (Falhou(VerificaConsulta(TAcaoConsulta::Imprimir, Estado()))) return;
  }
  PostaPendentes({&cdsProConv, &v.cdsProFic});
  // The rows are checked even without a recent import, and false keeps Importou_Procedimento as it
  // is, so a later save checks them again.
  if (!Convenio() && Aberto(v.cdsProFic)) RevalidaProcedimentos(false);
  PostaPendentes({&v.cdsCIDFic, &v.cdsESUS});
  VerificaESUSSilencio();
  // The print screen gets the sheet's number, not its data, so the save has to succeed first or
  // the paper would show older values.
  if (!GravaConsulta()) return;
  Imprime();
}

void TfrmConsulta_Clinica_Teste::btnConcluirClick() {
  if (ErroCarga) return;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  // chFaltou is a hidden box that btnSairClick ticks: the same path concludes the sheet or, when
  // ticked, gives it back without these checks.
  if (!chFaltou.Checked()) {
    PostaPendentes({&v.cdsProFic, &cdsProConv});
    TEstadoConsulta e = Estado();
    // Diagnosis and e-SUS are taken as fulfilled in this first pass, so it reports only the other
    // failures; both are looked up for real in the second.
    e.TemDiagnostico = true;
    e.ESUSCompleto = true;
    // Procedures, texts and follow-up first; the diagnosis after the lists are posted.
    TFalhaConsulta f = VerificaConsulta(TAcaoConsulta::Concluir, e);
    if (f.Etapa != TEtapaConsulta::Observacao && Falhou(f)) return;
    if (Editando() && TextoCampo(pos, "CD_MEDICO_POS").empty() && pgcConsulta.ActivePage() == &tsESUS &&
        !Trim(uMM().Us_Usuario_medico).empty()) {
      pos.FieldByName("CD_MEDICO_POS").SetAsString(Trim(uMM().Us_Usuario_medico));
      pos.FieldByName("CD_ESPEC_POS").SetValue(pos.FieldByName("CD_ESPEC").Value());
    }
    // The question about observation is held back until the finishing professional has been filled
    // in, then it stops the conclusion. Once answered, the field is no longer empty and the next
    // click gets past it.
    if (f.Etapa == TEtapaConsulta::Observacao) {
      Falhou(f);
      return;
    }
    PostaPendentes({&v.cdsESUS, &v.cdsProFic, &v.cdsEnf, &cdsProConv, &v.cdsCIDFic, &v.cdsCIAPFic, &v.cdsFAVac});
    VerificaESUSSilencio();
    // The state is taken again: posting and the silent e-SUS check may have changed the counts and
    // the FLG_ESUS mark.
    e = Estado();
    e.TemDiagnostico = VerificarCID();
    if (Falhou(VerificaConsulta(TAcaoConsulta::Concluir, e))) return;
    if (!Editando()) pos.Edit();
    const bool comProcedimento = Aberto(v.cdsProFic) || Aberto(cdsProConv);
    pos.FieldByName("POSCONSULTA").SetAsString(comProcedimento ? "S" : "N");
    pos.FieldByName("FLG_CONSULTORIO").SetAsString("S");
    // The first conclusion's time is kept when a sheet is concluded again.
    if (pos.FieldByName("HR_CONCLUIU_CONSULTA").IsNull()) pos.FieldByName("HR_CONCLUIU_CONSULTA").SetAsDateTime(Now());
    CondutaAutomaticaSePlanoVazio();
    pos.FieldByName("CD_MEDICO_ANTERIOR").Clear();
    if (Importou_Procedimento) RevalidaProcedimentos(true);
    edFoco.SetFocus();
  } else {
    DevolveFicha();
  }
  FimConclusao();
}

void TfrmConsulta_Clinica_Teste::FimConclusao() {
  // Nothing closes and nothing prints after a refused save.
  if (FRConsultaClinicaTriagem && !chFaltou.Checked() && !ConcluiTriagem()) return;
  if (!GravaConsulta()) {
    // GravaConsulta posted the sheet before failing; it goes back to edit so that the user can
    // correct it and conclude again.
    if (!Editando() && Aberto(dmVel().cdsPos)) dmVel().cdsPos.Edit();
    return;
  }
  if (chImprimir.Checked() && !chFaltou.Checked()) Imprime();
  // mrOk is also what btnSairClick reads to know that the give-back was saved.
  SetModalResult(mrOk);
  Close();
}

void TfrmConsulta_Clinica_Teste::DevolveFicha() {
  TdmVel& v = dmVel();
  // Deletes are local until the save in FimConclusao. Closed lists are passed over, so a SUS sheet
  // loses its SUS rows and a health-plan sheet its plan rows; an open edit is cancelled because
  // its row would go anyway.
  for (TClientDataSet* c : {&v.cdsProFic, &cdsProConv, &v.cdsCIDFic, &v.cdsCIAPFic}) {
    if (!c->Active()) continue;
    if (EmEdicao(*c)) c->Cancel();
    while (!c->IsEmpty()) c->Delete();
  }
  MarcaFichaDevolvida(v.cdsPos);
}

void TfrmConsulta_Clinica_Teste::btnSairClick() {
  if (ErroCarga) {
    Close();
    return;
  }
  // A give-back whose save is refused leaves the consultation as it was: the rows
  // deleted come back and "Faltou" is cleared, so that "Concluir" concludes.
  TdmVel& v = dmVel();
  // A copy of each open dataset is taken before DevolveFicha empties it. The sheet's pending edit
  // is posted by CheckBrowseMode, so the copy holds what the user typed; the lists' open rows are
  // cancelled instead.
  std::vector<std::pair<TClientDataSet*, TDataPacket>> antes;
  const bool editava = Editando();
  for (TClientDataSet* c : {&v.cdsPos, &v.cdsProFic, &cdsProConv, &v.cdsCIDFic, &v.cdsCIAPFic}) {
    if (!c->Active()) continue;
    if (c != &v.cdsPos && EmEdicao(*c)) c->Cancel();  // as the give-back does
    c->CheckBrowseMode();
    antes.emplace_back(c, c->Data());
  }
  chFaltou.SetChecked(true);
  btnConcluirClick();
  // btnConcluirClick returns normally in both cases, and mrOk tells a save from a refusal. After a
  // refusal SetData puts back rows and pending changes, and the sheet returns to edit if it was.
  if (ModalResult() == mrOk) return;
  chFaltou.SetChecked(false);
  for (auto& [c, dados] : antes) c->SetData(dados);
  if (editava && Aberto(v.cdsPos) && !Editando()) v.cdsPos.Edit();
}

// --- The working tabs.

void TfrmConsulta_Clinica_Teste::AjustaBotoes(TAbaConsulta aba) {
  const TBotoesAba b = BotoesDaAba(aba);
  btnHistorico.SetEnabled(b.Historico);
  btnTriagem.SetEnabled(b.Triagem);
  btnConsulta.SetEnabled(b.Consulta);
  btnESUS.SetEnabled(b.ESUS);
  // Imprimir and Salvar are optional in the table: with no value the button keeps its state. When
  // there is one, a failed load still keeps both disabled.
  if (b.Imprimir) btnImprimir.SetEnabled(*b.Imprimir && !ErroCarga);
  if (b.Salvar) btnSalvar.SetEnabled(*b.Salvar && !ErroCarga);
}

void TfrmConsulta_Clinica_Teste::LiberaTriagem() {
  if (!FRConsultaClinicaTriagem) return;
  // The member is cleared before the frame is freed, so code that runs while it goes down already
  // finds no frame and does not call into it.
  TfraConsulta_Clinica_Triagem* f = FRConsultaClinicaTriagem;
  FRConsultaClinicaTriagem = nullptr;
  Free(f);
}

// The patient's history: a new history frame for the sheet's patient, with the
// attendance history printed for the sheet's specialty.
void TfrmConsulta_Clinica_Teste::btnHistoricoClick() {
  // ConcluiTriagem needs the frame, so it runs before LiberaTriagem; a refusal leaves the user on
  // the triage tab with the frame in place.
  if (pgcConsulta.ActivePage() == &tsTriagem && FRConsultaClinicaTriagem && !ConcluiTriagem()) return;
  LiberaTriagem();
  TClientDataSet& pos = dmVel().cdsPos;
  TfraConsulta_Clinica_Historico::Monta(*this, fmeHistorico_Consulta, "fmeHistorico_Consulta", tsHistorico,
                                        TemRegistros(pos) ? pos.FieldByName("NMATRICULA").AsLargeInt() : 0, "",
                                        TextoCampo(pos, "CD_ESPEC"));
  pgcConsulta.SetActivePage(&tsHistorico);
  AjustaBotoes(TAbaConsulta::Historico);
}

void TfrmConsulta_Clinica_Teste::btnTriagemClick() {
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TClientDataSet& tri = v.cdsTri;
  pgcConsulta.SetActivePage(&tsTriagem);
  AjustaBotoes(TAbaConsulta::Triagem);
  // Posting first lets ChangeCount see an edit still open. The sheet is saved before the triage
  // starts because cdsTri holds the same row, and two sets of pending changes on it could get in
  // each other's way.
  if (EmEdicao(pos)) pos.Post();
  if (pos.ChangeCount() > 0 && !GravaConsulta()) {
    // The consultation tab stays: the save's message was shown.
    pgcConsulta.SetActivePage(&tsSOAP);
    AjustaBotoes(TAbaConsulta::Consulta);
    return;
  }
  if (!EmEdicao(pos)) pos.Edit();
  if (!tri.Active()) return;
  // The frame gets its options as values: preferences read at show, and the visibility of the
  // growth chart and pregnancy controls, which already reflects the patient's age and sex.
  MontaQuadroTriagem(*this, "FRConsultaClinicaTriagem", tsTriagem, FRConsultaClinicaTriagem,
                     {.Sinais = vFat_Sinais,
                      .APS = vFat_APS,
                      .EspecPadrao = vEspec_Padrao,
                      .Procedimento = cbProcedimento,
                      .Escuta = cbEscuta,
                      .Grafico = sbGrafico.Visible(),
                      .Gestante = dbcFLG_GESTANTE.Visible(),
                      .ProfissionalPadrao = prof_padrao});
}

void TfrmConsulta_Clinica_Teste::btnConsultaClick() {
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  if (pgcConsulta.ActivePage() == &tsESUS) {
    // The silent check can change the complement's mark on the sheet, so the sheet is put in edit
    // before it and posted after it; posted earlier, the mark would be left out of the change
    // count.
    if (!EmEdicao(pos)) pos.Edit();
    PostaPendentes({&v.cdsESUS, &v.cdsFAVac});
    VerificaESUSSilencio();
    PostaPendentes({&pos});
    if (fmeESUS_Consulta) PostaPendentes({&fmeESUS_Consulta->cdsProcESUS});
    auto mudou = [](TClientDataSet& c) { return c.Active() && c.ChangeCount() > 0; };
    const bool lista = fmeESUS_Consulta && mudou(fmeESUS_Consulta->cdsProcESUS);
    // The save runs only if one of the four datasets changed; a refused save keeps the e-SUS tab
    // open.
    if ((mudou(pos) || mudou(v.cdsESUS) || mudou(v.cdsFAVac) || lista) && !GravaConsulta()) return;
  } else if (pgcConsulta.ActivePage() == &tsTriagem) {
    // AntesDeGravar may add or change rows, so it comes before the change test. With nothing
    // changed ConcluiTriagem is skipped, so a visit just to look neither asks for the triage
    // professional nor sets the conclusion time.
    if (FRConsultaClinicaTriagem && !FRConsultaClinicaTriagem->AntesDeGravar()) return;
    PostaPendentes({&v.cdsEnf, &v.cdsTri});
    const bool mudou =
        (v.cdsEnf.Active() && v.cdsEnf.ChangeCount() > 0) || (v.cdsTri.Active() && v.cdsTri.ChangeCount() > 0);
    if (mudou && !ConcluiTriagem()) return;
    LiberaTriagem();
    if (v.cdsTri.Active() && EmEdicao(v.cdsTri)) v.cdsTri.Cancel();  // nothing was changed
  }
  if (Aberto(pos) && !EmEdicao(pos)) pos.Edit();
  pgcConsulta.SetActivePage(&tsSOAP);
  AjustaBotoes(TAbaConsulta::Consulta);
  dbeCD_SIA_S.SetFocus();
}

// The mark of the complement follows what is saved, once its tab was opened.
void TfrmConsulta_Clinica_Teste::VerificaESUSSilencio() {
  if (fmeESUS_Consulta && Aberto(dmVel().cdsPos)) fmeESUS_Consulta->VerificaCamposESUS_Silencio();
}

// The e-SUS complement: the frame made once in pnESUS, prepared at every visit.
void TfrmConsulta_Clinica_Teste::btnESUSClick() {
  if (pgcConsulta.ActivePage() == &tsTriagem && FRConsultaClinicaTriagem && !ConcluiTriagem()) return;
  LiberaTriagem();
  TdmVel& v = dmVel();
  if (EmEdicao(v.cdsProFic)) v.cdsProFic.Post();
  // The frame is kept between visits, with its own cdsProcESUS, which GravaConsulta saves and
  // reads again. Ajustar and UniFrameReady run each time, so it gets the procedure list as it is
  // now.
  if (!fmeESUS_Consulta) fmeESUS_Consulta = &TfraConsulta_Clinica_ESUS::Cria(*this, pnESUS, "fmeESUS_Consulta");
  fmeESUS_Consulta->Ajustar(false, TOrigem::orClinica);
  fmeESUS_Consulta->UniFrameReady(&v.cdsProFic);
  AjustaBotoes(TAbaConsulta::ESUS);
  // An inserting dataset means the sheet has no e-SUS record yet, shown as "INC "; an existing one
  // shows "ALT ".
  lblEstado.SetCaption(v.cdsESUS.Active() && v.cdsESUS.State() == dsInsert ? "INC " : "ALT ");
  pgcConsulta.SetActivePage(&tsESUS);
}

bool TfrmConsulta_Clinica_Teste::ConcluiTriagem() {
  // True means the caller may go on: nothing to conclude also counts, as with no frame or a closed
  // dataset. False means a refusal by the frame, a missing professional or a failed save.
  if (!FRConsultaClinicaTriagem) return true;
  TdmVel& v = dmVel();
  TClientDataSet& tri = v.cdsTri;
  if (!tri.Active()) return true;
  // A refused automatic row takes the triage's professional and specialty first.
  if (!FRConsultaClinicaTriagem->AntesDeGravar()) return false;
  if (TextoCampo(tri, "CD_MEDICO_TRIAGEM").empty()) {
    Mensagem("Informe o profissional responsável pela triagem!", 0);
    pgcConsulta.SetActivePage(&tsTriagem);
    FRConsultaClinicaTriagem->dbeCD_MEDICO_TRIAGEM.SetFocus();
    return false;
  }
  if (!EmEdicao(tri)) tri.Edit();
  tri.FieldByName("HR_CONCLUIU_TRIAGEM").SetAsDateTime(Time());
  // The triage professional fills the finishing professional only where that is empty, together
  // with the matching specialty.
  if (TextoCampo(tri, "CD_MEDICO_POS").empty()) {
    tri.FieldByName("CD_MEDICO_POS").SetValue(tri.FieldByName("CD_MEDICO_TRIAGEM").Value());
    tri.FieldByName("CD_ESPEC_POS").SetValue(tri.FieldByName("CD_ESPEC_TRIAGEM").Value());
  }
  tri.Post();
  // In the consultation's transaction, with the sheet and everything else pending.
  return GravaConsulta();
}

// The procedure grids' keys, ignored while the grid is read-only: Insert a row and
// its picker, Delete the row, F4 its diagnosis, Down posts (and on the last row
// appends), Up posts.
void TfrmConsulta_Clinica_Teste::TeclaProcedimentos(TClientDataSet& cds, int& Key) {
  const bool convenio = &cds == &cdsProConv;
  TDBGrid& grade = convenio ? dbgProConv : dbgProcedimentos;
  if (grade.ReadOnly() || !cds.Active() || !Editando()) return;
  switch (Key) {
    case vk::Insert: ProcIncluir(cds); break;
    case vk::Delete:
      if (TemLinhaAtual(cds)) cds.Delete();
      break;
    case vk::F1 + 1: ProcProcedimento(cds); break;
    case vk::F1 + 2:
      // Returns without clearing Key, so F3 on the health-plan grid is not used up; picking from
      // the defaults exists for the SUS list.
      if (convenio) return;
      sbEscolherFichaClick();
      break;
    // F4 and F7 differ between the grids: F4 is the diagnosis on the SUS grid and the unified
    // procedure on the plan's, where F7 is the diagnosis.
    case vk::F1 + 3:
      if (convenio) ProcSUSConvenio();
      else ProcCID(cds);
      break;
    case vk::F1 + 6:
      if (convenio) ProcCID(cds);
      else ProcServClass();
      break;
    case vk::Down:
      if (EmEdicao(cds)) cds.Post();
      // After the post, RecNo equal to RecordCount means the last row; ProcIncluir then adds one
      // and opens the picker.
      if (cds.State() == dsBrowse && cds.RecNo() == cds.RecordCount()) ProcIncluir(cds);
      break;
    case vk::Up:
      if (EmEdicao(cds)) cds.Post();
      break;
    default: return;
  }
  Key = 0;
}

// The professional's default procedures, ticked, for the user to untick; the rows
// left ticked come in without the list's rules (they run before the save).
void TfrmConsulta_Clinica_Teste::sbEscolherFichaClick() {
  TdmVel& v = dmVel();
  TClientDataSet& pro = v.cdsProFic;
  if (!pro.Active() || !Editando()) return;
  TClientDataSet& pos = v.cdsPos;
  CopiaConsulta(v.cdsProcPad, TMedico_proced.Get_SQL(3),
                {{"CD_UNIDADE", UnidadeAtualSessao()},
                 {"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                 {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()}});
  frmAtribui_Procedimento_Padrao().ShowModal();
  TClientDataSet& pad = v.cdsProcPad;
  if (EmEdicao(pro)) pro.Post();
  // Tag is 1 while the rows go in and returns to 0 after. The open row was posted just before,
  // while its rules were still on.
  pro.Tag = 1;
  if (pad.Active())
    for (; !pad.Eof(); pad.Next()) {
      // The dialog leaves its answer in FLG_OK: rows the user unticked, or all of them after
      // "Cancelar", are passed over.
      if (TextoCampo(pad, "FLG_OK") != "S") continue;
      try {
        pro.Append();
        for (const char* campo : {"CD_PROCED", "CD_SERVICO", "CD_CLASS"})
          pro.FieldByName(campo).SetValue(pad.FieldByName(campo).Value());
        pro.Post();
      } catch (const std::exception&) {
        // A refused row is dropped and the rest still come in.
        if (EmEdicao(pro)) pro.Cancel();
      }
    }
  pad.Close();
  Importou_Procedimento = true;
  pro.Tag = 0;
  dbgProcedimentos.SetFocus();
}

// The RAAS complement shows while the current procedure row is a psychosocial-care
// one; showing it fills the admission with the patient's last one (else the sheet's
// date) and the place with CAPS.
void TfrmConsulta_Clinica_Teste::MostraRAAS() {
  TdmVel& v = dmVel();
  TClientDataSet& pro = v.cdsProFic;
  // The field is looked for first, so a list opened without FLG_RAAS simply hides the panel.
  const bool raas = Aberto(pro) && pro.FindField("FLG_RAAS") && TextoCampo(pro, "FLG_RAAS") == "S";
  pnRAAS.SetVisible(raas);
  TClientDataSet& pos = v.cdsPos;
  if (!raas || !Aberto(pos)) return;
  if (!Editando()) pos.Edit();
  // Filled once: an admission already on the sheet is kept. MAX gives one row even with no earlier
  // date, but its value is null, and then the sheet's DATA is used.
  if (pos.FieldByName("DT_ADMISSAO_RAAS").IsNull()) {
    TClientDataSet& g = dm().cdsGet_Values;
    g.Close();
    g.SetCommandText("SELECT MAX(DT_ADMISSAO_RAAS) AS ULTIMA FROM FICHAATENDIMENTO WHERE NMATRICULA = :NMATRICULA");
    g.Params.ParamByName("NMATRICULA").SetValue(pos.FieldByName("NMATRICULA").Value());
    g.Open();
    const Variant ultima = g.IsEmpty() ? Variant() : g.FieldByName("ULTIMA").Value();
    g.Close();
    pos.FieldByName("DT_ADMISSAO_RAAS").SetValue(ultima.IsNull() ? pos.FieldByName("DATA").Value() : ultima);
  }
  if (TextoCampo(pos, "FLG_LOCAL_RAAS").empty()) pos.FieldByName("FLG_LOCAL_RAAS").SetAsString("C");
  // The combo is not bound to the field, so it is set by hand: "T" is item 1, "C" item 0.
  cbLocalRAAS.SetItemIndex(TextoCampo(pos, "FLG_LOCAL_RAAS") == "T" ? 1 : 0);
  DescricoesRAAS();
}

void TfrmConsulta_Clinica_Teste::DescricoesRAAS() {
  TClientDataSet& pos = dmVel().cdsPos;
  // Both texts are rebuilt at once, so one call serves either code.
  edCD_ORIGEM_RAAS.SetText(DescricaoOrigemRAAS(TextoCampo(pos, "CD_ORIGEM_RAAS")));
  edCD_DESTINO_RAAS.SetText(DescricaoDestinoRAAS(TextoCampo(pos, "CD_DESTINO_RAAS")));
}

}  // namespace vel
