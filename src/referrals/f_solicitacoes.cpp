/*
 * Searches, edits, duplicates, deletes and prints referral guides (E) and service requests (S),
 * and sends notices to their patients. The list cdsLista is the hub: a search fills it, and a move
 * of its row loads header, texts, items and history into the record datasets, three of them shared
 * through dmVel(). A command puts the record in edit, ConfereGravacao checks it, and
 * btnSalvarClick stores it as a whole and searches again. Two flags cross the handlers:
 * pode_gravar, lowered by a refused item, and temGravados_, which tells the save to compare
 * against the values read before editing.
 */
#include "referrals/f_solicitacoes.h"

#include <cmath>

#include "data/u_estados_tela.h"
#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_enca_historico.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_encaminhamento_blob.h"
#include "model/u_classe_tipoenca.h"
#include "model/u_permissoes.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"
#include "reports/framework/u_classe_relatorio.h"
#include "referrals/f_mostra_encaminhamentos.h"
#include "referrals/f_repetir_guia.h"
#include "referrals/f_repetir_guia_enca.h"
#include "referrals/u_edicao_guia.h"
#include "referrals/u_pesquisa_solicitacoes.h"

namespace vel {

TfrmSolicitacoes& frmSolicitacoes() { return SessionInstance<TfrmSolicitacoes>(); }

namespace {

// One section name serves two sets of settings: the combos of kPreferencias, stored under the
// user's number, and the notice texts and channels, stored under user 0. Renaming it makes both
// sets fall back to their defaults.
constexpr const char* kSecao = "ENCAMINHAMENTOS";
// The icons of the Ciente column, chosen while the list grid paints its cells.
constexpr const char* kImgCiente = "imgs/fichas/checked.svg";
constexpr const char* kImgNaoCiente = "imgs/fichas/unchecked.svg";

// Starting place, caption and state of the controls, matched by component name. pnFiltro starts
// 105 high; its second row of fields sits at y = 68, so cutting the panel to 55 hides those fields
// without touching their values, and Pesquisa still reads them.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmSolicitacoes", .Bounds = {0, 0, 1180, 680}, .Caption = ".: Guias de Encaminhamento e Solicitações "},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {5, 6, 90, 28}, .Tag = 0},
    {.Name = "btnNovo", .Parent = "pnTopo", .Bounds = {98, 6, 80, 28}, .Visible = false},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {181, 6, 80, 28}},
    {.Name = "btnHistorico", .Parent = "pnTopo", .Bounds = {264, 6, 130, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {397, 6, 80, 28}},
    {.Name = "btnParametros", .Parent = "pnTopo", .Bounds = {480, 6, 90, 28}},
    {.Name = "btnDuplicar", .Parent = "pnTopo", .Bounds = {573, 6, 80, 28}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {656, 6, 90, 28}},
    {.Name = "btnViagem", .Parent = "pnTopo", .Bounds = {749, 6, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {842, 6, 80, 28}},
    {.Name = "btnNotificacao", .Parent = "pnTopo", .Bounds = {925, 6, 100, 28}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 40},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {5, 6, 80, 28}},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {400, 4, 330, 32}, .Visible = false},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {2, 2, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {44, 2, 40, 28}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {90, 8, 140, 18}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {240, 2, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {282, 2, 40, 28}},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {990, 6, 85, 28}},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {1080, 6, 85, 28}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsVisualizar", .Caption = "   Visualizar   "},
    {.Name = "tsCadastro", .Caption = "   Cadastro   "},
    {.Name = "tsParametros", .Caption = "Parâmetros"},
    {.Name = "tsResumo", .Caption = "Resumo"},
    {.Name = "tsConf_Notificacao", .Caption = "Notificação"},
    // Filters: two rows, the second cut off at 55 pixels.
    {.Name = "pnFiltro", .Parent = "tsVisualizar", .Align = alTop, .Height = 105},
    {.Name = "lbID_GUIA_ENCA", .Parent = "pnFiltro", .Bounds = {5, 2, 60, 14}},
    {.Name = "edID_GUIA_ENCA", .Parent = "pnFiltro", .Bounds = {5, 18, 70, 24}, .Tag = 3},
    {.Name = "lbSolicitacao", .Parent = "pnFiltro", .Bounds = {80, 2, 200, 14}},
    {.Name = "edDT_GUIA_ENCA_DE", .Parent = "pnFiltro", .Bounds = {80, 18, 110, 24}, .Tag = 3},
    {.Name = "edDT_GUIA_ENCA_ATE", .Parent = "pnFiltro", .Bounds = {192, 18, 110, 24}, .Tag = 3},
    {.Name = "lbUnidade", .Parent = "pnFiltro", .Bounds = {308, 2, 60, 14}},
    {.Name = "edCD_UNIDADE", .Parent = "pnFiltro", .Bounds = {308, 18, 60, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Unidade", .Parent = "pnFiltro", .Bounds = {370, 18, 24, 24}},
    {.Name = "lbPaciente", .Parent = "pnFiltro", .Bounds = {400, 2, 60, 14}},
    {.Name = "edNMATRICULA", .Parent = "pnFiltro", .Bounds = {400, 18, 70, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltro", .Bounds = {472, 18, 24, 24}},
    {.Name = "lbTipo", .Parent = "pnFiltro", .Bounds = {502, 2, 60, 14}},
    {.Name = "edCD_ENCAM", .Parent = "pnFiltro", .Bounds = {502, 18, 60, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Tipo", .Parent = "pnFiltro", .Bounds = {564, 18, 24, 24}},
    {.Name = "lbDestino", .Parent = "pnFiltro", .Bounds = {594, 2, 60, 14}},
    {.Name = "edCD_DESTINO", .Parent = "pnFiltro", .Bounds = {594, 18, 60, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Destino", .Parent = "pnFiltro", .Bounds = {656, 18, 24, 24}},
    {.Name = "lbStatusFiltro", .Parent = "pnFiltro", .Bounds = {686, 2, 60, 14}},
    {.Name = "edID_ENCA_STATUS", .Parent = "pnFiltro", .Bounds = {686, 18, 60, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Status", .Parent = "pnFiltro", .Bounds = {748, 18, 24, 24}},
    {.Name = "lbVaga", .Parent = "pnFiltro", .Bounds = {778, 2, 60, 14}},
    {.Name = "edCD_ENCAM_TIPO_VAGA", .Parent = "pnFiltro", .Bounds = {778, 18, 60, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Tipo_Vaga", .Parent = "pnFiltro", .Bounds = {840, 18, 24, 24}},
    {.Name = "btnPesquisa", .Parent = "pnFiltro", .Bounds = {880, 14, 100, 30}, .ScreenMask = "Carregando..."},
    {.Name = "edNFICHA", .Parent = "pnFiltro", .Bounds = {990, 18, 60, 24}, .Tag = 3, .Visible = false},
    {.Name = "lbCiente", .Parent = "pnFiltro", .Bounds = {5, 52, 110, 14}},
    {.Name = "cbPACIENTE_CIENTE", .Parent = "pnFiltro", .Bounds = {5, 68, 110, 24}, .Tag = 3},
    {.Name = "lbLiberacao", .Parent = "pnFiltro", .Bounds = {125, 52, 200, 14}},
    {.Name = "edDATAAGEND_DE", .Parent = "pnFiltro", .Bounds = {125, 68, 110, 24}, .Tag = 3},
    {.Name = "edDATAAGEND_ATE", .Parent = "pnFiltro", .Bounds = {237, 68, 110, 24}, .Tag = 3},
    {.Name = "lbAgendamento", .Parent = "pnFiltro", .Bounds = {360, 52, 200, 14}},
    {.Name = "edDATA_AGENDADA_DE", .Parent = "pnFiltro", .Bounds = {360, 68, 110, 24}, .Tag = 3},
    {.Name = "edDATA_AGENDADA_ATE", .Parent = "pnFiltro", .Bounds = {472, 68, 110, 24}, .Tag = 3},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient, .Tag = 88},
    // Record tab.
    {.Name = "pnCabecalho", .Parent = "tsCadastro", .Align = alTop, .Height = 26},
    {.Name = "lbDetalhes", .Parent = "pnCabecalho", .Bounds = {6, 5, 400, 16}, .FontBold = true},
    {.Name = "lbStatus", .Parent = "pnCabecalho", .Bounds = {700, 5, 460, 16}, .FontBold = true, .FontColor = clNavy},
    {.Name = "pgcDetalhe", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "tsDetalhe_Guia", .Caption = ".: Guia de Encaminhamento :."},
    {.Name = "tsDetalhe_SADT", .Caption = ".: Solicitações (SADT) :."},
    {.Name = "tsDetalhe_Historico", .Caption = ".: Situação Atual / Histórico :."},
    {.Name = "pgcGuia", .Parent = "tsDetalhe_Guia", .Align = alClient},
    {.Name = "tsGuia_Geral", .Caption = ".: Informações Gerais :."},
    {.Name = "tsGuia_Referencia", .Caption = ".: Referência e Contra Referência :."},
    {.Name = "tsGuia_Mais", .Caption = ".: Mais Detalhes :."},
    {.Name = "lbDT_E", .Parent = "tsGuia_Geral", .Bounds = {8, 4, 120, 14}},
    {.Name = "dbeDT_GUIA_ENCA_E", .Parent = "tsGuia_Geral", .Bounds = {8, 20, 120, 24}},
    {.Name = "lbTipo_E", .Parent = "tsGuia_Geral", .Bounds = {136, 4, 200, 14}},
    {.Name = "dbeCD_ENCAM_E", .Parent = "tsGuia_Geral", .Bounds = {136, 20, 60, 24}},
    {.Name = "btnBusca_Tipo_E", .Parent = "tsGuia_Geral", .Bounds = {198, 20, 24, 24}},
    {.Name = "dblCD_ENCAM_E", .Parent = "tsGuia_Geral", .Bounds = {224, 20, 400, 24}},
    {.Name = "lbPaciente_E", .Parent = "tsGuia_Geral", .Bounds = {8, 50, 300, 14}},
    {.Name = "dbeNMATRICULA_E", .Parent = "tsGuia_Geral", .Bounds = {8, 66, 80, 24}},
    {.Name = "btnBusca_Paciente_E", .Parent = "tsGuia_Geral", .Bounds = {90, 66, 24, 24}},
    {.Name = "dbeNOME_E", .Parent = "tsGuia_Geral", .Bounds = {116, 66, 508, 24}, .Tag = 1},
    {.Name = "lbGestacao_E", .Parent = "tsGuia_Geral", .Bounds = {640, 50, 120, 14}, .Visible = false},
    {.Name = "dbeCD_GESTACAO_E", .Parent = "tsGuia_Geral", .Bounds = {640, 66, 100, 24}, .Visible = false},
    {.Name = "sbBuscaGestacao_E", .Parent = "tsGuia_Geral", .Bounds = {742, 66, 24, 24}, .Visible = false},
    {.Name = "lbMedico_E", .Parent = "tsGuia_Geral", .Bounds = {8, 96, 200, 14}},
    {.Name = "dbeCD_MEDICO_E", .Parent = "tsGuia_Geral", .Bounds = {8, 112, 80, 24}},
    {.Name = "btnBusca_Medico_E", .Parent = "tsGuia_Geral", .Bounds = {90, 112, 24, 24}},
    {.Name = "dbeMEDICO_E", .Parent = "tsGuia_Geral", .Bounds = {116, 112, 300, 24}, .Tag = 1},
    {.Name = "pnGuia_Unidade", .Parent = "tsGuia_Geral", .Bounds = {420, 92, 400, 48}},
    {.Name = "lbUnidade_E", .Parent = "pnGuia_Unidade", .Bounds = {4, 4, 200, 14}},
    {.Name = "dbeCD_UNIDADE_E", .Parent = "pnGuia_Unidade", .Bounds = {4, 20, 60, 24}},
    {.Name = "btnBusca_Unidade_E", .Parent = "pnGuia_Unidade", .Bounds = {66, 20, 24, 24}},
    {.Name = "dbeNOMEFANTASIA_E", .Parent = "pnGuia_Unidade", .Bounds = {92, 20, 300, 24}, .Tag = 1},
    {.Name = "lbVaga_E", .Parent = "tsGuia_Geral", .Bounds = {8, 142, 200, 14}},
    {.Name = "dbeCD_ENCA_TIPO_VAGA_E", .Parent = "tsGuia_Geral", .Bounds = {8, 158, 80, 24}},
    {.Name = "btnBusca_Vaga_E", .Parent = "tsGuia_Geral", .Bounds = {90, 158, 24, 24}},
    {.Name = "dbeDE_ENCA_TIPO_VAGA_E", .Parent = "tsGuia_Geral", .Bounds = {116, 158, 300, 24}, .Tag = 1},
    {.Name = "lbHipotese_E", .Parent = "tsGuia_Geral", .Bounds = {424, 142, 300, 14}},
    {.Name = "dbeHIPOTESE_E", .Parent = "tsGuia_Geral", .Bounds = {424, 158, 300, 24}},
    {.Name = "dbeCD_CID_E", .Parent = "tsGuia_Geral", .Bounds = {726, 158, 70, 24}},
    {.Name = "btnBusca_CID_E", .Parent = "tsGuia_Geral", .Bounds = {798, 158, 24, 24}},
    {.Name = "lbDestino_E", .Parent = "tsGuia_Geral", .Bounds = {8, 188, 200, 14}},
    {.Name = "dbeCD_DESTINO_E", .Parent = "tsGuia_Geral", .Bounds = {8, 204, 80, 24}},
    {.Name = "btnBusca_Local", .Parent = "tsGuia_Geral", .Bounds = {90, 204, 24, 24}},
    {.Name = "dbeLUGAR_E", .Parent = "tsGuia_Geral", .Bounds = {116, 204, 300, 24}, .Tag = 1},
    {.Name = "lbCBO_E", .Parent = "tsGuia_Geral", .Bounds = {424, 188, 200, 14}},
    {.Name = "dbeCD_CBO_E", .Parent = "tsGuia_Geral", .Bounds = {424, 204, 70, 24}},
    {.Name = "btnBusca_CBO", .Parent = "tsGuia_Geral", .Bounds = {496, 204, 24, 24}},
    {.Name = "dbeDE_CBO_E", .Parent = "tsGuia_Geral", .Bounds = {522, 204, 300, 24}, .Tag = 1},
    {.Name = "lbServico_E", .Parent = "tsGuia_Geral", .Bounds = {8, 234, 200, 14}},
    {.Name = "dbeCD_SERVICO_E", .Parent = "tsGuia_Geral", .Bounds = {8, 250, 80, 24}},
    {.Name = "btnBusca_Procedimento", .Parent = "tsGuia_Geral", .Bounds = {90, 250, 24, 24}},
    {.Name = "dbePROCEDIMENTO_E", .Parent = "tsGuia_Geral", .Bounds = {116, 250, 300, 24}, .Tag = 1},
    {.Name = "lbAgendada_E", .Parent = "tsGuia_Geral", .Bounds = {424, 234, 200, 14}},
    {.Name = "dbeDATA_AGENDADA_E", .Parent = "tsGuia_Geral", .Bounds = {424, 250, 120, 24}},
    {.Name = "dbeHORA_AGENDADA_E", .Parent = "tsGuia_Geral", .Bounds = {546, 250, 60, 24}},
    {.Name = "lbMedicoAgendado_E", .Parent = "tsGuia_Geral", .Bounds = {8, 280, 200, 14}},
    {.Name = "dbeMEDICO_AGENDADO_E", .Parent = "tsGuia_Geral", .Bounds = {8, 296, 380, 24}},
    {.Name = "btnBusca_Medico_Agendado_E", .Parent = "tsGuia_Geral", .Bounds = {390, 296, 24, 24}},
    {.Name = "pnGuiaHistorico", .Parent = "tsGuia_Geral", .Bounds = {8, 330, 820, 30}, .Visible = false},
    {.Name = "lbUltimaT", .Parent = "pnGuiaHistorico", .Bounds = {4, 7, 160, 16}},
    {.Name = "lblUltimaT", .Parent = "pnGuiaHistorico", .Bounds = {166, 7, 80, 16}, .FontBold = true},
    {.Name = "lbHa", .Parent = "pnGuiaHistorico", .Bounds = {250, 7, 20, 16}},
    {.Name = "lblDiasT", .Parent = "pnGuiaHistorico", .Bounds = {272, 7, 40, 16}, .FontBold = true},
    {.Name = "lbDias", .Parent = "pnGuiaHistorico", .Bounds = {314, 7, 30, 16}},
    {.Name = "lbGuiaT", .Parent = "pnGuiaHistorico", .Bounds = {350, 7, 50, 16}},
    {.Name = "lblGuiaT", .Parent = "pnGuiaHistorico", .Bounds = {402, 7, 70, 16}, .FontBold = true},
    {.Name = "lbSituacaoT", .Parent = "pnGuiaHistorico", .Bounds = {476, 7, 60, 16}},
    {.Name = "lblSituacaoT", .Parent = "pnGuiaHistorico", .Bounds = {538, 7, 240, 16}, .FontBold = true},
    {.Name = "btnUltimaGuia", .Parent = "pnGuiaHistorico", .Bounds = {786, 3, 24, 24}},
    {.Name = "lbReferencia", .Parent = "tsGuia_Referencia", .Bounds = {8, 4, 200, 14}},
    {.Name = "dbePONTO_REFERENCIA", .Parent = "tsGuia_Referencia", .Bounds = {8, 20, 400, 24}},
    {.Name = "lbAcompanhante", .Parent = "tsGuia_Referencia", .Bounds = {416, 4, 200, 14}},
    {.Name = "dbeACOMPANHANTE", .Parent = "tsGuia_Referencia", .Bounds = {416, 20, 400, 24}},
    {.Name = "lbResumo", .Parent = "tsGuia_Referencia", .Bounds = {8, 50, 300, 14}},
    {.Name = "dbmRESUMO", .Parent = "tsGuia_Referencia", .Bounds = {8, 66, 808, 60}},
    {.Name = "lbHipoteseMemo", .Parent = "tsGuia_Referencia", .Bounds = {8, 130, 300, 14}},
    {.Name = "dbmHIPOTESE", .Parent = "tsGuia_Referencia", .Bounds = {8, 146, 808, 50}},
    {.Name = "lbSolicitacaoMemo", .Parent = "tsGuia_Referencia", .Bounds = {8, 200, 300, 14}},
    {.Name = "dbmSOLICITACAO", .Parent = "tsGuia_Referencia", .Bounds = {8, 216, 808, 60}},
    {.Name = "lbRelevancia", .Parent = "tsGuia_Referencia", .Bounds = {8, 282, 130, 14}},
    {.Name = "dbcFLG_RELEVANCIA_EXAME", .Parent = "tsGuia_Referencia", .Bounds = {8, 298, 130, 24}},
    {.Name = "lbInjuria", .Parent = "tsGuia_Referencia", .Bounds = {144, 282, 130, 14}},
    {.Name = "dbcFLG_INJURIA_TECIDUAL", .Parent = "tsGuia_Referencia", .Bounds = {144, 298, 130, 24}},
    {.Name = "lbComorbidades", .Parent = "tsGuia_Referencia", .Bounds = {280, 282, 130, 14}},
    {.Name = "dbcFLG_COMORBIDADES", .Parent = "tsGuia_Referencia", .Bounds = {280, 298, 130, 24}},
    {.Name = "lbCronicidade", .Parent = "tsGuia_Referencia", .Bounds = {416, 282, 130, 14}},
    {.Name = "dbcFLG_CRONICIDADE", .Parent = "tsGuia_Referencia", .Bounds = {416, 298, 130, 24}},
    {.Name = "lbSintomatologia", .Parent = "tsGuia_Referencia", .Bounds = {552, 282, 130, 14}},
    {.Name = "dbcFLG_SINTOMATOLOGIA", .Parent = "tsGuia_Referencia", .Bounds = {552, 298, 130, 24}},
    {.Name = "lbMorbidade", .Parent = "tsGuia_Referencia", .Bounds = {688, 282, 128, 14}},
    {.Name = "dbcFLG_MORBIDADE", .Parent = "tsGuia_Referencia", .Bounds = {688, 298, 128, 24}},
    {.Name = "lbQueixa", .Parent = "tsGuia_Mais", .Bounds = {8, 4, 300, 14}},
    {.Name = "dbmQUEIXA", .Parent = "tsGuia_Mais", .Bounds = {8, 20, 808, 50}},
    {.Name = "lbExamesRealizados", .Parent = "tsGuia_Mais", .Bounds = {8, 74, 300, 14}},
    {.Name = "dbmEXAMES_REALIZADOS", .Parent = "tsGuia_Mais", .Bounds = {8, 90, 808, 50}},
    {.Name = "lbExamesComplementares", .Parent = "tsGuia_Mais", .Bounds = {8, 144, 300, 14}},
    {.Name = "dbmEXAMES_COMPLEMENTARES", .Parent = "tsGuia_Mais", .Bounds = {8, 160, 808, 50}},
    {.Name = "lbConduta", .Parent = "tsGuia_Mais", .Bounds = {8, 214, 300, 14}},
    {.Name = "dbmCONDUTA", .Parent = "tsGuia_Mais", .Bounds = {8, 230, 808, 50}},
    {.Name = "lbJustificativa_E", .Parent = "tsGuia_Mais", .Bounds = {8, 284, 300, 14}},
    {.Name = "dbmJUSTIFICATIVA_E", .Parent = "tsGuia_Mais", .Bounds = {8, 300, 808, 50}},
    // Request.
    {.Name = "lbDT_S", .Parent = "tsDetalhe_SADT", .Bounds = {8, 4, 120, 14}},
    {.Name = "dbeDT_GUIA_ENCA_S", .Parent = "tsDetalhe_SADT", .Bounds = {8, 20, 120, 24}},
    {.Name = "lbTipo_S", .Parent = "tsDetalhe_SADT", .Bounds = {136, 4, 200, 14}},
    {.Name = "dbeCD_ENCAM_S", .Parent = "tsDetalhe_SADT", .Bounds = {136, 20, 60, 24}},
    {.Name = "btnBusca_Tipo_S", .Parent = "tsDetalhe_SADT", .Bounds = {198, 20, 24, 24}},
    {.Name = "dblCD_ENCAM_S", .Parent = "tsDetalhe_SADT", .Bounds = {224, 20, 400, 24}},
    {.Name = "lbPaciente_S", .Parent = "tsDetalhe_SADT", .Bounds = {8, 50, 300, 14}},
    {.Name = "dbeNMATRICULA_S", .Parent = "tsDetalhe_SADT", .Bounds = {8, 66, 80, 24}},
    {.Name = "btnBusca_Paciente_S", .Parent = "tsDetalhe_SADT", .Bounds = {90, 66, 24, 24}},
    {.Name = "dbeNOME_S", .Parent = "tsDetalhe_SADT", .Bounds = {116, 66, 508, 24}, .Tag = 1},
    {.Name = "lbGestacao_S", .Parent = "tsDetalhe_SADT", .Bounds = {640, 50, 120, 14}, .Visible = false},
    {.Name = "dbeCD_GESTACAO_S", .Parent = "tsDetalhe_SADT", .Bounds = {640, 66, 100, 24}, .Visible = false},
    {.Name = "sbBuscaGestacao_S", .Parent = "tsDetalhe_SADT", .Bounds = {742, 66, 24, 24}, .Visible = false},
    {.Name = "lbMedico_S", .Parent = "tsDetalhe_SADT", .Bounds = {8, 96, 200, 14}},
    {.Name = "dbeCD_MEDICO_S", .Parent = "tsDetalhe_SADT", .Bounds = {8, 112, 80, 24}},
    {.Name = "btnBusca_Medico_S", .Parent = "tsDetalhe_SADT", .Bounds = {90, 112, 24, 24}},
    {.Name = "dbeMEDICO_S", .Parent = "tsDetalhe_SADT", .Bounds = {116, 112, 300, 24}, .Tag = 1},
    {.Name = "pnSADT_Unidade", .Parent = "tsDetalhe_SADT", .Bounds = {420, 92, 400, 48}},
    {.Name = "lbUnidade_S", .Parent = "pnSADT_Unidade", .Bounds = {4, 4, 200, 14}},
    {.Name = "dbeCD_UNIDADE_S", .Parent = "pnSADT_Unidade", .Bounds = {4, 20, 60, 24}},
    {.Name = "btnBusca_Unidade_S", .Parent = "pnSADT_Unidade", .Bounds = {66, 20, 24, 24}},
    {.Name = "dbeNOMEFANTASIA_S", .Parent = "pnSADT_Unidade", .Bounds = {92, 20, 300, 24}, .Tag = 1},
    {.Name = "lbVaga_S", .Parent = "tsDetalhe_SADT", .Bounds = {8, 142, 200, 14}},
    {.Name = "dbeCD_ENCA_TIPO_VAGA_S", .Parent = "tsDetalhe_SADT", .Bounds = {8, 158, 80, 24}},
    {.Name = "btnBusca_Vaga_S", .Parent = "tsDetalhe_SADT", .Bounds = {90, 158, 24, 24}},
    {.Name = "dbeDE_ENCA_TIPO_VAGA_S", .Parent = "tsDetalhe_SADT", .Bounds = {116, 158, 300, 24}, .Tag = 1},
    {.Name = "lbHipotese_S", .Parent = "tsDetalhe_SADT", .Bounds = {424, 142, 400, 14}},
    {.Name = "dbeHIPOTESE_S", .Parent = "tsDetalhe_SADT", .Bounds = {424, 158, 220, 24}},
    {.Name = "dbeCD_CID_S", .Parent = "tsDetalhe_SADT", .Bounds = {646, 158, 60, 24}},
    {.Name = "btnBusca_CID_S", .Parent = "tsDetalhe_SADT", .Bounds = {708, 158, 24, 24}},
    {.Name = "dbeCD_CID_SEC", .Parent = "tsDetalhe_SADT", .Bounds = {736, 158, 60, 24}},
    {.Name = "btnBusca_CID_S_Sec", .Parent = "tsDetalhe_SADT", .Bounds = {798, 158, 24, 24}},
    {.Name = "lbLocal_S", .Parent = "tsDetalhe_SADT", .Bounds = {8, 188, 200, 14}},
    {.Name = "dbeCD_DESTINO_S", .Parent = "tsDetalhe_SADT", .Bounds = {8, 204, 80, 24}},
    {.Name = "btnBusca_Local_S", .Parent = "tsDetalhe_SADT", .Bounds = {90, 204, 24, 24}},
    {.Name = "dbeLUGAR_S", .Parent = "tsDetalhe_SADT", .Bounds = {116, 204, 300, 24}, .Tag = 1},
    {.Name = "lbJustificativa_S", .Parent = "tsDetalhe_SADT", .Bounds = {424, 188, 200, 14}},
    {.Name = "dbeJUSTIFICATIVA_S", .Parent = "tsDetalhe_SADT", .Bounds = {424, 204, 398, 24}},
    {.Name = "pnConvenios", .Parent = "tsDetalhe_SADT", .Bounds = {8, 232, 814, 30}},
    {.Name = "lbConvenios", .Parent = "pnConvenios", .Bounds = {2, 7, 170, 16}, .FontBold = true},
    {.Name = "sbServ_Incluir", .Parent = "pnConvenios", .Bounds = {180, 3, 100, 24}, .Tag = 55},
    {.Name = "sbServ_Servico", .Parent = "pnConvenios", .Bounds = {283, 3, 100, 24}, .Tag = 55},
    {.Name = "sbServ_Excluir", .Parent = "pnConvenios", .Bounds = {386, 3, 100, 24}, .Tag = 55},
    {.Name = "sbServ_Modelos", .Parent = "pnConvenios", .Bounds = {489, 3, 100, 24}, .Tag = 55},
    {.Name = "sbServ_MaisComuns", .Parent = "pnConvenios", .Bounds = {592, 3, 110, 24}, .Tag = 55},
    {.Name = "sbEscolher", .Parent = "pnConvenios", .Bounds = {705, 3, 105, 24}, .Tag = 55},
    {.Name = "dbgServicos", .Parent = "tsDetalhe_SADT", .Bounds = {8, 264, 814, 122}, .Tag = 9},
    {.Name = "pnSADTHistorico", .Parent = "tsDetalhe_SADT", .Bounds = {8, 390, 814, 30}, .Visible = false},
    {.Name = "lbUltimaS", .Parent = "pnSADTHistorico", .Bounds = {4, 7, 170, 16}},
    {.Name = "dbeDT_ULTIMA", .Parent = "pnSADTHistorico", .Bounds = {176, 3, 90, 24}, .Tag = 1},
    {.Name = "lbHaS", .Parent = "pnSADTHistorico", .Bounds = {270, 7, 20, 16}},
    {.Name = "dbeDIAS", .Parent = "pnSADTHistorico", .Bounds = {292, 3, 50, 24}, .Tag = 1},
    {.Name = "lbDiasS", .Parent = "pnSADTHistorico", .Bounds = {346, 7, 30, 16}},
    {.Name = "lbCodigoS", .Parent = "pnSADTHistorico", .Bounds = {380, 7, 50, 16}},
    {.Name = "dbeID_ANTERIOR", .Parent = "pnSADTHistorico", .Bounds = {432, 3, 70, 24}, .Tag = 1},
    {.Name = "lbSituacaoS", .Parent = "pnSADTHistorico", .Bounds = {506, 7, 60, 16}},
    {.Name = "dbeSTATUS_ANTERIOR", .Parent = "pnSADTHistorico", .Bounds = {568, 3, 210, 24}, .Tag = 1},
    {.Name = "btnUltimaSADT", .Parent = "pnSADTHistorico", .Bounds = {782, 3, 24, 24}},
    // Status and history.
    {.Name = "pnSituacao", .Parent = "tsDetalhe_Historico", .Bounds = {8, 4, 600, 48}},
    {.Name = "lbSituacao", .Parent = "pnSituacao", .Bounds = {4, 4, 200, 14}},
    {.Name = "dbeID_ENCA_STATUS", .Parent = "pnSituacao", .Bounds = {4, 20, 60, 24}},
    {.Name = "btnBusca_Status", .Parent = "pnSituacao", .Bounds = {66, 20, 24, 24}},
    {.Name = "dbeDE_ENCA_STATUS", .Parent = "pnSituacao", .Bounds = {92, 20, 380, 24}, .Tag = 1},
    {.Name = "btnBusca_Cotas", .Parent = "pnSituacao", .Bounds = {480, 18, 110, 28}, .Tag = 88},
    {.Name = "pnAgendamento", .Parent = "tsDetalhe_Historico", .Bounds = {8, 56, 600, 48}},
    {.Name = "lbHorario", .Parent = "pnAgendamento", .Bounds = {4, 4, 200, 14}},
    {.Name = "dbeDATA_AGENDADA_H", .Parent = "pnAgendamento", .Bounds = {4, 20, 120, 24}},
    {.Name = "dbeHORA_AGENDADA_H", .Parent = "pnAgendamento", .Bounds = {126, 20, 60, 24}},
    {.Name = "lbMedicoAgendado_H", .Parent = "pnAgendamento", .Bounds = {196, 4, 200, 14}},
    {.Name = "dbeMEDICO_AGENDADO_H", .Parent = "pnAgendamento", .Bounds = {196, 20, 360, 24}},
    {.Name = "btnBusca_Medico_Agendado_1", .Parent = "pnAgendamento", .Bounds = {558, 20, 24, 24}},
    {.Name = "pnCiencia", .Parent = "tsDetalhe_Historico", .Bounds = {8, 108, 820, 48}},
    {.Name = "lbCiencia", .Parent = "pnCiencia", .Bounds = {4, 4, 100, 14}},
    {.Name = "dbxFLG_PACIENTE_AVISADO", .Parent = "pnCiencia", .Bounds = {4, 22, 140, 20}},
    {.Name = "lbDesde", .Parent = "pnCiencia", .Bounds = {150, 4, 100, 14}},
    {.Name = "dbeDT_PACIENTE_AVISO", .Parent = "pnCiencia", .Bounds = {150, 20, 120, 24}},
    {.Name = "lbContato", .Parent = "pnCiencia", .Bounds = {280, 4, 200, 14}},
    {.Name = "dbeOBS_PACIENTE_AVISO", .Parent = "pnCiencia", .Bounds = {280, 20, 360, 24}},
    {.Name = "lbSobre", .Parent = "pnCiencia", .Bounds = {646, 24, 170, 16}},
    {.Name = "pnHistorico", .Parent = "tsDetalhe_Historico", .Bounds = {8, 160, 820, 300}},
    {.Name = "lbHistorico", .Parent = "pnHistorico", .Bounds = {4, 4, 100, 14}},
    {.Name = "edHistorico", .Parent = "pnHistorico", .Bounds = {4, 20, 640, 24}},
    {.Name = "btnBusca_Incluir_Historico", .Parent = "pnHistorico", .Bounds = {650, 18, 160, 28}},
    {.Name = "dbgHistorico", .Parent = "pnHistorico", .Bounds = {4, 50, 806, 150}, .Tag = 88},
    {.Name = "lbComentario", .Parent = "pnHistorico", .Bounds = {4, 204, 200, 14}},
    {.Name = "dbmCOMENTARIO", .Parent = "pnHistorico", .Bounds = {4, 220, 700, 70}, .Tag = 1},
    {.Name = "btnBusca_Incluir_Anexos", .Parent = "pnHistorico", .Bounds = {710, 220, 100, 30}, .Tag = 88},
    // Settings.
    {.Name = "lbConfNotificacao", .Parent = "tsConf_Notificacao", .Bounds = {8, 8, 400, 18}, .FontBold = true},
    {.Name = "lbMensagemGuia", .Parent = "tsConf_Notificacao", .Bounds = {8, 36, 200, 16}},
    {.Name = "mmMensagemGuia", .Parent = "tsConf_Notificacao", .Bounds = {8, 54, 800, 70}},
    {.Name = "lbMensagemSADT", .Parent = "tsConf_Notificacao", .Bounds = {8, 130, 200, 16}},
    {.Name = "mmMensagemSADT", .Parent = "tsConf_Notificacao", .Bounds = {8, 148, 800, 70}},
    {.Name = "lbTags", .Parent = "tsConf_Notificacao", .Bounds = {8, 224, 800, 16}},
    {.Name = "lbObsTags", .Parent = "tsConf_Notificacao", .Bounds = {8, 242, 400, 16}},
    {.Name = "lbParametrosEnvio", .Parent = "tsConf_Notificacao", .Bounds = {8, 272, 400, 18}, .FontBold = true},
    {.Name = "chSMS", .Parent = "tsConf_Notificacao", .Bounds = {8, 298, 190, 20}},
    {.Name = "btnSMS", .Parent = "tsConf_Notificacao", .Bounds = {200, 295, 60, 26}, .Tag = 88},
    {.Name = "lbSMSFim", .Parent = "tsConf_Notificacao", .Bounds = {264, 300, 10, 16}},
    {.Name = "chWhatsapp", .Parent = "tsConf_Notificacao", .Bounds = {8, 328, 190, 20}},
    {.Name = "btnWhatsApp", .Parent = "tsConf_Notificacao", .Bounds = {200, 325, 60, 26}, .Tag = 88},
    {.Name = "lbWhatsFim", .Parent = "tsConf_Notificacao", .Bounds = {264, 330, 10, 16}},
    {.Name = "chAplicativo", .Parent = "tsConf_Notificacao", .Bounds = {8, 358, 360, 20}},
    {.Name = "btnSalvar_SMS", .Parent = "tsConf_Notificacao", .Bounds = {8, 392, 100, 28}, .Tag = 88},
    {.Name = "lbResumoTitulo", .Parent = "tsResumo", .Bounds = {8, 6, 500, 18}, .FontBold = true},
    {.Name = "lbDataCadastro", .Parent = "tsResumo", .Bounds = {620, 8, 110, 16}},
    {.Name = "dbeDT_GUIA_CADASTRO_R", .Parent = "tsResumo", .Bounds = {732, 4, 110, 24}, .Tag = 1},
    {.Name = "pgcResumo", .Parent = "tsResumo", .Bounds = {8, 32, 1150, 440}},
    {.Name = "tsResumo_Geral", .Caption = ".: Geral :."},
    {.Name = "tsResumo_Referencia", .Caption = ".: Refêrencia e Contra Referência :."},
    {.Name = "tsResumo_Situacao", .Caption = ".: Situação Atual / Histórico :."},
    {.Name = "lbDataR", .Parent = "tsResumo_Geral", .Bounds = {8, 4, 100, 14}},
    {.Name = "dbeDT_GUIA_ENCA_R", .Parent = "tsResumo_Geral", .Bounds = {8, 20, 110, 24}, .Tag = 1},
    {.Name = "lbTipoR", .Parent = "tsResumo_Geral", .Bounds = {126, 4, 200, 14}},
    {.Name = "dbeDESCRICAO_R", .Parent = "tsResumo_Geral", .Bounds = {126, 20, 360, 24}, .Tag = 1},
    {.Name = "lbVagaR", .Parent = "tsResumo_Geral", .Bounds = {494, 4, 200, 14}},
    {.Name = "dbeDE_ENCA_TIPO_VAGA_R", .Parent = "tsResumo_Geral", .Bounds = {494, 20, 300, 24}, .Tag = 1},
    {.Name = "lbPacienteR", .Parent = "tsResumo_Geral", .Bounds = {8, 50, 100, 14}},
    {.Name = "dbeNOME_R", .Parent = "tsResumo_Geral", .Bounds = {8, 66, 478, 24}, .Tag = 1},
    {.Name = "lbMedicoR", .Parent = "tsResumo_Geral", .Bounds = {494, 50, 200, 14}},
    {.Name = "dbeMEDICO_R", .Parent = "tsResumo_Geral", .Bounds = {494, 66, 300, 24}, .Tag = 1},
    {.Name = "lbUnidadeR", .Parent = "tsResumo_Geral", .Bounds = {8, 96, 200, 14}},
    {.Name = "dbeNOMEFANTASIA_R", .Parent = "tsResumo_Geral", .Bounds = {8, 112, 478, 24}, .Tag = 1},
    {.Name = "lbProcedimentosR", .Parent = "tsResumo_Geral", .Bounds = {8, 146, 300, 16}, .FontBold = true},
    {.Name = "dbgProc", .Parent = "tsResumo_Geral", .Bounds = {8, 164, 786, 220}, .Tag = 99},
    {.Name = "lbReferenciaR", .Parent = "tsResumo_Referencia", .Bounds = {8, 4, 200, 14}},
    {.Name = "dbePONTO_REFERENCIA_R", .Parent = "tsResumo_Referencia", .Bounds = {8, 20, 380, 24}, .Tag = 1},
    {.Name = "lbAcompanhanteR", .Parent = "tsResumo_Referencia", .Bounds = {396, 4, 200, 14}},
    {.Name = "dbeACOMPANHANTE_R", .Parent = "tsResumo_Referencia", .Bounds = {396, 20, 398, 24}, .Tag = 1},
    {.Name = "lbResumoR", .Parent = "tsResumo_Referencia", .Bounds = {8, 50, 400, 14}},
    {.Name = "dbmRESUMO_R", .Parent = "tsResumo_Referencia", .Bounds = {8, 66, 786, 70}, .Tag = 1},
    {.Name = "lbHipoteseR", .Parent = "tsResumo_Referencia", .Bounds = {8, 142, 200, 14}},
    {.Name = "dbmHIPOTESE_R", .Parent = "tsResumo_Referencia", .Bounds = {8, 158, 786, 50}, .Tag = 1},
    {.Name = "lbSolicitacaoR", .Parent = "tsResumo_Referencia", .Bounds = {8, 214, 200, 14}},
    {.Name = "dbmSOLICITACAO_R", .Parent = "tsResumo_Referencia", .Bounds = {8, 230, 786, 50}, .Tag = 1},
    {.Name = "lbEscalaR", .Parent = "tsResumo_Referencia", .Bounds = {8, 288, 200, 16}, .FontBold = true},
    {.Name = "dbcFLG_RELEVANCIA_EXAME_R", .Parent = "tsResumo_Referencia", .Bounds = {8, 308, 125, 24}, .Tag = 1},
    {.Name = "dbcFLG_INJURIA_TECIDUAL_R", .Parent = "tsResumo_Referencia", .Bounds = {139, 308, 125, 24}, .Tag = 1},
    {.Name = "dbcFLG_COMORBIDADES_R", .Parent = "tsResumo_Referencia", .Bounds = {270, 308, 125, 24}, .Tag = 1},
    {.Name = "dbcFLG_CRONICIDADE_R", .Parent = "tsResumo_Referencia", .Bounds = {401, 308, 125, 24}, .Tag = 1},
    {.Name = "dbcFLG_SINTOMATOLOGIA_R", .Parent = "tsResumo_Referencia", .Bounds = {532, 308, 125, 24}, .Tag = 1},
    {.Name = "dbcFLG_MORBIDADE_R", .Parent = "tsResumo_Referencia", .Bounds = {663, 308, 125, 24}, .Tag = 1},
    {.Name = "lbSituacaoR", .Parent = "tsResumo_Situacao", .Bounds = {8, 4, 200, 14}},
    {.Name = "dbeDE_ENCA_STATUS_R", .Parent = "tsResumo_Situacao", .Bounds = {8, 20, 300, 24}, .Tag = 1},
    {.Name = "lbAgendadaR", .Parent = "tsResumo_Situacao", .Bounds = {316, 4, 200, 14}},
    {.Name = "dbeDATA_AGENDADA_R", .Parent = "tsResumo_Situacao", .Bounds = {316, 20, 110, 24}, .Tag = 1},
    {.Name = "dbeHORA_AGENDADA_R", .Parent = "tsResumo_Situacao", .Bounds = {430, 20, 60, 24}, .Tag = 1},
    {.Name = "lbMedicoAgendadoR", .Parent = "tsResumo_Situacao", .Bounds = {498, 4, 200, 14}},
    {.Name = "dbeMEDICO_AGENDADO_R", .Parent = "tsResumo_Situacao", .Bounds = {498, 20, 180, 24}, .Tag = 1},
    {.Name = "lbDtAgendamentoR", .Parent = "tsResumo_Situacao", .Bounds = {686, 4, 110, 14}},
    {.Name = "dbeDATAAGEND_R", .Parent = "tsResumo_Situacao", .Bounds = {686, 20, 110, 24}, .Tag = 1},
    {.Name = "lbHistoricoR", .Parent = "tsResumo_Situacao", .Bounds = {8, 52, 200, 16}, .FontBold = true},
    {.Name = "dbgHist", .Parent = "tsResumo_Situacao", .Bounds = {8, 70, 786, 200}, .Tag = 99},
    {.Name = "lbHistoricoDetalhadoR", .Parent = "tsResumo_Situacao", .Bounds = {8, 276, 200, 14}},
    {.Name = "dbmCOMENTARIO_R", .Parent = "tsResumo_Situacao", .Bounds = {8, 292, 786, 80}, .Tag = 1},
    {.Name = "pnResumoCiencia", .Parent = "tsResumo", .Bounds = {8, 478, 1150, 50}},
    {.Name = "dbxFLG_PACIENTE_AVISADO_RESUMO", .Parent = "pnResumoCiencia", .Bounds = {8, 20, 140, 20}},
    {.Name = "lbSobreR", .Parent = "pnResumoCiencia", .Bounds = {150, 22, 170, 16}},
    {.Name = "lbDesdeR", .Parent = "pnResumoCiencia", .Bounds = {326, 4, 100, 14}},
    {.Name = "dbeDT_PACIENTE_AVISO_R", .Parent = "pnResumoCiencia", .Bounds = {326, 20, 120, 24}},
    {.Name = "lbContatoR", .Parent = "pnResumoCiencia", .Bounds = {454, 4, 200, 14}},
    {.Name = "dbeOBS_PACIENTE_AVISO_R", .Parent = "pnResumoCiencia", .Bounds = {454, 20, 440, 24}},
    {.Name = "lbParametros", .Parent = "tsParametros", .Bounds = {8, 8, 400, 18}, .FontBold = true},
    {.Name = "lbFiltro_Solicitacao", .Parent = "tsParametros", .Bounds = {8, 40, 420, 16}},
    {.Name = "cbFiltro_Solicitacao", .Parent = "tsParametros", .Bounds = {440, 36, 180, 24}},
    {.Name = "lbMostrar_Historico", .Parent = "tsParametros", .Bounds = {8, 70, 420, 16}},
    {.Name = "cbMostrar_Historico", .Parent = "tsParametros", .Bounds = {440, 66, 180, 24}},
    {.Name = "lbVerificar_Cota", .Parent = "tsParametros", .Bounds = {8, 100, 420, 16}},
    {.Name = "cbVerificar_Cota", .Parent = "tsParametros", .Bounds = {440, 96, 180, 24}},
    {.Name = "lbReplicar_Ultimo", .Parent = "tsParametros", .Bounds = {8, 130, 420, 16}},
    {.Name = "cbReplicar_Ultimo", .Parent = "tsParametros", .Bounds = {440, 126, 180, 24}},
    {.Name = "lbLancar_Producao", .Parent = "tsParametros", .Bounds = {8, 160, 420, 16}},
    {.Name = "cbLancar_Producao", .Parent = "tsParametros", .Bounds = {440, 156, 180, 24}},
    {.Name = "lbFiltrar_Agendamento", .Parent = "tsParametros", .Bounds = {8, 190, 420, 16}},
    {.Name = "cbFiltrar_Agendamento", .Parent = "tsParametros", .Bounds = {440, 186, 180, 24}},
    {.Name = "lbEscolher_Modelo", .Parent = "tsParametros", .Bounds = {8, 220, 420, 16}},
    {.Name = "cbEscolher_Modelo", .Parent = "tsParametros", .Bounds = {440, 216, 180, 24}},
    {.Name = "lbObrigar_Agendamento", .Parent = "tsParametros", .Bounds = {8, 250, 420, 16}},
    {.Name = "cbObrigar_Agendamento", .Parent = "tsParametros", .Bounds = {440, 246, 180, 24}, .Enabled = false},
    {.Name = "lbUnidadeSolicitanteSADT", .Parent = "tsParametros", .Bounds = {8, 280, 420, 16}},
    {.Name = "cbUnidadeSolicitanteSADT", .Parent = "tsParametros", .Bounds = {440, 276, 180, 24}},
    {.Name = "btnSalvarParametro", .Parent = "tsParametros", .Bounds = {440, 316, 100, 28}, .Tag = 88},
};

// The list's columns in display order. A Field name is used twice: it picks the dataset column
// shown and, with the suffix _index_asc, is compared with the list's index name when a title is
// clicked. A column added here therefore needs its field in the search's SELECT.
constexpr TColumnRow kColunas[] = {
    {.Field = "TIPO", .Title = " ", .Width = 45},
    {.Field = "ID_GUIA_ENCA", .Title = "Código", .Width = 65, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DT_GUIA_ENCA", .Title = "Data", .Width = 85},
    {.Field = "NOME", .Title = "Paciente", .Width = 250},
    {.Field = "CPF", .Title = "CPF", .Width = 95},
    {.Field = "NCARTAO", .Title = "CNS", .Width = 110},
    {.Field = "DESCRICAO", .Title = "Tipo", .Width = 170},
    {.Field = "QTDE_ANEXOS", .Title = "Anexos", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_ENCA_STATUS", .Title = "Status", .Width = 100},
    {.Field = "LUGAR", .Title = "Destino", .Width = 0, .Visible = false},
    {.Field = "DE_CBO", .Title = " CBO", .Width = 150},
    {.Field = "DE_ENCA_TIPO_VAGA", .Title = "Vaga", .Width = 110},
    {.Field = "DATA_AGENDADA", .Title = "Agendamento", .Width = 85},
    {.Field = "MEDICO", .Title = "Solicitante", .Width = 200},
    {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 200},
    {.Field = "FLG_PACIENTE_AVISADO", .Title = "Ciente", .Width = 65, .TitleAlignment = taCenter, .Alignment = taCenter},
    {.Field = "FLG_SMS", .Title = "SMS", .Width = 45},
    {.Field = "DATA_SMS", .Title = "Envio", .Width = 85},
    {.Field = "HORA_SMS", .Title = "Horário", .Width = 70},
    {.Field = "RETORNO_SMS", .Title = "Retorno", .Width = 150},
    {.Field = "ENTREGA_SMS", .Title = "Situação", .Width = 150},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 80},
};

// COMENTARIO is cut at the column's width; the whole text of the current row is in the memo
// dbmCOMENTARIO, bound to the same dataset, so it follows the row selected here.
constexpr TColumnRow kColunasHistorico[] = {
    {.Field = "DT_HISTORICO", .Title = "Data", .Width = 85},
    {.Field = "HORA_HISTORICO", .Title = "Hora", .Width = 60},
    {.Field = "USUARIO", .Title = "Usuário", .Width = 100},
    {.Field = "COMENTARIO", .Title = "Comentário", .Width = 400},
};

// The items of a request, read from the form's own cdsProEnc, the same dataset behind the guide's
// single service field. A row added from either place shows up in both.
constexpr TColumnRow kColunasServicos[] = {
    {.Field = "ID_ITEM", .Title = "Item", .Width = 45, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 70},
    {.Field = "PROCEDIMENTO", .Title = "Descrição", .Width = 420},
    {.Field = "OBS_SERVICO", .Title = "Observação", .Width = 250},
};

// The items as the summary shows them, fed by cdsProc, which MostraResumo fills with a query of
// its own.
constexpr TColumnRow kColunasResumoItens[] = {
    {.Field = "LUGAR", .Title = "Local", .Width = 160},
    {.Field = "PROCEDIMENTO", .Title = "Procedimento", .Width = 250},
    {.Field = "DE_CBO", .Title = "CBO", .Width = 150},
};

// The same four fields as kColunasHistorico, but over cdsHist, the summary's separate copy of the
// history.
constexpr TColumnRow kColunasResumoHistorico[] = {
    {.Field = "DT_HISTORICO", .Title = "Data", .Width = 85},
    {.Field = "HORA_HISTORICO", .Title = "Hora", .Width = 70},
    {.Field = "USUARIO", .Title = "Usuário", .Width = 85},
    {.Field = "COMENTARIO", .Title = "Histórico", .Width = 400},
};

// The stored settings: combo, key, items, default index.
struct TPreferenciaSolicitacao {
  // A pointer to member, so that the table can be a compile-time constant and is applied to
  // whichever form instance runs the loop, as this->*p.combo.
  TComboBox TfrmSolicitacoes::*combo;
  // The name of the setting inside the section kSecao. What is stored under it is the combo's
  // index as text, not the caption, so the order of the combo's items is part of the stored
  // format.
  const char* chave;
  // The index used when nothing is stored, and also when the stored number falls outside the
  // combo's items.
  int padrao;
};
// The combos kept per user: CarregaConfiguracao reads them and GravaConfiguracao writes them back
// by the same table, so one row here is enough to store another combo. For the Sim/Não combos the
// default 1 is Não; for FILTRO_DATA the default 0 is Mês Atual. cbObrigar_Agendamento stays out
// because it follows the municipality's FLG_OBRIGA_AGENDA_GUIA, not the user.
constexpr TPreferenciaSolicitacao kPreferencias[] = {
    {&TfrmSolicitacoes::cbFiltro_Solicitacao, "FILTRO_DATA", 0},
    {&TfrmSolicitacoes::cbMostrar_Historico, "MOSTRAR_HISTORICO", 1},
    {&TfrmSolicitacoes::cbVerificar_Cota, "VERIFICAR_COTA", 1},
    {&TfrmSolicitacoes::cbReplicar_Ultimo, "REPETIR_ULTIMO", 1},
    {&TfrmSolicitacoes::cbLancar_Producao, "LANCAR_PRODUCAO", 1},
    {&TfrmSolicitacoes::cbFiltrar_Agendamento, "FILTRAR_AGENDA", 1},
    {&TfrmSolicitacoes::cbEscolher_Modelo, "ESCOLHE_MODELO", 1},
};

// A field's value, or a null Variant when the dataset is closed or has no such column. Callers can
// thus test IsNull alone, but a misspelt column name also reads as null instead of raising an
// error.
Variant ValorSolicitacao(const TDataSet& ds, const char* campo) {
  const TField* f = ds.Active() ? ds.FindField(campo) : nullptr;
  return f ? f->Value() : Variant();
}
// A filter date as dd/mm/yyyy, or an empty text when the edit holds no date. The form writes date
// 0 to empty an edit, hence the test against 0.
std::string TextoData(const TDateEdit& e) { return e.Date() > 0 ? FormatDateTime("dd/mm/yyyy", e.Date()) : std::string(); }

}  // namespace

// Which values of the caller's Origem go into a new record, decided by the form's Tag and the
// kind. Tag 2 copies the date, patient, professional, unit and sheet; Tag 3 does the same for a
// request (S) and copies nothing for a guide; Tag 4 copies the same without the date; Tag 5 is
// like 4 and also asks for the patient's exit rules. Another Tag gives an empty result, so the
// record starts blank.
TCopiaOrigem CopiaOrigemSolicitacao(int Tag, char Tipo) {
  static constexpr std::pair<const char*, const char*> kData{"DATA", "DT_GUIA_ENCA"};
  const std::vector<std::pair<const char*, const char*>> linha = {
      {"NMATRICULA", "NMATRICULA"}, {"CD_MEDICO", "CD_MEDICO"}, {"CD_UNIDADE", "CD_UNIDADE"}, {"NFICHA", "NFICHA"}};
  TCopiaOrigem r;
  const bool comData = Tag == 2 || (Tag == 3 && Tipo == 'S');
  // Tag 3 lies inside the accepted range 2 to 5, so its guide case has to leave here, before the
  // range test lets it through.
  if (Tag == 3 && Tipo != 'S') return r;
  if (Tag < 2 || Tag > 5) return r;
  if (comData) r.Campos.push_back(kData);
  r.Campos.insert(r.Campos.end(), linha.begin(), linha.end());
  // Asks PreencheOrigem to run SaidaPaciente once the fields are copied; that routine looks the
  // patient up by the NMATRICULA already in the record, so it cannot come earlier.
  r.SaidaPaciente = Tag == 5;
  return r;
}

// A referral counts as resolved once it has a schedule or a regulation value, whatever that value
// is: it is the absence of null that decides. The blocking flag is compared with S and counts only
// if ContaBloqueio is set. So a row with just FLG_BLOQUEAR = S opens normally in btnAlterarClick,
// which passes false, and brings up the question in btnHistoricoClick, which passes true.
bool SolicitacaoResolvida(const Variant& Agenda, const Variant& Regulado, const Variant& Bloquear, bool ContaBloqueio) {
  if (!Agenda.IsNull() || !Regulado.IsNull()) return true;
  return ContaBloqueio && !Bloquear.IsNull() && Trim(Bloquear.AsString()) == "S";
}

// Lays out the controls, binds them to their datasets and attaches the handlers. No query runs
// here: preferences, permissions and the first search belong to UniFormShow. The bindings can be
// made while the datasets are closed, and they hold for the form's life as the datasets are
// reopened record after record.
TfrmSolicitacoes::TfrmSolicitacoes(TComponent* owner) : TForm(owner, "frmSolicitacoes") {
  ApplyLayout(*this, kLayout);
  for (TTabSheet* t : {&tsVisualizar, &tsCadastro, &tsParametros, &tsResumo, &tsConf_Notificacao})
    t->SetPageControl(&pgcPrincipal);
  for (TTabSheet* t : {&tsDetalhe_Guia, &tsDetalhe_SADT, &tsDetalhe_Historico}) t->SetPageControl(&pgcDetalhe);
  for (TTabSheet* t : {&tsGuia_Geral, &tsGuia_Referencia, &tsGuia_Mais}) t->SetPageControl(&pgcGuia);
  for (TTabSheet* t : {&tsResumo_Geral, &tsResumo_Referencia, &tsResumo_Situacao}) t->SetPageControl(&pgcResumo);
  TdmVel& v = dmVel();
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  // Header, texts and history live in the shared data module, while the items stay in the form's
  // own cdsProEnc. btnSalvarClick bridges the two by copying the items into the module's list just
  // before the header is posted.
  dsEnc.SetDataSet(&v.cdsEnc);
  dsEncBlob.SetDataSet(&v.cdsEncBlob);
  dsEncHis.SetDataSet(&v.cdsEncHis);
  dsProEnc.SetDataSet(&cdsProEnc);

  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  dbgLista.SetPaging(true);
  dbgLista.SetPagingPageSize(15);
  AddColumns(dbgLista, kColunas);
  HabilitaOrdenacaoGrid(dbgLista);
  // Every cell on the status colour, black; the Ciente column shows only its icon.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    // The values come from the row being painted. A COR_GRID from which CorDoTexto gets no colour
    // leaves the cell on clBtnFace.
    a.Color = CorDoTexto(TextoCampo(cdsLista, "COR_GRID")).value_or(clBtnFace);
    a.FontColor = clBlack;
    if (c.FieldName == "FLG_PACIENTE_AVISADO") {
      // The text is emptied so that the stored letter does not appear beside the picture. A value
      // other than S, null included, gets the unchecked icon.
      a.Text = std::string();
      a.ImageUrl = TextoCampo(cdsLista, "FLG_PACIENTE_AVISADO") == "S" ? kImgCiente : kImgNaoCiente;
    }
  };
  // The last argument is true for ascending. With the list on NOME_index_asc, a click on Paciente
  // compares equal and sorts descending; the next click finds another index name and sorts
  // ascending again. A click on a different title starts ascending. The indexes have to exist
  // before OrdenaColuna picks one, so they are created first.
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!ListaComLinha()) return;
    CriaIndicesOrdenacao(cdsLista);
    OrdenaColuna(cdsLista, c.FieldName, cdsLista.IndexName() != c.FieldName + "_index_asc");
  };
  // Just brings the record tab to the front: the record itself was loaded when the row was
  // selected.
  dbgLista.OnDblClick = [this](TComponent&) {
    if (ListaComLinha()) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  // F3 (F1 + 2) opens the guides of the patient typed into the filter, edNMATRICULA, and not those
  // of the patient on the current row.
  dbgLista.OnKeyDown = [this](TComponent&, int& k, TShiftState) {
    if (k != vk::F1 + 2) return;
    TPedidoTela p{"", "frmMostra_Paciente_Guias", 0};
    AbreTela(p.Com("edPaciente", Variant(Trim(edNMATRICULA.Text()))), "Guias do Paciente");
  };
  // This is the link between list and record: navigation buttons, grid clicks, Locate and the
  // SetRecNo of the notice batches all end in CarregaRegistro. A row change thus costs several
  // queries, except while a record is being edited, when CarregaRegistro returns at once.
  cdsLista.AfterScroll = [this](TDataSet&) { CarregaRegistro(); };

  dbgHistorico.SetDataSource(&dsEncHis);
  dbgHistorico.SetReadOnly(true);
  dbgHistorico.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  AddColumns(dbgHistorico, kColunasHistorico);
  HabilitaOrdenacaoGrid(dbgHistorico);
  // A title sorts the history itself.
  dbgHistorico.OnTitleClick = [](TColumn& c) {
    // Sorting goes by field name and needs no prepared index; an empty or closed history is left
    // alone.
    TClientDataSet& h = dmVel().cdsEncHis;
    if (TemRegistros(h)) h.SetIndexFieldNames(c.FieldName);
  };
  dbgHistorico.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };
  dbgServicos.SetDataSource(&dsProEnc);
  dbgServicos.SetReadOnly(true);
  dbgServicos.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgServicos, kColunasServicos);
  Edicao.TituloServicos = "Tipos de Serviços";
  // The grid's keys act while the record is being edited.
  // A row whose service was just chosen is posted with its checks, so the grid
  // shows it at once.
  auto postaEscolhido = [this] {
    // Acts on a fresh insert alone. A new row still without a service stays open for the user to
    // fill in, and an older row under edit waits for ConfereGravacao, which posts whatever is
    // pending.
    if (cdsProEnc.State() == dsInsert && !TextoCampo(cdsProEnc, "CD_SERVICO").empty()) Edicao.PostaItem();
  };
  // F7 (F1 + 6) brings in a model's items, F8 (F1 + 7) the common procedures; other keys go to
  // Edicao.TeclaItens. Insert and F2 (F1 + 1) also post the row if a service was chosen, and the
  // order of that condition matters: TeclaItens has to run first, since it is what does the work,
  // and the post follows only if it took the key.
  dbgServicos.OnKeyDown = [this, postaEscolhido](TComponent&, int& k, TShiftState) {
    if (!EmEdicao(dmVel().cdsEnc)) return;
    if (k == vk::F1 + 6) IncluiProcedimentosModelo();
    else if (k == vk::F1 + 7) IncluiProcedimentosComuns();
    else if (Edicao.TeclaItens(k) && (k == vk::Insert || k == vk::F1 + 1)) postaEscolhido();
  };
  // Wraps an item action for a button: the action runs only while the header is in edit, and the
  // focus goes back to the grid in either case, so the grid's keys keep working after a click. The
  // action is captured by value because the handlers outlive this constructor.
  auto servicos = [this](auto acao) {
    return [this, acao](TComponent&) {
      if (EmEdicao(dmVel().cdsEnc)) acao();
      dbgServicos.SetFocus();
    };
  };
  sbServ_Incluir.OnClick = servicos([this, postaEscolhido] {
    Edicao.IncluiItem();
    postaEscolhido();
  });
  sbServ_Servico.OnClick = servicos([this, postaEscolhido] {
    Edicao.BuscaServico();
    postaEscolhido();
  });
  // An empty item list has nothing to delete, so the request is dropped before it reaches
  // ExcluiItem.
  sbServ_Excluir.OnClick = servicos([this] {
    if (TemRegistros(cdsProEnc)) Edicao.ExcluiItem();
  });
  sbServ_Modelos.OnClick = servicos([this] { IncluiProcedimentosModelo(); });
  sbServ_MaisComuns.OnClick = servicos([this] { IncluiProcedimentosComuns(); });
  sbEscolher.OnClick = servicos([this] { Edicao.EscolheServicos(); });
  // The guide's one service field: the search for its current row.
  btnBusca_Procedimento.OnClick = [this](TComponent&) {
    if (!EmEdicao(dmVel().cdsEnc)) return;
    dbeCD_SERVICO_E.SetFocus();
    Edicao.BuscaServico();
  };
  // An item refused by its release date or vacancies holds the save until an
  // item is edited again; a service refused for itself does not.
  cdsProEnc.AfterInsert = [this](TDataSet&) { pode_gravar = true; };
  // Starting to edit an item gives the save another chance; whether the item is now acceptable is
  // decided again when it is posted.
  cdsProEnc.AfterEdit = [this](TDataSet&) { pode_gravar = true; };
  // The handler already on the dataset is kept and called from inside the new one. Code that
  // assigns cdsProEnc.BeforePost after this point replaces the wrapper, and a refused item would
  // then no longer hold the save.
  auto postaItem = cdsProEnc.BeforePost;
  cdsProEnc.BeforePost = [postaItem, this](TDataSet& ds) {
    try {
      if (postaItem) postaItem(ds);
    } catch (...) {
      // Tells the two kinds of refusal apart. An inactive service, or one exclusive to another
      // type (CD_ENCAM_EXCLUSIVO 12 in a record of type 7), is a fault of the service itself and
      // leaves pode_gravar as it was. Any other refusal lowers it, and ConfereGravacao then stops
      // the save. The exception goes on in both cases, so the row is not posted.
      const std::string exclusivo = TextoCampo(ds, "CD_ENCAM_EXCLUSIVO"), tipo = TextoCampo(dmVel().cdsEnc, "CD_ENCAM");
      const bool doServico =
          TextoCampo(ds, "FLG_ATIVO") == "N" || (!exclusivo.empty() && !tipo.empty() && exclusivo != tipo);
      if (!doServico) pode_gravar = false;
      throw;
    }
  };

  // Ties one data control to a source and a column. It is generic because edits, date edits,
  // memos, check boxes and combos share the same two setters.
  auto liga = [](auto& c, TDataSource& ds, const char* campo) {
    c.SetDataSource(&ds);
    c.SetDataField(campo);
  };
  struct TLiga {
    TDBEdit* e;
    const char* campo;
  };
  // The guide tab (_E) and the request tab (_S) are bound to the same columns of the same record:
  // CD_ENCAM, for one, feeds both dbeCD_ENCAM_E and dbeCD_ENCAM_S. What is typed on one tab is
  // therefore the value of the other, and the form shows just the tab that fits the record's kind.
  for (auto [e, campo] : {TLiga{&dbeCD_ENCAM_E, "CD_ENCAM"},
                          {&dbeNMATRICULA_E, "NMATRICULA"},
                          {&dbeNOME_E, "NOME"},
                          {&dbeCD_GESTACAO_E, "CD_GESTACAO"},
                          {&dbeCD_MEDICO_E, "CD_MEDICO"},
                          {&dbeMEDICO_E, "MEDICO"},
                          {&dbeCD_UNIDADE_E, "CD_UNIDADE"},
                          {&dbeNOMEFANTASIA_E, "NOMEFANTASIA"},
                          {&dbeCD_ENCA_TIPO_VAGA_E, "CD_ENCA_TIPO_VAGA"},
                          {&dbeDE_ENCA_TIPO_VAGA_E, "DE_ENCA_TIPO_VAGA"},
                          {&dbeHIPOTESE_E, "HIPOTESE"},
                          {&dbeCD_CID_E, "CD_CID"},
                          {&dbeCD_DESTINO_E, "CD_DESTINO"},
                          {&dbeLUGAR_E, "LUGAR"},
                          {&dbeCD_CBO_E, "CD_CBO"},
                          {&dbeDE_CBO_E, "DE_CBO"},
                          {&dbeHORA_AGENDADA_E, "HORA_AGENDADA"},
                          {&dbeMEDICO_AGENDADO_E, "MEDICO_AGENDADO"},
                          {&dbePONTO_REFERENCIA, "PONTO_REFERENCIA"},
                          {&dbeACOMPANHANTE, "ACOMPANHANTE"},
                          {&dbeCD_ENCAM_S, "CD_ENCAM"},
                          {&dbeNMATRICULA_S, "NMATRICULA"},
                          {&dbeNOME_S, "NOME"},
                          {&dbeCD_GESTACAO_S, "CD_GESTACAO"},
                          {&dbeCD_MEDICO_S, "CD_MEDICO"},
                          {&dbeMEDICO_S, "MEDICO"},
                          {&dbeCD_ENCA_TIPO_VAGA_S, "CD_ENCA_TIPO_VAGA"},
                          {&dbeDE_ENCA_TIPO_VAGA_S, "DE_ENCA_TIPO_VAGA"},
                          {&dbeHIPOTESE_S, "HIPOTESE"},
                          {&dbeCD_CID_S, "CD_CID"},
                          {&dbeCD_CID_SEC, "CD_CID_SEC"},
                          {&dbeCD_UNIDADE_S, "CD_UNIDADE"},
                          {&dbeNOMEFANTASIA_S, "NOMEFANTASIA"},
                          {&dbeCD_DESTINO_S, "CD_DESTINO"},
                          {&dbeLUGAR_S, "LUGAR"},
                          {&dbeID_ENCA_STATUS, "ID_ENCA_STATUS"},
                          {&dbeDE_ENCA_STATUS, "DE_ENCA_STATUS"},
                          {&dbeHORA_AGENDADA_H, "HORA_AGENDADA"},
                          {&dbeMEDICO_AGENDADO_H, "MEDICO_AGENDADO"},
                          {&dbeOBS_PACIENTE_AVISO, "OBS_PACIENTE_AVISO"}})
    liga(*e, dsEnc, campo);
  // In the VCL's mask syntax the 1 in the second part keeps the colon in the field's text: 08:30
  // is stored as 08:30, not as 0830.
  for (TDBEdit* e : {&dbeHORA_AGENDADA_E, &dbeHORA_AGENDADA_H}) e->SetEditMask("99:99;1;_");
  for (TDBEdit* e : {&dbeHIPOTESE_E, &dbeHIPOTESE_S, &dbeCD_CID_E, &dbeCD_CID_S, &dbeCD_CID_SEC})
    e->SetCharCase(ecUpperCase);
  // The guide's service is the current row of the item list, not a column of the header. Typing it
  // edits cdsProEnc, so the posting checks of an item hold for a guide as well.
  liga(dbeCD_SERVICO_E, dsProEnc, "CD_SERVICO");
  liga(dbePROCEDIMENTO_E, dsProEnc, "PROCEDIMENTO");
  // The previous request's date, age in days, number and status belong to the item row, so these
  // four fields change as the user moves through the services.
  liga(dbeDT_ULTIMA, dsProEnc, "DT_ULTIMA");
  liga(dbeDIAS, dsProEnc, "DIAS");
  liga(dbeID_ANTERIOR, dsProEnc, "ID_ANTERIOR");
  liga(dbeSTATUS_ANTERIOR, dsProEnc, "STATUS_ANTERIOR");
  for (TDBDateEdit* d : {&dbeDT_GUIA_ENCA_E, &dbeDT_GUIA_ENCA_S}) liga(*d, dsEnc, "DT_GUIA_ENCA");
  for (TDBDateEdit* d : {&dbeDATA_AGENDADA_E, &dbeDATA_AGENDADA_H}) liga(*d, dsEnc, "DATA_AGENDADA");
  liga(dbeDT_PACIENTE_AVISO, dsEnc, "DT_PACIENTE_AVISO");
  liga(dbxFLG_PACIENTE_AVISADO, dsEnc, "FLG_PACIENTE_AVISADO");
  dbxFLG_PACIENTE_AVISADO.ValueChecked = "S";
  dbxFLG_PACIENTE_AVISADO.ValueUnchecked = "N";
  liga(dbeJUSTIFICATIVA_S, dsEncBlob, "JUSTIFICATIVA");
  // HIPOTESE is a column of the header although it is shown in a memo; the other long texts come
  // from cdsEncBlob. ConfereGravacao keeps the same split when it looks for missing values.
  liga(dbmHIPOTESE, dsEnc, "HIPOTESE");
  struct TMemo {
    TDBMemo* m;
    const char* campo;
  };
  for (auto [m, campo] : {TMemo{&dbmRESUMO, "RESUMO"},
                          {&dbmSOLICITACAO, "SOLICITACAO"},
                          {&dbmQUEIXA, "QUEIXA"},
                          {&dbmEXAMES_REALIZADOS, "EXAMES_REALIZADOS"},
                          {&dbmEXAMES_COMPLEMENTARES, "EXAMES_COMPLEMENTARES"},
                          {&dbmCONDUTA, "CONDUTA"},
                          {&dbmJUSTIFICATIVA_E, "JUSTIFICATIVA"}})
    liga(*m, dsEncBlob, campo);
  liga(dbmCOMENTARIO, dsEncHis, "COMENTARIO");
  // One scale combo with its column and its three captions, listed from the first stored code to
  // the last.
  struct TEscala {
    TDBComboBox* c;
    const char* campo;
    std::vector<std::string> itens;
  };
  for (auto& [c, campo, itens] : std::initializer_list<TEscala>{
           {&dbcFLG_RELEVANCIA_EXAME, "FLG_RELEVANCIA_EXAME", {"Seguimento", "Complementar", "Conclusivo"}},
           {&dbcFLG_INJURIA_TECIDUAL, "FLG_INJURIA_TECIDUAL", {"Baixo Risco", "Moderado", "Alto Risco"}},
           {&dbcFLG_COMORBIDADES, "FLG_COMORBIDADES", {"Nenhuma", "1", "2 ou mais"}},
           {&dbcFLG_CRONICIDADE, "FLG_CRONICIDADE", {"Crônica", "Crônica-Ag.", "Aguda"}},
           {&dbcFLG_SINTOMATOLOGIA, "FLG_SINTOMATOLOGIA", {"Leve", "Moderada", "Alta"}},
           {&dbcFLG_MORBIDADE, "FLG_MORBIDADE", {"Baixa", "Média", "Alta"}}}) {
    liga(*c, dsEnc, campo);
    c->SetItems(itens);
    // The captions are display text; the column receives 1, 2 or 3 by position. Moderado in
    // FLG_INJURIA_TECIDUAL is stored as 2. Reordering the captions without their values would
    // change the meaning of records already stored.
    c->Values = {"1", "2", "3"};
    c->SetStyle(csDropDownList);
  }
  // The summary: the record read-only, but for the notice fields.
  for (auto [e, campo] : {TLiga{&dbeDESCRICAO_R, "DESCRICAO"},
                          {&dbeDE_ENCA_TIPO_VAGA_R, "DE_ENCA_TIPO_VAGA"},
                          {&dbeNOME_R, "NOME"},
                          {&dbeMEDICO_R, "MEDICO"},
                          {&dbeNOMEFANTASIA_R, "NOMEFANTASIA"},
                          {&dbePONTO_REFERENCIA_R, "PONTO_REFERENCIA"},
                          {&dbeACOMPANHANTE_R, "ACOMPANHANTE"},
                          {&dbeDE_ENCA_STATUS_R, "DE_ENCA_STATUS"},
                          {&dbeHORA_AGENDADA_R, "HORA_AGENDADA"},
                          {&dbeMEDICO_AGENDADO_R, "MEDICO_AGENDADO"},
                          {&dbeOBS_PACIENTE_AVISO_R, "OBS_PACIENTE_AVISO"}})
    liga(*e, dsEnc, campo);
  // The date fields need a list of their own because TLiga holds a pointer to TDBEdit, and these
  // are date edits.
  for (auto [d, campo] : {std::pair{&dbeDT_GUIA_CADASTRO_R, "DT_GUIA_CADASTRO"},
                          {&dbeDT_GUIA_ENCA_R, "DT_GUIA_ENCA"},
                          {&dbeDATA_AGENDADA_R, "DATA_AGENDADA"},
                          {&dbeDT_PACIENTE_AVISO_R, "DT_PACIENTE_AVISO"}})
    liga(*d, dsEnc, campo);
  liga(dbmRESUMO_R, dsEncBlob, "RESUMO");
  liga(dbmSOLICITACAO_R, dsEncBlob, "SOLICITACAO");
  liga(dbmHIPOTESE_R, dsEnc, "HIPOTESE");
  liga(dbxFLG_PACIENTE_AVISADO_RESUMO, dsEnc, "FLG_PACIENTE_AVISADO");
  dbxFLG_PACIENTE_AVISADO_RESUMO.ValueChecked = "S";
  dbxFLG_PACIENTE_AVISADO_RESUMO.ValueUnchecked = "N";
  dbxFLG_PACIENTE_AVISADO_RESUMO.OnClick = [](TComponent&) {
    TClientDataSet& enc = dmVel().cdsEnc;
    // Ticking the box stamps today's date, but a date already there is kept, so unticking and
    // ticking again does not move the original day. Unticking leaves the date as it is.
    if (!EmEdicao(enc) || TextoCampo(enc, "FLG_PACIENTE_AVISADO") != "S") return;
    TField& desde = enc.FieldByName("DT_PACIENTE_AVISO");
    if (desde.IsNull()) desde.SetAsDateTime(Date());
  };
  // The summary has its own datasets for items and history, filled by MostraResumo. Sorting or
  // moving in its grids leaves cdsProEnc and cdsEncHis, which are open for edit at that moment,
  // where they were.
  dsProc.SetDataSet(&cdsProc);
  dsProc.AutoEdit = false;
  dsHist.SetDataSet(&cdsHist);
  dsHist.AutoEdit = false;
  // Comes from the item query, not from the header, so it shows the value of the row selected in
  // dbgProc.
  liga(dbeDATAAGEND_R, dsProc, "DATAAGEND");
  liga(dbmCOMENTARIO_R, dsHist, "COMENTARIO");
  for (auto [g, ds] : {std::pair{&dbgProc, &dsProc}, {&dbgHist, &dsHist}}) {
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    g->SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  }
  AddColumns(dbgProc, kColunasResumoItens);
  AddColumns(dbgHist, kColunasResumoHistorico);
  // A title sorts its own grid.
  for (auto [g, ds] : {std::pair{&dbgProc, &cdsProc}, {&dbgHist, &cdsHist}}) {
    // Adds the title click to the options set a little earlier instead of replacing them. The
    // handler captures its dataset by value, as a pointer, so each grid sorts its own rows.
    g->SetOptions(g->Options() | dgTitleClick);
    g->OnTitleClick = [ds](TColumn& c) {
      if (TemRegistros(*ds)) ds->SetIndexFieldNames(c.FieldName);
    };
  }

  TdmLista& dl = dmLista();
  // Both lookup combos share the one list in dmLista(). CarregaTiposEncaminhamento refills it per
  // kind, so the list has to match the record's kind whenever either tab is in use.
  for (TDBLookupComboBox* c : {&dblCD_ENCAM_E, &dblCD_ENCAM_S}) {
    liga(*c, dsEnc, "CD_ENCAM");
    c->SetListSource(&dl.dsLisEnc);
    c->KeyField = "CD_ENCAM";
    c->ListField = "DESCRICAO";
  }

  cbPACIENTE_CIENTE.SetItems({"Sim", "Não", "Todos"});
  cbPACIENTE_CIENTE.SetStyle(csDropDownList);
  cbPACIENTE_CIENTE.SetItemIndex(2);
  // The index, not the caption, is stored as a preference and handed to DatasPadraoSolicitacao, so
  // an item may be added at the end but the existing order has to stay.
  cbFiltro_Solicitacao.SetItems({"Mês Atual", "Hoje", "Última Semana", "Em Branco"});
  // With Sim first, ItemIndex() == 0 is the test for yes used throughout the form.
  for (TComboBox* c : {&cbMostrar_Historico, &cbVerificar_Cota, &cbReplicar_Ultimo, &cbLancar_Producao,
                       &cbFiltrar_Agendamento, &cbEscolher_Modelo, &cbUnidadeSolicitanteSADT})
    c->SetItems({"Sim", "Não"});
  cbObrigar_Agendamento.SetItems({"Sim", "Não (Recomendado)"});
  for (TComboBox* c :
       {&cbFiltro_Solicitacao, &cbMostrar_Historico, &cbVerificar_Cota, &cbReplicar_Ultimo, &cbLancar_Producao,
        &cbFiltrar_Agendamento, &cbEscolher_Modelo, &cbObrigar_Agendamento, &cbUnidadeSolicitanteSADT}) {
    c->SetStyle(csDropDownList);
    c->SetItemIndex(1);
    c->Tag = 88;
  }
  // The loop above put all combos on index 1, which here would be Hoje; the month is the starting
  // choice.
  cbFiltro_Solicitacao.SetItemIndex(0);
  // Height 105 shows both filter rows and 55 only the first. A locked unit forces both rows,
  // whatever the setting says. The same rule is applied in CarregaConfiguracao and in
  // btnSalvarParametroClick.
  cbFiltrar_Agendamento.OnChange = [this](TComponent&) {
    pnFiltro.SetHeight(Fixar_Unidade || cbFiltrar_Agendamento.ItemIndex() == 0 ? 105 : 55);
  };

  // Commands.
  btnIncluir.AddItem("Guia de Encaminhamento", [this](TComponent&) { NovaGuia(); });
  btnIncluir.AddItem("Solicitação (SADT)", [this](TComponent&) { NovaSADT(); });
  // The button shows up only when the caller restricted the form to G or S, so the else branch
  // stands for S. With both kinds allowed, btnIncluir offers the choice instead.
  btnNovo.OnClick = [this](TComponent&) {
    if (Trim(Somente_Guias_SADT) == "G") NovaGuia();
    else NovaSADT();
  };
  btnAlterar.OnClick = Handler(this, &TfrmSolicitacoes::btnAlterarClick);
  btnHistorico.OnClick = Handler(this, &TfrmSolicitacoes::btnHistoricoClick);
  btnDuplicar.OnClick = Handler(this, &TfrmSolicitacoes::btnDuplicarClick);
  btnExcluir.OnClick = Handler(this, &TfrmSolicitacoes::btnExcluirClick);
  btnCancelar.OnClick = Handler(this, &TfrmSolicitacoes::btnCancelarClick);
  btnSalvar.OnClick = Handler(this, &TfrmSolicitacoes::btnSalvarClick);
  btnParametros.OnClick = Handler(this, &TfrmSolicitacoes::btnParametrosClick);
  btnSalvarParametro.OnClick = Handler(this, &TfrmSolicitacoes::btnSalvarParametroClick);
  btnBusca_Cotas.OnClick = Handler(this, &TfrmSolicitacoes::btnBusca_CotasClick);
  btnViagem.OnClick = Handler(this, &TfrmSolicitacoes::btnViagemClick);
  // Notices: the shared settings, the sends and the delivery checks.
  btnNotificacao.AddItem("Parâmetros de Envio de Notificação", [this](TComponent&) {
    // The settings tab replaces list and record while it is open, so that no record command can be
    // reached from there.
    tsConf_Notificacao.SetTabVisible(true);
    tsCadastro.SetTabVisible(false);
    tsVisualizar.SetTabVisible(false);
    pgcPrincipal.SetActivePage(&tsConf_Notificacao);
    pnNavegar.SetVisible(false);
    ModoTela(true);
    // Save and Cancel act on a record and none is in edit here. They are switched off after
    // ModoTela, so that the mode change does not have the last word on them, and Sair stays
    // available.
    btnSalvar.SetEnabled(false);
    btnCancelar.SetEnabled(false);
    btnSair.SetEnabled(true);
  });
  btnNotificacao.AddItem("Enviar Notificação para o paciente selecionado", [this](TComponent&) { EnviaNotificacao(false); });
  btnNotificacao.AddItem("Enviar Notificação para todos os pacientes listados",
                         [this](TComponent&) { EnviaNotificacao(true); });
  btnNotificacao.AddItem("Consultar situação do Notificação para o paciente selecionado",
                         [this](TComponent&) { ConsultaNotificacao(false); });
  btnNotificacao.AddItem("Consultar situação do Notificação para todos os pacientes listados",
                         [this](TComponent&) { ConsultaNotificacao(true); });
  // Undoes what the settings command did: the two main tabs come back, the settings tab is hidden
  // and the form returns to viewing.
  btnSalvar_SMS.OnClick = [this](TComponent&) {
    tsCadastro.SetTabVisible(true);
    tsVisualizar.SetTabVisible(true);
    tsConf_Notificacao.SetTabVisible(false);
    pgcPrincipal.SetActivePage(&tsVisualizar);
    Estado(false);
    pnNavegar.SetVisible(ListaComLinha());
    // Runs last and reads the memos after Estado has changed the mode. That works because ModoTela
    // puts both notice texts back once the mode change is through.
    GravaNotificacao();
  };
  for (TButton* b : {&btnSMS, &btnWhatsApp})
    b->OnClick = [](TComponent&) { AbreTela(TPedidoTela{"", "frmNotificacao", 1}, "Notificação"); };
  // The attachments hang on the number of the list's row, so a row has to be selected; a record
  // not yet stored has no number to attach to.
  btnBusca_Incluir_Anexos.OnClick = [this](TComponent&) {
    if (!ListaComLinha()) return;
    AbreTela(TPedidoTela{"", "frmAnexos_Solicitacao", 0}.Com("edGuia", Variant(TextoCampo(cdsLista, "ID_GUIA_ENCA"))),
             "Documentos Anexos");
  };
  btnImprimir.AddItem("Imprimir Guia/Solicitação", [this](TComponent&) { Imprime(0); });
  btnImprimir.AddItem("Imprimir Comprovante", [this](TComponent&) { Imprime(1); });
  btnImprimir.AddItem("Imprimir Listagem", [this](TComponent&) { Imprime(2); });
  // The layouts open over the print module's datasets, read empty.
  btnImprimir.AddItem("Layout de Guias/Solicitações", [](TComponent&) {
    AbreTela(TPedidoTela{"", "dmiSolicitacoesGuias", 2}, "Layout");
  });
  btnLayout.AddItem("Modelos de Guia/SADT", [this](TComponent&) {
    // The current guide is passed if there is one; without a row the models open with no guide
    // given.
    TPedidoTela p{"", "dmiSolicitacoesGuias", 2};
    if (ListaComLinha()) p.Com("GUIA", ValorSolicitacao(cdsLista, "ID_GUIA_ENCA"));
    AbreTela(std::move(p), "Layout");
  });
  btnLayout.AddItem("Modelos de Comprovante", [](TComponent&) {
    AbreTela(TPedidoTela{"", "dmiSolicitacoesGuias", 4}, "Layout");
  });
  // The patient's unbooked referrals, when the item's service was requested before.
  for (TSpeedButton* b : {&btnUltimaGuia, &btnUltimaSADT})
    b->OnClick = [this](TComponent&) {
      // ID_ANTERIOR belongs to the current item: if it is empty, the service has no earlier
      // request and the button does nothing.
      if (TextoCampo(cdsProEnc, "ID_ANTERIOR").empty()) return;
      const Variant paciente = ValorSolicitacao(dmVel().cdsEnc, "NMATRICULA");
      if (paciente.IsNull()) return;
      TfrmMostra_Encaminhamentos& f = frmMostra_Encaminhamentos();
      const std::vector<std::pair<std::string, Variant>> p = {{"NMATRICULA", paciente}};
      // The appended DESC turns the order around, so the text of Get_SQL(3) has to end in its
      // ORDER BY column. SaidaPaciente uses the same query without the suffix. The rows go
      // straight into the other form's dataset, before it is shown.
      dm().cdsGet_Data.OpenSetDataTo(TEncaminhamento.Get_SQL(3) + " DESC", p, f.cdsProcura);
      if (f.cdsProcura.IsEmpty()) return f.Close();
      f.ShowModal();
    };
  btnBusca_Incluir_Historico.OnClick = [this](TComponent&) { IncluiHistorico(); };
  edHistorico.OnKeyDown = [this](TComponent&, int& k, TShiftState) {
    if (k == vk::Return) IncluiHistorico();
  };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  // Enter starts the search only with a number typed; the other filters wait for the search
  // button.
  edID_GUIA_ENCA.OnKeyDown = [this](TComponent&, int& k, TShiftState) {
    if (k == vk::Return && !Trim(edID_GUIA_ENCA.Text()).empty()) Pesquisa();
  };
  for (TEdit* e : {&edID_ENCA_STATUS, &edCD_DESTINO})
    e->OnExit = [this](TComponent&) {
      // While the filter shows a single row, leaving the status or destination field searches by
      // itself. The test reads the panel's height as the sign of that mode, so the 55 here and the
      // 55 set elsewhere have to change together.
      if (pnFiltro.Height() == 55) Pesquisa();
    };
  // Typing the start date copies it into an empty end date, which makes a one-day range. An end
  // date already filled is left alone, also when the start changes later.
  edDT_GUIA_ENCA_DE.OnChange = [this](TComponent&) {
    if (edDT_GUIA_ENCA_DE.Date() > 0 && edDT_GUIA_ENCA_ATE.Date() <= 0) edDT_GUIA_ENCA_ATE.SetDate(edDT_GUIA_ENCA_DE.Date());
  };
  // Filter searches.
  btnPesquisa_Unidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Unidade Saúde", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edCD_UNIDADE);
  };
  btnPesquisa_Tipo.OnClick = [this](TComponent&) {
    // Types no longer active are left out of the filter search; an old code can still be typed by
    // hand.
    PesquisaEditFiltro("Tipo Solic.", "TIPOENCA", "CD_ENCAM", "DESCRICAO", "FLG_ATIVO='S'", edCD_ENCAM);
  };
  btnPesquisa_Destino.OnClick = [this](TComponent&) {
    PesquisaEdit("Destino", "TELEFONES_UTEIS", "CONT", "LUGAR", edCD_DESTINO);
  };
  btnPesquisa_Status.OnClick = [this](TComponent&) {
    PesquisaEdit("Status", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", edID_ENCA_STATUS);
  };
  btnPesquisa_Tipo_Vaga.OnClick = [this](TComponent&) {
    PesquisaEdit("Tipo Vaga", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA", edCD_ENCAM_TIPO_VAGA);
  };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Paciente", 0};
    const TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) edNMATRICULA.SetText(r.Valor("NMATRICULA").AsString());
  };
  // Wraps a cursor move for the navigation buttons and ignores it on an empty list. The move alone
  // is enough: the record and the counter follow through AfterScroll.
  auto navega = [this](auto mover) {
    return [this, mover](TComponent&) {
      if (ListaComLinha()) mover(cdsLista);
    };
  };
  btnPrimeiro.OnClick = navega([](TDataSet& ds) { ds.First(); });
  btnAnterior.OnClick = navega([](TDataSet& ds) { ds.Prior(); });
  btnProximo.OnClick = navega([](TDataSet& ds) { ds.Next(); });
  btnUltimo.OnClick = navega([](TDataSet& ds) { ds.Last(); });

  // Record searches, keys and exits.
  int qual = 0;
  // The position in this list is the number BuscaCampo switches on: btnBusca_Tipo_E is 0,
  // btnBusca_Status is 12, and the last two, 15 and 16, fall into its default. A button inserted
  // in the middle shifts the ones after it and needs the cases renumbered. Each handler captures
  // its number by value as the loop counts up.
  for (TSpeedButton* b :
       {&btnBusca_Tipo_E, &btnBusca_Tipo_S, &btnBusca_Unidade_E, &btnBusca_Unidade_S, &btnBusca_Vaga_E, &btnBusca_Vaga_S,
        &btnBusca_CID_E, &btnBusca_CID_S, &btnBusca_CID_S_Sec, &btnBusca_Local, &btnBusca_Local_S, &btnBusca_CBO,
        &btnBusca_Status, &btnBusca_Medico_E, &btnBusca_Medico_S, &btnBusca_Medico_Agendado_E, &btnBusca_Medico_Agendado_1})
    b->OnClick = [this, q = qual++](TComponent&) { BuscaCampo(q); };
  btnBusca_Paciente_E.OnClick = [this](TComponent&) { BuscaPaciente('E'); };
  btnBusca_Paciente_S.OnClick = [this](TComponent&) { BuscaPaciente('S'); };
  for (TSpeedButton* b : {&sbBuscaGestacao_E, &sbBuscaGestacao_S})
    b->OnClick = [this, b](TComponent&) {
      TClientDataSet& enc = dmVel().cdsEnc;
      // The patient's number travels as the screen's number, the third value of the request. The
      // answer is written only if the record is still in edit, and the focus moves on to the
      // professional even when the search is cancelled.
      TPedidoTela p{"", "frmPesq_Gestacao", StrToIntSeguro(TextoCampo(enc, "NMATRICULA"))};
      const TResultadoTela r = AbreTela(p);
      if (r.ModalResult == mrOk && EmEdicao(enc) && !r.Valor("CD_GESTACAO").IsNull())
        enc.FieldByName("CD_GESTACAO").SetAsString(r.Valor("CD_GESTACAO").AsString());
      (b == &sbBuscaGestacao_E ? dbeCD_MEDICO_E : dbeCD_MEDICO_S).SetFocus();
    };
  dbeCD_ENCAM_E.OnExit = [this](TComponent&) { SaidaTipo('E'); };
  dbeCD_ENCAM_S.OnExit = [this](TComponent&) { SaidaTipo('S'); };
  // The patient's rules run when the field is left. A number set from the search does not pass
  // through here, which is why BuscaPaciente calls SaidaPaciente itself.
  dbeNMATRICULA_E.OnExit = [this](TComponent&) { SaidaPaciente('E'); };
  dbeNMATRICULA_S.OnExit = [this](TComponent&) { SaidaPaciente('S'); };
  for (TDBEdit* e : {&dbeNMATRICULA_E, &dbeNMATRICULA_S})
    e->OnKeyDown = [this, e](TComponent&, int& k, TShiftState) {
      // F4 (F1 + 3) needs a patient in the field; without one there is no history to offer.
      if (k != vk::F1 + 3 || Trim(e->Text()).empty()) return;
      const int paciente = StrToIntSeguro(Trim(e->Text()));
      // The earlier referrals of the patient, repeated into this record.
      try {
        if (e == &dbeNMATRICULA_E) {
          TfrmRepetir_GuiaEnca& f = frmRepetir_GuiaEnca();
          f.TIPO_GUIA = "E";
          f.Origem_Chamada.clear();
          // The repeated items are written into the form's own list, so they appear in its grid
          // and go through its posting checks. All of these properties have to be set before
          // ShowModal, which blocks until the other form closes.
          f.Destino = &cdsProEnc;
          f.Tag = paciente;
          f.ShowModal();
        } else {
          TfrmRepetir_Guia& f = frmRepetir_Guia();
          f.vTipo = "S";
          f.OrigemChamada.clear();
          f.Destino = &cdsProEnc;
          f.Tag = paciente;
          f.ShowModal();
        }
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception&) {
      }
    };
  for (TDBEdit* e : {&dbeHIPOTESE_E, &dbeHIPOTESE_S})
    e->OnKeyDown = [this, e](TComponent&, int& k, TShiftState) { ChaveHipotese(*e, k); };
  // The guide tab has no item grid, so its destination, CBO and service fields answer F7 and F8
  // the way the grid does on the request tab.
  for (TDBEdit* e : {&dbeCD_DESTINO_E, &dbeLUGAR_E, &dbeCD_CBO_E, &dbeDE_CBO_E, &dbeCD_SERVICO_E, &dbePROCEDIMENTO_E})
    e->OnKeyDown = [this](TComponent&, int& k, TShiftState) {
      if (k == vk::F1 + 6) IncluiProcedimentosModelo();
      else if (k == vk::F1 + 7) IncluiProcedimentosComuns();
    };
  dbeDATA_AGENDADA_E.OnKeyDown = [](TComponent&, int& k, TShiftState) {
    TClientDataSet& enc = dmVel().cdsEnc;
    // Escape and Backspace empty the whole date and not one digit: the column becomes null, which
    // is what the checks read as not scheduled.
    if ((k == vk::Escape || k == vk::Back) && EmEdicao(enc)) enc.FieldByName("DATA_AGENDADA").Clear();
  };
  dbeDT_GUIA_ENCA_S.OnKeyDown = [this](TComponent&, int& k, TShiftState) {
    // F11 (F1 + 10) jumps from the request's date straight to the patient, past the type.
    if (k == vk::F1 + 10) dbeNMATRICULA_S.SetFocus();
  };
  // The returned value is not needed here: on a date that is too early ConfereAgendada has already
  // told the user and moved the focus back.
  dbeDATA_AGENDADA_E.OnExit = [this](TComponent&) { ConfereAgendada(dbeDATA_AGENDADA_E); };
  dbeDATA_AGENDADA_H.OnExit = [this](TComponent&) { ConfereAgendada(dbeDATA_AGENDADA_H); };
  dbeCD_DESTINO_E.OnExit = [this](TComponent&) {
    TClientDataSet& enc = dmVel().cdsEnc;
    // The monthly summary appears for information: its answer is not read and the destination
    // stays. It takes quota mode D, a destination and the setting Verificar Cota on Sim; otherwise
    // leaving the field has no effect.
    if (Trim(dm().Cotas_Enca) != "D" || TextoCampo(enc, "CD_DESTINO").empty() || cbVerificar_Cota.ItemIndex() != 0) return;
    TPedidoTela p{"", "frmSolicitacoes_Resumo_Mensal", 0};
    p.Com("pLocal", ValorSolicitacao(enc, "CD_DESTINO")).Com("pDataBase", ValorSolicitacao(enc, "DT_GUIA_ENCA"));
    AbreTela(std::move(p), "Resumo Mensal");
  };
  OnShow = [this](TForm&) { UniFormShow(); };
  // The preferences are stored first, while the combos still hold the user's choices.
  OnClose = [this](TForm&, TCloseAction& a) {
    GravaConfiguracao();
    TdmVel& dv = dmVel();
    // Changes still pending are dropped, not saved. The shared datasets belong to the data modules
    // and not to this form, so they are closed explicitly instead of going away with it. Dependent
    // rows come before the header they belong to.
    for (TClientDataSet* c : {&dv.cdsEncHis, &cdsProEnc, &dv.cdsEncBlob, &dv.cdsEnc, &cdsLista, &dmLista().cdsLisEnc}) {
      if (EmEdicao(*c)) c->Cancel();
      c->Close();
    }
    a = caFree;
  };
}

TfrmSolicitacoes::~TfrmSolicitacoes() = default;

bool TfrmSolicitacoes::ListaComLinha() const { return TemRegistros(cdsLista); }

// Prepares the form each time it is shown: permissions by kind, the caller's filter values, the
// settings and, if a caller passed a sheet, the first search. The order matters, since the
// settings supply default dates that the caller's case then removes.
void TfrmSolicitacoes::UniFormShow() {
  const std::string tipo = Trim(Somente_Guias_SADT);
  // The kind decides under which option name the form is configured and the permissions are read,
  // so a user may have different rights over guides, over requests and over the combined screen.
  const std::string opcao = tipo == "G" ? "Enc_Guias" : tipo == "S" ? "Enc_Solicitacoes" : "Ate_Guia_Encaminhamento";
  btnNovo.SetVisible(tipo == "G" || tipo == "S");
  btnIncluir.SetVisible(!btnNovo.Visible());
  // The sheet and unit given by the caller outlive the form set-up, which empties edits.
  const std::string ficha = edNFICHA.Text(), unidade = edCD_UNIDADE.Text();
  ConfiguraFormulario(*this, opcao);
  AplicaPermissaoBotoes(*this, opcao);
  edNFICHA.SetText(ficha);
  edCD_UNIDADE.SetText(unidade);
  pnNavegar.SetVisible(false);
  for (TTabSheet* t : {&tsParametros, &tsConf_Notificacao, &tsResumo}) t->SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  Estado(false);
  CarregaConfiguracao();
  const bool profissional = !Trim(uMM().Us_Usuario_medico).empty();
  // A user linked to a professional gets Tag 1 on the professional fields and 66 on their search
  // buttons, the same pair AplicaTrava puts on the unit controls when the unit is locked.
  // AbreEdicao then fills that professional into new records.
  for (TDBEdit* e : {&dbeCD_MEDICO_E, &dbeCD_MEDICO_S}) e->Tag = profissional ? 1 : 0;
  for (TSpeedButton* b : {&btnBusca_Medico_E, &btnBusca_Medico_S}) b->Tag = profissional ? 66 : 0;
  // Repeated on purpose: CarregaConfiguracao has just set Fixar_Unidade, which Estado reads to
  // disable the unit, status and scheduling controls. The first call ran before that value was
  // known.
  Estado(false);
  // A caller that passes its Tag and a sheet gets the sheet's referrals at once. The dates are
  // emptied first because CarregaConfiguracao filled in a default period, which would hide the
  // sheet's older or later records.
  if (Tag > 0 && !Trim(edNFICHA.Text()).empty()) {
    edDT_GUIA_ENCA_DE.SetDate(0);
    edDT_GUIA_ENCA_ATE.SetDate(0);
    Pesquisa();
  }
}

// Refills the list of types shared by the lookup combos: variant 6 for E, 7 for S and 4 for
// anything else, such as the T used at start-up. The rest of the form leans on this content:
// SaidaTipo refuses a code that is not in it, and AbreEdicao fills in the type when the list has a
// single row.
void TfrmSolicitacoes::CarregaTiposEncaminhamento(char Tipo) {
  const int variante = Tipo == 'E' ? 6 : Tipo == 'S' ? 7 : 4;
  try {
    CopiaConsulta(dmLista().cdsLisEnc, TTipoenca.Get_SQL(variante), {});
  } catch (const std::exception&) {
    // The list keeps the rows it had.
  }
}

// Loads the settings in three layers: the user's combos, then the municipality's switches, then
// the shared notice texts. The filter height, the lock and the default dates are derived only
// afterwards, because they depend on values from the first two layers.
void TfrmSolicitacoes::CarregaConfiguracao() {
  const std::string tipo = Trim(Somente_Guias_SADT);
  SetCaption(tipo == "G"   ? ".: Guias de Encaminhamento"
             : tipo == "S" ? ".: Solicitações de Serviços (SADT)"
                           : ".: Guias de Encaminhamento e Solicitações (SADT)");
  CarregaTiposEncaminhamento('T');
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecao);
  for (const TPreferenciaSolicitacao& p : kPreferencias) {
    TComboBox& c = this->*p.combo;
    // A stored index is checked against the combo's present items. With two items, a stored 5
    // gives the default and not an empty combo, so shortening a list of choices does not break
    // older preferences.
    const int i = StrToIntSeguro(d.GetPreferencia(p.chave, std::to_string(p.padrao)));
    c.SetItemIndex(i >= 0 && i < static_cast<int>(c.Items().size()) ? i : p.padrao);
  }
  d.FechaPreferencias();
  // The choice of model makes sense only where both kinds can be created, so it is hidden when the
  // form is restricted to one.
  cbEscolher_Modelo.SetVisible(tipo.empty());
  lbEscolher_Modelo.SetVisible(tipo.empty());
  // All five values are copied into strings before the dataset is closed; TextoCampo has no row to
  // read after that.
  TClientDataSet& m = LeConsulta(TDadosMunicipios.Get_SQL(1), {});
  const std::string inicial = TextoCampo(m, "ID_ENCA_STATUS_INICIAL"),
                    inicialSadt = TextoCampo(m, "ID_ENCA_STATUS_INICIAL_SADT"), unidade = TextoCampo(m, "FLG_GUIA_UNIDADE"),
                    regulacao = TextoCampo(m, "FLG_GUIA_REGULACAO"), obriga = TextoCampo(m, "FLG_OBRIGA_AGENDA_GUIA");
  m.Close();
  // One configured initial status, for guides or for requests, is enough. It hides the status tab
  // while a new record is typed in.
  Tem_Status_Inicial = !inicial.empty() || !inicialSadt.empty();
  // The switch suggests the user's unit as a filter, but a unit handed over by the caller comes
  // first, which is why the edit is tested for being empty.
  if (unidade == "S" && Trim(edCD_UNIDADE.Text()).empty()) {
    TClientDataSet& ua = d.cdsUA;
    if (TemRegistros(ua)) edCD_UNIDADE.SetText(TextoCampo(ua, "CD_UNIDADE"));
  }
  // Only the regulation switch locks; the unit switch fills the filter alone.
  Fixar_Unidade = regulacao == "S";
  CarregaNotificacao();
  pnFiltro.SetHeight(regulacao == "S" || cbFiltrar_Agendamento.ItemIndex() == 0 ? 105 : 55);
  cbObrigar_Agendamento.SetItemIndex(obriga == "S" ? 0 : 1);
  AplicaTrava();
  // The period comes from the setting's index and today's date. A caller that passes a sheet
  // clears both edits again in UniFormShow.
  const TDatasSolicitacao datas = DatasPadraoSolicitacao(cbFiltro_Solicitacao.ItemIndex(), Date());
  edDT_GUIA_ENCA_DE.SetDate(datas.De);
  edDT_GUIA_ENCA_ATE.SetDate(datas.Ate);
}

// The lock holds the unit filter, both requesting units and the status and
// scheduling panels: disabled controls, whose events the session refuses.
void TfrmSolicitacoes::AplicaTrava() {
  const bool livre = !Fixar_Unidade;
  for (TControl* c : std::initializer_list<TControl*>{&edCD_UNIDADE, &btnPesquisa_Unidade, &pnAgendamento, &pnSituacao})
    c->SetEnabled(livre);
  // The record's unit fields are marked by Tag, while the filter and the panels above are disabled
  // directly. Estado also disables these fields themselves while the lock holds.
  for (TDBEdit* e : {&dbeCD_UNIDADE_E, &dbeCD_UNIDADE_S}) e->Tag = livre ? 0 : 1;
  for (TSpeedButton* b : {&btnBusca_Unidade_E, &btnBusca_Unidade_S}) b->Tag = livre ? 0 : 66;
  // Unlocked, the filter gets back the Tag 3 it has in kLayout, shared with the other filter
  // fields.
  edCD_UNIDADE.Tag = livre ? 3 : 66;
}

// Writes the combos of kPreferencias under the current user, changed or not. It runs when the form
// closes; leaving the settings tab applies the choices to the screen but does not store them. The
// section is loaded first, then the values are set, and GravaPreferencias writes them together.
void TfrmSolicitacoes::GravaConfiguracao() {
  Tdm& d = dm();
  const int usuario = UsuarioAtualSessao();
  d.CarregaPreferencias(usuario, kSecao);
  for (const TPreferenciaSolicitacao& p : kPreferencias)
    d.SetPreferencia(p.chave, std::to_string((this->*p.combo).ItemIndex()), kSecao, usuario);
  d.GravaPreferencias();
}

// The screen's state; the notice texts are settings, not record fields, and keep
// what they hold.
void TfrmSolicitacoes::ModoTela(bool Edicao) {
  const std::string guia = mmMensagemGuia.Text(), sadt = mmMensagemSADT.Text();
  if (Edicao) ModoEdicao(*this);
  else ModoConsulta(*this);
  mmMensagemGuia.SetText(guia);
  mmMensagemSADT.SetText(sadt);
}

// The full switch between viewing and editing. ModoTela sets the general mode; the unit panels and
// the lock are applied after it, because the mode change would otherwise decide over the controls
// the lock has to keep disabled. The navigation panel is hidden in edit, as the record would not
// follow a move of the list then.
void TfrmSolicitacoes::Estado(bool Edicao) {
  ModoTela(Edicao);
  if (Edicao) pnNavegar.SetVisible(false);
  // The requesting unit can be changed only when the form's Tag is 0. Opened by a caller with
  // another Tag, the unit panels stay disabled, and with them the unit the caller may have handed
  // over.
  const bool menu = Tag == 0;
  pnGuia_Unidade.SetEnabled(menu);
  pnSADT_Unidade.SetEnabled(menu);
  if (Fixar_Unidade) {
    for (TControl* c :
         std::initializer_list<TControl*>{&edCD_UNIDADE, &btnPesquisa_Unidade, &pnAgendamento, &pnSituacao, &dbeCD_UNIDADE_E,
                                          &dbeCD_UNIDADE_S, &btnBusca_Unidade_E, &btnBusca_Unidade_S})
      c->SetEnabled(false);
  }
}

// Collects the filter, has it checked and turned into SQL, and reopens the list with sort order
// and position kept. The other commands also end here whenever the list has to reflect something
// just stored, deleted or sent.
void TfrmSolicitacoes::Pesquisa() {
  TFiltroSolicitacoes f;
  f.Codigo = edID_GUIA_ENCA.Text();
  f.SolicitacaoDe = TextoData(edDT_GUIA_ENCA_DE);
  f.SolicitacaoAte = TextoData(edDT_GUIA_ENCA_ATE);
  f.LiberacaoDe = TextoData(edDATAAGEND_DE);
  f.LiberacaoAte = TextoData(edDATAAGEND_ATE);
  f.AgendamentoDe = TextoData(edDATA_AGENDADA_DE);
  f.AgendamentoAte = TextoData(edDATA_AGENDADA_ATE);
  f.Paciente = edNMATRICULA.Text();
  f.Status = edID_ENCA_STATUS.Text();
  f.Tipo = edCD_ENCAM.Text();
  f.Unidade = edCD_UNIDADE.Text();
  f.Ficha = edNFICHA.Text();
  f.Destino = edCD_DESTINO.Text();
  f.TipoVaga = edCD_ENCAM_TIPO_VAGA.Text();
  // The search expects words, not positions; an index other than 0 or 1 counts as no restriction.
  f.Ciente = cbPACIENTE_CIENTE.ItemIndex() == 0 ? "Sim" : cbPACIENTE_CIENTE.ItemIndex() == 1 ? "Não" : "Todos";
  f.Somente = Somente_Guias_SADT;
  const TPesquisaSolicitacoes p = PesquisaSolicitacoes(f);
  // A refused filter leaves the list as it was. The search names the field at fault, which is
  // looked up by component name; if no control has that name, the message stands alone.
  if (!p.Valida) {
    Mensagem(p.Mensagem, 1);
    if (TControl* c = dynamic_cast<TControl*>(FindComponent(p.Foco))) c->SetFocus();
    return;
  }
  // Position and index name are taken before Close, since both are gone with the old rows.
  const int posicao = GuardaPosicao(cdsLista);
  // The sort chosen stays: every search gives the same columns, so their indexes too.
  const std::string indice = cdsLista.IndexName();
  cdsLista.Close();
  std::vector<std::pair<std::string, Variant>> parametros(p.Consulta.Parametros.begin(), p.Consulta.Parametros.end());
  dm().cdsGet_Data.OpenSetDataTo(p.Consulta.SQL, parametros, cdsLista);
  // The reopened list needs its indexes built again before the remembered one can be chosen. The
  // position is restored last, as it counts along the sorted order.
  CriaIndicesOrdenacao(cdsLista);
  if (!indice.empty()) cdsLista.SetIndexName(indice);
  dbgLista.SetFocus();
  RestauraPosicao(cdsLista, posicao);
  pnNavegar.SetVisible(ListaComLinha());
  // The explicit load covers the case in which reopening and repositioning did not end in a scroll
  // on the final row.
  if (ListaComLinha()) CarregaRegistro();
  else {
    ContadorRegistros(cdsLista, lblRegistro);
    TdmVel& v = dmVel();
    // With no row found, the record datasets are closed; otherwise the record tab would go on
    // showing the referral of the previous search.
    for (TClientDataSet* c : {&v.cdsEncHis, &cdsProEnc, &v.cdsEncBlob, &v.cdsEnc}) c->Close();
  }
}

// Loads the record of the list's current row: header, texts, items and history by the same
// ID_GUIA_ENCA, then the tabs and the list of types for its kind. It is called on each scroll of
// the list, so it has to be harmless when nothing should be loaded.
void TfrmSolicitacoes::CarregaRegistro() {
  if (!ListaComLinha()) return;
  TdmVel& v = dmVel();
  // A record in edit is not replaced: reopening the datasets here would throw away what the user
  // has typed. It is also why a command has to close or cancel the record before it expects the
  // list's row to be loaded.
  if (EmEdicao(v.cdsEnc)) return;
  ContadorRegistros(cdsLista, lblRegistro);
  pnSADTHistorico.SetVisible(false);
  const Variant id = cdsLista.FieldByName("ID_GUIA_ENCA").Value();
  AbreConsultaDuasVezes(v.cdsEnc, TEncaminhamento.Get_SQL(2), {{"ID_GUIA_ENCA", id}});
  AbreConsultaDuasVezes(v.cdsEncBlob, TEncaminhamento_blob.Get_SQL(2), {{"ID_GUIA_ENCA", id}});
  AbreConsultaDuasVezes(cdsProEnc, TEnca_proced.Get_SQL(2), {{"ID_GUIA_ENCA", id}});
  AbreConsulta(v.cdsEncHis, TEnca_historico.Get_SQL(3), {{"ID_GUIA_ENCA", id}});
  // Anything but S, null included, is treated as a guide.
  const char tipo = TextoCampo(cdsLista, "FLG_TIPO") == "S" ? 'S' : 'E';
  MostraDetalhe(tipo);
  CarregaTiposEncaminhamento(tipo);
}

// Exactly one of the two detail tabs is visible. The front page is changed only if the record tab
// is being looked at, so moving through the list on the Visualizar tab does not pull pages
// forward.
void TfrmSolicitacoes::MostraDetalhe(char Tipo) {
  tsDetalhe_SADT.SetTabVisible(Tipo == 'S');
  tsDetalhe_Guia.SetTabVisible(Tipo != 'S');
  if (pgcPrincipal.ActivePage() == &tsCadastro) {
    pgcDetalhe.SetActivePage(Tipo == 'S' ? &tsDetalhe_SADT : &tsDetalhe_Guia);
    pgcGuia.SetActivePage(&tsGuia_Geral);
  }
}

// Opens the four record datasets without a key and starts a header and its first item. Texts and
// history get no row yet. Both flags are reset: no stored values exist to compare with, and an
// item refused in an earlier record must not hold this one.
void TfrmSolicitacoes::AbreVazios() {
  TdmVel& v = dmVel();
  temGravados_ = false;
  pode_gravar = true;
  AbreConsultaDuasVezes(v.cdsEnc, TEncaminhamento.Get_SQL(1), {});
  AbreConsulta(v.cdsEncBlob, TEncaminhamento_blob.Get_SQL(1), {});
  AbreConsultaDuasVezes(cdsProEnc, TEnca_proced.Get_SQL(1), {});
  AbreConsulta(v.cdsEncHis, TEnca_historico.Get_SQL(1), {});
  v.cdsEnc.Append();
  cdsProEnc.Append();
}

// Copies the caller's values into the new record. A null in Origem is skipped, so whatever the
// append put into the column stays.
void TfrmSolicitacoes::PreencheOrigem(char Tipo) {
  TClientDataSet& enc = dmVel().cdsEnc;
  const TCopiaOrigem copia = CopiaOrigemSolicitacao(Tag, Tipo);
  auto valor = [this](std::string_view coluna) -> const Variant& {
    if (coluna == "DATA") return Origem.Data;
    if (coluna == "NMATRICULA") return Origem.Paciente;
    if (coluna == "CD_MEDICO") return Origem.Medico;
    if (coluna == "CD_UNIDADE") return Origem.Unidade;
    // The last of the five names CopiaOrigemSolicitacao can give is NFICHA, so it needs no test.
    // References are returned to avoid copying the Variants, and they stay valid because they
    // point at members of the form.
    return Origem.Ficha;
  };
  for (auto [coluna, campo] : copia.Campos)
    if (const Variant& x = valor(coluna); !x.IsNull()) enc.FieldByName(campo).SetValue(x);
  if (copia.SaidaPaciente) SaidaPaciente('S');
}

// Starts a guide. The datasets are opened first and the guide types loaded before AbreEdicao,
// which reads that list to fill in a single type. The tabs come at the end, when the record is
// ready to be shown.
void TfrmSolicitacoes::NovaGuia() {
  try {
    pnGuiaHistorico.SetVisible(true);
    AbreVazios();
    CarregaTiposEncaminhamento('E');
    PreencheOrigem('E');
    lbStatus.SetCaption("Incluindo Guia de Encaminhamento");
    AbreEdicao();
    tsDetalhe_Guia.SetTabVisible(true);
    tsDetalhe_SADT.SetTabVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcDetalhe.SetActivePage(&tsDetalhe_Guia);
    pgcGuia.SetActivePage(&tsGuia_Geral);
    // A configured initial status leaves nothing to choose on the status tab, so the tab is hidden
    // during the insert. btnAlterarClick shows it again.
    tsDetalhe_Historico.SetTabVisible(!Tem_Status_Inicial);
    // Tag 1 marks an insert. btnSalvarClick reads it to tell the new number and to put it into the
    // filter; the commands that open a stored record set it to 0.
    btnSalvar.Tag = 1;
    pnHistorico.SetVisible(true);
    dbeDT_GUIA_ENCA_E.SetFocus();
  } catch (const EAbort&) {
    // EAbort is the VCL's silent cancel and passes through without a message. Other exceptions are
    // told to the user here and end the command.
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível incluir registro!", 0);
  }
}

// Starts a request with the same steps as NovaGuia, but with the request types, the request tab
// and, by setting, without a requesting unit.
void TfrmSolicitacoes::NovaSADT() {
  try {
    pnSADTHistorico.SetVisible(true);
    AbreVazios();
    CarregaTiposEncaminhamento('S');
    PreencheOrigem('S');
    AbreEdicao();
    tsDetalhe_Historico.SetTabVisible(!Tem_Status_Inicial);
    // With this setting on Sim the unit starts empty, so the user has to enter the one that really
    // asked. It comes after PreencheOrigem, because the unit copied from the caller would
    // otherwise fill the field again.
    if (cbUnidadeSolicitanteSADT.ItemIndex() == 0) dmVel().cdsEnc.FieldByName("CD_UNIDADE").Clear();
    lbStatus.SetCaption("Incluindo SADT");
    tsDetalhe_SADT.SetTabVisible(true);
    tsDetalhe_Guia.SetTabVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcDetalhe.SetActivePage(&tsDetalhe_SADT);
    // A new request is an insert, whatever the command before it.
    btnSalvar.Tag = 1;
    pnHistorico.SetVisible(true);
    dbeDT_GUIA_ENCA_S.SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível incluir registro!", 0);
  }
}

// The linked professional, the single type of the kind, the edit state.
void TfrmSolicitacoes::AbreEdicao() {
  TClientDataSet& enc = dmVel().cdsEnc;
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  if (medico.empty()) enc.FieldByName("CD_MEDICO").Clear();
  else enc.FieldByName("CD_MEDICO").SetAsString(medico);
  TClientDataSet& tipos = dmLista().cdsLisEnc;
  // A single type leaves nothing to choose and is filled in. With two or more, or with the list
  // closed, the field is left to the user. The list has to be the one of the record's kind, so
  // CarregaTiposEncaminhamento comes before this method.
  if (tipos.Active() && tipos.RecordCount() == 1) {
    tipos.First();
    enc.FieldByName("CD_ENCAM").SetValue(tipos.FieldByName("CD_ENCAM").Value());
  }
  Estado(true);
  pnNavegar.SetVisible(false);
}

// Puts the loaded record in edit, then decides what to show: the record tabs, or the summary if
// the referral is already resolved.
void TfrmSolicitacoes::btnAlterarClick() {
  TdmVel& v = dmVel();
  if (!TemRegistros(v.cdsEnc)) return Mensagem("Nenhum registro foi selecionado!", 2);
  try {
    // The values are photographed before the first change, so that the save can write into the
    // history what differs. Taken after Edit and some typing, the comparison would come out equal.
    GuardaGravados();
    v.cdsEnc.Edit();
    // Texts and items go into edit only if they have a row. In the VCL, Edit on an empty dataset
    // starts an insert, which would leave a blank row pending here.
    if (TemRegistros(v.cdsEncBlob)) v.cdsEncBlob.Edit();
    if (TemRegistros(cdsProEnc)) cdsProEnc.Edit();
    Estado(true);
    pnNavegar.SetVisible(false);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return Mensagem("Impossivel alterar registro!", 0);
  }
  // The question comes after the record is in edit because the summary needs that state: its
  // notice fields write to the same header. Refusing therefore has to cancel, not just return.
  if (SolicitacaoResolvida(ValorSolicitacao(cdsLista, "CD_AGENDA"), ValorSolicitacao(cdsLista, "FLG_REGULADO"), {}, false)) {
    if (MensagemConfirmacao("Esta solicitação já foi resolvida. Deseja visualizar o resumo?", mtConfirmation, mbYesNo) !=
        mrYes)
      return btnCancelarClick();
    // The summary is read-only but for the notice: the change flag is cleared.
    btnSalvar.Tag = 0;
    return MostraResumo();
  }
  btnSalvar.Tag = 0;
  tsDetalhe_Historico.SetTabVisible(true);
  pnHistorico.SetVisible(true);
  const bool sadt = TextoCampo(v.cdsEnc, "FLG_TIPO") == "S";
  std::string status = (sadt ? "Alterando SADT " : "Alterando Guia ") + TextoCampo(v.cdsEnc, "ID_GUIA_ENCA");
  // A copy of a regulated referral shows where it came from: guide 120 made out of 98 reads
  // Alterando Guia 120 - Origem 98.
  if (!TextoCampo(v.cdsEnc, "ID_GUIA_ANTERIOR").empty()) status += " - Origem " + TextoCampo(v.cdsEnc, "ID_GUIA_ANTERIOR");
  lbStatus.SetCaption(status);
  tsDetalhe_SADT.SetTabVisible(sadt);
  tsDetalhe_Guia.SetTabVisible(!sadt);
  pgcPrincipal.SetActivePage(&tsCadastro);
  pgcDetalhe.SetActivePage(sadt ? &tsDetalhe_SADT : &tsDetalhe_Guia);
  pgcGuia.SetActivePage(&tsGuia_Geral);
  (sadt ? dbeDT_GUIA_ENCA_S : dbeDT_GUIA_ENCA_E).SetFocus();
}

// Opens the record on its status and history tab. Unlike btnAlterarClick, a blocked referral also
// counts as resolved here, and a confirmed one opens with the status tab alone instead of the
// summary.
void TfrmSolicitacoes::btnHistoricoClick() {
  TdmVel& v = dmVel();
  if (!TemRegistros(v.cdsEnc)) return Mensagem("Nenhum registro foi selecionado!", 2);
  try {
    GuardaGravados();
    v.cdsEnc.Edit();
    if (TemRegistros(v.cdsEncBlob)) v.cdsEncBlob.Edit();
    if (TemRegistros(cdsProEnc)) cdsProEnc.Edit();
    Estado(true);
    pnNavegar.SetVisible(false);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return Mensagem("Impossivel alterar registro!", 0);
  }
  const bool sadt = TextoCampo(v.cdsEnc, "FLG_TIPO") == "S";
  const std::string status = (sadt ? "Alterando SADT " : "Alterando Guia ") + TextoCampo(v.cdsEnc, "ID_GUIA_ENCA");
  if (!SolicitacaoResolvida(ValorSolicitacao(cdsLista, "CD_AGENDA"), ValorSolicitacao(cdsLista, "FLG_REGULADO"),
                            ValorSolicitacao(cdsLista, "FLG_BLOQUEAR"), true)) {
    lbStatus.SetCaption(status);
    tsDetalhe_SADT.SetTabVisible(sadt);
    tsDetalhe_Guia.SetTabVisible(!sadt);
    CarregaTiposEncaminhamento(sadt ? 'S' : 'E');
    pgcPrincipal.SetActivePage(&tsCadastro);
    // The patient's rules run again, so that the patient's data, the pregnancy fields and the last
    // guide of the type are up to date when the user turns to the record tab.
    SaidaPaciente(sadt ? 'S' : 'E');
    (sadt ? dbeNMATRICULA_S : dbeNMATRICULA_E).SetFocus();
  } else {
    // "Não" leaves nothing half-open: the record goes back as it was stored.
    if (MensagemConfirmacao("Esta solicitação já foi resolvida. Deseja alterar a situação mesmo assim?", mtConfirmation,
                            mbYesNo) != mrYes)
      return btnCancelarClick();
    // With both detail tabs hidden, just the situation of a resolved referral can be changed.
    // FocaCampo allows for this: it gives its message and leaves the focus alone when the tab it
    // wants is hidden.
    tsDetalhe_SADT.SetTabVisible(false);
    tsDetalhe_Guia.SetTabVisible(false);
    lbStatus.SetCaption(status);
    pgcPrincipal.SetActivePage(&tsCadastro);
  }
  btnSalvar.Tag = 0;
  tsDetalhe_Historico.SetTabVisible(true);
  pgcDetalhe.SetActivePage(&tsDetalhe_Historico);
  pnHistorico.SetVisible(true);
}

// Makes a new record out of the list's current one. A regulated referral is copied with its texts,
// scales and items and keeps a link to its source; any other gives only its main header fields and
// an empty item.
void TfrmSolicitacoes::btnDuplicarClick() {
  if (!ListaComLinha()) return Mensagem("Selecione primeiramente uma guia/solicitação!", 2);
  const Variant origem = cdsLista.FieldByName("ID_GUIA_ENCA").Value();
  const bool regulado = TextoCampo(cdsLista, "FLG_REGULADO") == "S";
  if (regulado) {
    // A regulated referral may be copied once. The copy carries the source's number in
    // ID_GUIA_ANTERIOR, so one row with that number is proof enough.
    TClientDataSet& g = LeConsulta("SELECT FIRST 1 ID_GUIA_ENCA FROM ENCAMINHAMENTO WHERE ID_GUIA_ANTERIOR = :ID_GUIA_ENCA",
                                   {{"ID_GUIA_ENCA", origem}});
    const std::string copia = g.IsEmpty() ? std::string() : TextoCampo(g, "ID_GUIA_ENCA");
    g.Close();
    if (!copia.empty())
      return Mensagem(
          "Essa solicitação já foi duplicada anteriormente [ código " + copia + " ] e não pode ser duplicada novamente!", 2);
  }
  // The source is read whole before the datasets are reopened.
  struct TItem {
    Variant comum, servico, obs;
  };
  std::vector<std::pair<std::string, Variant>> cabecalho;
  for (const char* c : {"CD_ENCAM", "CD_CBO", "CD_ENCA_TIPO_VAGA", "NMATRICULA", "CD_GESTACAO", "CD_MEDICO", "CD_UNIDADE",
                        "CD_DESTINO", "HIPOTESE", "CD_CID"})
    cabecalho.emplace_back(c, ValorSolicitacao(cdsLista, c));
  std::vector<std::pair<std::string, Variant>> textos;
  std::vector<TItem> itens;
  // The rest of the header, the texts and the items are read for a regulated source alone.
  if (regulado) {
    for (const char* c : {"PONTO_REFERENCIA", "ACOMPANHANTE", "FLG_RELEVANCIA_EXAME", "FLG_INJURIA_TECIDUAL",
                          "FLG_COMORBIDADES", "FLG_CRONICIDADE", "FLG_SINTOMATOLOGIA", "FLG_MORBIDADE"})
      cabecalho.emplace_back(c, ValorSolicitacao(cdsLista, c));
    TClientDataSet& b = LeConsulta(TEncaminhamento_blob.Get_SQL(2), {{"ID_GUIA_ENCA", origem}});
    if (!b.IsEmpty())
      for (const char* c :
           {"RESUMO", "SOLICITACAO", "QUEIXA", "EXAMES_REALIZADOS", "EXAMES_COMPLEMENTARES", "CONDUTA", "JUSTIFICATIVA"})
        textos.emplace_back(c, ValorSolicitacao(b, c));
    b.Close();
    TClientDataSet& p = LeConsulta(TEnca_proced.Get_SQL(6) + " ORDER BY P.ID_ITEM", {{"ID_GUIA_ENCA", origem}});
    for (p.First(); !p.Eof(); p.Next()) itens.push_back({Variant(), p.FieldByName("CD_SERVICO").Value(), Variant()});
    p.Close();
    // The shared item query supplies the service, this one the common procedure and the note. The
    // rows are paired by position: both are sorted by ID_ITEM, so the second row here belongs to
    // itens[1]. The loop stops at the shorter of the two.
    TClientDataSet& x =
        LeConsulta("SELECT ID_COMUM, OBS_SERVICO FROM ENCA_PROCED WHERE ID_GUIA_ENCA = :ID_GUIA_ENCA ORDER BY ID_ITEM",
                   {{"ID_GUIA_ENCA", origem}});
    size_t i = 0;
    for (x.First(); !x.Eof() && i < itens.size(); x.Next(), ++i) {
      itens[i].comum = x.FieldByName("ID_COMUM").Value();
      itens[i].obs = x.FieldByName("OBS_SERVICO").Value();
    }
    x.Close();
  }
  const char tipo = TextoCampo(cdsLista, "FLG_TIPO") == "S" ? 'S' : 'E';
  TdmVel& v = dmVel();
  // The copy is a new record: there is nothing stored to compare with, and an older refusal does
  // not count.
  temGravados_ = false;
  pode_gravar = true;
  try {
    tsDetalhe_Guia.SetTabVisible(true);
    tsDetalhe_SADT.SetTabVisible(true);
    Estado(true);
    pnNavegar.SetVisible(false);
    AbreConsultaDuasVezes(v.cdsEnc, TEncaminhamento.Get_SQL(1), {});
    AbreConsulta(v.cdsEncBlob, TEncaminhamento_blob.Get_SQL(1), {});
    AbreConsultaDuasVezes(cdsProEnc, TEnca_proced.Get_SQL(1), {});
    v.cdsEnc.Append();
    cdsProEnc.Append();
    CarregaTiposEncaminhamento(tipo);
    // The link that the check at the top looks for the next time somebody tries to duplicate the
    // same source.
    if (regulado) v.cdsEnc.FieldByName("ID_GUIA_ANTERIOR").SetValue(origem);
    for (auto& [c, x] : cabecalho)
      if (TField* f = v.cdsEnc.FindField(c)) f->SetValue(x);
    // A row for the texts is started only if the source had one. Without it the dataset stays out
    // of edit and the save does not post it.
    if (!textos.empty()) {
      v.cdsEncBlob.Append();
      for (auto& [c, x] : textos) v.cdsEncBlob.FieldByName(c).SetValue(x);
    }
    // Copied rows take the list's own numbers: the first row, appended when the
    // list opened, is the first copy.
    bool primeira = true;
    // With three items the first fills the row appended above and two more are appended, so no
    // empty row is left in front. Without items that first row stays pending and blank for the
    // user.
    for (const TItem& i : itens) {
      if (!primeira) cdsProEnc.Append();
      primeira = false;
      cdsProEnc.FieldByName("CD_SERVICO").SetValue(i.servico);
      if (!i.comum.IsNull()) cdsProEnc.FieldByName("ID_COMUM").SetValue(i.comum);
      if (!i.obs.IsNull()) cdsProEnc.FieldByName("OBS_SERVICO").SetValue(i.obs);
      // Each copied item passes the same checks as one typed by hand. A service refused today
      // raises here, which ends the copy with the message below.
      cdsProEnc.Post();
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível incluir registros!", 2);
    throw;
  }
  // The history is opened empty: the source's events stay with the source.
  AbreConsulta(v.cdsEncHis, TEnca_historico.Get_SQL(1), {});
  tsDetalhe_Historico.SetTabVisible(true);
  // A copy is stored as an insert, so the save will tell its new number.
  btnSalvar.Tag = 1;
  pnHistorico.SetVisible(true);
  const bool sadt = tipo == 'S';
  lbStatus.SetCaption(regulado ? (sadt ? "Duplicando SADT Regulada" : "Duplicando Guia Regulada")
                               : (sadt ? "Incluindo SADT" : "Incluindo Guia de Encaminhamento"));
  tsDetalhe_SADT.SetTabVisible(sadt);
  tsDetalhe_Guia.SetTabVisible(!sadt);
  pgcPrincipal.SetActivePage(&tsCadastro);
  pgcDetalhe.SetActivePage(sadt ? &tsDetalhe_SADT : &tsDetalhe_Guia);
  pgcGuia.SetActivePage(&tsGuia_Geral);
  (sadt ? dbeDT_GUIA_ENCA_S : dbeDT_GUIA_ENCA_E).SetFocus();
}

// Deletes the loaded referral after a confirmation that names its number, then searches again so
// that the list loses the row.
void TfrmSolicitacoes::btnExcluirClick() {
  TdmVel& v = dmVel();
  if (!TemRegistros(v.cdsEnc)) return Mensagem("Nenhum registro foi selecionado!", 2);
  const std::string id = TextoCampo(v.cdsEnc, "ID_GUIA_ENCA");
  if (MensagemConfirmacao("Deseja excluir o encaminhamento/SADT nº " + id + " ?", mtConfirmation, mbYesNo) != mrYes) return;
  // Both ways of failing end in the same message: a count of errors returned by the module, or an
  // exception, which is counted as one.
  int erros = 0;
  try {
    erros = v.ExcluiEncaminhamento(v.cdsEnc.FieldByName("ID_GUIA_ENCA").AsLargeInt());
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    erros = 1;
  }
  if (erros != 0) return Mensagem("Impossível excluir este registro!", 0);
  Pesquisa();
}

// Drops what is pending in the four record datasets and shows the stored record again. It also
// serves as the way back when the user declines the question about a resolved referral, since the
// record is already in edit by then.
void TfrmSolicitacoes::btnCancelarClick() {
  TdmVel& v = dmVel();
  temGravados_ = false;
  pode_gravar = true;
  // Closing the header takes it out of edit, and CarregaRegistro depends on that: it refuses to
  // load while cdsEnc is being edited.
  for (TClientDataSet* c : {&v.cdsEnc, &v.cdsEncBlob, &cdsProEnc, &v.cdsEncHis}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
  pgcPrincipal.SetActivePage(&tsCadastro);
  lbStatus.SetCaption("");
  Estado(false);
  // A list that was never opened has no row to return to, as when a caller starts a new record at
  // once; the record tab then stays empty.
  if (!cdsLista.Active()) {
    pnNavegar.SetVisible(false);
    return;
  }
  pnNavegar.SetVisible(ListaComLinha());
  // Reads the record from the database again, so the user sees what is stored and not what was
  // typed.
  if (ListaComLinha()) CarregaRegistro();
}

namespace {

// Null equals only null, so a value filled in or emptied counts as a change. Two values are
// compared as text, which makes the number 5 and the text 5 the same.
bool MesmoValor(const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
  return a.AsString() == b.AsString();
}
// The day alone, without the time, and an empty text for null. It serves both for comparing and
// for the wording of the line.
std::string DataHistorico(const Variant& v) {
  return v.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", v.AsDateTime());
}

}  // namespace

// Compares the stored values (G) with the current ones (A) and words one history line per change.
// A change from status Aguardando to Autorizado gives: Alterou status de Aguardando para
// Autorizado. Vacancy and status need both descriptions, so a first status set on a record without
// one gives no line. Schedule and professional are written even when the old side is empty. The
// notice gives a line only on going from null to S.
std::vector<std::string> HistoricoAutomatico(const TValoresHistorico& G, const TValoresHistorico& A) {
  std::vector<std::string> r;
  if (!MesmoValor(G.TipoVaga, A.TipoVaga) && !G.DeTipoVaga.IsNull() && !A.DeTipoVaga.IsNull())
    r.push_back("Alterou vaga de " + G.DeTipoVaga.AsString() + " para " + A.DeTipoVaga.AsString());
  if (!MesmoValor(G.Status, A.Status) && !G.DeStatus.IsNull() && !A.DeStatus.IsNull())
    r.push_back("Alterou status de " + G.DeStatus.AsString() + " para " + A.DeStatus.AsString());
  // The time alone is no new schedule.
  if (!MesmoValor(G.Agendada.IsNull() ? G.Agendada : Variant(DataHistorico(G.Agendada)),
                  A.Agendada.IsNull() ? A.Agendada : Variant(DataHistorico(A.Agendada))))
    r.push_back("Alterou agendamento de " + DataHistorico(G.Agendada) + " " + G.Hora.AsString() + " para " +
                DataHistorico(A.Agendada) + " " + A.Hora.AsString());
  if (!MesmoValor(G.MedicoAgendado, A.MedicoAgendado))
    r.push_back("Alterou profissional agendado de " + G.MedicoAgendado.AsString() + " para " + A.MedicoAgendado.AsString());
  if (!A.Avisado.IsNull() && Trim(A.Avisado.AsString()) == "S" && G.Avisado.IsNull())
    r.push_back("Informou que o paciente está ciente");
  return r;
}

// The values are given by position, so their order has to follow the members of TValoresHistorico:
// code and description of the vacancy, of the status, then date, time, professional and notice.
// The snapshot and the later comparison both come from here, which keeps them alike.
TValoresHistorico TfrmSolicitacoes::ValoresAtuais() const {
  const TClientDataSet& e = dmVel().cdsEnc;
  return {ValorSolicitacao(e, "CD_ENCA_TIPO_VAGA"), ValorSolicitacao(e, "DE_ENCA_TIPO_VAGA"),
          ValorSolicitacao(e, "ID_ENCA_STATUS"),    ValorSolicitacao(e, "DE_ENCA_STATUS"),
          ValorSolicitacao(e, "DATA_AGENDADA"),     ValorSolicitacao(e, "HORA_AGENDADA"),
          ValorSolicitacao(e, "MEDICO_AGENDADO"),   ValorSolicitacao(e, "FLG_PACIENTE_AVISADO")};
}

// Takes the snapshot that btnSalvarClick compares against. New and duplicated records skip it and
// so get no automatic lines.
void TfrmSolicitacoes::GuardaGravados() {
  gravados_ = ValoresAtuais();
  temGravados_ = true;
}

// The message of a missing value; the focus to its field on the active detail tab
// (the guide's sub-tab brought to the front). Always false.
bool TfrmSolicitacoes::FocaCampo(const std::string& Texto, TControl* Guia, TTabSheet* SubGuia, TControl* Sadt) {
  Mensagem(Texto, 0);
  // The kind is taken from the tab in front. On the status tab, which belongs to neither kind, the
  // visible detail tab decides, and with both hidden the answer is the guide.
  const bool sadt = pgcDetalhe.ActivePage() == &tsDetalhe_SADT ||
                    (pgcDetalhe.ActivePage() != &tsDetalhe_Guia && tsDetalhe_SADT.TabVisible());
  TTabSheet& aba = sadt ? tsDetalhe_SADT : tsDetalhe_Guia;
  TControl* c = sadt ? Sadt : Guia;
  // A field that exists for one kind only is passed as null for the other. Then, as with a hidden
  // tab, the message is all the user gets: focusing a control on a hidden page would lead nowhere.
  if (!c || !aba.TabVisible()) return false;
  pgcDetalhe.SetActivePage(&aba);
  if (!sadt && SubGuia) pgcGuia.SetActivePage(SubGuia);
  c->SetFocus();
  return false;
}

// The checks of the save in their order; the first that fails tells and ends it.
bool TfrmSolicitacoes::ConfereGravacao() {
  TdmVel& v = dmVel();
  const TClientDataSet &enc = v.cdsEnc, &blob = v.cdsEncBlob;
  // Two readers for two places: vazio looks into the header, semTexto into the long texts. A
  // column asked of the wrong one would look empty.
  auto vazio = [&](const char* campo) { return TextoCampo(enc, campo).empty(); };
  auto semTexto = [&](const char* campo) { return TextoCampo(blob, campo).empty(); };
  // Noted at the start because the scheduled date can be typed on two tabs, and the check further
  // down returns the user to the one in use.
  const TTabSheet* ativa = pgcDetalhe.ActivePage();
  const bool naGuia = ativa == &tsDetalhe_Guia;
  // A date of 0 is treated like a missing one.
  if (ValorSolicitacao(enc, "DT_GUIA_ENCA").IsNull() || enc.FieldByName("DT_GUIA_ENCA").AsDateTime() <= 0)
    return FocaCampo("A data da solicitação é obrigatória!", &dbeDT_GUIA_ENCA_E, &tsGuia_Geral, &dbeDT_GUIA_ENCA_S);
  if (vazio("CD_ENCAM"))
    return FocaCampo("O tipo de encaminhamento é obrigatório!", &dbeCD_ENCAM_E, &tsGuia_Geral, &dbeCD_ENCAM_S);
  if (vazio("NMATRICULA")) return FocaCampo("O paciente é obrigatório!", &dbeNMATRICULA_E, &tsGuia_Geral, &dbeNMATRICULA_S);
  // The requirements of the record's own type.
  const TTipoGuia tipo = TEdicaoGuia::LeTipo(TextoCampo(enc, "CD_ENCAM"));
  // The type has to be found before its requirements are asked; with none found there is nothing
  // to say what the record needs.
  if (!tipo.existe) return FocaCampo("Tipo de Encaminhamento incompatível", &dbeCD_ENCAM_E, &tsGuia_Geral, &dbeCD_ENCAM_S);
  if (tipo.Exige("FLAG_EXIGE_PROF") && vazio("CD_MEDICO"))
    return FocaCampo("O profissional solicitante é obrigatório para este tipo de encaminhamento!", &dbeCD_MEDICO_E,
                     &tsGuia_Geral, &dbeCD_MEDICO_S);
  if (tipo.Exige("FLAG_EXIGE_VAGA") && vazio("CD_ENCA_TIPO_VAGA"))
    return FocaCampo("O tipo de vaga/prioridade é obrigatório para este tipo de encaminhamento!", &dbeCD_ENCA_TIPO_VAGA_E,
                     &tsGuia_Geral, &dbeCD_ENCA_TIPO_VAGA_S);
  if (tipo.Exige("FLAG_EXIGE_CID") && vazio("CD_CID"))
    return FocaCampo("O CID é obrigatório para este tipo de encaminhamento!", &dbeCD_CID_E, &tsGuia_Geral, &dbeCD_CID_S);
  if (tipo.Exige("FLAG_EXIGE_JUSTIF") && semTexto("JUSTIFICATIVA"))
    return FocaCampo("A justificativa é obrigatória para este tipo de encaminhamento!", &dbmJUSTIFICATIVA_E, &tsGuia_Mais,
                     &dbeJUSTIFICATIVA_S);
  // Whatever tab is in front: a record saved from the status tab needs it as well.
  if (tipo.Exige("FLAG_EXIGE_DESTINO") && vazio("CD_DESTINO"))
    return FocaCampo("O destino obrigatório para este tipo de encaminhamento !", &dbeCD_DESTINO_E, &tsGuia_Geral,
                     &dbeCD_DESTINO_S);
  // The field to fill is on the status tab, which is hidden during an insert when an initial
  // status is configured. The tab is therefore made visible before it is brought to the front.
  if (cbObrigar_Agendamento.ItemIndex() == 0 && ValorSolicitacao(enc, "DATA_AGENDADA").IsNull()) {
    Mensagem("A data agendada é obrigatória!", 0);
    tsDetalhe_Historico.SetTabVisible(true);
    pgcDetalhe.SetActivePage(&tsDetalhe_Historico);
    dbeDATA_AGENDADA_H.SetFocus();
    return false;
  }
  // A pending item: posted with its checks, dropped without a service.
  if (EmEdicao(cdsProEnc)) {
    // A row without a service is dropped and the checks go on. A guide may end up without items; a
    // request is stopped further down if its list is then empty.
    if (TextoCampo(cdsProEnc, "CD_SERVICO").empty()) {
      Mensagem("Informe pelo menos 1 serviço!", 0);
      cdsProEnc.Cancel();
    } else if (!Edicao.PostaItem()) {
      return false;
    }
  }
  // Comes after the pending item was posted, since that post is what may lower the flag. The
  // refusal was already told when it happened, so nothing is said here.
  if (!pode_gravar) return false;
  const Variant data = ValorSolicitacao(enc, "DT_GUIA_ENCA"), agendada = ValorSolicitacao(enc, "DATA_AGENDADA");
  // Only the days are compared: a request at 45000.9 and a booking at 45000.3 are the same day and
  // pass, although the raw value of the booking is smaller.
  if (!agendada.IsNull() && std::floor(data.AsDateTime()) > std::floor(agendada.AsDateTime())) {
    Mensagem("A Data Agendada não pode ser menor que a Data da Solicitação!", 0);
    // The guide tab has its own field for the scheduled date, so the user stays there; from any
    // other tab the status tab is opened, which holds the second one.
    if (naGuia) return dbeDATA_AGENDADA_E.SetFocus(), false;
    tsDetalhe_Historico.SetTabVisible(true);
    pgcDetalhe.SetActivePage(&tsDetalhe_Historico);
    dbeDATA_AGENDADA_H.SetFocus();
    return false;
  }
  // A guide's own requirements hold whichever tab is in front; a request needs a service.
  if (tipo.flgTipo == "E") {
    // One requirement of a guide: the type's flag, the column it asks for, whether that column is
    // among the long texts, the message, and the field and sub-tab to go to.
    struct TGuiaSo {
      const char *flag, *campo;
      bool texto;
      const char* mensagem;
      TControl* foco;
      TTabSheet* sub;
    };
    // The order here is the order in which missing values are told, sub-tab after sub-tab.
    // HIPOTESE is marked false in spite of its memo, as it is a header column; set to true,
    // semTexto would not find it and would report it missing.
    const TGuiaSo so[] = {
        {"FLAG_EXIGE_CBO", "CD_CBO", false, "A especialidade/CBO é obrigatória para este tipo de encaminhamento!",
         &dbeCD_CBO_E, &tsGuia_Geral},
        {"FLAG_EXIGE_REFERENC", "PONTO_REFERENCIA", false,
         "O ponto de referência é obrigatório para este tipo de encaminhamento!", &dbePONTO_REFERENCIA, &tsGuia_Referencia},
        {"FLAG_EXIGE_ACOMP", "ACOMPANHANTE", false, "O acompanhante é obrigatório para este tipo de encaminhamento!",
         &dbeACOMPANHANTE, &tsGuia_Referencia},
        {"FLAG_EXIGE_RESUMO", "RESUMO", true, "O resumo da história clínica é obrigatório para este tipo de encaminhamento!",
         &dbmRESUMO, &tsGuia_Referencia},
        {"FLAG_EXIGE_HIPOTESE", "HIPOTESE", false, "A hipótese diagnóstica é obrigatória para este tipo de encaminhamento!",
         &dbmHIPOTESE, &tsGuia_Referencia},
        {"FLAG_EXIGE_SOLICIT", "SOLICITACAO", true, "A solicitação é obrigatória para este tipo de encaminhamento!",
         &dbmSOLICITACAO, &tsGuia_Referencia},
        {"FLAG_EXIGE_QUEIXA", "QUEIXA", true, "A queixa/duração é obrigatória para este tipo de encaminhamento!", &dbmQUEIXA,
         &tsGuia_Mais},
        {"FLAG_EXIGE_EX_REALIZ", "EXAMES_REALIZADOS", true,
         "Os exames realizados são obrigatórios para este tipo de encaminhamento!", &dbmEXAMES_REALIZADOS, &tsGuia_Mais},
        {"FLAG_EXIGE_EX_COMPL", "EXAMES_COMPLEMENTARES", true,
         "Os exames complementares são obrigatórios para este tipo de encaminhamento!", &dbmEXAMES_COMPLEMENTARES,
         &tsGuia_Mais},
        {"FLAG_EXIGE_CONDUTA", "CONDUTA", true, "A conduta é obrigatória para este tipo de encaminhamento!", &dbmCONDUTA,
         &tsGuia_Mais},
    };
    // The first missing value ends the check, so the user fixes one field per try. There is no
    // request field to go to, as these requirements are asked of guides alone.
    for (const TGuiaSo& x : so)
      if (tipo.Exige(x.flag) && (x.texto ? semTexto(x.campo) : vazio(x.campo)))
        return FocaCampo(x.mensagem, x.foco, x.sub, nullptr);
  } else if (!TemRegistros(cdsProEnc)) {
    // The pending row has been posted or dropped by now, so an empty list really means no service.
    Mensagem("Informe pelo menos 1 serviço!", 0);
    if (tsDetalhe_SADT.TabVisible()) {
      pgcDetalhe.SetActivePage(&tsDetalhe_SADT);
      dbgServicos.SetFocus();
    }
    return false;
  }
  return true;
}

// The record, its texts, items and history in one save; the list then shows it.
void TfrmSolicitacoes::btnSalvarClick() {
  TdmVel& v = dmVel();
  TClientDataSet& enc = v.cdsEnc;
  // Without a record in edit there is nothing to save, so a second click after a finished save has
  // no effect.
  if (!EmEdicao(enc)) return;
  if (!ConfereGravacao()) return;
  // What changed since the record was read goes into its history, through the
  // history line as typed by hand; a line that cannot be added fails the save. A
  // save that fails takes its lines back, so the next try does not repeat them.
  TClientDataSet& his = v.cdsEncHis;
  // The lines added by this attempt, remembered by their text so that desfaz can find them again.
  std::vector<std::string> automaticas;
  // A failed save gives its records back anew: its lines are found by their text
  // among the rows not yet stored.
  auto desfaz = [&] {
    // The module's item list is a copy made for the header's rules and is not needed between
    // attempts.
    v.cdsProEnc.Close();
    if (EmEdicao(his)) his.Cancel();
    if (his.Active())
      for (const std::string& linha : automaticas)
        for (his.First(); !his.Eof(); his.Next())
          if (his.UpdateStatus() == usInserted && his.FieldByName("COMENTARIO").AsString() == linha) {
            his.Delete();
            break;
          }
    // Posting took the header out of edit while the form still shows its editing state. Back in
    // edit, the next click on Salvar passes the first test of this method.
    if (!EmEdicao(enc)) enc.Edit();
  };
  if (temGravados_) {
    for (const std::string& linha : HistoricoAutomatico(gravados_, ValoresAtuais())) {
      // The line goes through the edit because IncluiHistorico takes its text from there; it
      // empties the edit itself when it succeeds.
      edHistorico.SetText(linha);
      try {
        IncluiHistorico();
        // Remembered only after it was added, so that desfaz does not search for a line that never
        // got in.
        automaticas.push_back(linha);
      } catch (const EAbort&) {
        edHistorico.SetText("");
        return desfaz();
      } catch (const std::exception& e) {
        Mensagem("Não foi possível registrar no histórico: " + linha + "\r\r" + e.what(), 1);
        edHistorico.SetText("");
        return desfaz();
      }
    }
  }
  if (!pode_gravar) return desfaz();
  // Read again for the kind of the record, since ConfereGravacao keeps its own copy to itself.
  const TTipoGuia tipo = TEdicaoGuia::LeTipo(TextoCampo(enc, "CD_ENCAM"));
  try {
    // The shared module's rules read the items from its own list.
    v.cdsProEnc.SetData(cdsProEnc.Data());
    // A pregnancy code emptied by hand is stored as null and not as an empty text.
    if (TField* g = enc.FindField("CD_GESTACAO"); g && Trim(g->AsString()).empty()) g->Clear();
    // The record's kind follows its type and not the tab on which it was typed. It is set before
    // Post because the header leaves edit there.
    if (!tipo.flgTipo.empty()) enc.FieldByName("FLG_TIPO").SetAsString(tipo.flgTipo);
    enc.Post();
    if (EmEdicao(v.cdsEncBlob)) {
      TField& chave = v.cdsEncBlob.FieldByName("ID_GUIA_ENCA");
      // The texts take the header's number, so the header is posted before them. A key already
      // filled, as in a change, is kept.
      if (chave.IsNull() || chave.AsLargeInt() == 0) chave.SetValue(enc.FieldByName("ID_GUIA_ENCA").Value());
      v.cdsEncBlob.Post();
    }
    if (EmEdicao(his)) his.Post();
    // Every record keeps at least one item, a guide's without a service.
    if (cdsProEnc.IsEmpty()) {
      cdsProEnc.Append();
      cdsProEnc.Post();
    }
  } catch (const EAbort&) {
    return desfaz();
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return desfaz();
  }
  // The header leads the list and its dependents follow. Texts and history join only if they are
  // open; the items go along in any case.
  std::vector<TClientDataSet*> grava{&enc};
  if (v.cdsEncBlob.Active()) grava.push_back(&v.cdsEncBlob);
  grava.push_back(&cdsProEnc);
  if (his.Active()) grava.push_back(&his);
  int erros = 0;
  TDataPacket salvo;
  try {
    // One call saves all the datasets together. The error count and the returned packet are both
    // needed: the first tells whether the save held, the second what was stored.
    salvo = GravaDadosRetorno(grava, true, &erros);
  } catch (const EAbort&) {
    desfaz();
    throw;
  } catch (const std::exception&) {
    // The lines are taken back and the header returned to edit before the exception goes on, so
    // the user still has the record to correct.
    desfaz();
    throw;
  }
  v.cdsProEnc.Close();
  // A failed apply was rolled back and told by the save: the form stays as typed.
  if (erros != 0) return desfaz();
  TClientDataSet& retorno = dm().cdsRetorno;
  retorno.SetData(salvo);
  // The number in the packet returned by the save has precedence over the one in the edited
  // header, which is used if the packet has no row or no number.
  const Variant id = TemRegistros(retorno) && !ValorSolicitacao(retorno, "ID_GUIA_ENCA").IsNull()
                         ? retorno.FieldByName("ID_GUIA_ENCA").Value()
                         : enc.FieldByName("ID_GUIA_ENCA").Value();
  // Copied now, because the header is closed before the value is needed for the last time.
  const Variant data = enc.FieldByName("DT_GUIA_ENCA").Value();
  if (btnSalvar.Tag == 1) {
    Mensagem("Guia de encaminhamento incluída com sucesso!\r\rGuia nº " + id.AsString(), 0);
    // Puts the new number into the filter, so that the search below asks for that record. With a
    // caller's Tag the filter is left as the caller wanted it.
    if (Tag == 0) edID_GUIA_ENCA.SetText(id.AsString());
  }
  // The production screen gets patient, professional and date from the record just saved, so it
  // has to be opened before the datasets are closed.
  if (cbLancar_Producao.ItemIndex() == 0) {
    TPedidoTela p{"", "frmProducao_Diaria", 1};
    p.Com("DATA", data).Com("NMATRICULA", enc.FieldByName("NMATRICULA").Value());
    p.Com("CD_MEDICO", enc.FieldByName("CD_MEDICO").Value()).Com("CD_CARATER_ATEND", Variant("01"));
    AbreTela(std::move(p), "Produção Diária");
  }
  // If the list was empty, the period is set to the record's own day; the search that follows
  // would otherwise keep to a period in which nothing was found.
  if (!ListaComLinha() && !data.IsNull()) {
    edDT_GUIA_ENCA_DE.SetDate(data.AsDateTime());
    edDT_GUIA_ENCA_ATE.SetDate(data.AsDateTime());
  }
  Mensagem("Registro salvo com sucesso!", 2);
  // Closed before the search for a reason: CarregaRegistro does not load a row while the header is
  // in edit.
  for (TClientDataSet* c : {&v.cdsEncHis, &cdsProEnc, &v.cdsEncBlob, &enc}) c->Close();
  temGravados_ = false;
  lbStatus.SetCaption("");
  pgcPrincipal.SetActivePage(&tsVisualizar);
  Estado(false);
  Pesquisa();
  // Moving to the saved row also loads it through AfterScroll. The number was copied beforehand,
  // so it survives the closing of the header. If the filter leaves the record out, the list stays
  // where it is.
  if (ListaComLinha()) cdsLista.Locate("ID_GUIA_ENCA", id);
}

void TfrmSolicitacoes::IncluiHistorico() {
  TClientDataSet& h = dmVel().cdsEncHis;
  const std::string texto = edHistorico.Text();
  // Blank text is refused, but what is stored is the text as typed, spaces included.
  if (Trim(texto).empty()) {
    Mensagem("Informe o conteúdo do Histórico antes de incluir!", 2);
    return edHistorico.SetFocus();
  }
  // A history that is not open takes no line; the typed text then stays in the edit.
  if (!h.Active()) return;
  h.Append();
  h.FieldByName("COMENTARIO").SetAsString(texto);
  // The row is posted into the dataset only. It reaches the database with the rest of the record
  // in btnSalvarClick and is dropped if the user cancels.
  h.Post();
  edHistorico.SetText("");
  // The automatic lines of the save come through here as well, from whatever tab is in front. The
  // focus is taken only on the history tab, where the user is typing entries.
  if (pgcDetalhe.ActivePage() == &tsDetalhe_Historico) edHistorico.SetFocus();
}

// Lets the user pick a model and applies it to the record in edit. The screen opens with 1 from
// the request tab and with 2 from any other. A cancelled search, or an answer without a model,
// changes nothing.
void TfrmSolicitacoes::IncluiProcedimentosModelo() {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (!EmEdicao(enc)) return;
  const bool sadt = pgcDetalhe.ActivePage() == &tsDetalhe_SADT;
  const TResultadoTela r =
      AbreTela(TPedidoTela{"", "frmPesq_Modelos_Guia", sadt ? 1 : 2}.Com("CD_MEDICO", Variant("0")), "Modelos");
  if (r.ModalResult == mrOk && !r.Valor("CD_ENCA_MODELO").IsNull()) Edicao.AplicaModelo(r.Valor("CD_ENCA_MODELO"));
}

// Adds several services at once. The screen answers with parallel lists of places, services and
// common procedures, where the same position in each makes up one item.
void TfrmSolicitacoes::IncluiProcedimentosComuns() {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (!EmEdicao(enc)) return;
  const TResultadoTela r =
      AbreTela(TPedidoTela{"", "frmAtribui_Procedimento", 0}.Com("LUGAR_PREVIO", Variant(TextoCampo(enc, "CD_DESTINO"))),
               "Procedimentos Mais Comuns");
  if (r.ModalResult != mrOk) return;
  auto lista = [&r](const char* nome) {
    std::vector<std::string> v;
    const Variant x = r.Valor(nome);
    std::string resto = x.IsNull() ? std::string() : x.AsString();
    // Splits at the commas: 3,,9 gives 3, an empty text and 9, so the empty place in the middle
    // keeps the lists aligned. An empty answer gives no elements, and a comma at the very end adds
    // none.
    while (!resto.empty()) {
      const size_t i = resto.find(',');
      v.push_back(resto.substr(0, i));
      resto = i == std::string::npos ? std::string() : resto.substr(i + 1);
    }
    return v;
  };
  const std::vector<std::string> locais = lista("LOCAIS"), servicos = lista("SERVICOS"), comuns = lista("COMUNS");
  if (locais.empty()) return;
  // The record has a single destination, so the first place chosen becomes it.
  enc.FieldByName("CD_DESTINO").SetAsString(locais[0]);
  // The row being edited is settled before others are added: without a service it is dropped,
  // otherwise it is posted with its checks. If it is refused, the chosen procedures are not added.
  if (EmEdicao(cdsProEnc)) {
    if (TextoCampo(cdsProEnc, "CD_SERVICO").empty()) cdsProEnc.Cancel();
    else if (!Edicao.PostaItem()) return;
  }
  // Runs to the shorter of places and services: three places and two services make two items. A
  // missing common procedure is passed as null and does not shorten the run.
  for (size_t i = 0; i < locais.size() && i < servicos.size(); ++i)
    Edicao.NovoItem(Variant(servicos[i]), Variant::Null(), i < comuns.size() ? Variant(comuns[i]) : Variant::Null());
  (pgcDetalhe.ActivePage() == &tsDetalhe_SADT ? static_cast<TControl&>(dbgServicos) : dbeCD_SERVICO_E).SetFocus();
}

// Checks the type when its field is left. A blank code passes, as asking for it is the task of the
// save.
void TfrmSolicitacoes::SaidaTipo(char Tipo) {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (!EmEdicao(enc)) return;
  const std::string codigo = TextoCampo(enc, "CD_ENCAM");
  if (codigo.empty()) return;
  TClientDataSet& tipos = dmLista().cdsLisEnc;
  // The code is looked for in the list of the record's kind, so a guide type typed on the request
  // tab is refused, cleared and asked for again. A closed list refuses the code too. The combo
  // shows the same list, so whatever can be picked there passes.
  if (!tipos.Active() || !tipos.Locate("CD_ENCAM", Variant(StrToIntSeguro(codigo)))) {
    Mensagem(Tipo == 'E' ? "Tipo de Encaminhamento incompatível"
                         : "Tipo de Encaminhamento incompatível com a natureza do lançamento",
             2);
    enc.FieldByName("CD_ENCAM").Clear();
    return (Tipo == 'E' ? dbeCD_ENCAM_E : dbeCD_ENCAM_S).SetFocus();
  }
  if (Tipo == 'E') UltimaDoTipo();
}

// Shows on the guide tab when the patient last had a referral of the same type, how many days
// earlier, its number and its status.
void TfrmSolicitacoes::UltimaDoTipo() {
  TClientDataSet& enc = dmVel().cdsEnc;
  // Emptied first, so that the data of another patient or type does not remain when nothing is
  // found or a value is still missing.
  for (TLabel* l : {&lblUltimaT, &lblDiasT, &lblGuiaT, &lblSituacaoT}) l->SetCaption("");
  const Variant paciente = ValorSolicitacao(enc, "NMATRICULA"), tipo = ValorSolicitacao(enc, "CD_ENCAM");
  if (paciente.IsNull() || tipo.IsNull()) return;
  const Variant id = ValorSolicitacao(enc, "ID_GUIA_ENCA");
  // The record itself is left out by its number. A new record has none and passes 0: compared with
  // null, the SQL condition would hold for no row and the last referral would never be found.
  TClientDataSet& g = LeConsulta(
      "SELECT FIRST 1 E.ID_GUIA_ENCA, E.DT_GUIA_ENCA, S.DE_ENCA_STATUS FROM ENCAMINHAMENTO E"
      " LEFT JOIN ENCA_STATUS S ON S.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
      " WHERE E.NMATRICULA = :NMATRICULA AND E.CD_ENCAM = :CD_ENCAM AND E.ID_GUIA_ENCA <> :ID_GUIA_ENCA"
      " ORDER BY E.DT_GUIA_ENCA DESC",
      {{"NMATRICULA", paciente}, {"CD_ENCAM", tipo}, {"ID_GUIA_ENCA", id.IsNull() ? Variant(0) : id}});
  if (!g.IsEmpty() && !g.FieldByName("DT_GUIA_ENCA").IsNull()) {
    const TDateTime ultima = g.FieldByName("DT_GUIA_ENCA").AsDateTime();
    lblUltimaT.SetCaption(FormatDateTime("dd/mm/yyyy", ultima));
    // Whole days are subtracted, so the time of day does not count: 45010.4 less 45000.9 gives 10
    // days, not 9. The count is taken up to the record's date and not up to today; without that
    // date the label stays empty.
    const TField& data = enc.FieldByName("DT_GUIA_ENCA");
    if (!data.IsNull())
      lblDiasT.SetCaption(std::to_string(static_cast<int>(std::floor(data.AsDateTime()) - std::floor(ultima))));
    lblGuiaT.SetCaption(TextoCampo(g, "ID_GUIA_ENCA"));
    lblSituacaoT.SetCaption(TextoCampo(g, "DE_ENCA_STATUS"));
  }
  g.Close();
}

// Looks up the patient typed in and adapts the record: name and other data, the type's rule, the
// pregnancy fields and the last referral. It returns false only for a number that does not exist,
// after clearing it; a record not in edit or an empty number counts as fine.
bool TfrmSolicitacoes::SaidaPaciente(char Tipo) {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (!EmEdicao(enc)) return true;
  const std::string codigo = TextoCampo(enc, "NMATRICULA");
  if (codigo.empty()) {
    if (Tipo == 'E') lblUltimaT.SetCaption("");
    return true;
  }
  TClientDataSet& p =
      LeConsulta("SELECT NOME, DATANASCIMENTO, SEXO, NCARTAO, ALERTA FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA",
                 {{"NMATRICULA", Variant(StrToIntSeguro(codigo))}});
  if (p.IsEmpty()) {
    p.Close();
    Mensagem("Código do paciente não encontrado!", 0);
    // The unknown number is cleared so that it cannot be saved, and the focus goes back for
    // another try.
    enc.FieldByName("NMATRICULA").Clear();
    (Tipo == 'E' ? dbeNMATRICULA_E : dbeNMATRICULA_S).SetFocus();
    return false;
  }
  struct TCopia {
    const char *de, *para;
  };
  // The patient's data is copied into the header so that the form shows it at once. The name goes
  // to three columns. A target column the dataset lacks is skipped, and a null in the register
  // overwrites the previous patient's value, which is as needed when the patient changes.
  for (auto [de, para] : {TCopia{"NOME", "PACIENTE"},
                          {"NOME", "NOME"},
                          {"NOME", "NM_ACOMPANHANTE"},
                          {"DATANASCIMENTO", "DATANASCIMENTO"},
                          {"SEXO", "SEXO"},
                          {"NCARTAO", "NCARTAO"},
                          {"ALERTA", "ALERTA"}})
    if (TField* f = enc.FindField(para)) f->SetValue(p.FieldByName(de).Value());
  // Sex and birth date are still needed below, so they are copied before the patient's dataset is
  // closed.
  const std::string sexo = TextoCampo(p, "SEXO");
  const Variant nasc = p.FieldByName("DATANASCIMENTO").Value();
  p.Close();
  // The type's rule runs again for the patient now named.
  TField& tipo = enc.FieldByName("CD_ENCAM");
  // Assigning the patient does not touch the type, so its handler would not run by itself; it is
  // called by hand, provided there is a type to judge.
  if (tipo.OnChange && !tipo.IsNull()) tipo.OnChange(tipo);
  TLabel& rotulo = Tipo == 'E' ? lbGestacao_E : lbGestacao_S;
  TDBEdit& gestacao = Tipo == 'E' ? dbeCD_GESTACAO_E : dbeCD_GESTACAO_S;
  TSpeedButton& busca = Tipo == 'E' ? sbBuscaGestacao_E : sbBuscaGestacao_S;
  TDBEdit& nome = Tipo == 'E' ? dbeNOME_E : dbeNOME_S;
  const TField& data = enc.FieldByName("DT_GUIA_ENCA");
  // The pregnancy fields appear for a female patient with a known birth date and an age that
  // IdadeGestacao accepts. The age is taken at the record's date, so an old referral is judged by
  // the age the patient had then; today is used when that date is missing.
  const bool mostra =
      sexo == "F" && !nasc.IsNull() && IdadeGestacao(nasc.AsDateTime(), data.IsNull() ? Date() : data.AsDateTime());
  // A pregnancy left over from a patient typed in before does not fit this one, so it is removed.
  if (sexo != "F") enc.FieldByName("CD_GESTACAO").Clear();
  for (TControl* c : std::initializer_list<TControl*>{&rotulo, &gestacao, &busca}) c->SetVisible(mostra);
  busca.SetEnabled(mostra);
  // With the pregnancy controls shown, the name ends at 116 + 508 = 624, short of their start at
  // 640. Hidden, the name takes their place: 116 + 650 = 766, where the search button would have
  // ended at 742 + 24.
  nome.SetWidth(mostra ? 508 : 650);
  if (mostra) gestacao.SetFocus();
  if (Tipo == 'E') UltimaDoTipo();
  // The patient's earlier guides are offered only for a new record and with the setting on Sim. A
  // query first makes sure that there are any, so the user is not shown an empty screen.
  if (cbMostrar_Historico.ItemIndex() == 0 && enc.State() == dsInsert) {
    TClientDataSet& g = LeConsulta(TEncaminhamento.Get_SQL(3), {{"NMATRICULA", Variant(StrToIntSeguro(codigo))}});
    const bool tem = !g.IsEmpty();
    g.Close();
    if (tem) {
      TPedidoTela h{"", "frmMostra_Paciente_Guias", 0};
      AbreTela(h.Com("edPaciente", Variant(codigo)), "Guias do Paciente");
    }
  }
  return true;
}

// The rule of ConfereGravacao, applied already when the field is left. Whole days are compared, so
// a booking on the day of the request passes; with either date missing there is nothing to
// compare. The caller names the field to return to, because the date can be typed on two tabs.
bool TfrmSolicitacoes::ConfereAgendada(TControl& Foco) {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (!EmEdicao(enc)) return true;
  const TField &data = enc.FieldByName("DT_GUIA_ENCA"), &agendada = enc.FieldByName("DATA_AGENDADA");
  if (data.IsNull() || agendada.IsNull() || std::floor(agendada.AsDateTime()) >= std::floor(data.AsDateTime())) return true;
  Mensagem("A Data Agendada não pode ser menor que a Data da Solicitação!", 0);
  Foco.SetFocus();
  return false;
}

// Searches a CID from the hypothesis field by two keys. F4 (F1 + 3) replaces the hypothesis with
// the bare code. F7 (F1 + 6) adds code and description to what is there: DOR becomes DOR, the code
// and its description in brackets. In both cases the code also lands in CD_CID.
void TfrmSolicitacoes::ChaveHipotese(TDBEdit& Hipotese, int Key) {
  TClientDataSet& enc = dmVel().cdsEnc;
  if ((Key != vk::F1 + 6 && Key != vk::F1 + 3) || !EmEdicao(enc)) return;
  TField& cid = enc.FieldByName("CD_CID");
  PesquisaCampo("CID", "CID", "CD_CID", "DESCRICAO", cid);
  const std::string codigo = Trim(cid.AsString());
  if (codigo.empty()) return;
  TField& hipotese = enc.FieldByName("HIPOTESE");
  if (Key == vk::F1 + 3) return hipotese.SetAsString(codigo);
  TClientDataSet& g = LeConsulta("SELECT DESCRICAO FROM CID WHERE CD_CID = :CD_CID", {{"CD_CID", Variant(codigo)}});
  if (!g.IsEmpty()) hipotese.SetAsString(hipotese.AsString() + " " + codigo + " (" + TextoCampo(g, "DESCRICAO") + ") ");
  g.Close();
  Hipotese.SetFocus();
}

// The searches behind the buttons of the record. Qual is the button's place in the constructor's
// list, with neighbouring numbers for the guide and the request. The focus goes to the code field
// first, so the user is there again when the search closes.
void TfrmSolicitacoes::BuscaCampo(int Qual) {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (!EmEdicao(enc)) return;
  switch (Qual) {
    case 0:
    case 1: {
      const bool guia = Qual == 0;
      (guia ? dbeCD_ENCAM_E : dbeCD_ENCAM_S).SetFocus();
      PesquisaCampoFiltroNovo(guia ? "Tipo de Encaminhamento" : "Tipo Solicitação", "TIPOENCA", "CD_ENCAM", "DESCRICAO",
                              guia ? "FLG_TIPO='E' AND FLG_ATIVO='S'" : "FLG_TIPO='S' AND FLG_ATIVO='S'",
                              enc.FieldByName("CD_ENCAM"), "frmTipo_Encaminhamento");
      // The search was given the form for registering types, so the list is read again afterwards:
      // SaidaTipo would refuse a type that is in the table but not yet in this list.
      CarregaTiposEncaminhamento(guia ? 'E' : 'S');
      break;
    }
    case 2:
    case 3:
      (Qual == 2 ? dbeCD_UNIDADE_E : dbeCD_UNIDADE_S).SetFocus();
      PesquisaCampo("Unidade Saúde", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", enc.FieldByName("CD_UNIDADE"));
      break;
    case 4:
    case 5:
      (Qual == 4 ? dbeCD_ENCA_TIPO_VAGA_E : dbeCD_ENCA_TIPO_VAGA_S).SetFocus();
      PesquisaCampoNovo("Tipo de Vaga/Prioridade", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA",
                        enc.FieldByName("CD_ENCA_TIPO_VAGA"), "frmTipo_Vaga_Encaminhamento");
      break;
    case 6:
    case 7:
      (Qual == 6 ? dbeCD_CID_E : dbeCD_CID_S).SetFocus();
      PesquisaCampo("CID", "CID", "CD_CID", "DESCRICAO", enc.FieldByName("CD_CID"));
      break;
    // The column searched and the field to fill have different names here, so the column to bring
    // back is named as well: CD_CID goes into CD_CID_SEC and, in the next cases, CONT into
    // CD_DESTINO.
    case 8:
      dbeCD_CID_SEC.SetFocus();
      PesquisaCampoRetorno("Cid", "CID", "CD_CID", "DESCRICAO", "CD_CID", enc.FieldByName("CD_CID_SEC"));
      break;
    case 9:
      dbeCD_DESTINO_E.SetFocus();
      PesquisaCampoRetorno("Local", "TELEFONES_UTEIS", "CONT", "LUGAR", "CONT", enc.FieldByName("CD_DESTINO"));
      break;
    case 10:
      dbeCD_DESTINO_S.SetFocus();
      PesquisaCampoRetornoNovo("Locais", "TELEFONES_UTEIS", "CONT", "LUGAR", "CONT", enc.FieldByName("CD_DESTINO"),
                               "frmEntidades");
      break;
    case 11:
      dbeCD_CBO_E.SetFocus();
      PesquisaCampoFiltro("CBO", "TU_CBO", "CD_CBO", "DE_CBO", kFiltroCBOGuia, enc.FieldByName("CD_CBO"));
      break;
    case 12:
      dbeID_ENCA_STATUS.SetFocus();
      PesquisaCampo("Status", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", enc.FieldByName("ID_ENCA_STATUS"));
      break;
    // Both tabs are bound to the same CD_MEDICO, so guide and request share one branch.
    case 13:
    case 14: {
      TPedidoTela p{"", "frmPesq_Profissional", 0};
      p.Com("UNIDADE", Variant("T"));
      const TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Profissionais");
      if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull())
        enc.FieldByName("CD_MEDICO").SetValue(r.Valor("CD_MEDICO"));
      break;
    }
    // Numbers 15 and 16, the scheduled professional. MEDICO_AGENDADO holds a name and not a code,
    // so the answer's NOME is what gets stored, and a name can also be typed in by hand.
    default: {
      TPedidoTela p{"", "frmPesq_Profissional_Generica", 0};
      p.Com("UNIDADE", Variant("T"));
      const TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Profissionais");
      if (r.ModalResult == mrOk && !r.Valor("NOME").IsNull()) enc.FieldByName("MEDICO_AGENDADO").SetValue(r.Valor("NOME"));
      break;
    }
  }
}

// The patient's exit rules run here in any case. After a cancelled search they check the number
// that was already in the record.
void TfrmSolicitacoes::BuscaPaciente(char Tipo) {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (!EmEdicao(enc)) return;
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  const TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Pacientes");
  if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull())
    enc.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
  SaidaPaciente(Tipo);
}

// Opens the settings tab in place of list and record. It uses ModoTela instead of Estado, as the
// unit lock and the unit panels concern records and not settings.
void TfrmSolicitacoes::btnParametrosClick() {
  tsParametros.SetTabVisible(true);
  tsCadastro.SetTabVisible(false);
  tsVisualizar.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsParametros);
  pnNavegar.SetVisible(false);
  ModoTela(true);
  btnSalvar.SetEnabled(false);
  btnCancelar.SetEnabled(false);
  btnSair.SetEnabled(true);
}

// Leaves the settings and applies them to the screen, here the height of the filter. The values
// themselves are stored by GravaConfiguracao when the form closes.
void TfrmSolicitacoes::btnSalvarParametroClick() {
  tsCadastro.SetTabVisible(true);
  tsVisualizar.SetTabVisible(true);
  tsParametros.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  pnFiltro.SetHeight(Fixar_Unidade || cbFiltrar_Agendamento.ItemIndex() == 0 ? 105 : 55);
  Estado(false);
  pnNavegar.SetVisible(ListaComLinha());
}

namespace {

// The text used while no municipality text is stored. Its tags have to be spelt as in
// SubstituiTags, since an unknown tag is sent out as it stands.
constexpr const char* kMensagemPadrao =
    "[PACIENTE], favor comparecer na [UNIDADE] para retirada do comprovante de agendamento do tipo [TIPO]";

// Replaces every occurrence of a tag. The search goes on behind the inserted value, so a value
// that contains the tag itself cannot keep the loop running: in [TIPO] e [TIPO] with the value RX,
// the second search starts at position 2.
std::string Substitui(std::string Texto, std::string_view Tag, const std::string& Valor) {
  for (size_t i = Texto.find(Tag); i != std::string::npos; i = Texto.find(Tag, i + Valor.size()))
    Texto.replace(i, Tag.size(), Valor);
  return Texto;
}

}  // namespace

std::string SubstituiTags(std::string Texto, const TValoresAviso& V) {
  Texto = Substitui(std::move(Texto), "[PACIENTE]", Trim(V.Paciente));
  Texto = Substitui(std::move(Texto), "[UNIDADE]", Trim(V.Unidade));
  Texto = Substitui(std::move(Texto), "[TIPO]", Trim(V.Tipo));
  Texto = Substitui(std::move(Texto), "[DATA_AGENDADA]", Trim(V.DataAgendada));
  Texto = Substitui(std::move(Texto), "[HORA_AGENDADA]", Trim(V.HoraAgendada));
  Texto = Substitui(std::move(Texto), "[MEDICO_AGENDADO]", Trim(V.MedicoAgendado));
  // The municipality brings its own leading words: with a value it becomes a blank, the word em
  // and the name, and with null it disappears. The tag is therefore written directly behind the
  // preceding word, as in [UNIDADE][MUNICIPIO]. It stays a Variant up to here so that null can be
  // told apart.
  return Substitui(std::move(Texto), "[MUNICIPIO]", V.Municipio.IsNull() ? std::string() : " em " + V.Municipio.AsString());
}

// Guides and requests have separate texts. A row of neither kind gets an empty one, which
// EnviaLinha takes as nothing to send.
std::string TextoAviso(const std::string& FlgTipo, const std::string& Guia, const std::string& Sadt) {
  const std::string tipo = Trim(FlgTipo);
  return tipo == "E" ? Guia : tipo == "S" ? Sadt : std::string();
}

// The notice settings belong to user 0, so they are shared by all users. A kind without a text of
// its own takes the general Enc_Mensagem, and without that the built-in text. Where nothing is
// stored, SMS is ticked and the other two channels are not.
void TfrmSolicitacoes::CarregaNotificacao() {
  Tdm& d = dm();
  d.CarregaPreferencias(0, kSecao);
  const std::string geral = d.GetPreferencia("Enc_Mensagem", kMensagemPadrao);
  mmMensagemGuia.SetText(d.GetPreferencia("Enc_Mensagem_Guia", geral));
  mmMensagemSADT.SetText(d.GetPreferencia("Enc_Mensagem_SADT", geral));
  chSMS.SetChecked(Utf8Upper(d.GetPreferencia("ENVIAR_SMS", "TRUE")) == "TRUE");
  chAplicativo.SetChecked(Utf8Upper(d.GetPreferencia("ENVIAR_APLICATIVO", "FALSE")) == "TRUE");
  chWhatsapp.SetChecked(Utf8Upper(d.GetPreferencia("ENVIAR_WHATS", "FALSE")) == "TRUE");
  d.FechaPreferencias();
}

void TfrmSolicitacoes::GravaNotificacao() {
  Tdm& d = dm();
  d.CarregaPreferencias(0, kSecao);
  // Fixes section and user once, so that each line below writes to the shared settings and not to
  // those of the current user.
  auto grava = [&](const char* chave, const std::string& valor) { d.SetPreferencia(chave, valor, kSecao, 0); };
  grava("ENVIAR_SMS", chSMS.Checked() ? "TRUE" : "FALSE");
  grava("ENVIAR_APLICATIVO", chAplicativo.Checked() ? "TRUE" : "FALSE");
  grava("ENVIAR_WHATS", chWhatsapp.Checked() ? "TRUE" : "FALSE");
  // The general text follows the guide's. CarregaNotificacao falls back on it when a kind has no
  // text stored.
  grava("Enc_Mensagem", mmMensagemGuia.Text());
  grava("Enc_Mensagem_Guia", mmMensagemGuia.Text());
  grava("Enc_Mensagem_SADT", mmMensagemSADT.Text());
  d.GravaPreferencias();
}

// The values for the tags, taken from the list's current row and not from the loaded record. They
// are given by position, in the order of TValoresAviso's members. A missing date or time gives an
// empty text; in the time format nn stands for the minutes, as mm would mean the month.
TValoresAviso TfrmSolicitacoes::ValoresLinha() const {
  const TField* hora = cdsLista.FindField("HORA_AGENDADA");
  const Variant agendada = ValorSolicitacao(cdsLista, "DATA_AGENDADA");
  return {TextoCampo(cdsLista, "NOME"),
          TextoCampo(cdsLista, "NOMEFANTASIA"),
          TextoCampo(cdsLista, "DESCRICAO"),
          agendada.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", agendada.AsDateTime()),
          hora && !hora->IsNull() ? FormatDateTime("hh:nn", hora->AsDateTime()) : std::string(),
          TextoCampo(cdsLista, "MEDICO_AGENDADO"),
          ValorSolicitacao(cdsLista, "MUNICIPIO")};
}

// The row's notice by the channels ticked; the keys of what was recorded go into
// the record (its notice columns alone: the record's own rules do not apply).
void TfrmSolicitacoes::EnviaLinha(TContagemAviso& Contagem) {
  // The text is chosen first: without one for the row's kind, neither a message nor an update
  // follows.
  const std::string texto = TextoAviso(TextoCampo(cdsLista, "FLG_TIPO"), mmMensagemGuia.Text(), mmMensagemSADT.Text());
  if (texto.empty()) return;
  const TChavesAviso k =
      EnviaAviso("EC", {chSMS.Checked(), chWhatsapp.Checked(), chAplicativo.Checked()},
                 {TextoCampo(cdsLista, "CELULAR"), TextoCampo(cdsLista, "CPF"), TextoCampo(cdsLista, "NCARTAO")},
                 SubstituiTags(texto, ValoresLinha()), Contagem);
  // No key means that nothing was recorded for this row, so the record keeps the keys it has.
  if (k.Vazias()) return;
  TParams p;
  auto chave = [&p](const char* nome, const std::string& valor) {
    TParam& x = p.CreateParam(nome);
    // An empty key is passed as null, and COALESCE then keeps the stored one. After a send by SMS
    // alone, CD_NOTIFICACAO_SMS changes while the WhatsApp and app keys of earlier sends remain.
    // The CAST gives the bare parameter a type.
    if (valor.empty()) x.Clear();
    else x.SetAsString(valor);
  };
  chave("SMS", k.SMS);
  chave("WHATS", k.WhatsApp);
  chave("APLICATIVO", k.Aplicativo);
  p.CreateParam("ID_GUIA_ENCA").SetValue(cdsLista.FieldByName("ID_GUIA_ENCA").Value());
  ExecutaSQLComErro(
      "UPDATE ENCAMINHAMENTO SET CD_NOTIFICACAO_SMS = COALESCE(CAST(:SMS AS VARCHAR(40)), CD_NOTIFICACAO_SMS), "
      "CD_NOTIFICACAO_WHATS = COALESCE(CAST(:WHATS AS VARCHAR(40)), CD_NOTIFICACAO_WHATS), "
      "CD_NOTIFICACAO_APLICATIVO = COALESCE(CAST(:APLICATIVO AS VARCHAR(40)), CD_NOTIFICACAO_APLICATIVO) "
      "WHERE ID_GUIA_ENCA = :ID_GUIA_ENCA",
      p);
}

// Sends the notice for the current row or for the whole list, then searches again so that the grid
// shows the new sending state.
void TfrmSolicitacoes::EnviaNotificacao(bool Todos) {
  if (!ListaComLinha()) return Mensagem("Selecione pelo menos 1 paciente para o envio.", 2);
  TContagemAviso contagem;
  // For a single row the service may speak for itself, so no total is told here.
  if (!Todos) {
    EnviaLinha(contagem);
    return Pesquisa();
  }
  // The whole list, the service silent; what was sent and what was not is told.
  const int total = cdsLista.RecordCount();
  LoteSilencioso([&] {
    // Record numbers start at 1. Each step moves the list's cursor, since EnviaLinha reads the
    // current row. The total was taken before the loop, and the search that follows restores the
    // position it finds.
    for (int i = 1; i <= total; ++i) {
      cdsLista.SetRecNo(i);
      EnviaLinha(contagem);
    }
  });
  // Refusals and communication failures are counted apart and both told; a single one is enough
  // for the message about failures.
  if (contagem.NaoEnviados() == 0)
    Mensagem("Envio realizado com sucesso!\r\rNotificações enviadas: " + std::to_string(contagem.Enviados), 2);
  else
    Mensagem("Envio concluído com falhas.\r\rNotificações enviadas: " + std::to_string(contagem.Enviados) + "\rRecusadas: " +
                 std::to_string(contagem.Recusados) + "\rFalhas de comunicação: " + std::to_string(contagem.Falhas),
             0);
  Pesquisa();
}

// Asks for the delivery state of the messages sent earlier, for the current row or for the whole
// list.
void TfrmSolicitacoes::ConsultaNotificacao(bool Todos) {
  if (!ListaComLinha()) return Mensagem("Selecione um agendamento antes de consultar.", 2);
  auto consulta = [this] {
    // The three keys EnviaLinha stored, in the same order: SMS, WhatsApp, app. A channel never
    // used for this row passes an empty text.
    ConsultaAviso({TextoCampo(cdsLista, "CD_NOTIFICACAO_SMS"), TextoCampo(cdsLista, "CD_NOTIFICACAO_WHATS"),
                   TextoCampo(cdsLista, "CD_NOTIFICACAO_APLICATIVO")});
  };
  if (!Todos) {
    consulta();
    return Pesquisa();
  }
  const int total = cdsLista.RecordCount();
  LoteSilencioso([&] {
    for (int i = 1; i <= total; ++i) {
      cdsLista.SetRecNo(i);
      consulta();
    }
  });
  Mensagem("Consulta realizada com sucesso!", 2);
}

// Fills the summary's own item and history datasets for the list's current row and opens the tab
// on its first page. The header fields there are bound to the shared record, which btnAlterarClick
// has already put in edit.
void TfrmSolicitacoes::MostraResumo() {
  const std::vector<std::pair<std::string, Variant>> p = {{"ID_GUIA_ENCA", ValorSolicitacao(cdsLista, "ID_GUIA_ENCA")}};
  dm().cdsGet_Data.OpenSetDataTo(TEncaminhamento.Get_SQL(8), p, cdsProc);
  dm().cdsGet_Data.OpenSetDataTo(TEnca_historico.Get_SQL(3), p, cdsHist);
  pgcResumo.SetActivePage(&tsResumo_Geral);
  pgcPrincipal.SetActivePage(&tsResumo);
}

// Books transport for a scheduled referral, whose number is handed over as the screen's number.
void TfrmSolicitacoes::btnViagemClick() {
  if (!ListaComLinha() || ValorSolicitacao(cdsLista, "ID_GUIA_ENCA").IsNull()) return;
  const Variant agendada = ValorSolicitacao(cdsLista, "DATA_AGENDADA");
  // Without a scheduled date there is no day to travel on; a date of 0 counts as none.
  if (agendada.IsNull() || agendada.AsDateTime() <= 0)
    return Mensagem("Selecione primeiramente uma guia/solicitação agendada!", 3);
  // One booking per referral: CD_AGENDATRANSP is filled once transport exists. The check reads the
  // list's row, so the search after the booking is needed for the next click to see it.
  if (!TextoCampo(cdsLista, "CD_AGENDATRANSP").empty())
    return Mensagem("Já foi agendado transporte para esta guia/solicitação anteriormente!", 3);
  AbreTela(TPedidoTela{"", "frmTransportes_Agendados", StrToIntSeguro(TextoCampo(cdsLista, "ID_GUIA_ENCA"))},
           "Agendamento de Transporte");
  Pesquisa();
}

// Prints the guide (0), its receipt (1) or the listing of the search (2).
void TfrmSolicitacoes::Imprime(int Qual) {
  // The listing takes the filter's values and not a row, so it is handled before the test for an
  // empty list.
  if (Qual == 2) {
    TPedidoTela p{"", "frmRel_Encaminhamentos_Solicitacoes", 0};
    p.Com("edDATA_DE", Variant(TextoData(edDT_GUIA_ENCA_DE))).Com("edDATA_ATE", Variant(TextoData(edDT_GUIA_ENCA_ATE)));
    p.Com("edPaciente", Variant(Trim(edNMATRICULA.Text()))).Com("edUNID_SOLIC", Variant(Trim(edCD_UNIDADE.Text())));
    p.Com("edStatus", Variant(Trim(edID_ENCA_STATUS.Text())));
    AbreTela(std::move(p), "Listagem de Guias e Solicitações");
    return;
  }
  if (!ListaComLinha()) return Mensagem("Não há nada para imprimir!", 0);
  if (Qual == 1) {
    // A receipt needs a model stored under the origin GUIAS_COMP. Without one the user is told to
    // configure it, and the print module is not opened.
    TClientDataSet& r = LeConsulta(TRelatorio.Get_SQL(5), {{"ORIGEM", Variant("GUIAS_COMP")}});
    const bool tem = !r.IsEmpty();
    r.Close();
    if (!tem)
      return Mensagem(
          "Não foi configurado um modelo padrão para Comprovantes!\r\rConfigure usando o botão Layout.\r\rEsse "
          "comprovante não será impresso!",
          2);
  }
  // The number tells the print module what to do: 3 for the receipt and 0 for the guide itself.
  // The layout commands use the same screen with 2 and 4.
  TPedidoTela p{"", "dmiSolicitacoesGuias", Qual == 1 ? 3 : 0};
  p.Com("GUIA", ValorSolicitacao(cdsLista, "ID_GUIA_ENCA")).Com("DIRETO_IMPRESSORA", Variant(false));
  try {
    AbreTela(std::move(p), "Impressão");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem(Qual == 1 ? "Erro ao imprimir a comprovante" : "Erro ao imprimir a solicitação", 2);
    // The user gets a message that fits what was being printed, and the exception still goes on to
    // the caller.
    throw;
  }
}

// Opens the monthly quota summary on request. Mode N or an empty mode means that quotas are not in
// use, and another mode than D has no such summary; both are told. A record without a destination
// has nothing to sum up and returns silently. The exit of dbeCD_DESTINO_E opens the same screen,
// but only if the setting asks for it.
void TfrmSolicitacoes::btnBusca_CotasClick() {
  TClientDataSet& enc = dmVel().cdsEnc;
  const std::string cotas = Trim(dm().Cotas_Enca);
  if (cotas == "N" || cotas.empty())
    return Mensagem("O seu sistema ainda não está configurado para trabalhar com cotas!", 2);
  if (cotas != "D") return Mensagem("Este resumo é incompatível com o tipo de controle de cotas escolhido!", 2);
  if (TextoCampo(enc, "CD_DESTINO").empty()) return;
  TPedidoTela p{"", "frmSolicitacoes_Resumo_Mensal", 0};
  p.Com("pLocal", ValorSolicitacao(enc, "CD_DESTINO")).Com("pDataBase", ValorSolicitacao(enc, "DT_GUIA_ENCA"));
  AbreTela(std::move(p), "Resumo Mensal");
}

}  // namespace vel
