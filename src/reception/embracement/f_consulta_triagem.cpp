/*
 * Runs the triage of one attendance sheet, NFICHA of the current unit, from opening to conclusion.
 * The constructor binds the controls to datasets shared by the session, and each showing resets
 * the state, reads the unit's settings and loads the sheet straight into edit. Leaving certain
 * fields adds billing rows, and the history bars copy blocks from earlier sheets into the edited
 * row. Saving posts the open datasets, writes them in one transaction and reloads them, so callers
 * must put the sheet back in edit afterwards. NFICHA has to be set before the form is shown.
 */
#include "reception/embracement/f_consulta_triagem.h"

#include "data/u_executa_sql.h"
#include "data/u_faixa_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_alerta_paciente.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadproced.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_ciapficha.h"
#include "model/u_classe_exa_fa_hiperdia.h"
#include "model/u_classe_fichaacomp.h"
#include "model/u_classe_med_fa_hiperdia.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_esus.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_risco.h"
#include "model/u_classe_spn_gestacao.h"
#include "model/u_classe_unidade_prof.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "patients/history/u_historico_acolhimento.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/session.h"
#include "reception/desk/u_painel_chamada.h"
#include "reception/sheets/u_questionarios_ficha.h"
#include "reception/embracement/u_regras_acolhimento.h"
#include "frame/u_cores_ficha.h"

namespace vel {

// One instance serves the whole session, so its fields keep their values between openings, and
// UniFormShow has to reset whatever must not pass from one sheet to the next.
TfrmConsulta_Triagem& frmConsulta_Triagem() { return SessionInstance<TfrmConsulta_Triagem>(); }

namespace {

// Section heights: a collapsed section keeps its title bar.
constexpr int kTitulo = 28;
// Full heights of the sections, title bar included. The pregnancy block ends at 198 + 150 = 348
// and needs the 390 height, while without it the measurements end at 196 and 250 is enough.
constexpr int kAltSubjetivo = 262, kAltMedidas = 250, kAltGestacao = 390, kAltAvaliacao = 190, kAltPlano = 130,
              kAltFaturamento = 270;

// Rows are matched to the controls by name, and a parent stands before its children. The sections
// of sbConsulta are docked to the top, so their top values 0 to 6 give their order and not a
// position. The measurement edits are missing here because the constructor creates them from
// kMedidas.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Triagem", .Bounds = {0, 0, 1180, 720}, .Caption = ".: Acolhimento"},
    {.Name = "pnTopo", .Align = alTop, .Height = 42},
    {.Name = "btnHistorico", .Parent = "pnTopo", .Bounds = {6, 6, 110, 30}, .ScreenMask = "Aguarde... Gerando arquivo!"},
    {.Name = "btnTriagem", .Parent = "pnTopo", .Bounds = {120, 6, 110, 30}},
    {.Name = "btnESUS", .Parent = "pnTopo", .Bounds = {234, 6, 100, 30}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {338, 6, 110, 30}, .ScreenMask = "Aguarde..."},
    {.Name = "cbDireto_FA", .Parent = "pnTopo", .Bounds = {456, 10, 180, 22}},
    {.Name = "btnPainel", .Parent = "pnTopo", .Bounds = {690, 6, 90, 30}},
    {.Name = "lblUltimo", .Parent = "pnTopo", .Bounds = {644, 38, 230, 2}, .Visible = false},
    {.Name = "btnSair", .Parent = "pnTopo", .Bounds = {880, 6, 90, 30}},
    {.Name = "btnSalvar", .Parent = "pnTopo", .Bounds = {974, 6, 90, 30}, .ScreenMask = "Gravando..."},
    {.Name = "btnConcluir", .Parent = "pnTopo", .Bounds = {1068, 6, 100, 30}, .ScreenMask = "Gravando..."},
    {.Name = "pnCabecalho", .Align = alTop, .Height = 52},
    {.Name = "lbFicha", .Parent = "pnCabecalho", .Bounds = {8, 4, 180, 17}, .FontBold = true},
    {.Name = "lbAbertura", .Parent = "pnCabecalho", .Bounds = {200, 4, 260, 17}},
    {.Name = "lbConvenio", .Parent = "pnCabecalho", .Bounds = {470, 4, 400, 17}},
    {.Name = "lbPaciente", .Parent = "pnCabecalho", .Bounds = {8, 22, 1100, 26}, .FontBold = true, .FontSize = 16},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsHistorico", .Parent = "pgcPrincipal"},
    {.Name = "tsConsulta", .Parent = "pgcPrincipal"},
    {.Name = "tsESUS", .Parent = "pgcPrincipal"},
    {.Name = "pnHistoricoPagina", .Parent = "tsHistorico", .Align = alClient},
    {.Name = "pnESUS_Topo", .Parent = "tsESUS", .Align = alTop, .Height = 34},
    {.Name = "lblEstado", .Parent = "pnESUS_Topo", .Bounds = {8, 8, 60, 20}, .FontBold = true},
    {.Name = "btnValidar_ESUS", .Parent = "pnESUS_Topo", .Bounds = {72, 2, 160, 30}},
    {.Name = "pnESUS", .Parent = "tsESUS", .Align = alClient},
    {.Name = "sbConsulta", .Parent = "tsConsulta", .Align = alClient},
    // Alerts and risk factors.
    {.Name = "pnAlertas", .Parent = "sbConsulta", .Align = alTop, .Bounds = {0, 0, 0, 110}},
    {.Name = "lbAlertas", .Parent = "pnAlertas", .Bounds = {8, 2, 200, 17}, .FontBold = true, .FontColor = clRed},
    {.Name = "dbmALERTA", .Parent = "pnAlertas", .Bounds = {8, 20, 460, 84}},
    {.Name = "gbFatores", .Parent = "pnAlertas", .Bounds = {480, 2, 560, 102}},
    {.Name = "chkDEF_MENTAL", .Parent = "gbFatores", .Bounds = {6, 2, 130, 20}},
    {.Name = "chkSMENTAL", .Parent = "gbFatores", .Bounds = {140, 2, 130, 20}},
    {.Name = "chkHIPERTENSO", .Parent = "gbFatores", .Bounds = {274, 2, 130, 20}},
    {.Name = "chkINSULINA", .Parent = "gbFatores", .Bounds = {408, 2, 130, 20}},
    {.Name = "chkDIABETICO", .Parent = "gbFatores", .Bounds = {6, 26, 130, 20}},
    {.Name = "chkDEF_AUDITIVA", .Parent = "gbFatores", .Bounds = {140, 26, 130, 20}},
    {.Name = "chkGESTANTE", .Parent = "gbFatores", .Bounds = {274, 26, 130, 20}},
    {.Name = "chkAUTISTA", .Parent = "gbFatores", .Bounds = {408, 26, 130, 20}},
    {.Name = "chkPSICOTROPICO", .Parent = "gbFatores", .Bounds = {6, 50, 150, 20}},
    {.Name = "chkESUS_MORADOR_RUA", .Parent = "gbFatores", .Bounds = {160, 50, 140, 20}},
    {.Name = "lbSemFatores", .Parent = "gbFatores", .Bounds = {6, 2, 200, 17}, .FontBold = true},
    {.Name = "btnAtualizar", .Parent = "pnAlertas", .Bounds = {1050, 20, 90, 28}},
    // SUBJETIVO.
    {.Name = "pnSubjetivo",
     .Parent = "sbConsulta",
     .Align = alTop,
     .Bounds = {0, 1, 0, kAltSubjetivo},
     .Caption = "SUBJETIVO"},
    {.Name = "lbMedicoTri", .Parent = "pnSubjetivo", .Bounds = {8, 4, 200, 17}},
    {.Name = "dbeCD_MEDICO_TRIAGEM", .Parent = "pnSubjetivo", .Bounds = {8, 22, 80, 24}},
    {.Name = "btnPesqProfTri", .Parent = "pnSubjetivo", .Bounds = {90, 22, 28, 24}},
    {.Name = "dbeMEDICO_TRIAGEM", .Parent = "pnSubjetivo", .Bounds = {122, 22, 300, 24}},
    {.Name = "lbEspecTri", .Parent = "pnSubjetivo", .Bounds = {432, 4, 200, 17}},
    {.Name = "dbeCD_ESPEC_TRIAGEM", .Parent = "pnSubjetivo", .Bounds = {432, 22, 60, 24}},
    {.Name = "btnPesqEspecTri", .Parent = "pnSubjetivo", .Bounds = {494, 22, 28, 24}},
    {.Name = "dbeESPEC_TRIAGEM", .Parent = "pnSubjetivo", .Bounds = {526, 22, 300, 24}},
    {.Name = "lbMotivo", .Parent = "pnSubjetivo", .Bounds = {8, 52, 200, 17}},
    {.Name = "dbeCD_SIA_S", .Parent = "pnSubjetivo", .Bounds = {8, 70, 80, 24}},
    {.Name = "btnPesqCiap", .Parent = "pnSubjetivo", .Bounds = {90, 70, 28, 24}},
    {.Name = "dblCIAP", .Parent = "pnSubjetivo", .Bounds = {122, 70, 704, 24}},
    {.Name = "lbReceita", .Parent = "pnSubjetivo", .Bounds = {8, 100, 200, 17}},
    {.Name = "dbmRECEITA", .Parent = "pnSubjetivo", .Bounds = {8, 118, 1130, 76}},
    // ANTROPOMETRIA E OUTROS.
    {.Name = "pnAntropometria",
     .Parent = "sbConsulta",
     .Align = alTop,
     .Bounds = {0, 2, 0, kAltMedidas},
     .Caption = "ANTROPOMETRIA E OUTROS"},
    {.Name = "pnMedidas", .Parent = "pnAntropometria", .Bounds = {0, 0, 1160, 196}},
    {.Name = "btnGrafico", .Parent = "pnMedidas", .Bounds = {404, 20, 90, 24}},
    {.Name = "lbGestante", .Parent = "pnMedidas", .Bounds = {8, 150, 90, 17}},
    {.Name = "dbcFLG_GESTANTE", .Parent = "pnMedidas", .Bounds = {8, 168, 90, 24}},
    {.Name = "pnGestacao", .Parent = "pnAntropometria", .Bounds = {0, 198, 1160, 150}},
    {.Name = "btnPesqGestacao", .Parent = "pnGestacao", .Bounds = {92, 20, 28, 24}},
    {.Name = "btnMedicoesFetais", .Parent = "pnGestacao", .Bounds = {424, 20, 120, 24}},
    {.Name = "pnFetoUnico", .Parent = "pnGestacao", .Bounds = {550, 0, 260, 50}},
    {.Name = "pnQuestionarios",
     .Parent = "sbConsulta",
     .Align = alTop,
     .Bounds = {0, 3, 0, 220},
     .Caption = "QUESTIONÁRIOS DISPONÍVEIS",
     .Visible = false},
    {.Name = "pnBotoesQuestionario", .Parent = "pnQuestionarios", .Align = alTop, .Height = 34},
    {.Name = "lbQuestionario", .Parent = "pnBotoesQuestionario", .Bounds = {8, 9, 200, 17}},
    {.Name = "btnResponder", .Parent = "pnBotoesQuestionario", .Bounds = {220, 3, 150, 28}},
    {.Name = "btnImprimirQuestionario", .Parent = "pnBotoesQuestionario", .Bounds = {374, 3, 130, 28}},
    {.Name = "btnConduta", .Parent = "pnBotoesQuestionario", .Bounds = {508, 3, 130, 28}},
    {.Name = "btnExcluirRespostas", .Parent = "pnBotoesQuestionario", .Bounds = {642, 3, 190, 28}},
    {.Name = "dbgQuestionarios", .Parent = "pnQuestionarios", .Align = alLeft, .Width = 460},
    {.Name = "mmResumo", .Parent = "pnQuestionarios", .Align = alClient},
    // AVALIAÇÃO.
    {.Name = "pnAvaliacao",
     .Parent = "sbConsulta",
     .Align = alTop,
     .Bounds = {0, 4, 0, kAltAvaliacao},
     .Caption = "AVALIAÇÃO"},
    {.Name = "lbRisco", .Parent = "pnAvaliacao", .Bounds = {8, 4, 200, 17}, .FontBold = true},
    {.Name = "dblCD_RISCO", .Parent = "pnAvaliacao", .Bounds = {8, 22, 300, 26}},
    {.Name = "lbConduta", .Parent = "pnAvaliacao", .Bounds = {8, 54, 200, 17}},
    {.Name = "dbmCONDUTA_TRIAGEM", .Parent = "pnAvaliacao", .Bounds = {8, 72, 1130, 80}},
    // PLANO.
    {.Name = "pnPlano", .Parent = "sbConsulta", .Align = alTop, .Bounds = {0, 5, 0, kAltPlano}, .Caption = "PLANO"},
    {.Name = "dbkFLG_TRIAGEM", .Parent = "pnPlano", .Bounds = {8, 6, 170, 22}},
    {.Name = "dbkPOSCONSULTA", .Parent = "pnPlano", .Bounds = {184, 6, 160, 22}},
    {.Name = "dbkFLG_OBSERVACAO", .Parent = "pnPlano", .Bounds = {350, 6, 210, 22}},
    {.Name = "dbkFLG_SEQUENCIA", .Parent = "pnPlano", .Bounds = {566, 6, 340, 22}},
    {.Name = "pnEncaminhar", .Parent = "pnPlano", .Bounds = {8, 34, 1000, 56}, .Visible = false},
    {.Name = "lbMedicoSeq", .Parent = "pnEncaminhar", .Bounds = {0, 2, 200, 17}},
    {.Name = "dblCD_MEDICO_SEQ", .Parent = "pnEncaminhar", .Bounds = {0, 20, 340, 26}},
    {.Name = "btnPesqMedSeq", .Parent = "pnEncaminhar", .Bounds = {344, 20, 28, 26}},
    {.Name = "btnGerar_FA", .Parent = "pnEncaminhar", .Bounds = {380, 20, 36, 26}, .Hint = "Gerar FA"},
    {.Name = "lbFichaSeq", .Parent = "pnEncaminhar", .Bounds = {424, 2, 100, 17}},
    {.Name = "lblFichaSeq", .Parent = "pnEncaminhar", .Bounds = {424, 20, 100, 26}},
    {.Name = "btnExcluir_FA", .Parent = "pnEncaminhar", .Bounds = {528, 20, 36, 26}, .Hint = "Excluir FA"},
    // FATURAMENTO.
    {.Name = "pnFaturamento", .Parent = "sbConsulta", .Align = alTop, .Bounds = {0, 6, 0, kAltFaturamento}},
    {.Name = "pnBotoesProducao", .Parent = "pnFaturamento", .Align = alTop, .Height = 36},
    {.Name = "lbFaturamento", .Parent = "pnBotoesProducao", .Bounds = {8, 10, 110, 17}, .FontBold = true},
    {.Name = "lbProcedimentos", .Parent = "pnBotoesProducao", .Bounds = {120, 10, 190, 17}},
    {.Name = "btnIncluirProd", .Parent = "pnBotoesProducao", .Bounds = {320, 4, 130, 28}},
    {.Name = "btnProcedProd", .Parent = "pnBotoesProducao", .Bounds = {454, 4, 150, 28}},
    {.Name = "btnExcluirProd", .Parent = "pnBotoesProducao", .Bounds = {608, 4, 130, 28}},
    {.Name = "btnProfProd", .Parent = "pnBotoesProducao", .Bounds = {742, 4, 140, 28}},
    {.Name = "btnEspecProd", .Parent = "pnBotoesProducao", .Bounds = {886, 4, 150, 28}},
    {.Name = "btnServProd", .Parent = "pnBotoesProducao", .Bounds = {1040, 4, 120, 28}},
    {.Name = "dbgProducao", .Parent = "pnFaturamento", .Align = alClient},
};

// The constructor's draw handler greys MEDICO, PROCED and DE_CLASS by these field names, so a
// renamed column must be changed there too.
constexpr TColumnRow kColunasProducao[] = {
    {.Field = "CD_MEDICO", .Title = "Profissional", .Width = 80},
    {.Field = "MEDICO", .Title = "Nome", .Width = 220},
    {.Field = "CD_ESPEC", .Title = "Espec.", .Width = 50},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 100},
    {.Field = "PROCED", .Title = "Descrição ", .Width = 300},
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 60},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 60},
    {.Field = "DE_CLASS", .Title = "Descrição", .Width = 160},
};

// The measurement edits of block 2 (general part and pregnancy block), with the
// previous triage's value under each.
struct TMedida {
  // The column of the sheet, and also the end of the created controls' names: "dbe" or "dbc" for
  // the field, "ant" for the previous value, "lb" for the label. The Find calls in this form
  // depend on these names.
  const char* campo;
  const char* rotulo;
  // The corner of the label. The field goes 18 below it and the previous value 44 below: a row
  // with y = 2 has its field from 20 to 44 and the previous value from 46 to 66.
  int x, y, w;
  // Chooses between pnGestacao and pnMedidas for the rows of kMedidas. The rows of kFetoUnico are
  // given their panel directly, so the flag has no effect there.
  bool gestacao;
  enum { Edit, Data, Lista } tipo = Edit;
  const char* itens = nullptr;  // '|' separated, for lists
};
// The first row's control takes the focus when a repetition is confirmed in block 2, so it should
// stay one the user can type in. Lists begin with '|' to offer an empty choice.
const TMedida kMedidas[] = {
    {"PESO", "Peso (Kg)", 8, 2, 80, false},
    {"ESTATURA", "Altura (cm)", 96, 2, 80, false},
    {"IMC", "Índice (IMC)", 184, 2, 80, false},
    {"MSG_IMC", "", 268, 2, 130, false},
    {"CINTURA", "Cintura (cm)", 504, 2, 80, false},
    {"QUADRIL", "Quadril (cm)", 592, 2, 80, false},
    {"TEMPERATURA", "Temp (°C)", 680, 2, 80, false},
    {"PRESSAO1", "P.A. (mmHg)", 768, 2, 56, false},
    {"PRESSAO2", "", 830, 2, 56, false},
    {"GLICEMIA_CAPILAR", "Glicemia (mg/dl)", 894, 2, 80, false},
    {"GLICEMIA_TIPO", "", 978, 2, 56, false, TMedida::Lista, "|J|P|Hi|Lo"},
    {"HEMOGLOBINA_GLIC", "H.Glic. (%)", 8, 74, 80, false},
    {"SATURACAO", "Satur. (%)", 96, 74, 80, false},
    {"BPM", "Pulso (BPM)", 184, 74, 80, false},
    {"RPM", "Resp. (RPM)", 272, 74, 80, false},
    {"PER_ENCEFALICO", "P.Cefál.(cm)", 360, 74, 80, false},
    {"PER_TORAXICO", "P.Tórax(cm)", 448, 74, 80, false},
    {"DOR_10", "Dor (0 a 10)", 536, 74, 80, false},
    {"GLASGOW_15", "Glasgow (3-15)", 624, 74, 90, false},
    {"ALERGIA", "Alergias (se possuir)", 722, 74, 420, false},
    {"CD_GESTACAO", "Cód. SisPreNatal", 8, 2, 82, true},
    {"DT_ULTIMA_MENSTRUACAO", "D.U.M.", 128, 2, 120, true, TMedida::Data},
    {"IDADE_GESTACIONAL", "I.G.(sem)", 256, 2, 70, true},
    {"QTD_FETO", "Qtd. Fetos", 334, 2, 80, true, TMedida::Lista, "|1|2|3"},
    {"ALT_UTERINA", "Alt.Ut.(cm)", 820, 2, 80, true},
    {"MF_FETO", "Mov.Fetal", 908, 2, 80, true, TMedida::Lista, "|Sim|Não"},
    {"EDEMA", "Edema", 8, 74, 150, true},
    {"MAMAS", "Mamas", 166, 74, 150, true},
    {"SANG_VAGINAL", "Sng.Vaginal", 324, 74, 90, true, TMedida::Lista, "|Sim|Não"},
    {"CONT_UTERINA", "Cont. Uterina", 422, 74, 90, true, TMedida::Lista, "|Sim|Não"},
    {"PERD_LIQUIDO", "Prd.Líquido", 520, 74, 90, true, TMedida::Lista, "|Sim|Não"},
    {"APRESENTACAO2", "Observação", 618, 74, 520, true},
};
// The single-fetus panel.
const TMedida kFetoUnico[] = {
    {"BPM_FETO", "BCF (BPM)", 0, 2, 80, true},
    {"APRESENTACAO", "Apresentação", 88, 2, 160, true},
};

// The column, also the end of the check box's name, and the value that means the factor is
// present. Some columns use "S" and others "T", so a pair with the wrong letter would hide that
// factor.
const std::pair<const char*, const char*> kFatores[] = {
    {"DEF_MENTAL", "S"},   {"SMENTAL", "T"},  {"HIPERTENSO", "T"}, {"INSULINA", "T"},     {"DIABETICO", "T"},
    {"DEF_AUDITIVA", "S"}, {"GESTANTE", "T"}, {"AUTISTA", "S"},    {"PSICOTROPICO", "T"}, {"ESUS_MORADOR_RUA", "T"},
};

// Empty pieces are kept: "|1|2|3" gives "", "1", "2" and "3". A null or empty text gives one empty
// item.
std::vector<std::string> Separa(const char* itens) {
  std::vector<std::string> r;
  std::string s(itens ? itens : "");
  size_t i = 0;
  while (true) {
    size_t j = s.find('|', i);
    r.push_back(s.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) break;
    i = j + 1;
  }
  return r;
}

bool Preenchido(TDataSet& ds, const char* c) { return !TextoCampo(ds, c).empty(); }

// Tells whether the procedure query finds the code; a blank code is answered without a query. It
// closes and reuses the shared cdsGet_Data, so a caller must not be in the middle of reading that
// dataset.
bool ProcedimentoAtivo(const std::string& codigo) {
  if (Trim(codigo).empty()) return false;
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TCadproced.Get_SQL(12));
  g.Params.ParamByName("CD_PROCED").SetValue(CodigoNaColuna(Trim(codigo), kTamProcedimento));  // null: none
  g.Open();
  const bool r = !g.IsEmpty();
  g.Close();
  return r;
}

}  // namespace

// The block number ends each control's name, which keeps the three bars apart under one owner. The
// same numbers, 1 to 3, select the controls, columns and stored copies of a block.
TBarraHistorico::TBarraHistorico(TComponent* owner, int bloco)
    : Bloco(bloco),
      btnVerHistorico(owner, "btnVerHistorico" + std::to_string(bloco), "Ver histórico"),
      btnLimpar(owner, "btnLimpar" + std::to_string(bloco), "Limpar dados"),
      pnHistorico(owner, "pnHistorico" + std::to_string(bloco)),
      btnAnterior(owner, "btnAnterior" + std::to_string(bloco), "<"),
      btnProximo(owner, "btnProximo" + std::to_string(bloco), ">"),
      lbData(owner, "lbDataHistorico" + std::to_string(bloco)),
      lbPosicao(owner, "lbPosicao" + std::to_string(bloco)),
      chkSomenteMeus(owner, "chkSomenteMeus" + std::to_string(bloco), "Somente Meus"),
      btnConfirmar(owner, "btnConfirmar" + std::to_string(bloco), "Confirmar repetição"),
      btnVoltar(owner, "btnVoltar" + std::to_string(bloco), "Voltar dados de antes da pesquisa") {}

// Wires the form once per instance and reads no sheet. The handlers fetch the session's datasets
// again when they run, so they work on whichever sheet is loaded at that moment.
TfrmConsulta_Triagem::TfrmConsulta_Triagem(TComponent* owner) : TForm(owner, "frmConsulta_Triagem") {
  ApplyLayout(*this, kLayout);
  SetBorderIcons(0);  // left only through "Concluir" or "Sair"
  TdmVel& v = dmVel();
  // With the tabs hidden, the page changes through MostraPagina, which checks the sheet's type and
  // saves before leaving the consultation page.
  pgcPrincipal.SetShowTabs(false);
  dsTri.SetDataSet(&v.cdsTri);
  // A save reloads the sheet in browse state, and this lets typing in a bound field open it for
  // edit again.
  dsTri.AutoEdit = true;
  dsAnterior.SetDataSet(&cdsAnterior);

  // Collapsible sections: the title bar alone, or the full height.
  auto secao = [this](TPanel& p, int altura, TBarraHistorico* barra) {
    p.SetCollapsible(true);
    // Tag holds the full height that the section returns to when it expands. GestanteMudou changes
    // it for the measurements, so read the height from here and not from the constants.
    p.Tag = altura;
    p.OnCollapse = [this, barra](TPanel& x) {
      x.SetHeight(kTitulo);
      // Sections without history, the questionnaires and the plan, pass a null bar.
      if (barra) {
        barra->btnVerHistorico.SetVisible(false);
        barra->btnLimpar.SetVisible(false);
      }
    };
    p.OnExpand = [this, barra](TPanel& x) {
      x.SetHeight(x.Tag);
      if (barra) {
        // The buttons come back only when CarregaAcolhimento found earlier sheets for this
        // patient.
        barra->btnVerHistorico.SetVisible(temHistorico_);
        barra->btnLimpar.SetVisible(temHistorico_);
      }
      // The pregnancy answer may have changed while the section was closed, so its panel and
      // height are worked out again.
      if (&x == &pnAntropometria) GestanteMudou();
    };
  };
  secao(pnSubjetivo, kAltSubjetivo, &Barra1);
  secao(pnAntropometria, kAltMedidas, &Barra2);
  secao(pnQuestionarios, 220, nullptr);
  secao(pnAvaliacao, kAltAvaliacao, &Barra3);
  secao(pnPlano, kAltPlano, nullptr);

  // The history bars sit at the top right of their sections.
  for (TBarraHistorico* b : {&Barra1, &Barra2, &Barra3}) {
    // The buttons at the right of the section's first row; the bar where it covers
    // none of the block's fields (below the reason, beside "Gestante", beside the risk).
    TWinControl& sec = b->Bloco == 1   ? static_cast<TWinControl&>(pnSubjetivo)
                       : b->Bloco == 2 ? static_cast<TWinControl&>(pnMedidas)
                                       : static_cast<TWinControl&>(pnAvaliacao);
    const int by = b->Bloco == 2 ? 166 : 2;
    b->btnVerHistorico.SetParent(&sec);
    b->btnVerHistorico.SetBounds(b->Bloco == 2 ? 820 : 910, by, 115, 24);
    b->btnLimpar.SetParent(&sec);
    b->btnLimpar.SetBounds(b->Bloco == 2 ? 939 : 1029, by, 115, 24);
    b->btnVerHistorico.SetVisible(false);
    b->btnLimpar.SetVisible(false);
    b->pnHistorico.SetParent(&sec);
    b->pnHistorico.SetBounds(b->Bloco == 1   ? 8
                             : b->Bloco == 2 ? 110
                                             : 320,
                             b->Bloco == 1   ? 198
                             : b->Bloco == 2 ? 162
                                             : 20,
                             720, 32);
    b->pnHistorico.SetColor(0x00E1FFFF);
    b->pnHistorico.SetVisible(false);
    b->btnAnterior.SetParent(&b->pnHistorico);
    b->btnAnterior.SetBounds(2, 3, 28, 26);
    b->btnProximo.SetParent(&b->pnHistorico);
    b->btnProximo.SetBounds(32, 3, 28, 26);
    b->lbData.SetParent(&b->pnHistorico);
    b->lbData.SetBounds(66, 8, 90, 17);
    b->lbPosicao.SetParent(&b->pnHistorico);
    b->lbPosicao.SetBounds(160, 8, 60, 17);
    b->chkSomenteMeus.SetParent(&b->pnHistorico);
    b->chkSomenteMeus.SetBounds(224, 6, 120, 20);
    b->btnConfirmar.SetParent(&b->pnHistorico);
    b->btnConfirmar.SetBounds(346, 3, 150, 26);
    b->btnVoltar.SetParent(&b->pnHistorico);
    b->btnVoltar.SetBounds(498, 3, 218, 26);
    const int n = b->Bloco;
    // The handlers capture the block number by value, as the loop's pointer moves on to the next
    // bar.
    b->btnVerHistorico.OnClick = [this, n](TComponent&) {
      TPanel& s = n == 1 ? pnSubjetivo : n == 2 ? pnAntropometria : pnAvaliacao;
      if (s.Collapsed()) {
        s.SetCollapsed(false);
        s.SetHeight(s.Tag);
      }
      Barra(n).chkSomenteMeus.SetChecked(false);
      // The copy must be taken before the history opens, because opening it at once writes an
      // earlier sheet's values over the block. "Voltar" restores from this copy.
      GuardaBloco(n);
      HabilitaBloco(n, false);
      AbreHistoricoBloco(n);
    };
    b->btnLimpar.OnClick = [this, n](TComponent&) { LimpaBloco(n); };
    b->btnAnterior.OnClick = [this, n](TComponent&) {
      // The three bars move through one cdsHistorico, so the bar that was clicked says which block
      // CopiaHistorico fills.
      blocoHistorico_ = n;
      if (TemRegistros(cdsHistorico) && !cdsHistorico.Bof()) {
        cdsHistorico.Prior();
        CopiaHistorico();
      }
    };
    b->btnProximo.OnClick = [this, n](TComponent&) {
      blocoHistorico_ = n;
      // On the last row nothing happens: with 5 rows, record 5 is not below 5. This keeps the
      // cursor from passing the end and copying from no record.
      if (TemRegistros(cdsHistorico) && cdsHistorico.RecNo() < cdsHistorico.RecordCount()) {
        cdsHistorico.Next();
        CopiaHistorico();
      }
    };
    b->chkSomenteMeus.OnChange = [this, n](TComponent&) {
      // AbreHistoricoBloco runs its query only on a closed dataset, so without this the new filter
      // would have no effect.
      cdsHistorico.Close();
      AbreHistoricoBloco(n);
    };
    // Confirming writes nothing to the database. The copied values already stand in the sheet's
    // edit buffer, so the bar is hidden, the block unlocked and its first field focused.
    b->btnConfirmar.OnClick = [this, n](TComponent&) {
      Barra(n).pnHistorico.SetVisible(false);
      HabilitaBloco(n, true);
      (n == 1   ? static_cast<TControl&>(dbeCD_MEDICO_TRIAGEM)
       : n == 2 ? *medidas_.front()
                : static_cast<TControl&>(dblCD_RISCO))
          .SetFocus();
    };
    b->btnVoltar.OnClick = [this, n](TComponent&) {
      RestauraBloco(n);
      // Once the old values are back, the confirm button's click does the rest: it hides the bar
      // and unlocks the block.
      Barra(n).btnConfirmar.Click();
    };
  }

  // Alerts and risk factors.
  dbmALERTA.SetDataSource(&dsTri);
  dbmALERTA.SetDataField("ALERTA");
  for (auto& [col, sim] : kFatores)
    if (auto* k = Find<TCheckBox>(std::string("chk") + col)) k->SetReadOnly(true);
  btnAtualizar.OnClick = [this](TComponent&) {
    TClientDataSet& t = dmVel().cdsTri;
    // The patient's record does not open without a loaded sheet and patient row, nor for a patient
    // whose FLG_FLUTUANTE is "T".
    if (!TemRegistros(t) || !TemRegistros(cdsFatores) || TextoCampo(cdsFatores, "FLG_FLUTUANTE") == "T") return;
    TPedidoTela p{"", "frmPaciente", 2};
    p.Com("NMATRICULA", t.FieldByName("NMATRICULA").Value());
    AbreTela(p, "Cadastro de Pacientes");
    // The factors are read again because they may have been changed in the patient's record just
    // closed.
    CopiaConsulta(cdsFatores, TCadsocial.Get_SQL(26), {{"NMATRICULA", t.FieldByName("NMATRICULA").Value()}});
    MostraFatores();
  };

  // SUBJETIVO.
  struct Liga {
    TDBEdit* e;
    const char* campo;
  };
  for (const Liga& l : {Liga{&dbeCD_MEDICO_TRIAGEM, "CD_MEDICO_TRIAGEM"}, Liga{&dbeMEDICO_TRIAGEM, "MEDICO_TRIAGEM"},
                        Liga{&dbeCD_ESPEC_TRIAGEM, "CD_ESPEC_TRIAGEM"}, Liga{&dbeESPEC_TRIAGEM, "ESPEC_TRIAGEM"},
                        Liga{&dbeCD_SIA_S, "CD_SIA_S"}}) {
    l.e->SetDataSource(&dsTri);
    l.e->SetDataField(l.campo);
  }
  dbeMEDICO_TRIAGEM.SetReadOnly(true);
  dbeESPEC_TRIAGEM.SetReadOnly(true);
  dbeCD_SIA_S.SetCharCase(ecUpperCase);
  dbmRECEITA.SetDataSource(&dsTri);
  dbmRECEITA.SetDataField("RECEITA");
  // The reason's description follows its code; typed, it is searched in the CIAP list.
  dblCIAP.SetDataSource(&dsTri);
  dblCIAP.SetDataField("CD_SIA_S");
  dblCIAP.SetListSource(&dmLista().dsLisCIAP);
  dblCIAP.KeyField = "CD_SIA";
  dblCIAP.ListField = "DE_CIAP";
  dblCIAP.MinQueryLength = 3;
  dbeCD_MEDICO_TRIAGEM.OnExit = [this](TComponent&) { ProfissionalSaiu(); };
  dbeCD_ESPEC_TRIAGEM.OnExit = [this](TComponent&) { EspecialidadeSaiu(); };
  btnPesqProfTri.OnClick = [this](TComponent&) {
    if (!Editando() || dbeCD_MEDICO_TRIAGEM.ReadOnly()) return;
    TClientDataSet& t = dmVel().cdsTri;
    // The setting decides which search opens. The assignment search can bring the specialty along
    // with the professional; the plain search brings the professional alone, and ProfissionalSaiu
    // then looks for the specialty.
    const bool lotacao = dmVel().vValidarLotacao;
    TPedidoTela p{"", lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional", 0};
    p.Com("UNIDADE", Variant("A"));
    TResultadoTela r = AbreTela(p, lotacao ? "Lotações" : "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) {
      t.FieldByName("CD_MEDICO_TRIAGEM").SetAsString(r.Valor("CD_MEDICO").AsString());
      if (lotacao && !r.Valor("CD_ESPEC").IsNull())
        t.FieldByName("CD_ESPEC_TRIAGEM").SetAsString(r.Valor("CD_ESPEC").AsString());
    }
    // This runs after a cancelled search too, so a professional already typed still gets his
    // specialty and the plan's boxes are updated.
    ProfissionalSaiu();
    dbeCD_ESPEC_TRIAGEM.SetFocus();
  };
  btnPesqEspecTri.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO",
                  dmVel().cdsTri.FieldByName("CD_ESPEC_TRIAGEM"));
    EspecialidadeSaiu();
  };
  btnPesqCiap.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("Motivo da Consulta (CIAP)", "CADCIAP", "CD_SIA", "DE_CIAP", dmVel().cdsTri.FieldByName("CD_SIA_S"));
    dbeCD_SIA_S.SetFocus();
  };

  // ANTROPOMETRIA E OUTROS: the edits are made from the table.
  auto cria = [this](const TMedida& m, TWinControl& pai) {
    // Rows with an empty label text, such as PRESSAO2, get no label of their own.
    if (*m.rotulo) {
      TLabel& l = Create<TLabel>(std::string("lb") + m.campo, m.rotulo);
      l.SetParent(&pai);
      // The blood pressure label spans both boxes: the second ends at 830 + 56 = 886, which is 118
      // from the first one's left edge at 768.
      l.SetBounds(m.x, m.y, std::string(m.campo) == "PRESSAO1" ? 118 : m.w + 24, 17);
    }
    TControl* c = nullptr;
    if (m.tipo == TMedida::Data) {
      auto& e = Create<TDBDateEdit>(std::string("dbe") + m.campo);
      e.SetDataSource(&dsTri);
      e.SetDataField(m.campo);
      c = &e;
    } else if (m.tipo == TMedida::Lista) {
      auto& e = Create<TDBComboBox>(std::string("dbc") + m.campo);
      e.SetStyle(csDropDownList);
      e.SetItems(Separa(m.itens));
      e.SetDataSource(&dsTri);
      e.SetDataField(m.campo);
      c = &e;
    } else {
      auto& e = Create<TDBEdit>(std::string("dbe") + m.campo);
      e.SetDataSource(&dsTri);
      e.SetDataField(m.campo);
      c = &e;
    }
    c->SetParent(&pai);
    c->SetBounds(m.x, m.y + 18, m.w, 24);
    // Only the editable column of controls is collected, not the previous values. ControlesBloco
    // uses the list to lock and unlock block 2.
    medidas_.push_back(c);
    // The previous triage's value under the field.
    TDBEdit& ant = Create<TDBEdit>(std::string("ant") + m.campo);
    ant.SetParent(&pai);
    ant.SetBounds(m.x, m.y + 44, m.w, 20);
    ant.SetDataSource(&dsAnterior);
    // The class text has no previous value to show. Its lower edit is bound to IMC and hidden,
    // since that number already appears under the IMC field.
    ant.SetDataField(std::string(m.campo) == "MSG_IMC" ? "IMC" : m.campo);
    ant.SetReadOnly(true);
    ant.SetTabStop(false);
    ant.SetVisible(std::string(m.campo) != "MSG_IMC");
  };
  for (const TMedida& m : kMedidas) cria(m, m.gestacao ? static_cast<TWinControl&>(pnGestacao) : pnMedidas);
  for (const TMedida& m : kFetoUnico) cria(m, pnFetoUnico);
  for (const char* ro : {"dbeIMC", "dbeMSG_IMC"})
    if (auto* e = Find<TDBEdit>(ro)) e->SetReadOnly(true);
  // This list is not bound to the dataset: it shows "Sim" and "Não" while the column holds "S",
  // "N" or null. Whoever changes FLG_GESTANTE in code must therefore set the text here too, as the
  // load, restore, clear and history methods do.
  dbcFLG_GESTANTE.SetStyle(csDropDownList);
  dbcFLG_GESTANTE.SetItems({"", "Sim", "Não"});
  dbcFLG_GESTANTE.OnChange = [this](TComponent&) {
    TClientDataSet& t = dmVel().cdsTri;
    if (!t.Active()) return;
    const std::string s = dbcFLG_GESTANTE.Text();
    if (!EmEdicao(t)) t.Edit();
    if (s == "Sim") t.FieldByName("FLG_GESTANTE").SetAsString("S");
    else if (s == "Não") t.FieldByName("FLG_GESTANTE").SetAsString("N");
    else t.FieldByName("FLG_GESTANTE").Clear();
    GestanteMudou();
  };
  if (auto* q = Find<TDBComboBox>("dbcQTD_FETO")) q->OnChange = [this](TComponent&) { QtdFetosMudou(); };
  // Leaving a measurement brings its procedures.
  for (const char* n : {"dbePESO", "dbeESTATURA", "dbeTEMPERATURA"})
    if (auto* e = Find<TDBEdit>(n)) e->OnExit = [this](TComponent&) { AutomaticosDe(TGatilhoProducao::Medidas); };
  for (const char* n : {"dbePRESSAO1", "dbePRESSAO2"})
    if (auto* e = Find<TDBEdit>(n)) e->OnExit = [this](TComponent&) { AutomaticosDe(TGatilhoProducao::Pressao); };
  if (auto* e = Find<TDBEdit>("dbeGLICEMIA_CAPILAR"))
    e->OnExit = [this](TComponent&) { AutomaticosDe(TGatilhoProducao::Glicemia); };
  // The gestational age: from the SisPreNatal pregnancy, else from the date typed.
  if (auto* e = Find<TDBDateEdit>("dbeDT_ULTIMA_MENSTRUACAO"))
    e->OnExit = [this](TComponent&) {
      TClientDataSet& t = dmVel().cdsTri;
      // A date typed by hand sets the age only when no pregnancy code is given. The weeks run to
      // the sheet's own DATA and not to today, so an older sheet opened later gives the same
      // result.
      if (!EmEdicao(t) || Preenchido(t, "CD_GESTACAO") || t.FieldByName("DT_ULTIMA_MENSTRUACAO").IsNull()) return;
      t.FieldByName("IDADE_GESTACIONAL")
          .SetAsInteger(
              SemanasGestacao(t.FieldByName("DT_ULTIMA_MENSTRUACAO").AsDateTime(), t.FieldByName("DATA").AsDateTime()));
    };
  // A SisPreNatal code brings its pregnancy's last menstrual date and age.
  if (auto* e = Find<TDBEdit>("dbeCD_GESTACAO"))
    e->OnExit = [this](TComponent&) {
      TClientDataSet& t = dmVel().cdsTri;
      if (!Preenchido(t, "CD_GESTACAO")) return;
      TUniClientDataSet& g = dm().cdsGet_Data;
      g.Close();
      g.SetCommandText(TSpn_gestacao.Get_SQL(2));
      g.Params.ParamByName("CD_GESTACAO").SetValue(t.FieldByName("CD_GESTACAO").Value());
      g.Open();
      // The value is copied out before the query closes, as the dataset is shared and its fields
      // cannot be read afterwards. A pregnancy that is not found leaves the date and age as they
      // are.
      const Variant dum = g.IsEmpty() ? Variant() : g.FieldByName("DT_ULTIMA_MENSTRUACAO").Value();
      g.Close();
      if (dum.IsNull() || !EmEdicao(t)) return;
      t.FieldByName("DT_ULTIMA_MENSTRUACAO").SetAsDateTime(dum.AsDateTime());
      t.FieldByName("IDADE_GESTACIONAL").SetAsInteger(SemanasGestacao(dum.AsDateTime(), t.FieldByName("DATA").AsDateTime()));
    };
  btnPesqGestacao.OnClick = [this](TComponent&) {
    TClientDataSet& t = dmVel().cdsTri;
    if (!TemRegistros(t)) return;
    TPedidoTela p{"", "frmPesq_Gestacao", static_cast<int>(t.FieldByName("NMATRICULA").AsInteger())};
    TResultadoTela r = AbreTela(p, "Localizando Gestação/Gestante");
    if (r.ModalResult != mrOk || r.Valor("CD_GESTACAO").IsNull() || !EmEdicao(t)) return;
    // Setting the code here does not pass through the edit's exit handler, so the date and the age
    // are filled below from the search's own result.
    t.FieldByName("CD_GESTACAO").SetValue(r.Valor("CD_GESTACAO"));
    const Variant dum = r.Valor("DT_ULTIMA_MENSTRUACAO");
    if (dum.IsNull()) return;
    t.FieldByName("DT_ULTIMA_MENSTRUACAO").SetAsDateTime(dum.AsDateTime());
    t.FieldByName("IDADE_GESTACIONAL").SetAsInteger(SemanasGestacao(dum.AsDateTime(), t.FieldByName("DATA").AsDateTime()));
  };
  btnMedicoesFetais.OnClick = [this](TComponent&) {
    int pos = 0;
    // The list starts with an empty item, so the index equals the number of fetuses: "2" is item
    // 2. No selection, -1, is raised to 0.
    if (auto* q = Find<TDBComboBox>("dbcQTD_FETO")) pos = std::max(0, q->ItemIndex());
    // The previous triage's values show beside the fields.
    TPedidoTela p{"", "frmFetos", pos};
    if (TemRegistros(cdsAnterior)) p.Com("NFICHA_ANTERIOR", cdsAnterior.FieldByName("NFICHA").Value());
    AbreTela(p, "Medições Fetais");
  };
  btnGrafico.OnClick = [this](TComponent&) {
    TClientDataSet& t = dmVel().cdsTri;
    if (!TemRegistros(t)) return;
    TPedidoTela p{"", "frmCrescimento", 1};
    p.Com("Matricula", t.FieldByName("NMATRICULA").Value())
        .Com("NFICHA", Variant(NFICHA))
        .Com("DATANASCIMENTO", t.FieldByName("DATANASCIMENTO").Value())
        .Com("PESO", Variant(TextoCampo(t, "PESO")))
        .Com("ESTATURA", Variant(TextoCampo(t, "ESTATURA")))
        .Com("IMC", Variant(TextoCampo(t, "IMC")))
        .Com("SEXO", Variant(TextoCampo(t, "SEXO") == "M" ? 0 : 1));
    TResultadoTela r = AbreTela(p, "Gráfico de Crescimento");
    // The chart may return a corrected weight and height. They are taken only if the chart closed
    // with a result and the sheet is still in edit, and a null value leaves its field alone.
    if (r.ModalResult == mrNone || !EmEdicao(t)) return;
    if (!r.Valor("PESO").IsNull()) t.FieldByName("PESO").SetAsString(r.Valor("PESO").AsString());
    if (!r.Valor("ESTATURA").IsNull()) t.FieldByName("ESTATURA").SetAsString(r.Valor("ESTATURA").AsString());
  };

  // QUESTIONÁRIOS DISPONÍVEIS: the list, the answers' summary and the four keys.
  dsXQuestionarios.SetDataSet(&cdsXQuestionarios);
  // The list is a copy for display and choice, so it must not go into edit.
  dsXQuestionarios.AutoEdit = false;
  dbgQuestionarios.SetDataSource(&dsXQuestionarios);
  dbgQuestionarios.SetReadOnly(true);
  dbgQuestionarios.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  {
    const TColumnRow colunas[] = {{.Field = "QT_RESPOSTAS", .Title = "Ok", .Width = 34},
                                  {.Field = "DE_QUESTIONARIO", .Title = "Descrição", .Width = 400}};
    AddColumns(dbgQuestionarios, colunas);
  }
  dbgQuestionarios.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName != "QT_RESPOSTAS") return;
    a.ImageUrl = TextoCampo(cdsXQuestionarios, "QT_RESPOSTAS") != "0" ? "imgs/relatorios/checked.svg"
                                                                      : "imgs/relatorios/unchecked.svg";
    // The answer count is replaced by the icon, so its number is blanked.
    a.Text = std::string();
  };
  dbgQuestionarios.OnDblClick = [this](TComponent&) { ResponderQuestionario(); };
  mmResumo.SetReadOnly(true);
  btnResponder.OnClick = [this](TComponent&) { ResponderQuestionario(); };
  btnImprimirQuestionario.OnClick = [this](TComponent&) { ImprimirQuestionario(); };
  btnConduta.OnClick = [this](TComponent&) { CondutaQuestionario(); };
  btnExcluirRespostas.OnClick = [this](TComponent&) { ExcluirRespostas(); };
  // Shared by the grid and the summary. The offsets from F1 give F2 to answer, F4 to print, F6 to
  // copy to the conduct and F8 to delete the answers.
  auto teclasQuestionario = [this](TComponent&, int& Key, TShiftState) {
    switch (Key) {
      case vk::F1 + 1: ResponderQuestionario(); break;
      case vk::F1 + 3: ImprimirQuestionario(); break;
      case vk::F1 + 5: CondutaQuestionario(); break;
      case vk::F1 + 7: ExcluirRespostas(); break;
      default: return;
    }
    // A handled key is zeroed so that the control does not act on it as well; other keys leave
    // above untouched.
    Key = 0;
  };
  dbgQuestionarios.OnKeyDown = teclasQuestionario;
  mmResumo.OnKeyDown = teclasQuestionario;

  // AVALIAÇÃO.
  TClientDataSet& ris = dmLista().cdsLisRis;
  dsLisRis.SetDataSet(&ris);
  dblCD_RISCO.SetDataSource(&dsTri);
  dblCD_RISCO.SetDataField("CD_RISCO");
  dblCD_RISCO.SetListSource(&dsLisRis);
  dblCD_RISCO.KeyField = "CD_RISCO";
  dblCD_RISCO.ListField = "DE_RISCO";
  dblCD_RISCO.OnChange = [this](TComponent&) { ColoreRisco(); };
  dblCD_RISCO.OnExit = [this](TComponent&) { AutomaticosDe(TGatilhoProducao::Risco); };
  dbmCONDUTA_TRIAGEM.SetDataSource(&dsTri);
  dbmCONDUTA_TRIAGEM.SetDataField("CONDUTA_TRIAGEM");

  // PLANO.
  for (TDBCheckBox* k : {&dbkFLG_TRIAGEM, &dbkPOSCONSULTA, &dbkFLG_OBSERVACAO, &dbkFLG_SEQUENCIA}) {
    k->SetDataSource(&dsTri);
    k->ValueChecked = "S";
    k->ValueUnchecked = "N";
  }
  dbkFLG_TRIAGEM.SetDataField("FLG_TRIAGEM");
  dbkPOSCONSULTA.SetDataField("POSCONSULTA");
  dbkFLG_OBSERVACAO.SetDataField("FLG_OBSERVACAO");
  dbkFLG_SEQUENCIA.SetDataField("FLG_SEQUENCIA");
  dbkFLG_SEQUENCIA.OnChange = [this](TComponent&) { EncaminharClicado(); };
  dsLisMed.SetDataSet(&dmLista().cdsLisMed);
  dblCD_MEDICO_SEQ.SetDataSource(&dsTri);
  dblCD_MEDICO_SEQ.SetDataField("CD_MEDICO_SEQ");
  dblCD_MEDICO_SEQ.SetListSource(&dsLisMed);
  dblCD_MEDICO_SEQ.KeyField = "CD_MEDICO";
  dblCD_MEDICO_SEQ.ListField = "NOME";
  lblFichaSeq.SetReadOnly(true);
  btnGerar_FA.SetCaption("+");
  btnExcluir_FA.SetCaption("x");
  btnGerar_FA.OnClick = [this](TComponent&) { GerarFA(); };
  btnExcluir_FA.OnClick = [this](TComponent&) { ExcluirFA(); };
  btnPesqMedSeq.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    const bool lotacao = dmVel().vValidarLotacao;
    TPedidoTela p{"", lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional", 0};
    p.Com("UNIDADE", Variant("A"));
    TResultadoTela r = AbreTela(p, lotacao ? "Lotações" : "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull())
      dmVel().cdsTri.FieldByName("CD_MEDICO_SEQ").SetAsString(r.Valor("CD_MEDICO").AsString());
    dblCD_MEDICO_SEQ.SetFocus();
  };

  // FATURAMENTO: the shared production grid, with this screen's keys.
  pnFaturamento.SetCollapsible(false);
  dsEnf.SetDataSet(&v.cdsEnf);
  dbgProducao.SetDataSource(&dsEnf);
  dbgProducao.SetPaging(false);
  dbgProducao.SetOptions(dgTitles | dgColumnResize | dgRowLines);
  AddColumns(dbgProducao, kColunasProducao);
  // The looked-up names are grey: they follow the codes.
  dbgProducao.OnDrawColumnCell = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName == "MEDICO" || c.FieldName == "PROCED" || c.FieldName == "DE_CLASS") a.Color = clBtnFace;
  };
  GradeProducao.Teclas = TGradeProducao::kTeclasAcolhimento;
  GradeProducao.IncluirPesquisaProfissional = false;
  // The function at the end lets the grid ask, at the moment of use, whether a sheet is open.
  GradeProducao.Liga(dbgProducao, v.cdsEnf,
                     {&btnIncluirProd, &btnProcedProd, &btnExcluirProd, &btnEspecProd, &btnProfProd, &btnServProd},
                     [this] { return dmVel().cdsTri.Active(); });

  // Top bar.
  btnHistorico.OnClick = [this](TComponent&) { MostraPagina(&tsHistorico); };
  btnTriagem.OnClick = [this](TComponent&) {
    // Leaving the e-SUS page stores what was entered there; a refused save stays on it.
    if (pgcPrincipal.ActivePage() == &tsESUS && !GravaPaginaESUS()) return;
    MostraPagina(&tsConsulta);
  };
  btnValidar_ESUS.OnClick = [this](TComponent&) {
    // The e-SUS frame does not exist until MostraPagina first opens its page, so the code outside
    // that method tests the pointer before using it.
    if (fmeESUS_Consulta_Triagem) fmeESUS_Consulta_Triagem->VerificaCamposESUS();
  };
  btnESUS.OnClick = [this](TComponent&) { MostraPagina(&tsESUS); };
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnConcluir.OnClick = [this](TComponent&) { Concluir(); };
  btnSair.OnClick = [this](TComponent&) { Sair(); };
  btnImprimir.OnClick = [this](TComponent&) { Imprimir(); };
  // "Chamar": the patient of this sheet once more on the call panel, as the triage
  // queue calls; a failure leaves the screen as it was.
  ajAcolhimento.SetParent(this);
  tmPainel.SetParent(this);
  btnPainel.OnClick = [this](TComponent&) {
    try {
      const int unidade = UnidadeAtualSessao();
      // The call is registered first, and nothing is sent to the panel when the registration gives
      // false.
      if (!painel_.Registra(unidade, NFICHA, 0, "T", "HR_CHAMOU_TRIAGEM")) return;
      painel_.Envia(MensagemChamada(unidade, NFICHA, "-1"), "Último chamado : " + lbPaciente.Caption() + " - Triagem",
                    "Este chamado não foi mostrado no painel! Tente novamente.");
      // The green text marks that this patient was called; the next showing of the form puts the
      // colour back.
      btnPainel.SetFontColor(clLime);
    } catch (const std::exception&) {
    }
  };
  Historico = std::make_unique<THistoricoAcolhimento>(*this, pnHistoricoPagina);
  OnShow = Handler(this, &TfrmConsulta_Triagem::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
}

TfrmConsulta_Triagem::~TfrmConsulta_Triagem() = default;

// Any number other than 1 and 2 gives the third bar, so callers must pass 1 to 3.
TBarraHistorico& TfrmConsulta_Triagem::Barra(int bloco) { return bloco == 1 ? Barra1 : bloco == 2 ? Barra2 : Barra3; }

bool TfrmConsulta_Triagem::Editando() const { return EmEdicao(dmVel().cdsTri); }

// Prepares an opening in a fixed order: old state cleared, preferences and billing defaults read,
// lists filled, sheet loaded. The risk list has to be ready before CarregaAcolhimento, which looks
// up the sheet's risk colour in it. The professional's lock comes last, because it relies on the
// sheet being open.
void TfrmConsulta_Triagem::UniFormShow() {
  Tdm& d = dm();
  // Every opening starts afresh.
  saindo_ = false;
  blocoHistorico_ = 0;
  for (auto& c : copias_) c.clear();
  for (TControl* c : {static_cast<TControl*>(&btnHistorico), static_cast<TControl*>(&btnESUS),
                      static_cast<TControl*>(&btnImprimir), static_cast<TControl*>(&btnSalvar)})
    c->SetEnabled(true);
  // A form closed while a history bar was open would otherwise come back with that block still
  // disabled.
  for (int b = 1; b <= 3; ++b) HabilitaBloco(b, true);
  btnPainel.SetFontColor(clNone);
  Historico->Reinicia();
  if (dmVel().vUsarPainel) painel_.AbreSocket();
  d.CarregaPreferencias(UsuarioAtualSessao(), "TRIAGEM");
  cbDireto_FA.SetChecked(d.GetPreferencia("IMPRIME_DIRETO", "FALSE") == "TRUE");
  // One preference set is worked with at a time: the user's is closed here before the unit's is
  // loaded below.
  d.FechaPreferencias();
  existeAPS_ = false;
  {
    TUniClientDataSet& g = d.cdsGet_Data;
    g.Close();
    g.SetCommandText(TCadproced.Get_SQL(2));
    g.Params.ParamByName("CD_PROCED").SetAsString("0301100250");
    g.Open();
    existeAPS_ = !g.IsEmpty() && TextoCampo(g, "ATIVO") == "S";
    g.Close();
  }
  // The unit's billing defaults, shared by its users.
  d.CarregaPreferencias(UnidadeAtualSessao(), "FAT_ACOLHIMENTO");
  auto pref = [&](const char* op, const char* padrao) { return Trim(d.GetPreferencia(op, padrao)); };
  // Letter case does not matter in the stored text, and a missing preference counts as "TRUE". The
  // APS option also needs its procedure to exist and be active, whatever the preference says.
  Parametros.Sinais = Utf8Upper(pref("Sinais_Vitais", "TRUE")) == "TRUE";
  Parametros.APS = Utf8Upper(pref("Sinais_APS", "TRUE")) == "TRUE" && existeAPS_;
  Parametros.ProcEscuta = pref("Proc_Escuta", "0301040079");
  Parametros.ProcRisco = pref("Proc_Risco", "0301060118");
  Parametros.EspecPadrao = pref("Espec_Padrao", "090");
  d.FechaPreferencias();
  // Depends on EspecPadrao, so it must follow the reading of that preference.
  Parametros.EspecPadraoCadastrada = EspecialidadeCadastrada(Parametros.EspecPadrao);
  // The risk levels offered.
  TClientDataSet& ris = dmLista().cdsLisRis;
  ris.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRisco.Get_SQL(0) + " WHERE FLG_ATIVO = 'S'");
  d.cdsGet_Data.OpenSetDataTo(ris);
  d.cdsGet_Data.Close();
  Lanca_Classificacao = ProcedimentoAtivo("0301060118");
  Parametros.LancaClassificacao = Lanca_Classificacao;
  Parametros.EscutaComNome = !Trim(Parametros.ProcEscuta).empty() && ProcedimentoAtivo("0301040079");
  Parametros.RiscoExigeEspecialidade = true;

  pgcPrincipal.SetActivePage(&tsConsulta);
  {
    TClientDataSet& ciap = dmLista().cdsLisCIAP;
    ciap.Close();
    d.cdsGet_Data.SetCommandText("SELECT CD_CIAP, CD_SIA, DE_CIAP FROM CADCIAP ORDER BY DE_CIAP");
    d.cdsGet_Data.OpenSetDataTo(ciap);
    d.cdsGet_Data.Close();
  }
  pnSubjetivo.SetCollapsed(false);
  // The form opens on the consultation page, so the button that leads there is off, as
  // MostraPagina leaves it.
  btnTriagem.SetEnabled(false);
  CarregaAcolhimento();

  // A user linked to a professional cannot choose another one: both the code and its search are
  // locked.
  const bool vinculado = !Trim(uMM().Us_Usuario_medico).empty();
  dbeCD_MEDICO_TRIAGEM.SetReadOnly(vinculado);
  btnPesqProfTri.SetEnabled(!vinculado);
  if (vinculado && dmVel().cdsTri.Active()) {
    // The locked field will not be left by the user, so the step that brings the specialty and
    // sets the plan's boxes is run from here.
    ProfissionalSaiu();
    dbeCD_SIA_S.SetFocus();
  } else {
    dbeCD_MEDICO_TRIAGEM.SetFocus();
  }
}

// Drops whatever is still unsaved and closes the sheet's datasets; saving is the work of the
// methods that run before the close. The direct printing choice is then stored for the user.
void TfrmConsulta_Triagem::UniFormClose() {
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsTri, &v.cdsPos, &v.cdsEnf, &v.cdsProFic, &v.cdsFAVac, &v.cdsCIDFic, &v.cdsCIAPFic}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
  Tdm& d = dm();
  const int u = UsuarioAtualSessao();
  // The user's set is loaded again because it was closed after the opening and the unit's set was
  // read since.
  d.CarregaPreferencias(u, "TRIAGEM");
  d.SetPreferencia("IMPRIME_DIRETO", cbDireto_FA.Checked() ? "TRUE" : "FALSE", "TRIAGEM", u);
  d.GravaPreferencias();
}

// Loads the sheet and what belongs to it, then sets the screen from the data. Most queries take
// the unit and NFICHA. An error on the way closes the main datasets, reports it and closes the
// form.
void TfrmConsulta_Triagem::CarregaAcolhimento() {
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  const Variant u(UnidadeAtualSessao()), n(NFICHA);
  try {
    AbreConsulta(t, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    // A missing sheet is raised as an exception so that it follows the same path as a failed
    // query, in the handler at the end.
    if (t.IsEmpty()) throw Exception("Ficha de atendimento " + std::to_string(NFICHA) + " não encontrada nesta unidade!");
    {
      TClientDataSet& med = dmLista().cdsLisMed;
      med.Close();
      CopiaConsulta(med, TUnidade_prof.Get_SQL(5), {{"CD_UNIDADE", u}, {"CD_MEDICO", Variant(TextoCampo(t, "CD_MEDICO"))}});
    }
    const Variant matricula = t.FieldByName("NMATRICULA").Value();
    CopiaConsulta(cdsAnterior, TFichaatendimento.Get_SQL(16),
                  {{"NMATRICULA", matricula}, {"DATA", t.FieldByName("DATA").Value()}, {"CD_UNIDADE", u}, {"NFICHA", n}});
    AbreConsulta(v.cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    // The sheet's own complement, not one another screen left in the session.
    AbreConsulta(v.cdsESUS, TFichaatendimento_esus.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    // This mark lives in the shared data module, so it is set again before each opening of the
    // production rows, here and in RecarregaFicha.
    v.OrigemEnf = 'A';
    AbreConsulta(v.cdsEnf, TProducao.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    AbreConsulta(v.cdsFAVac, TFichaatendimento_vacina.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    AbreConsulta(v.cdsCIDFic, TCidficha.Get_SQL(5), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    AbreConsulta(v.cdsCIAPFic, TCiapficha.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    CopiaConsulta(cdsFatores, TCadsocial.Get_SQL(26), {{"NMATRICULA", matricula}});
    // Left open, the history of the sheet shown before would be offered for this patient, since
    // AbreHistoricoBloco reuses an open dataset.
    cdsHistorico.Close();

    // Earlier concluded sheets of an allowed specialty: the history buttons.
    {
      TUniClientDataSet& g = dm().cdsGet_Data;
      g.Close();
      g.SetCommandText(TFichaatendimento.Get_SQL(35));
      // With the parameters emptied first, any that is not among the four set below goes as null.
      for (TParam& p : g.Params) p.Clear();
      g.Params.ParamByName("NMATRICULA").SetValue(matricula);
      g.Params.ParamByName("CD_ESPEC").SetAsString(TextoCampo(t, "CD_ESPEC"));
      g.Params.ParamByName("CD_UNIDADE").SetValue(u);
      g.Params.ParamByName("NFICHA").SetValue(n);
      g.Open();
      temHistorico_ = !g.IsEmpty();
      g.Close();
    }
    CarregaQuestionarios();
    for (TBarraHistorico* b : {&Barra1, &Barra2, &Barra3}) {
      b->btnVerHistorico.SetVisible(temHistorico_);
      b->btnLimpar.SetVisible(temHistorico_);
      b->pnHistorico.SetVisible(false);
    }

    // The sheet is in edit from the start: its first save records the triage.
    t.Edit();
    t.FieldByName("FLG_TRIAGEM").SetAsString("S");
    // The opening time is stamped once: a sheet opened again keeps the time of its first triage.
    if (t.FieldByName("HR_ABRIU_TRIAGEM").IsNull()) t.FieldByName("HR_ABRIU_TRIAGEM").SetAsDateTime(Time());
    const std::string logado = Trim(uMM().Us_Usuario_medico);
    // The linked professional is filled in only when the sheet has none, so a sheet already
    // triaged by someone else keeps that person.
    if (!Preenchido(t, "CD_MEDICO_TRIAGEM") && !logado.empty()) t.FieldByName("CD_MEDICO_TRIAGEM").SetAsString(logado);

    // Pregnancy: women from 10 to 55 on the sheet's date.
    int anos = -1;
    if (!t.FieldByName("DATANASCIMENTO").IsNull())
      anos = AnosAcolhimento(t.FieldByName("DATANASCIMENTO").AsDateTime(), t.FieldByName("DATA").AsDateTime());
    const bool gestante = GestanteVisivel(TextoCampo(t, "SEXO"), anos);
    dbcFLG_GESTANTE.SetVisible(gestante);
    lbGestante.SetVisible(gestante);
    const std::string fg = TextoCampo(t, "FLG_GESTANTE");
    dbcFLG_GESTANTE.SetText(fg == "S" ? "Sim" : fg == "N" ? "Não" : "");
    QtdFetosMudou();
    // Must follow the SetVisible and the text above: it shows the pregnancy panel only when the
    // list is visible and the column holds "S".
    GestanteMudou();

    // The forwarded sheet.
    lblFichaSeq.SetText({});
    if (Preenchido(t, "CD_MEDICO_SEQ")) {
      TUniClientDataSet& g = dm().cdsGet_Data;
      g.Close();
      g.SetCommandText(TFichaatendimento.Get_SQL(37));
      g.Params.ParamByName("CD_UNIDADE").SetValue(u);
      g.Params.ParamByName("NFICHA").SetValue(n);
      g.Open();
      if (!g.IsEmpty()) lblFichaSeq.SetText(TextoCampo(g, "NFICHA"));
      g.Close();
    }
    pnEncaminhar.SetVisible(false);

    // The growth chart for the young; the BMI class for the others.
    const int idade = t.FieldByName("IDADE").IsNull() ? (anos < 0 ? 99 : anos) : t.FieldByName("IDADE").AsInteger();
    btnGrafico.SetVisible(GraficoVisivel(idade));
    if (auto* e = Find<TDBEdit>("dbeMSG_IMC")) e->SetVisible(!GraficoVisivel(idade));
    btnESUS.SetVisible(TextoCampo(t, "FLG_FICHA_ESUS") != "X");

    lbFicha.SetCaption(".: Ficha: " + TextoCampo(t, "NFICHA"));
    lbAbertura.SetCaption("Abertura: " + TextoCampo(t, "DATA") + " " + TextoCampo(t, "HORA"));
    lbConvenio.SetCaption("Convênio: " + TextoCampo(t, "CONVENIO"));
    lbPaciente.SetCaption(TextoCampo(t, "PACIENTE"));
    MostraFatores();
    HabilitaPlano();
    ColoreRisco();
    dbeCD_MEDICO_TRIAGEM.SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // A half-loaded sheet is never saved: the error is told and the screen goes.
    for (TClientDataSet* c : {&t, &v.cdsPos, &v.cdsEnf}) {
      if (EmEdicao(*c)) c->Cancel();
      c->Close();
    }
    Mensagem(std::string("Não foi possível carregar a ficha de atendimento!\r") + e.what(), 1);
    // The flag makes Concluir skip its checks and its save, should it still be called.
    saindo_ = true;
    Close();
  }
}

// Shows just the factors the patient has. With no patient row every box is hidden and "Nenhum"
// appears in their place.
void TfrmConsulta_Triagem::MostraFatores() {
  bool algum = false;
  for (auto& [col, sim] : kFatores) {
    auto* k = Find<TCheckBox>(std::string("chk") + col);
    if (!k) continue;
    const bool marcado = TemRegistros(cdsFatores) && TextoCampo(cdsFatores, col) == sim;
    k->SetChecked(marcado);
    k->SetVisible(marcado);
    algum = algum || marcado;
  }
  gbFatores.SetCaption({});
  lbSemFatores.SetCaption(algum ? "" : "Nenhum");
  lbSemFatores.SetVisible(!algum);
}

// Shows the pregnancy panel and adjusts the section to it, 390 high with the panel and 250
// without. A collapsed section only gets the new height noted in Tag, as setting it at once would
// open the panel under a closed title.
void TfrmConsulta_Triagem::GestanteMudou() {
  TClientDataSet& t = dmVel().cdsTri;
  const bool mostra = dbcFLG_GESTANTE.Visible() && t.Active() && TextoCampo(t, "FLG_GESTANTE") == "S";
  pnGestacao.SetVisible(mostra);
  pnAntropometria.Tag = mostra ? kAltGestacao : kAltMedidas;
  if (!pnAntropometria.Collapsed()) pnAntropometria.SetHeight(pnAntropometria.Tag);
}

void TfrmConsulta_Triagem::QtdFetosMudou() {
  TClientDataSet& t = dmVel().cdsTri;
  const std::string q = t.Active() ? TextoCampo(t, "QTD_FETO") : std::string();
  // An unanswered number of fetuses counts as one, so the single-fetus fields are there from the
  // start.
  pnFetoUnico.SetVisible(q.empty() || q == "1");
}

// Paints the list with the colour of the chosen risk, or white when there is no sheet, no risk or
// no matching level. Locate moves the cursor of the shared risk list.
void TfrmConsulta_Triagem::ColoreRisco() {
  TClientDataSet& t = dmVel().cdsTri;
  TClientDataSet& ris = dmLista().cdsLisRis;
  std::optional<TColor> cor;
  if (TemRegistros(t) && Preenchido(t, "CD_RISCO") && ris.Active() &&
      ris.Locate("CD_RISCO", t.FieldByName("CD_RISCO").Value()))
    cor = CorDoTexto(ris.FieldByName("COR_GRID").AsString());
  dblCD_RISCO.SetColor(cor ? *cor : clWhite);
}

// The professional left: his only specialty at the unit, or the one picked among
// several; then the plan's boxes and the specialty's own rule.
void TfrmConsulta_Triagem::ProfissionalSaiu() {
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  if (!Editando()) return;
  // The search runs only while the specialty is empty, so one already on the sheet is kept when
  // the professional changes.
  if (Preenchido(t, "CD_MEDICO_TRIAGEM") && !Preenchido(t, "CD_ESPEC_TRIAGEM")) {
    const std::string antes = TextoCampo(t, "CD_ESPEC_TRIAGEM");
    TUniClientDataSet& g = dm().cdsGet_Data;
    g.Close();
    g.SetCommandText(TUnidade_prof_espec.Get_SQL(3));
    for (TParam& p : g.Params) p.Clear();
    if (TParam* p = g.Params.FindParam("CD_UNIDADE")) p->SetAsInteger(UnidadeAtualSessao());
    if (TParam* p = g.Params.FindParam("CD_MEDICO")) p->SetAsString(TextoCampo(t, "CD_MEDICO_TRIAGEM"));
    v.cdsMedEsp.Close();
    g.OpenSetDataTo(v.cdsMedEsp);
    g.Close();
    if (v.cdsMedEsp.RecordCount() == 1) {
      t.FieldByName("CD_ESPEC_TRIAGEM").SetAsString(TextoCampo(v.cdsMedEsp, "CD_ESPEC"));
    } else if (v.cdsMedEsp.RecordCount() > 1) {
      // The choice is returned through the dataset: the picked specialty is the row on which the
      // dialog leaves cdsMedEsp. A cancelled dialog leaves the field empty and the focus goes to
      // it below.
      if (EscolheEspecialidade(v.cdsMedEsp) && TemRegistros(v.cdsMedEsp))
        t.FieldByName("CD_ESPEC_TRIAGEM").SetAsString(TextoCampo(v.cdsMedEsp, "CD_ESPEC"));
    } else if (!antes.empty()) {
      t.FieldByName("CD_ESPEC_TRIAGEM").SetAsString(antes);
    }
  }
  HabilitaPlano();
  if (Preenchido(t, "CD_ESPEC_TRIAGEM")) EspecialidadeSaiu();
  else dbeCD_ESPEC_TRIAGEM.SetFocus();
}

void TfrmConsulta_Triagem::EspecialidadeSaiu() {
  TClientDataSet& t = dmVel().cdsTri;
  HabilitaPlano();
  if (!Editando()) return;
  // An edit emptied by the user, or left with blanks, is stored as null.
  if (Trim(dbeCD_ESPEC_TRIAGEM.Text()).empty() && !t.FieldByName("CD_ESPEC_TRIAGEM").IsNull())
    t.FieldByName("CD_ESPEC_TRIAGEM").Clear();
  AutomaticosDe(TGatilhoProducao::Especialidade);
  dbeCD_SIA_S.SetFocus();
}

// "Paciente Liberado" and forwarding belong to the sheet's own professional (or a
// generic one).
void TfrmConsulta_Triagem::HabilitaPlano() {
  TClientDataSet& t = dmVel().cdsTri;
  const bool pode = t.Active() && (TextoCampo(t, "CD_MEDICO") == TextoCampo(t, "CD_MEDICO_TRIAGEM") ||
                                   TextoCampo(t, "FLG_GENERICO") == "S");
  dbkPOSCONSULTA.SetEnabled(pode);
  dbkFLG_SEQUENCIA.SetEnabled(pode);
}

// Follows the forwarding box. Without a generated sheet the panel simply appears and disappears
// with the mark; with one, removing the mark is refused and put back, because the generated sheet
// would stay behind.
void TfrmConsulta_Triagem::EncaminharClicado() {
  TClientDataSet& t = dmVel().cdsTri;
  const bool marcado = TextoCampo(t, "FLG_SEQUENCIA") == "S";
  const bool gerada = !Trim(lblFichaSeq.Text()).empty();
  if (!marcado && gerada && Editando()) {
    Mensagem("Já foi gerada uma FA para o profissional " + dblCD_MEDICO_SEQ.Text() +
                 "!\rCaso queira cancelar o encaminhamento, antes exclua a FA gerada.",
             0);
    t.FieldByName("FLG_SEQUENCIA").SetAsString("S");
    // The panel holds the generated sheet's delete button: it shows here, or the
    // forwarding of a reopened sheet could never be undone.
    pnEncaminhar.SetVisible(true);
    return;
  }
  if (gerada && Editando()) {
    t.FieldByName("CD_MEDICO_POS").Clear();
    pnEncaminhar.SetVisible(marcado);
    return;
  }
  pnEncaminhar.SetVisible(marcado);
}

// Called when a field is left. The trigger, the sheet's current signs and the unit's defaults go
// to Lanca, which works on the production dataset; outside edit nothing is launched.
void TfrmConsulta_Triagem::AutomaticosDe(TGatilhoProducao gatilho) {
  if (!Editando()) return;
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  if (!Automaticos.Lanca(v.cdsEnf, gatilho, SinaisTriagem(t), Parametros)) return;
  // Writing the weight back with its own value sets off the field's change handling, which works
  // out the index.
  if (gatilho == TGatilhoProducao::Medidas && Preenchido(t, "PESO"))
    t.FieldByName("PESO").SetAsString(t.FieldByName("PESO").AsString());  // the BMI again
}

// The production row on screen posted for a save: a refused automatic one first
// takes the triage's professional and specialty as they are now, and brings the
// rows of the boxes left while it waited.
void TfrmConsulta_Triagem::PostaProducao() {
  TdmVel& v = dmVel();
  // The abort stops the caller's save without a second message. Concluir catches it and stays
  // open, while Salvar and Imprimir let it go on.
  if (!Automaticos.AntesDeGravar(v.cdsEnf, SinaisTriagem(v.cdsTri), Parametros)) throw EAbort();  // told by its post
  if (EmEdicao(v.cdsEnf)) v.cdsEnf.Post();
}

// ---------------------------------------------------------------- pages

void TfrmConsulta_Triagem::MostraPagina(TTabSheet* pagina) {
  TClientDataSet& t = dmVel().cdsTri;
  if (pagina == &tsESUS) {
    const std::string tipo = TextoCampo(t, "FLG_FICHA_ESUS");
    if (tipo != "PRC" && tipo != "AI" && tipo != "V" && tipo != "AIT") {
      Mensagem("O tipo dessa ficha não exige ESUS na Triagem!", 2);
      return;
    }
  }
  // Leaving the consultation page saves first.
  if (pagina != &tsConsulta && Editando() && !GravaAcolhimento()) return;
  if (pagina == &tsHistorico) {
    MostraHistorico();
    btnHistorico.SetEnabled(false);
    btnTriagem.SetEnabled(true);
    btnESUS.SetEnabled(true);
    btnImprimir.SetEnabled(false);
    btnSalvar.SetEnabled(false);
  } else if (pagina == &tsESUS) {
    TdmVel& v = dmVel();
    // The frame works on the encounter row of cdsPos.
    if (!v.cdsPos.Active() || v.cdsPos.IsEmpty() || v.cdsPos.FieldByName("NFICHA").AsInteger() != NFICHA)
      AbreConsulta(v.cdsPos, TFichaatendimento.Get_SQL(2),
                   {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", Variant(NFICHA)}});
    // The frame is created on the first visit and kept, and adjusted to the current sheet on each
    // visit.
    if (!fmeESUS_Consulta_Triagem)
      fmeESUS_Consulta_Triagem = &TfraConsulta_Clinica_ESUS::Cria(*this, pnESUS, "fmeESUS_Consulta_Triagem");
    fmeESUS_Consulta_Triagem->Ajustar(false, TOrigem::orTriagem);
    // A complement in insert state is a new one, shown as "INC "; otherwise an existing row is
    // being changed.
    lblEstado.SetCaption(v.cdsESUS.Active() && v.cdsESUS.State() == dsInsert ? "INC " : "ALT ");
    btnHistorico.SetEnabled(true);
    btnTriagem.SetEnabled(true);
    btnESUS.SetEnabled(false);
    btnImprimir.SetEnabled(false);
    btnSalvar.SetEnabled(true);
  } else {
    btnHistorico.SetEnabled(true);
    btnESUS.SetEnabled(true);
    btnImprimir.SetEnabled(true);
    btnSalvar.SetEnabled(true);
    btnTriagem.SetEnabled(false);
    pnSubjetivo.SetCollapsed(false);
    pnSubjetivo.SetHeight(pnSubjetivo.Tag);
    dbmALERTA.SetFocus();
  }
  pgcPrincipal.SetActivePage(pagina);
}

// ---------------------------------------------------------------- saving

// The complement's mark follows what is saved, once its tab was opened; the
// encounter row is posted with it.
void TfrmConsulta_Triagem::VerificaESUSSilencio() {
  TClientDataSet& pos = dmVel().cdsPos;
  // Before the e-SUS page has been opened there is no frame to check with, and the encounter row
  // is left as it is.
  if (!fmeESUS_Consulta_Triagem || !pos.Active() || pos.IsEmpty()) return;
  fmeESUS_Consulta_Triagem->VerificaCamposESUS_Silencio();
  if (EmEdicao(pos)) pos.Post();
}

// What the e-SUS page holds: the encounter row marked by the silent check, the
// complement, its list and the vaccinations posted, and saved when any changed;
// false when the save was refused (everything stays as typed).
bool TfrmConsulta_Triagem::GravaPaginaESUS() {
  TdmVel& v = dmVel();
  // The row is put in edit so that the silent check can write its mark on it.
  if (v.cdsPos.Active() && !v.cdsPos.IsEmpty() && !EmEdicao(v.cdsPos)) v.cdsPos.Edit();
  VerificaESUSSilencio();
  auto mudou = [](TClientDataSet* c) {
    if (!c || !c->Active()) return false;
    // The post comes before the count, because values still in the edit buffer are not yet among
    // the changes.
    if (EmEdicao(*c)) c->Post();
    return c->ChangeCount() > 0;
  };
  TClientDataSet* lista = fmeESUS_Consulta_Triagem ? &fmeESUS_Consulta_Triagem->cdsProcESUS : nullptr;
  // Four separate variables on purpose: a single expression with || would stop at the first
  // changed dataset and leave the others unposted.
  const bool a = mudou(&v.cdsPos), b = mudou(&v.cdsESUS), c = mudou(lista), d = mudou(&v.cdsFAVac);
  // With nothing changed the page may be left without a save, and that counts as success.
  if (!(a || b || c || d)) return true;
  return GravaAcolhimento();
}

// The one place that writes the sheet. It readies the automatic rows, posts and gathers the open
// datasets, saves them together and reloads them. After true the sheet is in browse state; after
// false the changes are still in the datasets, and the caller reopens the edit.
bool TfrmConsulta_Triagem::GravaAcolhimento() {
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  std::vector<TClientDataSet*> lista;
  // The complement always goes in the same transaction; the frame's list with it.
  TClientDataSet* procESUS = fmeESUS_Consulta_Triagem ? &fmeESUS_Consulta_Triagem->cdsProcESUS : nullptr;
  // This comes before the posting loop, since a refused automatic row must stop the save while
  // nothing has been written.
  if (!Automaticos.AntesDeGravar(v.cdsEnf, SinaisTriagem(t), Parametros)) return false;
  for (TClientDataSet* c : {&v.cdsPos, &t, &v.cdsESUS, procESUS, &v.cdsFAVac, &v.cdsProFic, &v.cdsEnf})
    if (c && c->Active()) {
      if (EmEdicao(*c)) c->Post();
      lista.push_back(c);
    }
  // Kept now for the update that follows the save. An empty risk is not carried over to the
  // forwarded sheets.
  const std::string risco = TextoCampo(t, "CD_RISCO");
  // The patient's alert goes in the same transaction: its refusal fails the save.
  if (TClientDataSet* a = AlertaParaGravar()) lista.push_back(a);
  // A failed save keeps every edit on screen and writes nothing else.
  if (GravaDados(lista) > 0) return false;
  // After the commit: the forwarded sheets' risk.
  if (!risco.empty() && !Trim(lblFichaSeq.Text()).empty()) {
    // Forwarded sheets point back to this one through NFICHA_ANTERIOR, so the update finds them by
    // this sheet's number. The number in the label serves only as the sign that one exists.
    TParams p;
    p.CreateParam("CD_RISCO").SetAsString(risco);
    p.CreateParam("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
    p.CreateParam("NFICHA").SetAsInteger(NFICHA);
    ExecutaSQL(
        "UPDATE FICHAATENDIMENTO SET CD_RISCO = :CD_RISCO WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA_ANTERIOR = :NFICHA", p);
  }
  RecarregaFicha();
  return true;
}

// The sheet datasets again from the database after a save.
void TfrmConsulta_Triagem::RecarregaFicha() {
  TdmVel& v = dmVel();
  const Variant u(UnidadeAtualSessao()), n(NFICHA);
  AbreConsulta(v.cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  AbreConsulta(v.cdsTri, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  // The complement in edit, or a new one that the next save writes.
  v.AbreESUS(UnidadeAtualSessao(), NFICHA);
  if (fmeESUS_Consulta_Triagem)
    AbreConsulta(fmeESUS_Consulta_Triagem->cdsProcESUS, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  AbreConsulta(v.cdsCIAPFic, TCiapficha.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  AbreConsulta(v.cdsFAVac, TFichaatendimento_vacina.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  v.OrigemEnf = 'A';
  AbreConsulta(v.cdsEnf, TProducao.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
}

// The patient's row with the sheet's alert, when it differs from the stored one.
TClientDataSet* TfrmConsulta_Triagem::AlertaParaGravar() {
  TClientDataSet& t = dmVel().cdsTri;
  if (!t.Active() || !Preenchido(t, "NMATRICULA")) return nullptr;
  // The result may be null, and GravaAcolhimento and ExcluirFA add it to their lists only when it
  // is not.
  return dmAlertaPaciente().Prepara(t.FieldByName("NMATRICULA").Value(), t.FieldByName("ALERTA").Value());
}

// The checks shared by saving and concluding. A forwarded sheet needs first a professional and
// then a generated sheet, and the first failure gives its message, puts the focus on the place to
// correct and ends the test.
bool TfrmConsulta_Triagem::VerificaComuns() {
  TClientDataSet& t = dmVel().cdsTri;
  if (Trim(dbeCD_MEDICO_TRIAGEM.Text()).empty()) {
    Mensagem("Informe o profissional responsável pela triagem!", 0);
    dbeCD_MEDICO_TRIAGEM.SetFocus();
    return false;
  }
  if (TextoCampo(t, "FLG_SEQUENCIA") == "S" && Trim(dblCD_MEDICO_SEQ.Text()).empty()) {
    Mensagem("Informe o profissional pra quem o paciente será encaminhado!", 0);
    // The panel starts hidden on a loaded sheet, so it is shown before the focus goes to a field
    // inside it.
    pnEncaminhar.SetVisible(true);
    dblCD_MEDICO_SEQ.SetFocus();
    return false;
  }
  if (TextoCampo(t, "FLG_SEQUENCIA") == "S" && Trim(lblFichaSeq.Text()).empty()) {
    Mensagem("Gere uma FA para o profissional para quem o paciente será encaminhado !", 2);
    pnEncaminhar.SetVisible(true);
    btnGerar_FA.SetFocus();
    return false;
  }
  return true;
}

// A sheet of a generic professional released or forwarded by the triage becomes
// the triage professional's.
void TfrmConsulta_Triagem::RegraGenerico() {
  TClientDataSet& t = dmVel().cdsTri;
  if (TextoCampo(t, "FLG_GENERICO") != "S") return;
  if (TextoCampo(t, "POSCONSULTA") != "S" && TextoCampo(t, "FLG_SEQUENCIA") != "S") return;
  t.FieldByName("CD_MEDICO").SetAsString(TextoCampo(t, "CD_MEDICO_TRIAGEM"));
  if (Preenchido(t, "CD_ESPEC_TRIAGEM")) t.FieldByName("CD_ESPEC").SetAsString(TextoCampo(t, "CD_ESPEC_TRIAGEM"));
}

// Saves and keeps the form open. On the e-SUS page it saves that page's data and adjusts the frame
// to the reloaded datasets; elsewhere it stamps the time, applies the generic rule, posts and
// writes.
void TfrmConsulta_Triagem::Salvar() {
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  if (!t.Active()) return;
  if (pgcPrincipal.ActivePage() == &tsESUS) {
    if (GravaPaginaESUS() && fmeESUS_Consulta_Triagem) fmeESUS_Consulta_Triagem->Ajustar(false, TOrigem::orTriagem);
    return;
  }
  if (!VerificaComuns()) return;
  if (!EmEdicao(t)) t.Edit();
  t.FieldByName("HR_CONCLUIU_TRIAGEM").SetAsDateTime(Time());
  RegraGenerico();
  t.Post();  // the required fields of "TRIAGEM" may stop here with their message
  NFICHA = t.FieldByName("NFICHA").AsInteger();
  PostaProducao();
  if (t.ChangeCount() > 0 || v.cdsEnf.ChangeCount() > 0) {
    if (!GravaAcolhimento()) {
      // The refused sheet was already posted, so it goes back into edit for the user to correct
      // and try again.
      t.Edit();
      return;
    }
  }
  try {
    // The save already stands here, so a failure to reopen the edit is swallowed and not shown as
    // a failed save.
    if (!EmEdicao(t)) t.Edit();
  } catch (const std::exception&) {
  }
}

// Saves and closes, or just closes when saindo_ is set. A failed check, post or save returns
// before the closing part, so the form stays open with what was typed.
void TfrmConsulta_Triagem::Concluir() {
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  if (!saindo_ && t.Active()) {
    if (!VerificaComuns()) {
      // The fields named by the message are on the consultation page, so that page is brought up.
      if (pgcPrincipal.ActivePage() != &tsConsulta) MostraPagina(&tsConsulta);
      return;
    }
    VerificaESUSSilencio();
    if (!EmEdicao(t)) t.Edit();
    t.FieldByName("HR_CONCLUIU_TRIAGEM").SetAsDateTime(Time());
    // Concluding from the e-SUS page gives an empty CD_MEDICO_POS the triage professional, with
    // the specialty too when the query has that column. A value already there is kept.
    if (!Preenchido(t, "CD_MEDICO_POS") && pgcPrincipal.ActivePage() == &tsESUS && Preenchido(t, "CD_MEDICO_TRIAGEM")) {
      t.FieldByName("CD_MEDICO_POS").SetAsString(TextoCampo(t, "CD_MEDICO_TRIAGEM"));
      if (t.FindField("CD_ESPEC_POS")) t.FieldByName("CD_ESPEC_POS").SetAsString(TextoCampo(t, "CD_ESPEC_TRIAGEM"));
    }
    RegraGenerico();
    try {
      t.Post();
    } catch (const EAbort&) {
      return;  // a required field: its message was shown, the screen stays
    }
    NFICHA = t.FieldByName("NFICHA").AsInteger();
    try {
      PostaProducao();
    } catch (const std::exception&) {
      return;
    }
    // Several datasets can hold changes, not just the sheet. The complement is also tested with
    // Modified, because an edit not yet posted does not show in its change count.
    if (t.ChangeCount() > 0 || v.cdsPos.ChangeCount() > 0 || v.cdsEnf.ChangeCount() > 0 ||
        (v.cdsESUS.Active() && (v.cdsESUS.ChangeCount() > 0 || v.cdsESUS.Modified()))) {
      // A failed save keeps the screen open with every edit.
      if (!GravaAcolhimento()) {
        t.Edit();
        return;
      }
    }
  }
  // Cancel comes before Close so that a pending edit is dropped; after a save there is nothing
  // left to lose.
  for (TClientDataSet* c : {&t, &v.cdsPos, &v.cdsEnf}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
  // Set before the form closes, so that the screen that opened it can tell a conclusion from an
  // exit.
  SetModalResult(saindo_ ? mrCancel : mrOk);
  Close();
}

// Leaves without asking: with the flag set, Concluir goes straight to closing, and edits since the
// last save are dropped.
void TfrmConsulta_Triagem::Sair() {
  saindo_ = true;
  Concluir();
}

// The print screen gets the sheet's number and not its data, so what is on screen is saved first,
// and a refused save prints nothing. The empty layout sets this print apart from a
// questionnaire's, which names its own.
void TfrmConsulta_Triagem::Imprimir() {
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  if (!t.Active()) return;
  if (Trim(dbeCD_MEDICO_TRIAGEM.Text()).empty()) {
    Mensagem("Informe o profissional responsável pela triagem!", 0);
    dbeCD_MEDICO_TRIAGEM.SetFocus();
    return;
  }
  if (TextoCampo(t, "FLG_SEQUENCIA") == "S" && Trim(dblCD_MEDICO_SEQ.Text()).empty()) {
    Mensagem("Informe o profissional pra quem o paciente será encaminhado!", 0);
    dblCD_MEDICO_SEQ.SetFocus();
    return;
  }
  VerificaESUSSilencio();
  if (!EmEdicao(t)) t.Edit();
  t.FieldByName("HR_CONCLUIU_TRIAGEM").SetAsDateTime(Time());
  t.Post();
  NFICHA = t.FieldByName("NFICHA").AsInteger();
  PostaProducao();
  if (!GravaAcolhimento()) {
    t.Edit();
    return;
  }
  TPedidoTela p{"", "dmiFichaPreenchida", 0};
  p.Com("Ficha", Variant(NFICHA))
      .Com("Layout", Variant(std::string()))
      .Com("DiretoImpressora", Variant(cbDireto_FA.Checked()));
  AbreTela(p, "FA Preenchida");
  if (v.cdsTri.Active() && !EmEdicao(v.cdsTri)) v.cdsTri.Edit();
}

// ---------------------------------------------------------------- history of the blocks

std::vector<TControl*> TfrmConsulta_Triagem::ControlesBloco(int bloco) {
  if (bloco == 1)
    return {&dbeCD_MEDICO_TRIAGEM, &btnPesqProfTri, &dbeCD_ESPEC_TRIAGEM, &btnPesqEspecTri, &dbeCD_SIA_S,
            &btnPesqCiap,          &dblCIAP,        &dbmRECEITA};
  if (bloco == 2) {
    std::vector<TControl*> r = medidas_;
    r.push_back(&dbcFLG_GESTANTE);
    return r;
  }
  return {&dblCD_RISCO, &dbmCONDUTA_TRIAGEM};
}

void TfrmConsulta_Triagem::HabilitaBloco(int bloco, bool habilita) {
  for (TControl* c : ControlesBloco(bloco)) c->SetEnabled(habilita);
}

void TfrmConsulta_Triagem::GuardaBloco(int bloco) {
  TClientDataSet& t = dmVel().cdsTri;
  // One entry is stored per column, even for a missing field, so that the positions match
  // ColunasBloco when RestauraBloco reads them back. Null is stored as an empty text.
  copias_[bloco].clear();
  for (const std::string& c : ColunasBloco(bloco)) {
    TField* f = t.FindField(c);
    copias_[bloco].push_back(f && !f->IsNull() ? f->AsString() : std::string());
  }
}

void TfrmConsulta_Triagem::RestauraBloco(int bloco) {
  TClientDataSet& t = dmVel().cdsTri;
  // An empty copy means the block was not stored for this sheet, so there is nothing to put back.
  if (!t.Active() || copias_[bloco].empty()) return;
  if (!EmEdicao(t)) t.Edit();
  const auto& cols = ColunasBloco(bloco);
  for (size_t i = 0; i < cols.size() && i < copias_[bloco].size(); ++i) {
    TField* f = t.FindField(cols[i]);
    if (!f || f->ReadOnly()) continue;
    // An empty text goes back as null: a weight that was null is stored as "" and cleared again
    // here.
    if (copias_[bloco][i].empty()) f->Clear();
    else f->SetAsString(copias_[bloco][i]);
  }
  if (bloco == 2) {
    const std::string fg = TextoCampo(t, "FLG_GESTANTE");
    dbcFLG_GESTANTE.SetText(fg == "S" ? "Sim" : fg == "N" ? "Não" : "");
    GestanteMudou();
  }
  ColoreRisco();
}

// Empties the columns ColunasLimpaBloco lists for the block. This happens in the edit buffer, so
// the stored sheet keeps its values until the next save.
void TfrmConsulta_Triagem::LimpaBloco(int bloco) {
  TClientDataSet& t = dmVel().cdsTri;
  if (!t.Active()) return;
  if (!EmEdicao(t)) t.Edit();
  const bool travado = !Trim(uMM().Us_Usuario_medico).empty();
  for (const std::string& c : ColunasLimpaBloco(bloco)) {
    if (c == "CD_MEDICO_TRIAGEM" && travado) continue;  // the logged professional stays
    if (TField* f = t.FindField(c)) f->Clear();
  }
  if (bloco == 2) {
    dbcFLG_GESTANTE.SetText({});
    GestanteMudou();
  }
  ColoreRisco();
}

// Opens the earlier sheets for one block and copies one of them into it straight away. The caller
// must have stored and locked the block beforehand, as btnVerHistorico does.
void TfrmConsulta_Triagem::AbreHistoricoBloco(int bloco) {
  TClientDataSet& t = dmVel().cdsTri;
  TBarraHistorico& b = Barra(bloco);
  if (!cdsHistorico.Active()) {
    const bool meus = b.chkSomenteMeus.Checked();
    TUniClientDataSet& g = dm().cdsGet_Data;
    g.Close();
    g.SetCommandText(SQLHistoricoAcolhimento(meus));
    for (TParam& p : g.Params) p.Clear();
    g.Params.ParamByName("NMATRICULA").SetValue(t.FieldByName("NMATRICULA").Value());
    g.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
    g.Params.ParamByName("NFICHA").SetAsInteger(NFICHA);
    g.Params.ParamByName("CD_ESPEC").SetAsString(TextoCampo(t, "CD_ESPEC"));
    // This parameter is filled just for the filtered list, and with the sheet's professional, not
    // the triage's.
    if (meus) g.Params.ParamByName("CD_MEDICO").SetAsString(TextoCampo(t, "CD_MEDICO"));
    g.OpenSetDataTo(cdsHistorico);
    g.Close();
  }
  if (cdsHistorico.IsEmpty()) {
    b.pnHistorico.SetVisible(false);
    // The block was locked before the search. With no earlier sheet there is no bar to confirm or
    // go back with, so it must be unlocked here.
    HabilitaBloco(bloco, true);
    return;
  }
  b.pnHistorico.SetVisible(true);
  blocoHistorico_ = bloco;
  // Browsing starts at the last row, so with five sheets the position reads "5/5" and "<" moves
  // towards the first.
  cdsHistorico.Last();
  CopiaHistorico();
}

void TfrmConsulta_Triagem::MostraPosicao() {
  const std::string pos = TemRegistros(cdsHistorico)
                              ? std::to_string(cdsHistorico.RecNo()) + "/" + std::to_string(cdsHistorico.RecordCount())
                              : std::string("0/0");
  // The three bars are updated together because they show the position of the same dataset.
  for (TBarraHistorico* b : {&Barra1, &Barra2, &Barra3}) {
    b->lbPosicao.SetCaption(pos);
    b->lbData.SetCaption(TemRegistros(cdsHistorico) ? TextoCampo(cdsHistorico, "DATA") : std::string());
  }
}

// The current earlier sheet into the remembered block. The triage professional of a
// user linked to a professional stays his own.
void TfrmConsulta_Triagem::CopiaHistorico() {
  MostraPosicao();
  TClientDataSet& t = dmVel().cdsTri;
  const int bloco = blocoHistorico_;
  if (!TemRegistros(cdsHistorico) || bloco < 1 || bloco > 3 || !t.Active()) return;
  if (!EmEdicao(t)) t.Edit();
  const bool travado = !Trim(uMM().Us_Usuario_medico).empty();
  for (const std::string& c : ColunasBloco(bloco)) {
    if (c == "CD_MEDICO_TRIAGEM" && travado) continue;
    TField* destino = t.FindField(c);
    // The history may hold the value under another column name, which ColunaOrigemBloco gives. A
    // column absent on either side, or read-only on the sheet, is passed over.
    TField* origem = cdsHistorico.FindField(ColunaOrigemBloco(bloco, c));
    if (!destino || !origem || destino->ReadOnly()) continue;
    if (origem->IsNull()) destino->Clear();
    else destino->SetValue(origem->Value());
  }
  if (bloco == 2) {
    // Translates the column for the unbound list, then fits the pregnancy panel to the copied
    // answer.
    const std::string fg = TextoCampo(t, "FLG_GESTANTE");
    dbcFLG_GESTANTE.SetText(fg == "S" ? "Sim" : fg == "N" ? "Não" : "");
    GestanteMudou();
  }
  ColoreRisco();
}

// ---------------------------------------------------------------- the forwarded sheet

void TfrmConsulta_Triagem::GerarFA() {
  if (Trim(dblCD_MEDICO_SEQ.Text()).empty()) {
    Mensagem("Informe o profissional que atenderá o paciente!", 2);
    return;
  }
  TdmVel& v = dmVel();
  // Posting moves what is still in the edit buffer, the chosen professional among it, into the row
  // before the other screen opens.
  if (EmEdicao(v.cdsTri)) v.cdsTri.Post();
  TPedidoTela p{"", "frmFicha_Atendimento", 4};
  TResultadoTela r = AbreTela(p, "Ficha de Atendimento");
  // A screen closed without a new sheet returns null, and the number already shown remains.
  if (!r.Valor("FichaGerada").IsNull()) lblFichaSeq.SetText(r.Valor("FichaGerada").AsString());
  if (v.cdsTri.Active() && !EmEdicao(v.cdsTri)) v.cdsTri.Edit();
}

// The forwarded sheet and what hangs from it go in one transaction, read into
// datasets of their own so that this sheet's rows and edits stay as they are.
void TfrmConsulta_Triagem::ExcluirFA() {
  const std::string seq = Trim(lblFichaSeq.Text());
  if (seq.empty()) {
    Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
    return;
  }
  TdmVel& v = dmVel();
  const Variant u(UnidadeAtualSessao());
  Variant n;
  {
    int64_t x = 0;
    if (!TryStrToInt64(seq, x)) {
      Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
      return;
    }
    n = Variant(x);
  }
  struct TExclusao {
    TClientDataSet* cds;
    TDataSetProvider* dsp;
    std::string sql;
  };
  // Children first, the sheet last.
  const std::vector<TExclusao> ordem = {
      {&cdsExcExaHD, &v.dspExaHD, TExa_fa_hiperdia.Get_SQL(2)},
      {&cdsExcMedHD, &v.dspMedHD, TMed_fa_hiperdia.Get_SQL(2)},
      {&cdsExcProcESUS, &v.dspProcESUS, TProcedesus.Get_SQL(2)},
      {&cdsExcESUS, &v.dspESUS, "SELECT * FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA"},
      {&cdsExcFicAco, &v.dspFicAco, TFichaacomp.Get_SQL(3)},
      {&cdsExcEnf, &v.dspEnf, TProducao.Get_SQL(2)},
      {&cdsExcCIDFic, &v.dspCIDFic, TCidficha.Get_SQL(2)},
      {&cdsExcProFic, &v.dspProFic, TProcedficha.Get_SQL(0) + "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.NFICHA = :NFICHA)"},
      {&cdsExcFicha, &v.dspFicAte, TFichaatendimento.Get_SQL(2)},
  };
  // Closes the whole set, whichever datasets were opened so far.
  auto fecha = [&] {
    for (const TExclusao& e : ordem) e.cds->Close();
  };
  try {
    // The sheet itself is read before the others, so that a missing or concluded one is refused
    // before the user is asked anything.
    CopiaConsulta(cdsExcFicha, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    if (cdsExcFicha.IsEmpty()) {
      cdsExcFicha.Close();
      Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
      return;
    }
    if (TextoCampo(cdsExcFicha, "FLG_CONSULTORIO") == "S" || TextoCampo(cdsExcFicha, "POSCONSULTA") == "S") {
      cdsExcFicha.Close();
      Mensagem("Essa ficha de atendimento já foi Concluída e não pode ser excluída!", 2);
      return;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    fecha();
    Mensagem("Impossível excluir registro!", 0);
    throw;
  }
  if (MensagemConfirmacao("Deseja realmente excluir ficha de atendimento gerada?", mtConfirmation, mbYesNo) != mrYes) {
    fecha();
    return;
  }
  std::vector<TClientDataSet*> lista;
  try {
    for (const TExclusao& e : ordem) {
      // The sheet's own row was loaded above for the checks, so the loop skips its query and only
      // attaches the provider that will write the deletion.
      if (e.cds != &cdsExcFicha) CopiaConsulta(*e.cds, e.sql, {{"CD_UNIDADE", u}, {"NFICHA", n}});
      e.cds->SetProvider(e.dsp);
    }
    // Procedures on the sheet mean that work was already recorded, so a second confirmation is
    // asked. Until here nothing has been deleted, and a refusal just closes the datasets.
    if (!cdsExcProFic.IsEmpty() &&
        MensagemConfirmacao("Já foi lançada a pós consulta para essa ficha de atendimento!\rDeseja realmente excluir?",
                            mtConfirmation, mbYesNo) != mrYes) {
      fecha();
      return;
    }
    // The rows are deleted in memory and the datasets listed in the same order, children before
    // the sheet, for the save that follows.
    for (const TExclusao& e : ordem) {
      e.cds->First();
      while (!e.cds->IsEmpty()) e.cds->Delete();
      lista.push_back(e.cds);
    }
  } catch (const EAbort&) {
    fecha();
    throw;
  } catch (const std::exception&) {
    fecha();
    Mensagem("Impossível excluir registro!", 0);
    throw;
  }
  // The database's refusal is told by the save, which undoes it all; the patient's
  // alert goes with it.
  if (TClientDataSet* a = AlertaParaGravar()) lista.push_back(a);
  const bool ok = GravaDados(lista) == 0;
  fecha();
  // After a refused save the label and the chosen professional stay, since the generated sheet
  // still exists.
  if (!ok) return;
  TClientDataSet& t = v.cdsTri;
  if (t.Active()) {
    if (!EmEdicao(t)) t.Edit();
    t.FieldByName("CD_MEDICO_SEQ").Clear();
  }
  // With the label empty, the forwarding mark can be removed again in EncaminharClicado. If the
  // mark stays, VerificaComuns asks for a new professional and a new sheet.
  lblFichaSeq.SetText({});
}

// ---------------------------------------------------------------- questionnaires

void TfrmConsulta_Triagem::CarregaQuestionarios() {
  TClientDataSet& t = dmVel().cdsTri;
  Variant atual;
  if (TemRegistros(cdsXQuestionarios)) atual = cdsXQuestionarios.FieldByName("CD_QUESTIONARIO").Value();
  CopiaConsulta(cdsXQuestionarios, SQLQuestionarios(TOrigemQuestionario::Triagem),
                {{"CD_UNIDADE", Variant(UnidadeAtualSessao())},
                 {"NFICHA", Variant(NFICHA)},
                 {"CD_ESPEC", EspecialidadeQuestionario(TextoCampo(t, "CD_ESPEC"))}});
  if (!atual.IsNull()) cdsXQuestionarios.Locate("CD_QUESTIONARIO", atual);
  pnQuestionarios.SetVisible(!cdsXQuestionarios.IsEmpty());
  if (!cdsXQuestionarios.IsEmpty()) ResumoQuestionarios();
}

// Builds the text for the memo, which is also the text that CondutaQuestionario adds to the
// conduct.
void TfrmConsulta_Triagem::ResumoQuestionarios() {
  mmResumo.SetText(MontaResumoQuestionarios(TOrigemQuestionario::Triagem, Variant(UnidadeAtualSessao()), Variant(NFICHA),
                                            TextoCampo(dmVel().cdsTri, "CD_ESPEC")));
}

void TfrmConsulta_Triagem::ResponderQuestionario() {
  if (!TemRegistros(cdsXQuestionarios)) return;
  try {
    TPedidoTela p{"", "frmConsulta_Questionario",
                  static_cast<int>(cdsXQuestionarios.FieldByName("CD_QUESTIONARIO").AsInteger())};
    p.Com("Caption", Variant(Caption()))
        .Com("lblDescricao", Variant(TextoCampo(cdsXQuestionarios, "DE_QUESTIONARIO")))
        .Com("N_FICHA", Variant(std::to_string(NFICHA)));
    AbreTela(p, "Questionário");
    // Reloaded after the answers screen closes, so that the answered icons and the summary follow
    // what was entered there.
    CarregaQuestionarios();
    ResumoQuestionarios();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível responder questionário!", 1);
    throw;
  }
}

void TfrmConsulta_Triagem::ImprimirQuestionario() {
  if (!TemRegistros(cdsXQuestionarios)) return;
  const std::string layout = TextoCampo(cdsXQuestionarios, "LAYOUT");
  // Printing needs the questionnaire's own layout; without one the user is told and nothing opens.
  if (layout.empty()) {
    Mensagem(MensagemQuestionarioSemLayout(TextoCampo(cdsXQuestionarios, "DE_QUESTIONARIO")), 0);
    return;
  }
  TPedidoTela p{"", "dmiFichaPreenchida", 0};
  p.Com("Ficha", Variant(NFICHA)).Com("Layout", Variant(layout)).Com("DiretoImpressora", Variant(cbDireto_FA.Checked()));
  AbreTela(p, "FA Preenchida");
}

void TfrmConsulta_Triagem::CondutaQuestionario() {
  TClientDataSet& t = dmVel().cdsTri;
  if (!t.Active()) return;
  if (!EmEdicao(t)) t.Edit();
  TField& f = t.FieldByName("CONDUTA_TRIAGEM");
  // The summary is added after the existing conduct with a blank line between, so typed text is
  // kept. A second use adds it a second time.
  f.SetAsString((f.IsNull() ? std::string() : f.AsString()) + "\r\n\r\n" + mmResumo.Text());
  dbmCONDUTA_TRIAGEM.SetFocus();
}

// The questionnaire's answers go and its count drops to zero in one transaction.
void TfrmConsulta_Triagem::ExcluirRespostas() {
  if (!TemRegistros(cdsXQuestionarios)) return;
  // A false result leaves the list and the summary as they are, without a reload.
  if (!ExcluiRespostasQuestionario(Variant(UnidadeAtualSessao()), Variant(NFICHA),
                                   cdsXQuestionarios.FieldByName("CD_QUESTIONARIO").Value()))
    return;
  CarregaQuestionarios();
  ResumoQuestionarios();
}

// The patient's history page.
void TfrmConsulta_Triagem::MostraHistorico() {
  TClientDataSet& t = dmVel().cdsTri;
  // Without a loaded sheet there is no patient number to pass, so the history page is left as it
  // stands.
  if (!t.Active() || t.IsEmpty()) return;
  Historico->Mostra(t.FieldByName("NMATRICULA").AsInteger(), TextoCampo(t, "CD_ESPEC"));
}

}  // namespace vel
