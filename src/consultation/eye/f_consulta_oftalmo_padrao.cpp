/*
 * Runs one eye consultation over the session's shared datasets: it opens the sheet, its eye
 * record, billing rows and diagnoses, lets the user edit them, then saves, prints or concludes.
 * The constructor builds the controls once, UniFormShow prepares each showing and ends in
 * CarregaConsulta, and UniFormClose cancels what is pending. Saving, printing and concluding all
 * go through GravaConsulta, which writes the changed datasets together and reads them again.
 * Antiga_ selects the older variant's rules, Convenio() selects which of the two billing lists is
 * in use, and ErroCarga blocks writing after a failed load.
 */
#include "consultation/eye/f_consulta_oftalmo_padrao.h"

#include <algorithm>
#include <span>
#include <vector>

#include "consultation/clinical/fr_consulta_clinica_historico.h"
#include "consultation/clinical/u_abas_documentos.h"
#include "consultation/clinical/u_conduta_automatica.h"
#include "consultation/clinical/u_regras_consulta.h"
#include "consultation/clinical/u_repeticao_consulta.h"
#include "consultation/eye/f_atribui_procedimento_convenio.h"
#include "consultation/eye/f_consulta_oculos.h"
#include "consultation/eye/u_regras_exame_oftalmo.h"
#include "consultation/eye/u_dmi_oculos.h"
#include "consultation/u_dm_consulta.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/fr_consulta_clinica_esus.h"
#include "frame/f_pesq_cid.h"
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
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_convenios.h"
#include "model/u_classe_feriado.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_oftalmo.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_medico_proced_convenio.h"
#include "model/u_classe_oculos.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

// One form instance serves the whole session, so whatever a sheet leaves in its controls, Tags or
// hooks is still there for the next one; UniFormShow, CarregaConsulta and UniFormClose have to
// reset it.
TfrmConsulta_Oftalmo_Padrao& frmConsulta_Oftalmo_Padrao() { return SessionInstance<TfrmConsulta_Oftalmo_Padrao>(); }

namespace {

// Each height must cover the lowest control of its panel in kLayout. In the assessment the
// diagnosis grid ends at 546 + 132 = 678 of 685; in the plan the glasses end at 180 + 130 = 310
// and the tabs, 236 high at the bottom, start at 550 - 236 = 314. Moving a control means checking
// these sums.
constexpr int kAltAvaliacao = 685, kAltComplementos = 830, kAltPlano = 550, kAltConclusao = 330;
// A folded panel keeps 30 pixels, enough for its title button, which ends at 2 + 26 = 28. The
// button has to stay visible because it is also what unfolds the panel.
constexpr int kAltSubjetivo = 230, kAltObjetivo = 200, kAltMinimizada = 30;
// Working width of the panels: kL - 16 = 1024 leaves a margin of 8 on both sides. Two columns fit
// as 8 + 508 = 516, a gap of 8, then 524 + 508 = 1032, which is where the 524 and kL - 532 in the
// rows come from.
constexpr int kL = 1040;
// Replaces the title of the third column of the plan list when the professional chooses the
// default procedures; PadraoConvenio sets it.
constexpr const char* kTituloEscolher = " Descrição                          F6 - Escolher";
// Group under which the preferences are read at show and written at close. Both screens use it, so
// an option they share, such as DIRETO_FA, carries over from one to the other.
constexpr const char* kPreferencias = "CONSULTA_OFTALMO";

// The form's own row has to stay first, because the constructor leaves it out by position for the
// older screen. Names here must match those given to the controls, and the heights reuse the
// constants above, so that unfolding a panel returns it to its laid-out size.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Oftalmo_Padrao", .Bounds = {0, 0, 1100, 700}, .Caption = ".: Consultório Oftalmológico"},
    {.Name = "pnTopo", .Align = alTop, .Height = 76},
    {.Name = "lbFicha", .Parent = "pnTopo", .Bounds = {8, 4, 160, 17}, .FontBold = true},
    {.Name = "lbAbertura", .Parent = "pnTopo", .Bounds = {170, 4, 220, 17}},
    {.Name = "lbConvenio", .Parent = "pnTopo", .Bounds = {400, 4, 300, 17}},
    {.Name = "lbPaciente", .Parent = "pnTopo", .Bounds = {8, 22, 700, 22}, .FontBold = true},
    {.Name = "edFoco", .Parent = "pnTopo", .Bounds = {-200, 4, 20, 20}},
    {.Name = "btnHistorico", .Parent = "pnTopo", .Bounds = {8, 46, 110, 26}, .ScreenMask = "Aguarde..."},
    {.Name = "btnConsulta", .Parent = "pnTopo", .Bounds = {122, 46, 110, 26}},
    {.Name = "btnESUS", .Parent = "pnTopo", .Bounds = {236, 46, 100, 26}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {340, 46, 100, 26}, .ScreenMask = "Imprimindo..."},
    {.Name = "chImprimir", .Parent = "pnTopo", .Bounds = {448, 50, 320, 20}},
    {.Name = "cbDireto_FA", .Parent = "pnTopo", .Bounds = {772, 50, 240, 20}},
    {.Name = "chFaltou", .Parent = "pnTopo", .Bounds = {1016, 50, 70, 20}},
    {.Name = "btnSair", .Parent = "pnTopo", .Bounds = {1040, 8, 90, 30}},
    {.Name = "btnSalvar", .Parent = "pnTopo", .Bounds = {1134, 8, 90, 30}, .ScreenMask = "Gravando..."},
    {.Name = "btnConcluir", .Parent = "pnTopo", .Bounds = {1228, 8, 100, 30}, .ScreenMask = "Concluindo..."},
    {.Name = "pgcConsulta", .Align = alClient},
    {.Name = "tsHistorico", .Parent = "pgcConsulta"},
    {.Name = "tsConsulta", .Parent = "pgcConsulta"},
    {.Name = "tsESUS", .Parent = "pgcConsulta"},
    {.Name = "pnTituloESUS", .Parent = "tsESUS", .Align = alTop, .Height = 34},
    {.Name = "lbTituloESUS", .Parent = "pnTituloESUS", .Bounds = {8, 8, 180, 17}, .FontBold = true},
    {.Name = "lblEstado", .Parent = "pnTituloESUS", .Bounds = {190, 8, 60, 17}, .FontBold = true},
    {.Name = "btnValidar_ESUS", .Parent = "pnTituloESUS", .Bounds = {260, 3, 160, 28}},
    {.Name = "pnESUS", .Parent = "tsESUS", .Align = alClient},
    {.Name = "sbConsulta", .Parent = "tsConsulta", .Align = alClient},
    // Alerts.
    {.Name = "pnAlertas", .Parent = "sbConsulta", .Align = alTop, .Height = 120},
    {.Name = "lbAlertas", .Parent = "pnAlertas", .Bounds = {4, 4, 200, 17}, .FontBold = true, .FontColor = clRed},
    {.Name = "edFocoAlertas", .Parent = "pnAlertas", .Bounds = {210, 2, 1, 1}},
    {.Name = "dbmALERTA",
     .Parent = "pnAlertas",
     .Bounds = {8, 24, 500, 90},
     .Hint = "Alerta visto por todos os profissionais e usuários: não registre informação sigilosa."},
    {.Name = "dbmALERTA_RESTRITO",
     .Parent = "pnAlertas",
     .Bounds = {516, 24, 516, 90},
     .Hint = "Alerta visto somente pelos profissionais com acesso a este módulo."},
    // Subjective.
    {.Name = "pnSubjetivo", .Parent = "sbConsulta", .Align = alTop, .Height = kAltSubjetivo},
    {.Name = "btnSubjetivo", .Parent = "pnSubjetivo", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "chFixarSubjetivo", .Parent = "pnSubjetivo", .Bounds = {212, 6, 150, 20}},
    {.Name = "lbMotivo", .Parent = "pnSubjetivo", .Bounds = {8, 32, 140, 17}},
    {.Name = "lbTipoConsulta", .Parent = "pnSubjetivo", .Bounds = {600, 32, 160, 17}},
    {.Name = "dbcFLG_TIPO_CONSULTA", .Parent = "pnSubjetivo", .Bounds = {600, 50, 160, 24}},
    {.Name = "dbeCD_SIA_S", .Parent = "pnSubjetivo", .Bounds = {8, 50, 70, 24}},
    {.Name = "btnBusca_CIAP_S", .Parent = "pnSubjetivo", .Bounds = {80, 50, 28, 24}},
    {.Name = "dbeDE_CIAP_S", .Parent = "pnSubjetivo", .Bounds = {112, 50, 480, 24}},
    {.Name = "dbmRECEITA", .Parent = "pnSubjetivo", .Bounds = {8, 80, kL - 16, 140}},
    // Objective.
    {.Name = "pnObjetivo", .Parent = "sbConsulta", .Align = alTop, .Height = kAltObjetivo},
    {.Name = "btnObjetivo", .Parent = "pnObjetivo", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "chFixarObjetivo", .Parent = "pnObjetivo", .Bounds = {212, 6, 150, 20}},
    {.Name = "dbmCONDUTA_TRIAGEM", .Parent = "pnObjetivo", .Bounds = {8, 32, kL - 16, 160}},
    // Assessment.
    {.Name = "pnAvaliacao", .Parent = "sbConsulta", .Align = alTop, .Height = kAltAvaliacao},
    {.Name = "btnAvaliacao", .Parent = "pnAvaliacao", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "gbExames", .Parent = "pnAvaliacao", .Bounds = {8, 32, kL - 16, 350}},
    {.Name = "lbAvaliacao", .Parent = "pnAvaliacao", .Bounds = {8, 388, 300, 17}},
    {.Name = "dbmDESCEXCLI", .Parent = "pnAvaliacao", .Bounds = {8, 406, kL - 16, 100}},
    {.Name = "pnCID", .Parent = "pnAvaliacao", .Bounds = {8, 510, kL - 16, 34}},
    {.Name = "sbDiag_Incluir", .Parent = "pnCID", .Bounds = {0, 3, 140, 28}},
    {.Name = "sbDiag_Cid", .Parent = "pnCID", .Bounds = {144, 3, 120, 28}},
    {.Name = "sbDiag_Excluir", .Parent = "pnCID", .Bounds = {268, 3, 140, 28}},
    {.Name = "dbgCIDs", .Parent = "pnAvaliacao", .Bounds = {8, 546, kL - 16, 132}},
    // Complementary exams.
    {.Name = "pnComplementos", .Parent = "sbConsulta", .Align = alTop, .Height = kAltComplementos},
    {.Name = "btnComplementos", .Parent = "pnComplementos", .Bounds = {4, 2, 260, 26}, .FontBold = true},
    {.Name = "chFixarComplemento", .Parent = "pnComplementos", .Bounds = {272, 6, 150, 20}},
    {.Name = "dbmMAPEA_OD_OBS", .Parent = "pnComplementos", .Bounds = {8, 52, 508, 120}},
    {.Name = "dbmMAPEA_OE_OBS", .Parent = "pnComplementos", .Bounds = {524, 52, 508, 120}},
    // Plan.
    {.Name = "pnPlano", .Parent = "sbConsulta", .Align = alTop, .Height = kAltPlano},
    {.Name = "btnPlano", .Parent = "pnPlano", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "btnOculos", .Parent = "pnPlano", .Bounds = {212, 2, 120, 26}},
    {.Name = "lbPlano", .Parent = "pnPlano", .Bounds = {8, 32, 300, 17}},
    {.Name = "dbmCONDUTA", .Parent = "pnPlano", .Bounds = {8, 50, 508, 100}},
    {.Name = "mmCondutaAuto",
     .Parent = "pnPlano",
     .Bounds = {524, 50, kL - 532, 100},
     .Hint = "Esta conduta é preenchida de forma automática de acordo com o andamento do atendimento, porém não "
             "ficará gravada. Para considerá-la basta usar os botões abaixo."},
    {.Name = "btnCondutaAtribuir", .Parent = "pnPlano", .Bounds = {524, 152, 110, 24}},
    {.Name = "btnCondutaCompletarAbaixo", .Parent = "pnPlano", .Bounds = {638, 152, 140, 24}},
    {.Name = "btnCondutaCompletarAcima", .Parent = "pnPlano", .Bounds = {782, 152, 140, 24}},
    {.Name = "pnOculos", .Parent = "pnPlano", .Bounds = {8, 180, kL - 16, 130}},
    {.Name = "pgcPlano", .Parent = "pnPlano", .Align = alBottom, .Height = 236},
    {.Name = "tsPOculos", .Parent = "pgcPlano"},
    {.Name = "pnOculos_Botoes", .Parent = "tsPOculos", .Align = alTop, .Height = 34},
    {.Name = "btnOculos_Incluir", .Parent = "pnOculos_Botoes", .Bounds = {4, 3, 100, 28}},
    {.Name = "btnOculos_Alterar", .Parent = "pnOculos_Botoes", .Bounds = {108, 3, 100, 28}},
    {.Name = "btnOculos_Excluir", .Parent = "pnOculos_Botoes", .Bounds = {212, 3, 100, 28}},
    {.Name = "btnOculos_Imprimir", .Parent = "pnOculos_Botoes", .Bounds = {316, 3, 100, 28}},
    {.Name = "btnOculos_Layout", .Parent = "pnOculos_Botoes", .Bounds = {420, 3, 100, 28}, .Visible = false},
    {.Name = "dbgOculos", .Parent = "tsPOculos", .Align = alClient},
    // Conclusion and billing: one of the two lists, by the sheet's billing mode.
    {.Name = "pnConclusao", .Parent = "sbConsulta", .Align = alTop, .Height = kAltConclusao},
    {.Name = "btnConclusao", .Parent = "pnConclusao", .Bounds = {4, 2, 260, 26}, .FontBold = true},
    {.Name = "pnProcedimentos", .Parent = "pnConclusao", .Bounds = {8, 32, kL - 16, 290}},
    {.Name = "pnProcSUS", .Parent = "pnProcedimentos", .Align = alTop, .Height = 34},
    {.Name = "sbProc_Incluir", .Parent = "pnProcSUS", .Bounds = {0, 3, 140, 28}},
    {.Name = "sbProc_Proced", .Parent = "pnProcSUS", .Bounds = {144, 3, 150, 28}},
    {.Name = "sbProc_CID", .Parent = "pnProcSUS", .Bounds = {298, 3, 110, 28}},
    {.Name = "sbProc_ServClass", .Parent = "pnProcSUS", .Bounds = {412, 3, 150, 28}},
    {.Name = "sbProc_Excluir", .Parent = "pnProcSUS", .Bounds = {566, 3, 140, 28}},
    {.Name = "dbgProcedimentos", .Parent = "pnProcedimentos", .Align = alClient},
    {.Name = "pnProcedimentos_Convenio", .Parent = "pnConclusao", .Bounds = {8, 32, kL - 16, 290}, .Visible = false},
    {.Name = "pnProcConv", .Parent = "pnProcedimentos_Convenio", .Align = alTop, .Height = 34},
    {.Name = "sbProcR_Incluir", .Parent = "pnProcConv", .Bounds = {0, 3, 140, 28}},
    {.Name = "sbProcR_Proc", .Parent = "pnProcConv", .Bounds = {144, 3, 150, 28}},
    {.Name = "sbProcR_ProcSUS", .Parent = "pnProcConv", .Bounds = {298, 3, 150, 28}},
    {.Name = "sbProcR_CID", .Parent = "pnProcConv", .Bounds = {452, 3, 110, 28}},
    {.Name = "sbProcR_Excluir", .Parent = "pnProcConv", .Bounds = {566, 3, 140, 28}},
    {.Name = "dbgProcedimentos_Convenio", .Parent = "pnProcedimentos_Convenio", .Align = alClient},
};

// The code is the column that takes typing; the constructor makes DESCRICAO read-only through its
// list of field names.
constexpr TColumnRow kColunasCID[] = {
    {.Field = "CD_CID", .Title = "CID", .Width = 90},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 600},
};
// PROCED, DESCRICAO and DE_CLASS only show what goes with the codes beside them, and the
// constructor locks them by field name. A new descriptive column needs its field added to that
// list too, or it will accept typing.
constexpr TColumnRow kColunasProc[] = {
    {.Field = "ID_PROCED", .Title = "[F3] - Cód.Red.", .Width = 0},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 110},
    {.Field = "PROCED", .Title = "Descrição", .Width = 360},
    {.Field = "CD_CID", .Title = "CID", .Width = 80},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 200},
    {.Field = "CD_SERVICO", .Title = "Srv./", .Width = 60},
    {.Field = "CD_CLASS", .Title = "Class.", .Width = 60},
    {.Field = "DE_CLASS", .Title = "Descrição", .Width = 200},
};
constexpr TColumnRow kColunasOculos[] = {
    {.Field = "CODIGO_RECEITA", .Title = "Receita", .Width = 110}, {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "VALIDADE", .Title = "Validade", .Width = 90},       {.Field = "L_OD_ESF", .Title = "OD Esf.", .Width = 70},
    {.Field = "L_OD_CIL", .Title = "OD Cil.", .Width = 70},        {.Field = "L_OD_EIXO", .Title = "OD Eixo", .Width = 70},
    {.Field = "L_OE_ESF", .Title = "OE Esf.", .Width = 70},        {.Field = "L_OE_CIL", .Title = "OE Cil.", .Width = 70},
    {.Field = "L_OE_EIXO", .Title = "OE Eixo", .Width = 70},       {.Field = "L_OD_AD", .Title = "Adição", .Width = 70},
    {.Field = "OBS", .Title = "Observação", .Width = 240},
};

// The exam values of the eye record, one column per finding and a row per eye. The
// refraction to prescribe has no editor: leaving the TL P/L and TL P/P values copies
// them into it, and a value typed there would be overwritten unseen.
struct TColunaExame {
  // Heading shown once above the two editors, the right eye's and the left eye's.
  const char* titulo;
  // Right-eye column of the dataset. It also names controls: the heading becomes "lb" and the
  // editor "dbe" followed by this text, as in dbeCERAT_OD_EIXO1, which is how other code finds
  // them. Renaming a column here therefore breaks such lookups.
  const char* od;
  const char* oe;
};
constexpr TColunaExame kExames[] = {
    {"AV s/c", "AV_OD_SC", "AV_OE_SC"},
    {"AV c/c", "AV_OD_CC", "AV_OE_CC"},
    {"Tonometria", "TONO_OD_ESF", "TONO_OE_ESF"},
};
// The second row of the assessment: keratometry, auto-refraction and the final
// refraction far and near.
constexpr TColunaExame kRefracao[] = {
    {"Cerat. Eixo 1", "CERAT_OD_EIXO1", "CERAT_OE_EIXO1"},
    {"Cerat. Eixo 2", "CERAT_OD_EIXO2", "CERAT_OE_EIXO2"},
    {"Cerat. DIOP 1", "CERAT_OD_DIOP1", "CERAT_OE_DIOP1"},
    {"Cerat. DIOP 2", "CERAT_OD_DIOP2", "CERAT_OE_DIOP2"},
    {"AR Esférico", "AR_OD_ESF", "AR_OE_ESF"},
    {"AR Cilíndrico", "AR_OD_CIL", "AR_OE_CIL"},
    {"AR Eixo", "AR_OD_EIXO", "AR_OE_EIXO"},
    {"TL P/L Esf.", "TLPL_OD_ESF", "TLPL_OE_ESF"},
    {"TL P/L Cil.", "TLPL_OD_CIL", "TLPL_OE_CIL"},
    {"TL P/L Eixo", "TLPL_OD_EIXO", "TLPL_OE_EIXO"},
    {"TL P/L Acuid.", "TLPL_OD_AV", "TLPL_OE_AV"},
    {"TL P/P Adição", "TLPP_OD_AD", "TLPP_OE_AD"},
    {"TL P/P J", "TLPP_OD_J", "TLPP_OE_J"},
};
// The groups of the complements panel, each a column per finding and a row per eye.
struct TGrupoExame {
  // Name given to the group box; later steps of LigaExames find the box by it to add check boxes
  // and lists.
  const char* nome;
  const char* titulo;
  int x, y, largura;
  // A view over one of the arrays below, not a copy, so the array must live as long as the table.
  // Static arrays at namespace level satisfy that.
  std::span<const TColunaExame> colunas;
};
// Complement groups with up to four columns get editors 70 wide and larger ones 90, so adding a
// fifth finding changes the width of the whole group.
constexpr TColunaExame kBiometria[] = {{"IOL Master", "BIO_OD_IOL", "BIO_OE_IOL"},
                                       {"Galilei", "BIO_OD_GALILEI", "BIO_OE_GALILEI"},
                                       {"Ultrasson", "BIO_OD_ULTRASSON", "BIO_OE_ULTRASSON"}};
constexpr TColunaExame kPaquimetria[] = {{"Micra", "PAQUI_OD_MICRA", "PAQUI_OE_MICRA"}};
constexpr TColunaExame kMicroscopia[] = {{"CEL/mm2", "MICRO_OD", "MICRO_OE"}};
constexpr TColunaExame kSchirmer[] = {{"mm", "SHIR_OD", "SHIR_OE"}};
constexpr TColunaExame kCurva[] = {
    {"1 - hs", "CURVA_OD_HS1", "CURVA_OE_HS1"}, {"1 - mmHg", "CURVA_OD_MMHG1", "CURVA_OE_MMHG1"},
    {"2 - hs", "CURVA_OD_HS2", "CURVA_OE_HS2"}, {"2 - mmHg", "CURVA_OD_MMHG2", "CURVA_OE_MMHG2"},
    {"3 - hs", "CURVA_OD_HS3", "CURVA_OE_HS3"}, {"3 - mmHg", "CURVA_OD_MMHG3", "CURVA_OE_MMHG3"},
    {"4 - hs", "CURVA_OD_HS4", "CURVA_OE_HS4"}, {"4 - mmHg", "CURVA_OD_MMHG4", "CURVA_OE_MMHG4"},
};
constexpr TColunaExame kCampimetria[] = {{"MD (db)", "CAMP_OD_DB", "CAMP_OE_DB"},
                                         {"PSD (db)", "CAMP_OD_PSD", "CAMP_OE_PSD"},
                                         {"VFI (%)", "CAMP_OD_VFI", "CAMP_OE_VFI"},
                                         {"Observação", "CAMP_OD_OBS", "CAMP_OE_OBS"}};
constexpr TColunaExame kLentesContato[] = {
    {"Curva", "TLC_OD_CURVA", "TLC_OE_CURVA"},  {"Grau", "TLC_OD_GRAU", "TLC_OE_GRAU"},
    {"Diâmetro", "TLC_OD_DIAM", "TLC_OE_DIAM"}, {"Sobrerrefração", "TLC_OD_SOBRE", "TLC_OE_SOBRE"},
    {"AV", "TLC_OD_AV", "TLC_OE_AV"},           {"Bio", "TLC_OD_BIO", "TLC_OE_BIO"},
};
// LigaExames gives every box a height of 104, so rows of boxes 110 apart keep a gap of 6: 180 +
// 104 = 284, then 290, 400 and 510. The last row ends at 614, just above the free-text headings at
// 620.
const TGrupoExame kGrupos[] = {
    {"gbBiometria", " Biometria ", 8, 180, 330, kBiometria},
    {"gbPaquimetria", " Paquimetria ", 346, 180, 250, kPaquimetria},
    {"gbMicroscopia", " Microscopia ", 604, 180, 140, kMicroscopia},
    {"gbSchirmer", " Teste de Schirmer ", 752, 180, 140, kSchirmer},
    {"gbCurva", " Curva ", 8, 290, kL - 16, kCurva},
    {"gbCampimetria", " Campimetria ", 8, 400, kL - 16, kCampimetria},
    {"gbLentesContato", " Teste Lentes de Contato ", 8, 510, kL - 16, kLentesContato},
};
// The free-text exams of the complements panel.
constexpr std::tuple<const char*, const char*> kTextosExame[] = {
    {"RETIN_COLOR_OBS", "Retinografia Colorida Binocular"},
    {"RETIN_FLUOR_OBS", "Retinografia Fluorescente"},
    {"GONIO_OBS", "Gonioscopia"},
    {"ORTOP_OBS", "Teste Ortóptico"},
    {"TOPOG_OBS", "Topografia"},
};

// The patient's current glasses, read-only.
constexpr TColunaExame kOculosAtual[] = {
    {"Esférico", "OCULOS_OD_ESF", "OCULOS_OE_ESF"},
    {"Cilíndrico", "OCULOS_OD_CIL", "OCULOS_OE_CIL"},
    {"Eixo", "OCULOS_OD_EIXO", "OCULOS_OE_EIXO"},
    {"Adição", "OCULOS_OD_AD", "OCULOS_OE_AD"},
};

// The patient's columns the consultation writes: the alerts and the current glasses.
constexpr const char* kSqlPaciente =
    "SELECT NMATRICULA, ALERTA, ALERTA_RESTRITO, ALERTA_RISCO, OCULOS_OD_ESF, OCULOS_OD_CIL, OCULOS_OD_EIXO, "
    "OCULOS_OD_AD, OCULOS_OE_ESF, OCULOS_OE_CIL, OCULOS_OE_EIXO, OCULOS_OE_AD, OCULOS_OBS, OCULOS_DATA FROM CADSOCIAL "
    "WHERE NMATRICULA = :NMATRICULA";
// Source column in the eye record, then destination column in the patient's registration.
// GravaConsulta copies a pair only when the source has text, so a blank refraction value leaves
// the glasses value already registered.
constexpr const char* kOculosDaRefracao[][2] = {
    {"REC_OD_ESF", "OCULOS_OD_ESF"},   {"REC_OD_CIL", "OCULOS_OD_CIL"}, {"REC_OD_EIXO", "OCULOS_OD_EIXO"},
    {"REC_OD_AD", "OCULOS_OD_AD"},     {"REC_OE_ESF", "OCULOS_OE_ESF"}, {"REC_OE_CIL", "OCULOS_OE_CIL"},
    {"REC_OE_EIXO", "OCULOS_OE_EIXO"}, {"REC_OE_AD", "OCULOS_OE_AD"},   {"REC_OBS", "OCULOS_OBS"},
};

// Posts in the order given and passes over datasets that are not being edited. A refusal raised by
// one Post leaves the loop, so the later datasets stay unposted and the caller stops unless it
// catches the exception.
void Posta(std::initializer_list<TClientDataSet*> lista) {
  for (TClientDataSet* c : lista)
    if (EmEdicao(*c)) c->Post();
}
// A row added by a search shows once posted; a refusal leaves it in edit with its
// message.
void MostraIncluida(TClientDataSet& c) {
  // A stored row that the search merely changed stays in edit; only an insertion is posted here.
  // EAbort is absorbed because the rule that raised it has already told the user, while other
  // exceptions go on to the caller.
  if (c.State() != dsInsert) return;
  try {
    c.Post();
  } catch (const EAbort&) {
  }
}
// Makes the dataset writable without losing a row already being typed: one in edit or insert is
// kept, an empty list gets a new row, otherwise the current row is edited. Searches call it only
// after a choice was confirmed, so a cancelled search changes nothing.
void EmEdicaoOuNova(TClientDataSet& c) {
  if (EmEdicao(c)) return;
  if (c.IsEmpty()) c.Append();
  else c.Edit();
}

}  // namespace

// The standard screen is the shared constructor with Antiga false; the older screen calls that
// constructor itself with true.
TfrmConsulta_Oftalmo_Padrao::TfrmConsulta_Oftalmo_Padrao(TComponent* owner)
    : TfrmConsulta_Oftalmo_Padrao(owner, "frmConsulta_Oftalmo_Padrao", false) {}

// Builds everything both screens share. Alturas_ starts with the standard heights and the older
// screen replaces them after this constructor returns; that works because the handlers and
// UniFormShow read the array when they run, not while they are being wired.
TfrmConsulta_Oftalmo_Padrao::TfrmConsulta_Oftalmo_Padrao(TComponent* owner, const char* Nome, bool Antiga)
    : TForm(owner, Nome), Antiga_(Antiga), Alturas_{kAltAvaliacao, kAltComplementos, kAltPlano, kAltConclusao} {
  // The form's own row names the standard screen: the older one takes its caption and size.
  ApplyLayout(*this, std::span<const TLayoutRow>(kLayout).subspan(Antiga ? 1 : 0));
  if (Antiga) {
    SetCaption(".: Consultório Oftalmológico");
    SetBounds(0, 0, 1100, 700);
  }
  SetWindowState(wsMaximized);
  SetBorderIcons(0);  // left through "Concluir" or "Sair" only
  TdmVel& v = dmVel();
  TdmConsulta& c = dmConsulta();
  // The pages have no visible tabs: the top buttons switch them, and each click handler also
  // enables or disables the buttons that make sense on the page it shows.
  for (TTabSheet* t : {&tsHistorico, &tsConsulta, &tsESUS}) t->SetTabVisible(false);

  // The plan list belongs to this form, while the SUS list is the shared module's cdsProFic. Only
  // the provider is shared here, which is why UniFormShow has to attach the error handlers to this
  // dataset itself.
  cdsProConv.SetProvider(&v.dspProConv);
  dsProFic.SetDataSet(&v.cdsProFic);
  dsProConv.SetDataSet(&cdsProConv);
  dsAlertas.SetDataSet(&c.cdsAlertas);

  // These bindings must come before LigaExames, whose last step looks for editors by data source
  // and hooks the exam rule on those of the eye record. A memo bound to dsOftalmo later would get
  // no rule when left.
  for (auto [m, ds, campo] : {std::tuple<TDBMemo*, TDataSource*, const char*>{&dbmALERTA, &dsAlertas, "ALERTA"},
                              {&dbmALERTA_RESTRITO, &dsAlertas, "ALERTA_RESTRITO"},
                              {&dbmRECEITA, &c.dsPos, "RECEITA"},
                              {&dbmCONDUTA_TRIAGEM, &c.dsPos, "CONDUTA_TRIAGEM"},
                              {&dbmDESCEXCLI, &c.dsPos, "DESCEXCLI"},
                              {&dbmCONDUTA, &c.dsPos, "CONDUTA"},
                              {&dbmBIO_OBS, &c.dsOftalmo, "BIO_OBS"},
                              {&dbmFUNDO_OBS, &c.dsOftalmo, "FUNDO_OBS"},
                              {&dbmMAPEA_OD_OBS, &c.dsOftalmo, "MAPEA_OD_OBS"},
                              {&dbmMAPEA_OE_OBS, &c.dsOftalmo, "MAPEA_OE_OBS"}}) {
    m->SetDataSource(ds);
    m->SetDataField(campo);
  }
  dbcFLG_TIPO_CONSULTA.SetDataSource(&c.dsPos);
  dbcFLG_TIPO_CONSULTA.SetDataField("FLG_TIPO_CONSULTA");
  dbcFLG_TIPO_CONSULTA.SetStyle(csDropDownList);
  dbcFLG_TIPO_CONSULTA.SetItems({"Consulta no Dia", "Urgência"});
  // Stored values, position by position with the items above: "Consulta no Dia" writes D and
  // "Urgência" writes U. Reordering one list without the other would change what is stored.
  // CarregaConsulta fills an empty type with D.
  dbcFLG_TIPO_CONSULTA.Values = {"D", "U"};
  dbeCD_SIA_S.SetDataSource(&c.dsPos);
  dbeCD_SIA_S.SetDataField("CD_SIA_S");
  dbeDE_CIAP_S.SetDataSource(&c.dsPos);
  dbeDE_CIAP_S.SetDataField("DE_CIAP_S");
  dbeDE_CIAP_S.SetReadOnly(true);
  // The reason for the visit: three-character CIAP codes only.
  btnBusca_CIAP_S.OnClick = [this](TComponent&) {
    TClientDataSet& pos = dmVel().cdsPos;
    if (!TemRegistros(pos)) return;
    dbeCD_SIA_S.SetFocus();
    // The sheet has to be in edit before the search is opened, because the search is handed the
    // field itself to fill.
    if (!EmEdicao(pos)) pos.Edit();
    PesquisaCampoFiltro("Motivo/Queixa", "CADCIAP", "CD_SIA", "DE_CIAP", " WHERE CHAR_LENGTH(CD_SIA)=3 ",
                        pos.FieldByName("CD_SIA_S"));
  };
  LigaExames();

  // Diagnoses: the code column takes typing, the description only shows.
  dbgCIDs.SetDataSource(&c.dsCidFic);
  // The three grids share one setup, with typing allowed in the cells; the loop further down then
  // locks the descriptive columns, so what remains editable is the codes and values.
  for (auto [g, ds] : {std::pair<TDBGrid*, TDataSource*>{&dbgCIDs, &c.dsCidFic},
                       {&dbgProcedimentos, &dsProFic},
                       {&dbgProcedimentos_Convenio, &dsProConv}}) {
    g->SetDataSource(ds);
    g->SetPaging(false);
    g->SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
    g->SetReadOnly(false);
  }
  AddColumns(dbgCIDs, kColunasCID);
  AddColumns(dbgProcedimentos, kColunasProc);
  AddColumns(dbgProcedimentos_Convenio, kColunasLinhasConvenio);
  for (TDBGrid* g : {&dbgCIDs, &dbgProcedimentos, &dbgProcedimentos_Convenio})
    for (const char* f : {"PROCED", "DESCRICAO", "DE_CLASS", "COD_SUS", "DE_PROCED"})
      if (TColumn* col = g->ColumnByField(f)) col->ReadOnly = true;
  // The handlers ask for the shared module when clicked and hand over the list itself. Incluir,
  // PesquisaCID and Tecla then tell the three lists apart by comparing addresses, so a copy of a
  // dataset must not be passed.
  sbDiag_Incluir.OnClick = [this](TComponent&) { Incluir(dmVel().cdsCIDFic); };
  sbDiag_Cid.OnClick = [this](TComponent&) { PesquisaCID(dmVel().cdsCIDFic); };
  sbDiag_Excluir.OnClick = [this](TComponent&) {
    if (TemRegistros(dmVel().cdsCIDFic)) dmVel().cdsCIDFic.Delete();
  };
  dbgCIDs.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { Tecla(dmVel().cdsCIDFic, dbgCIDs, Key); };

  sbProc_Incluir.OnClick = [this](TComponent&) { Incluir(dmVel().cdsProFic); };
  sbProc_Proced.OnClick = [this](TComponent&) { PesquisaProcedimentoSUS(dmVel().cdsProFic); };
  sbProc_CID.OnClick = [this](TComponent&) { PesquisaCID(dmVel().cdsProFic); };
  sbProc_ServClass.OnClick = [this](TComponent&) { PesquisaServicoClassificacao(); };
  sbProc_Excluir.OnClick = [this](TComponent&) {
    if (TemRegistros(dmVel().cdsProFic)) dmVel().cdsProFic.Delete();
  };
  dbgProcedimentos.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    Tecla(dmVel().cdsProFic, dbgProcedimentos, Key);
  };
  sbProcR_Incluir.OnClick = [this](TComponent&) { Incluir(cdsProConv); };
  sbProcR_Proc.OnClick = [this](TComponent&) { PesquisaProcedimentoConvenio(); };
  sbProcR_ProcSUS.OnClick = [this](TComponent&) { PesquisaProcedimentoSUS(cdsProConv); };
  sbProcR_CID.OnClick = [this](TComponent&) { PesquisaCID(cdsProConv); };
  sbProcR_Excluir.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsProConv)) cdsProConv.Delete();
  };
  dbgProcedimentos_Convenio.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    Tecla(cdsProConv, dbgProcedimentos_Convenio, Key);
  };
  // The health plan's rows: the plan procedure brings its unified code, the row
  // without either is refused.
  LigaLinhasConvenio(cdsProConv, true, [this] { dbgProcedimentos_Convenio.SetFocus(); });

  // Plan: the document tabs after the glasses, and the summary they make.
  dbgOculos.SetDataSource(&c.dsXOculos);
  dbgOculos.SetReadOnly(true);
  AddColumns(dbgOculos, kColunasOculos);
  btnOculos_Incluir.OnClick = [this](TComponent&) { OculosNova(1); };
  btnOculos_Alterar.OnClick = [this](TComponent&) { OculosNova(2); };
  dbgOculos.OnDblClick = [this](TComponent&) { OculosNova(2); };
  btnOculos_Excluir.OnClick = [this](TComponent&) { OculosExcluir(); };
  btnOculos_Imprimir.OnClick = [this](TComponent&) { OculosImprimir(); };
  // The tabs receive functions rather than values, so the direct-print box is read when it is
  // needed and the automatic summary can be rebuilt when the documents change. The older screen
  // asks for the orientation documents in addition.
  documentos_ = std::make_unique<TAbasDocumentos>(
      *this, pgcPlano, [this] { return cbDireto_FA.Checked(); }, [this] { MontaCondutaAutomatica(); },
      Antiga ? std::vector<TTipoDocumento>{TTipoDocumento::Orientacoes} : std::vector<TTipoDocumento>{});
  // The kinds in this screen's order, after the glasses.
  pgcPlano.SetActivePage(&tsPOculos);
  for (const char* aba :
       {"tsPAtestados", "tsPPrescricoes", "tsPReceitas", "tsPLMEs", "tsPSADTs", "tsPGuias", "tsOrientacao"})
    if (auto* t = Find<TTabSheet>(aba)) {
      // Detaching a tab and attaching it again moves it behind the others, so running through the
      // names in order leaves them in that order after the glasses tab. A tab this screen does not
      // have is passed over by the search above.
      t->SetPageControl(nullptr);
      t->SetPageControl(&pgcPlano);
    }
  // The certificates' layout stays out of this screen, as the glasses' one.
  if (auto* b = Find<TButton>("btnAtestado_Layout")) b->SetVisible(false);
  // Here a certificate is altered by a double click, as the other kinds; no key of the
  // certificate or orientation lists opens an editor.
  if (auto* g = Find<TDBGrid>("dbgAtestados")) {
    g->OnKeyDown = nullptr;
    g->OnDblClick = [this](TComponent&) { documentos_->Alterar(TTipoDocumento::Atestados); };
  }
  if (auto* g = Find<TDBGrid>("UniDBGrid1")) g->OnKeyDown = nullptr;
  // The summary is not bound to a field. Its text reaches CONDUTA through the three buttons below,
  // or when a save or conclusion finds the plan empty.
  mmCondutaAuto.SetReadOnly(true);
  for (auto [b, uso] : {std::pair{&btnCondutaAtribuir, TUsoConduta::Atribuir},
                        std::pair{&btnCondutaCompletarAbaixo, TUsoConduta::CompletarAbaixo},
                        std::pair{&btnCondutaCompletarAcima, TUsoConduta::CompletarAcima}})
    b->OnClick = [this, uso](TComponent&) { UsaConduta(uso, mmCondutaAuto.Text()); };
  // The current glasses fold to their caption and unfold.
  btnOculos.OnClick = [this](TComponent&) {
    // Tag holds the fold state here and in the panel buttons: 0 is unfolded, 1 is folded. A first
    // click with Tag 0 gives abrir = false, height 30 and Tag 1; the next one restores 130 and Tag
    // 0.
    const bool abrir = pnOculos.Tag != 0;
    pnOculos.Tag = abrir ? 0 : 1;
    pnOculos.SetHeight(abrir ? 130 : kAltMinimizada);
  };

  // The older screen wires its panel buttons in its own constructor, with its own heights and only
  // two history sections.
  if (!Antiga) LigaPaineis();
  btnConclusao.OnClick = [this](TComponent&) { AlternaSecao(pnConclusao, btnConclusao, Alturas_[3]); };

  btnHistorico.OnClick = [this](TComponent&) { btnHistoricoClick(); };
  btnConsulta.OnClick = [this](TComponent&) { btnConsultaClick(); };
  btnESUS.OnClick = [this](TComponent&) { btnESUSClick(); };
  btnValidar_ESUS.OnClick = [this](TComponent&) { btnValidar_ESUSClick(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnConcluir.OnClick = [this](TComponent&) { btnConcluirClick(); };
  btnSair.OnClick = [this](TComponent&) { btnSairClick(); };
  // Loading hangs on OnShow, not on the constructor, because the form is built once per session
  // and shown for many sheets.
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
}

TfrmConsulta_Oftalmo_Padrao::~TfrmConsulta_Oftalmo_Padrao() = default;

// The exam values, the tonometry kind and the colour-vision result, each in its own
// column.
void TfrmConsulta_Oftalmo_Padrao::LigaExames() {
  TdmConsulta& c = dmConsulta();
  // Places one grid of findings: headings at y0 + 18, right eye at y0 + 36, left eye at y0 + 64,
  // columns largura + 8 apart starting at 40. The refraction has 13 columns 66 wide, so the last
  // begins at 40 + 12 * 74 = 928 and ends at 994, inside the 1024 of the group.
  auto grade = [this](TWinControl& pai, TDataSource& ds, std::span<const TColunaExame> colunas, int y0, int largura = 84,
                      const std::string& prefixo = {}) {
    for (const char* olho : {"OD", "OE"}) {
      // The eye labels take their name from the parent unless a prefix is given. gbExames holds
      // two grids, so the second passes "gbRefracao" and its labels do not share a name with those
      // of the first.
      auto& l = Create<TLabel>("lb" + (prefixo.empty() ? pai.Name() : prefixo) + olho, olho);
      l.SetParent(&pai);
      // The second letter tells the eyes apart: "OD" gives y0 + 40 and "OE" y0 + 68, four pixels
      // below the top of the editor beside it so that the text lines up.
      l.SetBounds(8, y0 + (olho[1] == 'D' ? 40 : 68), 30, 17);
    }
    int x = 40;
    for (const TColunaExame& e : colunas) {
      auto& t = Create<TLabel>(std::string("lb") + e.od, e.titulo);
      t.SetParent(&pai);
      t.SetBounds(x, y0 + 18, largura + 6, 17);
      int y = y0 + 36;
      for (const char* campo : {e.od, e.oe}) {
        auto& ed = Create<TDBEdit>(std::string("dbe") + campo);
        ed.SetParent(&pai);
        ed.SetBounds(x, y, largura, 24);
        ed.SetDataSource(&ds);
        ed.SetDataField(campo);
        y += 28;
      }
      x += largura + 8;
    }
  };
  grade(gbExames, c.dsOftalmo, kExames, 0);
  // Starting at 104 puts the headings at 122 and the editors at 140 and 168, below the first grid
  // and the two lists at 82. The row ends at 192, and the memos under it start with labels at 206.
  grade(gbExames, c.dsOftalmo, kRefracao, 104, 66, "gbRefracao");
  // No copy fills the refraction's observation: typed here, the save makes it the
  // observation of the glasses the patient wears.
  auto& lbObs = Create<TLabel>("lbREC_OBS", "Observação da refração");
  lbObs.SetParent(&gbExames);
  lbObs.SetBounds(700, 18, 200, 17);
  auto& obs = Create<TDBEdit>("dbeREC_OBS");
  obs.SetParent(&gbExames);
  obs.SetBounds(700, 36, 310, 24);
  obs.SetDataSource(&c.dsOftalmo);
  obs.SetDataField("REC_OBS");
  // The two findings chosen from a list, each in its own column.
  auto lista = [&](TDBComboBox& combo, const char* titulo, int x, std::vector<std::string> itens,
                   std::vector<std::string> valores) {
    // The label is named after the combo's data field, so SetDataField has to be called before
    // this helper; otherwise the label would be called just "lb" and the lookup of lbTLPL_FLG_TIPO
    // below would fail.
    auto& l = Create<TLabel>("lb" + combo.DataField(), titulo);
    l.SetParent(&gbExames);
    l.SetBounds(x, 64, 150, 17);
    combo.SetParent(&gbExames);
    combo.SetBounds(x, 82, 150, 24);
    combo.SetDataSource(&c.dsOftalmo);
    combo.SetStyle(csDropDownList);
    combo.SetItems(std::move(itens));
    combo.Values = std::move(valores);
  };
  dbcTONO_FGL_TIPO.SetDataField("TONO_FGL_TIPO");
  // The letters belong to their own column: R is "Rebote" here but "Normal" in the colour-vision
  // list, and P is "Aplanação" here but "Daltônico" there. A value must not be read without
  // knowing which column it came from.
  lista(dbcTONO_FGL_TIPO, "Tonometria", 700, {"Aplanação", "Rebote"}, {"P", "R"});
  dbcCORES_FLG_RESULTADO.SetDataField("CORES_FLG_RESULTADO");
  lista(dbcCORES_FLG_RESULTADO, "Visão de cores", 860, {"Normal", "Daltônico"}, {"R", "P"});
  auto& tipoTL = Create<TDBComboBox>("dbcTLPL_FLG_TIPO");
  tipoTL.SetDataField("TLPL_FLG_TIPO");
  lista(tipoTL, "Tipo TL P/L", 8, {"Dinâmico", "Estático"}, {"D", "E"});
  // The helper places its combos on the upper line at 82, so this one is moved down under the
  // refraction grid, level with the two memos, and its label follows to 206.
  tipoTL.SetTop(224);
  if (auto* l = Find<TLabel>("lbTLPL_FLG_TIPO")) l->SetTop(206);
  auto& lbBio = Create<TLabel>("lbBIO_OBS", "Biomicroscopia");
  lbBio.SetParent(&gbExames);
  lbBio.SetBounds(170, 206, 200, 17);
  dbmBIO_OBS.SetParent(&gbExames);
  dbmBIO_OBS.SetBounds(170, 224, 420, 110);
  auto& lbFundo = Create<TLabel>("lbFUNDO_OBS", "Fundoscopia");
  lbFundo.SetParent(&gbExames);
  lbFundo.SetBounds(598, 206, 200, 17);
  dbmFUNDO_OBS.SetParent(&gbExames);
  dbmFUNDO_OBS.SetBounds(598, 224, 410, 110);
  for (auto [nome, texto, x] : {std::tuple{"lbMAPEA_OD_OBS", "Mapeamento de retina OD", 8},
                                std::tuple{"lbMAPEA_OE_OBS", "Mapeamento de retina OE", 524}}) {
    auto& l = Create<TLabel>(nome, texto);
    l.SetParent(&pnComplementos);
    l.SetBounds(x, 32, 300, 17);
  }
  // The complementary exams.
  for (const TGrupoExame& g : kGrupos) {
    auto& box = Create<TGroupBox>(g.nome, g.titulo);
    box.SetParent(&pnComplementos);
    box.SetBounds(g.x, g.y, g.largura, 104);
    // The offset of -8 lifts the grid inside the box: headings at 10, editors at 28 and 56, ending
    // at 80 of 104. With 90-wide editors the eight columns of the pressure curve end before 40 + 8
    // * 98 = 824, leaving room for its type list at 840.
    grade(box, c.dsOftalmo, g.colunas, -8, g.colunas.size() > 4 ? 90 : 70);
  }
  // The single pachymetry column ends at 110, so the three check boxes fit from 130 on. Each
  // stores S or N in its own column, and they are independent: more than one method can be marked.
  if (auto* paqui = Find<TGroupBox>("gbPaquimetria"))
    for (auto [campo, texto, y] : {std::tuple{"PAQUI_FLG_ULTRASSON", "Ultrassom", 20},
                                   std::tuple{"PAQUI_FLG_LASER", "Laser", 46}, std::tuple{"PAQUI_FLG_OUTRO", "Outro", 72}}) {
      auto& k = Create<TDBCheckBox>(std::string("dbk") + campo, texto);
      k.SetParent(paqui);
      k.SetBounds(130, y, 110, 22);
      k.SetDataSource(&c.dsOftalmo);
      k.SetDataField(campo);
      k.ValueChecked = "S";
      k.ValueUnchecked = "N";
    }
  auto combo = [&](const char* pai, const char* campo, const char* titulo, int x, int y, int largura,
                   std::vector<std::string> itens, std::vector<std::string> valores) {
    // The group is found by name and used as the parent straight away, so this helper may run only
    // after the loop that creates the groups.
    auto* box = Find<TGroupBox>(pai);
    auto& l = Create<TLabel>(std::string("lb") + campo, titulo);
    l.SetParent(box);
    l.SetBounds(x, y, largura, 17);
    auto& cb = Create<TDBComboBox>(std::string("dbc") + campo);
    cb.SetParent(box);
    cb.SetBounds(x, y + 18, largura, 24);
    cb.SetDataSource(&c.dsOftalmo);
    cb.SetDataField(campo);
    cb.SetStyle(csDropDownList);
    cb.SetItems(std::move(itens));
    cb.Values = std::move(valores);
  };
  combo("gbCurva", "CURVA_FLG_TIPO", "Tipo", 840, 20, 150, {"Tensional", "TSH"}, {"C", "T"});
  // The four campimetry lists sit to the right of that group's grid, which ends before 40 + 4 * 78
  // = 352. They start at 440, 580, 720 and 866, and the last one ends at 1006. The stored letter A
  // means "Ausência" here and "Sensib. Anormal" in the two lists that follow.
  for (auto [campo, titulo, x] :
       {std::tuple{"GPA_OD_FLG_RESULTADO", "Progressão OD", 440}, std::tuple{"GPA_OE_FLG_RESULTADO", "Progressão OE", 580}})
    combo("gbCampimetria", campo, titulo, x, 8, 130, {"Ausência", "Possível", "Provável"}, {"A", "S", "V"});
  for (auto [campo, titulo, x] :
       {std::tuple{"GMT_OD_FLG_RESULTADO", "Hemicampo OD", 720}, std::tuple{"GMT_OE_FLG_RESULTADO", "Hemicampo OE", 866}})
    combo("gbCampimetria", campo, titulo, x, 8, 140,
          {"Dentro Normalidade", "Sensib. Anormal", "Sensib. Reduzida", "Fora Normalidade", "Boderline"},
          {"D", "A", "R", "F", "B"});
  // Five memos 198 wide, 206 apart: 8, 214, 420, 626 and 832, the last ending at 1030. A sixth
  // would not fit in the working width without narrowing the others.
  int xTexto = 8;
  for (auto [campo, titulo] : kTextosExame) {
    auto& l = Create<TLabel>(std::string("lb") + campo, titulo);
    l.SetParent(&pnComplementos);
    l.SetBounds(xTexto, 620, 200, 17);
    auto& m = Create<TDBMemo>(std::string("dbm") + campo);
    m.SetParent(&pnComplementos);
    m.SetBounds(xTexto, 638, 198, 180);
    m.SetDataSource(&c.dsOftalmo);
    m.SetDataField(campo);
    xTexto += 206;
  }
  // Leaving an editor of the eye record runs its exam rule.
  for (TComponent* k : Components()) {
    // Runs after all editors of the eye record exist, since only those present are hooked. Text
    // editors, memos and lists bound to dsOftalmo take part; the S/N check boxes are of another
    // type and get no exit rule.
    std::string campo;
    if (auto* e = dynamic_cast<TDBEdit*>(k); e && e->DataSource() == &c.dsOftalmo) campo = e->DataField();
    else if (auto* m = dynamic_cast<TDBMemo*>(k); m && m->DataSource() == &c.dsOftalmo) campo = m->DataField();
    else if (auto* cb = dynamic_cast<TDBComboBox*>(k); cb && cb->DataSource() == &c.dsOftalmo) campo = cb->DataField();
    if (campo.empty()) continue;
    // The column name is captured by value, because campo is a new string for each component and
    // the handler runs long after this loop has ended.
    static_cast<TControl*>(k)->OnExit = [this, campo](TComponent&) { SaiExame(campo); };
  }
  // The current glasses are shown from cdsPaciente, whereas GravaConsulta writes them through
  // cdsAlertas. The panel therefore changes only when the save has succeeded and cdsPaciente has
  // been read again.
  grade(pnOculos, c.dsPaciente, kOculosAtual, 0);
  for (const TColunaExame& e : kOculosAtual)
    for (const char* campo : {e.od, e.oe})
      if (auto* ed = dynamic_cast<TDBEdit*>(FindComponent(std::string("dbe") + campo))) ed->SetReadOnly(true);
  auto& data = Create<TDBEdit>("dbeOCULOS_DATA");
  data.SetParent(&pnOculos);
  data.SetBounds(420, 36, 100, 24);
  data.SetDataSource(&c.dsPaciente);
  data.SetDataField("OCULOS_DATA");
  data.SetReadOnly(true);
  auto& obsAtual = Create<TDBEdit>("dbeOCULOS_OBS");
  obsAtual.SetParent(&pnOculos);
  obsAtual.SetBounds(420, 64, 500, 24);
  obsAtual.SetDataSource(&c.dsPaciente);
  obsAtual.SetDataField("OCULOS_OBS");
  obsAtual.SetReadOnly(true);
}

// Prepares a reused form for a new sheet in a fixed order: error handlers and row rules first,
// then panels, frame and buttons, then preferences, and the load last. The load needs all of that,
// since it posts default rows and folds panels according to the preference boxes.
void TfrmConsulta_Oftalmo_Padrao::UniFormShow() {
  Tdm& d = dm();
  ConfiguraFormulario(*this, {}, true);
  // The plan list saves through the shared module's provider: its refusals are told.
  cdsProConv.OnPostError = [&d](TDataSet& ds, EDatabaseError& e, TDataAction& a) { d.cdsPostError(ds, e, a); };
  cdsProConv.OnReconcileError = [&d](TClientDataSet& ds, EUpdateError& e, TUpdateKind k, TReconcileAction& a) {
    d.cdsReconcileError(ds, e, k, a);
  };
  // A SUS row without its procedure is refused before the list's own rules.
  TClientDataSet& pro = dmVel().cdsProFic;
  // The dataset outlives the showing of this form, so its own rule is kept aside here and given
  // back by UniFormClose. The pair must not be broken: a second showing without the close between
  // would store the wrapper below as the original rule, and it would then call itself.
  regraProcedimento_ = pro.BeforePost;
  pro.BeforePost = [this, &pro](TDataSet& ds) {
    if (TextoCampo(ds, "CD_PROCED").empty()) {
      Mensagem("É obrigatório informar um procedimento!", 2);
      dbgProcedimentos.SetFocus();
      // Raising EAbort is what stops the post: the row stays in edit with the focus on the grid.
      // Callers that must go on, such as MostraIncluida or btnImprimirClick, catch it.
      throw EAbort();
    }
    if (regraProcedimento_) regraProcedimento_(ds);
  };
  for (auto [p, b, h] :
       {std::tuple{&pnAvaliacao, &btnAvaliacao, Alturas_[0]}, std::tuple{&pnComplementos, &btnComplementos, Alturas_[1]},
        std::tuple{&pnPlano, &btnPlano, Alturas_[2]}, std::tuple{&pnConclusao, &btnConclusao, Alturas_[3]}}) {
    // The height and the Tag are set together because AlternaSecao trusts the Tag alone. With Tag
    // 0 and the full height, one click made by CarregaConsulta for a "minimized" preference folds
    // the panel.
    p->SetHeight(h);
    b->Tag = 0;
  }
  pgcConsulta.SetActivePage(&tsConsulta);
  // The form lives for the session: an absence given before is not this sheet's,
  // nor the e-SUS frame and the page buttons of the sheet before.
  chFaltou.SetChecked(false);
  TfraConsulta_Clinica_ESUS::Libera(*this, fmeESUS_Consulta);
  for (TButton* b : {&btnHistorico, &btnESUS, &btnImprimir, &btnSalvar}) b->SetEnabled(true);
  btnConsulta.SetEnabled(false);
  // The preferences are readable between this load and FechaPreferencias below; an option the user
  // has not stored comes back as FALSE, so its box starts unchecked.
  d.CarregaPreferencias(UsuarioAtualSessao(), kPreferencias);
  auto pref = [&](const char* op) { return d.GetPreferencia(op, "FALSE"); };
  cbDireto_FA.SetChecked(Utf8Upper(pref("DIRETO_FA")) == "TRUE");
  chFixarComplemento.SetChecked(pref("COMPLEMENTO_MINIMIZADO") == "TRUE");
  if (Antiga_) {
    if (auto* k = Find<TCheckBox>("chFixarPlano")) k->SetChecked(pref("PLANO_MINIMIZADO") == "TRUE");
  } else {
    chImprimir.SetChecked(Utf8Upper(pref("IMPRIMIR_FA")) == "TRUE");
    chFixarSubjetivo.SetChecked(pref("SUBJETIVO_MINIMIZADO") == "TRUE");
    chFixarObjetivo.SetChecked(pref("OBJETIVO_MINIMIZADO") == "TRUE");
  }
  d.FechaPreferencias();
  CopiaConsulta(dmLista().cdsLisCIAP, TCadciap.Get_SQL(0), {});
  CarregaConsulta();
}

// Leaves the sheet's eye record ready for typing: an existing one goes into edit, otherwise a row
// is inserted. Called at the load and again after a save, so the editors stay writable in both
// cases.
void TfrmConsulta_Oftalmo_Padrao::AbreRegistroOftalmo() {
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TClientDataSet& o = v.cdsOftalmo;
  AbreConsulta(o, TFichaatendimento_oftalmo.Get_SQL(2),
               {{"CD_UNIDADE", pos.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", pos.FieldByName("NFICHA").Value()}});
  if (!o.IsEmpty()) {
    o.Edit();
    return;
  }
  o.Append();
  // A new record is tied to the sheet by unit and number, the same two values the query above
  // searches by; without them the next load would not find it.
  o.FieldByName("CD_UNIDADE").SetValue(pos.FieldByName("CD_UNIDADE").Value());
  o.FieldByName("NFICHA").SetValue(pos.FieldByName("NFICHA").Value());
  // Starting choices of a new record only: P is "Aplanação" for the tonometry and E is "Estático"
  // for the TL P/L type. An existing record returned earlier and keeps its own values.
  o.FieldByName("TONO_FGL_TIPO").SetAsString("P");
  o.FieldByName("TLPL_FLG_TIPO").SetAsString("E");
}

void TfrmConsulta_Oftalmo_Padrao::CarregaConsulta() {
  TdmVel& v = dmVel();
  TdmConsulta& c = dmConsulta();
  TClientDataSet& pos = v.cdsPos;
  const int unidade = UnidadeAtualSessao();
  // Cleared at the start because the form is reused: an error of the previous sheet would
  // otherwise keep this one from being saved.
  ErroCarga = false;
  try {
    AbreConsulta(pos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
    // A missing sheet is turned into an exception so that it takes the same way out as any failed
    // read, and nothing below works on an empty record.
    if (pos.IsEmpty()) throw Exception("Ficha de atendimento " + std::to_string(NFICHA) + " não encontrada.");
    const Variant paciente = pos.FieldByName("NMATRICULA").Value();
    lbFicha.SetCaption(".: Ficha: " + TextoCampo(pos, "NFICHA"));
    std::string hora;
    if (!pos.FieldByName("HORA").IsNull()) hora = " " + FormatDateTime("hh:nn", pos.FieldByName("HORA").AsDateTime());
    lbAbertura.SetCaption("Abertura: " + TextoCampo(pos, "DATA") + hora);
    lbConvenio.SetCaption("Convênio: " + TextoCampo(pos, "CONVENIO"));
    lbPaciente.SetCaption(TextoCampo(pos, "PACIENTE"));
    // The older screen's version also resets "Liberado" and shows the date of the earlier visit.
    // The result matters to the older screen's SUS branch alone, where a return visit gets no
    // default procedures.
    const bool retorno = CarregaRetorno();

    // The patient is opened twice: cdsPaciente feeds the current-glasses panel, and cdsAlertas
    // holds the few columns this consultation writes. After a save both are read again.
    CopiaConsulta(c.cdsPaciente, TCadsocial.Get_SQL(2), {{"NMATRICULA", paciente}});
    AbreConsulta(c.cdsAlertas, kSqlPaciente, {{"NMATRICULA", paciente}});
    MostraOculosAtual();
    AbreRegistroOftalmo();
    if (Antiga_) v.cdsESUS.Close();  // no e-SUS record here
    else v.AbreESUS(unidade, NFICHA);

    // A sheet is billed to SUS when TIPO_CIH is null or 0; any other value makes it a plan sheet.
    // The exam rules, the visible list and the mandatory procedure of the conclusion depend on
    // this flag.
    vConvenioSUS = pos.FieldByName("TIPO_CIH").IsNull() || pos.FieldByName("TIPO_CIH").AsInteger() == 0;
    // Exactly one list is visible on the standard screen. The older screen keeps the SUS list
    // visible even for a plan sheet, where that list stays closed.
    pnProcedimentos.SetVisible(vConvenioSUS || Antiga_);
    pnProcedimentos_Convenio.SetVisible(!vConvenioSUS && !Antiga_);
    // Tag 1 means that F6 may choose the plan defaults. It is cleared for each sheet and set again
    // by PadraoConvenio if this sheet's professional works that way.
    dbgProcedimentos_Convenio.Tag = 0;
    if (Antiga_) {
      // A plan sheet works without any procedure list.
      cdsProConv.Close();
      v.cdsProFic.Close();
      if (vConvenioSUS) {
        AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
        // Defaults are added only to a list without rows, so reopening a sheet does not duplicate
        // its procedures; here a return visit within the period also goes without them.
        if (v.cdsProFic.IsEmpty() && !retorno) PadraoSUS();
      }
    } else if (Convenio()) {
      AbreConsulta(cdsProConv, TProcedficha.Get_SQL(17), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
      // The plan's data give PesquisaProcedimentoConvenio the price table to search in. A sheet
      // without a plan code uses the query that takes no code.
      if (TextoCampo(pos, "CD_CONVENIO").empty()) CopiaConsulta(cdsConv, TConvenios.Get_SQL(1), {});
      else CopiaConsulta(cdsConv, TConvenios.Get_SQL(2), {{"CD_CONVENIO", pos.FieldByName("CD_CONVENIO").Value()}});
      v.cdsProFic.Close();
      if (cdsProConv.IsEmpty()) PadraoConvenio();
    } else {
      AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
      cdsProConv.Close();
      if (v.cdsProFic.IsEmpty()) PadraoSUS();
    }
    // Hiding the button also lifts a requirement: btnConcluirClick demands the e-SUS complement
    // only while this button is visible.
    btnESUS.SetVisible(!Antiga_ && TextoCampo(pos, "FLG_FICHA_ESUS") != "X");
    AbreConsulta(v.cdsCIDFic, TCidficha.Get_SQL(5), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
    v.OrigemEnf = 'C';
    AbreConsulta(v.cdsEnf, TProducao.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});

    // The sheet itself is its unit and number: the same number at another unit counts.
    CopiaConsulta(dm().cdsRetorno, TFichaatendimento.Get_SQL(35),
                  {{"NMATRICULA", paciente},
                   {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()},
                   {"CD_UNIDADE", unidade},
                   {"NFICHA", NFICHA}});
    // Decides for the whole showing whether the history buttons may appear; AlternaSecao reads it
    // again each time a panel unfolds.
    Tem_Historico = TemRegistros(dm().cdsRetorno);
    // A new consultation: nothing browsed, every panel open to typing, the history
    // buttons of the unfolded panels by the earlier consultations.
    if (Antiga_) IniciaSecoes();
    else repeticao_->Reinicia();
    // The numbers run subjective, objective, assessment, plan, complements, the same order as in
    // AlternaPainel. The array of title buttons below must keep that order, or a panel's history
    // buttons would follow the fold state of another panel.
    for (int n = 1; n <= 5 && !Antiga_; ++n) {
      TFaixaHistorico& f = faixas_[n - 1];
      f.painel->SetVisible(false);
      f.meus->SetChecked(false);
      HabilitaPainel(n, true);
      TButton* titulo[] = {&btnSubjetivo, &btnObjetivo, &btnAvaliacao, &btnPlano, &btnComplementos};
      // History buttons show on an unfolded panel only: a folded one has just its title bar. The
      // strip was hidden above, so nothing from the previous sheet is still being browsed.
      f.historico->SetVisible(Tem_Historico && titulo[n - 1]->Tag == 0);
      f.limpar->SetVisible(Tem_Historico && titulo[n - 1]->Tag == 0);
    }

    // The lists are refreshed before the summary because its text is made from them; in the
    // opposite order it would still describe the previous sheet.
    AtualizaAbaOculos();
    documentos_->AtualizaTodas();
    MontaCondutaAutomatica();
    pgcPlano.SetActivePage(&tsPOculos);

    // From here on the sheet stays in edit. The save, print and conclude handlers set its marks
    // only in that state or put it back there themselves, so every path that posts it has to
    // return it to edit.
    if (!EmEdicao(pos)) pos.Edit();
    if (TextoCampo(pos, "FLG_TIPO_CONSULTA").empty()) pos.FieldByName("FLG_TIPO_CONSULTA").SetAsString("D");
    // The sheet passes to the professional who opened it. A user with no professional code leaves
    // the registered one as it is, and an equal code is not written again.
    const std::string medico = Trim(uMM().Us_Usuario_medico);
    if (!medico.empty() && TextoCampo(pos, "CD_MEDICO") != medico) pos.FieldByName("CD_MEDICO").SetAsString(medico);
    // Set at every load but stored only if the consultation is saved; closing without saving
    // cancels it with the rest of the edit.
    pos.FieldByName("HR_ABRIU_CONSULTA").SetAsDateTime(Now());
    ReescreveIMC(pos);
    if (Antiga_) {
      // A click is used instead of setting the height, so that the fold state in Tag changes with
      // it. The panels were unfolded at show, so one click folds them.
      if (chFixarComplemento.Checked()) btnComplementos.Click();
      if (auto* k = Find<TCheckBox>("chFixarPlano"); k && k->Checked()) btnPlano.Click();
      edFoco.SetFocus();
      return;
    }
    for (auto [k, b] : {std::pair{&chFixarSubjetivo, &btnSubjetivo}, std::pair{&chFixarObjetivo, &btnObjetivo},
                        std::pair{&chFixarComplemento, &btnComplementos}})
      if (k->Checked()) b->Click();
    edFocoAlertas.SetFocus();
  } catch (const std::exception& e) {
    // Nothing may be written from a half-read sheet: the standard screen closes; the
    // older one stays shown with what it read, saving nothing.
    ErroCarga = true;
    Mensagem(std::string("Impossível abrir consulta!\r\r") + e.what(), 0);
    if (!Antiga_) Close();
  }
}

void TfrmConsulta_Oftalmo_Padrao::MostraOculosAtual() {
  TClientDataSet& p = dmConsulta().cdsPaciente;
  // The spherical value of either eye decides whether the patient has current glasses to show; the
  // other columns are not looked at.
  const bool tem = !TextoCampo(p, "OCULOS_OD_ESF").empty() || !TextoCampo(p, "OCULOS_OE_ESF").empty();
  pnOculos.Tag = 0;
  // The older screen keeps the panel's title bar.
  pnOculos.SetHeight(tem ? 130 : Antiga_ ? 28 : 0);
  pnOculos.SetVisible(tem || Antiga_);
  btnOculos.SetVisible(tem);
}

// The professional's health-plan defaults, by the sheet's day and time, or only the
// hint of F6 when the professional chooses them himself.
void TfrmConsulta_Oftalmo_Padrao::PadraoConvenio() {
  // Expects an open, empty plan list and a loaded sheet: the defaults are looked up by unit,
  // professional, specialty and plan.
  TClientDataSet& pos = dmVel().cdsPos;
  TClientDataSet& pad = dmConsulta().cdsProPad;
  CopiaConsulta(pad, TMedico_proced_convenio.Get_SQL(3),
                {{"CD_UNIDADE", pos.FieldByName("CD_UNIDADE").Value()},
                 {"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                 {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()},
                 {"CD_CONVENIO", pos.FieldByName("CD_CONVENIO").Value()}});
  if (!TemRegistros(pad)) return;
  pad.First();
  // The flag is read on the first row and decides for the whole set: either every default goes
  // through the schedule rule below, or none is added and the list waits for F6.
  if (TextoCampo(pad, "FLG_ESCOLHER_PROC_PAD") == "S") {
    // The title is written by position, so the third column of the plan list has to remain the
    // description; the count is tested because an absent column cannot be addressed.
    if (dbgProcedimentos_Convenio.ColumnCount() > 2) dbgProcedimentos_Convenio.Columns(2).Title.Caption = kTituloEscolher;
    dbgProcedimentos_Convenio.Tag = 1;
    dbgProcedimentos_Convenio.Refresh();
    return;
  }
  const TDateTime dia = pos.FieldByName("DATA").AsDateTime();
  const bool feriado = EFeriado(dia);
  // DayOfWeek counts from Sunday as 1, so Saturday is 7 and is not treated as Sunday here.
  const bool domingo = DayOfWeek(dia) == 1;
  // A sheet without a time counts as midnight for the schedule rule.
  const TDateTime hora = pos.FieldByName("HORA").IsNull() ? 0 : pos.FieldByName("HORA").AsDateTime();
  // Marks the rows as entered by the program rather than typed, for the time of the loop only; it
  // has to return to 0 before the user touches the list.
  cdsProConv.Tag = 1;
  for (pad.First(); !pad.Eof(); pad.Next()) {
    if (!ProcedimentoNoHorario(RegraDoPadrao(pad), feriado, domingo, hora)) continue;
    try {
      cdsProConv.Append();
      // The plan procedure brings the unified code PROCED_AMB links it to.
      cdsProConv.FieldByName("ID_PROCED").SetValue(pad.FieldByName("ID_PROCED").Value());
      cdsProConv.Post();
    } catch (const std::exception&) {
      // A default refused by the row's rules is dropped and the loop goes on with the next one.
      // Without the cancel, the half-filled row would stay pending and the following Append would
      // try to post it.
      if (EmEdicao(cdsProConv)) cdsProConv.Cancel();
    }
  }
  cdsProConv.Tag = 0;
}

// Every SUS default of the professional, checked only at the save.
void TfrmConsulta_Oftalmo_Padrao::PadraoSUS() {
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TClientDataSet& pad = dmConsulta().cdsProPad;
  // Looked up by unit, professional and specialty. Unlike the plan defaults there is no schedule
  // rule and no choice by F6.
  CopiaConsulta(pad, TMedico_proced.Get_SQL(3),
                {{"CD_UNIDADE", pos.FieldByName("CD_UNIDADE").Value()},
                 {"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                 {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()}});
  if (!TemRegistros(pad)) return;
  LancaPadroesSUS(pad, v.cdsProFic);
}

void TfrmConsulta_Oftalmo_Padrao::EscolheProcedimentosPadrao() {
  // F6 has an effect only when PadraoConvenio found that this professional chooses the defaults;
  // otherwise the key is accepted and nothing opens.
  if (dbgProcedimentos_Convenio.Tag != 1 || !cdsProConv.Active()) return;
  TClientDataSet& pos = dmVel().cdsPos;
  TClientDataSet& pad = dmVel().cdsProcPad;
  CopiaConsulta(pad, TMedico_proced_convenio.Get_SQL(3),
                {{"CD_UNIDADE", UnidadeAtualSessao()},
                 {"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                 {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()},
                 {"CD_CONVENIO", pos.FieldByName("CD_CONVENIO").Value()}});
  frmAtribui_Procedimento_Convenio().ShowModal();
  // A row the user was typing is posted before new ones are appended. If its rules refuse it, the
  // exception leaves here and none of the chosen procedures is added.
  Posta({&cdsProConv});
  cdsProConv.Tag = 1;
  if (pad.Active())
    for (pad.First(); !pad.Eof(); pad.Next()) {
      // The dialog's answer comes back in the dataset: rows with FLG_OK equal to S become
      // procedures. With none marked the plan list stays as it was.
      if (TextoCampo(pad, "FLG_OK") != "S") continue;
      try {
        cdsProConv.Append();
        cdsProConv.FieldByName("ID_PROCED").SetValue(pad.FieldByName("ID_PROCED").Value());
        cdsProConv.Post();
      } catch (const std::exception&) {
        if (EmEdicao(cdsProConv)) cdsProConv.Cancel();
      }
    }
  pad.Close();
  cdsProConv.Tag = 0;
  dbgProcedimentos_Convenio.SetFocus();
}

void TfrmConsulta_Oftalmo_Padrao::MontaCondutaAutomatica() {
  TListasConduta l = ListasDaConsulta();
  // The glasses are added to the lists the other documents supply, so this has to run again after
  // a prescription is added, changed or deleted.
  l.Oculos = &dmConsulta().cdsXOculos;
  l.SemObservacao = true;
  mmCondutaAuto.SetText(MontaTextoConduta(l));
}

void TfrmConsulta_Oftalmo_Padrao::AtualizaAbaOculos() {
  TClientDataSet& lista = dmConsulta().cdsXOculos;
  // Year before number, because the number identifies a prescription only within its year and
  // unit; the same three columns are used to open one.
  CopiaConsulta(lista, TOculos.Get_SQL(2) + " ORDER BY O.ANO_RECEITA, O.CD_RECEITA",
                {{"CD_UNIDADE", UnidadeAtualSessao()}, {"NFICHA", NFICHA}});
  // The count goes into the tab's title and also controls the buttons: with no prescription only
  // inclusion is possible.
  const int n = lista.Active() ? lista.RecordCount() : 0;
  tsPOculos.SetCaption("Óculos (" + std::to_string(n) + ")");
  btnOculos_Alterar.SetEnabled(n > 0);
  btnOculos_Excluir.SetEnabled(n > 0);
  btnOculos_Imprimir.SetEnabled(n > 0);
}

// A new prescription (Tag 1, from the refraction typed) or the chosen one.
void TfrmConsulta_Oftalmo_Padrao::OculosNova(int Tag) {
  if (ErroCarga) return;
  TdmVel& v = dmVel();
  TClientDataSet& lista = dmConsulta().cdsXOculos;
  TClientDataSet& o = v.cdsOculos;
  // The eye record is posted first so that the refraction just typed is in the record when the
  // prescription editor reads it.
  Posta({&v.cdsOftalmo});
  if (Tag == 1) {
    // Opens the dataset without naming a prescription; the editor adds the row itself when its Tag
    // is 1. For an alteration the row is found here by its full key and put in edit before the
    // editor opens.
    AbreConsulta(o, TOculos.Get_SQL(1), {});
  } else {
    if (!TemRegistros(lista)) return;
    try {
      AbreConsulta(o, TOculos.Get_SQL(3),
                   {{"CD_UNIDADE", lista.FieldByName("CD_UNIDADE").Value()},
                    {"ANO_RECEITA", lista.FieldByName("ANO_RECEITA").Value()},
                    {"CD_RECEITA", lista.FieldByName("CD_RECEITA").Value()}});
      // The list is a copy read earlier, so the prescription may be gone by now; in that case no
      // editor opens.
      if (o.IsEmpty()) return;
      o.Edit();
    } catch (const std::exception&) {
      Mensagem("Impossível alterar registro!", 0);
      throw;
    }
  }
  TfrmConsulta_Oculos& f = frmConsulta_Oculos();
  f.Tag = Tag;
  f.ShowModal();
  // The eye record was posted above and has to return to edit, because SaiExame copies refraction
  // values only while it is being edited.
  if (!EmEdicao(v.cdsOftalmo)) EmEdicaoOuNova(v.cdsOftalmo);
  // Read again whatever way the editor was closed, so the tab, the buttons and the summary show
  // what is really stored.
  AtualizaAbaOculos();
  MontaCondutaAutomatica();
}

void TfrmConsulta_Oftalmo_Padrao::OculosImprimir() {
  TClientDataSet& lista = dmConsulta().cdsXOculos;
  if (!TemRegistros(lista)) return;
  TdmiOculos& m = dmiOculos();
  // The print module is told the prescription by year and number and reads the direct-print box at
  // this moment. Failing to print shows a message and leaves the consultation as it was.
  m.Ficha = std::to_string(NFICHA);
  m.AnoReceita = lista.FieldByName("ANO_RECEITA").AsString();
  m.CodigoReceita = lista.FieldByName("CD_RECEITA").AsString();
  m.DiretoImpressora = cbDireto_FA.Checked();
  try {
    m.Imprimir();
  } catch (const std::exception&) {
    Mensagem("Erro ao imprimir receita de óculos!", 0);
  }
}

void TfrmConsulta_Oftalmo_Padrao::OculosExcluir() {
  TClientDataSet& lista = dmConsulta().cdsXOculos;
  if (!TemRegistros(lista)) return;
  if (MessageDlg("Deseja realmente excluir esta receita de óculos?", mtConfirmation, mbYesNo) != mrYes) return;
  TClientDataSet& o = dmVel().cdsOculos;
  try {
    // The grid's list is for display, so the chosen row is opened again by its key in the editable
    // dataset, and the deletion is made and saved there.
    AbreConsulta(o, TOculos.Get_SQL(3),
                 {{"CD_UNIDADE", lista.FieldByName("CD_UNIDADE").Value()},
                  {"ANO_RECEITA", lista.FieldByName("ANO_RECEITA").Value()},
                  {"CD_RECEITA", lista.FieldByName("CD_RECEITA").Value()}});
    if (!o.IsEmpty()) o.Delete();
    // A refusal is told by the shared handling and undone: the prescription stays listed.
    GravaOculos();
  } catch (const std::exception&) {
    Mensagem("Impossível excluir registro!", 0);
    throw;
  }
  o.Close();
  AtualizaAbaOculos();
  MontaCondutaAutomatica();
}

bool TfrmConsulta_Oftalmo_Padrao::GravaOculos() {
  TClientDataSet& o = dmVel().cdsOculos;
  Posta({&o});
  // True when there is nothing to write or when GravaDados reports zero errors. The pending row is
  // posted first, since a row still in edit might not count as a change.
  return !TemAlteracoes(o) || GravaDados({&o}) == 0;
}

// A panel folds to its title bar, hiding its history buttons, and unfolds with
// them when the patient has earlier consultations.
void TfrmConsulta_Oftalmo_Padrao::AlternaSecao(TPanel& Painel, TButton& Botao, int Altura, int Faixa) {
  // The Tag describes the state before the click, so 1 means "folded, now open". For a panel 550
  // high: Tag 0 gives height 30 and Tag 1, and the next click gives 550 and Tag 0.
  const bool abrir = Botao.Tag != 0;
  Painel.SetHeight(abrir ? Altura : kAltMinimizada);
  Botao.Tag = abrir ? 0 : 1;
  // Faixa from 1 to 5 names the panel's history strip; any other value only folds the panel, as
  // for the conclusion. The older screen manages its two sections itself.
  if (Faixa < 1 || Faixa > 5 || Antiga_) return;
  TFaixaHistorico& f = faixas_[Faixa - 1];
  if (!f.historico) return;
  const bool mostra = abrir && Tem_Historico && !f.painel->Visible();  // browsing, the strip is there
  f.historico->SetVisible(mostra);
  f.limpar->SetVisible(mostra);
}

// Ties each history number to its panel, title button and height. The numbers are those of
// faixas_, where the complements are 5 although they stand before the plan on screen.
void TfrmConsulta_Oftalmo_Padrao::AlternaPainel(int n) {
  switch (n) {
    case 1: return AlternaSecao(pnSubjetivo, btnSubjetivo, kAltSubjetivo, 1);
    case 2: return AlternaSecao(pnObjetivo, btnObjetivo, kAltObjetivo, 2);
    case 3: return AlternaSecao(pnAvaliacao, btnAvaliacao, kAltAvaliacao, 3);
    case 4: return AlternaSecao(pnPlano, btnPlano, kAltPlano, 4);
    case 5: return AlternaSecao(pnComplementos, btnComplementos, kAltComplementos, 5);
  }
}

// --- Grids.

TClientDataSet& TfrmConsulta_Oftalmo_Padrao::Faturamento() { return Convenio() ? cdsProConv : dmVel().cdsProFic; }
// Chosen by the same test as Faturamento, so the focus of a refused check lands on the grid whose
// rows were checked.
TDBGrid& TfrmConsulta_Oftalmo_Padrao::GradeFaturamento() {
  return Convenio() ? dbgProcedimentos_Convenio : dbgProcedimentos;
}

void TfrmConsulta_Oftalmo_Padrao::Incluir(TClientDataSet& Linhas) {
  if (!Linhas.Active() || ErroCarga) return;
  // The current row must be accepted before another starts; if its rules refuse it, the exception
  // prevents the Append and the user stays on that row.
  Posta({&Linhas});
  Linhas.Append();
  if (&Linhas == &cdsProConv) PesquisaProcedimentoConvenio();
}

// The CID search into the row (a new row on an empty list), among the codes the
// row's procedure admits.
void TfrmConsulta_Oftalmo_Padrao::PesquisaCID(TClientDataSet& Linhas) {
  if (!Linhas.Active() || ErroCarga) return;
  TdmVel& v = dmVel();
  TfrmPesq_CID& p = frmPesq_CID();
  // On a billing row the search is limited by that row's own procedure. The diagnosis list has no
  // procedure column, so it borrows the current row of the SUS list; an empty or closed list means
  // no limit.
  TClientDataSet& proc = &Linhas == &v.cdsCIDFic ? v.cdsProFic : Linhas;
  p.Procedimento = proc.Active() && !proc.IsEmpty() ? TextoCampo(proc, "CD_PROCED") : std::string();
  // The search form is shared by the session, so procedure, sex and room are all set on each call,
  // even to empty, and a filter of the previous search does not survive.
  p.Sexo = &Linhas == &cdsProConv ? TextoCampo(v.cdsPos, "SEXO") : std::string();
  p.Consultorio = coClinica;
  // The older screen's diagnoses: the patient's sex, the eye chapter while nothing is typed.
  if (Antiga_ && &Linhas == &v.cdsCIDFic) {
    p.Sexo = TextoCampo(v.cdsPos, "SEXO");
    p.Consultorio = coOftalmo;
  }
  if (p.ShowModal() != mrOk || !TemRegistros(p.cdsPesquisa)) return;
  EmEdicaoOuNova(Linhas);
  Linhas.FieldByName("CD_CID").SetAsString(TextoCampo(p.cdsPesquisa, "CD_CID"));
  MostraIncluida(Linhas);
}

void TfrmConsulta_Oftalmo_Padrao::PesquisaProcedimentoSUS(TClientDataSet& Linhas) {
  if (!Linhas.Active() || ErroCarga) return;
  TPedidoTela p{"", "frmPesq_Procedimento_SUS", 0};
  // The professional's occupation code (CBO) on the sheet goes to the search screen as a filter.
  p.Com("CBO", Variant(TextoCampo(dmVel().cdsPos, "CD_CBO")));
  TResultadoTela r = AbreTela(p, "Procedimentos");
  if (r.ModalResult != mrOk || r.Valor("CD_PROCED").IsNull()) return;
  EmEdicaoOuNova(Linhas);
  Linhas.FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
  // The same search fills either billing list, and their columns differ: name and value are
  // written only where the column exists and the search returned something. The code is written
  // first and is the one value that is required.
  if (TField* f = Linhas.FindField("PROCED"); f && !r.Valor("NOME").IsNull()) f->SetAsString(r.Valor("NOME").AsString());
  if (TField* f = Linhas.FindField("VALOR"); f && !r.Valor("VALOR").IsNull()) f->SetValue(r.Valor("VALOR"));
  MostraIncluida(Linhas);
}

void TfrmConsulta_Oftalmo_Padrao::PesquisaProcedimentoConvenio() {
  if (!cdsProConv.Active() || ErroCarga) return;
  TPedidoTela p{"", "frmPesq_Procedimento_Geral", 0};
  // Without a plan record the table goes as an empty text, so the search still opens.
  p.Com("TABELA", Variant(TemRegistros(cdsConv) ? TextoCampo(cdsConv, "CD_TAB_PROF") : std::string()))
      .Com("MODALIDADE", Variant("A"));
  TResultadoTela r = AbreTela(p, "Procedimentos");
  if (r.ModalResult != mrOk || r.Valor("ID_PROCED").IsNull()) return;
  EmEdicaoOuNova(cdsProConv);
  cdsProConv.FieldByName("ID_PROCED").SetAsInteger(r.Valor("ID_PROCED").AsInt());
  MostraIncluida(cdsProConv);
}

void TfrmConsulta_Oftalmo_Padrao::PesquisaServicoClassificacao() {
  TdmVel& v = dmVel();
  TClientDataSet& pro = v.cdsProFic;
  // Works on the current SUS row, because the service and class depend on its procedure; with no
  // row there is nothing to classify.
  if (!TemRegistros(pro) || ErroCarga) return;
  TPedidoTela p{"", "frmPesq_Servico_Classificacao", 0};
  p.Com("SERVICO", Variant(TextoCampo(pro, "CD_SERVICO")))
      .Com("PROCEDIMENTO", Variant(TextoCampo(pro, "CD_PROCED")))
      .Com("ESPECIALIDADE", Variant(TextoCampo(v.cdsPos, "CD_ESPEC")));
  TResultadoTela r = AbreTela(p, "Serviço/Classificação");
  if (r.ModalResult != mrOk) return;
  AplicaServicoClassificacao(pro, r.Valor("CD_SERVICO"), r.Valor("CD_CLASS"));
}

// The keys of the three grids: Insert a row, Delete it, the searches on the function
// keys, Down posts (and on the last row appends), Up posts.
void TfrmConsulta_Oftalmo_Padrao::Tecla(TClientDataSet& Linhas, TDBGrid& Grade, int& Key) {
  if (!Linhas.Active() || ErroCarga) return;
  // The list is recognised by address and gives the keys their meaning. F2 searches the procedure,
  // or the CID in the diagnoses; F4 the SUS code for a plan row or the CID for a SUS row; F6 the
  // plan defaults; F7 the CID for a plan row or the service for a SUS row.
  const bool sus = &Linhas == &dmVel().cdsProFic, convenio = &Linhas == &cdsProConv;
  if (!sus && Grade.ReadOnly()) return;
  switch (Key) {
    case vk::Insert: Incluir(Linhas); break;
    case vk::Delete:
      if (!TemLinhaAtual(Linhas)) return;
      Linhas.Delete();
      break;
    // Function keys have consecutive codes, so F1 + 1 is F2, F1 + 3 is F4, F1 + 5 is F6 and F1 + 6
    // is F7.
    case vk::F1 + 1:
      if (convenio) PesquisaProcedimentoConvenio();
      else if (sus) PesquisaProcedimentoSUS(Linhas);
      else PesquisaCID(Linhas);
      break;
    case vk::F1 + 3:
      if (convenio) PesquisaProcedimentoSUS(Linhas);
      else if (sus) PesquisaCID(Linhas);
      else return;
      break;
    case vk::F1 + 5:
      if (!convenio) return;
      EscolheProcedimentosPadrao();
      break;
    case vk::F1 + 6:
      if (convenio) PesquisaCID(Linhas);
      else if (sus) PesquisaServicoClassificacao();
      else return;
      break;
    case vk::Down:
      // Posting comes first because a refused row raises here, and the Append below must not run
      // over it. The state is tested again afterwards: only a list back in browse, standing on its
      // last row, gets a new one.
      if (EmEdicao(Linhas)) Linhas.Post();
      if (Linhas.Active() && Linhas.State() == dsBrowse && Linhas.RecNo() == Linhas.RecordCount()) Linhas.Append();
      break;
    case vk::Up:
      if (EmEdicao(Linhas)) Linhas.Post();
      break;
    default: return;
  }
  // Zero marks the key as handled. Cases that do not concern this list return earlier and leave
  // the key to the grid.
  Key = 0;
}

// --- The rules other parts of the screen call.

void TfrmConsulta_Oftalmo_Padrao::LancaProcedimentoExame(const std::string& Procedimento, const std::string& Olho) {
  // Exams add procedures to SUS sheets only; on a plan sheet the user enters them.
  if (!vConvenioSUS) return;
  TClientDataSet& pro = dmVel().cdsProFic;
  if (!pro.Active()) return;
  const std::string o = Utf8Upper(Olho);
  // The eye is stored in VALOR as 1 for D and 2 for E; anything else is 0, meaning that the
  // procedure does not depend on the eye. Lower case is accepted.
  const int olho = o == "D" ? 1 : o == "E" ? 2 : 0;
  bool existe = false;
  for (int i = 0; i < pro.RecordCount() && !existe; ++i)
    pro.WithRecord(i, [&] {
      // With an eye given, the row must match it: a procedure stored with VALOR 1 does not prevent
      // another with 2. With eye 0, any row of the procedure counts as present. This is what keeps
      // repeated exits from the same field from adding rows.
      existe = TextoCampo(pro, "CD_PROCED") == Procedimento &&
               (olho == 0 || (!pro.FieldByName("VALOR").IsNull() && pro.FieldByName("VALOR").AsInteger() == olho));
    });
  if (existe) return;
  Posta({&pro});
  pro.Append();
  pro.FieldByName("CD_PROCED").SetAsString(Procedimento);
  if (olho) pro.FieldByName("VALOR").SetAsInteger(olho);
  pro.Post();
}

void TfrmConsulta_Oftalmo_Padrao::RetiraProcedimentoExame(const std::string& Procedimento, const std::string& Olho) {
  if (!vConvenioSUS) return;
  TClientDataSet& pro = dmVel().cdsProFic;
  if (!pro.Active()) return;
  const std::string o = Utf8Upper(Olho);
  const int olho = o == "D" ? 1 : o == "E" ? 2 : 0;
  // A row being typed is posted before the list is walked, since moving off it would post it
  // anyway, in the middle of the search.
  Posta({&pro});
  for (pro.First(); !pro.Eof(); pro.Next())
    if (TextoCampo(pro, "CD_PROCED") == Procedimento &&
        (olho == 0 || (!pro.FieldByName("VALOR").IsNull() && pro.FieldByName("VALOR").AsInteger() == olho))) {
      // Removes the first match and stops. That is enough for rows added by
      // LancaProcedimentoExame, which does not add a second one for the same procedure and eye.
      pro.Delete();
      return;
    }
}

void TfrmConsulta_Oftalmo_Padrao::SaiExame(const std::string& Campo) {
  TClientDataSet& o = dmVel().cdsOftalmo;
  if (ErroCarga || !o.Active()) return;
  const auto valor = [&](std::string_view c) { return TextoCampo(o, std::string(c).c_str()); };
  // The rule decides from the column left and the current values, and returns a list of actions
  // carried out in order. A and B change meaning with the type: procedure and eye for Lanca and
  // Retira, source and destination column for Copia, and the column to focus in A for Foco.
  for (const TAcaoExame& a : RegraSaidaExame(Campo, valor)) {
    switch (a.Tipo) {
      case TAcaoExame::Lanca: LancaProcedimentoExame(a.A, a.B); break;
      case TAcaoExame::Retira: RetiraProcedimentoExame(a.A, a.B); break;
      case TAcaoExame::Copia:
        // An emptied value empties the prescription too.
        if (EmEdicao(o)) {
          // Null is copied as null through Clear, so an emptied measurement and a blank text are
          // not confused in the refraction.
          TField& de = o.FieldByName(a.A);
          if (de.IsNull()) o.FieldByName(a.B).Clear();
          else o.FieldByName(a.B).SetAsString(de.AsString());
        }
        break;
      case TAcaoExame::Foco:
        // A column may have a text editor or a memo, so both names are tried. The break leaves
        // only this search, and the remaining actions still run.
        for (const std::string& nome : {"dbe" + a.A, "dbm" + a.A})
          if (auto* w = Find<TControl>(nome)) {
            w->SetFocus();
            break;
          }
        break;
    }
  }
}

// Removes from the diagnosis list the codes already given on billing rows, so a code is not stored
// twice. With H40 on a procedure and H40 and H52 as diagnoses, only H52 stays in the list.
// TemDiagnostico looks at both lists, so the moved code still counts.
void TfrmConsulta_Oftalmo_Padrao::GravaDiagnosticos() {
  TClientDataSet& cid = dmVel().cdsCIDFic;
  if (!cid.Active()) return;
  Posta({&cid});
  TClientDataSet& pro = Faturamento();
  std::vector<std::string> dos;
  if (pro.Active())
    for (int i = 0; i < pro.RecordCount(); ++i) pro.WithRecord(i, [&] { dos.push_back(TextoCampo(pro, "CD_CID")); });
  cid.First();
  // Deleting makes the following row current, so Next is called only when nothing was deleted;
  // calling it every time would skip the row after each deletion.
  while (!cid.Eof()) {
    const std::string codigo = TextoCampo(cid, "CD_CID");
    if (!codigo.empty() && std::find(dos.begin(), dos.end(), codigo) != dos.end()) cid.Delete();
    else cid.Next();
  }
}

bool TfrmConsulta_Oftalmo_Padrao::TemDiagnostico() {
  TClientDataSet& cid = dmVel().cdsCIDFic;
  // A row in the diagnosis list is enough. The billing rows are looked at only without one, which
  // also covers codes GravaDiagnosticos has removed from that list.
  if (TemRegistros(cid)) return true;
  TClientDataSet& pro = Faturamento();
  if (!TemRegistros(pro)) return false;
  bool tem = false;
  for (pro.First(); !pro.Eof(); pro.Next()) {
    if (!Convenio()) {
      pro.Edit();
      pro.Post();  // the row's checks again; a refusal stops the caller
    }
    // The loop does not stop at the first code found, so that all SUS rows go through their
    // checks.
    if (!TextoCampo(pro, "CD_CID").empty()) tem = true;
  }
  return tem;
}

void TfrmConsulta_Oftalmo_Padrao::PreencheCIDsESUS() {
  // Filling the codes must not keep the e-SUS page from opening, so a failure here, including a
  // row refused while it is checked, ends the filling without a message.
  try {
    if (!TemDiagnostico()) return;
    TdmVel& v = dmVel();
    TClientDataSet& esus = v.cdsESUS;
    // The first two codes go to the record's two diagnosis columns left empty.
    auto preenche = [&](TClientDataSet& lista) {
      if (!EmEdicao(esus) || !TemRegistros(lista)) return;
      Posta({&lista});
      for (lista.First(); !lista.Eof(); lista.Next()) {
        const std::string codigo = TextoCampo(lista, "CD_CID");
        if (codigo.empty()) continue;
        // With an empty record and codes A and B, the first pass writes A to CD_CID and the second
        // finds it filled and writes B to CD_CID2, then stops. Columns already filled are not
        // overwritten.
        if (TextoCampo(esus, "CD_CID").empty()) {
          esus.FieldByName("CD_CID").SetAsString(codigo);
        } else {
          if (TextoCampo(esus, "CD_CID2").empty()) esus.FieldByName("CD_CID2").SetAsString(codigo);
          break;
        }
      }
    };
    // The diagnoses come first and the plan rows after them, so they get the columns in that
    // order.
    preenche(v.cdsCIDFic);
    preenche(cdsProConv);
  } catch (const std::exception&) {
  }
}

// --- Saving.

bool TfrmConsulta_Oftalmo_Padrao::GravaConsulta() {
  // The last barrier for all callers: after a failed load nothing is written, whichever button led
  // here.
  if (ErroCarga) return false;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TClientDataSet& paciente = dmConsulta().cdsAlertas;
  // Runs before the posts and before changes are counted, so that the deletions it makes are part
  // of this save.
  GravaDiagnosticos();
  // All edits are closed before anything is sent. A row refused here raises and leaves the method
  // with nothing written to the database.
  Posta({&pos, &v.cdsESUS, &v.cdsOftalmo, &v.cdsCIDFic, &v.cdsProFic, &cdsProConv});
  // The patient: the alerts edited on screen, each refraction value given as the
  // glasses now worn, and the day of this consultation.
  if (TemRegistros(paciente) && TemRegistros(pos)) {
    paciente.Edit();
    TClientDataSet& o = v.cdsOftalmo;
    if (o.Active() && !o.IsEmpty() && o.State() != dsInactive)
      for (auto [de, para] : kOculosDaRefracao)
        if (!TextoCampo(o, de).empty()) paciente.FieldByName(para).SetAsString(TextoCampo(o, de));
    paciente.FieldByName("OCULOS_DATA").SetValue(pos.FieldByName("DATA").Value());
    paciente.Post();
  }
  std::vector<TClientDataSet*> lista = {&pos, &v.cdsESUS};
  // The e-SUS procedures live in the frame, which exists only after its page was opened; without
  // it there is nothing of them to save.
  if (fmeESUS_Consulta) {
    Posta({&fmeESUS_Consulta->cdsProcESUS});
    lista.push_back(&fmeESUS_Consulta->cdsProcESUS);
  }
  // Only the billing list in use is sent, after the sheet its rows belong to.
  lista.insert(lista.end(), {&v.cdsOftalmo, &paciente, &Faturamento(), &v.cdsCIDFic});
  std::vector<TClientDataSet*> mudados;
  for (TClientDataSet* c : lista)
    if (TemAlteracoes(*c)) mudados.push_back(c);
  // No pending change counts as success, so printing or concluding an already saved sheet goes
  // ahead.
  if (mudados.empty()) return true;
  int erros = 0;
  try {
    // The changed datasets go in one call, so that they are saved or refused together. An
    // exception is turned into one error and takes the same path as a reported refusal.
    erros = GravaDados(mudados);
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível gravar a consulta!\r\r") + e.what(), 1);
    erros = 1;
  }
  if (erros > 0) {
    // Everything stays as typed, in edit again.
    for (TClientDataSet* c : {&pos, &v.cdsOftalmo, &v.cdsESUS})
      if (TemRegistros(*c) && !EmEdicao(*c)) c->Edit();
    return false;
  }
  // Read again what the save numbered and listed.
  const int unidade = UnidadeAtualSessao();
  AbreConsulta(pos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  v.AbreESUS(unidade, NFICHA);
  if (fmeESUS_Consulta)
    AbreConsulta(fmeESUS_Consulta->cdsProcESUS, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  // Finds the saved record or starts a new one. After a sheet is sent back the record was deleted,
  // so a blank one is started here; UniFormClose cancels it.
  if (!pos.IsEmpty()) AbreRegistroOftalmo();
  AbreConsulta(v.cdsCIDFic, TCidficha.Get_SQL(5), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  // Only the list in use is read again, the same one that was saved.
  if (Convenio()) AbreConsulta(cdsProConv, TProcedficha.Get_SQL(17), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  else AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  if (!pos.IsEmpty()) {
    const Variant m = pos.FieldByName("NMATRICULA").Value();
    AbreConsulta(paciente, kSqlPaciente, {{"NMATRICULA", m}});
    CopiaConsulta(dmConsulta().cdsPaciente, TCadsocial.Get_SQL(2), {{"NMATRICULA", m}});
    MostraOculosAtual();
  }
  return true;
}

// The check that stopped an action: its message, where the focus goes. Steps:
// 1 procedures, 2 assessment, 3 plan, 4 diagnosis, 5 e-SUS.
bool TfrmConsulta_Oftalmo_Padrao::Falhou(int Etapa, const std::string& Texto, int Icone) {
  // Returns true in all cases, which lets callers write the message, the focus and the exit in one
  // return statement. An empty text only moves the focus.
  if (!Texto.empty()) Mensagem(Texto, Icone);
  switch (Etapa) {
    case 1:
      pgcConsulta.SetActivePage(&tsConsulta);
      // The page is changed first, because the conclusion may be pressed from another page and a
      // control on a hidden page cannot take the focus.
      GradeFaturamento().SetFocus();
      break;
    case 2: dbmDESCEXCLI.SetFocus(); break;
    case 3: dbmCONDUTA.SetFocus(); break;
    case 4: dbgCIDs.SetFocus(); break;
    case 5:
      // Uses the button, so the frame is created and prepared as in a normal opening; already on
      // the page, a second click would prepare it again.
      if (pgcConsulta.ActivePage() != &tsESUS) btnESUS.Click();
      break;
  }
  return true;
}

void TfrmConsulta_Oftalmo_Padrao::btnSalvarClick() {
  if (ErroCarga) return;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  if (EmEdicao(pos)) {
    // POSCONSULTA becomes N when neither list has a procedure and S when one has. At the
    // conclusion the same column is decided by Liberado() instead.
    const bool nenhum = !TemRegistros(v.cdsProFic) && !TemRegistros(cdsProConv);
    pos.FieldByName("POSCONSULTA").SetAsString(nenhum ? "N" : "S");
    pos.FieldByName("FLG_CONSULTORIO").SetAsString("S");
    if (Antiga_) {
      // An empty plan takes the summary of the documents.
      if (TextoCampo(pos, "CONDUTA").empty() && !Trim(mmCondutaAuto.Text()).empty())
        pos.FieldByName("CONDUTA").SetAsString(mmCondutaAuto.Text());
    } else if (TextoCampo(pos, "CD_MEDICO_POS").empty() && !Trim(uMM().Us_Usuario_medico).empty()) {
      pos.FieldByName("CD_MEDICO_POS").SetAsString(Trim(uMM().Us_Usuario_medico));
      pos.FieldByName("CD_ESPEC_POS").SetValue(pos.FieldByName("CD_ESPEC").Value());
    }
    // These checks return before GravaConsulta, so nothing is written; what was typed stays on
    // screen with the focus where text is missing.
    if (Bloquear_Anamnese && TextoCampo(pos, "DESCEXCLI").empty())
      return (void)Falhou(2, "Informe a \"Descrição da Avaliação\". É obrigatório!", 2);
    if (Bloquear_Conduta && TextoCampo(pos, "CONDUTA").empty())
      return (void)Falhou(3, "Informe a \"Descrição do Plano\". É obrigatório!", 2);
    // The complement's mark follows what is saved, once its page was opened.
    if (fmeESUS_Consulta) fmeESUS_Consulta->VerificaCamposESUS_Silencio();
  }
  Posta({&pos, &v.cdsOftalmo, &v.cdsCIDFic, &v.cdsEnf, &Faturamento()});
  // Every pending change counts: one made only to the eye or e-SUS record is written too.
  GravaConsulta();
  // After a successful save the sheet has been read again and is in browse; it returns to edit so
  // that typing and the next save work.
  if (TemRegistros(pos) && !EmEdicao(pos)) pos.Edit();
}

void TfrmConsulta_Oftalmo_Padrao::ImprimeFicha() {
  TPedidoTela p{"", "dmiFAPreenchida", 0};
  p.Com("Ficha", Variant(NFICHA)).Com("Layout", Variant("")).Com("DiretoImpressora", Variant(cbDireto_FA.Checked()));
  AbreTela(p, "FA Preenchida");
}

void TfrmConsulta_Oftalmo_Padrao::btnImprimirClick() {
  if (ErroCarga) return;
  TClientDataSet& pos = dmVel().cdsPos;
  // Sets the same marks as a save, but without the mandatory text checks: a sheet can be printed
  // before its assessment or plan is written.
  if (EmEdicao(pos)) {
    const bool nenhum = !TemRegistros(dmVel().cdsProFic) && !TemRegistros(cdsProConv);
    pos.FieldByName("POSCONSULTA").SetAsString(nenhum ? "N" : "S");
    pos.FieldByName("FLG_CONSULTORIO").SetAsString("S");
  }
  TdmVel& v = dmVel();
  // Every row passes its checks again; a refusal stops here with its message.
  try {
    Posta({&pos, &cdsProConv, &v.cdsProFic});
    if (vConvenioSUS && TemRegistros(v.cdsProFic))
      for (v.cdsProFic.First(); !v.cdsProFic.Eof(); v.cdsProFic.Next()) {
        // Edit followed by Post changes nothing in the row but makes its BeforePost rule run,
        // which also covers default rows that were added without checks.
        v.cdsProFic.Edit();
        v.cdsProFic.Post();
      }
    Posta({&v.cdsCIDFic});
  } catch (const EAbort&) {
    return;
  }
  // Printed only once saved: a refused save prints nothing.
  if (!GravaConsulta()) return;
  if (TemRegistros(pos) && !EmEdicao(pos)) pos.Edit();
  ImprimeFicha();
  const int unidade = UnidadeAtualSessao();
  // The older screen reads the SUS list again whatever the billing.
  if (Convenio() && !Antiga_)
    AbreConsulta(cdsProConv, TProcedficha.Get_SQL(17), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  else AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  AbreConsulta(v.cdsEnf, TProducao.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  AbreConsulta(v.cdsCIDFic, TCidficha.Get_SQL(5), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
}

void TfrmConsulta_Oftalmo_Padrao::btnConcluirClick() {
  if (ErroCarga) return;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TClientDataSet& pro = Faturamento();
  // What stands before a refused save comes back as it was.
  std::vector<std::pair<TClientDataSet*, TDataPacket>> antes;
  if (!chFaltou.Checked()) {
    // The row being typed is posted before the list is counted, so that it counts as the required
    // procedure.
    Posta({&pro});
    // The older screen requires a procedure of a SUS sheet only.
    if (!TemRegistros(pro) && (!Antiga_ || vConvenioSUS))
      return (void)Falhou(1, "Se o paciente compareceu, é obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!", 0);
    if (Bloquear_Anamnese && TextoCampo(pos, "DESCEXCLI").empty())
      return (void)Falhou(2, "Informe a \"Avaliação\". É obrigatório!", 2);
    if (Bloquear_Conduta && TextoCampo(pos, "CONDUTA").empty())
      return (void)Falhou(3, "Informe o \"Plano\". É obrigatório!", 2);
    if (!Antiga_ && EmEdicao(pos) && TextoCampo(pos, "CD_MEDICO_POS").empty() && pgcConsulta.ActivePage() == &tsESUS &&
        !Trim(uMM().Us_Usuario_medico).empty()) {
      pos.FieldByName("CD_MEDICO_POS").SetAsString(Trim(uMM().Us_Usuario_medico));
      pos.FieldByName("CD_ESPEC_POS").SetValue(pos.FieldByName("CD_ESPEC").Value());
    }
    // The diagnosis check below moves through the billing list, so the edits are closed first. It
    // also means that the checks read what will really be saved.
    Posta({&pos, &v.cdsESUS, &v.cdsOftalmo, &v.cdsProFic, &v.cdsEnf, &cdsProConv, &v.cdsCIDFic});
    if (Bloquear_CID && !TemDiagnostico())
      return (void)Falhou(4, "Informe ao menos um \"CID\" (Hipótese Diagnóstica). É obrigatório!", 2);
    if (Bloquear_ESUS && TextoCampo(pos, "FLG_ESUS") != "S" && btnESUS.Visible()) {
      // Away from the e-SUS page the conclusion only leads the user there and stops; it has to be
      // pressed again, and then the branch below validates the complement.
      if (pgcConsulta.ActivePage() != &tsESUS || !fmeESUS_Consulta)
        return (void)Falhou(5, "Informe a \"Complemento ESUS desse atendimento!", 2);
      // On its page the complement's own check runs: its first gap stops the
      // conclusion where it points, a complete complement lets it go on.
      btnValidar_ESUS.SetFocus();
      try {
        btnValidar_ESUSClick();
      } catch (const EAbort&) {
        return;
      }
    }
    if (!EmEdicao(pos)) pos.Edit();
    // S or N follows Liberado(), which on the older screen is the "Liberado" box. A save before
    // the conclusion may have set this column by the presence of procedures, so it is decided
    // again here.
    pos.FieldByName("POSCONSULTA").SetAsString(Liberado() ? "S" : "N");
    pos.FieldByName("FLG_CONSULTORIO").SetAsString("S");
    // The older screen's conclusion time is that of the last conclusion.
    if (Antiga_ || pos.FieldByName("HR_CONCLUIU_CONSULTA").IsNull())
      pos.FieldByName("HR_CONCLUIU_CONSULTA").SetAsDateTime(Now());
    if (TextoCampo(pos, "CONDUTA").empty() && !Trim(mmCondutaAuto.Text()).empty())
      pos.FieldByName("CONDUTA").SetAsString(mmCondutaAuto.Text());
    if (fmeESUS_Consulta) {
      fmeESUS_Consulta->VerificaCamposESUS_Silencio();
      // The silent check may leave the sheet posted, and the line after this block writes to it,
      // so the edit is made sure of.
      if (!EmEdicao(pos)) pos.Edit();
    }
    pos.FieldByName("CD_MEDICO_ANTERIOR").Clear();
    pos.Post();
  } else {
    // The sheet goes back: no procedure, diagnosis or eye record stays.
    for (TClientDataSet* c : {&pos, &v.cdsProFic, &cdsProConv, &v.cdsCIDFic, &v.cdsOftalmo}) {
      if (!c->Active()) continue;
      // A half-typed row in the lists is dropped before the snapshot. The sheet and the eye record
      // are left alone, because their edits hold what the user typed and would be lost by a
      // cancel.
      if (c != &pos && c != &v.cdsOftalmo && EmEdicao(*c)) c->Cancel();
      // Taken before anything is deleted. Since the deletions below are made in memory, this copy
      // is what brings the rows back if the save is refused.
      antes.emplace_back(c, c->Data());
    }
    for (TClientDataSet* c : {&v.cdsProFic, &cdsProConv, &v.cdsCIDFic})
      if (c->Active())
        while (!c->IsEmpty()) c->Delete();
    MarcaFichaDevolvida(pos);
    TClientDataSet& o = v.cdsOftalmo;
    if (o.Active()) {
      // An edit or insertion is closed before deleting, so Delete works on a settled row and an
      // unsaved record disappears without having been written.
      if (EmEdicao(o)) o.Post();
      if (!o.IsEmpty()) o.Delete();
    }
  }
  // Nothing closes and nothing prints after a refused save.
  if (!GravaConsulta()) {
    // In the normal conclusion the snapshot list is empty and this restores nothing; the data
    // typed are still in the datasets. After a refused return of the sheet it puts back the rows
    // deleted above.
    for (auto& [c, dados] : antes) c->SetData(dados);
    for (TClientDataSet* c : {&pos, &v.cdsOftalmo})
      if (TemRegistros(*c) && !EmEdicao(*c)) c->Edit();
    return;
  }
  if (chImprimir.Checked() && !chFaltou.Checked()) ImprimeFicha();
  // Set before Close and only after a successful save: btnSairClick reads it to know whether the
  // sheet really left.
  SetModalResult(mrOk);
  Close();
}

void TfrmConsulta_Oftalmo_Padrao::btnSairClick() {
  if (ErroCarga) return Close();
  // Leaving is a conclusion with "Faltou" checked, so the sheet is sent back by the same code and
  // the same save. If that is refused the form stays open and the box is unchecked again, or the
  // next conclusion would clear the sheet.
  chFaltou.SetChecked(true);
  btnConcluirClick();
  if (ModalResult() != mrOk) chFaltou.SetChecked(false);
}

// --- Pages.

void TfrmConsulta_Oftalmo_Padrao::btnConsultaClick() {
  pgcConsulta.SetActivePage(&tsConsulta);
  for (TButton* b : {&btnHistorico, &btnESUS, &btnImprimir, &btnSalvar}) b->SetEnabled(true);
  btnConsulta.SetEnabled(false);
  TClientDataSet& pos = dmVel().cdsPos;
  // Visiting another page may have posted the sheet, and its editors on this page need it in edit.
  if (TemRegistros(pos) && !EmEdicao(pos)) pos.Edit();
  edFoco.SetFocus();
}

void TfrmConsulta_Oftalmo_Padrao::btnHistoricoClick() {
  TClientDataSet& pos = dmVel().cdsPos;
  TfraConsulta_Clinica_Historico::Monta(*this, fmeHistorico_Consulta, "fmeHistorico_Consulta", tsHistorico,
                                        TemRegistros(pos) ? pos.FieldByName("NMATRICULA").AsLargeInt() : 0, "Oftalmo",
                                        TextoCampo(pos, "CD_ESPEC"));
  pgcConsulta.SetActivePage(&tsHistorico);
  btnHistorico.SetEnabled(false);
  btnConsulta.SetEnabled(true);
  btnESUS.SetEnabled(true);
  // Printing and saving are switched off while the history is shown; "Consulta" switches them on
  // again.
  btnImprimir.SetEnabled(false);
  btnSalvar.SetEnabled(false);
}

void TfrmConsulta_Oftalmo_Padrao::CriaFrameESUS() {
  // Any earlier frame is released first, so there is one at most and the component name is free
  // for the new one.
  TfraConsulta_Clinica_ESUS::Libera(*this, fmeESUS_Consulta);
  fmeESUS_Consulta = &TfraConsulta_Clinica_ESUS::Cria(*this, pnESUS, "fmeESUS_Consulta");
  fmeESUS_Consulta->pgcFichas.SetActivePage(&fmeESUS_Consulta->tsIndividual);
}

void TfrmConsulta_Oftalmo_Padrao::btnESUSClick() {
  TdmVel& v = dmVel();
  // The frame receives the SUS list below, so a row being typed is posted first; if it is refused,
  // the page does not change.
  Posta({&v.cdsProFic});
  pgcConsulta.SetActivePage(&tsESUS);
  // Created at the first visit and kept until the form is shown again. Its existence also tells
  // the save and the conclusion that the complement was opened and has procedures to write.
  if (!fmeESUS_Consulta) CriaFrameESUS();
  btnConsulta.SetEnabled(true);
  btnHistorico.SetEnabled(true);
  btnESUS.SetEnabled(false);
  // A record not stored yet, posted or not, is an insertion.
  TClientDataSet& esus = v.cdsESUS;
  const bool nova = esus.Active() && (esus.State() == dsInsert || (!esus.IsEmpty() && esus.UpdateStatus() == usInserted));
  lblEstado.SetCaption(nova ? "INC " : "ALT ");
  fmeESUS_Consulta->Ajustar(false, TOrigem::orOftalmo);
  fmeESUS_Consulta->UniFrameReady(&v.cdsProFic);
  // Last, once the frame has prepared the record, since codes are written only while the record is
  // in edit.
  PreencheCIDsESUS();
}

// The frame's own check: the first gap shown with its tab and focus (and the click
// stopped), or the mark "S" with its message.
void TfrmConsulta_Oftalmo_Padrao::btnValidar_ESUSClick() {
  if (fmeESUS_Consulta && TemRegistros(dmVel().cdsPos)) fmeESUS_Consulta->VerificaCamposESUS();
}

void TfrmConsulta_Oftalmo_Padrao::UniFormClose() {
  Tdm& d = dm();
  const int u = UsuarioAtualSessao();
  // Loaded again before writing, because UniFormShow closed the preferences after reading them.
  // The values are written in capitals, as the comparisons at show expect.
  d.CarregaPreferencias(u, kPreferencias);
  auto b = [](bool x) { return std::string(x ? "TRUE" : "FALSE"); };
  d.SetPreferencia("DIRETO_FA", b(cbDireto_FA.Checked()), kPreferencias, u);
  d.SetPreferencia("COMPLEMENTO_MINIMIZADO", b(chFixarComplemento.Checked()), kPreferencias, u);
  if (Antiga_) {
    if (auto* k = Find<TCheckBox>("chFixarPlano")) d.SetPreferencia("PLANO_MINIMIZADO", b(k->Checked()), kPreferencias, u);
  } else {
    d.SetPreferencia("IMPRIMIR_FA", b(chImprimir.Checked()), kPreferencias, u);
    d.SetPreferencia("SUBJETIVO_MINIMIZADO", b(chFixarSubjetivo.Checked()), kPreferencias, u);
    d.SetPreferencia("OBJETIVO_MINIMIZADO", b(chFixarObjetivo.Checked()), kPreferencias, u);
  }
  d.GravaPreferencias();
  TdmVel& v = dmVel();
  // Gives the shared list its own rule back. Without this, the wrapper of a form no longer shown
  // would keep checking rows entered elsewhere.
  v.cdsProFic.BeforePost = regraProcedimento_;
  v.cdsFicAte.Close();
  for (TClientDataSet* c : {&v.cdsPos, &v.cdsProFic, &v.cdsESUS, &v.cdsEnf, &cdsProConv, &v.cdsCIDFic, &v.cdsOftalmo}) {
    // Whatever was not saved is discarded on purpose before closing, so an unfinished row is not
    // posted or questioned; after a successful save what remains is only the edit reopened for
    // typing.
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
  dmConsulta().Fechar_CDS_Abertos();
}

}  // namespace vel
