/*
 * Runs a dental attendance on one sheet, whose number NFICHA must be set before the form is shown.
 * UniFormShow reads preferences and rules, then CarregaConsulta opens the sheet into datasets
 * shared through dmVel and dmConsulta, to which the controls are bound, and leaves it in edit.
 * Saves of the sheet meet in GravaFicha, which posts what is pending and sends the changed
 * datasets together; Recarrega then reads them back. SaiDaAba saves what the e-SUS or triage tab
 * holds when another tab is chosen. A failed load sets ErroCarga, which blocks saving until a load
 * succeeds.
 */
#include "consultation/dental/f_consulta_odonto.h"

#include "consultation/clinical/fr_consulta_clinica_historico.h"
#include "consultation/clinical/fr_consulta_clinica_triagem.h"
#include "consultation/clinical/u_abas_documentos.h"
#include "consultation/clinical/u_conduta_automatica.h"
#include "consultation/clinical/u_faixa_historico.h"
#include "consultation/clinical/u_repeticao_consulta.h"
#include "consultation/clinical/u_regras_consulta.h"
#include "consultation/clinical/u_tela_consulta.h"
#include "consultation/dental/u_aba_odontograma.h"
#include "consultation/dental/u_procedimentos_odonto.h"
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
#include "model/u_classe_cadproced.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_risco.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

// The instance is kept for the session, so whatever one sheet leaves in its members must be reset
// by UniFormShow or CarregaConsulta before the next one.
TfrmConsulta_Odonto& frmConsulta_Odonto() { return SessionInstance<TfrmConsulta_Odonto>(); }
TfrmConsulta_Odonto2& frmConsulta_Odonto2() { return SessionInstance<TfrmConsulta_Odonto2>(); }

namespace {

// Expanded heights of the sections; collapsed they are one title line.
constexpr int kAltura[5] = {0, 450, 285, 405, 460};
// Just enough for the section's title button, which starts at 2 and is 26 high.
constexpr int kAltRecolhida = 30;
// The width the sections are laid out for. A memo at 8 that is kL - 16 wide ends at 1032 and
// leaves the same margin on the right.
constexpr int kL = 1040;

// Names here are used by code: "pn" and "btn" plus an entry of kSecao find a section's panel and
// button, and the check boxes get their field from their name after its third letter. The four
// section heights repeat kAltura, to which UniFormShow returns them. edFoco sits at -200, out of
// sight, to take the focus away from the other fields.
constexpr TLayoutRow kLayout[] = {
    {.Name = "pnBotoes", .Align = alTop, .Height = 40},
    {.Name = "btnHistorico", .Parent = "pnBotoes", .Bounds = {4, 6, 110, 28}},
    {.Name = "btnTriagem", .Parent = "pnBotoes", .Bounds = {118, 6, 110, 28}},
    {.Name = "btnOdontograma", .Parent = "pnBotoes", .Bounds = {232, 6, 150, 28}, .Enabled = false},
    {.Name = "btnConsulta", .Parent = "pnBotoes", .Bounds = {386, 6, 110, 28}},
    {.Name = "btnESUS", .Parent = "pnBotoes", .Bounds = {500, 6, 100, 28}},
    {.Name = "chFaltou", .Parent = "pnBotoes", .Bounds = {620, 10, 70, 20}, .Visible = false},
    {.Name = "edFoco", .Parent = "pnBotoes", .Bounds = {-200, 10, 20, 20}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {760, 6, 100, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {864, 6, 100, 28}, .ScreenMask = "Gravando..."},
    {.Name = "btnConcluir", .Parent = "pnBotoes", .Bounds = {968, 6, 100, 28}, .ScreenMask = "Concluindo..."},
    {.Name = "pnPaciente", .Align = alTop, .Height = 30},
    {.Name = "lbFicha", .Parent = "pnPaciente", .Bounds = {8, 6, 110, 17}, .FontBold = true},
    {.Name = "lbAbertura", .Parent = "pnPaciente", .Bounds = {120, 6, 190, 17}},
    {.Name = "lbConvenio", .Parent = "pnPaciente", .Bounds = {314, 6, 200, 17}},
    {.Name = "lbPaciente", .Parent = "pnPaciente", .Bounds = {518, 6, 330, 17}, .FontBold = true},
    {.Name = "lb_Idade_Completa", .Parent = "pnPaciente", .Bounds = {852, 6, 200, 17}},
    {.Name = "lbFichaOrigem", .Parent = "pnPaciente", .Bounds = {1056, 6, 180, 17}, .Visible = false, .FontColor = clRed},
    {.Name = "pgcConsulta", .Align = alClient},
    {.Name = "tsHistorico", .Parent = "pgcConsulta"},
    {.Name = "tsTriagem", .Parent = "pgcConsulta"},
    {.Name = "tsOdontograma", .Parent = "pgcConsulta"},
    {.Name = "tsConsulta", .Parent = "pgcConsulta"},
    {.Name = "tsESUS", .Parent = "pgcConsulta"},
    // Odontogram.
    {.Name = "pnOdonto", .Parent = "tsOdontograma", .Align = alTop, .Height = 450},
    {.Name = "lbProcedimentos", .Parent = "tsOdontograma", .Align = alTop, .Height = 22, .FontBold = true},
    {.Name = "pnOdontoBotoes", .Parent = "tsOdontograma", .Align = alBottom, .Height = 40},
    {.Name = "btnCancelar_Odonto", .Parent = "pnOdontoBotoes", .Bounds = {4, 6, 110, 28}},
    {.Name = "btnImprimir_FA_Odonto", .Parent = "pnOdontoBotoes", .Bounds = {118, 6, 130, 28}},
    {.Name = "pgcProcedimentos", .Parent = "tsOdontograma", .Align = alClient},
    {.Name = "tsDente", .Parent = "pgcProcedimentos"},
    {.Name = "tsSextante", .Parent = "pgcProcedimentos"},
    {.Name = "tsArcada", .Parent = "pgcProcedimentos"},
    {.Name = "tsOutros", .Parent = "pgcProcedimentos"},
    {.Name = "dbgProcDente", .Parent = "tsDente", .Align = alClient, .Tag = 9},
    {.Name = "dbgProcSextante", .Parent = "tsSextante", .Align = alClient, .Tag = 9},
    {.Name = "dbgProcArcada", .Parent = "tsArcada", .Align = alClient, .Tag = 9},
    {.Name = "dbgProcBoca", .Parent = "tsOutros", .Align = alClient, .Tag = 9},
    // Consultation.
    {.Name = "pnConsultaBotoes", .Parent = "tsConsulta", .Align = alTop, .Height = 40},
    {.Name = "btnSalvar_Consulta", .Parent = "pnConsultaBotoes", .Bounds = {4, 6, 100, 28}},
    {.Name = "btnCancelar_Consulta", .Parent = "pnConsultaBotoes", .Bounds = {108, 6, 100, 28}},
    {.Name = "btnImprimir_FA", .Parent = "pnConsultaBotoes", .Bounds = {212, 6, 120, 28}, .ScreenMask = "Imprimindo..."},
    {.Name = "cbImprimir_Direto", .Parent = "pnConsultaBotoes", .Bounds = {340, 10, 170, 20}},
    {.Name = "cbImprimir", .Parent = "pnConsultaBotoes", .Bounds = {514, 10, 300, 20}},
    {.Name = "sbConsulta", .Parent = "tsConsulta", .Align = alClient},
    {.Name = "pnAlertas", .Parent = "sbConsulta", .Align = alTop, .Height = 150},
    {.Name = "lbAlertas", .Parent = "pnAlertas", .Bounds = {4, 4, 120, 17}, .FontBold = true, .FontColor = clRed},
    {.Name = "lbLegenda", .Parent = "pnAlertas", .Bounds = {128, 4, 200, 17}},
    {.Name = "dbeALERTA",
     .Parent = "pnAlertas",
     .Bounds = {8, 24, 330, 118},
     .Hint = "Informe alertas referente ao paciente para as próximos atendimentos...",
     .FontColor = clBlue},
    {.Name = "dbeALERTA_RESTRITO",
     .Parent = "pnAlertas",
     .Bounds = {346, 24, 330, 118},
     .Hint = "Informe alertas referente ao paciente para as próximos atendimentos...\r\nEste campo é RESTRITO e poderá "
             "ser visualizado apenas por profissionais que tenham acesso à este módulo.",
     .FontColor = clRed},
    {.Name = "lbFatores", .Parent = "pnAlertas", .Bounds = {684, 4, 200, 17}, .FontBold = true},
    {.Name = "gbFatores", .Parent = "pnAlertas", .Bounds = {684, 22, 350, 120}},
    {.Name = "sbAtualizar", .Parent = "gbFatores", .Bounds = {244, 88, 96, 26}, .Hint = "Atualizar Fatores"},
    // Subjective.
    {.Name = "pnSubjetivo", .Parent = "sbConsulta", .Align = alTop, .Height = 450},
    {.Name = "btnSubjetivo", .Parent = "pnSubjetivo", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "lbTipoConsulta", .Parent = "pnSubjetivo", .Bounds = {8, 32, 140, 17}},
    {.Name = "cbTipoConsulta", .Parent = "pnSubjetivo", .Bounds = {8, 50, 150, 24}},
    {.Name = "lbMotivo", .Parent = "pnSubjetivo", .Bounds = {166, 32, 140, 17}},
    {.Name = "dbeCD_SIA_S", .Parent = "pnSubjetivo", .Bounds = {166, 50, 70, 24}},
    {.Name = "btnBusca_CIAP_S", .Parent = "pnSubjetivo", .Bounds = {238, 50, 28, 24}},
    {.Name = "dbeDE_CIAP_S", .Parent = "pnSubjetivo", .Bounds = {270, 50, 370, 24}},
    {.Name = "lbGestante", .Parent = "pnSubjetivo", .Bounds = {650, 32, 110, 17}},
    {.Name = "dbcFLG_GESTANTE", .Parent = "pnSubjetivo", .Bounds = {650, 50, 90, 24}},
    {.Name = "pnSinais", .Parent = "pnSubjetivo", .Bounds = {4, 80, kL - 8, 150}},
    {.Name = "sbGrafico_",
     .Parent = "pnSubjetivo",
     .Bounds = {8, 234, 110, 26},
     .Hint = "Visualizar Gráfico de Crescimento"},
    {.Name = "lbSubjetivo", .Parent = "pnSubjetivo", .Bounds = {8, 266, 300, 17}},
    {.Name = "dbmSUBJETIVO", .Parent = "pnSubjetivo", .Bounds = {8, 284, kL - 16, 156}},
    // Objective.
    {.Name = "pnObjetivo", .Parent = "sbConsulta", .Align = alTop, .Height = 285},
    {.Name = "btnObjetivo", .Parent = "pnObjetivo", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "lbObjetivo", .Parent = "pnObjetivo", .Bounds = {8, 32, 300, 17}},
    {.Name = "dbmOBJETIVO", .Parent = "pnObjetivo", .Bounds = {8, 50, 700, 225}},
    {.Name = "gbVigilancia", .Parent = "pnObjetivo", .Bounds = {716, 44, kL - 724, 231}},
    {.Name = "dbxFLG_VB_ABCESSO", .Parent = "gbVigilancia", .Bounds = {8, 22, 300, 20}},
    {.Name = "dbxFLG_VB_TRAUMATISMO", .Parent = "gbVigilancia", .Bounds = {8, 50, 300, 20}},
    {.Name = "dbxFLG_VB_ALTERACAO_TECIDO", .Parent = "gbVigilancia", .Bounds = {8, 78, 300, 20}},
    {.Name = "dbxFLG_VB_FENDA", .Parent = "gbVigilancia", .Bounds = {8, 106, 300, 20}},
    {.Name = "dbxFLG_VB_DOR", .Parent = "gbVigilancia", .Bounds = {8, 134, 300, 20}},
    {.Name = "dbxFLG_VB_FLUOROSE", .Parent = "gbVigilancia", .Bounds = {8, 162, 300, 20}},
    {.Name = "dbxFLG_VB_OUTRO", .Parent = "gbVigilancia", .Bounds = {8, 190, 300, 20}},
    // Assessment.
    {.Name = "pnAvaliacao", .Parent = "sbConsulta", .Align = alTop, .Height = 405},
    {.Name = "btnAvaliacao", .Parent = "pnAvaliacao", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "lbAvaliacao", .Parent = "pnAvaliacao", .Bounds = {8, 32, 300, 17}},
    {.Name = "dbmAVALIACAO", .Parent = "pnAvaliacao", .Bounds = {8, 50, kL - 16, 150}},
    {.Name = "lbCID", .Parent = "pnAvaliacao", .Bounds = {8, 212, 240, 17}, .FontBold = true},
    {.Name = "sbCID_Incluir", .Parent = "pnAvaliacao", .Bounds = {250, 206, 130, 28}},
    {.Name = "sbCID_CID", .Parent = "pnAvaliacao", .Bounds = {384, 206, 110, 28}},
    {.Name = "sbCID_Excluir", .Parent = "pnAvaliacao", .Bounds = {498, 206, 130, 28}},
    {.Name = "btnSintomas", .Parent = "pnAvaliacao", .Bounds = {632, 206, 130, 28}},
    {.Name = "btnModelo_Anamnese",
     .Parent = "pnAvaliacao",
     .Bounds = {766, 206, 130, 28},
     .Hint = "Pesquisar modelos prontos de anamnese"},
    {.Name = "dbgCIDs", .Parent = "pnAvaliacao", .Bounds = {8, 238, kL - 16, 160}, .Tag = 9},
    // Plan.
    {.Name = "pnPlano", .Parent = "sbConsulta", .Align = alTop, .Height = 460},
    {.Name = "btnPlano", .Parent = "pnPlano", .Bounds = {4, 2, 200, 26}, .FontBold = true},
    {.Name = "lbPlano", .Parent = "pnPlano", .Bounds = {8, 32, 300, 17}},
    {.Name = "dbmPLANO", .Parent = "pnPlano", .Bounds = {8, 50, 508, 140}},
    {.Name = "pgcPlano", .Parent = "pnPlano", .Bounds = {8, 196, kL - 16, 200}},
    {.Name = "gbDesfecho", .Parent = "pnPlano", .Bounds = {8, 402, kL - 16, 52}},
    {.Name = "dbxFLG_COND_ALTA", .Parent = "gbDesfecho", .Bounds = {8, 24, 160, 20}},
    {.Name = "dbxFLG_COND_TRAT_CONC", .Parent = "gbDesfecho", .Bounds = {176, 24, 180, 20}},
    {.Name = "lbRisco", .Parent = "gbDesfecho", .Bounds = {380, 4, 220, 17}},
    {.Name = "dbcALERTA_RISCO", .Parent = "gbDesfecho", .Bounds = {380, 22, 180, 24}},
    // e-SUS.
    {.Name = "pnESUS_Topo", .Parent = "tsESUS", .Align = alTop, .Height = 36},
    {.Name = "lbESUS", .Parent = "pnESUS_Topo", .Bounds = {8, 10, 200, 17}, .FontBold = true},
    {.Name = "lblEstado", .Parent = "pnESUS_Topo", .Bounds = {212, 10, 60, 17}, .FontBold = true},
    {.Name = "btnValidar_ESUS", .Parent = "pnESUS_Topo", .Bounds = {280, 4, 160, 28}},
    {.Name = "pnESUS", .Parent = "tsESUS", .Align = alClient},
};

// The place grids: the columns of the rows as the odontogram lists them.
constexpr TColumnRow kColCID[] = {
    {.Field = "CD_CID", .Title = "CID", .Width = 60},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 420},
};

// The vital signs of the subjective section, read-only, the previous sheet's beside.
constexpr TCampoValor kSinais[] = {
    {"PER_ENCEFALICO", "P.Cefálico (cm)"},
    {"PRESSAO1", "P. Arterial (mmHg)"},
    {"PRESSAO2", "X"},
    {"RPM", "Resp. (RPM)"},
    {"PESO", "Peso (Kg)"},
    {"ESTATURA", "Altura (cm)"},
    {"GLICEMIA_CAPILAR", "Glicemia (mg/d)"},
    {"GLICEMIA_TIPO", "Tipo"},
    {"IMC", "Indice (IMC)"},
    {"SATURACAO", "Saturação (%)"},
    {"ALERGIA", "Alergias (se possuir)"},
    {"TEMPERATURA", "Temperat. (ºC)"},
    {"BPM", "Pulso (BPM)"},
};

// The names of a section's controls, by section (1 subjective .. 4 plan).
constexpr const char* kSecao[5] = {"", "Subjetivo", "Objetivo", "Avaliacao", "Plano"};

// Drops only the row being typed; changes already posted stay pending. A dataset that is not in
// edit is left alone, so whole lists can be passed without testing them.
void Cancela(TClientDataSet& c) {
  if (EmEdicao(c)) c.Cancel();
}

// One column for each risk check box, plus FLG_FLUTUANTE, by which AtualizaFatores tells a
// floating patient. A new box needs its column here, or its binding finds no field.
const char* const kSqlFatores =
    "SELECT NMATRICULA, DEF_MENTAL, SMENTAL, HIPERTENSO, INSULINA, DIABETICO, DEF_AUDITIVA, GESTANTE, AUTISTA, "
    "ESUS_MORADOR_RUA, FLG_FLUTUANTE FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA";
// The key and the three columns that GravaFicha compares with the sheet and copies back to the
// patient.
const char* const kSqlAlertas =
    "SELECT NMATRICULA, ALERTA, ALERTA_RESTRITO, ALERTA_RISCO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA";

}  // namespace

// Both public constructors lead to the one below; they differ in the form's name and in whether
// the odontogram is dated.
TfrmConsulta_Odonto::TfrmConsulta_Odonto(TComponent* owner) : TfrmConsulta_Odonto(owner, "frmConsulta_Odonto", false) {}
TfrmConsulta_Odonto2::TfrmConsulta_Odonto2(TComponent* owner) : TfrmConsulta_Odonto(owner, "frmConsulta_Odonto2", true) {}

// datado_ is set before the body runs because Monta passes it to the odontogram. Later it also
// decides whether the preference for printing at the end is honoured.
TfrmConsulta_Odonto::TfrmConsulta_Odonto(TComponent* owner, const char* Nome, bool Datado)
    : TForm(owner, Nome), datado_(Datado) {
  SetCaption(".: Consulta Odontológica");
  SetBounds(0, 0, 1100, 700);
  ApplyLayout(*this, kLayout);
  // Comes after ApplyLayout, which creates the pnPlano these controls are placed in.
  PoeResumoConduta(*this, kL);
  pgcConsulta.SetShowTabs(false);  // the tab buttons switch the pages
  SetWindowState(wsMaximized);
  SetBorderIcons({});
  // Last, because Monta looks up panels and buttons by name and binds controls that the layout has
  // placed by now.
  Monta();
}

// The key handler holds a pointer to this form, so it is detached before the members it uses are
// destroyed.
TfrmConsulta_Odonto::~TfrmConsulta_Odonto() { dbgCIDs.OnKeyDown = nullptr; }

// Runs once for each instance and only wires things together: bindings, helper objects and
// handlers. No sheet is open yet; CarregaConsulta opens the datasets at every showing, and the
// bindings made here then display them.
void TfrmConsulta_Odonto::Monta() {
  TdmVel& v = dmVel();
  TdmConsulta& c = dmConsulta();
  // The pointers are matched by position to the fields of TTextosConsulta, so a change of order
  // there must be followed here, or a text lands in another column.
  LigaTextosConsulta({&dbeALERTA, &dbeALERTA_RESTRITO, &dbmSUBJETIVO, &dbmOBJETIVO, &dbmAVALIACAO, &dbmPLANO, &dbeCD_SIA_S,
                      &dbeDE_CIAP_S, &dbcFLG_GESTANTE},
                     c.dsPos);
  cbTipoConsulta.SetStyle(csDropDownList);
  cbTipoConsulta.SetItems({"Consulta no Dia", "Urgência"});
  // This box is not bound to the sheet. A change writes "U" for the second item and "D" otherwise,
  // and every path that changes FLG_TIPO_CONSULTA from code must set the item again by hand.
  cbTipoConsulta.OnChange = [this](TComponent&) {
    if (Editando()) dmVel().cdsPos.FieldByName("FLG_TIPO_CONSULTA").SetAsString(cbTipoConsulta.ItemIndex() == 1 ? "U" : "D");
  };
  btnBusca_CIAP_S.OnClick = [this](TComponent&) {
    dbeCD_SIA_S.SetFocus();
    // The search writes its result into the sheet's field, which accepts it only while the sheet
    // is in edit.
    if (!Editando()) return;
    PesquisaCampo("CIAP", "CADCIAP", "CD_SIA", "DE_CIAP", dmVel().cdsPos.FieldByName("CD_SIA_S"));
  };
  dbcALERTA_RISCO.SetDataSource(&c.dsPos);
  dbcALERTA_RISCO.SetDataField("ALERTA_RISCO");
  dbcALERTA_RISCO.SetStyle(csDropDownList);
  dbcALERTA_RISCO.SetItems({"", "SEM RISCO", "BAIXO", "MÉDIO", "ALTO", "MUITO ALTO"});

  // The e-SUS row's marks: surveillance of the objective, outcome of the plan.
  for (TDBCheckBox* k : {&dbxFLG_VB_ABCESSO, &dbxFLG_VB_TRAUMATISMO, &dbxFLG_VB_ALTERACAO_TECIDO, &dbxFLG_VB_FENDA,
                         &dbxFLG_VB_DOR, &dbxFLG_VB_FLUOROSE, &dbxFLG_VB_OUTRO, &dbxFLG_COND_ALTA, &dbxFLG_COND_TRAT_CONC}) {
    k->SetDataSource(&c.dsESUS);
    // The field's name is the control's without its three-letter prefix: dbxFLG_VB_DOR is bound to
    // FLG_VB_DOR. Renaming a box therefore changes its column.
    k->SetDataField(k->Name().substr(3));
    k->ValueChecked = "S";
    k->ValueUnchecked = "N";
  }

  // Risk factors, read-only marks.
  dsFatores.SetDataSet(&cdsFatores);
  // With AutoEdit off, a click on a mark cannot put the factors into edit.
  dsFatores.AutoEdit = false;
  int i = 0;
  // The columns do not share one notation: some say yes with "S", others with "T". The value
  // paired with each box must be the one its column stores, as MostraFatores trusts Checked.
  for (auto [k, sim] : {std::pair<TDBCheckBox*, const char*>{&dbkDEF_MENTAL, "S"},
                        {&dbkSMENTAL, "T"},
                        {&dbkHIPERTENSO, "T"},
                        {&dbkINSULINA, "T"},
                        {&dbkDIABETICO, "T"},
                        {&dbkDEF_AUDITIVA, "S"},
                        {&dbkGESTANTE, "T"},
                        {&dbkAUTISTA, "S"},
                        {&dbkESUS_MORADOR_RUA, "T"}}) {
    k->SetParent(&gbFatores);
    // Three boxes to a row: the fifth, with i = 4, falls in column 1 of row 1, at x 120 and y 42.
    k->SetBounds(8 + (i % 3) * 112, 20 + (i / 3) * 22, 110, 20);
    k->SetDataSource(&dsFatores);
    k->SetDataField(k->Name().substr(3));
    k->ValueChecked = sim;
    // The opposite follows the notation chosen: "N" goes with "S", "F" goes with "T".
    k->ValueUnchecked = std::string(sim) == "S" ? "N" : "F";
    k->SetReadOnly(true);
    ++i;
  }
  sbAtualizar.OnClick = [this](TComponent&) { sbAtualizarClick(); };

  // Vital signs.
  sinais_ = CriaValoresTriagem(*this, pnSinais, c.dsPos, kSinais, "lbSinal_", "dbe", kL);

  // Diagnoses: the code typed in the grid, the description shown.
  dbgCIDs.SetDataSource(&c.dsCidFic);
  dbgCIDs.SetPaging(false);
  dbgCIDs.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  AddColumns(dbgCIDs, kColCID);
  dbgCIDs.SetReadOnly(false);
  // The description goes with the code and is not typed; the lookup may find no such column, hence
  // the test.
  if (TColumn* col = dbgCIDs.ColumnByField("DESCRICAO")) col->ReadOnly = true;
  sbCID_Incluir.OnClick = [this](TComponent&) { CIDIncluir(false); };
  sbCID_CID.OnClick = [this](TComponent&) { CIDIncluir(true); };
  sbCID_Excluir.OnClick = [this](TComponent&) {
    TClientDataSet& cid = dmVel().cdsCIDFic;
    // The button itself stays enabled while earlier sheets are browsed, so the grid's read-only
    // state is what stops a deletion then.
    if (TemRegistros(cid) && !dbgCIDs.ReadOnly()) cid.Delete();
  };
  dbgCIDs.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { TeclaCID(Key); };
  btnSintomas.OnClick = [this](TComponent&) { btnSintomasClick(); };
  btnModelo_Anamnese.OnClick = [this](TComponent&) { btnModelo_AnamneseClick(); };

  // The place procedures, edited in their grids on the odontogram tab; saved with
  // the sheet, each through its own provider with its numbering, diagnoses and audit.
  TTabSheet* abas[] = {&tsDente, &tsSextante, &tsArcada, &tsOutros};
  // These arrays, the list from Lugares() and the values of TLugarProcedimento must keep one
  // order: tooth, sextant, arch, others. The loop below pairs them by index alone.
  TDBGrid* grades[] = {&dbgProcDente, &dbgProcSextante, &dbgProcArcada, &dbgProcBoca};
  TDataSource* fontes[] = {&dsProDente, &dsProSext, &dsProArca, &dsProBoca};
  std::vector<TClientDataSet*> lugares = Lugares();
  for (int i = 0; i < 4; ++i) {
    // The shared rules for procedure rows are attached before TProcedimentosOdonto takes over the
    // list and its grid.
    v.LigaProcedimentosFicha(*lugares[i]);
    fontes[i]->SetDataSet(lugares[i]);
    grades[i]->SetDataSource(fontes[i]);
    procedimentos_[i] =
        std::make_unique<TProcedimentosOdonto>(*this, *abas[i], *grades[i], *lugares[i], static_cast<TLugarProcedimento>(i));
  }
  // The handler in place after the loop is kept and called first. Replacing it outright would lose
  // whatever it sets on a new row.
  auto novaLinha = cdsProBoca.OnNewRecord;
  cdsProBoca.OnNewRecord = [novaLinha](TDataSet& ds) {
    if (novaLinha) novaLinha(ds);
    ds.FieldByName("FLG_BOCA").SetAsString("S");
  };

  // Plan: the document tabs and the summary they make.
  documentos_ = std::make_unique<TAbasDocumentos>(
      *this, pgcPlano, [this] { return cbImprimir_Direto.Checked(); }, [this] { MontaCondutaAutomatica(); },
      std::vector<TTipoDocumento>{TTipoDocumento::Orientacoes});
  // The summary is rebuilt from the lists and would overwrite anything typed, so its text reaches
  // the plan through the three buttons or, when the plan is blank, at saving.
  mmCondutaAuto.SetReadOnly(true);
  // The numbers 0, 1 and 2 are cast to TUsoConduta in UsaConduta, so they have to match that
  // type's order.
  btnCondutaAtribuir.OnClick = [this](TComponent&) { UsaConduta(0); };
  btnCondutaCompletarAbaixo.OnClick = [this](TComponent&) { UsaConduta(1); };
  btnCondutaCompletarAcima.OnClick = [this](TComponent&) { UsaConduta(2); };

  // The odontogram is built into pnOdonto, which the layout has already created; its data come
  // later, with Carrega.
  odontograma_ = std::make_unique<TAbaOdontograma>(*this, pnOdonto, datado_);

  // The helper works directly on the shared sheet, diagnoses and e-SUS datasets, so copying an
  // earlier sheet changes what a later save stores.
  repeticao_ = std::make_unique<TRepeticaoConsulta>(
      TDadosRepeticao{.Ficha = &v.cdsPos, .CIDs = &v.cdsCIDFic, .ESUS = &v.cdsESUS, .Odonto = true});
  // Called after an earlier sheet's values are copied. All four strips get the counter and date,
  // since they share one history dataset, and the unbound type box is set to what was copied.
  repeticao_->AposCopia = [this] {
    TClientDataSet& h = repeticao_->cdsHistorico;
    for (TFaixa& f : faixas_) {
      f.registro->SetCaption(repeticao_->Contador());
      f.data->SetCaption(TemRegistros(h) ? FormatDateTime("dd/mm/yyyy", h.FieldByName("DATA").AsDateTime()) : "");
    }
    cbTipoConsulta.SetItemIndex(TextoCampo(dmVel().cdsPos, "FLG_TIPO_CONSULTA") == "U" ? 1 : 0);
  };
  // Needs repeticao_, which the strips' handlers use, and the section panels from the layout.
  MontaFaixas();
  for (int s = 1; s <= 4; ++s) {
    TButton* b = Find<TButton>(std::string("btn") + kSecao[s]);
    // s is captured by value, so every button keeps the section it was created for.
    b->OnClick = [this, s](TComponent&) { AlternaSecao(s); };
  }

  btnHistorico.OnClick = [this](TComponent&) { btnHistoricoClick(); };
  btnTriagem.OnClick = [this](TComponent&) { btnTriagemClick(); };
  btnOdontograma.OnClick = [this](TComponent&) { btnOdontogramaClick(); };
  btnConsulta.OnClick = [this](TComponent&) { btnConsultaClick(); };
  btnESUS.OnClick = [this](TComponent&) { btnESUSClick(); };
  btnValidar_ESUS.OnClick = [this](TComponent&) { btnValidar_ESUSClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  // Both save buttons run the same handler, and so do the two print and the two cancel buttons
  // below.
  btnSalvar_Consulta.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnImprimir_FA.OnClick = [this](TComponent&) { btnImprimir_FAClick(); };
  btnImprimir_FA_Odonto.OnClick = [this](TComponent&) { btnImprimir_FAClick(); };
  btnConcluir.OnClick = [this](TComponent&) { btnConcluirClick(); };
  btnSair.OnClick = [this](TComponent&) { btnSairClick(); };
  btnCancelar_Consulta.OnClick = [this](TComponent&) { btnCancelar_ConsultaClick(); };
  btnCancelar_Odonto.OnClick = [this](TComponent&) { btnCancelar_ConsultaClick(); };
  OnShow = Handler(this, &TfrmConsulta_Odonto::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
}

// Per section: "Ver histórico", "Limpar dados" and the strip to browse the
// patient's earlier sheets, confirm or undo.
void TfrmConsulta_Odonto::MontaFaixas() {
  // Sections count from 1 to match kSecao, kAltura and TSecaoRepeticao, while faixas_ counts from
  // 0; hence the s - 1 throughout this class.
  for (int s = 1; s <= 4; ++s) {
    const std::string n = kSecao[s];
    TPanel& secao = *Find<TPanel>("pn" + n);
    TFaixa& f = faixas_[s - 1];
    // The strip is 826 wide, which leaves 214 of the section's width free. Only the assessment,
    // section 3, passes a name of its own for the undo button: "abAvaliacao_Desfazer".
    f = CriaFaixaHistorico(*this, secao, n, {.largura = kL - 214, .desfazer = s == 3 ? "ab" + n + "_Desfazer" : ""});
    TButton &anterior = *f.anterior, &proximo = *f.proximo, &ok = *f.ok, &desfazer = *f.desfazer;
    f.historico->OnClick = [this, s](TComponent&) { VerHistorico(s); };
    f.limpar->OnClick = [this, s](TComponent&) { LimpaSecao(s); };
    anterior.OnClick = [this, s](TComponent&) { MoveHistorico(s, -1); };
    proximo.OnClick = [this, s](TComponent&) { MoveHistorico(s, 1); };
    ok.OnClick = [this, s](TComponent&) { ConfirmaSecao(s); };
    desfazer.OnClick = [this, s](TComponent&) { DesfazSecao(s); };
    f.meus->OnClick = [this](TComponent&) {
      // The section being browsed is taken from the history dataset's Tag, not from the strip
      // clicked. A Tag outside 1 to 4 means no section is being browsed, and the click does
      // nothing.
      const int secao = repeticao_->cdsHistorico.Tag;
      if (secao < 1 || secao > 4) return;
      repeticao_->Fecha();
      // The number is written back after Fecha, so that Abre starts with the section known
      // whatever closing did to the Tag.
      repeticao_->cdsHistorico.Tag = secao;
      // When the narrowed or widened search finds nothing, there is nothing to browse and the
      // strip is hidden.
      if (!repeticao_->Abre(static_cast<TSecaoRepeticao>(secao), faixas_[secao - 1].meus->Checked()))
        faixas_[secao - 1].painel->SetVisible(false);
    };
  }
}

// Reads the state of the shared sheet and not a flag of the form, so it stays right after a post
// or cancel made elsewhere.
bool TfrmConsulta_Odonto::Editando() { return EmEdicao(dmVel().cdsPos); }

// --- opening

void TfrmConsulta_Odonto::UniFormShow() {
  Tdm& d = dm();
  // The opening's reads share one attachment and one transaction.
  TReadBatch leituras(d.Conexao);
  ConfiguraFormulario(*this, {}, true);
  const int u = UsuarioAtualSessao();
  // One set of preferences is loaded at a time. The user's is released before the unit's billing
  // settings are loaded further down.
  d.CarregaPreferencias(u, "CONSULTA");
  cbImprimir_Direto.SetChecked(d.GetPreferencia("IMPRIME_DIRETO", "FALSE") == "TRUE");
  // The preference counts only on the dated form; on the other one the box starts unticked
  // whatever is stored.
  cbImprimir.SetChecked(datado_ && Utf8Upper(d.GetPreferencia("IMPRIMIR_FA", "FALSE")) == "TRUE");
  d.FechaPreferencias();
  CopiaConsulta(dmLista().cdsLisRis, TRisco.Get_SQL(0) + " WHERE FLG_ATIVO = 'S'", {});
  // All sections open expanded. Tag 0 means expanded and 1 collapsed, and it must agree with the
  // height, as AlternaSecao looks at the Tag alone.
  for (int s = 1; s <= 4; ++s) {
    Find<TPanel>(std::string("pn") + kSecao[s])->SetHeight(kAltura[s]);
    Find<TPanel>(std::string("pn") + kSecao[s])->Tag = 0;
  }
  pgcConsulta.SetActivePage(&tsOdontograma);
  // The form lives for the session: the e-SUS frame of the sheet before is not this one's.
  TfraConsulta_Clinica_ESUS::Libera(*this, fmeESUS_Consulta);

  TClientDataSet& g = LeConsulta(TDadosMunicipios.Get_SQL(1), {});
  // A missing settings row counts as "no", so nothing is made compulsory without one.
  auto flag = [&](const char* c) { return !g.IsEmpty() && TextoCampo(g, c) == "S"; };
  // The four rules are copied into members before the dataset is closed; Estado hands them to the
  // checks later.
  Bloquear_Anamnese = flag("FLG_CODO_FORCA_ANAMNESE");
  Bloquear_Conduta = flag("FLG_CODO_FORCA_CONDUTA");
  Bloquear_CID = flag("FLG_CODO_FORCA_CID");
  Bloquear_ESUS = flag("FLG_CGER_ESUS");
  g.Close();
  TClientDataSet& p = LeConsulta(TCadproced.Get_SQL(2), {{"CD_PROCED", Variant("0301100250")}});
  // Whether the procedure is registered at all. Without it vFat_APS stays false, even with its
  // preference set to TRUE.
  Existe_APS = !p.IsEmpty();
  p.Close();
  // The unit's billing settings, the same for every user of the unit.
  d.CarregaPreferencias(UnidadeAtualSessao(), "FAT_ODONTO_CONSULTAS");
  // Case and blanks around the stored text do not matter, and a preference that was not saved
  // counts as TRUE.
  vFat_Sinais = Utf8Upper(Trim(d.GetPreferencia("Sinais_Vitais", "TRUE"))) == "TRUE";
  vFat_APS = Existe_APS && Utf8Upper(Trim(d.GetPreferencia("Sinais_APS", "TRUE"))) == "TRUE";
  vEspec_Padrao = Trim(d.GetPreferencia("Espec_Padrao", "090"));
  d.FechaPreferencias();
  // The unit can lift the e-SUS requirement read above but cannot introduce it. The line must come
  // after Bloquear_ESUS is first set.
  if (TextoCampo(d.cdsUA, "FLG_EXPORTA_ESUS_CDS") == "N") Bloquear_ESUS = false;
  // Placed after the rules and preferences, so that everything the load triggers already finds
  // this unit's settings.
  CarregaConsulta();
  pgcProcedimentos.SetActivePage(&tsDente);
  AjustaBotoes(&btnOdontograma);
  odontograma_->Foca();
}

// Opens the sheet's procedures five times: once as the whole list in cdsProFic and once for each
// kind of place. Saving, deleting and counting have to allow for a row being present in two of
// these datasets.
void TfrmConsulta_Odonto::CarregaLugares() {
  const int unidade = UnidadeAtualSessao();
  TdmVel& v = dmVel();
  AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  // The query numbers, tab captions and providers below follow the order of Lugares(); a row out
  // of step would load one place's procedures into another's grid.
  int tipo[] = {10, 11, 12, 15};
  const char* rotulo[] = {"por Dente (", "por Sextante (", "por Arcada (", "Outros ("};
  TTabSheet* aba[] = {&tsDente, &tsSextante, &tsArcada, &tsOutros};
  TDataSetProvider* provedor[] = {&v.dspProDente, &v.dspProSext, &v.dspProArca, &v.dspProBoca};
  int i = 0;
  for (TClientDataSet* l : Lugares()) {
    // The provider is chosen before the list is opened, because both the reading and the later
    // saving pass through it.
    l->SetProvider(provedor[i]);
    AbreConsulta(*l, TProcedficha.Get_SQL(tipo[i]), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
    // The caption carries the number of rows, such as "por Dente (3)". It is not updated by later
    // typing, only when the lists are loaded or defaults are added.
    aba[i]->SetCaption(rotulo[i] + std::to_string(l->RecordCount()) + ")");
    ++i;
  }
}

// Opens everything that belongs to the sheet and leaves it in edit. The steps build on each other:
// the sheet gives the patient, the patient gives factors, alerts and earlier sheets, and the
// procedure lists must be there before defaults are considered. An exception at any point ends in
// the handler at the bottom.
void TfrmConsulta_Odonto::CarregaConsulta() {
  TdmVel& v = dmVel();
  TdmConsulta& c = dmConsulta();
  TClientDataSet& pos = v.cdsPos;
  const int unidade = UnidadeAtualSessao();
  ErroCarga = false;
  // An earlier failed load may have switched these off on this same form.
  for (TButton* b : {&btnSalvar, &btnConcluir, &btnImprimir_FA, &btnImprimir_FA_Odonto}) b->SetEnabled(true);
  try {
    AbreConsulta(pos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
    // Thrown to be caught below, so that a sheet not found is reported and locked like any other
    // failure.
    if (pos.IsEmpty()) throw Exception("Ficha de atendimento " + std::to_string(NFICHA) + " não encontrada.");
    // A sheet marked "X" offers no e-SUS tab. Estado passes the button's visibility on to the
    // checks, so hiding it has an effect beyond the screen.
    btnESUS.SetVisible(TextoCampo(pos, "FLG_FICHA_ESUS") != "X");
    const Variant paciente = pos.FieldByName("NMATRICULA").Value();
    v.AbreESUS(unidade, NFICHA);
    // The factors must be loaded before MostraFatores, which decides from their values which boxes
    // appear.
    CopiaConsulta(cdsFatores, kSqlFatores, {{"NMATRICULA", paciente}});
    MostraFatores();
    // Opened as an updatable dataset, unlike the copies around it, because GravaFicha writes
    // changed alerts back to the patient.
    AbreConsulta(c.cdsAlertas, kSqlAlertas, {{"NMATRICULA", paciente}});
    lbFicha.SetCaption(".: Ficha: " + TextoCampo(pos, "NFICHA"));
    lbAbertura.SetCaption("Abertura: " +
                          (pos.FieldByName("DATA").IsNull()
                               ? std::string()
                               : FormatDateTime("dd/mm/yyyy", pos.FieldByName("DATA").AsDateTime())) +
                          " " + TextoCampo(pos, "HORA"));
    lbConvenio.SetCaption("Convênio: " + TextoCampo(pos, "CONVENIO"));
    lbPaciente.SetCaption(TextoCampo(pos, "NMATRICULA") + " - " + TextoCampo(pos, "PACIENTE"));

    // The previous sheet beside the vital signs: the origin sheet, or the latest triaged one.
    lbFichaOrigem.SetVisible(!TextoCampo(pos, "NFICHA_ANTERIOR").empty());
    // Without an origin sheet, the comparison comes from a search by patient, date, unit and
    // number; otherwise the origin sheet itself is read.
    if (TextoCampo(pos, "NFICHA_ANTERIOR").empty()) {
      CopiaConsulta(c.cdsAnterior, TFichaatendimento.Get_SQL(16),
                    {{"NMATRICULA", paciente},
                     {"DATA", pos.FieldByName("DATA").Value()},
                     {"CD_UNIDADE", unidade},
                     {"NFICHA", NFICHA}});
    } else {
      lbFichaOrigem.SetCaption("Ficha de Origem: " + TextoCampo(pos, "NFICHA_ANTERIOR"));
      CopiaConsulta(c.cdsAnterior, TFichaatendimento.Get_SQL(2),
                    {{"CD_UNIDADE", unidade}, {"NFICHA", pos.FieldByName("NFICHA_ANTERIOR").Value()}});
      // Four fields are carried over from the origin sheet, and just where this one is null. Text
      // already entered here is kept, also when the sheet is opened a second time.
      pos.Edit();
      if (TemRegistros(c.cdsAnterior))
        for (const char* campo : {"FLG_TIPO_CONSULTA", "CD_SIA_S", "RECEITA", "CONDUTA_TRIAGEM"})
          if (pos.FieldByName(campo).IsNull()) pos.FieldByName(campo).SetValue(c.cdsAnterior.FieldByName(campo).Value());
    }
    // Needs cdsAnterior filled by one of the two branches above.
    MostraSinais();

    // Before the odontogram, which is loaded after the lists, and before ProcedimentosPadrao,
    // which looks at cdsProFic to see whether the sheet has procedures.
    CarregaLugares();
    AbreConsulta(v.cdsCIDFic, TCidficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
    odontograma_->Carrega();
    AbreTriagem();
    CopiaConsulta(cdspaciente, TCadsocial.Get_SQL(25),
                  {{"CD_UNIDADE", Variant(std::to_string(unidade))}, {"NMATRICULA", paciente}});

    // Earlier texts to bring back: a concluded sheet of an allowed specialty.
    TClientDataSet& h = LeConsulta(TFichaatendimento.Get_SQL(35), {{"NMATRICULA", paciente},
                                                                   {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()},
                                                                   {"CD_UNIDADE", unidade},
                                                                   {"NFICHA", NFICHA}});
    // Decides for the whole form whether the history and clear buttons are offered; the later show
    // and hide steps combine it with their own condition.
    Tem_Historico = !h.IsEmpty();
    h.Close();
    // Drops what was kept for undoing on the sheet before, which must not be restored into this
    // one.
    repeticao_->Reinicia();
    for (TFaixa& f : faixas_) {
      f.historico->SetVisible(Tem_Historico);
      f.limpar->SetVisible(Tem_Historico);
      f.painel->SetVisible(false);
    }
    // Unlocks what browsing may have left disabled when the form was last used. Number 5 stands
    // for the triage frame and does nothing while there is none.
    for (int s = 1; s <= 5; ++s) HabilitaSecao(s, true);

    // The question depends on sex and on the birth date seen from the day of the sheet; a sheet
    // without a date is judged by today's.
    const bool gestante = PerguntaGestante(TextoCampo(pos, "SEXO"),
                                           pos.FieldByName("DATANASCIMENTO").IsNull()
                                               ? std::nullopt
                                               : std::optional<TDateTime>(pos.FieldByName("DATANASCIMENTO").AsDateTime()),
                                           pos.FieldByName("DATA").IsNull() ? Date() : pos.FieldByName("DATA").AsDateTime());
    lbGestante.SetVisible(gestante);
    dbcFLG_GESTANTE.SetVisible(gestante);
    // The growth chart is offered up to the age of 18; at 19, or with no age on the sheet, the
    // button is hidden.
    sbGrafico_.SetVisible(!pos.FieldByName("IDADE").IsNull() && pos.FieldByName("IDADE").AsInteger() < 19);

    // The defaults are looked up by the professional the sheet was stored with, as CD_MEDICO is
    // changed further down.
    ProcedimentosPadrao();
    lb_Idade_Completa.SetCaption(
        TemRegistros(cdspaciente) && !cdspaciente.FieldByName("DATANASCIMENTO").IsNull()
            ? IdadeDetalhada(FormatDateTime("dd/mm/yyyy", Date()),
                             FormatDateTime("dd/mm/yyyy", cdspaciente.FieldByName("DATANASCIMENTO").AsDateTime()))
            : std::string());

    // The document tabs are refreshed before the summary, which is composed from their lists.
    documentos_->AtualizaTodas();
    MontaCondutaAutomatica();
    pgcPlano.SetActivePage(Find<TTabSheet>("tsPReceitas"));

    // The assignments that follow need the sheet in edit; the branch for an origin sheet may
    // already have put it there.
    if (!Editando()) pos.Edit();
    // The sheet passes to the user's professional; a user without one leaves it.
    const std::string medico = Trim(uMM().Us_Usuario_medico);
    // Written only when different, so opening one's own sheet does not mark this field as changed.
    if (!medico.empty() && TextoCampo(pos, "CD_MEDICO") != medico) pos.FieldByName("CD_MEDICO").SetAsString(medico);
    pos.FieldByName("HR_ABRIU_CONSULTA").SetAsDateTime(Now());
    // A blank assessment starts from the template of the professional and specialty. It is read
    // after CD_MEDICO was settled, so the template is that of the professional now responsible.
    if (TextoCampo(pos, "DESCEXCLI").empty()) {
      TClientDataSet& l = LeConsulta(TUnidade_prof_espec.Get_SQL(5), {{"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                                                                      {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()}});
      const std::string padrao = l.IsEmpty() ? std::string() : TextoCampo(l, "DESCEXCLI");
      l.Close();
      if (!padrao.empty()) pos.FieldByName("DESCEXCLI").SetAsString(padrao);
    }
    cbTipoConsulta.SetItemIndex(TextoCampo(pos, "FLG_TIPO_CONSULTA") == "U" ? 1 : 0);
  } catch (const std::exception& e) {
    // Nothing may be saved from a half-read sheet.
    ErroCarga = true;
    Mensagem(std::string("Impossível abrir consulta!\r\r") + e.what(), 1);
    // Drops the row in edit before the save, conclude and print buttons go off. The exit button
    // stays on, and with ErroCarga set it just closes the form.
    btnCancelar_ConsultaClick();
    for (TButton* b : {&btnSalvar, &btnConcluir, &btnImprimir_FA, &btnImprimir_FA_Odonto}) b->SetEnabled(false);
  }
}

// The professional's default procedures of the unit and specialty, each to the
// place its dental rule names; only for a sheet without procedures and without a
// health plan. Their posting rules are reduced (Tag 1); what they refuse is dropped.
void TfrmConsulta_Odonto::ProcedimentosPadrao() {
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  // A null or 0 in TIPO_CIH means no health plan; any other number ends the method here.
  if (!pos.FieldByName("TIPO_CIH").IsNull() && pos.FieldByName("TIPO_CIH").AsInteger() != 0) return;
  // Any stored procedure is enough to leave the sheet alone, which also keeps the defaults from
  // being added again when it is reopened after a save.
  if (!v.cdsProFic.IsEmpty()) return;
  TClientDataSet& pad = dmConsulta().cdsProPad;
  CopiaConsulta(pad, TMedico_proced.Get_SQL(5),
                {{"CD_UNIDADE", UnidadeAtualSessao()},
                 {"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                 {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()}});
  std::vector<TClientDataSet*> lugares = Lugares();
  for (pad.First(); !pad.Eof(); pad.Next()) {
    const TRegraOdonto r{.Permanente = TextoCampo(pad, "FLG_PERMANENTE") == "S",
                         .Deciduo = TextoCampo(pad, "FLG_DECIDUO") == "S",
                         .Sextante = TextoCampo(pad, "FLG_SEXTANTE") == "S",
                         .Arcada = TextoCampo(pad, "FLG_ARCADA") == "S",
                         .Boca = TextoCampo(pad, "FLG_BOCA") == "S"};
    // LugarDoPadrao turns the rule's flags into a place, whose number is the index into Lugares().
    TClientDataSet& l = *lugares[static_cast<int>(LugarDoPadrao(r))];
    // Raised around the append and lowered after it on both paths, so that a refused default does
    // not leave the reduced rules on for the rows the user types.
    l.Tag = 1;
    try {
      l.Append();
      for (const char* campo : {"CD_PROCED", "CD_SERVICO", "CD_CLASS"})
        l.FieldByName(campo).SetAsString(TextoCampo(pad, campo));
      l.Post();
    } catch (const std::exception&) {
      // Clears the refused row, so the list is back in browse for the next default.
      Cancela(l);
    }
    l.Tag = 0;
  }
  pad.Close();
  const char* rotulo[] = {"por Dente (", "por Sextante (", "por Arcada (", "Outros ("};
  TTabSheet* aba[] = {&tsDente, &tsSextante, &tsArcada, &tsOutros};
  // The captions written by CarregaLugares do not count the rows just added, so they are written
  // again.
  for (int i = 0; i < 4; ++i) aba[i]->SetCaption(rotulo[i] + std::to_string(lugares[i]->RecordCount()) + ")");
}

// Shows just the factors the patient has. Checked follows the current row of cdsFatores, so this
// must run after every reading of it; with no row, all boxes are hidden and the group says
// "Nenhum".
void TfrmConsulta_Odonto::MostraFatores() {
  int presentes = 0;
  for (TDBCheckBox* k : {&dbkDEF_MENTAL, &dbkSMENTAL, &dbkHIPERTENSO, &dbkINSULINA, &dbkDIABETICO, &dbkDEF_AUDITIVA,
                         &dbkGESTANTE, &dbkAUTISTA, &dbkESUS_MORADOR_RUA}) {
    const bool tem = TemRegistros(cdsFatores) && k->Checked();
    k->SetVisible(tem);
    // A bool adds as 0 or 1, so presentes ends as the number of factors shown.
    presentes += tem;
  }
  gbFatores.SetCaption(presentes == 0 ? "Nenhum" : "");
}

void TfrmConsulta_Odonto::MostraSinais() { MostraValoresAnteriores(sinais_, dmConsulta().cdsAnterior); }

void TfrmConsulta_Odonto::sbAtualizarClick() {
  // The same query as at the load, so the boxes find all their columns again. MostraFatores must
  // follow, because a factor may have appeared or gone.
  AtualizaFatores(cdsFatores, kSqlFatores);
  MostraFatores();
}

// Leaves the shared datasets closed for the next screen that uses them. Nothing is saved here
// except a preference: rows still being typed are cancelled.
void TfrmConsulta_Odonto::UniFormClose() {
  Tdm& d = dm();
  const int u = UsuarioAtualSessao();
  d.CarregaPreferencias(u, "CONSULTA");
  // Direct printing is remembered for the user at closing; the choice to print at the end is not
  // written back.
  d.SetPreferencia("IMPRIME_DIRETO", cbImprimir_Direto.Checked() ? "TRUE" : "FALSE", "CONSULTA", u);
  d.GravaPreferencias();
  repeticao_->Reinicia();
  // The triage frame goes before the datasets it edits, cdsTri and cdsEnf, are closed.
  LiberaTriagem();
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsPos, &v.cdsProFic, &v.cdsESUS, &v.cdsEnf, &v.cdsCIDFic, &v.cdsTri, &cdsProDente,
                            &cdsProSext, &cdsProArca, &cdsProBoca}) {
    Cancela(*c);
    c->Close();
  }
}

// --- plan summary

void TfrmConsulta_Odonto::MontaCondutaAutomatica() {
  // The lists are gathered as for any consultation and then adapted: guidance is taken out and the
  // dental switch set, both before the text is composed.
  TListasConduta l = ListasDaConsulta();
  l.Orientacoes = nullptr;
  l.Odonto = true;
  mmCondutaAuto.SetText(MontaTextoConduta(l));
}

// Writes to the sheet's field and not to the memo, so the bound memo shows the result and a save
// includes it. A null plan is treated as empty text. Without a sheet the click does nothing.
void TfrmConsulta_Odonto::UsaConduta(int Uso) {
  TClientDataSet& pos = dmVel().cdsPos;
  if (!TemRegistros(pos)) return;
  if (!EmEdicao(pos)) pos.Edit();
  TField& plano = pos.FieldByName("CONDUTA");
  plano.SetAsString(
      AplicaConduta(static_cast<TUsoConduta>(Uso), plano.IsNull() ? std::string() : plano.AsString(), mmCondutaAuto.Text()));
}

// --- sections

void TfrmConsulta_Odonto::AlternaSecao(int s) {
  // For example, a click on the objective with Tag 0 sets Tag 1 and height 30; the next one
  // restores Tag 0 and height 285.
  TPanel& p = *Find<TPanel>(std::string("pn") + kSecao[s]);
  const bool expandir = p.Tag != 0;
  p.Tag = expandir ? 0 : 1;
  p.SetHeight(expandir ? kAltura[s] : kAltRecolhida);
  // A collapsed section shows only its title, so its two buttons are hidden with it, and they
  // return only if there is history.
  faixas_[s - 1].historico->SetVisible(expandir && Tem_Historico);
  faixas_[s - 1].limpar->SetVisible(expandir && Tem_Historico);
}

// Locks or frees the controls that a section's history copy would overwrite. Sections 1 to 4 are
// those on the screen; 5 is the triage frame, which may not exist, in which case the list stays
// empty.
void TfrmConsulta_Odonto::HabilitaSecao(int s, bool h) {
  std::vector<TControl*> c;
  switch (s) {
    case 1: c = {&cbTipoConsulta, &dbeCD_SIA_S, &btnBusca_CIAP_S, &dbeDE_CIAP_S, &dbmSUBJETIVO}; break;
    case 2: c = {&dbmOBJETIVO}; break;
    case 3: c = {&dbmAVALIACAO, &dbgCIDs}; break;
    case 4:
      c = {&pgcPlano,
           &dbmPLANO,
           &mmCondutaAuto,
           &btnCondutaAtribuir,
           &btnCondutaCompletarAbaixo,
           &btnCondutaCompletarAcima,
           &dbxFLG_COND_ALTA,
           &dbxFLG_COND_TRAT_CONC};
      break;
    case 5:
      if (FRConsultaClinicaTriagem_ODT) c = {FRConsultaClinicaTriagem_ODT};
      break;
    default: break;
  }
  for (TControl* x : c) x->SetEnabled(h);
  // Disabling the grid is not enough: the diagnosis buttons and keys look at ReadOnly before they
  // change the list.
  if (s == 3) dbgCIDs.SetReadOnly(!h);
}

// Starts browsing earlier sheets in a section: the current values are kept aside first, then an
// earlier sheet is opened over them and the controls are locked. ConfirmaSecao accepts what is
// shown, DesfazSecao brings the kept values back.
void TfrmConsulta_Odonto::VerHistorico(int s) {
  TPanel& p = *Find<TPanel>(std::string("pn") + kSecao[s]);
  // Marking the section as collapsed makes the toggle below expand it, whatever state it was in.
  p.Tag = 1;
  AlternaSecao(s);
  faixas_[s - 1].meus->SetChecked(false);
  // Leaving the bound field hands its typed text to the sheet, so that Guarda keeps the latest
  // wording.
  edFoco.SetFocus();
  const auto secao = static_cast<TSecaoRepeticao>(s);
  // Must precede Abre, after which the sheet may already hold an earlier sheet's values and the
  // originals could not be recovered.
  repeticao_->Guarda(secao);
  const bool tem = repeticao_->Abre(secao, false);
  faixas_[s - 1].painel->SetVisible(tem);
  // The strip stands where the section's two buttons were.
  faixas_[s - 1].historico->SetVisible(!tem && Tem_Historico);
  faixas_[s - 1].limpar->SetVisible(!tem && Tem_Historico);
  // Locked only if something was found; with no earlier sheet the section stays open for typing.
  HabilitaSecao(s, !tem);
  // The subjective section carries the triage values with it, so these are kept for undoing and
  // locked as well.
  if (s == 1 && tem) {
    repeticao_->Guarda(srTriagem);
    HabilitaSecao(5, false);
  }
}

// The copy reports back through AposCopia, which refreshes counter, date and consultation type;
// nothing is left to do here.
void TfrmConsulta_Odonto::MoveHistorico(int s, int Passo) { repeticao_->Move(static_cast<TSecaoRepeticao>(s), Passo); }

// Ends browsing with the values now on the sheet. DesfazSecao also finishes here, after restoring,
// so this must stay free of anything that assumes the copy was accepted.
void TfrmConsulta_Odonto::ConfirmaSecao(int s) {
  faixas_[s - 1].painel->SetVisible(false);
  faixas_[s - 1].historico->SetVisible(Tem_Historico);
  faixas_[s - 1].limpar->SetVisible(Tem_Historico);
  HabilitaSecao(s, true);
  // The triage values come back with the subjective section they were locked with.
  if (s == 1) HabilitaSecao(5, true);
  // Comes after HabilitaSecao, since a disabled control cannot take the focus.
  switch (s) {
    case 1: cbTipoConsulta.SetFocus(); break;
    case 2: dbmOBJETIVO.SetFocus(); break;
    case 3: dbmAVALIACAO.SetFocus(); break;
    default: dbmPLANO.SetFocus(); break;
  }
}

void TfrmConsulta_Odonto::DesfazSecao(int s) {
  repeticao_->Restaura(static_cast<TSecaoRepeticao>(s));
  // Restores the second group that VerHistorico set aside for the subjective section.
  if (s == 1) repeticao_->Restaura(srTriagem);
  // The restored type has to be put into the unbound box by hand.
  cbTipoConsulta.SetItemIndex(TextoCampo(dmVel().cdsPos, "FLG_TIPO_CONSULTA") == "U" ? 1 : 0);
  ConfirmaSecao(s);
}

void TfrmConsulta_Odonto::LimpaSecao(int s) {
  repeticao_->Limpa(static_cast<TSecaoRepeticao>(s));
  // The sheet's type was cleared with the section, and -1 shows the unbound box without a choice.
  if (s == 1) cbTipoConsulta.SetItemIndex(-1);
}

// --- diagnoses

void TfrmConsulta_Odonto::CIDIncluir(bool pesquisar) {
  // Refuses to work on a closed list or while the grid is read-only, so history browsing cannot be
  // disturbed by buttons or keys.
  TdmVel& v = dmVel();
  TClientDataSet& cid = v.cdsCIDFic;
  if (!cid.Active() || dbgCIDs.ReadOnly()) return;
  if (!pesquisar) {
    // An empty row is opened for typing the code in the grid; it is posted later, by a key or by a
    // save.
    cid.Append();
    return;
  }
  // The search fills the row the cursor is on: a row in edit is used as it is, an empty list gets
  // a new row, and otherwise the current diagnosis is replaced.
  if (!EmEdicao(cid)) {
    if (cid.IsEmpty()) cid.Append();
    else cid.Edit();
  }
  TfrmPesq_CID& p = frmPesq_CID();
  // The search is given the current procedure's code, or blank without one, along with the
  // patient's sex.
  p.Procedimento = TemRegistros(v.cdsProFic) ? TextoCampo(v.cdsProFic, "CD_PROCED") : std::string();
  p.Sexo = TextoCampo(v.cdsPos, "SEXO");
  p.Consultorio = coOdonto;
  if (p.ShowModal() == mrOk && TemRegistros(p.cdsPesquisa)) {
    cid.FieldByName("CD_CID").SetAsString(TextoCampo(p.cdsPesquisa, "CD_CID"));
    try {
      // An EAbort raised by the post ends here and leaves the row open for correction; any other
      // exception goes on to the caller.
      cid.Post();
    } catch (const EAbort&) {
    }
  }
}

// Handles the keys of the diagnosis grid. A key used here is set to 0 so that the grid does not
// act on it again; the default branch returns before that and leaves the key to the grid.
void TfrmConsulta_Odonto::TeclaCID(int& Key) {
  TClientDataSet& cid = dmVel().cdsCIDFic;
  if (dbgCIDs.ReadOnly() || !cid.Active()) return;
  switch (Key) {
    // F1 + 1 is F2, and in the same way F6 and F7 below open the symptoms and the templates.
    case vk::F1 + 1: CIDIncluir(true); break;
    case vk::Insert: CIDIncluir(false); break;
    case vk::Down:
      PostaRegistro(cid);
      // On the last row, Down opens a new one: with three diagnoses and the cursor on the third, a
      // fourth is appended. If the post was refused, the list is not in browse and no row is
      // added.
      if (cid.State() == dsBrowse && cid.RecNo() == cid.RecordCount()) cid.Append();
      break;
    case vk::Up: PostaRegistro(cid); break;
    case vk::Delete:
      if (TemLinhaAtual(cid)) cid.Delete();
      break;
    case vk::F1 + 5: btnSintomasClick(); break;
    case vk::F1 + 6: btnModelo_AnamneseClick(); break;
    default: return;
  }
  Key = 0;
}

// Each symptom chosen becomes a line at the end of the assessment.
void TfrmConsulta_Odonto::btnSintomasClick() {
  // The symptoms come back as one text. Nothing is written if the screen was cancelled, the text
  // is empty or no sheet is open, but the focus returns to the assessment in every case.
  TResultadoTela r = AbreTela(TPedidoTela{"", "frmAtribui_Sintoma", 0}, "Sintomas");
  const Variant sintomas = r.Valor("SINTOMAS");
  TClientDataSet& pos = dmVel().cdsPos;
  if (r.ModalResult == mrOk && !sintomas.IsNull() && !sintomas.AsString().empty() && TemRegistros(pos)) {
    if (!EmEdicao(pos)) pos.Edit();
    TField& a = pos.FieldByName("DESCEXCLI");
    const std::string atual = a.IsNull() ? std::string() : a.AsString();
    // The line break is added only after existing text: "Dor" and "Febre" give two lines, while an
    // empty assessment starts directly with "Febre".
    a.SetAsString(atual + (atual.empty() ? "" : "\r\n") + sintomas.AsString());
  }
  dbmAVALIACAO.SetFocus();
}

void TfrmConsulta_Odonto::btnModelo_AnamneseClick() {
  TClientDataSet& pos = dmVel().cdsPos;
  TPedidoTela p{"", "frmPesq_Anamnese", 0};
  TResultadoTela r = AbreTela(p.Com("CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()), "Modelos de Descrições");
  if (r.ModalResult == mrOk && TemRegistros(pos)) {
    if (!EmEdicao(pos)) pos.Edit();
    // The chosen template replaces the whole assessment, unlike the symptoms, which are added to
    // it.
    pos.FieldByName("DESCEXCLI").SetValue(r.Valor("DESCEXCLI"));
  }
  dbmAVALIACAO.SetFocus();
}

// The list, or a procedure row's diagnosis (read, not posted again).
bool TfrmConsulta_Odonto::TemCID() {
  // Feeds the checks through Estado. The list of diagnoses answers first; only when it is empty
  // are the procedure rows searched, by place and then in the whole list.
  TdmVel& v = dmVel();
  if (TemRegistros(v.cdsCIDFic)) return true;
  std::vector<TClientDataSet*> listas = Lugares();
  listas.push_back(&v.cdsProFic);
  for (TClientDataSet* l : listas) {
    if (!l->Active()) continue;
    bool tem = false;
    // Positions count from 0, and the search stops at the first row with a code.
    for (int i = 0; i < l->RecordCount() && !tem; ++i) l->WithRecord(i, [&] { tem = !TextoCampo(*l, "CD_CID").empty(); });
    if (tem) return true;
  }
  return false;
}

// --- tabs

void TfrmConsulta_Odonto::AjustaBotoes(TButton* Ativo) {
  // The button of the tab in use is disabled and the other four are enabled, so the buttons also
  // show where the user is.
  for (TButton* b : {&btnHistorico, &btnTriagem, &btnOdontograma, &btnConsulta, &btnESUS}) b->SetEnabled(b != Ativo);
}

void TfrmConsulta_Odonto::LiberaTriagem() {
  if (!FRConsultaClinicaTriagem_ODT) return;
  TfraConsulta_Clinica_Triagem* f = FRConsultaClinicaTriagem_ODT;
  // Cleared before the free, because other methods take a pointer that is not null for a usable
  // frame.
  FRConsultaClinicaTriagem_ODT = nullptr;
  Free(f);
}

// What leaving the e-SUS or triage tab saves.
void TfrmConsulta_Odonto::SaiDaAba() {
  // Called before switching to the consultation, odontogram or e-SUS tab, while ActivePage is
  // still the tab being left. It returns nothing: a refused triage save shows in the frame that
  // stays alive, which the consultation and odontogram buttons test.
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  if (pgcConsulta.ActivePage() == &tsESUS) {
    // The silent check may write its mark to the sheet, which therefore has to be in edit first;
    // it is posted right after.
    if (TemRegistros(pos) && !Editando()) pos.Edit();
    VerificaESUSSilencio();
    PostaRegistro(pos);
    PostaRegistro(v.cdsESUS);
    if (fmeESUS_Consulta) PostaRegistro(fmeESUS_Consulta->cdsProcESUS);
    // Saves only if one of the three holds changes, and reads again only after a successful save,
    // so a refusal keeps what was typed.
    if ((TemAlteracoes(pos) || TemAlteracoes(v.cdsESUS) ||
         (fmeESUS_Consulta && TemAlteracoes(fmeESUS_Consulta->cdsProcESUS))) &&
        GravaFicha())
      Recarrega();
  } else if (pgcConsulta.ActivePage() == &tsTriagem) {
    PostaRegistro(v.cdsEnf);
    PostaRegistro(v.cdsTri);
    // Leaves early if the save is refused: the frame remains with its values and the triage tab
    // stays in front.
    if ((TemAlteracoes(v.cdsTri) || TemAlteracoes(v.cdsEnf)) && !GravaTriagem()) return;
    LiberaTriagem();
  }
  // Saving or posting may have ended the edit, and the controls of the other tabs write to the
  // sheet.
  if (TemRegistros(pos) && !Editando()) pos.Edit();
}

void TfrmConsulta_Odonto::btnConsultaClick() {
  SaiDaAba();
  if (FRConsultaClinicaTriagem_ODT && pgcConsulta.ActivePage() == &tsTriagem) return;  // the triage asks its professional
  pgcConsulta.SetActivePage(&tsConsulta);
  AjustaBotoes(&btnConsulta);
  btnImprimir_FA.SetEnabled(!ErroCarga);  // off while the triage tab was in use
  dbeCD_SIA_S.SetFocus();
}

void TfrmConsulta_Odonto::btnOdontogramaClick() {
  SaiDaAba();
  if (FRConsultaClinicaTriagem_ODT && pgcConsulta.ActivePage() == &tsTriagem) return;
  pgcConsulta.SetActivePage(&tsOdontograma);
  // Returning to the odontogram starts at the procedures by tooth, as the first opening does.
  pgcProcedimentos.SetActivePage(&tsDente);
  AjustaBotoes(&btnOdontograma);
  btnImprimir_FA.SetEnabled(!ErroCarga);
  odontograma_->Foca();
}

// The patient's history: a new frame, and the attendance history of the specialty.
void TfrmConsulta_Odonto::btnHistoricoClick() {
  // The progress notice is taken down on every way out: before an EAbort is passed on, and at the
  // end both after success and after the message.
  MostraProgresso(this, true, "Aguarde... Gerando arquivo!", 0, 0);
  try {
    TClientDataSet& pos = dmVel().cdsPos;
    TfraConsulta_Clinica_Historico::Monta(*this, FRConsultaClinicaHistorico, "FRConsultaClinicaHistorico", tsHistorico,
                                          TemRegistros(pos) ? pos.FieldByName("NMATRICULA").AsLargeInt() : 0, "Odonto",
                                          TextoCampo(pos, "CD_ESPEC"));
    btnConsulta.SetEnabled(true);
    btnESUS.SetEnabled(true);
    btnHistorico.SetEnabled(false);
    // Switched after the frame has been built, so a failure leaves the user on the tab where the
    // button was pressed.
    pgcConsulta.SetActivePage(&tsHistorico);
  } catch (const EAbort&) {
    MostraProgresso(this, false, "", 0, 0);
    throw;
  } catch (const std::exception&) {
    Mensagem("Código de paciente inválido!", 1);
  }
  MostraProgresso(this, false, "", 0, 0);
}

void TfrmConsulta_Odonto::btnTriagemClick() {
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TClientDataSet& tri = v.cdsTri;
  try {
    pgcConsulta.SetActivePage(&tsTriagem);
    AjustaBotoes(&btnTriagem);
    btnSalvar.SetEnabled(!ErroCarga);
    btnImprimir_FA.SetEnabled(false);
    // The sheet's own changes are stored before triage begins, because cdsTri is a second copy of
    // the same row. Recarrega then reads that copy again when nothing is pending in it, so both
    // start from the stored values.
    PostaRegistro(pos);
    if (TemAlteracoes(pos) && GravaFicha()) Recarrega();
    if (!tri.Active()) return;
    // Chart and pregnancy settings are taken from what the load made visible, so both screens
    // follow the same age and sex rules. No default professional is given: a user without one has
    // to name it.
    MontaQuadroTriagem(*this, "FRConsultaClinicaTriagem_ODT", tsTriagem, FRConsultaClinicaTriagem_ODT,
                       {.Sinais = vFat_Sinais,
                        .APS = vFat_APS,
                        .EspecPadrao = vEspec_Padrao,
                        .Grafico = sbGrafico_.Visible(),
                        .Gestante = dbcFLG_GESTANTE.Visible(),
                        .ProfissionalPadrao = {}});
    // Posting above ended the sheet's edit, and the other tabs expect it open for typing.
    if (TemRegistros(pos) && !Editando()) pos.Edit();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
}

// The second copy of the sheet that the triage frame edits, and the production rows.
void TfrmConsulta_Odonto::AbreTriagem() {
  // cdsTri is opened with the same query as cdsPos, so two datasets hold one row. Pending triage
  // values sit in cdsTri and must not be read over; Recarrega tests for that before calling this.
  TdmVel& v = dmVel();
  const int unidade = UnidadeAtualSessao();
  AbreConsulta(v.cdsTri, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  // Set before cdsEnf is opened, so that the rows are handled under this origin from the start.
  v.OrigemEnf = 'C';
  AbreConsulta(v.cdsEnf, TProducao.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
}

// The triage copy and the production rows, in the attendance's one transaction.
bool TfrmConsulta_Odonto::GravaTriagem() {
  // With no frame or no copy open there is nothing to store, which counts as success.
  if (!FRConsultaClinicaTriagem_ODT || !dmVel().cdsTri.Active()) return true;
  if (!GravaFicha()) return false;
  Recarrega();
  return true;
}

// Pending triage values are stored only under the triage's rules, whichever save
// takes them: its professional named, its conclusion time, the performing
// professional. False when it names no professional (told, its tab shown): the
// save stops with every value kept.
bool TfrmConsulta_Odonto::RegrasTriagem() {
  // Called at the head of GravaFicha, before the sheet is posted. It settles the triage copy
  // completely: pending rows posted, rules checked, times and professional filled in.
  TdmVel& v = dmVel();
  TClientDataSet& tri = v.cdsTri;
  if (!FRConsultaClinicaTriagem_ODT || !tri.Active()) return true;
  // A refused automatic row takes the triage's professional and specialty first.
  if (!FRConsultaClinicaTriagem_ODT->AntesDeGravar()) return false;
  PostaRegistro(v.cdsEnf);
  PostaRegistro(tri);
  // With nothing pending, the conclusion time is not touched, so an ordinary save does not move
  // it.
  if (!TemAlteracoes(tri) && !TemAlteracoes(v.cdsEnf)) return true;
  if (TextoCampo(tri, "CD_MEDICO_TRIAGEM").empty()) {
    tri.Edit();  // back to typing, as it was
    Mensagem("Informe o profissional responsável pela triagem!", 0);
    pgcConsulta.SetActivePage(&tsTriagem);
    AjustaBotoes(&btnTriagem);
    FRConsultaClinicaTriagem_ODT->dbeCD_MEDICO_TRIAGEM.SetFocus();
    return false;
  }
  // The copy was posted above to see whether anything had changed, so it is opened once more for
  // the stamps.
  tri.Edit();
  tri.FieldByName("HR_CONCLUIU_TRIAGEM").SetAsDateTime(Now());
  // A performing professional already on the row is respected; the triage's own is used only to
  // fill a blank.
  if (TextoCampo(tri, "CD_MEDICO_POS").empty())
    tri.FieldByName("CD_MEDICO_POS").SetValue(tri.FieldByName("CD_MEDICO_TRIAGEM").Value());
  tri.Post();
  return true;
}

void TfrmConsulta_Odonto::btnESUSClick() {
  // Whatever the triage tab holds is stored first, and the sheet returns to edit.
  SaiDaAba();
  TdmVel& v = dmVel();
  // Created at the first visit and kept for the rest of the showing. Its existence also tells
  // VerificaESUSSilencio and the saves that the complement was opened.
  if (!fmeESUS_Consulta) {
    fmeESUS_Consulta = &TfraConsulta_Clinica_ESUS::Cria(*this, pnESUS, "fmeESUS_Consulta");
    fmeESUS_Consulta->pgcFichas.SetActivePage(&fmeESUS_Consulta->tsIndividual);
    // The dental sheet counts what the lists by place hold, not only what was saved.
    fmeESUS_Consulta->CodigosOdonto = [this] { return CodigosESUS(); };
  }
  AjustaBotoes(&btnESUS);
  // The frame is told its origin before it is made ready on the sheet's procedures.
  fmeESUS_Consulta->Ajustar(false, TOrigem::orOdonto);
  fmeESUS_Consulta->UniFrameReady(&v.cdsProFic);
  // "INC" means that the e-SUS row is still being inserted, "ALT" that an existing one is changed.
  lblEstado.SetCaption(v.cdsESUS.Active() && v.cdsESUS.State() == dsInsert ? "INC " : "ALT ");
  pgcConsulta.SetActivePage(&tsESUS);
}

// The frame's own check: the first gap shown with its tab and focus (and the
// click stopped), or the mark "S" with its message.
void TfrmConsulta_Odonto::btnValidar_ESUSClick() {
  if (fmeESUS_Consulta && TemRegistros(dmVel().cdsPos)) fmeESUS_Consulta->VerificaCamposESUS();
}

// The complement's mark follows what is saved, once its tab was opened.
void TfrmConsulta_Odonto::VerificaESUSSilencio() {
  // Does nothing until the frame exists, so a sheet whose e-SUS tab was not visited keeps the mark
  // it was stored with.
  if (fmeESUS_Consulta && TemRegistros(dmVel().cdsPos)) fmeESUS_Consulta->VerificaCamposESUS_Silencio();
}

// --- saving

std::vector<std::string> TfrmConsulta_Odonto::CodigosESUS() {
  // Gathers the procedure codes the e-SUS check should count, including rows not saved yet. Codes
  // are not made unique: a procedure done on two teeth appears twice.
  std::vector<std::string> r;
  // With soSemLugar set, rows that name a tooth, sextant, arch or the mouth are passed over. It is
  // used for the whole list, whose placed rows also stand in the lists by place.
  auto junta = [&r](TClientDataSet& l, bool soSemLugar) {
    if (!l.Active()) return;
    auto le = [&] {
      // The column may be missing from a list, so it is looked up first; a value in it leaves the
      // row out.
      if (TField* id = l.FindField("ID_PROCED"); id && !id->IsNull()) return;  // a health plan's
      if (soSemLugar && (!TextoCampo(l, "CD_DENTE").empty() || !TextoCampo(l, "CD_SEXTANTE").empty() ||
                         !TextoCampo(l, "CD_ARCADA").empty() || TextoCampo(l, "FLG_BOCA") == "S"))
        return;
      if (std::string c = TextoCampo(l, "CD_PROCED"); !c.empty()) r.push_back(std::move(c));
    };
    // The row being typed counts as its buffer holds it.
    const int atual = l.State() == dsEdit ? l.RecNo() - 1 : -1;
    // With the second of three rows in edit, atual is 1: the loop reads rows 0 and 2, and the
    // buffer supplies the changed one. During an insert atual is -1, so all stored rows are read
    // and the new one is added from the buffer.
    for (int i = 0; i < l.RecordCount(); ++i)
      if (i != atual) l.WithRecord(i, le);
    if (EmEdicao(l)) le();
  };
  // Placed rows first, then the rows of the whole list that have no place; together each row
  // counts once.
  for (TClientDataSet* l : Lugares()) junta(*l, false);
  junta(dmVel().cdsProFic, true);
  return r;
}

// Counts rows as they are, blank ones included, so the saving paths call DescartaVazias
// beforehand. A closed list counts as 0.
int TfrmConsulta_Odonto::ContaLugares() {
  int n = 0;
  for (TClientDataSet* l : Lugares()) n += l->Active() ? l->RecordCount() : 0;
  return n;
}

// Takes a picture of the screen for VerificaOdonto, which then decides without touching datasets
// or controls. It reflects the moment of the call: plan text and e-SUS mark must be written first
// if the check is to see them.
TEstadoOdonto TfrmConsulta_Odonto::Estado() {
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TEstadoOdonto e;
  e.Procedimentos = ContaLugares();
  e.AvaliacaoVazia = TextoCampo(pos, "DESCEXCLI").empty();
  e.PlanoVazio = TextoCampo(pos, "CONDUTA").empty();
  e.Bloquear_Anamnese = Bloquear_Anamnese;
  e.Bloquear_Conduta = Bloquear_Conduta;
  e.Bloquear_CID = Bloquear_CID;
  e.Bloquear_ESUS = Bloquear_ESUS;
  // Wider than the list of diagnoses: a code on any procedure row is enough.
  e.TemDiagnostico = TemCID();
  e.ESUSCompleto = TextoCampo(pos, "FLG_ESUS") == "S";
  e.BotaoESUSVisivel = btnESUS.Visible();
  e.AbaESUSAtiva = pgcConsulta.ActivePage() == &tsESUS;
  // A triage copy still in edit counts as pending even if nothing has been posted, because its
  // typed values are not in the change log yet.
  e.TriagemPendente =
      FRConsultaClinicaTriagem_ODT && (TemAlteracoes(v.cdsTri) || TemAlteracoes(v.cdsEnf) || EmEdicao(v.cdsTri));
  e.ProfissionalTriagem = !TextoCampo(v.cdsTri, "CD_MEDICO_TRIAGEM").empty();
  return e;
}

// Shows the failed check where it points; true when there was one.
bool TfrmConsulta_Odonto::Falhou(const TFalhaConsulta& f) {
  // An empty result means the check passed; callers go on when this method returns false.
  if (!f) return false;
  using E = TEtapaConsulta;
  if (f.Etapa == E::ESUS && f.Mensagem.empty()) {
    // On the e-SUS tab its own check runs; a complete complement lets the conclusion go on.
    btnValidar_ESUS.SetFocus();
    try {
      btnValidar_ESUSClick();
    } catch (const EAbort&) {
      return true;  // the gap is shown where it is
    }
    // The check may have completed the mark in the meantime, so the answer is taken from the
    // sheet: "S" lets the caller continue, anything else stops it.
    return TextoCampo(dmVel().cdsPos, "FLG_ESUS") != "S";
  }
  // The e-SUS tab is opened before the message, so that the user sees the place it speaks of.
  if (f.Etapa == E::ESUS) btnESUSClick();
  // Shown before the focus is set below, so that the field pointed at has it once the message is
  // gone.
  if (!f.Mensagem.empty()) Mensagem(f.Mensagem, f.Icone);
  switch (f.Etapa) {
    case E::Avaliacao:
      pgcConsulta.SetActivePage(&tsConsulta);
      AjustaBotoes(&btnConsulta);
      dbmAVALIACAO.SetFocus();
      break;
    case E::Plano:
      pgcConsulta.SetActivePage(&tsConsulta);
      AjustaBotoes(&btnConsulta);
      dbmPLANO.SetFocus();
      break;
    case E::Diagnostico:
      pgcConsulta.SetActivePage(&tsConsulta);
      AjustaBotoes(&btnConsulta);
      dbgCIDs.SetFocus();
      break;
    case E::Procedimentos:
      pgcConsulta.SetActivePage(&tsOdontograma);
      AjustaBotoes(&btnOdontograma);
      break;
    case E::Triagem:
      pgcConsulta.SetActivePage(&tsTriagem);
      AjustaBotoes(&btnTriagem);
      // The tab can be in front without a frame, so the pointer is tested before its field takes
      // the focus.
      if (FRConsultaClinicaTriagem_ODT) FRConsultaClinicaTriagem_ODT->dbeCD_MEDICO_TRIAGEM.SetFocus();
      break;
    default: break;
  }
  return true;
}

// The flags and texts of "Salvar" and "FA Preenchida" on a sheet in edit; false
// when a check stopped them.
bool TfrmConsulta_Odonto::PreparaGravacao(bool) {
  // Brings the sheet to a state that can be stored, without storing it. The order is deliberate:
  // blank rows go, derived fields are written, the check runs, the e-SUS mark is refreshed, and
  // only then is everything posted.
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  for (auto& p : procedimentos_) p->DescartaVazias();
  if (Editando()) {
    // Tells whether the sheet has any procedure. A row may be counted in both numbers, which does
    // not matter, as only zero or more than zero is used.
    pos.FieldByName("POSCONSULTA").SetAsString(v.cdsProFic.RecordCount() + ContaLugares() > 0 ? "S" : "N");
    pos.FieldByName("FLG_CONSULTORIO").SetAsString("S");
    // An empty plan takes the automatic summary before Estado looks at it. A rule that requires a
    // plan therefore stops the save only if the summary is empty too.
    if (TextoCampo(pos, "CONDUTA").empty() && !mmCondutaAuto.Text().empty())
      pos.FieldByName("CONDUTA").SetAsString(mmCondutaAuto.Text());
    // On refusal the sheet is not posted and stays in edit, ready for correction.
    if (Falhou(VerificaOdonto(TAcaoConsulta::Salvar, Estado()))) return false;
    VerificaESUSSilencio();
    pos.Post();
  }
  // Posted even when the sheet was not in edit, since the grids have their own rows being typed.
  for (TClientDataSet* l : Lugares()) PostaRegistro(*l);
  PostaRegistro(v.cdsProFic);
  PostaRegistro(v.cdsCIDFic);
  return true;
}

// One transaction: the sheet, its e-SUS row and e-SUS procedures, the procedures
// by place (and the whole list when the attendance is undone), the diagnoses, the
// triage copy, the production rows and the patient's alerts, with their audit
// rows. Refused, every dataset keeps what it held.
bool TfrmConsulta_Odonto::GravaFicha() {
  // No sheet that failed to load gets past this line, whichever button or tab led here.
  if (ErroCarga) return false;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  TClientDataSet& alertas = dmConsulta().cdsAlertas;
  // Runs before the other rows are posted, so a triage without its professional stops the save
  // with the sheet still as it was.
  if (!RegrasTriagem()) return false;
  for (auto& p : procedimentos_) p->DescartaVazias();
  PostaRegistro(pos);
  PostaRegistro(v.cdsESUS);
  // The alerts are typed on the sheet but belong to the patient as well. They are compared with
  // the patient's row and copied only if one differs, so an unchanged alert causes no write.
  if (TemRegistros(alertas) && TemRegistros(pos)) {
    auto igual = [&](const char* campo) {
      const Variant a = pos.FieldByName(campo).Value(), b = alertas.FieldByName(campo).Value();
      // Null and empty text count as equal; otherwise a sheet with no alert would rewrite a
      // patient's blank one.
      return (a.IsNull() ? std::string() : a.AsString()) == (b.IsNull() ? std::string() : b.AsString());
    };
    if (!igual("ALERTA") || !igual("ALERTA_RESTRITO") || !igual("ALERTA_RISCO")) {
      alertas.Edit();
      for (const char* c : {"ALERTA", "ALERTA_RESTRITO", "ALERTA_RISCO"})
        alertas.FieldByName(c).SetValue(pos.FieldByName(c).Value());
      alertas.Post();
    }
  }
  // The order of this list is the order in which the changes are handed over, so the sheet comes
  // before the rows that refer to it.
  std::vector<TClientDataSet*> lista = {&pos, &v.cdsESUS};
  if (fmeESUS_Consulta) {
    PostaRegistro(fmeESUS_Consulta->cdsProcESUS);
    // Its procedures take part only if the frame exists; without it there is no such dataset to
    // store.
    lista.push_back(&fmeESUS_Consulta->cdsProcESUS);
  }
  // The diagnoses before the procedures, whose own diagnoses the save lists again.
  lista.push_back(&v.cdsCIDFic);
  for (TClientDataSet* l : Lugares()) lista.push_back(l);
  lista.insert(lista.end(), {&v.cdsProFic, &v.cdsTri, &v.cdsEnf, &alertas});
  // The dated odontogram's pending header and tooth go with the attendance.
  for (TClientDataSet* o : odontograma_->Pendentes()) lista.push_back(o);
  std::vector<TClientDataSet*> mudados;
  for (TClientDataSet* c : lista)
    if (TemAlteracoes(*c)) mudados.push_back(c);
  // Nothing changed is a success: printing and conclusion go on without writing.
  if (mudados.empty()) return true;
  // The alerts are taken from the sheet at every save: a refused one leaves none pending.
  auto refeita = [&alertas](bool ok) {
    // Removes the alert changes made above. The next save compares again and makes them anew from
    // the sheet.
    if (!ok && alertas.Active()) alertas.CancelUpdates();
    return ok;
  };
  try {
    // GravaDados answers 0 when all went in; any other number is reported to the caller as a
    // refused save.
    return refeita(GravaDados(mudados) == 0);
  } catch (const EAbort&) {
    refeita(false);
    // A deliberate stop is passed on after the alerts are undone, while other exceptions become a
    // message and the result false.
    throw;
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível gravar a consulta!\r\r") + e.what(), 1);
    return refeita(false);
  }
}

// What the save numbered and listed, read again.
void TfrmConsulta_Odonto::Recarrega() {
  // To be called after a successful save: it reopens the datasets, which would throw away anything
  // pending in them. The triage copy is the exception and is left alone while it has typed or
  // unsaved values.
  TdmVel& v = dmVel();
  const int unidade = UnidadeAtualSessao();
  AbreConsulta(v.cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  v.AbreESUS(unidade, NFICHA);
  if (fmeESUS_Consulta)
    AbreConsulta(fmeESUS_Consulta->cdsProcESUS, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  // The four place lists and the whole list are read together, so a procedure just saved in one
  // appears in the other.
  CarregaLugares();
  AbreConsulta(v.cdsCIDFic, TCidficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", NFICHA}});
  // The triage values still being typed stay for the triage's own save.
  if (!EmEdicao(v.cdsTri) && !TemAlteracoes(v.cdsTri) && !EmEdicao(v.cdsEnf) && !TemAlteracoes(v.cdsEnf)) AbreTriagem();
  AbreConsulta(dmConsulta().cdsAlertas, kSqlAlertas, {{"NMATRICULA", v.cdsPos.FieldByName("NMATRICULA").Value()}});
  // After the sheet and its procedures are back, so the odontogram refreshes against stored rows.
  odontograma_->AposGravar();
  // The screen is used with the sheet in edit; without this the type box and the complaint search
  // would ignore the user.
  if (TemRegistros(v.cdsPos)) v.cdsPos.Edit();
}

void TfrmConsulta_Odonto::btnSalvarClick() {
  // Preparation, saving and reading again depend on each other in this order. If one refuses, the
  // next is skipped and the typed values remain on the screen.
  if (ErroCarga || !PreparaGravacao(false)) return;
  if (GravaFicha()) Recarrega();
}

// Sends the sheet's number and not its contents, so what is printed is the stored sheet and
// callers have to save first.
void TfrmConsulta_Odonto::Imprime() {
  TPedidoTela p{"", "dmiFAPreenchida", 0};
  p.Com("Ficha", Variant(NFICHA)).Com("Layout", Variant("")).Com("DiretoImpressora", Variant(cbImprimir_Direto.Checked()));
  AbreTela(p, "FA Preenchida");
}

// Prints only what was saved.
void TfrmConsulta_Odonto::btnImprimir_FAClick() {
  if (ErroCarga || !PreparaGravacao(true) || !GravaFicha()) return;
  Recarrega();
  Imprime();
  AbreConsulta(dmVel().cdsCIDFic, TCidficha.Get_SQL(5), {{"CD_UNIDADE", UnidadeAtualSessao()}, {"NFICHA", NFICHA}});
}

// Every row of the sheet's procedures and diagnoses goes, the times are cleared and
// the sheet is given back to the professional the consulting room replaced.
void TfrmConsulta_Odonto::DevolveFicha() {
  // Changes the datasets in memory only; GravaFicha stores the result. The caller keeps copies
  // beforehand, in case that save is refused.
  TdmVel& v = dmVel();
  // The place lists are views of the whole list: the whole list carries the deletions.
  for (TClientDataSet* l : Lugares())
    if (l->Active()) {
      // The row being typed and the unsaved changes are both dropped, so these lists add nothing
      // to the save that follows.
      Cancela(*l);
      l->CancelUpdates();
    }
  for (TClientDataSet* c : {&v.cdsProFic, &v.cdsCIDFic}) {
    if (!c->Active()) continue;
    // A row in edit is cancelled first, so that the loop deletes stored rows and not a half-typed
    // one.
    Cancela(*c);
    while (!c->IsEmpty()) c->Delete();
  }
  MarcaFichaDevolvida(v.cdsPos);
}

// Handles two endings: a normal conclusion, and the giving back of the sheet when chFaltou is
// ticked. Both pass through GravaFicha and close the form with mrOk only after it succeeds.
void TfrmConsulta_Odonto::btnConcluirClick() {
  if (ErroCarga) return;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  // The box is hidden in the layout; btnSairClick ticks it to ask for the sheet to be given back.
  const bool faltou = chFaltou.Checked();
  // A refused save leaves the screen as it was: the rows deleted come back.
  std::vector<std::pair<TClientDataSet*, TDataPacket>> antes;
  // Remembered because preparing the return posts the sheet, and a refused save should give back
  // the state the user had.
  const bool editava = Editando();
  if (!faltou) {
    for (auto& p : procedimentos_) p->DescartaVazias();
    PostaRegistro(v.cdsESUS);
    for (TClientDataSet* l : Lugares()) PostaRegistro(*l);
    // Without any procedure by place the check shows its failure and the conclusion ends here in
    // any case, before the sheet's fields are touched.
    if (ContaLugares() == 0) {
      Falhou(VerificaOdonto(TAcaoConsulta::Concluir, Estado()));
      return;
    }
    if (!Editando()) pos.Edit();
    pos.FieldByName("POSCONSULTA").SetAsString("S");
    pos.FieldByName("FLG_CONSULTORIO").SetAsString("S");
    // A conclusion time already stored is kept, so concluding a sheet again does not move it.
    if (pos.FieldByName("HR_CONCLUIU_CONSULTA").IsNull()) pos.FieldByName("HR_CONCLUIU_CONSULTA").SetAsDateTime(Now());
    // Done before Estado is taken, so the plan check sees the automatic text.
    if (TextoCampo(pos, "CONDUTA").empty() && !mmCondutaAuto.Text().empty())
      pos.FieldByName("CONDUTA").SetAsString(mmCondutaAuto.Text());
    PostaRegistro(v.cdsEnf);
    PostaRegistro(v.cdsCIDFic);
    // The mark the complement check reads (it never stops by itself).
    VerificaESUSSilencio();
    // Last gate before posting; Falhou has already led the user to the tab and field concerned.
    if (Falhou(VerificaOdonto(TAcaoConsulta::Concluir, Estado()))) return;
    PostaRegistro(pos);
    PostaRegistro(v.cdsProFic);
    // The triage frame's pending values go with the sheet, whatever its billing
    // (GravaFicha stores them under the triage's rules).
  } else {
    for (TClientDataSet* c : {&pos, &v.cdsProFic, &v.cdsCIDFic, &cdsProDente, &cdsProSext, &cdsProArca, &cdsProBoca}) {
      if (!c->Active()) continue;
      // Rows being typed in the lists are dropped, but the sheet is not cancelled: CheckBrowseMode
      // posts its modified values, so they are part of the copy kept.
      if (c != &pos) Cancela(*c);
      c->CheckBrowseMode();
      // The whole contents with their pending changes are copied, so deleted rows can be brought
      // back without reading the database.
      antes.emplace_back(c, c->Data());
    }
    DevolveFicha();
  }
  if (!GravaFicha()) {
    // After a normal conclusion this list is empty and nothing is put back; after a refused return
    // every dataset gets its former contents.
    for (auto& [c, dados] : antes) c->SetData(dados);
    // Edit is resumed if the sheet had it, and after a refused conclusion in any case, as that
    // path had put the sheet in edit itself.
    if (TemRegistros(pos) && !Editando() && (editava || !faltou)) pos.Edit();
    return;
  }
  // The paper is made after the save and before closing, and not for a sheet that was given back.
  if (cbImprimir.Checked() && !faltou) Imprime();
  // btnSairClick reads this result to learn whether the return went through.
  SetModalResult(mrOk);
  Close();
}

// Leaving means giving the sheet back: the method ticks chFaltou and runs the conclusion, which
// then deletes procedures and diagnoses and hands the sheet over. Work meant to stay has to be
// concluded with the other button.
void TfrmConsulta_Odonto::btnSairClick() {
  // A sheet that failed to load must not be written to, so the form just closes.
  if (ErroCarga) {
    Close();
    return;
  }
  chFaltou.SetChecked(true);
  btnConcluirClick();
  // If the return failed the form stays open, and the box is cleared so that the next conclusion
  // is a normal one.
  if (ModalResult() != mrOk) chFaltou.SetChecked(false);
}

// Undoes the rows being typed and nothing more: posted changes stay pending and the form stays
// open. CarregaConsulta also uses it after a failed load, when some of these datasets may not be
// in edit.
void TfrmConsulta_Odonto::btnCancelar_ConsultaClick() {
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsPos, &v.cdsProFic, &cdsProDente, &v.cdsCIDFic}) Cancela(*c);
}

}  // namespace vel
