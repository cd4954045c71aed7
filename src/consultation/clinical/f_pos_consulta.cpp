/*
 * Runs the screen where the procedures, diagnoses, triage data and production of one attendance
 * sheet are entered, saved or reversed. A search fills cdsLista, and its current row gives the
 * NFICHA by which LeFicha loads the header into cdsPos and Abrir_Lancamentos loads the detail
 * datasets. Entry is on while cdsPos is in edit state, which the entry handlers test through
 * Editando(). TIPO_CIH in the header decides whether the procedures live in the shared cdsProFic
 * or in the form's own cdsProConv. Saving and reversing both end in Gravar_Lancamentos, and Tag
 * selects how the form opens and leaves.
 */
#include "consultation/clinical/f_pos_consulta.h"

#include <algorithm>
#include <vector>

#include "consultation/clinical/u_lista_pos_consulta.h"
#include "consultation/clinical/u_regras_consulta.h"
#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesq_cid.h"
#include "frame/f_pesq_lista.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_agendaserv.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_convenios.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_risco.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/db/triplet.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"

namespace vel {

TfrmPos_Consulta& frmPos_Consulta() { return SessionInstance<TfrmPos_Consulta>(); }

namespace {

// Bounds read as left, top, width and height: edHora1 starts at 334 and is 70 wide, so edHora2 at
// 408 leaves a gap of 4. A parent that has a row of its own comes before its children, as
// pgcCadastro does before tsFaturamento. The lowest boxes of pnTriagem end at 98 + 46 = 144, which
// is why its base height of 147 holds them.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPos_Consulta", .Bounds = {0, 0, 1180, 680}, .Caption = ".: Lançamento de Pós Consulta [F.A.'s]"},
    {.Name = "chProxima", .Parent = "pnRodape", .Bounds = {300, 10, 200, 22}},
    {.Name = "chImprime", .Parent = "pnRodape", .Bounds = {505, 10, 100, 22}, .Visible = false},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {840, 4, 320, 34}},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Height = 122},
    {.Name = "edHora1", .Parent = "pnFiltros", .Bounds = {334, 2, 70, 56}, .Tag = 3},
    {.Name = "edHora2", .Parent = "pnFiltros", .Bounds = {408, 2, 70, 56}, .Tag = 3},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {484, 2, 90, 56}},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {576, 28, 26, 26}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {608, 2, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {700, 28, 26, 26}},
    {.Name = "cbSituacao", .Parent = "pnFiltros", .Bounds = {732, 2, 170, 56}, .Tag = 3},
    {.Name = "edEspecialidade", .Parent = "pnFiltros", .Bounds = {8, 62, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Especialidade", .Parent = "pnFiltros", .Bounds = {100, 88, 26, 26}, .Caption = "...", .Tag = 88},
    {.Name = "edTipo", .Parent = "pnFiltros", .Bounds = {132, 62, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Tipo", .Parent = "pnFiltros", .Bounds = {224, 88, 26, 26}, .Caption = "...", .Tag = 88},
    {.Name = "edConvenio", .Parent = "pnFiltros", .Bounds = {256, 62, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Convenio", .Parent = "pnFiltros", .Bounds = {348, 88, 26, 26}, .Caption = "...", .Tag = 88},
    {.Name = "edCarater", .Parent = "pnFiltros", .Bounds = {380, 62, 90, 56}, .Tag = 3},
    {.Name = "btnPesquisa_Carater", .Parent = "pnFiltros", .Bounds = {472, 88, 26, 26}, .Caption = "...", .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {510, 86, 110, 28}},
    {.Name = "lblCadastro", .Parent = "tsCadastro", .Bounds = {724, 84, 300, 20}, .Caption = "(i)"},
    {.Name = "pgcCadastro", .Parent = "tsCadastro", .Bounds = {4, 122, 1160, 430}},

    {.Name = "tsFaturamento", .Parent = "pgcCadastro", .Caption = ".: Faturamento :."},
    {.Name = "pnPedeProfissional", .Parent = "tsFaturamento", .Bounds = {4, 2, 500, 60}},
    {.Name = "dbeCD_MEDICO", .Parent = "pnPedeProfissional", .Bounds = {2, 2, 90, 56}},
    {.Name = "btnBusca_Medico", .Parent = "pnPedeProfissional", .Bounds = {94, 28, 26, 26}},
    {.Name = "dbeMEDICO", .Parent = "pnPedeProfissional", .Bounds = {124, 2, 360, 56}, .Tag = 1},
    {.Name = "dblRisco", .Parent = "tsFaturamento", .Bounds = {510, 4, 330, 56}},
    {.Name = "dbxFLG_OBSERVACAO", .Parent = "tsFaturamento", .Bounds = {850, 30, 220, 22}},
    {.Name = "pgcFaturamento", .Parent = "tsFaturamento", .Bounds = {2, 66, 1150, 330}},
    {.Name = "tsProcProfissional",
     .Parent = "pgcFaturamento",
     .Caption = ".: Procedimentos realizados pelo Profissional da Ficha :."},
    {.Name = "pnBotoesProc", .Parent = "tsProcProfissional", .Align = alTop, .Height = 34},
    {.Name = "sbProc_Incluir", .Parent = "pnBotoesProc", .Bounds = {2, 3, 130, 28}, .Tag = 55},
    {.Name = "sbProc_Proc", .Parent = "pnBotoesProc", .Bounds = {135, 3, 150, 28}, .Tag = 55},
    {.Name = "sbProc_CID", .Parent = "pnBotoesProc", .Bounds = {288, 3, 90, 28}, .Tag = 55},
    {.Name = "sbProc_ServClassif", .Parent = "pnBotoesProc", .Bounds = {381, 3, 150, 28}, .Tag = 55},
    {.Name = "sbProc_Duplicar", .Parent = "pnBotoesProc", .Bounds = {534, 3, 120, 28}, .Tag = 55},
    {.Name = "sbProc_Dente", .Parent = "pnBotoesProc", .Bounds = {657, 3, 110, 28}, .Tag = 55},
    {.Name = "sbProc_Excluir", .Parent = "pnBotoesProc", .Bounds = {770, 3, 130, 28}, .Tag = 55},
    {.Name = "pnRAAS", .Parent = "tsProcProfissional", .Align = alBottom, .Height = 64, .Visible = false},
    {.Name = "lblRAAS", .Parent = "pnRAAS", .Bounds = {4, 0, 300, 18}, .FontBold = true},
    {.Name = "dbeDT_ADMISSAO_RAAS", .Parent = "pnRAAS", .Bounds = {4, 16, 100, 46}},
    {.Name = "dbeCD_ORIGEM_RAAS", .Parent = "pnRAAS", .Bounds = {110, 16, 50, 46}},
    {.Name = "btnBusca_Origem", .Parent = "pnRAAS", .Bounds = {162, 34, 26, 26}},
    {.Name = "edDE_ORIGEM_RAAS", .Parent = "pnRAAS", .Bounds = {190, 16, 190, 46}, .Tag = 1},
    {.Name = "cbLocalRAAS", .Parent = "pnRAAS", .Bounds = {386, 16, 110, 46}},
    {.Name = "dbeCD_DESTINO_RAAS", .Parent = "pnRAAS", .Bounds = {502, 16, 50, 46}},
    {.Name = "btnBusca_Destino", .Parent = "pnRAAS", .Bounds = {554, 34, 26, 26}},
    {.Name = "edDE_DESTINO_RAAS", .Parent = "pnRAAS", .Bounds = {582, 16, 230, 46}, .Tag = 1},
    {.Name = "dbeDT_CONCLUSAO_RAAS", .Parent = "pnRAAS", .Bounds = {818, 16, 100, 46}},
    {.Name = "dbeCD_AUTORIZACAO", .Parent = "pnRAAS", .Bounds = {924, 16, 140, 46}},
    {.Name = "dbgProcedimentos_Profissional", .Parent = "tsProcProfissional", .Align = alClient, .Tag = 9},
    {.Name = "tsProcOutros",
     .Parent = "pgcFaturamento",
     .Caption = ".: Procedimentos realizados por outros Profissionais :."},
    {.Name = "pnBotoesOutros", .Parent = "tsProcOutros", .Align = alTop, .Height = 34},
    {.Name = "sbProcO_Incluir", .Parent = "pnBotoesOutros", .Bounds = {2, 3, 130, 28}, .Tag = 55},
    {.Name = "sbProcO_Profissional", .Parent = "pnBotoesOutros", .Bounds = {135, 3, 150, 28}, .Tag = 55},
    {.Name = "sbProcO_Especialidade", .Parent = "pnBotoesOutros", .Bounds = {288, 3, 160, 28}, .Tag = 55},
    {.Name = "sbProcO_Procedimento", .Parent = "pnBotoesOutros", .Bounds = {451, 3, 160, 28}, .Tag = 55},
    {.Name = "sbProcO_ServClassif", .Parent = "pnBotoesOutros", .Bounds = {614, 3, 150, 28}, .Tag = 55},
    {.Name = "sbProcO_Excluir", .Parent = "pnBotoesOutros", .Bounds = {767, 3, 130, 28}, .Tag = 55},
    {.Name = "dbgProcedimentos_Outros", .Parent = "tsProcOutros", .Align = alClient, .Tag = 9},
    {.Name = "tsConvenio", .Parent = "pgcCadastro", .Caption = ".: Faturamento (Convênio) :."},
    {.Name = "lblConvenio", .Parent = "tsConvenio", .Align = alTop, .Height = 22, .FontBold = true},
    {.Name = "pnBotoesConv", .Parent = "tsConvenio", .Align = alTop, .Height = 34},
    {.Name = "sbConv_Incluir", .Parent = "pnBotoesConv", .Bounds = {2, 3, 130, 28}, .Tag = 55},
    {.Name = "sbConv_Proc", .Parent = "pnBotoesConv", .Bounds = {135, 3, 150, 28}, .Tag = 55},
    {.Name = "sbConv_CID", .Parent = "pnBotoesConv", .Bounds = {288, 3, 90, 28}, .Tag = 55},
    {.Name = "sbConv_ProcSUS", .Parent = "pnBotoesConv", .Bounds = {381, 3, 150, 28}, .Tag = 55},
    {.Name = "sbConv_Excluir", .Parent = "pnBotoesConv", .Bounds = {534, 3, 130, 28}, .Tag = 55},
    {.Name = "dbgProcedimentos_Convenio", .Parent = "tsConvenio", .Align = alClient, .Tag = 9},

    {.Name = "tsRelatos", .Parent = "pgcCadastro", .Caption = ".: Relatos e Observações :."},
    {.Name = "dbmCONDUTA_TRIAGEM", .Parent = "tsRelatos", .Bounds = {4, 4, 1140, 110}},
    {.Name = "dbmDESCEXCLI", .Parent = "tsRelatos", .Bounds = {4, 120, 1140, 110}},
    {.Name = "lblRestrito", .Parent = "tsRelatos", .Bounds = {700, 118, 440, 18}},
    {.Name = "dbmCONDUTA", .Parent = "tsRelatos", .Bounds = {4, 236, 1140, 110}},

    {.Name = "tsTriagem", .Parent = "pgcCadastro", .Caption = ".: Triagem :."},
    {.Name = "pnTriagem", .Parent = "tsTriagem", .Bounds = {2, 2, 1150, 147}},
    {.Name = "dbeCD_SIA_S", .Parent = "pnTriagem", .Bounds = {4, 2, 80, 46}},
    {.Name = "btnBusca_CIAP", .Parent = "pnTriagem", .Bounds = {86, 20, 26, 26}},
    {.Name = "dbeDE_CIAP_S", .Parent = "pnTriagem", .Bounds = {114, 2, 300, 46}, .Tag = 1},
    {.Name = "dbeCD_MEDICO_TRIAGEM", .Parent = "pnTriagem", .Bounds = {420, 2, 80, 46}},
    {.Name = "btnBusca_Profissional", .Parent = "pnTriagem", .Bounds = {502, 20, 26, 26}},
    {.Name = "dbeMEDICO_TRIAGEM", .Parent = "pnTriagem", .Bounds = {530, 2, 250, 46}, .Tag = 1},
    {.Name = "dbeCD_ESPEC_TRIAGEM", .Parent = "pnTriagem", .Bounds = {786, 2, 60, 46}},
    {.Name = "btnBusca_Espec", .Parent = "pnTriagem", .Bounds = {848, 20, 26, 26}},
    {.Name = "dbeESPEC_TRIAGEM", .Parent = "pnTriagem", .Bounds = {876, 2, 260, 46}, .Tag = 1},
    {.Name = "dbePESO", .Parent = "pnTriagem", .Bounds = {4, 50, 70, 46}},
    {.Name = "dbeESTATURA", .Parent = "pnTriagem", .Bounds = {78, 50, 70, 46}},
    {.Name = "dbeIMC", .Parent = "pnTriagem", .Bounds = {152, 50, 70, 46}, .Tag = 1},
    {.Name = "dbeCINTURA", .Parent = "pnTriagem", .Bounds = {226, 50, 70, 46}},
    {.Name = "dbeTEMPERATURA", .Parent = "pnTriagem", .Bounds = {300, 50, 70, 46}},
    {.Name = "dbePRESSAO1", .Parent = "pnTriagem", .Bounds = {374, 50, 60, 46}},
    {.Name = "dbePRESSAO2", .Parent = "pnTriagem", .Bounds = {436, 50, 60, 46}},
    {.Name = "dbeGLICEMIA_CAPILAR", .Parent = "pnTriagem", .Bounds = {500, 50, 80, 46}},
    {.Name = "dbcGLICEMIA_TIPO", .Parent = "pnTriagem", .Bounds = {582, 50, 60, 46}},
    {.Name = "dbeSATURACAO", .Parent = "pnTriagem", .Bounds = {646, 50, 70, 46}},
    {.Name = "dbeBPM", .Parent = "pnTriagem", .Bounds = {720, 50, 70, 46}},
    {.Name = "dbeRPM", .Parent = "pnTriagem", .Bounds = {794, 50, 70, 46}},
    {.Name = "dbeDOR_10", .Parent = "pnTriagem", .Bounds = {868, 50, 80, 46}},
    {.Name = "dbeALERGIA", .Parent = "pnTriagem", .Bounds = {4, 98, 400, 46}},
    {.Name = "dbcGESTANTE", .Parent = "pnTriagem", .Bounds = {410, 98, 90, 46}},
    {.Name = "dbeCD_GESTACAO", .Parent = "pnTriagem", .Bounds = {506, 98, 100, 46}},
    {.Name = "btnBusca_Gestacao", .Parent = "pnTriagem", .Bounds = {608, 116, 26, 26}},
    {.Name = "dbeIDADE_GESTACIONAL", .Parent = "pnTriagem", .Bounds = {638, 98, 80, 46}},
};

// POSCONSULTA, FLG_ESUS, FLG_RAAS, FLG_HIPERDIA and FLG_SPN are drawn as marks by the list's
// OnDrawColumnCell, which compares these field names as text. A new flag column needs its name
// added there too, or it shows its raw value.
constexpr TColumnRow kColunasListaPosConsulta[] = {
    {.Field = "POSCONSULTA", .Title = "Ok", .Width = 34},
    {.Field = "FLG_ESUS", .Title = "ESUS", .Width = 40},
    {.Field = "FLG_RAAS", .Title = "RAAS", .Width = 40},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "HORA", .Title = "Hora", .Width = 70},
    {.Field = "NOME", .Title = "Paciente", .Width = 240},
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 80},
    {.Field = "AREA", .Title = "Área", .Width = 50},
    {.Field = "MICROAREA", .Title = "M.A.", .Width = 45},
    {.Field = "FAMILIA", .Title = "Fam.", .Width = 45},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "USOMUN", .Title = "Uso Municipal", .Width = 100},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 90},
    {.Field = "CONVENIO", .Title = "Convênio", .Width = 100},
    {.Field = "FLG_HIPERDIA", .Title = "HPD", .Width = 40},
    {.Field = "FLG_SPN", .Title = "SPN", .Width = 40},
    {.Field = "TIPOFICHA", .Title = "Tipo de Ficha", .Width = 160},
};

// The constructor makes PROCED, DESCRICAO and DE_CLASS read-only by field name, leaving the code
// columns open to typing. A further description column would need its name in that list as well.
// CD_DENTE is shown or hidden for each sheet by btnLancamentosClick.
constexpr TColumnRow kColunasProcPosConsulta[] = {
    {.Field = "CD_DENTE", .Title = "Dente", .Width = 50},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 100},
    {.Field = "PROCED", .Title = "Descrição", .Width = 300},
    {.Field = "CD_CID", .Title = "CID", .Width = 60},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 220},
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 60},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 60},
    {.Field = "DE_CLASS", .Title = "Descrição", .Width = 200},
};

// A row here carries two procedure codes: ID_PROCED for the plan and CD_PROCED for SUS.
// ProcPesquisa fills one or the other according to its Sus argument, so both columns stay editable
// while their descriptions do not.
constexpr TColumnRow kColunasConvPosConsulta[] = {
    {.Field = "ID_PROCED", .Title = "Procedimento", .Width = 90},
    {.Field = "COD_SUS", .Title = "Código", .Width = 90},
    {.Field = "DE_PROCED", .Title = "Descrição", .Width = 260},
    {.Field = "CD_CID", .Title = "CID", .Width = 60},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 200},
    {.Field = "CD_PROCED", .Title = "Proc. SUS", .Width = 100},
    {.Field = "PROCED", .Title = "Descrição (vai pro CIHA)", .Width = 260},
};

// These columns show cdsEnf, the production dataset that also receives the automatic rows from
// Automaticos. Rows typed by hand and rows generated from the triage boxes therefore appear
// together in this grid.
constexpr TColumnRow kColunasOutros[] = {
    {.Field = "CD_MEDICO", .Title = "Profissional", .Width = 80},
    {.Field = "MEDICO", .Title = "Nome", .Width = 200},
    {.Field = "CD_ESPEC", .Title = "Espec.", .Width = 50},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 100},
    {.Field = "PROCED", .Title = "Descrição", .Width = 260},
    {.Field = "QTD", .Title = "Qtde.", .Width = 50},
    {.Field = "CD_CID", .Title = "CID", .Width = 60},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 180},
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 60},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 60},
    {.Field = "DE_CLASS", .Title = "Descrição", .Width = 180},
};

// The LEFT JOIN keeps procedures that have no PREG_HORARIO row: they come back with 'S' for
// holiday and Sunday and with null hours. A null CD_UNIDADE or CD_ESPEC in the link matches
// whatever unit or specialty is asked for. A procedure with several schedule rows is returned once
// per row, and each row is tested separately against the sheet's day and hour.
constexpr const char* kSqlPadraoConvenioPosConsulta =
    "SELECT MPC.CD_PROCED, MPC.ID_PROCED, PH.HR_INI, PH.HR_FIM, "
    "CASE WHEN PH.ID_PROCED IS NULL THEN 'S' ELSE PH.FLG_FERIADO END AS FLG_FERIADO, "
    "CASE WHEN PH.ID_PROCED IS NULL THEN 'S' ELSE PH.FLG_DOMINGO END AS FLG_DOMINGO "
    "FROM MEDICO_PROCED_CONVENIO MPC LEFT JOIN PREG_HORARIO PH ON PH.ID_PROCED = MPC.ID_PROCED "
    "WHERE MPC.CD_MEDICO = :CD_MEDICO AND MPC.CD_CONVENIO = :CD_CONVENIO "
    "AND (MPC.CD_UNIDADE IS NULL OR MPC.CD_UNIDADE = :CD_UNIDADE) AND (MPC.CD_ESPEC IS NULL OR MPC.CD_ESPEC = "
    ":CD_ESPEC) ORDER BY MPC.CD_PROCED";

// Ends in a carriage return because both users append their own second sentence, one for opening
// the entry and one for reversing it.
constexpr const char* kCompetenciaFechada =
    "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\r";

// Gives 0 for a closed dataset, a missing field and a null value alike, so callers cannot tell an
// absent reading from a real zero. Convenio() relies on this: a null TIPO_CIH counts as no plan.
double Numero(TDataSet& ds, const char* campo) {
  TField* f = ds.Active() ? ds.FindField(campo) : nullptr;
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Whether the procedure belongs to the registry instrument (table PR).
bool DoRegistro(const std::string& proced, const char* registro) {
  // cdsGet_Values is a scratch dataset of the data module, shared with ProfissionalGenerico and
  // MostraRAAS. It is closed before its SQL is replaced and closed again once the answer has been
  // copied out, so nothing may expect its contents to survive a call to these routines.
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  // The filter on PR.CD_REGISTRO also discards the rows the LEFT JOIN would keep with a null
  // registry, so a procedure without a PR row counts 0. The count may exceed 1 when the joins
  // multiply rows, hence the later test for more than 0.
  v.SetCommandText(
      "SELECT COUNT(*) FROM CADPROCED P INNER JOIN PM PM ON PM.CD_PROCED = P.CD_PROCED LEFT JOIN PR ON PR.CD_PROCED = "
      "P.CD_PROCED WHERE (P.CD_PROCED = :CD_PROCED) AND (PR.CD_REGISTRO = :CD_REGISTRO)");
  v.Params.ParamByName("CD_PROCED").SetAsString(proced);
  v.Params.ParamByName("CD_REGISTRO").SetAsString(registro);
  v.Open();
  const bool e = !v.IsEmpty() && v.Field(0).AsInteger() > 0;
  v.Close();
  return e;
}

// Asks the professional's own record, unlike Generico(), which reads the flag that came with the
// sheet. btnSalvarClick needs this one because the professional may have been typed a moment ago
// and the sheet's flag still describes the earlier one.
bool ProfissionalGenerico(const std::string& medico) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT FLG_GENERICO FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
  v.Params.ParamByName("CD_MEDICO").SetAsString(medico);
  v.Open();
  const bool g = TextoCampo(v, "FLG_GENERICO") == "S";
  v.Close();
  return g;
}

}  // namespace

TfrmPos_Consulta::TfrmPos_Consulta(TComponent* owner) : TfrmFichas_Unidade(owner, "frmPos_Consulta") {
  EnfileiraBotoes(pnTopo, 6,
                  {{&btnLancamentos, 110},
                   {&btnImprimir, 90},
                   {&btnEstornar, 90},
                   {&btnFalta, 80},
                   {&btnLayout, 80},
                   {&btnESUS, 80},
                   {&btnReceita, 90},
                   {&btnComplementos, 130}});
  EnfileiraBotoes(pnRodape, 7, {{&btnSair, 90}, {&btnSalvar, 90}, {&btnCancelar, 90}});
  PoeCabecalho(dbeMEDICO_FICHA, 4);
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  // cdsPos, cdsProFic and cdsEnf belong to the session's data module, so other screens working
  // through dmVel() see the same records and state. cdsProConv is a member of this form and takes
  // only its provider from the module.
  dsPos.SetDataSet(&v.cdsPos);
  dsProFic.SetDataSet(&v.cdsProFic);
  dsProConv.SetDataSet(&cdsProConv);
  dsEnf.SetDataSet(&v.cdsEnf);
  cdsProConv.SetProvider(&v.dspProConv);

  edHora1.SetFieldLabel("Hora (De");
  edHora1.SetEditMask("99:99");
  edHora2.SetFieldLabel("/ Até)");
  edHora2.SetEditMask("99:99");
  edMedico.SetFieldLabel("Profissional");
  edEspecialidade.SetFieldLabel("Especialidade");
  edTipo.SetFieldLabel("Tipo Ficha");
  edConvenio.SetFieldLabel("Convênio");
  edCarater.SetFieldLabel("Caráter");
  cbSituacao.SetFieldLabel("Situação");
  cbSituacao.SetStyle(csDropDownList);
  cbSituacao.SetItems({"Todas", "Somente Abertas", "Somente Concluídas", "Somente Faltas"});
  cbSituacao.SetItemIndex(0);

  LigaCabecalho(dsPos, dbeMEDICO_FICHA);
  struct Campo {
    TDBEdit* e;
    const char* campo;
    const char* rotulo;
  };
  // The field names are plain text matched at run time against the columns of the header query
  // opened by LeFicha, so the compiler will not notice a renamed column. Boxes labelled with a
  // single space sit beside the labelled box they belong to, such as MEDICO next to CD_MEDICO.
  for (auto [e, campo, rotulo] : {Campo{&dbeCD_MEDICO, "CD_MEDICO", "Prof. Executante:"},
                                  {&dbeMEDICO, "MEDICO", " "},
                                  {&dbeDT_ADMISSAO_RAAS, "DT_ADMISSAO_RAAS", "Admissão"},
                                  {&dbeCD_ORIGEM_RAAS, "CD_ORIGEM_RAAS", "Origem"},
                                  {&dbeCD_DESTINO_RAAS, "CD_DESTINO_RAAS", "Destino"},
                                  {&dbeDT_CONCLUSAO_RAAS, "DT_CONCLUSAO_RAAS", "Conclusão"},
                                  {&dbeCD_AUTORIZACAO, "CD_AUTORIZACAO", "Autorização"},
                                  {&dbeCD_SIA_S, "CD_SIA_S", "CIAP (Motivo da Consulta)"},
                                  {&dbeDE_CIAP_S, "DE_CIAP_S", " "},
                                  {&dbePESO, "PESO", "Peso (Kg)"},
                                  {&dbeESTATURA, "ESTATURA", "Altura (cm)"},
                                  {&dbeIMC, "IMC", "Índice (IMC)"},
                                  {&dbeCINTURA, "CINTURA", "Cintura (cm)"},
                                  {&dbeTEMPERATURA, "TEMPERATURA", "Temp (°C)"},
                                  {&dbePRESSAO1, "PRESSAO1", "P.A. (mmHg)"},
                                  {&dbePRESSAO2, "PRESSAO2", " "},
                                  {&dbeGLICEMIA_CAPILAR, "GLICEMIA_CAPILAR", "Glicemia (mg/dl)"},
                                  {&dbeSATURACAO, "SATURACAO", "Satur. (%)"},
                                  {&dbeBPM, "BPM", "Pulso (BPM)"},
                                  {&dbeRPM, "RPM", "Resp. (RPM)"},
                                  {&dbeDOR_10, "DOR_10", "Dor (0 a 10)"},
                                  {&dbeALERGIA, "ALERGIA", "Alergias (se possuir)"},
                                  {&dbeCD_GESTACAO, "CD_GESTACAO", "Cód. SisPreNatal"},
                                  {&dbeIDADE_GESTACIONAL, "IDADE_GESTACIONAL", "I.G.(sem)"},
                                  {&dbeCD_MEDICO_TRIAGEM, "CD_MEDICO_TRIAGEM", "Profissional Responsável (Triagem)"},
                                  {&dbeMEDICO_TRIAGEM, "MEDICO_TRIAGEM", " "},
                                  {&dbeCD_ESPEC_TRIAGEM, "CD_ESPEC_TRIAGEM", "Especialidade do Responsável"},
                                  {&dbeESPEC_TRIAGEM, "ESPEC_TRIAGEM", " "}}) {
    e->SetDataSource(&dsPos);
    e->SetDataField(campo);
    e->SetFieldLabel(rotulo);
  }
  // These boxes hold descriptions or a computed index rather than typed values, so Tab skips them
  // and goes from one entry box to the next.
  for (TDBEdit* e : {&dbeMEDICO, &dbeDE_CIAP_S, &dbeIMC, &dbeMEDICO_TRIAGEM, &dbeESPEC_TRIAGEM}) e->SetTabStop(false);
  for (auto [m, campo, rotulo] : {std::tuple<TDBMemo*, const char*, const char*>{&dbmCONDUTA_TRIAGEM, "CONDUTA_TRIAGEM",
                                                                                 "Objetivo (Conduta da Triagem)"},
                                  {&dbmDESCEXCLI, "DESCEXCLI", "Avaliação (Descrição do Atendimento)"},
                                  {&dbmCONDUTA, "CONDUTA", "Plano (Conduta Médica)"}}) {
    m->SetDataSource(&dsPos);
    m->SetDataField(campo);
    m->SetFieldLabel(rotulo);
  }
  dbcGLICEMIA_TIPO.SetDataSource(&dsPos);
  dbcGLICEMIA_TIPO.SetDataField("GLICEMIA_TIPO");
  dbcGLICEMIA_TIPO.SetItems({"", "J", "P", "Hi", "Lo"});
  dbcGLICEMIA_TIPO.SetFieldLabel(" ");
  dbcGESTANTE.SetDataSource(&dsPos);
  dbcGESTANTE.SetDataField("FLG_GESTANTE");
  dbcGESTANTE.SetItems({"", "Sim", "Não"});
  dbcGESTANTE.SetFieldLabel("Gestante");
  dbxFLG_OBSERVACAO.SetDataSource(&dsPos);
  dbxFLG_OBSERVACAO.SetDataField("FLG_OBSERVACAO");
  dbxFLG_OBSERVACAO.ValueChecked = "S";
  dbxFLG_OBSERVACAO.ValueUnchecked = "N";
  dblRisco.SetDataSource(&dsPos);
  dblRisco.SetDataField("CD_RISCO");
  dblRisco.SetListSource(&dmLista().dsLisRis);
  dblRisco.KeyField = "CD_RISCO";
  dblRisco.ListField = "DE_RISCO";
  dblRisco.SetFieldLabel("Classificação de Risco/Prioridade: ");
  dblRisco.SetStyle(csDropDownList);
  // Colours the box with the COR_GRID of the chosen risk, which moves the cursor of the shared
  // cdsLisRis. That list is loaded by UniFormShow with active risks only, so a sheet that still
  // holds a deactivated risk is not located and gets white, as does a colour text that cannot be
  // read.
  dblRisco.OnChange = [this](TComponent&) {
    TClientDataSet& r = dmLista().cdsLisRis;
    const std::string cor = TemRegistros(r) && r.Locate("CD_RISCO", dmVel().cdsPos.FieldByName("CD_RISCO").Value())
                                ? TextoCampo(r, "COR_GRID")
                                : std::string();
    if (auto c = CorDoTexto(cor)) dblRisco.SetColor(*c);
    else dblRisco.SetColor(clWhite);
  };
  edDE_ORIGEM_RAAS.SetFieldLabel(" ");
  edDE_DESTINO_RAAS.SetFieldLabel(" ");
  edDE_ORIGEM_RAAS.SetReadOnly(true);
  edDE_DESTINO_RAAS.SetReadOnly(true);
  cbLocalRAAS.SetFieldLabel("Local");
  cbLocalRAAS.SetStyle(csDropDownList);
  cbLocalRAAS.SetItems({"CAPS", "Território"});
  // The combo is not bound to the dataset, so its choice is written by hand: index 1 becomes 'T'
  // and any other index, including none selected, becomes 'C'. MostraRAAS does the reverse when
  // the panel appears, so the order of the two items must match both places.
  cbLocalRAAS.OnChange = [this](TComponent&) {
    if (Editando()) dmVel().cdsPos.FieldByName("FLG_LOCAL_RAAS").SetAsString(cbLocalRAAS.ItemIndex() == 1 ? "T" : "C");
  };
  for (TDBEdit* e : {&dbeCD_ORIGEM_RAAS, &dbeCD_DESTINO_RAAS}) e->OnExit = [this](TComponent&) { DescricoesRAAS(); };
  // Escape or Backspace empties the whole date to null in one stroke. Setting Key to 0 stops the
  // box from also handling the key, which would otherwise act on the text just cleared.
  for (TDBEdit* e : {&dbeDT_ADMISSAO_RAAS, &dbeDT_CONCLUSAO_RAAS})
    e->OnKeyDown = [this, e](TComponent&, int& Key, TShiftState) {
      if ((Key == vk::Escape || Key == vk::Back) && Editando()) {
        dmVel().cdsPos.FieldByName(e->DataField()).Clear();
        Key = 0;
      }
    };
  // The field is written by the search and not by typing, so the box's OnExit cannot be counted on
  // to refresh the text beside it. DescricoesRAAS is therefore called here, and the destination
  // search does the same.
  btnBusca_Origem.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaLista(".: Pesquisa Origem do Paciente",
                  {"01;DEMANDA ESPONTANEA", "02;ATENCAO BASICA", "03;SERIVO DE URGENCIA", "04;OUTRO CAPS", "05;HOSPITAL DIA",
                   "06;HOSPITAL PSIQUIATRICO"},
                  dmVel().cdsPos.FieldByName("CD_ORIGEM_RAAS"));
    DescricoesRAAS();
  };
  btnBusca_Destino.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaLista(
        ".: Pesquisa Destino do Paciente",
        {"00;PERMANENCIA", "01;CONTINUIDADE EM OUTR CAPS", "02;CONTINUIDADE NA ATENCAO BASICA", "03;ALTA", "04;OBITO"},
        dmVel().cdsPos.FieldByName("CD_DESTINO_RAAS"));
    DescricoesRAAS();
  };

  // The list.
  AddColumns(dbgLista, kColunasListaPosConsulta);
  // The row colours are applied first and the mark second, so that the mark is set on top of them.
  // FLG_ESUS has two values that count as marked, 'S' and 'T'; the other four flags accept only
  // 'S'.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    PintaLinhaFicha(cdsLista, a);
    const std::string& f = col.FieldName;
    if (f == "POSCONSULTA" || f == "FLG_HIPERDIA" || f == "FLG_RAAS" || f == "FLG_SPN" || f == "FLG_ESUS") {
      const std::string valor = TextoCampo(cdsLista, f);
      MarcaCelulaFicha(a, valor == "S" || (f == "FLG_ESUS" && valor == "T"));
    }
  };
  // Sorting can leave another sheet as the current row, so the header and details are loaded again
  // whenever OrdenaLista reports that it sorted.
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (OrdenaLista(c)) cdsListaAfterScroll();
  };
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) btnLancamentosClick();
  };

  // The procedure grids.
  // Edited in place during the entry; the descriptions are the lookups'.
  for (TDBGrid* g : {&dbgProcedimentos_Profissional, &dbgProcedimentos_Convenio, &dbgProcedimentos_Outros}) {
    g->SetPaging(false);
    g->SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
    // The grids start read-only although dgEditing is set. btnLancamentosClick opens them for
    // typing, and saving or cancelling closes them again, so that browsing the list cannot change
    // a row.
    g->SetReadOnly(true);
    ConfiguraEventosGrid(*g);
  }
  dbgProcedimentos_Profissional.SetDataSource(&dsProFic);
  AddColumns(dbgProcedimentos_Profissional, kColunasProcPosConsulta);
  dbgProcedimentos_Convenio.SetDataSource(&dsProConv);
  AddColumns(dbgProcedimentos_Convenio, kColunasConvPosConsulta);
  dbgProcedimentos_Outros.SetDataSource(&dsEnf);
  AddColumns(dbgProcedimentos_Outros, kColunasOutros);
  // The same field list is tried on all three grids, and ColumnByField returns null where a grid
  // lacks the column. COD_SUS, for instance, exists only in the plan grid, so the null check is
  // required.
  for (TDBGrid* g : {&dbgProcedimentos_Profissional, &dbgProcedimentos_Convenio, &dbgProcedimentos_Outros})
    for (const char* f : {"PROCED", "DESCRICAO", "DE_CLASS", "DE_PROCED", "COD_SUS", "MEDICO"})
      if (TColumn* c = g->ColumnByField(f)) c->ReadOnly = true;
  dbgProcedimentos_Profissional.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { ProcTecla(Key); };
  dbgProcedimentos_Convenio.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { ConvTecla(Key); };
  GradeOutros.Teclas = {0x70 + 6, 0x70 + 3, 0x70 + 1};
  GradeOutros.Liga(dbgProcedimentos_Outros, v.cdsEnf,
                   {&sbProcO_Incluir, &sbProcO_Procedimento, &sbProcO_Excluir, &sbProcO_Especialidade, &sbProcO_Profissional,
                    &sbProcO_ServClassif},
                   [this] { return Editando(); });
  // The last argument selects the procedure code to search: true for the SUS code in CD_PROCED,
  // false for the plan code in ID_PROCED. The plan tab uses both, since sbConv_ProcSUS passes
  // cdsProConv together with true.
  sbProc_Incluir.OnClick = [this](TComponent&) { ProcIncluir(dmVel().cdsProFic, true); };
  sbProc_Proc.OnClick = [this](TComponent&) { ProcPesquisa(dmVel().cdsProFic, true); };
  sbProc_CID.OnClick = [this](TComponent&) { ProcCID(dmVel().cdsProFic, true); };
  sbProc_ServClassif.OnClick = [this](TComponent&) { ProcServClassif(); };
  sbProc_Duplicar.OnClick = [this](TComponent&) { ProcDuplicar(); };
  sbProc_Dente.OnClick = [this](TComponent&) { ProcDente(); };
  sbProc_Excluir.OnClick = [this](TComponent&) {
    if (Editando() && TemLinhaAtual(dmVel().cdsProFic)) dmVel().cdsProFic.Delete();
  };
  sbConv_Incluir.OnClick = [this](TComponent&) { ProcIncluir(cdsProConv, false); };
  sbConv_Proc.OnClick = [this](TComponent&) { ProcPesquisa(cdsProConv, false); };
  sbConv_CID.OnClick = [this](TComponent&) { ProcCID(cdsProConv, false); };
  sbConv_ProcSUS.OnClick = [this](TComponent&) { ProcPesquisa(cdsProConv, true); };
  sbConv_Excluir.OnClick = [this](TComponent&) {
    if (Editando() && TemLinhaAtual(cdsProConv)) {
      cdsProConv.Delete();
      dbgProcedimentos_Convenio.Refresh();
    }
  };
  // Runs on row moves and on field changes in cdsProFic, so choosing a procedure that sets
  // FLG_RAAS brings up the panel at once. The handler can itself put cdsPos into edit state and
  // write defaults to it.
  dsProFic.OnDataChange = [this](TDataSource&, TField*) { MostraRAAS(); };

  // The health plan's rows: their field rules, defaults and checks.
  LigaLinhasConvenio(cdsProConv, false, nullptr);

  // Triage boxes.
  dbePESO.OnExit = [this](TComponent&) { Automaticos(TGatilhoProducao::Medidas); };
  dbePRESSAO1.OnExit = [this](TComponent&) { Automaticos(TGatilhoProducao::Pressao); };
  dbeGLICEMIA_CAPILAR.OnExit = [this](TComponent&) { Automaticos(TGatilhoProducao::Glicemia); };
  dbeCD_MEDICO_TRIAGEM.OnExit = [this](TComponent&) { ProfissionalTriagem(); };
  // Erasing the box stores null instead of an empty text. This happens before Automaticos, because
  // SinaisTriagem reads the specialty from the dataset and must see the cleared value.
  dbeCD_ESPEC_TRIAGEM.OnExit = [this](TComponent&) {
    TClientDataSet& pos = dmVel().cdsPos;
    if (Editando() && Trim(dbeCD_ESPEC_TRIAGEM.Text()).empty()) pos.FieldByName("CD_ESPEC_TRIAGEM").Clear();
    Automaticos(TGatilhoProducao::Especialidade);
  };
  dbcGESTANTE.OnChange = [this](TComponent&) { pnTriagem.SetHeight(dbcGESTANTE.Text() == "Sim" ? 240 : 150); };
  btnBusca_CIAP.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("CIAP", "CADCIAP", "CD_SIA", "DE_CIAP", dmVel().cdsPos.FieldByName("CD_SIA_S"));
  };
  btnBusca_Espec.OnClick = [this](TComponent&) {
    if (!TemRegistros(dmVel().cdsPos)) return;
    if (!Editando()) dmVel().cdsPos.Edit();
    PesquisaCampo("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO",
                  dmVel().cdsPos.FieldByName("CD_ESPEC_TRIAGEM"));
  };
  btnBusca_Profissional.OnClick = [this](TComponent&) { PesquisaProfissional(true); };
  btnBusca_Medico.OnClick = [this](TComponent&) { PesquisaProfissional(false); };
  // The search opens for a sheet that is merely being viewed; the editing check comes after it, so
  // the choice is written back only during an entry. The patient's NMATRICULA travels as the
  // number given to the opened screen, not as a named filter.
  btnBusca_Gestacao.OnClick = [this](TComponent&) {
    TClientDataSet& pos = dmVel().cdsPos;
    if (!TemRegistros(pos)) return;
    TPedidoTela p{"", "frmPesq_Gestacao", static_cast<int>(Numero(pos, "NMATRICULA"))};
    TResultadoTela r = AbreTela(p, "Pesquisa de Gestações");
    if (r.ModalResult != mrOk || !Editando() || r.Valor("CD_GESTACAO").IsNull()) return;
    pos.FieldByName("CD_GESTACAO").SetValue(r.Valor("CD_GESTACAO"));
    if (!r.Valor("DT_ULTIMA_MENSTRUACAO").IsNull()) {
      // Whole weeks from the last menstruation to the date of the sheet, not to today, with the
      // remainder dropped: 100 days / 7 = 14.28, stored as 14. Without a last menstruation date
      // the gestational age already on the sheet is kept.
      const double dias = pos.FieldByName("DATA").AsDateTime() - r.Valor("DT_ULTIMA_MENSTRUACAO").AsDateTime();
      pos.FieldByName("IDADE_GESTACIONAL").SetAsInteger(static_cast<int>(dias / 7));
    }
  };
  // Key 113 equals 0x70 + 1, the same key that opens the procedure search in the grids. The chosen
  // model replaces the whole text of the box rather than being added to it, while a cancelled
  // search or a null model leaves the text alone.
  dbmDESCEXCLI.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key != 113 || !Editando()) return;
    Key = 0;
    TPedidoTela p{"", "frmPesq_ExameClinico", 0};
    TResultadoTela r = AbreTela(p, "Exame Clínico");
    if (r.ModalResult == mrOk && !r.Valor("DESCEXCLI").IsNull())
      dmVel().cdsPos.FieldByName("DESCEXCLI").SetValue(r.Valor("DESCEXCLI"));
  };

  // Filters.
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    if (edMedico.ReadOnly()) return;
    EscolheProfissional(edMedico);
  };
  btnPesquisa_Especialidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edEspecialidade);
  };
  btnPesquisa_Tipo.OnClick = [this](TComponent&) {
    PesquisaEdit("Tipo Ficha", "TIPOFICHA", "CD_TIPOFICHA", "TIPOFICHA", edTipo);
  };
  btnPesquisa_Convenio.OnClick = [this](TComponent&) {
    PesquisaEdit("Convênio", "CONVENIOS", "CD_CONVENIO", "NOME", edConvenio);
  };
  btnPesquisa_Carater.OnClick = [this](TComponent&) {
    PesquisaEdit("Caráter de Atendimento", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND", "DE_CARATER_ATEND", edCarater);
  };

  // Buttons.
  btnLancamentos.OnClick = [this](TComponent&) { btnLancamentosClick(); };
  btnEstornar.OnClick = [this](TComponent&) { btnEstornarClick(); };
  btnFalta.OnClick = [this](TComponent&) { btnFaltaClick(); };
  btnESUS.OnClick = [this](TComponent&) { btnESUSClick(); };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [](TComponent&) {
    TPedidoTela p{"", "dmiFichaPreenchida", 0};
    AbreTela(p.Com("LAYOUT", Variant("FA_PREENCHIDA")), "Relação Simples");
  };
  btnReceita.OnClick = [this](TComponent&) {
    if (pgcPrincipal.ActivePage() != &tsVisualizar || !TemRegistros(cdsLista)) {
      Mensagem("Primeiro localize uma ficha de atendimento!", 2);
      return;
    }
    TPedidoTela p{"", "frmReceita", 0};
    p.Com("NFICHA", cdsLista.FieldByName("NFICHA").Value()).Com("DATA", cdsLista.FieldByName("DATA").Value());
    AbreTela(std::move(p), "Receitas");
  };
  btnComplementos.AddItem("Hiperdia", [this](TComponent&) { AbreComplemento("frmHiperdia", "Hiperdia", "NFICHA"); });
  btnComplementos.AddItem("SisPreNatal", [this](TComponent&) {
    if (!ExigeLinha("Primeiro localize uma ficha de atendimento!", true)) return;
    if (TextoCampo(cdsLista, "FLG_GESTANTE") != "S") {
      Mensagem(
          "O paciente deste atendimento não foi marcado como gestante na abertura! Caso realmente esteja gestante, "
          "favor conferir na ficha gerada.",
          1);
      return;
    }
    // This screen takes the sheet number under the name edFicha; AbreComplemento then adds NFICHA
    // alongside it.
    AbreComplemento("frmSisPreNatal", "SisPreNatal", "edFicha");
  });
  btnComplementos.AddItem("APAC", [this](TComponent&) { AbreComplemento("frmAPAC", "APAC", "NFICHA"); });
  btnComplementos.AddItem("Notificação", [this](TComponent&) {
    if (!ExigeLinha("Primeiro localize uma ficha de atendimento!", true)) return;
    if (TextoCampo(cdsLista, "POSCONSULTA") != "S") {
      Mensagem("Primeiro lance a Pós Consulta!", 2);
      return;
    }
    TPedidoTela p{"", "frmVigilancia_Epidemiologica", static_cast<int>(Numero(cdsLista, "NFICHA"))};
    AbreTela(std::move(p), "Notificação");
  });
  btnComplementos.AddItem("Documentos", [this](TComponent&) {
    if (!ExigeLinha("Primeiro localize uma ficha de atendimento!", true)) return;
    // The documents screen is opened with the sheet's header and details loaded and the header in
    // edit state. Afterwards a header still being edited is cancelled, so whatever was changed in
    // it without being posted is dropped.
    LeFicha();
    Abrir_Lancamentos(false);
    dmVel().cdsPos.Edit();
    TPedidoTela p{"", "frmConsulta_Documento", 0};
    AbreTela(p.Com("NFICHA", cdsLista.FieldByName("NFICHA").Value()), "Documentos");
    if (::vel::EmEdicao(dmVel().cdsPos)) dmVel().cdsPos.Cancel();
  });
  OnShow = Handler(this, &TfrmPos_Consulta::UniFormShow);
  // The datasets are shared, so pending edits are cancelled before closing; a record left half
  // edited would otherwise be carried into the next use. caFree then releases the form, which
  // leads to the destructor's own clean-up.
  OnClose = [](TForm&, TCloseAction& a) {
    TdmVel& v = dmVel();
    for (TClientDataSet* c : {&v.cdsPos, &v.cdsProFic, &v.cdsCIDFic, &v.cdsEnf}) {
      if (::vel::EmEdicao(*c)) c->Cancel();
      c->Close();
    }
    v.cdsFicAte.Close();
    a = caFree;
  };
}

TfrmPos_Consulta::~TfrmPos_Consulta() {
  // MostraRAAS touches the panel and the edit boxes, which are members of this form. Unhooking it
  // first keeps a data change raised during teardown from reaching controls that are already
  // destroyed.
  dsProFic.OnDataChange = nullptr;
  // Undoes the blank origin set by Abrir_Lancamentos. The value lives in the shared module, so
  // without this, production rows added elsewhere in the session would also be treated as having
  // no origin.
  dmVel().OrigemEnf = 'C';
}

// Looks at the header only; a detail row being edited does not count. Posting cdsPos therefore
// ends the entry as far as the handlers are concerned, which is why the failure paths of
// btnSalvarClick put it back into edit state.
bool TfrmPos_Consulta::Editando() const { return ::vel::EmEdicao(dmVel().cdsPos); }
// Needs a loaded header. With cdsPos empty or closed it answers false, so the sheet is treated as
// a SUS one and cdsProFic is the procedure dataset.
bool TfrmPos_Consulta::Convenio() const {
  TClientDataSet& p = dmVel().cdsPos;
  return TemRegistros(p) && Numero(p, "TIPO_CIH") > 0;
}
// Reads the flag delivered with the sheet. It remains true after btnLancamentosClick clears
// CD_MEDICO, and so keeps the professional panel in view during the entry.
bool TfrmPos_Consulta::Generico() const { return TextoCampo(dmVel().cdsPos, "FLG_GENERICO") == "S"; }

// A sheet number typed: the other filters go (the professional of a user tied to
// one stays).
void TfrmPos_Consulta::LimpaFiltros() {
  for (TEdit* e : {&edHora1, &edHora2, &edEspecialidade, &edTipo, &edConvenio, &edCarater}) e->SetText({});
  if (!edMedico.ReadOnly()) edMedico.SetText({});
  cbSituacao.SetItemIndex(0);
}

void TfrmPos_Consulta::UniFormShow() {
  Tdm& d = dm();
  MostraLista("Ate_Pos_Consulta");
  // Starts from the SUS layout. cdsListaAfterScroll corrects the tabs once a sheet is current, but
  // it returns early on an empty list, and then this arrangement is what remains.
  tsTriagem.SetTabVisible(false);
  tsConvenio.SetTabVisible(false);
  tsFaturamento.SetTabVisible(true);
  pgcFaturamento.SetActivePage(&tsProcProfissional);
  // The risk list has to be filled before any sheet is opened, because the colour handler of
  // dblRisco looks the risk up in it.
  CopiaConsulta(dmLista().cdsLisRis, TRisco.Get_SQL(0) + " WHERE FLG_ATIVO = 'S'", {});

  // The values are read back by position, so the order of the two names must match the indexes
  // used below: 0 for the SUS card rule, 1 for the printing permission.
  const std::vector<std::string> municipio = ParametrosMunicipio({"FLG_CNS_BPI", "FLG_FAP_FORA_CONSULTORIO"});
  Bloquear_CNS = municipio[0] == "S";
  Permite_Imprimir = municipio[1] == "S";

  // The unit's billing settings, stored under the unit's code.
  d.CarregaPreferencias(UnidadeAtualSessao(), "FAT_ACOLHIMENTO");
  // The stored text is put in upper case first, so "True" and "TRUE" are equal. Any other text, an
  // empty one included, turns the setting off.
  vFat_Sinais = Utf8Upper(d.GetPreferencia("Sinais_Vitais", "TRUE")) == "TRUE";
  vFat_APS = Utf8Upper(d.GetPreferencia("Sinais_APS", "TRUE")) == "TRUE";
  vProc_Escuta = Trim(d.GetPreferencia("Proc_Escuta", "0301040079"));
  vEspec_Padrao = Trim(d.GetPreferencia("Espec_Padrao", "090"));
  d.FechaPreferencias();

  chProxima.SetChecked(false);
  // Walking on to the next sheet makes sense only with Tag 0, since with every other Tag
  // btnSalvarClick closes the form after saving.
  chProxima.SetVisible(Tag == 0);
  // Tag 0 is normal use, starting with today's sheets. The others go straight to one task: 1 to
  // the entry, 2 to the absence, 3 to e-SUS, each after a search with whatever the filter boxes
  // already hold. Any further value opens the entry without searching first, so cdsLista must
  // already have its row.
  switch (Tag) {
    case 0: {
      edData1.SetText(FormatDateTime("dd/mm/yyyy", Date()));
      edData2.SetText(FormatDateTime("dd/mm/yyyy", Date()));
      btnLancamentos.SetEnabled(true);
      btnReceita.SetEnabled(true);
      const std::string medico = Trim(uMM().Us_Usuario_medico);
      // A user linked to a professional sees only that professional's sheets. The box is filled
      // and locked before the first search, and LimpaFiltros respects the lock by testing
      // ReadOnly().
      if (!medico.empty()) {
        edMedico.SetText(medico);
        edMedico.SetReadOnly(true);
        btnPesquisa_Medico.SetEnabled(false);
      }
      btnPesquisaClick();
      edNFicha.SetFocus();
      break;
    }
    case 1:
      btnPesquisaClick();
      // With the entry button hidden, the form stays on the list and does not open the entry.
      if (btnLancamentos.Visible()) {
        tsVisualizar.SetTabVisible(false);
        btnLancamentosClick();
      }
      break;
    case 2:
      tsVisualizar.SetTabVisible(false);
      tsCadastro.SetTabVisible(false);
      btnPesquisaClick();
      btnFaltaClick();
      break;
    case 3:
      btnPesquisaClick();
      btnESUSClick();
      break;
    default:
      if (btnLancamentos.Visible()) {
        tsVisualizar.SetTabVisible(false);
        btnLancamentosClick();
      }
  }
}

void TfrmPos_Consulta::btnPesquisaClick() {
  TFiltroPosConsulta f;
  f.Unidade = UnidadeAtualSessao();
  f.Medico = Trim(edMedico.Text());
  // A false result ends the search before Relista, so the list keeps the rows it had.
  if (!LeNumeroOuPeriodo(edNFicha, edData1, edData2, f)) return;
  // A typed sheet number takes precedence: patient, specialty, type, plan, character, hours and
  // situation are then not even read. The unit and the professional are set above this test and go
  // into the filter in both cases, so a user tied to a professional stays limited to that
  // professional.
  if (f.Ficha.empty()) {
    f.Paciente = Trim(edPaciente.Text());
    f.Especialidade = Trim(edEspecialidade.Text());
    f.Tipo = Trim(edTipo.Text());
    f.Convenio = Trim(edConvenio.Text());
    f.Carater = Trim(edCarater.Text());
    // The mask 99:99 can leave its colon or blanks in an untouched box, so the text counts only if
    // it holds a digit. A box showing just ":" gives an empty filter, while "08:30" is passed on
    // as typed.
    auto hora = [](TEdit& e) {
      const std::string t = Trim(e.Text());
      return t.find_first_of("0123456789") == std::string::npos ? std::string() : t;
    };
    f.Hora1 = hora(edHora1);
    f.Hora2 = hora(edHora2);
    f.Situacao = cbSituacao.ItemIndex();
  }
  const TPesquisaFichas p = PesquisaPosConsulta(f);
  Relista(p.SQL, p.Parametros, true);
  // With Tag 1 the list tab is about to be hidden, so focus is not given to its grid.
  if (Tag != 1 && pgcPrincipal.ActivePage() == &tsVisualizar) dbgLista.SetFocus();
  // Called explicitly so that the counter, the tabs and the details match the new current row. On
  // an empty list it only sets the counter to 0/0.
  cdsListaAfterScroll();
}

// Loads the header of the list's current row into the shared cdsPos, replacing what it held. It
// reads NFICHA from cdsLista without a check of its own, so callers first make sure that the list
// has rows.
void TfrmPos_Consulta::LeFicha() {
  AbreConsulta(dmVel().cdsPos, TFichaatendimento.Get_SQL(2),
               {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", cdsLista.FieldByName("NFICHA").Value()}});
}

void TfrmPos_Consulta::cdsListaAfterScroll() {
  if (!TemRegistros(cdsLista)) {
    lblRegistro.SetCaption("0/0");
    return;
  }
  ContadorRegistros(cdsLista, lblRegistro);
  LeFicha();
  // The header has to be loaded by now, since Convenio() reads cdsPos and not the list. The SUS
  // and plan tabs exclude each other, and the active page is set afterwards so that it never
  // remains on the hidden one.
  const bool conv = Convenio();
  tsFaturamento.SetTabVisible(!conv);
  tsConvenio.SetTabVisible(conv);
  if (conv) {
    pgcCadastro.SetActivePage(&tsConvenio);
  } else {
    pgcCadastro.SetActivePage(&tsFaturamento);
    pgcFaturamento.SetActivePage(&tsProcProfissional);
  }
  tsTriagem.SetTabVisible(TextoCampo(dmVel().cdsPos, "FLG_CONSULTORIO") != "S");
  pnPedeProfissional.SetVisible(Generico());
  // False because browsing must only show what is stored. The default procedures are added when
  // the entry is opened, not as the user scrolls through the list.
  Abrir_Lancamentos(false);
}

// Opens every detail dataset for the current sheet, whichever kind it is: both cdsProFic and
// cdsProConv are opened, though only one is edited. LeFicha must have run first, since the
// defaults and the plan caption come from cdsPos. Padrao asks for default procedures, which is
// done by btnLancamentosClick alone.
void TfrmPos_Consulta::Abrir_Lancamentos(bool Padrao) {
  TdmVel& v = dmVel();
  const Variant u(UnidadeAtualSessao()), n = cdsLista.FieldByName("NFICHA").Value();
  AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  cdsProConv.SetProvider(&v.dspProConv);
  AbreConsulta(cdsProConv, TProcedficha.Get_SQL(17), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  // Has to follow the opening of both procedure datasets, because the defaults are added only to
  // an empty one and are appended straight to it.
  if (Padrao) Lancar_Procedimentos_Padrao();
  AbreConsulta(v.cdsCIDFic, TCidficha.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  // The entry's production rows record no origin of their own.
  v.OrigemEnf = ' ';
  AbreConsulta(v.cdsEnf, TProducao.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  lblConvenio.SetCaption("Convênio: " + TextoCampo(v.cdsPos, "CONVENIO"));
}

void TfrmPos_Consulta::Lancar_Procedimentos_Padrao() {
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  if (!Convenio()) {
    TClientDataSet& pro = v.cdsProFic;
    // Defaults go only into a sheet without procedures. Reopening a sheet that already has some
    // adds nothing, so the stored rows are neither repeated nor mixed with defaults. The plan
    // branch below keeps the same rule.
    if (!pro.IsEmpty()) return;
    if (!TextoCampo(cdsLista, "CD_AGENDA").empty()) {
      // A service appointment: one open row with its service, completed by the user.
      TClientDataSet agenda(nullptr);
      CopiaConsulta(agenda, TAgendaServ.Get_SQL(2), {{"CD_AGENDA", cdsLista.FieldByName("CD_AGENDA").Value()}});
      if (TemRegistros(agenda)) {
        pro.Append();
        pro.FieldByName("CD_SERVICO").SetAsString(TextoCampo(agenda, "CD_SERVICO"));
        // The row is left in insert state on purpose: it has a service but no procedure yet. The
        // user completes it in the grid, and PostaRegistro posts it at the latest on saving. The
        // professional's defaults are not added in this case.
        return;
      }
    }
    TClientDataSet& pad = v.cdsProcPad;
    CopiaConsulta(pad, TMedico_proced.Get_SQL(3),
                  {{"CD_UNIDADE", Variant(UnidadeAtualSessao())},
                   {"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                   {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()}});
    if (!TemRegistros(pad)) return;
    // The choice is offered only when there are at least two defaults and FLG_ESCOLHER_PROC_PAD is
    // 'S'. The loop below then takes only the rows of cdsProcPad whose FLG_OK is 'S', and that
    // test applies as well when the screen was not opened.
    if (pad.RecordCount() > 1 && TextoCampo(pad, "FLG_ESCOLHER_PROC_PAD") == "S") {
      TPedidoTela p{"", "frmAtribui_Procedimento_Padrao", 0};
      AbreTela(p, "Procedimentos Padrão");
    }
    // Tag stays at 1 while rows are being generated and returns to 0 after the loop, so code
    // attached to the dataset can tell these rows from typed ones. The plan branch does the same
    // with cdsProConv.
    pro.Tag = 1;
    for (pad.First(); !pad.Eof(); pad.Next()) {
      if (TextoCampo(pad, "FLG_OK") != "S") continue;
      try {
        pro.Append();
        for (const char* c : {"CD_PROCED", "CD_SERVICO", "CD_CLASS"})
          pro.FieldByName(c).SetValue(pad.FieldByName(c).Value());
        pro.Post();
      } catch (const std::exception&) {
        // A default that fails its checks is cancelled and skipped without a message, and the
        // remaining ones are still tried. Without the Cancel, the next Append would run into the
        // rejected row still pending.
        if (::vel::EmEdicao(pro)) pro.Cancel();
      }
    }
    pro.Tag = 0;
    pad.Close();
    return;
  }
  if (!cdsProConv.IsEmpty()) return;
  TClientDataSet pad(nullptr);
  CopiaConsulta(pad, kSqlPadraoConvenioPosConsulta,
                {{"CD_MEDICO", pos.FieldByName("CD_MEDICO").Value()},
                 {"CD_CONVENIO", pos.FieldByName("CD_CONVENIO").Value()},
                 {"CD_UNIDADE", Variant(UnidadeAtualSessao())},
                 {"CD_ESPEC", pos.FieldByName("CD_ESPEC").Value()}});
  if (!TemRegistros(pad)) return;
  const TDateTime dia = pos.FieldByName("DATA").AsDateTime();
  // DayOfWeek counts from Sunday as 1. Holiday and Sunday are worked out from the date of the
  // sheet, so entering it days later gives the same defaults.
  const bool feriado = EFeriado(dia), domingo = DayOfWeek(dia) == 1;
  // A sheet without an hour is tested as 0, that is midnight.
  const TDateTime hora = pos.FieldByName("HORA").IsNull() ? 0 : pos.FieldByName("HORA").AsDateTime();
  cdsProConv.Tag = 1;
  for (pad.First(); !pad.Eof(); pad.Next()) {
    if (!ProcedimentoNoHorario(RegraDoPadrao(pad), feriado, domingo, hora)) continue;
    try {
      cdsProConv.Append();
      // The default's CD_PROCED is the plan procedure's own code, no unified one: the
      // plan procedure's rule brings the unified code PROCED_AMB links it to.
      cdsProConv.FieldByName("ID_PROCED").SetValue(pad.FieldByName("ID_PROCED").Value());
      cdsProConv.Post();
    } catch (const std::exception&) {
      if (::vel::EmEdicao(cdsProConv)) cdsProConv.Cancel();
    }
  }
  cdsProConv.Tag = 0;
}

// Opens the current sheet for entry after a series of refusals: no row, a different number typed,
// an absence recorded, or a sheet concluded in the consulting room. Then the header is loaded, the
// details and defaults are opened, and only after that does cdsPos go into edit state. The save
// with chProxima ticked also ends here, so each sheet in a run passes the same checks.
void TfrmPos_Consulta::btnLancamentosClick() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Primeiro localize uma ficha de atendimento!", 2);
    return;
  }
  const std::string filtro = Trim(edNFicha.Text());
  // The number in the box may have been typed without searching, in which case the current row is
  // a different sheet. Focus moves away and nothing is opened, so the entry does not go to the
  // wrong sheet. With chProxima ticked a difference is expected, because the list is being walked
  // past the number.
  if (!filtro.empty() && filtro != TextoCampo(cdsLista, "NFICHA") && !chProxima.Checked()) {
    edData1.SetFocus();
    return;
  }
  // A sheet with an absence reason leads to the absence screen instead of to the entry.
  if (!TextoCampo(cdsLista, "CD_MOTIVO_FALTA").empty()) {
    btnFaltaClick();
    return;
  }
  TdmVel& v = dmVel();
  if (TextoCampo(cdsLista, "FLG_CONSULTORIO") == "S") {
    Mensagem("Essa ficha de atendimento foi Concluída via Consultório e não pode ser alterada!", 2);
    return;
  }
  const TDateTime data = cdsLista.FieldByName("DATA").AsDateTime();
  // A closed period does not stop the sheet from being opened: the user is warned and can look at
  // it, but btnSalvar is disabled further down. The check is made only if vBloquearCompFechada is
  // on.
  const bool fechada =
      v.vBloquearCompFechada && dm().Verifica_Competencia_Fechada(std::to_string(UnidadeAtualSessao()), DataSQL(data));
  if (fechada) Mensagem(std::string(kCompetenciaFechada) + "Esse atendimento não poderá ser alterado!", 2);
  try {
    TClientDataSet& pos = v.cdsPos;
    if (Tag == 0) {
      LeFicha();
      const bool gestante =
          MostraGestante(TextoCampo(pos, "SEXO"),
                         pos.FieldByName("DATANASCIMENTO").IsNull() ? 0 : pos.FieldByName("DATANASCIMENTO").AsDateTime(),
                         pos.FieldByName("DATA").AsDateTime());
      pnTriagem.SetHeight(TextoCampo(pos, "FLG_GESTANTE") == "S" ? 247 : 147);
      dbcGESTANTE.SetVisible(gestante);
    }
    cdsConv.Close();
    // cdsConv later supplies CD_TAB_PROF to the plan procedure search. Its query takes the plan
    // code as a parameter, so a sheet without a plan uses a different query that needs none.
    if (TextoCampo(pos, "CD_CONVENIO").empty()) CopiaConsulta(cdsConv, TConvenios.Get_SQL(1), {});
    else CopiaConsulta(cdsConv, TConvenios.Get_SQL(2), {{"CD_CONVENIO", pos.FieldByName("CD_CONVENIO").Value()}});
    if (TColumn* c = dbgProcedimentos_Profissional.ColumnByField("CD_DENTE"))
      c->Visible = TextoCampo(pos, "CD_TIPOFICHA") == "002";
    dbmDESCEXCLI.SetVisible(true);
    pnPedeProfissional.SetVisible(Generico());
    Abrir_Lancamentos(true);
    pos.Edit();
    // A generic professional stands for nobody in particular, so the code is emptied and
    // btnSalvarClick insists on a real one. This must come after Abrir_Lancamentos, which looks up
    // the default procedures by the CD_MEDICO still on the sheet, and after Edit, without which
    // the field could not be written.
    if (Generico()) pos.FieldByName("CD_MEDICO").Clear();
    ModoEdicao();
    // Once FLG_TRIAGEM is 'S' the triage data are shown but cannot be changed here.
    pnTriagem.SetEnabled(TextoCampo(pos, "FLG_TRIAGEM") != "S");
    for (TDBGrid* g : {&dbgProcedimentos_Profissional, &dbgProcedimentos_Convenio, &dbgProcedimentos_Outros})
      g->SetReadOnly(false);
    pnNavegar.SetVisible(false);
    lblCadastro.SetHint("Cadastrado em " + TextoCampo(pos, "DT_CADASTRO") + " às " + TextoCampo(pos, "HR_CADASTRO") +
                        " por " + TextoCampo(pos, "USUARIO"));
    pgcPrincipal.SetActivePage(&tsCadastro);
    if (Convenio()) {
      pgcCadastro.SetActivePage(&tsConvenio);
      dbgProcedimentos_Convenio.SetFocus();
    } else {
      pgcCadastro.SetActivePage(&tsFaturamento);
      pgcFaturamento.SetActivePage(&tsProcProfissional);
    }
    MostraRAAS();
    DescricoesRAAS();
    btnLancamentos.SetEnabled(false);
    btnSalvar.SetEnabled(!fechada);
  } catch (const std::exception& e) {
    // An error halfway may leave datasets open or in edit state. btnCancelarClick cancels and
    // closes them and puts the form back into browsing, or closes the form when Tag is not 0.
    Mensagem(std::string("Impossível alterar registro!\r\r") + e.what(), 0);
    btnCancelarClick();
  }
}

// Gathers the unit's billing settings read by UniFormShow. Automaticos and btnSalvarClick both use
// it, so a row is generated and checked under the same rules. EscutaComNome is on only if a
// procedure code is configured for it.
TParametrosProducao TfrmPos_Consulta::ParametrosProducao() const {
  TParametrosProducao p;
  p.Sinais = vFat_Sinais;
  p.APS = vFat_APS;
  p.ProcEscuta = vProc_Escuta;
  p.EspecPadrao = vEspec_Padrao;
  p.EscutaComNome = !vProc_Escuta.empty();
  p.LancaClassificacao = false;
  return p;
}

// Hands the triage values now in cdsPos to Lancamento, which works on cdsEnf for the given
// trigger. Nothing happens outside an entry, so merely leaving a triage box while browsing
// produces no rows.
void TfrmPos_Consulta::Automaticos(TGatilhoProducao Gatilho) {
  if (!Editando()) return;
  TdmVel& v = dmVel();
  Lancamento.Lanca(v.cdsEnf, Gatilho, SinaisTriagem(v.cdsPos), ParametrosProducao());
}

void TfrmPos_Consulta::ProfissionalTriagem() {
  TClientDataSet& pos = dmVel().cdsPos;
  // A specialty already filled in is not replaced, even if the professional has just been changed.
  if (!Editando() || TextoCampo(pos, "CD_MEDICO_TRIAGEM").empty() || !TextoCampo(pos, "CD_ESPEC_TRIAGEM").empty()) return;
  TClientDataSet lot(nullptr);
  CopiaConsulta(
      lot, TUnidade_prof_espec.Get_SQL(3),
      {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"CD_MEDICO", pos.FieldByName("CD_MEDICO_TRIAGEM").Value()}});
  // A single posting in this unit is taken without asking, while two or more open a choice. With
  // none, the specialty stays blank for the user to type. In all three cases focus goes to the
  // specialty box, and leaving it triggers the automatic rows for the specialty.
  if (lot.RecordCount() == 1) {
    pos.FieldByName("CD_ESPEC_TRIAGEM").SetValue(lot.FieldByName("CD_ESPEC").Value());
  } else if (lot.RecordCount() > 1) {
    TPedidoTela p{"", "frmEspecialidade_Profissional", 0};
    p.Com("CD_MEDICO", pos.FieldByName("CD_MEDICO_TRIAGEM").Value()).Com("CD_UNIDADE", Variant(UnidadeAtualSessao()));
    TResultadoTela r = AbreTela(p, "Especialidades do Profissional");
    if (r.ModalResult == mrOk && !r.Valor("CD_ESPEC").IsNull())
      pos.FieldByName("CD_ESPEC_TRIAGEM").SetValue(r.Valor("CD_ESPEC"));
  }
  dbeCD_ESPEC_TRIAGEM.SetFocus();
}

void TfrmPos_Consulta::PesquisaProfissional(bool Triagem) {
  TClientDataSet& pos = dmVel().cdsPos;
  if (!Editando()) return;
  const char* medico = Triagem ? "CD_MEDICO_TRIAGEM" : "CD_MEDICO";
  const char* espec = Triagem ? "CD_ESPEC_TRIAGEM" : "CD_ESPEC";
  // With vValidarLotacao on, the user picks a posting, so professional and specialty arrive
  // together. Otherwise only the professional is chosen and the specialty on the sheet is left as
  // it was.
  const bool lotacao = dmVel().vValidarLotacao;
  TPedidoTela p{"", lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional", 0};
  p.Com("UNIDADE", Variant("A"));
  TResultadoTela r = AbreTela(p, lotacao ? "Lotações" : "Pesquisa de Profissionais");
  if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return;
  pos.FieldByName(medico).SetAsString(r.Valor("CD_MEDICO").AsString());
  if (lotacao && !r.Valor("CD_ESPEC").IsNull()) pos.FieldByName(espec).SetAsString(r.Valor("CD_ESPEC").AsString());
  if (!Triagem) dbgProcedimentos_Profissional.SetFocus();
}

void TfrmPos_Consulta::MostraRAAS() {
  TdmVel& v = dmVel();
  const bool raas = TemRegistros(v.cdsProFic) && TextoCampo(v.cdsProFic, "FLG_RAAS") == "S";
  // This is called on each data change in cdsProFic, so it does its work only when the panel has
  // to appear or disappear. Other code that hides the panel must also reset raasVisivel_, as
  // btnCancelarClick does, or the next appearance would be taken for no change.
  if (raas == raasVisivel_) return;
  raasVisivel_ = raas;
  pnRAAS.SetVisible(raas);
  if (!raas || !TemRegistros(v.cdsPos)) return;
  TClientDataSet& pos = v.cdsPos;
  if (!Editando()) pos.Edit();
  // A missing admission date is taken from the latest one found on any sheet of the same patient,
  // or from the date of this sheet if there is none. With earlier admissions of 10 January and 5
  // March, 5 March is proposed. MAX returns one row even without matches, holding null.
  if (pos.FieldByName("DT_ADMISSAO_RAAS").IsNull()) {
    TClientDataSet& g = dm().cdsGet_Values;
    g.Close();
    g.SetCommandText("SELECT MAX(DT_ADMISSAO_RAAS) AS ULTIMA FROM FICHAATENDIMENTO WHERE NMATRICULA = :NMATRICULA");
    g.Params.ParamByName("NMATRICULA").SetValue(pos.FieldByName("NMATRICULA").Value());
    g.Open();
    const Variant ultima = g.FieldByName("ULTIMA").Value();
    g.Close();
    pos.FieldByName("DT_ADMISSAO_RAAS").SetValue(ultima.IsNull() ? pos.FieldByName("DATA").Value() : ultima);
  }
  if (TextoCampo(pos, "FLG_LOCAL_RAAS").empty()) pos.FieldByName("FLG_LOCAL_RAAS").SetAsString("C");
  // The combo is unbound, so its index is set from the field, with 'T' as 1 and anything else as
  // 0, mirroring its OnChange.
  cbLocalRAAS.SetItemIndex(TextoCampo(pos, "FLG_LOCAL_RAAS") == "T" ? 1 : 0);
  DescricoesRAAS();
}

// Translates the two stored codes into the read-only texts beside them. Those boxes are not bound
// to cdsPos, so this has to be called after each change of either code.
void TfrmPos_Consulta::DescricoesRAAS() {
  TClientDataSet& pos = dmVel().cdsPos;
  edDE_ORIGEM_RAAS.SetText(DescricaoOrigemRAAS(TextoCampo(pos, "CD_ORIGEM_RAAS")));
  edDE_DESTINO_RAAS.SetText(DescricaoDestinoRAAS(TextoCampo(pos, "CD_DESTINO_RAAS")));
}

// A pending row is posted before the new one is appended, so a row refused by its own checks stops
// the inclusion instead of being lost. If the search is then cancelled, the new row remains open
// for typing the code by hand.
void TfrmPos_Consulta::ProcIncluir(TClientDataSet& cds, bool Sus) {
  if (!Editando() || !cds.Active()) return;
  PostaRegistro(cds);
  cds.Append();
  ProcPesquisa(cds, Sus);
}

// Searches for a procedure and writes its code to the current row: the SUS code to CD_PROCED or
// the plan code to ID_PROCED. It writes the code field only; the row rules attached to the dataset
// are left to react to that change.
void TfrmPos_Consulta::ProcPesquisa(TClientDataSet& cds, bool Sus) {
  if (!Editando() || !cds.Active()) return;
  if (!::vel::EmEdicao(cds)) {
    // Edit needs an existing row, so an empty grid gets a new one. The button and the key
    // therefore work on a sheet with no procedures yet.
    if (cds.IsEmpty()) cds.Append();
    else cds.Edit();
  }
  if (Sus) {
    TPedidoTela p{"", "frmPesq_Procedimento_SUS", 0};
    p.Com("CBO", Variant(TextoCampo(dmVel().cdsPos, "CD_CBO")));
    TResultadoTela r = AbreTela(p, "Procedimentos");
    if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull())
      cds.FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
    return;
  }
  TPedidoTela p{"", "frmPesq_Procedimento_Geral", 0};
  // The price table comes from cdsConv, which btnLancamentosClick loads for the plan on the sheet,
  // so this search depends on the entry having been opened there.
  p.Com("TABELA", Variant(TextoCampo(cdsConv, "CD_TAB_PROF"))).Com("MODALIDADE", Variant("A"));
  TResultadoTela r = AbreTela(p, "Procedimentos");
  if (r.ModalResult == mrOk && !r.Valor("ID_PROCED").IsNull()) cds.FieldByName("ID_PROCED").SetValue(r.Valor("ID_PROCED"));
}

void TfrmPos_Consulta::ProcCID(TClientDataSet& cds, bool) {
  if (!Editando() || !TemLinhaAtual(cds)) return;
  if (!::vel::EmEdicao(cds)) cds.Edit();
  // This search form is used directly rather than through AbreTela, so its inputs are set as
  // members before ShowModal and the answer is read from its own dataset. The row check covers Ok
  // being pressed on an empty result.
  TfrmPesq_CID& p = frmPesq_CID();
  p.Procedimento = TextoCampo(cds, "CD_PROCED");
  p.Sexo = TextoCampo(dmVel().cdsPos, "SEXO");
  if (p.ShowModal() == mrOk && TemRegistros(p.cdsPesquisa))
    cds.FieldByName("CD_CID").SetAsString(TextoCampo(p.cdsPesquisa, "CD_CID"));
}

void TfrmPos_Consulta::ProcServClassif() {
  TClientDataSet& pro = dmVel().cdsProFic;
  if (!Editando() || !TemLinhaAtual(pro)) return;
  if (!::vel::EmEdicao(pro)) pro.Edit();
  TPedidoTela p{"", "frmPesq_Servico_Classificacao", 0};
  p.Com("SERVICO", Variant(TextoCampo(pro, "CD_SERVICO"))).Com("PROCEDIMENTO", Variant(TextoCampo(pro, "CD_PROCED")));
  TResultadoTela r = AbreTela(p, "Serviço/Classificação");
  if (r.ModalResult != mrOk) return;
  // Service and classification are applied together, since a classification belongs to a service
  // and changing one alone could leave a mismatched pair.
  AplicaServicoClassificacao(pro, r.Valor("CD_SERVICO"), r.Valor("CD_CLASS"));
}

void TfrmPos_Consulta::ProcDuplicar() {
  TClientDataSet& pro = dmVel().cdsProFic;
  if (!Editando() || !TemLinhaAtual(pro)) return;
  // The source row is posted first, so a row that fails its checks is not copied.
  PostaRegistro(pro);
  std::vector<std::pair<const char*, std::string>> copia;
  // The values are taken before Append, because afterwards the current row is the new, empty one.
  // Empty fields are skipped so that they remain null: a row with just a procedure and a CID is
  // copied as those two fields.
  for (const char* c : {"CD_DENTE", "CD_PROCED", "CD_CID", "CD_SERVICO", "CD_CLASS"})
    if (!TextoCampo(pro, c).empty()) copia.emplace_back(c, TextoCampo(pro, c));
  pro.Append();
  for (const auto& [c, valor] : copia) pro.FieldByName(c).SetAsString(valor);
  pro.Post();
}

void TfrmPos_Consulta::ProcDente() {
  TClientDataSet& pro = dmVel().cdsProFic;
  if (!Editando() || !TemLinhaAtual(pro)) return;
  if (!::vel::EmEdicao(pro)) pro.Edit();
  PesquisaCampo("Dente", "CADDENTE", "CD_DENTE", "DE_DENTE", pro.FieldByName("CD_DENTE"));
}

// Handles the keys of the SUS procedure grid. A handled key is set to 0 so that the grid does not
// act on it again, while the paths that return early leave the key to the grid's normal behaviour.
void TfrmPos_Consulta::ProcTecla(int& Key) {
  if (!Editando()) return;
  TClientDataSet& pro = dmVel().cdsProFic;
  switch (Key) {
    case 0x70 + 1: ProcPesquisa(pro, true); break;
    case 0x70 + 3: ProcCID(pro, true); break;
    case 0x70 + 6: ProcServClassif(); break;
    case 0x70 + 7: ProcDuplicar(); break;
    case 0x70 + 8: ProcDente(); break;
    case vk::Insert: ProcIncluir(pro, true); break;
    case vk::Delete:
      if (TemLinhaAtual(pro)) pro.Delete();
      break;
    // During editing, Down posts the row and stays on it. On the last row it appends a new one,
    // and elsewhere the grid moves as usual. With 3 rows, pressing it on row 3 opens a fourth,
    // while on row 2 it just goes to row 3.
    case vk::Down:
      if (::vel::EmEdicao(pro)) pro.Post();
      else if (pro.RecNo() == pro.RecordCount()) pro.Append();
      else return;
      break;
    case vk::Up:
      if (::vel::EmEdicao(pro)) pro.Post();
      else return;
      break;
    default: return;
  }
  Key = 0;
}

// Follows ProcTecla for the plan grid, with two differences: 0x70 + 6 searches the SUS code
// instead of service and classification, and the keys for duplicating and for the tooth do not
// exist here.
void TfrmPos_Consulta::ConvTecla(int& Key) {
  if (!Editando()) return;
  switch (Key) {
    case 0x70 + 1: ProcPesquisa(cdsProConv, false); break;
    case 0x70 + 3: ProcCID(cdsProConv, false); break;
    case 0x70 + 6: ProcPesquisa(cdsProConv, true); break;
    case vk::Insert: ProcIncluir(cdsProConv, false); break;
    case vk::Delete:
      if (TemLinhaAtual(cdsProConv)) {
        cdsProConv.Delete();
        dbgProcedimentos_Convenio.Refresh();
      }
      break;
    case vk::Down:
      if (::vel::EmEdicao(cdsProConv)) cdsProConv.Post();
      else if (cdsProConv.RecNo() == cdsProConv.RecordCount()) cdsProConv.Append();
      else return;
      break;
    case vk::Up:
      if (::vel::EmEdicao(cdsProConv)) cdsProConv.Post();
      else return;
      break;
    default: return;
  }
  Key = 0;
}

// Checks, posts and writes the entry in stages: professional, pending detail rows, at least one
// procedure, the header, the row checks and finally the database. A refusal at any stage returns
// with the entry still open for correction. After a successful write, Tag and chProxima decide
// whether the form closes, moves to the next sheet or returns to the list.
void TfrmPos_Consulta::btnSalvarClick() {
  if (!Editando() || !btnSalvar.Enabled()) return;
  TdmVel& v = dmVel();
  TClientDataSet& pos = v.cdsPos;
  if (pnPedeProfissional.Visible()) {
    if (TextoCampo(pos, "CD_MEDICO").empty()) {
      Mensagem("Informe o profissional que realizou o atendimento!", 0);
      dbeCD_MEDICO.SetFocus();
      return;
    }
    if (ProfissionalGenerico(TextoCampo(pos, "CD_MEDICO"))) {
      Mensagem("O profissional não pode ser um genérico! Verifique.", 0);
      return;
    }
  }
  const bool conv = Convenio();
  // From here on pro is whichever procedure dataset this kind of sheet uses, so the checks for
  // pending and missing rows are written once.
  TClientDataSet& pro = conv ? cdsProConv : v.cdsProFic;
  try {
    PostaRegistro(pro);
    // A false result ends the save with the header still in edit state, so the user can correct
    // the production row and save again.
    PostaRegistro(v.cdsCIDFic);
    // A refused automatic row takes the triage's professional and specialty first.
    if (!Lancamento.AntesDeGravar(v.cdsEnf, SinaisTriagem(pos), ParametrosProducao())) return;
    PostaRegistro(v.cdsEnf);
  } catch (const std::exception&) {
    return;  // the row's own check told why
  }
  if (!pro.IsEmpty()) pos.FieldByName("POSCONSULTA").SetAsString("S");
  const bool alterado = AlertaHiperdia(Numero(pos, "PRESSAO1"), Numero(pos, "GLICEMIA_CAPILAR"));
  if (pro.IsEmpty()) {
    Mensagem("É obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!", 0);
    if (conv) {
      pgcCadastro.SetActivePage(&tsConvenio);
      dbgProcedimentos_Convenio.SetFocus();
    } else {
      pgcCadastro.SetActivePage(&tsFaturamento);
      pgcFaturamento.SetActivePage(&tsProcProfissional);
      dbgProcedimentos_Profissional.SetFocus();
    }
    return;
  }
  if (!v.cdsEnf.IsEmpty()) pos.FieldByName("POSCONSULTA").SetAsString("S");
  try {
    // Posting the header makes Editando() false. Every failure below must therefore call
    // pos.Edit() again before returning, or the grids, searches and the save button itself would
    // stop responding.
    pos.Post();
    if (!conv) {
      // Every row's checks again, the defaults' too.
      for (pro.First(); !pro.Eof(); pro.Next()) {
        // Edit followed by Post changes no value but makes the dataset's checks run on each row,
        // including rows posted earlier in the entry.
        pro.Edit();
        pro.Post();
      }
      // Applies only if the municipality's parameter is on and the patient has no card number. One
      // procedure belonging to registry "02" is then enough to refuse the save, and pro stays on
      // that row, so the user can see which one it was.
      if (Bloquear_CNS && TextoCampo(pos, "NCARTAO").empty())
        for (pro.First(); !pro.Eof(); pro.Next())
          if (DoRegistro(TextoCampo(pro, "CD_PROCED"), "02")) {
            Mensagem("Não foi informado o cartão SUS no cadastro do paciente!", 0);
            pos.Edit();
            return;
          }
    }
  } catch (const std::exception&) {
    if (TemRegistros(pos) && !Editando()) pos.Edit();
    return;
  }
  if (!Gravar_Lancamentos('M')) {
    if (!Editando()) pos.Edit();
    return;
  }
  // The number is kept now, because a repeated search can change the current row of the list.
  const Variant ficha = cdsLista.FieldByName("NFICHA").Value();
  if (Tag != 0) {
    if (chImprime.Checked()) {
      btnPesquisaClick();
      btnImprimirClick();
    }
    Close();
    return;
  }
  if (alterado &&
      MensagemConfirmacao("Foi constatada uma alteração na \"Pressão Arterial\" \r ou na \"Glicemia Capilar\" desse "
                          "paciente.\rDeseja lançar o complemento \"Hiperdia\" desse atendimento?",
                          mtConfirmation, mbYesNo) == mrYes) {
    edNFicha.SetText(ficha.AsString());
    btnPesquisaClick();
    AbreComplemento("frmHiperdia", "Hiperdia", "NFICHA");
    btnCancelarClick();
    return;
  }
  // The list is not searched again between sheets, so its order and position hold. With 5 rows,
  // saving row 3 opens row 4; saving row 5 drops out of this branch and returns to the list.
  if (chProxima.Checked() && TemRegistros(cdsLista) && cdsLista.RecNo() < cdsLista.RecordCount()) {
    ModoConsulta();
    cdsLista.Next();
    btnLancamentosClick();
    return;
  }
  ModoConsulta();
  for (TDBGrid* g : {&dbgProcedimentos_Profissional, &dbgProcedimentos_Convenio, &dbgProcedimentos_Outros})
    g->SetReadOnly(true);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  btnLancamentos.SetEnabled(true);
  // Searching again brings the new flags of the saved sheet, such as the Ok mark, into the list.
  btnPesquisaClick();
  edNFicha.SetFocus();
}

// "M" saves the entry, "E" takes it back; both in one transaction. Saving also clears
// the sheet's e-SUS send marks in it, so that the sheet goes out again.
bool TfrmPos_Consulta::Gravar_Lancamentos(char Modo) {
  TdmVel& v = dmVel();
  // The order is that of writing: a save sends the header before the rows that depend on it, and a
  // reversal removes those rows first and updates the header last.
  std::vector<TClientDataSet*> lista =
      Modo == 'M' ? std::vector<TClientDataSet*>{&v.cdsPos, &v.cdsCIDFic, &v.cdsProFic, &cdsProConv, &v.cdsEnf}
                  : std::vector<TClientDataSet*>{&v.cdsEnf, &v.cdsCIDFic, &v.cdsProFic, &cdsProConv, &v.cdsPos};
  for (TClientDataSet* c : lista)
    if (c == &cdsProConv) c->SetProvider(&v.dspProConv);
  // Declared at function level, outside the block for 'M', because GravaDados works through this
  // dataset and its provider further down and they must still exist then.
  TSQLQuery sqlMarcas(nullptr);
  TDataSetProvider dspMarcas(this, "dspMarcasESUS");
  TClientDataSet cdsMarcas(this, "cdsMarcasESUS");
  if (Modo == 'M') {
    LinkTriplet(sqlMarcas, dspMarcas, &cdsMarcas, dm().Conexao, TdmVel::kOpcoesPadrao);
    // Only unit and sheet number identify the row in the update's condition; the other columns are
    // merely written. The row is thus found even if another column has changed in the database
    // since it was read.
    dspMarcas.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      for (TField* f : delta.Fields()) f->SetProviderFlags(pfInUpdate);
      for (const char* k : {"CD_UNIDADE", "NFICHA"}) delta.FieldByName(k).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    };
    dspMarcas.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
      dm().Log(uMM().US_LOGIN, "HISTORICO_ESUS", delta, kind);
    };
    AbreConsulta(
        cdsMarcas, "SELECT * FROM HISTORICO_ESUS WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
        {{"CD_UNIDADE", v.cdsPos.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", v.cdsPos.FieldByName("NFICHA").Value()}});
    // A sheet with no history row has no marks to clear, and none is created for it.
    if (TemRegistros(cdsMarcas)) {
      cdsMarcas.Edit();
      for (const char* c : {"DATA1", "HORA1", "DATA2", "HORA2", "DATA3", "HORA3"}) cdsMarcas.FieldByName(c).Clear();
      cdsMarcas.Post();
      // Joining the same list puts the clearing of the marks in the same GravaDados call as the
      // entry, so the marks are not cleared by a save that fails.
      lista.push_back(&cdsMarcas);
    }
  }
  std::vector<TClientDataSet*> mudados;
  // Closed datasets have no changes to send and are left out, without disturbing the order of the
  // others.
  for (TClientDataSet* c : lista)
    if (c->Active()) mudados.push_back(c);
  try {
    // Zero is taken as success and any other count as failure. An exception is shown and also
    // turned into false, so callers have a single result to test.
    return GravaDados(mudados) == 0;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return false;
  }
}

void TfrmPos_Consulta::btnCancelarClick() {
  if (Tag != 0) {
    Close();
    return;
  }
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsPos, &v.cdsProFic, &cdsProConv, &v.cdsCIDFic, &v.cdsEnf}) {
    // Pending rows are cancelled before closing, so that closing does not have to deal with a
    // half-edited record.
    if (::vel::EmEdicao(*c)) c->Cancel();
    c->Close();
  }
  ModoConsulta();
  for (TDBGrid* g : {&dbgProcedimentos_Profissional, &dbgProcedimentos_Convenio, &dbgProcedimentos_Outros})
    g->SetReadOnly(true);
  // Flag and panel are reset together. MostraRAAS compares against the flag, and a stale true
  // would keep the panel from appearing for the next sheet that needs it.
  raasVisivel_ = false;
  pnRAAS.SetVisible(false);
  btnLancamentos.SetEnabled(true);
  pnNavegar.SetVisible(TemRegistros(cdsLista));
  // All the datasets were closed above, so the current sheet is loaded again for the list to be
  // usable.
  if (TemRegistros(cdsLista)) cdsListaAfterScroll();
  if (chProxima.Checked()) btnPesquisaClick();
}

// Takes back the entry of the current sheet: every detail row is deleted and the flags return to
// 'N' in one write. It works only from the list, outside an entry, on a sheet marked as done that
// was not concluded in the consulting room and whose period is open.
void TfrmPos_Consulta::btnEstornarClick() {
  if (pgcPrincipal.ActivePage() != &tsVisualizar || Editando()) return;
  if (!TemRegistros(cdsLista) || TextoCampo(cdsLista, "POSCONSULTA") != "S") {
    Mensagem("Impossível estornar lançamentos!", 0);
    return;
  }
  if (TextoCampo(cdsLista, "FLG_CONSULTORIO") == "S") {
    Mensagem("Essa ficha de atendimento foi Concluída via Consultório e não pode ser estornada!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja estornar os lançamentos desta ficha de atendimento?", mtConfirmation, mbYesNo) != mrYes)
    return;
  TdmVel& v = dmVel();
  if (v.vBloquearCompFechada && dm().Verifica_Competencia_Fechada(std::to_string(UnidadeAtualSessao()),
                                                                  DataSQL(cdsLista.FieldByName("DATA").AsDateTime()))) {
    Mensagem(std::string(kCompetenciaFechada) + "Esse atendimento não pode ser estornado!", 1);
    return;
  }
  try {
    LeFicha();
    Abrir_Lancamentos(false);
    // Both procedure datasets are emptied whatever the kind of sheet; the one not used has no
    // rows, and its loop ends at once. Delete moves on to a neighbouring row, so repeating it
    // until the dataset is empty needs no Next.
    for (TClientDataSet* c : {&v.cdsProFic, &cdsProConv, &v.cdsCIDFic, &v.cdsEnf}) {
      c->First();
      while (!c->IsEmpty()) c->Delete();
    }
    TClientDataSet& pos = v.cdsPos;
    pos.Edit();
    // FLG_ESUS and FLG_RAAS describe the rows just deleted, so they are reset together with the
    // completion flag.
    for (const char* c : {"POSCONSULTA", "FLG_ESUS", "FLG_RAAS"}) pos.FieldByName(c).SetAsString("N");
    pos.Post();
    if (!Gravar_Lancamentos('E')) {
      // The rows are already gone from memory although the write failed. Loading the sheet again
      // brings back what the database still holds.
      cdsListaAfterScroll();
      return;
    }
  } catch (const std::exception&) {
    Mensagem("Impossível estornar lançamentos!", 0);
    throw;
  }
  btnPesquisaClick();
}

// Shared guard of the complement buttons: there must be a current row and, when NaLista is true,
// the list tab must be the active one. It shows the given text itself, so callers simply return on
// false.
bool TfrmPos_Consulta::ExigeLinha(const char* Texto, bool NaLista) {
  if ((NaLista && pgcPrincipal.ActivePage() != &tsVisualizar) || !TemRegistros(cdsLista)) {
    Mensagem(Texto, 2);
    return false;
  }
  return true;
}

void TfrmPos_Consulta::AbreComplemento(const char* Tela, const char* Titulo, const char* Filtro) {
  if (!ExigeLinha("Primeiro localize uma ficha de atendimento!", std::string(Tela) != "frmHiperdia" || !Editando())) return;
  TPedidoTela p{"", Tela, 20};
  p.Com(Filtro, cdsLista.FieldByName("NFICHA").Value());
  // Screens that take the number under another name also get it as NFICHA, while those already
  // using NFICHA are not given it twice.
  if (std::string(Filtro) != "NFICHA") p.Com("NFICHA", cdsLista.FieldByName("NFICHA").Value());
  AbreTela(std::move(p), Titulo);
  btnPesquisaClick();
}

void TfrmPos_Consulta::btnFaltaClick() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
    return;
  }
  // Production and absence exclude each other, so a completed sheet has to be reversed first. If
  // an absence reason is already recorded the screen opens all the same, which lets that absence
  // be viewed or changed.
  if (TextoCampo(cdsLista, "POSCONSULTA") == "S" && TextoCampo(cdsLista, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(
        "Já foi lançada a Produção para esta ficha!\rCaso realmente o paciente tenha faltado, será necessário estornar a "
        "Produção!",
        2);
    return;
  }
  TPedidoTela p{"", "frmFalta_Ficha", 2};
  AbreTela(p.Com("edNFicha", cdsLista.FieldByName("NFICHA").Value()), "Falta");
  // The absence screen may have changed the sheet, so the list is read again to show its present
  // state.
  btnPesquisaClick();
}

void TfrmPos_Consulta::btnESUSClick() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Primeiro localize a ficha de atendimento!", 2);
    return;
  }
  // The header is loaded into the shared cdsPos before the e-SUS screen opens, so that the shared
  // record matches the sheet number passed to it.
  LeFicha();
  TPedidoTela p{"", "frmESUS_Atendimentos", 3};
  AbreTela(p.Com("edNFicha", cdsLista.FieldByName("NFICHA").Value()), "Atendimento e-SUS");
  btnPesquisaClick();
}

void TfrmPos_Consulta::btnImprimirClick() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Não há nada para imprimir!", 0);
    return;
  }
  // Permite_Imprimir comes from the municipality's parameters read in UniFormShow and is passed
  // on, so the decision about what may be printed is made in that routine and not here.
  ImprimeFichaListada(cdsLista, Permite_Imprimir, false);
}

}  // namespace vel
