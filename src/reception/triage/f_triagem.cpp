/*
 * Runs the triage screen: a filtered list of encounter sheets, the entry of the measurements of
 * the chosen one, and the procedures produced from them. Moving in the list makes CarregaFicha
 * reload the session's cdsTri, cdsPos and cdsEnf datasets; Lancamentos puts cdsTri in edit, and
 * that state, read by Editando, opens or blocks nearly every other action. Leaving a box or
 * choosing a risk sends a trigger to the automatic procedures. Salvar writes triage, procedures
 * and patient alert together, Cancelar drops them, and both go back to the list unless Tag is 1,
 * when the form closes.
 */
#include "reception/triage/f_triagem.h"

#include "data/u_executa_sql.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesq_lotacao.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_alerta_paciente.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadproced.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_risco.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"
#include "reception/triage/u_pesquisa_triagem.h"

namespace vel {

TfrmTriagem& frmTriagem() { return SessionInstance<TfrmTriagem>(); }

namespace {

constexpr int kFx = 8;
// Containers stand before the rows that name them as parent. The rows of measurements leave room
// for the previous value built in the constructor: a box at top 72 gets a line from 98 to 116, and
// the next label begins at 126. dbcFLG_GESTANTE and edNaoGestante share the same bounds on
// purpose, since GestanteVisivel shows exactly one of them.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTriagem", .Bounds = {0, 0, 1120, 660}, .Caption = ".: Triagem (Pré Atendimento)"},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnLancamentos", .Parent = "pnBotoes", .Bounds = {8, 7, 110, 30}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {124, 7, 90, 30}, .ScreenMask = "Gravando..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {220, 7, 90, 30}},
    {.Name = "btnParametros", .Parent = "pnBotoes", .Bounds = {316, 7, 100, 30}},
    {.Name = "btnFalta", .Parent = "pnBotoes", .Bounds = {422, 7, 80, 30}},
    {.Name = "btnESUS", .Parent = "pnBotoes", .Bounds = {508, 7, 80, 30}},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {594, 7, 110, 30}},
    {.Name = "btnComplementos", .Parent = "pnBotoes", .Bounds = {710, 7, 140, 30}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {1010, 7, 90, 30}, .ModalResult = mrCancel},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsLista", .Parent = "pgcPrincipal"},
    {.Name = "tsFicha", .Parent = "pgcPrincipal"},
    {.Name = "tsParametros", .Parent = "pgcPrincipal"},
    {.Name = "pnFiltros", .Parent = "tsLista", .Align = alTop, .Height = 104},
    {.Name = "lbNFicha", .Parent = "pnFiltros", .Bounds = {kFx, 2, 80, 17}},
    {.Name = "edNFicha", .Parent = "pnFiltros", .Bounds = {kFx, 20, 80, 24}},
    {.Name = "lbPeriodo", .Parent = "pnFiltros", .Bounds = {96, 2, 120, 17}},
    {.Name = "edDataIni", .Parent = "pnFiltros", .Bounds = {96, 20, 120, 24}},
    {.Name = "edDataFim", .Parent = "pnFiltros", .Bounds = {220, 20, 120, 24}},
    {.Name = "lbPaciente", .Parent = "pnFiltros", .Bounds = {348, 2, 100, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {348, 20, 80, 24}},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {430, 20, 28, 24}},
    {.Name = "lbMedico", .Parent = "pnFiltros", .Bounds = {466, 2, 100, 17}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {466, 20, 80, 24}},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {548, 20, 28, 24}},
    {.Name = "lbEspec", .Parent = "pnFiltros", .Bounds = {584, 2, 100, 17}},
    {.Name = "edEspec", .Parent = "pnFiltros", .Bounds = {584, 20, 60, 24}},
    {.Name = "btnPesquisa_Espec", .Parent = "pnFiltros", .Bounds = {646, 20, 28, 24}},
    {.Name = "lbTipo", .Parent = "pnFiltros", .Bounds = {682, 2, 60, 17}},
    {.Name = "edTipo", .Parent = "pnFiltros", .Bounds = {682, 20, 50, 24}},
    {.Name = "btnPesquisa_Tipo", .Parent = "pnFiltros", .Bounds = {734, 20, 28, 24}},
    {.Name = "lbConvenio", .Parent = "pnFiltros", .Bounds = {770, 2, 80, 17}},
    {.Name = "edConvenio", .Parent = "pnFiltros", .Bounds = {770, 20, 50, 24}},
    {.Name = "btnPesquisa_Convenio", .Parent = "pnFiltros", .Bounds = {822, 20, 28, 24}},
    {.Name = "lbCarater", .Parent = "pnFiltros", .Bounds = {858, 2, 80, 17}},
    {.Name = "edCarater", .Parent = "pnFiltros", .Bounds = {858, 20, 50, 24}},
    {.Name = "btnPesquisa_Carater", .Parent = "pnFiltros", .Bounds = {910, 20, 28, 24}},
    {.Name = "lbHorario", .Parent = "pnFiltros", .Bounds = {kFx, 50, 130, 17}},
    {.Name = "edHoraIni", .Parent = "pnFiltros", .Bounds = {kFx, 68, 60, 24}},
    {.Name = "edHoraFim", .Parent = "pnFiltros", .Bounds = {72, 68, 60, 24}},
    {.Name = "lbSituacao", .Parent = "pnFiltros", .Bounds = {144, 50, 160, 17}},
    {.Name = "cbSituacao", .Parent = "pnFiltros", .Bounds = {144, 68, 180, 24}},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {336, 66, 100, 28}, .ScreenMask = "Pesquisando..."},
    {.Name = "lblRegistro", .Parent = "pnFiltros", .Bounds = {450, 72, 120, 17}},
    {.Name = "dbgLista", .Parent = "tsLista", .Align = alClient},
    {.Name = "pnCabecalho", .Parent = "tsFicha", .Align = alTop, .Height = 48},
    {.Name = "lbDetalhes", .Parent = "pnCabecalho", .Bounds = {8, 2, 400, 17}, .FontBold = true},
    {.Name = "lbFichaInfo", .Parent = "pnCabecalho", .Bounds = {8, 22, 1080, 17}},
    {.Name = "pgcFicha", .Parent = "tsFicha", .Align = alClient},
    {.Name = "tsAvaliacao", .Parent = "pgcFicha"},
    {.Name = "tsRelatos", .Parent = "pgcFicha"},
    {.Name = "tsProcedimentos", .Parent = "pgcFicha"},
    {.Name = "lbMedicoTri", .Parent = "tsAvaliacao", .Bounds = {8, 4, 200, 17}},
    {.Name = "dbeCD_MEDICO_TRIAGEM", .Parent = "tsAvaliacao", .Bounds = {8, 22, 80, 24}},
    {.Name = "btnPesqProfTri", .Parent = "tsAvaliacao", .Bounds = {90, 22, 28, 24}},
    {.Name = "dbeMEDICO_TRIAGEM", .Parent = "tsAvaliacao", .Bounds = {122, 22, 270, 24}},
    {.Name = "lbEspecTri", .Parent = "tsAvaliacao", .Bounds = {404, 4, 200, 17}},
    {.Name = "dbeCD_ESPEC_TRIAGEM", .Parent = "tsAvaliacao", .Bounds = {404, 22, 60, 24}},
    {.Name = "btnPesqEspecTri", .Parent = "tsAvaliacao", .Bounds = {466, 22, 28, 24}},
    {.Name = "dbeESPEC_TRIAGEM", .Parent = "tsAvaliacao", .Bounds = {498, 22, 260, 24}},
    {.Name = "lbPeso", .Parent = "tsAvaliacao", .Bounds = {8, 54, 80, 17}},
    {.Name = "dbePESO", .Parent = "tsAvaliacao", .Bounds = {8, 72, 70, 24}},
    {.Name = "lbAltura", .Parent = "tsAvaliacao", .Bounds = {84, 54, 80, 17}},
    {.Name = "dbeESTATURA", .Parent = "tsAvaliacao", .Bounds = {84, 72, 70, 24}},
    {.Name = "lbImc", .Parent = "tsAvaliacao", .Bounds = {160, 54, 100, 17}},
    {.Name = "dbeIMC", .Parent = "tsAvaliacao", .Bounds = {160, 72, 60, 24}},
    {.Name = "dbeMSG_IMC", .Parent = "tsAvaliacao", .Bounds = {222, 72, 120, 24}},
    {.Name = "lbTemp", .Parent = "tsAvaliacao", .Bounds = {348, 54, 80, 17}},
    {.Name = "dbeTEMPERATURA", .Parent = "tsAvaliacao", .Bounds = {348, 72, 66, 24}},
    {.Name = "lbCintura", .Parent = "tsAvaliacao", .Bounds = {420, 54, 80, 17}},
    {.Name = "dbeCINTURA", .Parent = "tsAvaliacao", .Bounds = {420, 72, 70, 24}},
    {.Name = "lbQuadril", .Parent = "tsAvaliacao", .Bounds = {496, 54, 80, 17}},
    {.Name = "dbeQUADRIL", .Parent = "tsAvaliacao", .Bounds = {496, 72, 70, 24}},
    {.Name = "lbPressao", .Parent = "tsAvaliacao", .Bounds = {572, 54, 110, 17}},
    {.Name = "dbePRESSAO1", .Parent = "tsAvaliacao", .Bounds = {572, 72, 55, 24}},
    {.Name = "dbePRESSAO2", .Parent = "tsAvaliacao", .Bounds = {630, 72, 55, 24}},
    {.Name = "lbGlicemia", .Parent = "tsAvaliacao", .Bounds = {692, 54, 110, 17}},
    {.Name = "dbeGLICEMIA_CAPILAR", .Parent = "tsAvaliacao", .Bounds = {692, 72, 66, 24}},
    {.Name = "dbcGLICEMIA_TIPO", .Parent = "tsAvaliacao", .Bounds = {760, 72, 56, 24}},
    {.Name = "lbHbGlic", .Parent = "tsAvaliacao", .Bounds = {824, 54, 80, 17}},
    {.Name = "dbeHEMOGLOBINA_GLIC", .Parent = "tsAvaliacao", .Bounds = {824, 72, 66, 24}},
    {.Name = "lbSaturacao", .Parent = "tsAvaliacao", .Bounds = {8, 126, 80, 17}},
    {.Name = "dbeSATURACAO", .Parent = "tsAvaliacao", .Bounds = {8, 144, 70, 24}},
    {.Name = "lbBpm", .Parent = "tsAvaliacao", .Bounds = {84, 126, 80, 17}},
    {.Name = "dbeBPM", .Parent = "tsAvaliacao", .Bounds = {84, 144, 70, 24}},
    {.Name = "lbRpm", .Parent = "tsAvaliacao", .Bounds = {160, 126, 80, 17}},
    {.Name = "dbeRPM", .Parent = "tsAvaliacao", .Bounds = {160, 144, 70, 24}},
    {.Name = "lbPerCefalico", .Parent = "tsAvaliacao", .Bounds = {236, 126, 90, 17}},
    {.Name = "dbePER_ENCEFALICO", .Parent = "tsAvaliacao", .Bounds = {236, 144, 70, 24}},
    {.Name = "lbPerToraxico", .Parent = "tsAvaliacao", .Bounds = {312, 126, 90, 17}},
    {.Name = "dbePER_TORAXICO", .Parent = "tsAvaliacao", .Bounds = {312, 144, 70, 24}},
    {.Name = "lbDor", .Parent = "tsAvaliacao", .Bounds = {388, 126, 90, 17}},
    {.Name = "dbeDOR_10", .Parent = "tsAvaliacao", .Bounds = {388, 144, 70, 24}},
    {.Name = "lbAlergia", .Parent = "tsAvaliacao", .Bounds = {464, 126, 200, 17}},
    {.Name = "dbeALERGIA", .Parent = "tsAvaliacao", .Bounds = {464, 144, 426, 24}},
    {.Name = "lbGestante", .Parent = "tsAvaliacao", .Bounds = {8, 198, 80, 17}},
    {.Name = "dbcFLG_GESTANTE", .Parent = "tsAvaliacao", .Bounds = {8, 216, 90, 24}},
    {.Name = "edNaoGestante", .Parent = "tsAvaliacao", .Bounds = {8, 216, 90, 24}},
    {.Name = "pnGestacao", .Parent = "tsAvaliacao", .Bounds = {110, 194, 800, 102}},
    {.Name = "lbGestacao", .Parent = "pnGestacao", .Bounds = {0, 4, 130, 17}},
    {.Name = "dbeCD_GESTACAO", .Parent = "pnGestacao", .Bounds = {0, 22, 90, 24}},
    {.Name = "btnPesqGestacao", .Parent = "pnGestacao", .Bounds = {92, 22, 28, 24}},
    {.Name = "lbIG", .Parent = "pnGestacao", .Bounds = {130, 4, 110, 17}},
    {.Name = "dbeIDADE_GESTACIONAL", .Parent = "pnGestacao", .Bounds = {130, 22, 80, 24}},
    {.Name = "lbAltUt", .Parent = "pnGestacao", .Bounds = {220, 4, 100, 17}},
    {.Name = "dbeALT_UTERINA", .Parent = "pnGestacao", .Bounds = {220, 22, 80, 24}},
    {.Name = "lbBcf", .Parent = "pnGestacao", .Bounds = {310, 4, 100, 17}},
    {.Name = "dbeBPM_FETO", .Parent = "pnGestacao", .Bounds = {310, 22, 80, 24}},
    {.Name = "lbDorGestacao", .Parent = "pnGestacao", .Bounds = {400, 4, 100, 17}},
    {.Name = "dbeDOR_10_Gestacao", .Parent = "pnGestacao", .Bounds = {400, 22, 80, 24}},
    {.Name = "lbMfFeto", .Parent = "pnGestacao", .Bounds = {0, 54, 90, 17}},
    {.Name = "dbcMF_FETO", .Parent = "pnGestacao", .Bounds = {0, 72, 90, 24}},
    {.Name = "lbSangVaginal", .Parent = "pnGestacao", .Bounds = {96, 54, 90, 17}},
    {.Name = "dbcSANG_VAGINAL", .Parent = "pnGestacao", .Bounds = {96, 72, 90, 24}},
    {.Name = "lbContUterina", .Parent = "pnGestacao", .Bounds = {192, 54, 90, 17}},
    {.Name = "dbcCONT_UTERINA", .Parent = "pnGestacao", .Bounds = {192, 72, 90, 24}},
    {.Name = "lbPerdLiquido", .Parent = "pnGestacao", .Bounds = {288, 54, 90, 17}},
    {.Name = "dbcPERD_LIQUIDO", .Parent = "pnGestacao", .Bounds = {288, 72, 90, 24}},
    {.Name = "lbApresentacao", .Parent = "pnGestacao", .Bounds = {384, 54, 100, 17}},
    {.Name = "dbeAPRESENTACAO", .Parent = "pnGestacao", .Bounds = {384, 72, 100, 24}},
    {.Name = "lbEdema", .Parent = "pnGestacao", .Bounds = {490, 54, 100, 17}},
    {.Name = "dbeEDEMA", .Parent = "pnGestacao", .Bounds = {490, 72, 100, 24}},
    {.Name = "lbMamas", .Parent = "pnGestacao", .Bounds = {596, 54, 100, 17}},
    {.Name = "dbeMAMAS", .Parent = "pnGestacao", .Bounds = {596, 72, 100, 24}},
    {.Name = "lbProteinuria", .Parent = "pnGestacao", .Bounds = {702, 54, 98, 17}},
    {.Name = "dbePROTEINURIA", .Parent = "pnGestacao", .Bounds = {702, 72, 98, 24}},
    {.Name = "lbRisco", .Parent = "tsAvaliacao", .Bounds = {8, 306, 200, 17}, .FontBold = true},
    {.Name = "dblCD_RISCO", .Parent = "tsAvaliacao", .Bounds = {8, 324, 260, 26}},
    {.Name = "dbkFLG_OBSERVACAO", .Parent = "tsAvaliacao", .Bounds = {290, 326, 220, 22}},
    {.Name = "dbkPOSCONSULTA", .Parent = "tsAvaliacao", .Bounds = {520, 326, 220, 22}},
    {.Name = "lbCiap", .Parent = "tsRelatos", .Bounds = {8, 4, 250, 17}},
    {.Name = "dbeCD_SIA_S", .Parent = "tsRelatos", .Bounds = {8, 22, 70, 24}},
    {.Name = "btnPesqCiap", .Parent = "tsRelatos", .Bounds = {80, 22, 28, 24}},
    {.Name = "dbeDE_CIAP_S", .Parent = "tsRelatos", .Bounds = {112, 22, 420, 24}},
    {.Name = "lbReceita", .Parent = "tsRelatos", .Bounds = {8, 54, 300, 17}},
    {.Name = "dbmRECEITA", .Parent = "tsRelatos", .Bounds = {8, 72, 1060, 150}},
    {.Name = "lbConduta", .Parent = "tsRelatos", .Bounds = {8, 228, 300, 17}},
    {.Name = "dbmCONDUTA_TRIAGEM", .Parent = "tsRelatos", .Bounds = {8, 246, 1060, 150}},
    {.Name = "pnBotoesProducao", .Parent = "tsProcedimentos", .Align = alTop, .Height = 38},
    {.Name = "btnIncluirProd", .Parent = "pnBotoesProducao", .Bounds = {4, 4, 140, 28}},
    {.Name = "btnProcedProd", .Parent = "pnBotoesProducao", .Bounds = {148, 4, 160, 28}},
    {.Name = "btnExcluirProd", .Parent = "pnBotoesProducao", .Bounds = {312, 4, 140, 28}},
    {.Name = "btnEspecProd", .Parent = "pnBotoesProducao", .Bounds = {456, 4, 160, 28}},
    {.Name = "btnProfProd", .Parent = "pnBotoesProducao", .Bounds = {620, 4, 160, 28}},
    {.Name = "btnServProd", .Parent = "pnBotoesProducao", .Bounds = {784, 4, 170, 28}},
    {.Name = "dbgProducao", .Parent = "tsProcedimentos", .Align = alClient},
    {.Name = "lbOrdem", .Parent = "tsParametros", .Bounds = {8, 8, 220, 17}},
    {.Name = "cbOrdem", .Parent = "tsParametros", .Bounds = {8, 26, 240, 24}},
    {.Name = "chPosConsulta", .Parent = "tsParametros", .Bounds = {8, 60, 300, 22}},
    {.Name = "btnOkParametros", .Parent = "tsParametros", .Bounds = {8, 96, 90, 28}},
};

// The first five fields are drawn as check images instead of text; they must match kCheckColunas,
// which the drawing handler compares by field name.
constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_TRIAGEM", .Title = "Ok", .Width = 34},
    {.Field = "FLG_ESUS", .Title = "ESUS", .Width = 40},
    {.Field = "POSCONSULTA", .Title = "Pós", .Width = 34},
    {.Field = "FLG_HIPERDIA", .Title = "HPD", .Width = 38},
    {.Field = "FLG_SPN", .Title = "SPN", .Width = 38},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 86},
    {.Field = "HORA", .Title = "Hora", .Width = 60},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 76,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "USOMUN", .Title = "Uso Municipal", .Width = 100},
    {.Field = "DATANASCIMENTO", .Title = "Data Nascimento", .Width = 110},
    {.Field = "DE_RISCO", .Title = "Risco", .Width = 120},
};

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

// Each name serves as column and as control name: PESO finds the box dbePESO and creates antPESO
// under it. A new measurement needs a box named in this way, or the constructor passes over it.
constexpr const char* kCamposAnteriores[] = {"PESO",      "ESTATURA", "IMC",      "TEMPERATURA",      "CINTURA",
                                             "QUADRIL",   "PRESSAO1", "PRESSAO2", "GLICEMIA_CAPILAR", "HEMOGLOBINA_GLIC",
                                             "SATURACAO", "BPM",      "RPM",      "PER_ENCEFALICO",   "PER_TORAXICO",
                                             "DOR_10",    "ALERGIA"};

constexpr const char* kCheckColunas[] = {"FLG_TRIAGEM", "FLG_ESUS", "POSCONSULTA", "FLG_HIPERDIA", "FLG_SPN"};

// A column the dataset lacks, a null and a text of blanks all count as not filled, so callers need
// no test of their own.
bool Preenchido(TDataSet& ds, const char* c) {
  TField* f = ds.FindField(c);
  return f && !f->IsNull() && !Trim(f->AsString()).empty();
}
// An absent column or a null reads as 0, so a measurement that was not taken cannot be told from a
// typed zero.
double Numero(TDataSet& ds, const char* c) {
  TField* f = ds.FindField(c);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

// The command text is replaced while the dataset is closed, and before the parameters are looked
// up by name, because the names belong to the new text.
void AbreTriagem(TClientDataSet& cds, const std::string& sql,
                 std::initializer_list<std::pair<const char*, Variant>> params) {
  cds.Close();
  cds.SetCommandText(sql);
  for (auto& [n, v] : params) cds.Params.ParamByName(n).SetValue(v);
  cds.Open();
}

// Runs on the shared cdsGet_Data, closing whatever was open there, so it must not be called while
// a caller still reads from that dataset. A blank code answers false without a query; with
// comNome, a row whose name is blank does not count either.
bool ProcedimentoExiste(const std::string& codigo, bool comNome) {
  if (Trim(codigo).empty()) return false;
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TCadproced.Get_SQL(2));
  g.Params.ParamByName("CD_PROCED").SetValue(CodigoNaColuna(Trim(codigo), kTamProcedimento));  // null: none
  g.Open();
  bool r = !g.IsEmpty() && (!comNome || !Trim(g.FieldByName("NOME").AsString()).empty());
  g.Close();
  return r;
}

}  // namespace

TfrmTriagem::TfrmTriagem(TComponent* owner) : TForm(owner, "frmTriagem") {
  // Has to come first: the rest of the constructor styles and binds controls by the places and
  // parents set here, and finds some of them by name.
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  cbSituacao.SetStyle(csDropDownList);
  cbSituacao.SetItems({"Todas", "Somente Abertas", "Somente Triadas", "Somente Concluídas", "Somente Faltas"});
  cbSituacao.SetItemIndex(0);
  cbOrdem.SetStyle(csDropDownList);
  cbOrdem.SetItems({"Ficha Decrescente", "Ficha Crescente", "Horário Decrescente", "Horário Crescente", "Nome do Paciente",
                    "Classificação de Risco"});
  edHoraIni.SetEditMask("99:99");
  edHoraFim.SetEditMask("99:99");
  edNaoGestante.SetText("NÃO");
  edNaoGestante.SetReadOnly(true);
  dbcFLG_GESTANTE.SetStyle(csDropDownList);
  dbcFLG_GESTANTE.SetItems({"Sim", "Não"});
  // Runs parallel to the items above, the first value for the first item: choosing "Sim" stores S
  // and "Não" stores N.
  dbcFLG_GESTANTE.Values = {"S", "N"};
  dbcGLICEMIA_TIPO.SetStyle(csDropDownList);
  dbcGLICEMIA_TIPO.SetItems({"", "J", "P", "Hi", "Lo"});

  // The previous triage's value, read-only, under each measurement.
  dsAnterior.SetDataSet(&cdsAnterior);
  for (const char* campo : kCamposAnteriores) {
    auto* e = Find<TDBEdit>(std::string("dbe") + campo);
    // A field without a box of its own gets no previous value, and the loop goes on with the next.
    if (!e) continue;
    TDBEdit& ant = Create<TDBEdit>(std::string("ant") + campo);
    ant.SetParent(&tsAvaliacao);
    ant.SetBounds(e->Left(), e->Top() + 26, e->Width(), 18);
    ant.SetDataSource(&dsAnterior);
    ant.SetDataField(campo);
    ant.SetReadOnly(true);
    // Out of the tab order, so that the Tab key goes from one measurement to the next without
    // stopping at the old values.
    ant.SetTabStop(false);
    ant.SetFontColor(clGray);
    ant.SetHint("Triagem anterior");
  }

  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  AddColumns(dbgLista, kColunas);
  // A click on a title orders the rows already loaded; the query and the order chosen in the
  // parameters stay as they are.
  dbgLista.OnTitleClick = [this](TColumn& c) { cdsLista.SetIndexFieldNames(c.FieldName); };
  // The level's colour behind black text; without one, an absence in grey.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    // The risk colour wins over the absence: a missed sheet with a valid level colour is painted
    // in that colour with black text, and grey is used only when there is no colour.
    if (std::optional<TColor> cor = CorDoTexto(cdsLista.FieldByName("COR_GRID").AsString())) {
      a.Color = *cor;
      a.FontColor = clBlack;
    } else if (!TextoCampo(cdsLista, "CD_MOTIVO_FALTA").empty()) {
      a.FontColor = clGray;
    }
    for (const char* k : kCheckColunas)
      if (c.FieldName == k) {
        a.ImageUrl = TextoCampo(cdsLista, k) == "S" ? "imgs/relatorios/checked.svg" : "imgs/relatorios/unchecked.svg";
        // The emptied text keeps the stored letter from appearing beside the image.
        a.Text = std::string();
      }
  };
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsFicha); };
  // Every move in the list reloads the sheet through here. It also fires while an entry is open,
  // which is why CarregaFicha stops by itself in that case.
  dsLista.OnDataChange = [this](TDataSource&, TField*) { CarregaFicha(); };

  dsTri.SetDataSet(&v.cdsTri);
  // Typing in a box cannot put the triage in edit by itself. The edit begins in Lancamentos, after
  // its checks on absence and conclusion, so turning this on would get round them.
  dsTri.AutoEdit = false;
  struct Liga {
    TControl* c;
    const char* campo;
  };
  // Each entry must point to a TDBEdit, since the loop below casts without a check. DOR_10 is
  // bound twice, to the general box and to the one on the pregnancy panel, so both show the same
  // value.
  const Liga ligas[] = {
      {&dbeCD_MEDICO_TRIAGEM, "CD_MEDICO_TRIAGEM"},
      {&dbeMEDICO_TRIAGEM, "MEDICO_TRIAGEM"},
      {&dbeCD_ESPEC_TRIAGEM, "CD_ESPEC_TRIAGEM"},
      {&dbeESPEC_TRIAGEM, "ESPEC_TRIAGEM"},
      {&dbePESO, "PESO"},
      {&dbeESTATURA, "ESTATURA"},
      {&dbeIMC, "IMC"},
      {&dbeMSG_IMC, "MSG_IMC"},
      {&dbeTEMPERATURA, "TEMPERATURA"},
      {&dbeQUADRIL, "QUADRIL"},
      {&dbePRESSAO1, "PRESSAO1"},
      {&dbePRESSAO2, "PRESSAO2"},
      {&dbeGLICEMIA_CAPILAR, "GLICEMIA_CAPILAR"},
      {&dbeSATURACAO, "SATURACAO"},
      {&dbeCINTURA, "CINTURA"},
      {&dbeHEMOGLOBINA_GLIC, "HEMOGLOBINA_GLIC"},
      {&dbeBPM, "BPM"},
      {&dbeRPM, "RPM"},
      {&dbePER_ENCEFALICO, "PER_ENCEFALICO"},
      {&dbePER_TORAXICO, "PER_TORAXICO"},
      {&dbeDOR_10, "DOR_10"},
      {&dbeDOR_10_Gestacao, "DOR_10"},
      {&dbeALERGIA, "ALERGIA"},
      {&dbeAPRESENTACAO, "APRESENTACAO"},
      {&dbeEDEMA, "EDEMA"},
      {&dbeMAMAS, "MAMAS"},
      {&dbePROTEINURIA, "PROTEINURIA"},
      {&dbeCD_SIA_S, "CD_SIA_S"},
      {&dbeDE_CIAP_S, "DE_CIAP_S"},
      {&dbeCD_GESTACAO, "CD_GESTACAO"},
      {&dbeIDADE_GESTACIONAL, "IDADE_GESTACIONAL"},
      {&dbeALT_UTERINA, "ALT_UTERINA"},
      {&dbeBPM_FETO, "BPM_FETO"},
  };
  for (const Liga& l : ligas) {
    auto* e = static_cast<TDBEdit*>(l.c);
    e->SetDataSource(&dsTri);
    e->SetDataField(l.campo);
  }
  // These show names and computed values that follow from other fields, so they are not typed.
  for (TDBEdit* e : {&dbeMEDICO_TRIAGEM, &dbeESPEC_TRIAGEM, &dbeIMC, &dbeMSG_IMC, &dbeDE_CIAP_S}) e->SetReadOnly(true);
  dbmRECEITA.SetDataSource(&dsTri);
  dbmRECEITA.SetDataField("RECEITA");
  dbmCONDUTA_TRIAGEM.SetDataSource(&dsTri);
  dbmCONDUTA_TRIAGEM.SetDataField("CONDUTA_TRIAGEM");
  dbcFLG_GESTANTE.SetDataSource(&dsTri);
  dbcFLG_GESTANTE.SetDataField("FLG_GESTANTE");
  dbcGLICEMIA_TIPO.SetDataSource(&dsTri);
  dbcGLICEMIA_TIPO.SetDataField("GLICEMIA_TIPO");
  // The pregnancy answers are stored as the item's text.
  const std::pair<TDBComboBox*, const char*> gestacao[] = {{&dbcMF_FETO, "MF_FETO"},
                                                           {&dbcSANG_VAGINAL, "SANG_VAGINAL"},
                                                           {&dbcCONT_UTERINA, "CONT_UTERINA"},
                                                           {&dbcPERD_LIQUIDO, "PERD_LIQUIDO"}};
  for (const auto& [c, campo] : gestacao) {
    c->SetStyle(csDropDownList);
    c->SetItems({"", "Sim", "Não"});
    c->SetDataSource(&dsTri);
    c->SetDataField(campo);
  }
  dbkFLG_OBSERVACAO.SetDataSource(&dsTri);
  dbkFLG_OBSERVACAO.SetDataField("FLG_OBSERVACAO");
  dbkPOSCONSULTA.SetDataSource(&dsTri);
  dbkPOSCONSULTA.SetDataField("POSCONSULTA");
  for (TDBCheckBox* k : {&dbkFLG_OBSERVACAO, &dbkPOSCONSULTA}) {
    // An unticked box stores N, which the tests for S on these fields read as no.
    k->ValueChecked = "S";
    k->ValueUnchecked = "N";
  }
  TClientDataSet& ris = dmLista().cdsLisRis;
  dsLisRis.SetDataSet(&ris);
  dblCD_RISCO.SetDataSource(&dsTri);
  dblCD_RISCO.SetDataField("CD_RISCO");
  dblCD_RISCO.SetListSource(&dsLisRis);
  dblCD_RISCO.KeyField = "CD_RISCO";
  dblCD_RISCO.ListField = "DE_RISCO";
  // The colour is refreshed first, then the risk trigger may add its procedure. Outside an entry
  // the second call does nothing.
  dblCD_RISCO.OnChange = [this](TComponent&) {
    ColoreRisco();
    AutomaticosDe(TGatilhoProducao::Risco);
  };

  // Leaving a measurement box brings its procedures.
  for (TDBEdit* e : {&dbePESO, &dbeESTATURA, &dbeTEMPERATURA, &dbeQUADRIL})
    e->OnExit = [this](TComponent&) { AutomaticosDe(TGatilhoProducao::Medidas); };
  for (TDBEdit* e : {&dbePRESSAO1, &dbePRESSAO2})
    e->OnExit = [this](TComponent&) { AutomaticosDe(TGatilhoProducao::Pressao); };
  dbeGLICEMIA_CAPILAR.OnExit = [this](TComponent&) { AutomaticosDe(TGatilhoProducao::Glicemia); };
  dbeCD_ESPEC_TRIAGEM.OnExit = [this](TComponent&) { AutomaticosDe(TGatilhoProducao::Especialidade); };
  // The answer decides whether the pregnancy panel appears, so it is worked out again at each
  // change.
  dbcFLG_GESTANTE.OnChange = [this](TComponent&) { GestanteVisivel(); };
  btnPesqGestacao.OnClick = [this](TComponent&) { PesquisaGestacao(); };
  dbeCD_MEDICO_TRIAGEM.OnExit = [this](TComponent&) { ProfissionalSaiu(); };

  dsEnf.SetDataSet(&v.cdsEnf);
  dbgProducao.SetDataSource(&dsEnf);
  dbgProducao.SetPaging(false);
  dbgProducao.SetOptions(dgTitles | dgColumnResize | dgRowLines);
  AddColumns(dbgProducao, kColunasProducao);
  // The grid helper receives Editando as a function and not as a value, so it can ask for the
  // present state each time instead of keeping the one from construction.
  GradeProducao.Liga(dbgProducao, v.cdsEnf,
                     {&btnIncluirProd, &btnProcedProd, &btnExcluirProd, &btnEspecProd, &btnProfProd, &btnServProd},
                     [this] { return Editando(); });

  auto pesquisaEdit = [](TEdit& ed, const char* titulo, const char* tabela, const char* codigo, const char* nome) {
    PesquisaEdit(titulo, tabela, codigo, nome, ed);
  };
  // The helper lambda is copied into each handler, because the local one is gone once the
  // constructor returns; a capture by reference would dangle.
  btnPesquisa_Medico.OnClick = [this, pesquisaEdit](TComponent&) {
    pesquisaEdit(edMedico, "Profissional", "CADMEDICO", "CD_MEDICO", "NOME");
  };
  btnPesquisa_Espec.OnClick = [this, pesquisaEdit](TComponent&) {
    pesquisaEdit(edEspec, "Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO");
  };
  btnPesquisa_Tipo.OnClick = [this, pesquisaEdit](TComponent&) {
    pesquisaEdit(edTipo, "Tipo", "TIPOFICHA", "CD_TIPOFICHA", "TIPOFICHA");
  };
  btnPesquisa_Convenio.OnClick = [this, pesquisaEdit](TComponent&) {
    pesquisaEdit(edConvenio, "Convênios", "CONVENIOS", "CD_CONVENIO", "NOME");
  };
  btnPesquisa_Carater.OnClick = [this, pesquisaEdit](TComponent&) {
    pesquisaEdit(edCarater, "Caráter de Atendimento", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND", "DE_CARATER_ATEND");
  };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) { EscolhePaciente(edPaciente); };
  // A sheet number left in its box: the other filters go and the list shows that sheet.
  edNFicha.OnExit = [this](TComponent&) { NFichaSaiu(); };
  edDataIni.OnExit = [this](TComponent&) {
    // Only an empty end date is filled. With 10 March typed as the start and no end, the search
    // covers that single day; an end already typed is kept.
    if (edDataIni.Date() != 0 && edDataFim.Date() == 0) edDataFim.SetDate(edDataIni.Date());
  };
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  btnLancamentos.OnClick = [this](TComponent&) { Lancamentos(); };
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  btnParametros.OnClick = [this](TComponent&) {
    // The list and sheet tabs are hidden while the parameters show, so the only way back is the Ok
    // button, which restores them and applies the check box for the post-consultation field.
    tsLista.SetTabVisible(false);
    tsFicha.SetTabVisible(false);
    tsParametros.SetTabVisible(true);
    pgcPrincipal.SetActivePage(&tsParametros);
  };
  btnOkParametros.OnClick = [this](TComponent&) {
    tsParametros.SetTabVisible(false);
    tsLista.SetTabVisible(true);
    tsFicha.SetTabVisible(true);
    pgcPrincipal.SetActivePage(&tsLista);
    dbkPOSCONSULTA.SetVisible(chPosConsulta.Checked());
  };
  // The other screens of the sheet, opened by name.
  btnFalta.OnClick = [this](TComponent&) {
    if (FichaAtual().empty()) {
      Mensagem("Primeiro localize a ficha de atendimento!", 2);
      return;
    }
    // A sheet with production and no absence reason is refused. One that already has a reason goes
    // on, so that the reason can be changed or undone.
    if (TextoCampo(cdsLista, "POSCONSULTA") == "S" && TextoCampo(cdsLista, "CD_MOTIVO_FALTA").empty()) {
      Mensagem(
          "Já foi lançada a Produção para esta ficha!\rCaso realmente o paciente tenha faltado, será necessário "
          "estornar a Produção!",
          2);
      return;
    }
    TPedidoTela p{"", "frmFalta_Ficha", 2};
    AbreTela(p.Com("edNFicha", Variant(FichaAtual())), "Falta");
    // The absence screen may have changed the sheet, so the list is read again.
    Pesquisa();
  };
  btnESUS.OnClick = [this](TComponent&) {
    if (FichaAtual().empty()) {
      Mensagem("Primeiro localize a ficha de atendimento!", 2);
      return;
    }
    TPedidoTela p{"", "frmESUS_Atendimentos", 2};
    AbreTela(p.Com("edNFicha", Variant(FichaAtual())), "Atendimento e-SUS");
  };
  btnImprimir.SetMenuOnClick(true);
  btnImprimir.AddItem("Imprimir FA", [this](TComponent&) {
    if (FichaAtual().empty()) {
      Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
      return;
    }
    // The mask stays up for the whole call and is taken down once the print screen returns.
    Session::Current().ShowMask("Aguarde...");
    TPedidoTela p{"", "dmiFichaAtendimento", 0};
    p.Com("Fichas", Variant(FichaAtual())).Com("DiretoImpressora", Variant(true));
    AbreTela(p, "Impressão da Ficha de Atendimento");
    Session::Current().HideMask();
  });
  btnImprimir.AddItem("FA Preenchida", [this](TComponent&) {
    if (FichaAtual().empty()) {
      Mensagem("Primeiro localize a ficha de atendimento!", 2);
      return;
    }
    // Sheets marked by the consulting room are printed here only when the municipality allows it;
    // the flag is read in UniFormShow.
    if (TextoCampo(cdsLista, "FLG_CONSULTORIO") == "S" && !permiteImprimir_) {
      Mensagem("Essa ficha de atendimento só pode ser impressa pela tela de Consultório!", 2);
      return;
    }
    TPedidoTela p{"", "dmiFAPreenchida", 0};
    p.Com("Ficha", Variant(FichaAtual())).Com("DiretoImpressora", Variant(true));
    AbreTela(p, "FA Preenchida");
  });
  // "APAC" has no behaviour of its own: it is not offered.
  btnComplementos.SetMenuOnClick(true);
  btnComplementos.AddItem("SisPreNatal", [this](TComponent&) {
    // The pregnancy test is made only when a sheet is selected. Without one the code falls through
    // to AbreComplemento, which gives the message about locating a sheet first.
    if (!FichaAtual().empty() && TextoCampo(cdsLista, "FLG_GESTANTE") != "S") {
      Mensagem(
          "O paciente deste atendimento não foi marcado como gestante na abertura! Caso realmente esteja gestante, "
          "favor conferir na ficha gerada.",
          1);
      return;
    }
    AbreComplemento("frmSisPreNatal", "SisPreNatal", 20);
  });
  btnComplementos.AddItem("Hiperdia", [this](TComponent&) { AbreComplemento("frmHiperdia", "Hiperdia", 20); });
  btnPesqProfTri.OnClick = [this](TComponent&) {
    // The box is read-only when the user is tied to a professional; the search button must then
    // not offer another one.
    if (!Editando() || dbeCD_MEDICO_TRIAGEM.ReadOnly()) return;
    TClientDataSet& t = dmVel().cdsTri;
    PesquisaProfissionalOuLotacao(t.FieldByName("CD_MEDICO_TRIAGEM"), &t.FieldByName("CD_ESPEC_TRIAGEM"));
    dbeCD_ESPEC_TRIAGEM.SetFocus();
  };
  btnPesqEspecTri.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO",
                  dmVel().cdsTri.FieldByName("CD_ESPEC_TRIAGEM"));
    // The search writes straight to the field, without passing through the box and its exit
    // handler, so the trigger is sent from here.
    AutomaticosDe(TGatilhoProducao::Especialidade);
    dbePESO.SetFocus();
  };
  btnPesqCiap.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("Motivo da Consulta (CIAP)", "CADCIAP", "CD_SIA", "DE_CIAP", dmVel().cdsTri.FieldByName("CD_SIA_S"));
  };
  // F7 in the report: the symptoms picked, one line each.
  dbmRECEITA.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::F1 + 6 && Editando()) {
      // Clearing the key marks it as handled, so nothing else acts on it after the symptom screen
      // opens.
      Key = 0;
      Sintomas();
    }
  };
  OnShow = Handler(this, &TfrmTriagem::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
}

void TfrmTriagem::NFichaSaiu() {
  // Does nothing during an entry, as a new search would take the list away from the sheet being
  // filled.
  if (Trim(edNFicha.Text()).empty() || Editando()) return;
  edDataIni.SetDate(0);
  edDataFim.SetDate(0);
  // Only the dates, patient and professional are emptied. The specialty, type, plan, nature and
  // hour boxes keep their text, which Pesquisa does not read while a sheet number is present.
  edPaciente.SetText({});
  edMedico.SetText({});
  Pesquisa();
}

std::string TfrmTriagem::FichaAtual() const {
  // The helpers take a dataset that is not const although they are used here only to read; an
  // empty string tells the callers that no sheet is selected.
  auto& l = const_cast<TClientDataSet&>(cdsLista);
  return TemRegistros(l) ? TextoCampo(l, "NFICHA") : std::string();
}

void TfrmTriagem::AbreComplemento(const char* tela, const char* titulo, int tag) {
  if (FichaAtual().empty()) {
    Mensagem("Primeiro localize a ficha de atendimento!", 2);
    return;
  }
  TPedidoTela p{"", tela, tag};
  AbreTela(p.Com("NFICHA", Variant(FichaAtual())), titulo);
  // Whatever the other screen did to the sheet shows in the list after this new search.
  Pesquisa();
}

void TfrmTriagem::Sintomas() {
  TPedidoTela p{"", "frmAtribui_Sintoma", 0};
  TResultadoTela r = AbreTela(p, "Sintomas");
  // Leaving without Ok, or with nothing picked, keeps the report as it was.
  if (r.ModalResult != mrOk || r.Valor("SINTOMAS").IsNull()) return;
  TField& f = dmVel().cdsTri.FieldByName("RECEITA");
  std::string t = f.AsString();
  // A break goes in only when the text does not already end with one: "Febre" plus "Tosse" gives
  // two lines, and an empty report gets no blank line at the top.
  if (!t.empty() && t.back() != '\n') t += "\r\n";
  f.SetAsString(t + r.Valor("SINTOMAS").AsString());
  dbmRECEITA.SetFocus();
}

// The list's data source tells of its dataset's end while the form's members go:
// nothing of the form may run then.
TfrmTriagem::~TfrmTriagem() {
  dsLista.OnDataChange = nullptr;
  dbgLista.OnDrawColumnCell = nullptr;
}

bool TfrmTriagem::Editando() const {
  // The state of cdsTri is the one sign of an open entry; no separate flag exists. Code that posts
  // or closes that dataset therefore ends the entry for the whole form, which is why Salvar calls
  // Edit again whenever it has to go back.
  const TClientDataSet& t = dmVel().cdsTri;
  return t.Active() && (t.State() == dsEdit || t.State() == dsInsert);
}

void TfrmTriagem::UniFormShow() {
  Tdm& d = dm();
  // The user's options of this screen.
  d.CarregaPreferencias(UsuarioAtualSessao(), "TRIAGEM");
  // An option never saved counts as on, because the default is TRUE. The comparison is exact,
  // matching the "TRUE" and "FALSE" that UniFormClose writes.
  auto sim = [&](const char* op) { return d.GetPreferencia(op, "TRUE") == "TRUE"; };
  procAutomatico_ = sim("PROC_AUTOMATICO");
  procClassificacao_ = sim("PROC_CLASSIFICACAO");
  procEscuta_ = sim("PROC_ESCUTA");
  chPosConsulta.SetChecked(sim("POS_CONSULTA"));
  profTriagem_ = Trim(d.GetPreferencia("PROF_TRIAGEM", ""));
  int ordem = 0;
  try {
    // std::stoi throws on text without a number and on one too large; both end as order 0. The
    // range test below then covers numbers such as 9, which the six-item box does not have.
    ordem = std::stoi(d.GetPreferencia("ORDEM_GRID", "0"));
  } catch (...) {
    ordem = 0;
  }
  cbOrdem.SetItemIndex(ordem >= 0 && ordem < 6 ? ordem : 0);
  // Closed before the unit's group is loaded, since both groups are read through the same
  // preference calls of dm().
  d.FechaPreferencias();
  // The unit's billing defaults.
  d.CarregaPreferencias(UnidadeAtualSessao(), "FAT_ACOLHIMENTO");
  auto pref = [&](const char* op, const char* padrao) { return Trim(d.GetPreferencia(op, padrao)); };
  // Compared in upper case, so "true" written by hand in the unit's settings also counts.
  Parametros.Sinais = Utf8Upper(pref("Sinais_Vitais", "TRUE")) == "TRUE";
  const bool aps = Utf8Upper(pref("Sinais_APS", "TRUE")) == "TRUE";
  Parametros.ProcEscuta = pref("Proc_Escuta", "0301040079");
  Parametros.ProcRisco = pref("Proc_Risco", "0301060118");
  Parametros.EspecPadrao = pref("Espec_Padrao", "090");
  d.FechaPreferencias();
  // Holds only when the option is on and the procedure exists in the register, so a launch is not
  // based on a code the table lacks.
  Parametros.APS = aps && ProcedimentoExiste("0301100250", false);
  Parametros.LancaClassificacao = ProcedimentoExiste("0301060118", false);
  // Uses the code read from the preferences above and so must follow it. A blank name counts as
  // missing for this procedure, unlike the two tests before it.
  Parametros.EscutaComNome = ProcedimentoExiste(Parametros.ProcEscuta, true);
  Parametros.EspecPadraoCadastrada = EspecialidadeCadastrada(Parametros.EspecPadrao);
  Parametros.ProcAutomatico = procAutomatico_;
  Parametros.ProcClassificacao = procClassificacao_;
  dbkPOSCONSULTA.SetVisible(chPosConsulta.Checked());

  // The active levels for the risk box.
  TClientDataSet& ris = dmLista().cdsLisRis;
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRisco.Get_SQL(0) + " WHERE FLG_ATIVO = 'S'");
  ris.Close();
  d.cdsGet_Data.OpenSetDataTo(ris);
  d.cdsGet_Data.Close();

  // The municipality's settings: printing the filled sheet here, triaging concluded sheets.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Data.Open();
  // Without a settings row both permissions are false, the stricter choice.
  permiteImprimir_ = !d.cdsGet_Data.IsEmpty() && TextoCampo(d.cdsGet_Data, "FLG_FAP_FORA_CONSULTORIO") == "S";
  permiteAbrirConfirmada_ = !d.cdsGet_Data.IsEmpty() && TextoCampo(d.cdsGet_Data, "FLG_TRIAGEM_APOS_CONSULTA") == "S";
  d.cdsGet_Data.Close();
  // A user tied to a professional triages under that code: the box is locked here, and Lancamentos
  // fills the field from the same value when it is blank.
  const bool vinculado = !Trim(uMM().Us_Usuario_medico).empty();
  dbeCD_MEDICO_TRIAGEM.SetReadOnly(vinculado);
  btnPesqProfTri.SetEnabled(!vinculado);
  GradeProducao.CDESPEC_Selecionada.clear();
  tsParametros.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsLista);
  pgcFicha.SetActivePage(&tsAvaliacao);
  btnSalvar.SetEnabled(false);
  btnCancelar.SetEnabled(false);
  // With Tag 1 the screen serves a single sheet. Pesquisa runs before the user can type, so the
  // sheet number must already be in its box; the list tab is then hidden and the entry starts at
  // once. Salvar and Cancelar close the form in this mode.
  if (Tag == 1) {
    Pesquisa();
    tsLista.SetTabVisible(false);
    Lancamentos();
  } else {
    edDataIni.SetDate(Date());
    edDataFim.SetDate(Date());
    btnLancamentos.SetEnabled(true);
    edNFicha.SetFocus();
  }
}

void TfrmTriagem::UniFormClose() {
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsTri, &v.cdsPos, &v.cdsEnf}) {
    // A pending edit or insert is dropped explicitly before the close, so leaving the screen never
    // stores a half-filled triage.
    if (c->Active() && (c->State() == dsEdit || c->State() == dsInsert)) c->Cancel();
    c->Close();
  }
  cdsLista.Close();
  dmLista().cdsLisRis.Close();
  Tdm& d = dm();
  const int u = UsuarioAtualSessao();
  // UniFormShow closed the preferences after reading them, so the user's group is loaded again
  // before being changed. The unit's billing group is only read by this form and is not written
  // back.
  d.CarregaPreferencias(u, "TRIAGEM");
  auto b = [](bool x) { return std::string(x ? "TRUE" : "FALSE"); };
  d.SetPreferencia("PROC_AUTOMATICO", b(procAutomatico_), "TRIAGEM", u);
  d.SetPreferencia("PROC_CLASSIFICACAO", b(procClassificacao_), "TRIAGEM", u);
  d.SetPreferencia("PROC_ESCUTA", b(procEscuta_), "TRIAGEM", u);
  d.SetPreferencia("POS_CONSULTA", b(chPosConsulta.Checked()), "TRIAGEM", u);
  d.SetPreferencia("PROF_TRIAGEM", profTriagem_, "TRIAGEM", u);
  // A box without a selection has index -1, which is stored as 0.
  d.SetPreferencia("ORDEM_GRID", std::to_string(std::max(0, cbOrdem.ItemIndex())), "TRIAGEM", u);
  d.GravaPreferencias();
}

// All the filters are checked before the list is closed, so a refused value leaves the rows on
// screen as they were.
void TfrmTriagem::Pesquisa() {
  TFiltrosTriagem f;
  f.unidade = UnidadeAtualSessao();
  int64_t n = 0;
  const std::string ficha = Trim(edNFicha.Text());
  // A sheet number stands alone: the period, the other filters and the chosen order are not even
  // read.
  if (!ficha.empty()) {
    if (!InteiroNaFaixa(ficha, n)) {
      Mensagem("Número de ficha inválido!", 1);
      return;
    }
    f.ficha = n;
  } else {
    if (edDataIni.Date() == 0 && edDataFim.Date() == 0) {
      Mensagem("Informe o perído para pesquisa!", 2);
      edDataIni.SetFocus();
      return;
    }
    // With both dates empty the user is asked for a period; with just one filled, the missing one
    // is reported as invalid.
    if (edDataIni.Date() == 0 || edDataFim.Date() == 0) {
      Mensagem("Data inválida!", 1);
      edDataIni.SetFocus();
      return;
    }
    f.periodo = {{edDataIni.Date(), edDataFim.Date()}};
    if (!Trim(edPaciente.Text()).empty()) {
      if (!InteiroNaFaixa(Trim(edPaciente.Text()), n)) {
        Mensagem("Matrícula inválida!", 1);
        return;
      }
      f.paciente = n;
    }
    f.medico = edMedico.Text();
    f.especialidade = edEspec.Text();
    f.tipoFicha = edTipo.Text();
    f.carater = edCarater.Text();
    if (!Trim(edConvenio.Text()).empty()) {
      if (!InteiroNaFaixa(Trim(edConvenio.Text()), n)) {
        Mensagem("Convênio inválido!", 1);
        return;
      }
      f.convenio = n;
    }
    // HoraDigitada reports a wrong hour by throwing, and its own message is what the user sees.
    try {
      f.horaDe = HoraDigitada(edHoraIni.Text());
      f.horaAte = HoraDigitada(edHoraFim.Text());
    } catch (const EConvertError& e) {
      Mensagem(e.Message(), 1);
      return;
    }
    // The items of both boxes must follow the values of their enumerations, since the index is
    // cast directly. Index -1, meaning no selection, becomes 0.
    f.situacao = static_cast<TSituacaoTriagem>(std::max(0, cbSituacao.ItemIndex()));
    f.ordem = static_cast<TOrdemTriagem>(std::max(0, cbOrdem.ItemIndex()));
  }
  Variant atual;
  // Remembered before the list is closed, so that the same sheet can be found again in the new
  // rows if it is still among them.
  if (TemRegistros(cdsLista)) atual = cdsLista.FieldByName("NFICHA").Value();
  TConsultaTriagem q = MontaPesquisaTriagem(f);
  cdsLista.Close();
  dm().cdsGet_Data.OpenSetDataTo(q.sql, q.params, cdsLista);
  cdsLista.First();
  if (!atual.IsNull()) cdsLista.Locate("NFICHA", atual);
  // Called outright as well as through the data source, so the sheet shown matches the final row
  // after the repositioning.
  CarregaFicha();
  if (pgcPrincipal.ActivePage() == &tsLista) dbgLista.SetFocus();
}

void TfrmTriagem::AtualizaPosicao() {
  // Shows position and total, such as "3/25", and "0/0" for an empty or closed list.
  lblRegistro.SetCaption(
      TemRegistros(cdsLista) ? std::to_string(cdsLista.RecNo()) + "/" + std::to_string(cdsLista.RecordCount()) : "0/0");
}

void TfrmTriagem::CarregaFicha() {
  AtualizaPosicao();
  // An open entry must not be replaced by another sheet. Only the position label above is
  // refreshed in that case; reopening cdsTri here would throw away what was typed.
  if (Editando()) return;
  TdmVel& v = dmVel();
  if (!TemRegistros(cdsLista)) {
    // An empty list leaves no sheet behind, so the boxes do not go on showing the last one.
    for (TClientDataSet* c : {&v.cdsTri, &v.cdsPos, &v.cdsEnf, &cdsAnterior}) c->Close();
    lbFichaInfo.SetCaption({});
    return;
  }
  const Variant u = cdsLista.FieldByName("CD_UNIDADE").Value(), n = cdsLista.FieldByName("NFICHA").Value();
  AbreTriagem(v.cdsTri, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  AbreTriagem(v.cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  // Has to follow the opening of cdsTri, whose patient and date it takes. The current sheet's
  // number is passed along with them to look up the earlier triage.
  CopiaConsulta(cdsAnterior, TFichaatendimento.Get_SQL(16),
                {{"NMATRICULA", v.cdsTri.FieldByName("NMATRICULA").Value()},
                 {"DATA", v.cdsTri.FieldByName("DATA").Value()},
                 {"CD_UNIDADE", u},
                 {"NFICHA", n}});
  // Set before cdsEnf opens, so the origin is already in force when its rows arrive.
  v.OrigemEnf = 'T';
  AbreTriagem(v.cdsEnf, TProducao.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  TClientDataSet& t = v.cdsTri;
  lbFichaInfo.SetCaption("Ficha: " + TextoCampo(t, "NFICHA") + "    Data: " + TextoCampo(cdsLista, "DATA") +
                         "    Hora: " + TextoCampo(t, "HORA") + "    Paciente: " + TextoCampo(cdsLista, "NOME") +
                         "    Idade: " + TextoCampo(t, "IDADE") +
                         "    Abertura da Triagem: " + TextoCampo(t, "HR_ABRIU_TRIAGEM"));
  // Both read the triage row just opened, so they come last.
  GestanteVisivel();
  ColoreRisco();
}

// A woman from 10 to 55 on the sheet's date may be pregnant; otherwise "NÃO".
void TfrmTriagem::GestanteVisivel() {
  TClientDataSet& t = dmVel().cdsTri;
  bool pode = false;
  // Without a birth date the age is unknown, and the patient is treated as one to whom the
  // question does not apply.
  if (TemRegistros(t) && TemRegistros(cdsLista) && TextoCampo(t, "SEXO") == "F" &&
      !cdsLista.FieldByName("DATANASCIMENTO").IsNull()) {
    const double anos =
        (DateOf(cdsLista.FieldByName("DATA").AsDateTime()) - DateOf(cdsLista.FieldByName("DATANASCIMENTO").AsDateTime())) /
        365.25;
    // The fraction is cut off: 20453 days over 365.25 give 55.997, so the question is still asked
    // at 55, and one day later the age is 56 and it is not.
    const int idade = static_cast<int>(anos);
    pode = idade >= 10 && idade <= 55;
  }
  dbcFLG_GESTANTE.SetVisible(pode);
  edNaoGestante.SetVisible(!pode);
  // The panel needs both the age range and the answer S, so changing the answer to "Não" hides it
  // at once. Hiding does not clear the values already typed in it.
  pnGestacao.SetVisible(pode && TemRegistros(t) && TextoCampo(t, "FLG_GESTANTE") == "S");
}

// The pregnancy of the patient: its code and the whole weeks since the last period.
void TfrmTriagem::PesquisaGestacao() {
  if (!Editando() || !TemRegistros(cdsLista)) return;
  TClientDataSet& t = dmVel().cdsTri;
  // The patient's registration number travels as the Tag of the search screen.
  TPedidoTela p{"", "frmPesq_Gestacao", static_cast<int>(cdsLista.FieldByName("NMATRICULA").AsInteger())};
  TResultadoTela r = AbreTela(p, "Localizando Gestação/Gestante");
  if (r.ModalResult != mrOk || r.Valor("CD_GESTACAO").IsNull()) return;
  t.FieldByName("CD_GESTACAO").SetValue(r.Valor("CD_GESTACAO"));
  // Without a date of the last period the pregnancy code is still set and the weeks keep their
  // former value. With one, 76 days give 10 weeks, as the cast drops the remaining 6 days.
  const Variant dum = r.Valor("DT_ULTIMA_MENSTRUACAO");
  if (!dum.IsNull())
    t.FieldByName("IDADE_GESTACIONAL")
        .SetAsInteger(static_cast<int>((DateOf(t.FieldByName("DATA").AsDateTime()) - DateOf(dum.AsDateTime())) / 7));
}

// A professional typed with no specialty: his only specialty at the unit fills it,
// several are offered to choose from.
void TfrmTriagem::ProfissionalSaiu() {
  TClientDataSet& t = dmVel().cdsTri;
  // Acts only with the PROC_ESCUTA option on, and never replaces a specialty that is already
  // filled.
  if (!Editando() || !procEscuta_ || !Preenchido(t, "CD_MEDICO_TRIAGEM") || Preenchido(t, "CD_ESPEC_TRIAGEM")) return;
  TdmVel& v = dmVel();
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TUnidade_prof_espec.Get_SQL(3));
  // All parameters are emptied first, so one that is not set below goes as null instead of keeping
  // a value. The two lookups accept a statement that lacks the name.
  for (TParam& p : g.Params) p.Clear();
  if (TParam* u = g.Params.FindParam("CD_UNIDADE")) u->SetAsInteger(UnidadeAtualSessao());
  if (TParam* m = g.Params.FindParam("CD_MEDICO")) m->SetAsString(TextoCampo(t, "CD_MEDICO_TRIAGEM"));
  v.cdsMedEsp.Close();
  g.OpenSetDataTo(v.cdsMedEsp);
  g.Close();
  // With no row the specialty stays blank, and the trigger at the end is then not sent.
  if (v.cdsMedEsp.RecordCount() == 1) {
    t.FieldByName("CD_ESPEC_TRIAGEM").SetAsString(TextoCampo(v.cdsMedEsp, "CD_ESPEC"));
  } else if (v.cdsMedEsp.RecordCount() > 1) {
    // Closing the choice without picking leaves the field empty.
    if (EscolheEspecialidade(v.cdsMedEsp) && TemRegistros(v.cdsMedEsp))
      t.FieldByName("CD_ESPEC_TRIAGEM").SetAsString(TextoCampo(v.cdsMedEsp, "CD_ESPEC"));
  }
  if (Preenchido(t, "CD_ESPEC_TRIAGEM")) AutomaticosDe(TGatilhoProducao::Especialidade);
}

void TfrmTriagem::ColoreRisco() {
  TClientDataSet& t = dmVel().cdsTri;
  TClientDataSet& ris = dmLista().cdsLisRis;
  std::optional<TColor> cor;
  // Finding the level moves the current row of cdsLisRis. An inactive list, or a level not among
  // its active ones, gives no colour and the box goes back to white.
  if (TemRegistros(t) && Preenchido(t, "CD_RISCO") && ris.Active() &&
      ris.Locate("CD_RISCO", t.FieldByName("CD_RISCO").Value()))
    cor = CorDoTexto(ris.FieldByName("COR_GRID").AsString());
  dblCD_RISCO.SetColor(cor ? *cor : clWhite);
}

void TfrmTriagem::Lancamentos() {
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  if (!TemRegistros(t) || !TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  // Another sheet number typed and not yet searched: leaving its box searches it,
  // and the entry goes on with the sheet found.
  const std::string digitada = Trim(edNFicha.Text());
  // The search reloads cdsTri, and t still refers to that same dataset, now holding the sheet
  // found. The emptiness test is repeated because the typed number may not exist.
  if (!digitada.empty() && digitada != TextoCampo(t, "NFICHA")) {
    edDataIni.SetFocus();
    NFichaSaiu();
    if (!TemRegistros(t) || !TemRegistros(cdsLista)) {
      Mensagem("Nenhum registro foi selecionado!", 2);
      return;
    }
  }
  // Here POSCONSULTA S comes with an absence reason, so the sheet was closed as missed and has no
  // triage to enter.
  if (TextoCampo(cdsLista, "POSCONSULTA") == "S" && !TextoCampo(cdsLista, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(
        "Já foi lançada Falta para este paciente. Caso o paciente NÃO tenha faltado, corrija pela tela de Pós "
        "Consulta!",
        0);
    return;
  }
  // Either mark, the consulting room's or the post-consultation's, closes the sheet to triage. The
  // municipality's permission lifts this, and so does a user code of 0 or below.
  if (!permiteAbrirConfirmada_ &&
      (TextoCampo(cdsLista, "FLG_CONSULTORIO") == "S" || TextoCampo(cdsLista, "POSCONSULTA") == "S") &&
      UsuarioAtualSessao() > 0) {
    Mensagem("Essa ficha de atendimento já foi Concluída e não pode ser alterada!", 2);
    return;
  }
  try {
    t.Edit();
    // Only the first entry sets the opening time; going back to the sheet later keeps it.
    if (t.FieldByName("HR_ABRIU_TRIAGEM").IsNull()) t.FieldByName("HR_ABRIU_TRIAGEM").SetAsDateTime(Time());
    if (!Preenchido(t, "CD_MEDICO_TRIAGEM")) {
      // The logged-in user's own professional comes first, then the one saved in the preferences.
      // A professional already on the sheet is left alone.
      const std::string logado = Trim(uMM().Us_Usuario_medico);
      if (!logado.empty()) t.FieldByName("CD_MEDICO_TRIAGEM").SetAsString(logado);
      else if (!profTriagem_.empty()) t.FieldByName("CD_MEDICO_TRIAGEM").SetAsString(profTriagem_);
    }
    GestanteVisivel();
  } catch (const Exception&) {
    Mensagem("Impossível alterar este registro!", 0);
    // Undoes whatever the failed opening left and reloads the sheet, so the form does not stay
    // half in edit.
    Cancelar();
    return;
  }
  btnSalvar.SetEnabled(true);
  btnCancelar.SetEnabled(true);
  btnLancamentos.SetEnabled(false);
  btnParametros.SetEnabled(false);
  pgcPrincipal.SetActivePage(&tsFicha);
  pgcFicha.SetActivePage(&tsAvaliacao);
  ColoreRisco();
  if (dbeCD_MEDICO_TRIAGEM.ReadOnly()) dbeCD_ESPEC_TRIAGEM.SetFocus();
  else dbeCD_MEDICO_TRIAGEM.SetFocus();
}

void TfrmTriagem::AutomaticosDe(TGatilhoProducao gatilho) {
  // Exit handlers also run while the user only looks at a sheet; without this test they would add
  // procedures to it.
  if (!Editando()) return;
  TdmVel& v = dmVel();
  // The signs are read from the fields at each call, so the launch sees the values as they stand
  // at that moment, including those of boxes left earlier.
  Automaticos.Lanca(v.cdsEnf, gatilho, SinaisTriagem(v.cdsTri), Parametros);
}

// The order matters: procedures first, then the closing fields, the post, the questions, and last
// the joint save. Each way out before the save leaves the triage in edit, so the user can go on.
void TfrmTriagem::Salvar() {
  if (!Editando()) return;
  TdmVel& v = dmVel();
  TClientDataSet& t = v.cdsTri;
  TClientDataSet& enf = v.cdsEnf;
  if (!Preenchido(t, "CD_MEDICO_TRIAGEM")) {
    Mensagem("Informe o profissional responsável pela triagem!", 0);
    dbeCD_MEDICO_TRIAGEM.SetFocus();
    return;
  }
  // Gives the automatic procedures a last chance before the test for an empty list further down,
  // which would otherwise ask without need.
  AutomaticosDe(TGatilhoProducao::Salvar);
  if (enf.State() == dsEdit || enf.State() == dsInsert) return;  // a refused row is on screen
  t.FieldByName("HR_CONCLUIU_TRIAGEM").SetAsDateTime(Time());
  // A professional already recorded for the post-consultation is kept.
  if (!Preenchido(t, "CD_MEDICO_POS")) t.FieldByName("CD_MEDICO_POS").SetAsString(TextoCampo(t, "CD_MEDICO_TRIAGEM"));
  // A generic sheet concluded at triage takes over the triage's professional. The specialty is
  // replaced only when the triage has one, so the sheet's own is not blanked.
  if (TemRegistros(cdsLista) && TextoCampo(cdsLista, "FLG_GENERICO") == "S" && TextoCampo(t, "POSCONSULTA") == "S") {
    t.FieldByName("CD_MEDICO").SetAsString(TextoCampo(t, "CD_MEDICO_TRIAGEM"));
    if (Preenchido(t, "CD_ESPEC_TRIAGEM")) t.FieldByName("CD_ESPEC").SetAsString(TextoCampo(t, "CD_ESPEC_TRIAGEM"));
  }
  t.Post();  // the required triage fields may stop here with their message
  // Worked out now because the fields are closed after the save, while the question about it is
  // asked only once the save has succeeded.
  const bool hiperdia = AlertaHiperdia(Numero(t, "PRESSAO1"), Numero(t, "GLICEMIA_CAPILAR"));
  if (enf.IsEmpty() && MensagemConfirmacao("Não foi lançado nenhum procedimento. Deseja continuar mesmo assim?",
                                           mtConfirmation, mbYesNo) != mrYes) {
    // The post above ended the edit. Without opening it again Editando would be false, and the
    // user could neither add the procedure nor save.
    t.Edit();
    pgcFicha.SetActivePage(&tsProcedimentos);
    dbgProducao.SetFocus();
    return;
  }
  // Kept in a variable because the dataset is closed before the number is needed again.
  const std::string nficha = TextoCampo(t, "NFICHA");
  // The patient's alert goes in the same transaction: its refusal fails the save.
  std::vector<TClientDataSet*> gravar = {&t, &enf};
  if (t.FindField("ALERTA"))
    if (TClientDataSet* a = dmAlertaPaciente().Prepara(t.FieldByName("NMATRICULA").Value(), t.FieldByName("ALERTA").Value()))
      gravar.push_back(a);
  // A failed save keeps the entry as typed, with the error shown by the save.
  if (GravaDados(gravar) > 0) {
    t.Edit();
    return;
  }
  for (TClientDataSet* c : {&t, &v.cdsPos, &enf}) c->Close();
  btnSalvar.SetEnabled(false);
  btnCancelar.SetEnabled(false);
  btnLancamentos.SetEnabled(true);
  btnParametros.SetEnabled(true);
  // In single-sheet mode the caller gets mrOk and the question about the \"Hiperdia\" complement
  // is not asked.
  if (Tag == 1) {
    SetModalResult(mrOk);
    Close();
    return;
  }
  if (hiperdia &&
      MensagemConfirmacao("Foi constatada uma alteração na \"Pressão Arterial\" \r ou na \"Glicemia Capilar\" desse "
                          "paciente.\rDeseja lançar o complemento \"Hiperdia\" desse atendimento?",
                          mtConfirmation, mbYesNo) == mrYes) {
    // The saved sheet is found by its number, its complement opened, and the list
    // comes back as today's.
    edNFicha.SetText(nficha);
    Pesquisa();
    TPedidoTela p{"", "frmHiperdia", 20};
    p.Com("NFICHA", Variant(nficha));
    AbreTela(p, "Hiperdia");
    // The number must be emptied before the last search, otherwise it would find that one sheet
    // again instead of the day's list.
    edNFicha.SetText({});
    edDataIni.SetDate(Date());
    edDataFim.SetDate(Date());
    pgcPrincipal.SetActivePage(&tsLista);
    Pesquisa();
    return;
  }
  pgcPrincipal.SetActivePage(&tsLista);
  Pesquisa();
  edNFicha.SetFocus();
}

void TfrmTriagem::Cancelar() {
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsTri, &v.cdsEnf})
    if (c->Active() && (c->State() == dsEdit || c->State() == dsInsert)) c->Cancel();
  if (Tag == 1) {
    // UniFormClose closes the datasets in this mode, so nothing is reloaded.
    Close();
    return;
  }
  for (TClientDataSet* c : {&v.cdsTri, &v.cdsPos, &v.cdsEnf}) c->Close();
  btnSalvar.SetEnabled(false);
  btnCancelar.SetEnabled(false);
  btnLancamentos.SetEnabled(true);
  btnParametros.SetEnabled(true);
  // With the datasets closed Editando is false, so the selected sheet is read again from the
  // database and the screen shows the stored values, not the cancelled ones.
  CarregaFicha();
}

}  // namespace vel
