/*
 * Runs the collective activities screen: it lists the unit's activities, edits one with its
 * professionals, participants and billing row, and prints the list or a filled form. The activity
 * and the billing row live in data module datasets, the two item lists in the form's own;
 * AposRolar and AposInserir open them for the current activity. RegrasPSE and RegrasTipo decide
 * what is shown and required, and Verifica reads their results before a save. Tag 1 starts on a
 * new activity and Tag 2 on an existing one; cancelling either closes the window.
 */
#include "esus/f_atividade_coletiva.h"

#include <algorithm>
#include <cstdio>

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_executa_sql.h"
#include "data/u_faixa_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/u_filtros_registro_esus.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "frame/u_teclas_itens.h"
#include "model/u_classe_cadesc.h"
#include "model/u_classe_caduni.h"
#include "model/u_classe_coletiva.h"
#include "model/u_classe_coletiva_pacientes.h"
#include "model/u_classe_coletiva_prof.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

// Gives the window of the current session, so two sessions do not share its state.
TfrmAtividade_Coletiva& frmAtividade_Coletiva() { return SessionInstance<TfrmAtividade_Coletiva>(); }

namespace {

// One tick box: the flag column it is bound to and its caption. The same rows build the boxes on
// the screen, print them on the form and tell Verifica which flags belong to a group.
struct TCaixaCodigo {
  const char* Coluna;
  const char* Texto;
};
// The position in the table is the position on the screen and on the printed form. Duplicar also
// copies each column listed here, so a new theme is carried to copies without further change.
constexpr TCaixaCodigo kTemasReuniao[] = {
    {"FLG_TM_ADMINISTRATIVA", "01 - Questões Administrativas / Funcionamento"},
    {"FLG_TM_TRABALHO", "02 - Processos de Trabalho"},
    {"FLG_TM_TERRITORIO", "03 - Diagnóstico / Monitoramento do Território"},
    {"FLG_TM_PLANEJAMENTO", "04 - Planejamento / Monitoramento Ações da Equipe"},
    {"FLG_TM_DISCUSSAO", "05 - Discussão Caso / Projeto Terapêutico Singular"},
    {"FLG_TM_PERMANENTE", "06 - Educação Permanente"},
    {"FLG_TM_OUTROS", "07 - Outros"},
};
// Seventeen boxes, the longest group: the last starts at 20 + 16 * 22 = 372 and ends at 392,
// inside a group box 440 high. Duplicar copies these columns as well.
constexpr TCaixaCodigo kPublico[] = {
    {"FLG_PA_COMUNIDADE", "01 - Comunidade em Geral"},
    {"FLG_PA_0A3ANOS", "02 - Criança 0 a 3 anos"},
    {"FLG_PA_4A5ANOS", "03 - Criança 4 a 5 anos"},
    {"FLG_PA_6A11ANOS", "04 - Criança 6 a 11 anos"},
    {"FLG_PA_ADOLESCENTE", "05 - Adolescente"},
    {"FLG_PA_MULHER", "06 - Mulher"},
    {"FLG_PA_GESTANTE", "07 - Gestante"},
    {"FLG_PA_HOMEM", "08 - Homem"},
    {"FLG_PA_FAMILIA", "09 - Familiares"},
    {"FLG_PA_IDOSO", "10 - Idoso"},
    {"FLG_PA_CRONICO", "11 - Pessoas com Doenças Crônicas"},
    {"FLG_PA_TABACO", "12 - Usuário de Tabaco"},
    {"FLG_PA_ALCOOL", "13 - Usuário de Alcool"},
    {"FLG_PA_DROGA", "14 - Usuário de Outras Drogas"},
    {"FLG_PA_MENTAL", "15 - Pessoas com Transtorno Mental"},
    {"FLG_PA_EDUCADOR", "16 - Profissional de Educação"},
    {"FLG_PA_OUTROS", "17 - Outros"},
};
// Duplicar does not walk this table: a health theme reaches a copy only when its column is in
// kCopiados too.
constexpr TCaixaCodigo kTemasSaude[] = {
    {"FLG_PT_AEDES", "01 - Ações de Combate ao Aedes Aegypti"},
    {"FLG_PT_NEGLIGENCIA", "02 - Agravos Negligenciados"},
    {"FLG_PT_ALIMENTACAO", "03 - Alimentação Saudável"},
    {"FLG_PT_AUTOCUIDADO", "04 - Autocuidado de Pessoas Crônicas"},
    {"FLG_PT_CIDADANIA", "05 - Cidadania e Direitos Humanos"},
    {"FLG_PT_QUIMICO", "06 - D. Química (Tabaco, Alcool e etc.)"},
    {"FLG_PT_ENVELHECIMENTO", "07 - Envelhecimento"},
    {"FLG_PT_PLANTA", "08 - Plantas Medicinais / Fitoterapia"},
    {"FLG_PT_PREVENCAO", "09 - Prev. Violência e Promoção da Paz"},
    {"FLG_PT_AMBIENTE", "10 - Saúde Ambiental"},
    {"FLG_PT_BUCAL", "11 - Saúde Bucal"},
    {"FLG_PT_TRABALHADOR", "12 - Saúde do Trabalhador"},
    {"FLG_PT_MENTAL", "13 - Saúde Mental"},
    {"FLG_PT_SEXUAL", "14 - Saúde Sexual e Reprodutiva"},
    {"FLG_PT_ESCOLA", "15 - Semana Saúde na Escola"},
    {"FLG_PT_OUTROS", "16 - Outros"},
};
// The printed form reserves room for exactly 14 practices when it works out its header height, so
// another row here needs that figure changed as well. As with the health themes, a copy takes only
// the columns named in kCopiados.
constexpr TCaixaCodigo kPraticas[] = {
    {"FLG_PT_ANTROPOMETRIA", "01 - Antropometria"},
    {"FLG_PT_FLUOR", "02 - Aplicação Tópica de Fluor"},
    {"FLG_PT_LINGUAGEM", "03 - Desenvolvimento da Linguagem"},
    {"FLG_PT_ESCOVACAO", "04 - Escovação Dental Supervisionada"},
    {"FLG_PT_CP_FISICA", "05 - Prát. Corporais e Atividade Física"},
    {"FLG_PT_PNCT1", "06 - PNCT* - Sessão 1"},
    {"FLG_PT_PNCT2", "07 - PNCT* - Sessão 2"},
    {"FLG_PT_PNCT3", "08 - PNCT* - Sessão 3"},
    {"FLG_PT_PNCT4", "09 - PNCT* - Sessão 4"},
    {"FLG_PT_AUDITIVA", "10 - Saúde Auditiva"},
    {"FLG_PT_ACUIDADE", "11 - Saúde Ocular"},
    {"FLG_PT_VACINA", "12 - Verificação da Situação Vacinal"},
    {"FLG_PT_OUTRAS", "13 - Outras"},
    {"FLG_PT_OUTRO_PROC", "14 - Outro Procedimento Coletivo"},
};

// The practices that School Health Programme education alone leaves out.
constexpr const char* kPraticasSaude[] = {"FLG_PT_FLUOR", "FLG_PT_ESCOVACAO", "FLG_PT_PNCT1",  "FLG_PT_PNCT2",
                                          "FLG_PT_PNCT3", "FLG_PT_PNCT4",     "FLG_PT_VACINA", "FLG_PT_OUTRO_PROC"};
// The first two characters are the code kept in FLG_ATIVIDADE, and RegrasPSE cuts them off to get
// the combo's values. The position matters too: TiposAtividade picks entries by index and the form
// prints index i as code i + 1.
constexpr const char* kTipos[] = {"01 - Reunião de Equipe",
                                  "02 - Reunião com Outras Equipes de Saúde",
                                  "03 - Reunião Intersetorial / Conselho Local de Saúde / Conselho Social",
                                  "04 - Educação em Saúde",
                                  "05 - Atendimento em Grupo",
                                  "06 - Avaliação / Procedimento Coletivo",
                                  "07 - Mobilização Social"};
// What Duplicar copies of the source activity.
constexpr const char* kCopiados[] = {"DATA",
                                     "HR_INICIO",
                                     "HR_FIM",
                                     "DE_LOCAL",
                                     "CD_INEP_LOCAL",
                                     "CD_MEDICO",
                                     "CD_CBO",
                                     "QTD_PREVISTA",
                                     "QTD_PARTICIPANTES",
                                     "QTD_ALTERACOES",
                                     "CD_EQUIPE",
                                     "FLG_ATIVIDADE",
                                     "FLG_PT_ALIMENTACAO",
                                     "FLG_PT_FLUOR",
                                     "FLG_PT_AUTOCUIDADO",
                                     "FLG_PT_CIDADANIA",
                                     "FLG_PT_TRABALHADOR",
                                     "FLG_PT_QUIMICO",
                                     "FLG_PT_ENVELHECIMENTO",
                                     "FLG_PT_ESCOVACAO",
                                     "FLG_PT_PLANTA",
                                     "FLG_PT_CP_FISICA",
                                     "FLG_PT_CP_MENTE",
                                     "FLG_PT_PREVENCAO",
                                     "FLG_PT_AMBIENTE",
                                     "FLG_PT_BUCAL",
                                     "FLG_PT_MENTAL",
                                     "FLG_PT_SEXUAL",
                                     "FLG_PT_ESCOLA",
                                     "FLG_PT_NEGLIGENCIA",
                                     "FLG_PT_ANTROPOMETRIA",
                                     "FLG_PT_OUTROS",
                                     "FLG_PT_ACUIDADE",
                                     "FLG_PT_AUDITIVA",
                                     "FLG_PT_LINGUAGEM",
                                     "FLG_PT_VACINA",
                                     "FLG_PT_PNCT1",
                                     "FLG_PT_PNCT2",
                                     "FLG_PT_PNCT3",
                                     "FLG_PT_PNCT4"};
// Used for the responsible's CBO and for the other professionals' alike. A row with a null
// FLG_ATIVO fails the first test, since in SQL null <> 'F' is not true.
constexpr const char* kFiltroCBO =
    "(FLG_ATIVO <> 'F') AND ((CD_CBO LIKE '22%') OR (CD_CBO LIKE '25%') OR (CD_CBO LIKE '322%') OR (CD_CBO LIKE "
    "'3522%')OR (CD_CBO LIKE '515%'))";
// Goes to the procedure search as its CONDICAO value. The "P." prefix means that search has to
// know its procedure table under the alias P.
constexpr const char* kSigtapColetivos =
    "P.CD_PROCED IN ('0101010010','0101010028','0101020112','0101020023','0101020040','0101020082','0101050011',"
    "'0101050020','0101050046','0101050054','0101050062','0101050070','0101050089','0101050100','0101050119',"
    "'0101050127','0101050135','0102020027','0101010095')";
// Shown when an edit starts with saving blocked and when a deletion is refused.
constexpr const char* kCompetenciaFechada =
    "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse atendimento não poderá "
    "ser alterado!";

// Each row places one control by name inside its parent. gbTemaReuniao and gbPublico start at the
// same point on purpose, because RegrasTipo shows one of them and hides the other.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAtividade_Coletiva", .Bounds = {0, 0, 1000, 640}, .Caption = ".: Atividades Coletivas"},
    {.Name = "btnDuplicar", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    {.Name = "btnFicha", .Parent = "pnTopo", .Bounds = {470, 5, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {563, 5, 90, 28}},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 56},
    {.Name = "lblNumero", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edNumero", .Parent = "pnFiltros", .Bounds = {8, 22, 80, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {96, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {96, 22, 120, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {220, 22, 120, 24}, .Tag = 3},
    {.Name = "lblMedico", .Parent = "pnFiltros", .Bounds = {348, 4, 100, 17}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {348, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {430, 22, 28, 24}, .Tag = 88},
    {.Name = "lblLocal", .Parent = "pnFiltros", .Bounds = {466, 4, 100, 17}},
    {.Name = "edLocal", .Parent = "pnFiltros", .Bounds = {466, 22, 300, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {780, 22, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "pgcCadastro", .Parent = "tsCadastro", .Align = alClient},
    // General.
    {.Name = "lblDATA", .Parent = "tsGeral", .Bounds = {10, 6, 120, 17}},
    {.Name = "dbeDATA", .Parent = "tsGeral", .Bounds = {10, 24, 120, 24}},
    {.Name = "lblHR_INICIO", .Parent = "tsGeral", .Bounds = {140, 6, 60, 17}},
    {.Name = "dbeHR_INICIO", .Parent = "tsGeral", .Bounds = {140, 24, 60, 24}},
    {.Name = "lblHR_FIM", .Parent = "tsGeral", .Bounds = {206, 6, 60, 17}},
    {.Name = "dbeHR_FIM", .Parent = "tsGeral", .Bounds = {206, 24, 60, 24}},
    {.Name = "lblINEP", .Parent = "tsGeral", .Bounds = {280, 6, 80, 17}},
    {.Name = "dbeCD_INEP_LOCAL", .Parent = "tsGeral", .Bounds = {280, 24, 90, 24}},
    {.Name = "btnBusca_INEP", .Parent = "tsGeral", .Bounds = {372, 24, 90, 24}},
    {.Name = "lblCNES", .Parent = "tsGeral", .Bounds = {470, 6, 80, 17}},
    {.Name = "dbeCD_CNES_LOCAL", .Parent = "tsGeral", .Bounds = {470, 24, 90, 24}},
    {.Name = "btnBusca_CNES", .Parent = "tsGeral", .Bounds = {562, 24, 90, 24}},
    {.Name = "lblDE_LOCAL", .Parent = "tsGeral", .Bounds = {10, 54, 200, 17}},
    {.Name = "dbeDE_LOCAL", .Parent = "tsGeral", .Bounds = {10, 72, 452, 24}},
    {.Name = "lblQTD_PARTICIPANTES", .Parent = "tsGeral", .Bounds = {470, 54, 120, 17}},
    {.Name = "dbeQTD_PARTICIPANTES", .Parent = "tsGeral", .Bounds = {470, 72, 90, 24}},
    {.Name = "lblCD_MEDICO", .Parent = "tsGeral", .Bounds = {10, 102, 200, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "tsGeral", .Bounds = {10, 120, 80, 24}},
    {.Name = "btnBusca_Medico", .Parent = "tsGeral", .Bounds = {92, 120, 28, 24}},
    {.Name = "dbeMEDICO", .Parent = "tsGeral", .Bounds = {124, 120, 338, 24}, .Tag = 1},
    {.Name = "lblCD_CBO", .Parent = "tsGeral", .Bounds = {470, 102, 80, 17}},
    {.Name = "dbeCD_CBO", .Parent = "tsGeral", .Bounds = {470, 120, 90, 24}},
    {.Name = "btnBusca_CBO", .Parent = "tsGeral", .Bounds = {562, 120, 28, 24}},
    {.Name = "gbPSE", .Parent = "tsGeral", .Bounds = {670, 6, 250, 60}},
    {.Name = "dbxFLG_SE_ESCOLA", .Parent = "gbPSE", .Bounds = {10, 22, 100, 20}},
    {.Name = "dbxFLG_SE_SAUDE", .Parent = "gbPSE", .Bounds = {120, 22, 100, 20}},
    {.Name = "lblOBSERVACAO", .Parent = "tsGeral", .Bounds = {670, 72, 200, 17}},
    {.Name = "dbmOBSERVACAO", .Parent = "tsGeral", .Bounds = {670, 90, 300, 90}},
    {.Name = "pnDemais", .Parent = "tsGeral", .Bounds = {10, 190, 960, 300}},
    {.Name = "lblDemais", .Parent = "pnDemais", .Bounds = {0, 0, 300, 18}, .FontBold = true},
    {.Name = "sbProfissionais_Incluir", .Parent = "pnDemais", .Bounds = {0, 22, 140, 26}, .Tag = 55},
    {.Name = "sbProfissionais_Profissionais", .Parent = "pnDemais", .Bounds = {146, 22, 150, 26}, .Tag = 55},
    {.Name = "sbProfissionais_CBO", .Parent = "pnDemais", .Bounds = {302, 22, 110, 26}, .Tag = 55},
    {.Name = "sbProfissionais_Excluir", .Parent = "pnDemais", .Bounds = {418, 22, 140, 26}, .Tag = 55},
    // Its rows show while browsing too: read-only outside the edit state.
    {.Name = "dbgProfissionais", .Parent = "pnDemais", .Bounds = {0, 52, 960, 240}, .Tag = 88},
    // e-SUS.
    {.Name = "lblFLG_ATIVIDADE", .Parent = "tsESUS", .Bounds = {10, 6, 200, 17}},
    {.Name = "dbcFLG_ATIVIDADE", .Parent = "tsESUS", .Bounds = {10, 24, 460, 24}},
    {.Name = "gbTemaReuniao", .Parent = "tsESUS", .Bounds = {10, 56, 460, 200}},
    {.Name = "gbPublico", .Parent = "tsESUS", .Bounds = {10, 56, 300, 440}},
    {.Name = "gbTemas", .Parent = "tsESUS", .Bounds = {316, 56, 320, 420}},
    {.Name = "gbPraticas", .Parent = "tsESUS", .Bounds = {642, 56, 320, 440}},
    {.Name = "dbeCD_PROCED1", .Parent = "gbPraticas", .Bounds = {30, 404, 120, 24}},
    {.Name = "btnBusca_Procedimento1", .Parent = "gbPraticas", .Bounds = {152, 404, 28, 24}},
    // Participants.
    {.Name = "sbParticipantes_Incluir", .Parent = "tsParticipantes", .Bounds = {8, 6, 140, 26}, .Tag = 55},
    {.Name = "sbParticipantes_Pacientes", .Parent = "tsParticipantes", .Bounds = {154, 6, 140, 26}, .Tag = 55},
    {.Name = "sbParticipantes_Excluir", .Parent = "tsParticipantes", .Bounds = {300, 6, 140, 26}, .Tag = 55},
    {.Name = "dbgParticipantes", .Parent = "tsParticipantes", .Bounds = {8, 38, 960, 440}, .Tag = 88},
    // Billing.
    {.Name = "lblP_MEDICO", .Parent = "tsFaturamento", .Bounds = {10, 6, 200, 17}},
    {.Name = "dbeP_MEDICO", .Parent = "tsFaturamento", .Bounds = {10, 24, 400, 24}, .Tag = 1},
    {.Name = "lblCD_ESPEC", .Parent = "tsFaturamento", .Bounds = {10, 54, 200, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "tsFaturamento", .Bounds = {10, 72, 70, 24}},
    {.Name = "btnBusca_Espec", .Parent = "tsFaturamento", .Bounds = {82, 72, 28, 24}},
    {.Name = "dbeESPECIFICACAO", .Parent = "tsFaturamento", .Bounds = {114, 72, 296, 24}, .Tag = 1},
    {.Name = "lblP_CBO", .Parent = "tsFaturamento", .Bounds = {420, 54, 80, 17}},
    {.Name = "dbeP_CBO", .Parent = "tsFaturamento", .Bounds = {420, 72, 90, 24}, .Tag = 1},
    {.Name = "lblCD_PROCED", .Parent = "tsFaturamento", .Bounds = {10, 102, 200, 17}},
    {.Name = "dbeCD_PROCED", .Parent = "tsFaturamento", .Bounds = {10, 120, 100, 24}},
    {.Name = "btnBusca_Procedimento", .Parent = "tsFaturamento", .Bounds = {112, 120, 28, 24}},
    {.Name = "dbePROCED", .Parent = "tsFaturamento", .Bounds = {144, 120, 366, 24}, .Tag = 1},
    {.Name = "lblQTD", .Parent = "tsFaturamento", .Bounds = {520, 102, 60, 17}},
    {.Name = "dbeQTD", .Parent = "tsFaturamento", .Bounds = {520, 120, 60, 24}},
    {.Name = "lblCD_SERVICO", .Parent = "tsFaturamento", .Bounds = {10, 150, 200, 17}},
    {.Name = "dbeCD_SERVICO", .Parent = "tsFaturamento", .Bounds = {10, 168, 50, 24}},
    {.Name = "dbeCD_CLASS", .Parent = "tsFaturamento", .Bounds = {62, 168, 50, 24}},
    {.Name = "btnBusca_ServClass", .Parent = "tsFaturamento", .Bounds = {114, 168, 28, 24}},
    {.Name = "dbeDE_CLASS", .Parent = "tsFaturamento", .Bounds = {146, 168, 364, 24}, .Tag = 1},
};

// MEDICO and NPRODUCAO are not columns of the activity itself but come from the list's query. The
// NPRODUCAO cell shows a picture in place of its number.
constexpr TColumnRow kColunas[] = {
    {.Field = "NCOLETIVA", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 85},
    {.Field = "HR_INICIO", .Title = "Horário", .Width = 60},
    {.Field = "DE_LOCAL", .Title = "Local", .Width = 260},
    {.Field = "MEDICO", .Title = "Profissional Responsável", .Width = 260},
    {.Field = "QTD_PARTICIPANTES", .Title = "Participantes", .Width = 90, .Alignment = taRightJustify},
    {.Field = "NPRODUCAO", .Title = "Fatura", .Width = 60},
};
// The constructor makes columns 1 and 3, the name and the description, read-only by their
// position, so moving a row here means changing those indexes.
constexpr TColumnRow kColunasProf[] = {
    {.Field = "CD_MEDICO", .Title = "Profissional", .Width = 90},
    {.Field = "NOME", .Title = "Nome", .Width = 340},
    {.Field = "CD_CBO", .Title = "CBO", .Width = 80},
    {.Field = "DE_CBO", .Title = "Descrição", .Width = 340},
};
// Columns 1 to 3, the patient's own data, are made read-only by position in the constructor; keep
// them together or adjust the indexes.
constexpr TColumnRow kColunasPac[] = {
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 80},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 85},
    {.Field = "NCARTAO", .Title = "CNS", .Width = 130},
    {.Field = "FLG_ALTERACAO", .Title = "Aval. Alterada?", .Width = 90},
    {.Field = "PESO", .Title = "Peso (kg)", .Width = 70},
    {.Field = "ESTATURA", .Title = "Altura (cm)", .Width = 80},
    {.Field = "FLG_PAROU_FUMAR", .Title = "Parou Fumar?", .Width = 85},
    {.Field = "FLG_PAROU_GRUPO", .Title = "Abandonou Grupo?", .Width = 100},
};

constexpr const char* kImgFaturada = "imgs/fichas/checked.svg";
constexpr const char* kImgNaoFaturada = "imgs/fichas/unchecked.svg";

// Only "S" counts as ticked, so a null, a blank and "N" are all unticked.
bool MarcadoColetiva(const TDataSet& ds, const char* campo) { return TextoCampo(ds, campo) == "S"; }

void LigaCampoColetiva(TDBControl<TEdit>& e, TDataSource& ds, const char* campo) {
  e.SetDataSource(&ds);
  e.SetDataField(campo);
}

// The CBO a professional joins an activity under: his job title's, else his
// first posting's in the unit.
std::string CBODoProfissional(const std::string& Medico, const Variant& Unidade) {
  TParams p;
  p.CreateParam("CD_MEDICO").SetAsString(Medico);
  p.CreateParam("CD_UNIDADE").SetValue(Unidade);
  TClientDataSet r(nullptr, "cdsCBOProf");
  // RDB$DATABASE is Firebird's one-row table, so the query gives one row even for an unknown
  // professional. The CBO is then null and reaches the caller as empty text.
  r.SetData(RetornaDadosSQL(
      "SELECT COALESCE((SELECT FIRST 1 E.CD_CBO FROM CADMEDICO M INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = M.CARGO "
      "WHERE M.CD_MEDICO = :CD_MEDICO AND COALESCE(E.CD_CBO, '') <> ''), (SELECT FIRST 1 E.CD_CBO FROM "
      "UNIDADE_PROF_ESPEC UPE INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = UPE.CD_ESPEC WHERE UPE.CD_UNIDADE = "
      ":CD_UNIDADE AND UPE.CD_MEDICO = :CD_MEDICO AND COALESCE(E.CD_CBO, '') <> '')) AS CD_CBO FROM RDB$DATABASE",
      p));
  return r.IsEmpty() ? std::string() : TextoCampo(r, "CD_CBO");
}

// Gives three JSON items: the square, an X printed only when the field equals valor, and the
// caption. The text begins with a comma and so has to follow another item. The caption goes in
// unescaped and must hold no double quote or backslash.
std::string CaixaFichaColetiva(double x, double y, const std::string& campo, const std::string& texto,
                               const std::string& valor = "S") {
  // snprintf cuts off what does not fit, and a cut item would make the whole template invalid
  // JSON, so the captions have to stay short enough for this size.
  char b[900];
  std::snprintf(b, sizeof b,
                R"(,
      {"type": "rect", "x": %.1f, "y": %.1f, "width": 3, "height": 3, "pen": {"width": 0.2}},
      {"type": "label", "text": "X", "x": %.1f, "y": %.1f, "width": 3, "height": 3, "font": {"size": 7, "bold": true}, "printWhen": {"field": "%s", "equals": "%s"}},
      {"type": "label", "text": "%s", "x": %.1f, "y": %.1f, "width": 88, "height": 3.5, "font": {"size": 6.5}})",
                x, y, x + 0.6, y - 0.2, campo.c_str(), valor.c_str(), texto.c_str(), x + 4, y - 0.2);
  return b;
}

// Builds the original template of the printed form as JSON text. The fixed header fields come
// first, then the activity types and the four groups of boxes, all in the header of the NCOLETIVA
// group; the participants follow as detail rows. The headings of the participants' columns are
// placed below the boxes from the height worked out here.
std::string TemplateFichaColetiva() {
  std::string cab =
      R"({"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 150, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "text", "pipeline": "CabUnidade", "field": "CAB4", "x": 0, "y": 6, "width": 150, "height": 5, "font": {"size": 7}},
      {"type": "label", "text": "FICHA DE ATIVIDADE COLETIVA", "x": 0, "y": 12, "width": 195, "height": 6, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "label", "text": "CNES:", "x": 150, "y": 0, "width": 12, "height": 5},
      {"type": "text", "pipeline": "CabUnidade", "field": "CNES", "x": 162, "y": 0, "width": 33, "height": 5},
      {"type": "label", "text": "CNS do Responsável:", "x": 0, "y": 20, "width": 36, "height": 5},
      {"type": "text", "field": "CNS_RESPONSAVEL", "x": 36, "y": 20, "width": 40, "height": 5},
      {"type": "label", "text": "CBO:", "x": 80, "y": 20, "width": 10, "height": 5},
      {"type": "text", "field": "CD_CBO", "x": 90, "y": 20, "width": 20, "height": 5},
      {"type": "label", "text": "Data:", "x": 115, "y": 20, "width": 10, "height": 5},
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy", "x": 125, "y": 20, "width": 22, "height": 5},
      {"type": "label", "text": "Horário:", "x": 150, "y": 20, "width": 15, "height": 5},
      {"type": "text", "field": "HR_INICIO", "format": "hh:nn", "x": 165, "y": 20, "width": 12, "height": 5},
      {"type": "text", "field": "HR_FIM", "format": "hh:nn", "x": 180, "y": 20, "width": 12, "height": 5},
      {"type": "label", "text": "INEP: ", "x": 0, "y": 26, "width": 11, "height": 5},
      {"type": "text", "field": "CD_INEP_LOCAL", "x": 11, "y": 26, "width": 22, "height": 5},
      {"type": "label", "text": "CNES: ", "x": 35, "y": 26, "width": 11, "height": 5},
      {"type": "text", "field": "CD_CNES_LOCAL", "x": 46, "y": 26, "width": 20, "height": 5},
      {"type": "label", "text": "Outra: ", "x": 68, "y": 26, "width": 12, "height": 5},
      {"type": "text", "field": "DE_LOCAL", "x": 80, "y": 26, "width": 115, "height": 5},
      {"type": "label", "text": "Nº Participantes:", "x": 0, "y": 32, "width": 30, "height": 5},
      {"type": "text", "field": "QTD_PARTICIPANTES", "x": 30, "y": 32, "width": 15, "height": 5},
      {"type": "label", "text": "Nº Avaliações Alteradas:", "x": 50, "y": 32, "width": 42, "height": 5},
      {"type": "text", "field": "QTD_ALTERACOES", "x": 92, "y": 32, "width": 15, "height": 5},
      {"type": "label", "text": "Procedimento SIGTAP:", "x": 115, "y": 32, "width": 38, "height": 5},
      {"type": "text", "field": "CD_PROCED", "x": 153, "y": 32, "width": 30, "height": 5})";
  double y = 40;
  // The seven types stand in two columns, four on the left and three on the right. For i = 5 the
  // box is at x 98, one step of 4 down, and gets its X when FLG_ATIVIDADE is "06".
  for (int i = 0; i < 7; ++i) {
    // Two digits and the closing zero, which is enough for codes 01 to 07.
    char cod[3];
    std::snprintf(cod, sizeof cod, "%02d", i + 1);
    cab += CaixaFichaColetiva(i < 4 ? 0 : 98, y + (i % 4) * 4, "FLG_ATIVIDADE", kTipos[i], cod);
  }
  y += 18;
  // Adds a title and its boxes to the header, the first box 5 below the title and the others 3.8
  // apart. Nothing checks for overlap, so the caller chooses the start of each group by its
  // length.
  auto grupo = [&](const char* titulo, std::span<const TCaixaCodigo> caixas, double x, double y0) {
    char b[300];
    std::snprintf(b, sizeof b, R"(,
      {"type": "label", "text": "%s", "x": %.1f, "y": %.1f, "width": 90, "height": 4, "font": {"size": 7.5, "bold": true}})",
                  titulo, x, y0);
    cab += b;
    for (size_t i = 0; i < caixas.size(); ++i)
      cab += CaixaFichaColetiva(x, y0 + 5 + i * 3.8, caixas[i].Coluna, caixas[i].Texto);
  };
  // With y at 58, the 7 meeting themes need 5 + 7 * 3.8 = 31.6, which fits in the 33 before the
  // public. On the right the 16 health themes need 65.8, which fits in the 68 before the
  // practices.
  grupo("Tema para Reunião", kTemasReuniao, 0, y);
  grupo("Temas para Saúde", kTemasSaude, 98, y);
  grupo("Público Alvo", kPublico, 0, y + 33);
  grupo("Práticas em Saúde", kPraticas, 98, y + 68);
  // The end of the practices, the lowest group: 58 + 68 + 5 + 53.2 + 4 = 188.2. The group header
  // becomes 196.2 high and the column headings stand at 190.2 and 193.2.
  const double altura = y + 68 + 5 + 14 * 3.8 + 4;
  char alt[32];
  std::snprintf(alt, sizeof alt, "%.1f", altura + 8);
  char yp[32], yp3[32];
  std::snprintf(yp, sizeof yp, "%.1f", altura + 2);
  std::snprintf(yp3, sizeof yp3, "%.1f", altura + 5);
  // The numbers worked out above are spliced between raw literals, so each piece has to end right
  // where a number is expected. The group header carries the activity and the detail band one
  // participant per row.
  return R"({"format": "velantrio-report", "version": 1, "name": "repFicha", "title": "FICHA DE ATIVIDADE COLETIVA",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 8},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Ficha",
  "groups": [{"name": "grpAtividade", "field": "NCOLETIVA", "header": {"height": )" +
         std::string(alt) + R"(, "items": [
      )" +
         cab + R"(,
      {"type": "label", "text": "Cartão SUS", "x": 0, "y": )" +
         yp + R"(, "width": 40, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Nascimento", "x": 42, "y": )" +
         yp + R"(, "width": 22, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Sexo", "x": 66, "y": )" +
         yp + R"(, "width": 10, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Aval. Alterada", "x": 78, "y": )" +
         yp + R"(, "width": 24, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Peso", "x": 104, "y": )" +
         yp + R"(, "width": 14, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Altura", "x": 120, "y": )" +
         yp + R"(, "width": 14, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Programa Nacional de Controle do Tabagismo ", "x": 136, "y": )" +
         std::string(yp) +
         R"(, "width": 60, "height": 3, "font": {"size": 6}},
      {"type": "label", "text": "Cessou Habito de Fumar", "x": 136, "y": )" +
         std::string(yp3) + R"(, "width": 30, "height": 3, "font": {"size": 6}},
      {"type": "label", "text": "Abandonou Grupo", "x": 168, "y": )" +
         std::string(yp3) + R"(, "width": 28, "height": 3, "font": {"size": 6}}
    ]}}],
  "bands": {
    "detail": {"height": 5, "items": [
      {"type": "text", "field": "NCARTAO", "x": 0, "y": 0.5, "width": 40, "height": 4},
      {"type": "text", "field": "DATANASCIMENTO", "format": "dd/mm/yyyy", "x": 42, "y": 0.5, "width": 22, "height": 4},
      {"type": "text", "field": "SEXO", "x": 66, "y": 0.5, "width": 10, "height": 4},
      {"type": "text", "field": "FLG_ALTERACAO", "x": 78, "y": 0.5, "width": 24, "height": 4},
      {"type": "text", "field": "PESO", "x": 104, "y": 0.5, "width": 14, "height": 4},
      {"type": "text", "field": "ESTATURA", "x": 120, "y": 0.5, "width": 14, "height": 4},
      {"type": "text", "field": "FLG_PAROU_FUMAR", "x": 136, "y": 0.5, "width": 30, "height": 4},
      {"type": "text", "field": "FLG_PAROU_GRUPO", "x": 168, "y": 0.5, "width": 28, "height": 4}
    ]},
    "pageFooter": {"height": 6, "items": [
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 1, "width": 80, "height": 4}
    ]}
  }
})";
}

}  // namespace

// Places the controls, binds them to the activity and the billing row, builds the tick boxes and
// attaches the handlers of the two item lists. The order matters in places: the boxes have to
// exist before Caixa can find one, and the form's earlier OnShow is taken before it is replaced.
TfrmAtividade_Coletiva::TfrmAtividade_Coletiva(TComponent* owner)
    : TForm(owner, "frmAtividade_Coletiva"), TTelaCadastro(static_cast<TForm&>(*this)) {
  for (TTabSheet* t : {&tsGeral, &tsESUS, &tsParticipantes, &tsFaturamento}) t->SetPageControl(&pgcCadastro);
  ApplyLayout(*this, kLayout);
  btnImprimir.SetCaption("Lista");
  AddColumns(dbgLista, kColunas);
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    // Painting can come before the first search or after an empty one, when there is no record to
    // read.
    if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
    a.Color = cdsLista.RecNo() % 2 == 1 ? clBtnFace : static_cast<TColor>(14737112);
    a.FontColor = MarcadoColetiva(cdsLista, "FLG_GLOSA") ? clRed : clBlack;
    // The picture tells whether the activity has a production row, and the text is emptied so that
    // the number does not show beside it.
    if (c.FieldName == "NPRODUCAO") {
      a.ImageUrl = TextoCampo(cdsLista, "NPRODUCAO").empty() ? kImgNaoFaturada : kImgFaturada;
      a.Text = std::string();
    }
  };

  LigaCampoColetiva(dbeHR_INICIO, dsCadastro, "HR_INICIO");
  LigaCampoColetiva(dbeHR_FIM, dsCadastro, "HR_FIM");
  dbeHR_INICIO.SetEditMask("!99:99;1;_");
  dbeHR_FIM.SetEditMask("!99:99;1;_");
  dbeDATA.SetDataSource(&dsCadastro);
  dbeDATA.SetDataField("DATA");
  LigaCampoColetiva(dbeCD_INEP_LOCAL, dsCadastro, "CD_INEP_LOCAL");
  LigaCampoColetiva(dbeCD_CNES_LOCAL, dsCadastro, "CD_CNES_LOCAL");
  LigaCampoColetiva(dbeDE_LOCAL, dsCadastro, "DE_LOCAL");
  dbeDE_LOCAL.SetCharCase(ecUpperCase);
  LigaCampoColetiva(dbeCD_MEDICO, dsCadastro, "CD_MEDICO");
  LigaCampoColetiva(dbeMEDICO, dsCadastro, "MEDICO");
  LigaCampoColetiva(dbeCD_CBO, dsCadastro, "CD_CBO");
  LigaCampoColetiva(dbeQTD_PARTICIPANTES, dsCadastro, "QTD_PARTICIPANTES");
  LigaCampoColetiva(dbeCD_PROCED1, dsCadastro, "CD_PROCED");
  dbmOBSERVACAO.SetDataSource(&dsCadastro);
  dbmOBSERVACAO.SetDataField("OBSERVACAO");
  dbeMEDICO.SetReadOnly(true);
  for (auto [c, campo, texto] :
       {std::tuple{&dbxFLG_SE_ESCOLA, "FLG_SE_ESCOLA", "Educação"}, std::tuple{&dbxFLG_SE_SAUDE, "FLG_SE_SAUDE", "Saúde"}}) {
    c->SetDataSource(&dsCadastro);
    c->SetDataField(campo);
    c->SetCaption(texto);
    c->ValueChecked = "S";
    c->ValueUnchecked = "N";
    // Both boxes run the same rules, since the outcome depends on the pair and not on one of them.
    c->OnClick = [this](TComponent&) { RegrasPSE(); };
  }
  dbcFLG_ATIVIDADE.SetDataSource(&dsCadastro);
  dbcFLG_ATIVIDADE.SetDataField("FLG_ATIVIDADE");
  dbcFLG_ATIVIDADE.SetItems(TiposAtividade(false));
  // Values and items match by position. RegrasPSE later replaces both lists together, as a shorter
  // item list with these values would store the wrong code.
  dbcFLG_ATIVIDADE.SetValues({"01", "02", "03", "04", "05", "06", "07"});
  dbcFLG_ATIVIDADE.OnChange = [this](TComponent&) { RegrasTipo(); };

  // The code boxes of the four groups.
  auto caixas = [this](TGroupBox& g, std::span<const TCaixaCodigo> lista, int largura) {
    // Box i stands at 20 + i * 22, so the third one is at 64. Each is named "dbx" plus its column
    // and is owned by Caixas, which is also where Caixa looks it up.
    for (size_t i = 0; i < lista.size(); ++i) {
      auto c = std::make_unique<TDBCheckBox>(this, std::string("dbx") + lista[i].Coluna, lista[i].Texto);
      c->SetParent(&g);
      c->SetBounds(10, 20 + static_cast<int>(i) * 22, largura, 20);
      c->SetDataSource(&dsCadastro);
      c->SetDataField(lista[i].Coluna);
      c->ValueChecked = "S";
      c->ValueUnchecked = "N";
      Caixas.push_back(std::move(c));
    }
  };
  caixas(gbTemaReuniao, kTemasReuniao, 430);
  caixas(gbPublico, kPublico, 280);
  caixas(gbTemas, kTemasSaude, 300);
  caixas(gbPraticas, kPraticas, 300);
  // Caixa gives null for an unknown column and the result is used directly, so this has to come
  // after the practices' boxes are built.
  Caixa("FLG_PT_OUTRO_PROC")->OnClick = [this](TComponent&) {
    const bool marcado = Caixa("FLG_PT_OUTRO_PROC")->Checked();
    dbeCD_PROCED1.SetEnabled(marcado);
    btnBusca_Procedimento1.SetEnabled(marcado);
    // A procedure code belongs to this practice only, so unticking removes it during an edit;
    // otherwise a code in a disabled field would still be saved.
    if (!marcado && Editando()) Cadastro().FieldByName("CD_PROCED").Clear();
  };
  btnBusca_Procedimento1.OnClick = [this](TComponent&) {
    TPedidoTela q{"", "frmPesq_Procedimento_SUS", 0};
    TResultadoTela r = AbreTela(q.Com("CONDICAO", Variant(kSigtapColetivos)), "Pesquisa de Procedimentos");
    if (r.ModalResult != mrOk || r.Valor("CD_PROCED").IsNull()) return;
    // Puts the activity in edit when it is not yet, because the field can only be assigned in an
    // edit state.
    if (!Editando()) Cadastro().Edit();
    Cadastro().FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
  };

  // Place, responsible and CBO.
  btnBusca_INEP.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoRetorno("Escola", "CADESC", "INEP", "NOME, INEP", "INEP", Cadastro().FieldByName("CD_INEP_LOCAL"));
    // The search writes into the field without the user leaving it, so the exit rule is called by
    // hand to fill the place's name and clear the CNES.
    dbeCD_INEP_LOCALExit();
  };
  btnBusca_CNES.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoRetorno("CNES", "CADUNI", "CNES", "NOMEFANTASIA,CNES", "CNES", Cadastro().FieldByName("CD_CNES_LOCAL"));
    dbeCD_CNES_LOCALExit();
  };
  dbeCD_INEP_LOCAL.OnExit = [this](TComponent&) { dbeCD_INEP_LOCALExit(); };
  dbeCD_CNES_LOCAL.OnExit = [this](TComponent&) { dbeCD_CNES_LOCALExit(); };
  dbeCD_INEP_LOCAL.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // F1 + 1 is the key code of F2, as the function keys have consecutive codes.
    if (Key == vk::F1 + 1) btnBusca_INEP.OnClick(btnBusca_INEP);
  };
  dbeCD_CNES_LOCAL.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::F1 + 1) btnBusca_CNES.OnClick(btnBusca_CNES);
  };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    // The read-only test matters because the code field can be locked to the user's own
    // professional, and the search would otherwise get round that lock.
    if (!Editando() || dbeCD_MEDICO.ReadOnly()) return;
    dbeCD_MEDICO.SetFocus();
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), "Pesquisa de Profissionais");
    if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return;
    Cadastro().FieldByName("CD_MEDICO").SetAsString(r.Valor("CD_MEDICO").AsString());
    // Assigning the field does not count as leaving it, so the choice of posting and CBO is
    // started here.
    dbeCD_MEDICOExit();
  };
  dbeCD_MEDICO.OnExit = [this](TComponent&) { dbeCD_MEDICOExit(); };
  btnBusca_CBO.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoFiltro("CBO", "TU_CBO", "CD_CBO", "DE_CBO", kFiltroCBO, Cadastro().FieldByName("CD_CBO"));
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    EscolheProfissional(edMedico);
    btnPesquisa.SetFocus();
  };
  // A typed number searches at once. The other filters are cleared because Pesquisa ignores them
  // when there is a number, and the screen should not suggest otherwise.
  edNumero.OnExit = [this](TComponent&) {
    if (Trim(edNumero.Text()).empty()) return;
    edData1.SetDate(0);
    edData2.SetDate(0);
    edMedico.SetText("");
    btnPesquisaClick();
  };
  edData1.OnExit = [this](TComponent&) {
    // Fills an empty end date only, so a period of one day needs one entry and an end already
    // typed is kept.
    if (edData1.Date() > 0 && edData2.Date() <= 0) edData2.SetDate(edData1.Date());
  };

  // Billing.
  dsProd.SetDataSet(&dmVel().cdsProd);
  LigaCampoColetiva(dbeP_MEDICO, dsProd, "MEDICO");
  LigaCampoColetiva(dbeCD_ESPEC, dsProd, "CD_ESPEC");
  LigaCampoColetiva(dbeESPECIFICACAO, dsProd, "ESPECIFICACAO");
  LigaCampoColetiva(dbeP_CBO, dsProd, "CD_CBO");
  LigaCampoColetiva(dbeCD_PROCED, dsProd, "CD_PROCED");
  LigaCampoColetiva(dbePROCED, dsProd, "PROCED");
  LigaCampoColetiva(dbeQTD, dsProd, "QTD");
  LigaCampoColetiva(dbeCD_SERVICO, dsProd, "CD_SERVICO");
  LigaCampoColetiva(dbeCD_CLASS, dsProd, "CD_CLASS");
  LigaCampoColetiva(dbeDE_CLASS, dsProd, "DE_CLASS");
  for (TDBEdit* e : {&dbeP_MEDICO, &dbeESPECIFICACAO, &dbeP_CBO, &dbePROCED, &dbeDE_CLASS}) e->SetReadOnly(true);
  btnBusca_Espec.OnClick = [this](TComponent&) {
    TClientDataSet& p = dmVel().cdsProd;
    if (!Editando() || !p.Active()) return;
    // The row has to be in edit before the search, which writes straight into the CD_ESPEC field
    // it is given.
    EditaRegistro(p);
    PesquisaCampoNovo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", p.FieldByName("CD_ESPEC"),
                      "frmEspecialidades");
    dbeCD_PROCED.SetFocus();
  };
  btnBusca_Procedimento.OnClick = [this](TComponent&) {
    TClientDataSet& p = dmVel().cdsProd;
    if (!Editando() || !p.Active()) return;
    TPedidoTela q{"", "frmPesq_Procedimento_SUS", 0};
    // The search is told the CBO of the billing row, not the one typed for the activity on the
    // first page.
    TResultadoTela r = AbreTela(q.Com("CBO", Variant(TextoCampo(p, "CD_CBO"))), "Pesquisa de Procedimentos");
    if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) {
      EditaRegistro(p);
      p.FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
      if (!r.Valor("NOME").IsNull()) p.FieldByName("PROCED").SetAsString(r.Valor("NOME").AsString());
    }
    dbeQTD.SetFocus();
  };
  btnBusca_ServClass.OnClick = [this](TComponent&) {
    TClientDataSet& p = dmVel().cdsProd;
    if (!Editando() || !p.Active()) return;
    TPedidoTela q{"", "frmPesq_Servico_Classificacao", 0};
    q.Com("SERVICO", Variant(TextoCampo(p, "CD_SERVICO"))).Com("PROCEDIMENTO", Variant(TextoCampo(p, "CD_PROCED")));
    TResultadoTela r = AbreTela(q, "Serviço/Classificação");
    if (r.ModalResult != mrOk) return;
    EditaRegistro(p);
    // The old classification belongs to the old service, so it goes first; a result without a
    // classification then leaves the field blank instead of mixing the two.
    p.FieldByName("CD_CLASS").Clear();
    if (!r.Valor("CD_SERVICO").IsNull()) p.FieldByName("CD_SERVICO").SetAsString(r.Valor("CD_SERVICO").AsString());
    if (!r.Valor("CD_CLASS").IsNull()) p.FieldByName("CD_CLASS").SetAsString(r.Valor("CD_CLASS").AsString());
    dbeCD_CLASS.SetFocus();
  };

  // The professionals' list.
  cdsACProf.SetProvider(&dmVel().dspACProf);
  dsACProf.SetDataSet(&cdsACProf);
  dbgProfissionais.SetDataSource(&dsACProf);
  dbgProfissionais.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  // The grid starts closed. AposInserir, AposAlterar and Duplicar open it, and AposRolar and a
  // finished save close it again.
  dbgProfissionais.SetReadOnly(true);
  dbgProfissionais.SetLoadMask("Carregando dados ...");
  AddColumns(dbgProfissionais, kColunasProf);
  dbgProfissionais.Columns(1).ReadOnly = true;
  dbgProfissionais.Columns(3).ReadOnly = true;
  ConfiguraEventosGrid(dbgProfissionais);
  // The fields are created before the open so that the change rules can be attached to them; the
  // rules are thus in place when the first row is edited.
  cdsACProf.BeforeOpen = [this](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    if (TField* f = ds.FindField("CD_MEDICO"))
      f->OnChange = [this](TField& campo) {
        // The general rule for the code runs first and the CBO is worked out after it, so the CBO
        // found here is the one that remains.
        TChange_velantrio::CD_MEDICO_COLETIVA_OnChange(campo);
        TDataSet& linha = campo.DataSet();
        const std::string codigo = campo.IsNull() ? std::string() : Trim(campo.AsString());
        if (!codigo.empty()) {
          const std::string cbo = CBODoProfissional(codigo, Cadastro().FieldByName("CD_UNIDADE").Value());
          // With no CBO found the old one is cleared, so that the previous professional's code
          // does not stay beside the new name. BeforePost then asks for one.
          if (cbo.empty()) linha.FieldByName("CD_CBO").Clear();
          else linha.FieldByName("CD_CBO").SetAsString(cbo);
        }
        dbgProfissionais.Refresh();
      };
    regras_vel::LigaRegra(ds, "CD_CBO", &TChange_velantrio::CD_CBO_OnChange);
  };
  cdsACProf.AfterOpen = [](TDataSet& ds) {
    TColetiva_prof.SetFieldsProperties(ds);
    // A new row is posted empty for the grid to edit; Salvar drops the ones left empty.
    ds.FieldByName("CD_MEDICO").Props.Required = false;
  };
  // A row takes the unit and number of the activity being edited; these are the keys by which
  // AbreFilhos reads the list back.
  cdsACProf.OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("CD_UNIDADE").SetValue(Cadastro().FieldByName("CD_UNIDADE").Value());
    ds.FieldByName("NCOLETIVA").SetValue(Cadastro().FieldByName("NCOLETIVA").Value());
  };
  cdsACProf.BeforePost = [this](TDataSet& ds) {
    // The flag is up only while AfterInsert posts its empty row, the one moment when a row without
    // code and CBO may pass.
    if (postandoVazio_) return;
    if (TextoCampo(ds, "CD_MEDICO").empty()) {
      Mensagem("O código do profissional participante é obrigatório !", 2);
      throw EAbort();
    }
    if (TextoCampo(ds, "CD_CBO").empty()) {
      Mensagem("O CBO do profissional participante é obrigatório !", 2);
      throw EAbort();
    }
  };
  // Posts the row just inserted while it is still empty, so that the grid has a line to edit. The
  // flag comes down on both ways out; left up, it would let later incomplete rows through
  // BeforePost.
  cdsACProf.AfterInsert = [this](TDataSet& ds) {
    postandoVazio_ = true;
    try {
      ds.Post();
    } catch (...) {
      postandoVazio_ = false;
      throw;
    }
    postandoVazio_ = false;
  };
  dbgProfissionais.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // The shortcuts follow the grid's state, so no key adds or removes a row while the record is
    // only being viewed.
    if (dbgProfissionais.ReadOnly()) return;
    TeclaItens(cdsACProf, Key,
               {.Incluir = [this] { sbProfissionais_IncluirClick(); },
                .Excluir = [this] { sbProfissionais_Excluir.OnClick(sbProfissionais_Excluir); },
                .F2 = [this] { sbProfissionais_Profissionais.OnClick(sbProfissionais_Profissionais); },
                .F4 = {},
                .F8 = [this] { sbProfissionais_CBO.OnClick(sbProfissionais_CBO); }});
  };
  sbProfissionais_Incluir.OnClick = [this](TComponent&) { sbProfissionais_IncluirClick(); };
  sbProfissionais_Profissionais.OnClick = [this](TComponent&) {
    if (!Editando() || !cdsACProf.Active()) return;
    // Makes sure there is a row in edit before the search opens, so that the chosen code has
    // somewhere to go.
    EditaOuIncluiItem(cdsACProf);
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("T")), "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull())
      cdsACProf.FieldByName("CD_MEDICO").SetAsString(r.Valor("CD_MEDICO").AsString());
  };
  sbProfissionais_CBO.OnClick = [this](TComponent&) {
    if (!Editando() || !cdsACProf.Active()) return;
    EditaOuIncluiItem(cdsACProf);
    PesquisaCampoFiltro("CBO", "TU_CBO", "CD_CBO", "DE_CBO", kFiltroCBO, cdsACProf.FieldByName("CD_CBO"));
  };
  sbProfissionais_Excluir.OnClick = [this](TComponent&) {
    // A new row goes; a posted one is deleted, never the one under it.
    if (!Editando() || !TemLinhaAtual(cdsACProf)) return;
    cdsACProf.Delete();
    dbgProfissionais.Refresh();
  };

  // The participants' list.
  cdsACPac.SetProvider(&dmVel().dspACPac);
  dsACPac.SetDataSet(&cdsACPac);
  dbgParticipantes.SetDataSource(&dsACPac);
  dbgParticipantes.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  dbgParticipantes.SetReadOnly(true);
  dbgParticipantes.SetLoadMask("Carregando dados ...");
  AddColumns(dbgParticipantes, kColunasPac);
  // Name, birth date and CNS come from the patient's record through the matrícula and are not
  // typed here.
  for (int i : {1, 2, 3}) dbgParticipantes.Columns(i).ReadOnly = true;
  ConfiguraEventosGrid(dbgParticipantes);
  cdsACPac.BeforeOpen = [this](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    if (TField* f = ds.FindField("NMATRICULA"))
      f->OnChange = [this](TField& campo) {
        // This rule has to run first: the CNS tested below is read from the row, where the
        // patient's data has to be in place by then.
        TChange_velantrio::cdsACPacNMATRICULA_OnChange(campo);
        TDataSet& linha = campo.DataSet();
        // Without a national health card the patient cannot join the activity.
        if (!campo.IsNull() && !Trim(campo.AsString()).empty() && TextoCampo(linha, "NCARTAO").empty()) {
          Mensagem("O CNS do paciente é obrigatório e não foi informado, verifique antes de vinculá-lo!", 0);
          // The emptied matrícula is also the signal of the refusal: AdicionaParticipante and
          // Duplicar look for it after the assignment and cancel the row.
          for (const char* c : {"NMATRICULA", "NOME", "DATANASCIMENTO", "SEXO", "NCARTAO"})
            if (TField* g = linha.FindField(c)) g->Clear();
        }
        dbgParticipantes.Refresh();
      };
    for (const char* c : {"FLG_ALTERACAO", "FLG_PAROU_FUMAR", "FLG_PAROU_GRUPO"})
      regras_vel::LigaTexto(ds, c, &TChange_principal::VerificaSN);
  };
  cdsACPac.AfterOpen = [](TDataSet& ds) {
    TColetiva_pacientes.SetFieldsProperties(ds);
    ds.FieldByName("NMATRICULA").Props.Required = false;
  };
  cdsACPac.OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("CD_UNIDADE").SetValue(Cadastro().FieldByName("CD_UNIDADE").Value());
    ds.FieldByName("NCOLETIVA").SetValue(Cadastro().FieldByName("NCOLETIVA").Value());
    // Rows start as "N"; Duplicar replaces this with the value of the source row.
    ds.FieldByName("FLG_ALTERACAO").SetAsString("N");
  };
  cdsACPac.BeforePost = [this](TDataSet& ds) {
    if (postandoVazio_) return;
    TClientDataSet& c = static_cast<TClientDataSet&>(ds);
    if (TextoCampo(ds, "NMATRICULA").empty()) {
      Mensagem("A matrícula do participante é obrigatória!", 2);
      throw EAbort();
    }
    // Guards against the same patient typed twice in the grid. AdicionaParticipante looks for the
    // patient beforehand and so does not bring up this message.
    if (RegistroDuplicado(c, "NMATRICULA", ds.FieldByName("NMATRICULA").Value())) {
      Mensagem("Este paciente já está na lista! Verifique.", 2);
      throw EAbort();
    }
  };
  cdsACPac.AfterInsert = [this](TDataSet& ds) {
    // Unlike the professionals' list, an insert here is posted empty only when the Incluir button
    // asked for it. AdicionaParticipante and Duplicar append a row and fill it themselves, and it
    // must stay in insert until they post.
    if (!pacienteVazio_) return;
    postandoVazio_ = true;
    try {
      ds.Post();
    } catch (...) {
      postandoVazio_ = false;
      throw;
    }
    postandoVazio_ = false;
  };
  dbgParticipantes.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (dbgParticipantes.ReadOnly()) return;
    // F4 and F8 have no action in this list, as there is no CBO to choose.
    TeclaItens(cdsACPac, Key,
               {.Incluir = [this] { sbParticipantes_IncluirClick(); },
                .Excluir = [this] { sbParticipantes_Excluir.OnClick(sbParticipantes_Excluir); },
                .F2 = [this] { sbParticipantes_PacientesClick(); },
                .F4 = {},
                .F8 = {}});
  };
  sbParticipantes_Incluir.OnClick = [this](TComponent&) { sbParticipantes_IncluirClick(); };
  sbParticipantes_Pacientes.OnClick = [this](TComponent&) { sbParticipantes_PacientesClick(); };
  sbParticipantes_Excluir.OnClick = [this](TComponent&) {
    if (!Editando() || !TemLinhaAtual(cdsACPac)) return;
    cdsACPac.Delete();
    dbgParticipantes.Refresh();
  };

  // Buttons of the top bar.
  btnDuplicar.OnClick = [this](TComponent&) { btnDuplicarClick(); };
  btnFicha.OnClick = [this](TComponent&) { btnFichaClick(); };
  btnImprimir.OnClick = [this](TComponent&) { ImprimeLista(); };
  // The button goes through Cancelar, which closes the lists first and knows the two uses that end
  // the window.
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  btnLayout.SetMenuOnClick(true);
  btnLayout.AddItem("Modelos de Lista", [this](TComponent&) {
    Tdm& d = dm();
    // The list is copied into the data module's dataset so that the layout manager has data for
    // the report; without an open list that dataset stays closed.
    d.cdsLista.Close();
    if (cdsLista.Active()) d.cdsLista.SetData(cdsLista.Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    AbreGerenciadorLayout(*this, "COLETIVA", "Atividade Coletiva - Lista", repLista, repLista);
  });
  btnLayout.AddItem("Modelos de Ficha", [this](TComponent&) {
    AbreGerenciadorLayout(*this, "FICHACOLETIVA", "Atividade Coletiva - Ficha", repFicha, repFicha);
  });
  repFicha.AddPipeline(ppFicha_);
  repFicha.AddPipeline(dm().ppCabUni);
  // This is the fallback layout: btnFichaClick loads it when no default one is found for the form.
  repFicha.SetTemplateOriginal(TemplateFichaColetiva());
  // The earlier handler is kept and runs first, so AposMostrar finds the screen already set up by
  // it.
  auto mostra = OnShow;
  OnShow = [this, mostra](TForm& f) {
    if (mostra) mostra(f);
    AposMostrar();
  };
}

TfrmAtividade_Coletiva::~TfrmAtividade_Coletiva() = default;

// Finds a box by its bound column; the result is null when no group has that column. Caixas owns
// the box, so the pointer is not to be deleted.
TDBCheckBox* TfrmAtividade_Coletiva::Caixa(const std::string& Coluna) {
  for (auto& c : Caixas)
    if (c->DataField() == Coluna) return c.get();
  return nullptr;
}

// The activity's dataset belongs to the data module, so closing or reopening it here affects
// whoever else reads it there.
TClientDataSet& TfrmAtividade_Coletiva::Cadastro() { return dmVel().cdsAtvCol; }
const TClasse_Base& TfrmAtividade_Coletiva::Classe() const { return TColetiva; }

TTextosCadastro TfrmAtividade_Coletiva::Textos() const {
  return {.Acao = "Ate_Coletiva",
          .CampoChave = "NCOLETIVA",
          .CampoNome = "NCOLETIVA",
          .Layout = "COLETIVA",
          .Relatorio = "atividade_coletiva_lista",
          .Titulo = "Relação de Atividades Coletivas Realizadas",
          .Colunas = {{"NCOLETIVA", "Lancto.", 16},
                      {"DATA", "Data", 20},
                      {"HR_INICIO", "Horário", 14},
                      {"HR_FIM", "", 14},
                      {"DE_LOCAL", "Local", 50},
                      {"MEDICO", "Profissional Responsável", 60},
                      {"QTD_PARTICIPANTES", "Qtde.", 14}}};
}

// With education alone, indexes 3, 5 and 6 remain, that is "04", "06" and "07". Without it all
// seven are given.
std::vector<std::string> TfrmAtividade_Coletiva::TiposAtividade(bool SoEducacao) {
  std::vector<std::string> r;
  for (int i = 0; i < 7; ++i)
    if (!SoEducacao || (i != 0 && i != 1 && i != 2 && i != 4)) r.emplace_back(kTipos[i]);
  return r;
}

// The current unit becomes the parameter, or null when no unit is loaded. A query without this
// parameter is left as it is.
void TfrmAtividade_Coletiva::ParametrosRegistro(TClientDataSet& Cds) {
  TClientDataSet& ua = dm().cdsUA;
  if (TParam* p = Cds.Params.FindParam("CD_UNIDADE"))
    p->SetValue(ua.Active() && !ua.IsEmpty() ? ua.FieldByName("CD_UNIDADE").Value() : Variant::Null());
}

// --- the list ---

TComandoCadastro TfrmAtividade_Coletiva::Pesquisa(const TFiltros& f) {
  // The production number comes from a subquery limited to one row, so an activity with several
  // production rows still appears once in the list.
  TComandoCadastro q{
      "SELECT C.*, M.NOME AS MEDICO, (SELECT FIRST 1 P.NPRODUCAO FROM PRODUCAO P WHERE P.CD_UNIDADE = C.CD_UNIDADE AND "
      "P.NCOLETIVA = C.NCOLETIVA) AS NPRODUCAO FROM COLETIVA C LEFT JOIN CADMEDICO M ON M.CD_MEDICO = C.CD_MEDICO "
      "WHERE C.CD_UNIDADE = :CD_UNIDADE"};
  q.Params.CreateParam("CD_UNIDADE").SetAsInteger(f.Unidade);
  // A number replaces the period, the professional and the place, while the unit applies in both
  // cases. An activity is thus found by its number whatever its date.
  if (!Trim(f.Numero).empty()) {
    NumeroRegistroESUS(q, "C.NCOLETIVA", "NCOLETIVA", f.Numero);
  } else {
    DatasRegistroESUS(q, "C.DATA", f.Data1, f.Data2);
    if (!Trim(f.Medico).empty()) {
      q.SQL += " AND C.CD_MEDICO = :CD_MEDICO";
      q.Params.CreateParam("CD_MEDICO").SetValue(CodigoNaColuna(Trim(f.Medico), kTamMedico));  // null: nobody
    }
    if (!Trim(f.Local).empty()) {
      // Looks for the text anywhere in the place's name, and the value is bound rather than joined
      // to the SQL.
      q.SQL += " AND C.DE_LOCAL LIKE '%' || :DE_LOCAL || '%'";
      q.Busca("DE_LOCAL", f.Local, "COLETIVA", "DE_LOCAL");
    }
  }
  q.SQL += " ORDER BY C.DATA, C.NCOLETIVA";
  return q;
}

// Collects the filters from the screen, and Pesquisa builds the command from them alone. The
// period is read only without a number, so blank dates do not get in the way of a search by
// number.
TComandoCadastro TfrmAtividade_Coletiva::MontaPesquisa() {
  TFiltros f;
  f.Unidade = UnidadeAtualSessao();
  f.Numero = edNumero.Text();
  if (Trim(f.Numero).empty()) {
    PeriodoRegistroESUS(edData1, edData2, f.Data1, f.Data2);
    f.Medico = edMedico.Text();
    f.Local = edLocal.Text();
  }
  try {
    return Pesquisa(f);
  } catch (const EConvertError& e) {
    // Control must not come back from this call, because the function has no command to return
    // after it.
    RecusaPesquisaRegistroESUS(e, edNumero);
  }
}

// Prepares the filters, with today as the period, and searches at once when the professional is
// fixed to the user or when Tag 2 brings a number. Tag 1 hides the list, since that use only
// enters a new activity.
void TfrmAtividade_Coletiva::AoMostrar() {
  edData1.SetDate(Date());
  edData2.SetDate(Date());
  const bool vinculado = ProfissionalRegistroESUS(edMedico, dbeCD_MEDICO, btnPesquisa_Medico, btnBusca_Medico);
  if (Tag == 2 && !Trim(edNumero.Text()).empty()) {
    // The hub's activity, by its number.
    edData1.SetDate(0);
    edData2.SetDate(0);
    edMedico.SetText("");
    btnPesquisaClick();
  } else if (vinculado) {
    btnPesquisaClick();
  }
  if (Tag == 1) tsVisualizar.SetTabVisible(false);
  else if (Tag == 2) pgcPrincipal.SetActivePage(&tsCadastro);
}

// After the family's browse state: the exporter's new activity.
void TfrmAtividade_Coletiva::AposMostrar() {
  // Starts the new activity only now, after the browse state is set, which would otherwise undo
  // the edit.
  if (Tag == 1) btnIncluirClick();
  if (Tag > 0) {
    RegrasTipo();
    pgcCadastro.SetActivePage(&tsGeral);
  }
}

// Opens professionals and participants for the current activity, or with the keyless query when
// Vazios is set or there is no activity. Get_SQL(2) takes the unit and the number as parameters
// and Get_SQL(1) takes none, so both use the same test.
void TfrmAtividade_Coletiva::AbreFilhos(bool Vazios) {
  TClientDataSet& a = Cadastro();
  const bool tem = !Vazios && a.Active() && !a.IsEmpty();
  // Ties each list to its query and its table class, so that one loop serves both.
  struct {
    TClientDataSet* cds;
    TSQLQuery* sql;
    const TClasse_Base* classe;
  } filhos[] = {{&cdsACProf, &dmVel().sqlACProf, &TColetiva_prof}, {&cdsACPac, &dmVel().sqlACPac, &TColetiva_pacientes}};
  for (auto& f : filhos) {
    const std::string sql = f.classe->Get_SQL(tem ? 2 : 1);
    auto abre = [&] {
      f.cds->Close();
      // The server query and the client dataset get the same text, and the parameters are set
      // after it because they belong to that text.
      f.sql->SetSQL(sql);
      f.cds->SetCommandText(sql);
      if (tem) {
        f.cds->Params.ParamByName("CD_UNIDADE").SetValue(a.FieldByName("CD_UNIDADE").Value());
        f.cds->Params.ParamByName("NCOLETIVA").SetValue(a.FieldByName("NCOLETIVA").Value());
      }
      f.cds->Open();
    };
    // The participants are read a second time when the first attempt fails.
    try {
      abre();
    } catch (const EAbort&) {
      // An abort is a deliberate stop and is passed on without a second attempt.
      throw;
    } catch (const std::exception&) {
      // Only the participants get a second attempt; a failure of the professionals' list, or a
      // second one here, goes to the caller.
      if (f.cds != &cdsACPac) throw;
      abre();
    }
  }
}

// Opens the billing row in the same way as AbreFilhos opens the lists: query 6 with the activity's
// keys, or query 1 without parameters. What was pending in the dataset is lost with the Close, so
// this is not to be called halfway through an edit.
void TfrmAtividade_Coletiva::AbreProducao(bool Vazio) {
  TClientDataSet& a = Cadastro();
  TClientDataSet& p = dmVel().cdsProd;
  const bool tem = !Vazio && a.Active() && !a.IsEmpty();
  p.Close();
  const std::string sql = TProducao.Get_SQL(tem ? 6 : 1);
  dmVel().sqlProd.SetSQL(sql);
  p.SetCommandText(sql);
  if (tem) {
    p.Params.ParamByName("CD_UNIDADE").SetValue(a.FieldByName("CD_UNIDADE").Value());
    p.Params.ParamByName("NCOLETIVA").SetValue(a.FieldByName("NCOLETIVA").Value());
  }
  p.Open();
}

// Brings the lists and the billing row to the activity now current, or closes them when there is
// none, so that the rows of the previous one do not stay on the screen.
void TfrmAtividade_Coletiva::AposRolar() {
  TClientDataSet& a = Cadastro();
  if (!a.Active() || a.IsEmpty()) {
    for (TClientDataSet* c : {&cdsACProf, &cdsACPac}) c->Close();
    dmVel().cdsProd.Close();
  } else {
    AbreFilhos(false);
    AbreProducao(false);
  }
  // Moving to another activity always ends in viewing, so both grids are closed for editing again.
  dbgProfissionais.SetReadOnly(true);
  dbgParticipantes.SetReadOnly(true);
  RegrasTipo();
}

// --- the rules ---

std::string TfrmAtividade_Coletiva::TipoAtual() {
  // The combo is asked first because its text can be ahead of the field while the user is
  // choosing. "05 - Atendimento em Grupo" gives "05"; with fewer than two characters the stored
  // field decides.
  const std::string t = dbcFLG_ATIVIDADE.Text();
  if (t.size() >= 2) return t.substr(0, 2);
  return TextoCampo(Cadastro(), "FLG_ATIVIDADE");
}

// Shows the groups that fit the activity type and notes what Verifica must demand. Types 01 to 03
// show the meeting themes only. The others show the public and the health themes; 05 and 06 add
// the practices. Themes are required for 04, 05 and 07, a practice for 06. With no type yet, the
// public and the themes are shown and nothing is required.
void TfrmAtividade_Coletiva::RegrasTipo() {
  try {
    const std::string c = TipoAtual();
    const bool reuniao = c == "01" || c == "02" || c == "03";
    gbTemaReuniao.SetVisible(reuniao);
    gbPublico.SetVisible(!reuniao);
    gbTemas.SetVisible(!reuniao);
    Obriga_Tema = c == "04" || c == "05" || c == "07";
    Obriga_Pratica = c == "06";
    gbPraticas.SetVisible(!reuniao && (c == "05" || c == "06"));
    // True when Educação is ticked and Saúde is not; with both ticked the health practices remain
    // available.
    const bool soEducacao = dbxFLG_SE_ESCOLA.Checked() && !dbxFLG_SE_SAUDE.Checked();
    // Only enables or disables the box: a tick already there is neither removed nor hidden. A
    // column without a box is passed over.
    auto habilita = [this](const char* col, bool v) {
      if (TDBCheckBox* x = Caixa(col)) x->SetEnabled(v);
    };
    if (c == "05") {
      if (soEducacao) {
        // Group care under education alone has no practices. With the group hidden, Verifica skips
        // the practice and procedure checks, and there is nothing left to enable below.
        gbPraticas.SetVisible(false);
        return;
      }
      const bool educacao = dbxFLG_SE_ESCOLA.Checked();
      // Education alone has already returned, so these two practices are open only when both boxes
      // are ticked; with Saúde alone or neither they are disabled.
      habilita("FLG_PT_FLUOR", educacao);
      habilita("FLG_PT_ESCOVACAO", educacao);
      for (const char* col :
           {"FLG_PT_PNCT1", "FLG_PT_PNCT2", "FLG_PT_PNCT3", "FLG_PT_PNCT4", "FLG_PT_VACINA", "FLG_PT_OUTRO_PROC"})
        habilita(col, true);
    } else if (c == "06") {
      // For type 06 the whole list follows one condition: open unless the activity is education
      // alone. The other practices are not touched.
      for (const char* col : kPraticasSaude) habilita(col, !soEducacao);
    }
    const bool outro = MarcadoColetiva(Cadastro(), "FLG_PT_OUTRO_PROC");
    // The code needs both the ticked practice and an edit in progress, so it stays closed while
    // viewing.
    dbeCD_PROCED1.SetEnabled(outro && Editando());
    btnBusca_Procedimento1.SetEnabled(outro && Editando());
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
}

// Applies the two school programme boxes: education alone hides the other professionals and
// shortens the list of types, and either box hides the CNES, as Verifica then asks for an INEP. It
// acts only during an edit and ends in RegrasTipo, whose result depends on the same boxes.
void TfrmAtividade_Coletiva::RegrasPSE() {
  if (!Editando()) return;
  try {
    const bool soEducacao = dbxFLG_SE_ESCOLA.Checked() && !dbxFLG_SE_SAUDE.Checked();
    const bool algum = dbxFLG_SE_ESCOLA.Checked() || dbxFLG_SE_SAUDE.Checked();
    pnDemais.SetVisible(!soEducacao);
    dbeCD_CNES_LOCAL.SetVisible(!algum);
    lblCNES.SetVisible(!algum);
    btnBusca_CNES.SetVisible(!algum);
    btnBusca_CNES.SetEnabled(!algum);
    // The values are cut from the very items that are offered, so both lists keep the same length
    // and order: "04", "06" and "07" for education alone.
    std::vector<std::string> itens = TiposAtividade(soEducacao), valores;
    for (const std::string& i : itens) valores.push_back(i.substr(0, 2));
    dbcFLG_ATIVIDADE.SetItems(itens);
    dbcFLG_ATIVIDADE.SetValues(valores);
    RegrasTipo();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
}

// Completes the place from a typed INEP. A school that is found gives its name and clears the
// CNES, so that only one code identifies the place. One that is not found may be kept after a
// question; answering no returns the cursor to the field and leaves the typed code there.
void TfrmAtividade_Coletiva::dbeCD_INEP_LOCALExit() {
  TClientDataSet& a = Cadastro();
  if (!Editando()) return;
  const std::string inep = TextoCampo(a, "CD_INEP_LOCAL");
  // A blank code is not an error here; whether one is needed is decided by Verifica on saving.
  if (inep.empty()) return;
  TParams p;
  p.CreateParam("INEP").SetAsString(inep);
  TClientDataSet r(nullptr, "cdsEscola");
  r.SetData(RetornaDadosSQL(TCadesc.Get_SQL(4), p));
  if (!r.IsEmpty()) {
    a.FieldByName("CD_CNES_LOCAL").Clear();
    a.FieldByName("DE_LOCAL").SetAsString(TextoCampo(r, "NOME"));
  } else if (MensagemConfirmacao("Não foi encontrada nenhuma Escola cadastrada com o INEP informado!\rDeseja continuar "
                                 "mesmo assim?",
                                 mtConfirmation, mbYesNo) != mrYes) {
    dbeCD_INEP_LOCAL.SetFocus();
  }
}

// The counterpart for the CNES: a unit that is found gives its trade name and clears the INEP. The
// question for an unknown code works as it does for the INEP, and the code typed is not erased.
void TfrmAtividade_Coletiva::dbeCD_CNES_LOCALExit() {
  TClientDataSet& a = Cadastro();
  if (!Editando()) return;
  const std::string cnes = TextoCampo(a, "CD_CNES_LOCAL");
  if (cnes.empty()) return;
  TParams p;
  p.CreateParam("CNES").SetAsString(cnes);
  TClientDataSet r(nullptr, "cdsCnes");
  r.SetData(RetornaDadosSQL(TCaduni.Get_SQL(11), p));
  if (!r.IsEmpty()) {
    a.FieldByName("CD_INEP_LOCAL").Clear();
    a.FieldByName("DE_LOCAL").SetAsString(TextoCampo(r, "NOMEFANTASIA"));
  } else if (MensagemConfirmacao("Não foi encontrada nenhuma Unidade de Saúde cadastrada com o CNES informado!\rÉ "
                                 "bastante provável que tenha digitado errado.\r\rDeseja continuar?",
                                 mtConfirmation, mbYesNo) != mrYes) {
    dbeCD_CNES_LOCAL.SetFocus();
  }
}

// Takes the posting on which m stands. The billing row gets the professional and the specialty
// only while it is in edit, but the activity's CBO is set in any case, so the activity itself must
// be in an edit state.
void TfrmAtividade_Coletiva::CopiaEspecialidade(TClientDataSet& m) {
  TClientDataSet& p = dmVel().cdsProd;
  if (p.Active() && EmEdicao(p)) {
    p.FieldByName("CD_MEDICO").SetValue(m.FieldByName("CD_MEDICO").Value());
    p.FieldByName("CD_ESPEC").SetValue(m.FieldByName("CD_ESPEC").Value());
  }
  Cadastro().FieldByName("CD_CBO").SetValue(m.FieldByName("CD_CBO").Value());
}

// The postings of the responsible professional in the unit: one is taken, several
// offer the picker (Trocar: the code was typed), none keeps what was there.
void TfrmAtividade_Coletiva::PostagensProfissional(bool Trocar) {
  TClientDataSet& a = Cadastro();
  const std::string medico = TextoCampo(a, "CD_MEDICO");
  if (medico.empty()) return;
  TClientDataSet& p = dmVel().cdsProd;
  // The CBO and the specialty are read before anything is assigned, so that they can be put back
  // when the professional has no posting in the unit.
  const Variant cbo = a.FieldByName("CD_CBO").Value();
  const Variant espec = p.Active() ? p.FieldByName("CD_ESPEC").Value() : Variant::Null();
  TClientDataSet& m = dmVel().cdsMedEsp;
  m.Close();
  TParams q;
  q.CreateParam("CD_UNIDADE").SetValue(a.FieldByName("CD_UNIDADE").Value());
  q.CreateParam("CD_MEDICO").SetAsString(medico);
  m.SetData(RetornaDadosSQL(TUnidade_prof_espec.Get_SQL(3), q));
  if (m.RecordCount() == 1) {
    // A single posting is taken without asking, even when Trocar is false, as for a new activity.
    CopiaEspecialidade(m);
  } else if (m.RecordCount() > 1 && Trocar) {
    // When the picker is dismissed nothing is copied, and the CBO and the specialty remain as they
    // were.
    if (EscolheEspecialidade(m)) CopiaEspecialidade(m);
  } else if (m.RecordCount() == 0 && Trocar) {
    if (p.Active() && EmEdicao(p)) {
      // The professional goes in before the specialty: the kept value is written last and so
      // stands even if setting the professional changes it.
      p.FieldByName("CD_MEDICO").SetAsString(medico);
      p.FieldByName("CD_ESPEC").SetValue(espec);
    }
    a.FieldByName("CD_CBO").SetValue(cbo);
  }
  m.Close();
}

void TfrmAtividade_Coletiva::dbeCD_MEDICOExit() {
  if (!Editando()) return;
  PostagensProfissional(true);
}

// --- the lists ---

void TfrmAtividade_Coletiva::sbProfissionais_IncluirClick() {
  if (!Editando() || !cdsACProf.Active()) return;
  // Settles the row in edit first, so that its checks run before another one is added.
  PostaRegistro(cdsACProf);
  cdsACProf.Append();
  // AfterInsert has already posted the new row, so it is no longer in insert; it is found again at
  // the end and put in edit.
  cdsACProf.Last();
  cdsACProf.Edit();
  TPedidoTela p{"", "frmPesq_Profissional", 0};
  TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("T")), "Pesquisa de Profissionais");
  if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull())
    cdsACProf.FieldByName("CD_MEDICO").SetAsString(r.Valor("CD_MEDICO").AsString());
}

// Adds a patient once and tells whether he is in the list afterwards. A patient already there
// gives true without a second row; a null code, a closed list and a patient refused by the change
// rule give false.
bool TfrmAtividade_Coletiva::AdicionaParticipante(const Variant& Matricula) {
  if (!cdsACPac.Active() || Matricula.IsNull()) return false;
  // The untouched empty row goes.
  PostaRegistro(cdsACPac);
  cdsACPac.First();
  while (!cdsACPac.Eof()) {
    // Delete leaves the next row current, so Next is called only when nothing was deleted;
    // otherwise a row would be skipped.
    if (TextoCampo(cdsACPac, "NMATRICULA").empty()) cdsACPac.Delete();
    else cdsACPac.Next();
  }
  if (cdsACPac.Locate("NMATRICULA", Matricula)) return true;
  cdsACPac.Append();
  // Assigning the code runs the NMATRICULA rule, which fills in the patient or empties the code
  // again. The test that follows depends on this.
  cdsACPac.FieldByName("NMATRICULA").SetValue(Matricula);
  if (TextoCampo(cdsACPac, "NMATRICULA").empty()) {
    // The patient rule refused it (no CNS).
    cdsACPac.Cancel();
    return false;
  }
  // Posts only if the row is still in insert, so a row that was posted in the meantime is not
  // touched.
  if (cdsACPac.State() == dsInsert) {
    cdsACPac.FieldByName("FLG_ALTERACAO").SetAsString("N");
    cdsACPac.Post();
  }
  return true;
}

// The chosen patient goes through AdicionaParticipante, which also removes rows left without a
// code, such as the one that Incluir has just added.
void TfrmAtividade_Coletiva::sbParticipantes_PacientesClick() {
  if (!Editando() || !cdsACPac.Active()) return;
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  TResultadoTela r = AbreTela(p, "Pesquisa de Pacientes");
  if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) AdicionaParticipante(r.Valor("NMATRICULA"));
  dbgParticipantes.Refresh();
}

void TfrmAtividade_Coletiva::sbParticipantes_IncluirClick() {
  if (!Editando() || !cdsACPac.Active()) return;
  PostaRegistro(cdsACPac);
  // Asks AfterInsert to post this one row empty. The flag comes down right after the Append, and
  // on a failure too, because the rows added by AdicionaParticipante must not be posted that way.
  pacienteVazio_ = true;
  try {
    cdsACPac.Append();
  } catch (...) {
    pacienteVazio_ = false;
    throw;
  }
  pacienteVazio_ = false;
  sbParticipantes_PacientesClick();
  // When the search is cancelled the empty row is still there and is put in edit, so the matrícula
  // can be typed in the grid.
  if (!EmEdicao(cdsACPac) && !cdsACPac.IsEmpty()) cdsACPac.Edit();
}

// --- editing ---

void TfrmAtividade_Coletiva::EnableSave(bool v) { btnSalvar.SetEnabled(v); }

// Prepares a new activity: empty lists, today's date, type "05" and, when the user is linked to a
// professional, that professional as responsible. The billing row is appended as well; Verifica
// drops it if no procedure is chosen.
void TfrmAtividade_Coletiva::AposInserir() {
  TClientDataSet& a = Cadastro();
  bloqueado_ = false;
  EnableSave(true);
  AbreFilhos(true);
  AbreProducao(true);
  a.FieldByName("DATA").SetValue(Variant::FromDate(Date()));
  a.FieldByName("FLG_ATIVIDADE").SetAsString("05");
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  if (!medico.empty()) a.FieldByName("CD_MEDICO").SetAsString(medico);
  TClientDataSet& p = dmVel().cdsProd;
  // The billing row has to be in insert before PostagensProfissional runs, since
  // CopiaEspecialidade fills it only while it is being edited.
  p.Append();
  p.FieldByName("NCOLETIVA").SetAsInteger(0);
  // Called with false, so that a professional with several postings does not bring up the picker
  // as soon as the screen opens.
  if (!medico.empty()) PostagensProfissional(false);
  dbgProfissionais.SetReadOnly(false);
  dbgParticipantes.SetReadOnly(false);
  RegrasTipo();
  pgcCadastro.SetActivePage(&tsGeral);
}

bool TfrmAtividade_Coletiva::PodeAlterar() { return true; }

// Prepares the edit of an existing activity. A billing row is put in edit, or a new one is started
// from the activity's keys, date and professional, so the billing page can be filled in both
// cases. A closed period does not stop the edit from opening, but it disables the save button.
void TfrmAtividade_Coletiva::AposAlterar() {
  TClientDataSet& a = Cadastro();
  RegrasTipo();
  TClientDataSet& p = dmVel().cdsProd;
  if (!p.Active()) AbreProducao(false);
  if (p.IsEmpty()) {
    p.Append();
    p.FieldByName("NCOLETIVA").SetValue(a.FieldByName("NCOLETIVA").Value());
    p.FieldByName("DATA").SetValue(a.FieldByName("DATA").Value());
    p.FieldByName("CD_MEDICO").SetValue(a.FieldByName("CD_MEDICO").Value());
  } else {
    p.Edit();
  }
  // The period check is made only when the setting asks for it, and it uses the date stored at
  // this moment, before the user changes it.
  bloqueado_ = dmVel().vBloquearCompFechada &&
               dm().Verifica_Competencia_Fechada(TextoCampo(a, "CD_UNIDADE"),
                                                 FormatDateTime("dd/mm/yyyy", a.FieldByName("DATA").AsDateTime()));
  if (bloqueado_) Mensagem(kCompetenciaFechada, 2);
  EnableSave(!bloqueado_);
  dbgProfissionais.SetReadOnly(false);
  dbgParticipantes.SetReadOnly(false);
  pgcCadastro.SetActivePage(&tsGeral);
  dbeDATA.SetFocus();
}

// Starts a new activity from the one selected in the list. Its chosen columns, meeting themes,
// public and participants are copied; the other professionals are not, and the billing row takes
// only the date and the professional. Nothing is saved here: the copy stays open for editing.
void TfrmAtividade_Coletiva::btnDuplicarClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione primeiramente uma ficha de atividade", 2);
    return;
  }
  try {
    // The keys are kept now because the participants are read by them later, from the source
    // activity and not from the copy.
    const Variant unidade = cdsLista.FieldByName("CD_UNIDADE").Value();
    const Variant numero = cdsLista.FieldByName("NCOLETIVA").Value();
    TClientDataSet& a = Cadastro();
    a.Close();
    a.SetCommandText(TColetiva.Get_SQL(1));
    a.Open();
    a.Append();
    // The values come from the list's row, so a column added to kCopiados must also be in the
    // list's query, which selects C.* for this.
    for (const char* c : kCopiados) a.FieldByName(c).SetValue(cdsLista.FieldByName(c).Value());
    for (std::span<const TCaixaCodigo> g :
         {std::span<const TCaixaCodigo>(kTemasReuniao), std::span<const TCaixaCodigo>(kPublico)})
      for (const TCaixaCodigo& c : g) a.FieldByName(c.Coluna).SetValue(cdsLista.FieldByName(c.Coluna).Value());
    // The copy's lists are its own: the professionals start empty.
    AbreFilhos(true);
    TParams q;
    q.CreateParam("CD_UNIDADE").SetValue(unidade);
    q.CreateParam("NCOLETIVA").SetValue(numero);
    TClientDataSet origem(nullptr, "cdsOrigem");
    origem.SetData(RetornaDadosSQL(TColetiva_pacientes.Get_SQL(2), q));
    for (origem.First(); !origem.Eof(); origem.Next()) {
      cdsACPac.Append();
      // Only the matrícula is copied for identification; the change rule reads the patient's
      // current data and may refuse him. A patient who has lost his CNS since then is left out
      // with a message, and the others go on.
      cdsACPac.FieldByName("NMATRICULA").SetValue(origem.FieldByName("NMATRICULA").Value());
      if (TextoCampo(cdsACPac, "NMATRICULA").empty()) {
        cdsACPac.Cancel();
        continue;
      }
      // Set after the matrícula, so that the source row's measurements and answers are the ones
      // that remain, in place of the "N" a new row starts with.
      for (const char* c : {"PESO", "ESTATURA", "FLG_ALTERACAO", "IMC", "FLG_PAROU_FUMAR", "FLG_PAROU_GRUPO"})
        cdsACPac.FieldByName(c).SetValue(origem.FieldByName(c).Value());
      cdsACPac.Post();
    }
    AbreProducao(true);
    TClientDataSet& p = dmVel().cdsProd;
    p.Append();
    p.FieldByName("NCOLETIVA").SetAsInteger(0);
    p.FieldByName("DATA").SetValue(cdsLista.FieldByName("DATA").Value());
    p.FieldByName("CD_MEDICO").SetValue(cdsLista.FieldByName("CD_MEDICO").Value());
    bloqueado_ = false;
    RegrasTipo();
    // Duplicar does not pass through the usual insert, so the edit mode, the save button and the
    // two grids are opened here by hand.
    ModoEdicao(*this);
    EnableSave(true);
    dbgProfissionais.SetReadOnly(false);
    dbgParticipantes.SetReadOnly(false);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcCadastro.SetActivePage(&tsGeral);
    dbeDATA.SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The cause goes to the server's log while the user sees a general message; an abort is passed
    // on without either.
    LogServidor(std::string("Duplicar: ") + e.what());
    Mensagem("Impossível inserir registros!", 0);
  }
}

bool TfrmAtividade_Coletiva::PodeExcluir() { return true; }

std::string TfrmAtividade_Coletiva::PerguntaExclusao() {
  return "Deseja excluir o lançamento nº " + Valor("NCOLETIVA") + " ?";
}

// The activity goes with its lists and the production rows that bill it.
bool TfrmAtividade_Coletiva::Exclui(std::vector<TClientDataSet*>& Gravar) {
  // The check uses the date in the list's row, and it comes before anything is deleted, so a
  // refusal leaves all the datasets as they were.
  if (dmVel().vBloquearCompFechada &&
      dm().Verifica_Competencia_Fechada(ValorLista("CD_UNIDADE"),
                                        FormatDateTime("dd/mm/yyyy", cdsLista.FieldByName("DATA").AsDateTime()))) {
    Mensagem(kCompetenciaFechada, 2);
    return false;
  }
  // The lists have to be open before the deletion, or their rows would not be found and would stay
  // behind without an activity.
  if (!cdsACProf.Active() || !cdsACPac.Active()) AbreFilhos(false);
  TClientDataSet& p = dmVel().cdsProd;
  if (!p.Active()) AbreProducao(false);
  for (TClientDataSet* c : {&cdsACProf, &cdsACPac, &p}) {
    // A row in the middle of an edit is cancelled first, so that moving to the first row does not
    // post it and set off its checks.
    if (EmEdicao(*c)) c->Cancel();
    while (!c->IsEmpty()) {
      c->First();
      c->Delete();
    }
  }
  Cadastro().Delete();
  // Hands the caller the datasets that hold deletions, the participants ahead of the activity.
  // Leaving one out would keep its rows in the database.
  Gravar = {&cdsACPac, &Cadastro(), &cdsACProf, &p};
  return true;
}

// Gives the number of the first broken rule, from 1 to 13, or 0 when all hold. It works on plain
// values and touches no control. The order is the order in which the user hears of the problems,
// and Verifica's alvos table has to follow it row by row.
int TfrmAtividade_Coletiva::PrimeiraFalha(const TDadosVerificacao& d) {
  const bool semCodigo = !d.Inep && !d.Cnes;
  // The first rules settle the place: with neither INEP nor CNES, a school programme activity
  // fails rule 2 even with a description, while any other fails rule 3 only when the description
  // is missing too.
  const bool regras[] = {
      !d.Data,
      semCodigo && d.Pse,
      semCodigo && !d.Pse && !d.Local,
      !d.Medico,
      !d.Cbo,
      !d.Tipo,
      d.ReuniaoVisivel && !d.TemTema,
      d.PublicoVisivel && !d.TemPublico,
      d.TemasVisivel && d.ObrigaTema && !d.TemTemaSaude,
      d.PraticasVisiveis && d.ObrigaPratica && !d.TemPratica,
      d.PraticasVisiveis && d.OutroProc && !d.Sigtap,
      !d.TemParticipantes && (d.TipoCodigo == "05" || d.TipoCodigo == "06"),
      !d.QtdParticipantes,
  };
  // The count is written out, so a new rule needs this limit raised and a row added to alvos.
  for (int i = 0; i < 13; ++i)
    if (regras[i]) return i + 1;
  return 0;
}

// Runs before a save. It removes the item rows without a code, collects the state for
// PrimeiraFalha and, on a failure, opens the right page and names the field. When all is in order
// it sets the number of participants and completes or drops the billing row, so it also changes
// data and does not only check it.
bool TfrmAtividade_Coletiva::Verifica() {
  TClientDataSet& a = Cadastro();
  if (!a.Active()) return false;
  auto algum = [&](std::span<const TCaixaCodigo> lista) {
    return std::any_of(lista.begin(), lista.end(), [&](const TCaixaCodigo& c) { return MarcadoColetiva(a, c.Coluna); });
  };
  // Rows left without a code are no rows.
  for (TClientDataSet* c : {&cdsACProf, &cdsACPac}) {
    if (!c->Active()) continue;
    const char* chave = c == &cdsACProf ? "CD_MEDICO" : "NMATRICULA";
    // An empty row still in edit is cancelled before PostaRegistro, whose post would be stopped by
    // the message about the missing code.
    if (EmEdicao(*c) && TextoCampo(*c, chave).empty()) c->Cancel();
    PostaRegistro(*c);
    c->First();
    while (!c->Eof()) {
      // As in AdicionaParticipante, a deletion already brings up the next row, so Next is left to
      // the other branch.
      if (TextoCampo(*c, chave).empty()) c->Delete();
      else c->Next();
    }
  }
  TDadosVerificacao d{};
  d.Data = !TextoCampo(a, "DATA").empty();
  // The INEP also counts when it is in the edit box but has not reached the field yet.
  d.Inep = !Trim(dbeCD_INEP_LOCAL.Text()).empty() || !TextoCampo(a, "CD_INEP_LOCAL").empty();
  d.Cnes = !TextoCampo(a, "CD_CNES_LOCAL").empty();
  d.Local = !TextoCampo(a, "DE_LOCAL").empty();
  d.Medico = !TextoCampo(a, "CD_MEDICO").empty();
  d.Cbo = !TextoCampo(a, "CD_CBO").empty();
  d.TipoCodigo = TextoCampo(a, "FLG_ATIVIDADE");
  d.Tipo = !d.TipoCodigo.empty();
  d.Pse = MarcadoColetiva(a, "FLG_SE_ESCOLA") || MarcadoColetiva(a, "FLG_SE_SAUDE");
  // What is visible was set by RegrasTipo, and a hidden group is not demanded. Obriga_Tema and
  // Obriga_Pratica below come from there as well, so that rule must have run for the current type.
  d.ReuniaoVisivel = gbTemaReuniao.Visible();
  d.PublicoVisivel = gbPublico.Visible();
  d.TemasVisivel = gbTemas.Visible();
  d.PraticasVisiveis = gbPraticas.Visible();
  d.TemTema = algum(kTemasReuniao);
  d.TemPublico = algum(kPublico);
  d.TemTemaSaude = algum(kTemasSaude);
  d.TemPratica = algum(kPraticas);
  d.OutroProc = MarcadoColetiva(a, "FLG_PT_OUTRO_PROC");
  d.Sigtap = !TextoCampo(a, "CD_PROCED").empty();
  d.ObrigaTema = Obriga_Tema;
  d.ObrigaPratica = Obriga_Pratica;
  d.TemParticipantes = cdsACPac.Active() && !cdsACPac.IsEmpty();
  const std::string qtd = TextoCampo(a, "QTD_PARTICIPANTES");
  // Listed participants are enough; without any, the typed number has to be there and must not be
  // "0".
  d.QtdParticipantes = d.TemParticipantes || !(qtd.empty() || qtd == "0");
  struct TAlvo {
    const char* Mensagem;
    TTabSheet* Aba;
    TControl* Campo;
  };
  // Row n holds the message, the page and the control for rule n + 1 of PrimeiraFalha. A group's
  // rule points to the first box of that group.
  const TAlvo alvos[] = {
      {"A data do lançamento é obrigatória!", &tsGeral, &dbeDATA},
      {"O INEP é obrigatório para este tipo de Atividade", &tsGeral, &dbeCD_INEP_LOCAL},
      {"O local de realização da atividade é obrigatória! Informe um INEP, CNES ou descrição.", &tsGeral, &dbeDE_LOCAL},
      {"O profissional responsável é obrigatório!", &tsGeral, &dbeCD_MEDICO},
      {"O CBO do profissional responsável é obrigatório!", &tsGeral, &dbeCD_CBO},
      {"O tipo de Atividade é obrigatório!", &tsESUS, &dbcFLG_ATIVIDADE},
      {"Informe pelo menos 1 Tema para a Reunião!", &tsESUS, Caixa("FLG_TM_ADMINISTRATIVA")},
      {"Informe pelo menos 1 Público Alvo!", &tsESUS, Caixa("FLG_PA_COMUNIDADE")},
      {"Informe pelo menos 1 Tema para Saúde!", &tsESUS, Caixa("FLG_PT_AEDES")},
      {"Informe pelo menos 1 Prática em Saúde!", &tsESUS, Caixa("FLG_PT_ANTROPOMETRIA")},
      {"Informe o código SIGTAP do procedimento realizado!", &tsESUS, &dbeCD_PROCED1},
      {"A atividade selecionada exige pelo menos 1 PARTICIPANTE!", &tsParticipantes, &dbgParticipantes},
      {"Informe a quantidade de participantes!", &tsGeral, &dbeQTD_PARTICIPANTES},
  };
  if (const int f = PrimeiraFalha(d); f > 0) {
    pgcPrincipal.SetActivePage(&tsCadastro);
    // The page has to be active before the control is used, and rule numbers start at 1, hence the
    // f - 1: rule 12 takes row 11, the participants' page.
    pgcCadastro.SetActivePage(alvos[f - 1].Aba);
    return Falha(alvos[f - 1].Mensagem, alvos[f - 1].Campo);
  }
  if (EmEdicao(a)) {
    // The list wins over the typed number: with 8 rows and 10 typed, 8 is saved. Without a list
    // the typed number stays.
    if (d.TemParticipantes && a.FieldByName("QTD_PARTICIPANTES").AsInteger() != cdsACPac.RecordCount())
      a.FieldByName("QTD_PARTICIPANTES").SetAsInteger(cdsACPac.RecordCount());
  }
  // The production row: dropped without a procedure, else complete.
  TClientDataSet& p = dmVel().cdsProd;
  if (p.Active() && EmEdicao(p)) {
    // No procedure means that nothing is billed: a row not yet posted is cancelled and an existing
    // one is deleted, so clearing the procedure removes the billing of the activity.
    if (TextoCampo(p, "CD_PROCED").empty()) {
      if (p.State() == dsInsert) p.Cancel();
      else p.Delete();
    } else {
      if (TextoCampo(p, "CD_ESPEC").empty()) {
        pgcCadastro.SetActivePage(&tsFaturamento);
        return Falha("A especialidade é obrigatória no faturamento!", &dbeCD_ESPEC);
      }
      // A missing, zero or negative quantity is saved as 1.
      if (p.FieldByName("QTD").IsNull() || p.FieldByName("QTD").AsInteger() <= 0) p.FieldByName("QTD").SetAsInteger(1);
      // The billing row follows the activity's date, which may have been changed after the row was
      // started.
      p.FieldByName("DATA").SetValue(a.FieldByName("DATA").Value());
      p.Post();
    }
  }
  return true;
}

// The activity comes first, followed by its lists; the production dataset is included only when it
// is open.
std::vector<TClientDataSet*> TfrmAtividade_Coletiva::DatasetsGravacao() {
  std::vector<TClientDataSet*> r{&Cadastro(), &cdsACProf, &cdsACPac};
  if (dmVel().cdsProd.Active()) r.push_back(&dmVel().cdsProd);
  return r;
}

// The saved activity: found in the list again, by its number alone when the list was empty.
void TfrmAtividade_Coletiva::AposSalvarComSucesso() {
  TClientDataSet& a = Cadastro();
  salvo_ = a.Active() && !a.IsEmpty() ? a.FieldByName("NCOLETIVA").AsInteger() : 0;
  // When the dataset no longer shows the number, it is taken from the Tag of the activity's
  // provider.
  if (salvo_ == 0) salvo_ = dmVel().dspAtvCol.Tag;
  if (!cdsLista.Active() || cdsLista.IsEmpty()) edNumero.SetText(std::to_string(salvo_));
}

// Goes back to viewing after a successful save and puts the list on the saved activity. A failed
// save returns at once, so the grids stay open and the edit can go on.
void TfrmAtividade_Coletiva::AposSalvar(bool Salvou) {
  if (!Salvou) return;
  // The activity may lie outside the current filters; Locate then finds nothing, which is no error
  // here.
  if (salvo_ > 0 && cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.Locate("NCOLETIVA", Variant(salvo_));
  dbgProfissionais.SetReadOnly(true);
  dbgParticipantes.SetReadOnly(true);
  // The hub's correction is done.
  if (Tag == 2) Fecha(mrOk);
}

// Drops the edit. The activity is cancelled and all four datasets are closed, which discards the
// pending rows of the lists and of the billing as well. A window opened for a single activity then
// ends with mrCancel; otherwise the usual cancel goes on from there.
void TfrmAtividade_Coletiva::Cancelar() {
  TClientDataSet& a = Cadastro();
  if (EmEdicao(a)) a.Cancel();
  for (TClientDataSet* c : {&cdsACProf, &cdsACPac}) c->Close();
  dmVel().cdsProd.Close();
  a.Close();
  if (Tag == 1 || Tag == 2) {
    Fecha(mrCancel);
    return;
  }
  btnCancelarClick();
}

// --- prints ---

void TfrmAtividade_Coletiva::ImprimeLista() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  btnImprimirClick();
}

// Prints the form of the activity selected in the list. It reads the saved data by unit and
// number, so changes not yet saved do not appear.
void TfrmAtividade_Coletiva::btnFichaClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  try {
    cdsFicha.Close();
    const std::vector<std::pair<std::string, Variant>> p{{"CD_UNIDADE", cdsLista.FieldByName("CD_UNIDADE").Value()},
                                                         {"NCOLETIVA", cdsLista.FieldByName("NCOLETIVA").Value()}};
    // The participants come through LEFT JOINs, so an activity without any still gives one row and
    // its header is printed. With participants the activity's columns are repeated on each row,
    // and the report's group on NCOLETIVA prints them as a header.
    dm().cdsGet_Data.OpenSetDataTo(
        "SELECT C.*, CP.NMATRICULA, CP.PESO, CP.ESTATURA, CP.IMC, CP.FLG_ALTERACAO, CP.FLG_PAROU_FUMAR, "
        "CP.FLG_PAROU_GRUPO, P.NOME, P.SEXO, P.DATANASCIMENTO, P.NCARTAO, M.CNS AS CNS_RESPONSAVEL FROM COLETIVA C "
        "LEFT JOIN COLETIVA_PACIENTES CP ON CP.CD_UNIDADE = C.CD_UNIDADE AND CP.NCOLETIVA = C.NCOLETIVA "
        "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = CP.NMATRICULA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = C.CD_MEDICO "
        "WHERE C.CD_UNIDADE = :CD_UNIDADE AND C.NCOLETIVA = :NCOLETIVA ORDER BY P.NOME",
        p, cdsFicha);
    // A default layout found for the form is used; only without one is the built-in template
    // loaded.
    if (!CarregaLayoutPadrao(repFicha, "FICHACOLETIVA")) repFicha.CarregaTemplateOriginal();
    ImprimeRelatorio("atividade_coletiva_ficha", repFicha);
    cdsFicha.Close();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The dataset is closed on this path too, so a failed print does not leave its rows for the
    // next one. The cause is in the log, as the message to the user is the same for any failure.
    cdsFicha.Close();
    LogServidor(std::string("Ficha coletiva: ") + e.what());
    Mensagem("Não há nada para imprimir!", 0);
  }
}

}  // namespace vel
