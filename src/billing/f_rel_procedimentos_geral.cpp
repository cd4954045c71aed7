/*
 * Lists procedures with their quantities and values, either as one list or by health plan.
 * MontaSQL counts each of three sources on its own, joins them and sums again, leaving the total
 * columns at zero; Passes fills those in on the loaded rows before they print. cxAgrupado decides
 * the columns and grouping in MontaSQL, the layout in ModeloAtual and the title item in Legendas,
 * so the three must agree on it. The price table comes from cbValor in the same way, in MontaSQL
 * and Legendas.
 */
#include "billing/f_rel_procedimentos_geral.h"

#include <cmath>

#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_convenios.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_procedimentos_agrupado_template.h"
#include "rel_procedimentos_geral_template.h"

namespace vel {

TfrmRel_Procedimentos_Geral& frmRel_Procedimentos_Geral() { return SessionInstance<TfrmRel_Procedimentos_Geral>(); }

namespace {

// ModeloAtual returns an index into this table: 0 is the plain list, 1 the list by plan.
constexpr TModeloRel kModelosProcGeral[] = {
    {"", "repRel", "VEL_RPROCGERAL", "rpt_rel_procedimentos_geral", "Relação de Procedimentos"},
    {"", "repAgrupado", "VEL_RPROCAGRUP", "rpt_rel_procedimentos_geral_agrupado", "Relação de Procedimentos - Agrupado"}};

constexpr TFiltroCodigo kCodigosProcGeral[] = {
    FiltroProcedimento("edProced", "deProced", "btnPesquisa_Procedimento", "edConvenio")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edProced", .Parent = "UniPanel2", .Bounds = {12, 44, 100, 52}},
    {.Name = "btnPesquisa_Procedimento", .Parent = "UniPanel2", .Bounds = {114, 70, 26, 26}},
    {.Name = "deProced", .Parent = "UniPanel2", .Bounds = {144, 44, 330, 52}},
    {.Name = "edConvenio", .Parent = "UniPanel2", .Bounds = {12, 100, 100, 52}},
    {.Name = "btnPesquisa_Convenio", .Parent = "UniPanel2", .Bounds = {114, 126, 26, 26}},
    {.Name = "deConvenio", .Parent = "UniPanel2", .Bounds = {144, 100, 330, 52}},
    {.Name = "cxAgrupado", .Parent = "UniPanel2", .Bounds = {12, 160, 300, 20}},
    {.Name = "lbValor", .Parent = "UniPanel2", .Bounds = {12, 188, 200, 17}},
    {.Name = "cbValor", .Parent = "UniPanel2", .Bounds = {12, 206, 240, 24}},
};

// One source of the family: its procedure column, quantity, tables and the column of each
// condition (unit, date, procedure, plan).
struct TFonteProc {
  const char* proc;
  // An aggregate, since each source is grouped before the union: PROCEDFICHA rows are counted one
  // by one, the others add up their QTD.
  const char* qtd;
  // Must define the aliases P and C, which the SELECT in MontaSQL uses for the procedure's prices
  // and the plan's name.
  const char* tabelas;
};
// The order must match the column lists in MontaSQL. Production has no plan of its own here, so it
// reaches FICHAATENDIMENTO by a left join; without a sheet it stays in the report and its plan
// falls back to 1, named SUS. The inner join to CADPROCED leaves out records whose code is not in
// that table.
constexpr TFonteProc kFontesProc[] = {
    {"PF.CD_PROCED", "COUNT(*)",
     "FROM FICHAATENDIMENTO F INNER JOIN PROCEDFICHA PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA "
     "INNER JOIN CADPROCED P ON P.CD_PROCED = PF.CD_PROCED INNER JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
     "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO LEFT JOIN CADSOCIAL PAC ON PAC.NMATRICULA = F.NMATRICULA "
     "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = PAC.CD_MUNICIPIO"},
    {"PS.CD_PROCED", "SUM(PS.QTD)",
     "FROM SADT S LEFT JOIN PROCEDSADT PS ON PS.CD_UNIDADE = S.CD_UNIDADE AND PS.NFICHA = S.NFICHA "
     "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = S.CD_CONVENIO INNER JOIN CADPROCED P ON P.CD_PROCED = PS.CD_PROCED "
     "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = S.CD_MEDICO LEFT JOIN CADSOCIAL PAC ON PAC.NMATRICULA = S.NMATRICULA "
     "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = PAC.CD_MUNICIPIO"},
    {"PR.CD_PROCED", "SUM(PR.QTD)",
     "FROM PRODUCAO PR INNER JOIN CADPROCED P ON P.CD_PROCED = PR.CD_PROCED "
     "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = PR.CD_MEDICO LEFT JOIN CADSOCIAL PAC ON PAC.NMATRICULA = PR.NMATRICULA "
     "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = PAC.CD_MUNICIPIO "
     "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = PR.CD_UNIDADE AND F.NFICHA = PR.NFICHA "
     "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO"}};

// A value in money arithmetic (four places; null as 0).
double DinheiroProc(double v) { return std::round(v * 10000.0) / 10000.0; }

}  // namespace

TfrmRel_Procedimentos_Geral::TfrmRel_Procedimentos_Geral(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Procedimentos_Geral", ".: Relatório de Procedimentos"), periodo_(edData1, edData2) {
  SetBounds(0, 0, 500, 330);
  ApplyLayout(*this, kLayout);
  edProced.SetFieldLabel("Procedimento (aceita código parcial)");
  edConvenio.SetFieldLabel("Convênio");
  for (TEdit* d : {&deProced, &deConvenio}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosProcGeral);
  // The plan is not in kCodigosProcGeral, so its description field, exit event and search button
  // are set up by hand here.
  deConvenio.SetReadOnly(true);
  deConvenio.SetTabStop(false);
  deConvenio.SetFontColor(clNavy);
  edConvenio.OnExit = [this](TComponent&) { edConvenioExit(); };
  btnPesquisa_Convenio.SetTabStop(false);
  // The exit handler is called directly so that the name follows the code as soon as the search
  // returns, without waiting for the field to lose focus.
  btnPesquisa_Convenio.OnClick = [this](TComponent&) {
    PesquisaEdit("Convênio", "CONVENIOS", "CD_CONVENIO", "NOME", edConvenio);
    edConvenioExit();
  };
  cbValor.SetStyle(csDropDownList);
  // The order matters: MontaSQL and Legendas take index 1 as the private table and anything else,
  // even no selection, as the SUS table.
  cbValor.SetItems({"Valor da tabela do SUS", "Valor da tabela Particular"});
  cbValor.SetItemIndex(0);
  Periodo = &periodo_;
  PreparaRelatorio(repRel, rel_procedimentos_geral_template());
  PreparaRelatorio(repAgrupado, rel_procedimentos_agrupado_template());
}

TfrmRel_Procedimentos_Geral::~TfrmRel_Procedimentos_Geral() = default;

std::span<const TModeloRel> TfrmRel_Procedimentos_Geral::Modelos() const { return kModelosProcGeral; }

// The name is cleared before the lookup, so a blank or unknown code cannot keep the name of the
// previous plan.
void TfrmRel_Procedimentos_Geral::edConvenioExit() {
  const std::optional<int64_t> codigo = InteiroFiltro(edConvenio, "Convênio");
  deConvenio.SetText({});
  if (!codigo) return;
  // This dataset belongs to the data module, not to the form. It is closed before its command
  // changes and again once the name has been copied out.
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  // The statement chosen must take a CD_CONVENIO parameter and return ABRV_CONVENIO.
  v.SetCommandText(TConvenios.Get_SQL(8));
  v.Params.ParamByName("CD_CONVENIO").SetAsInteger(*codigo);
  v.Open();
  if (!v.IsEmpty()) deConvenio.SetText(v.FieldByName("ABRV_CONVENIO").AsString());
  v.Close();
}

// Builds an outer SELECT that sums QTD over the union of the three grouped sources. Code X with 2
// on sheets under plan 1 and 3 in production under plan 2 gives one line of 5 in the plain list
// and two lines, 2 and 3, by plan.
bool TfrmRel_Procedimentos_Geral::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> convenio = InteiroFiltro(edConvenio, "Convênio");
  const bool agrupado = cxAgrupado.Checked();
  const std::string col = cbValor.ItemIndex() == 1 ? "VALOR_PAR" : "VALOR";
  c.Igual({"F.CD_UNIDADE", "S.CD_UNIDADE", "PR.CD_UNIDADE"}, Variant(static_cast<int64_t>(UnidadeAtualSessao())));
  periodo_.Aplica(c, {"F.DATA", "S.DATA", "PR.DATA"});
  // A full code of ten characters matches whole, a shorter one as a prefix.
  if (const std::string p = Trim(edProced.Text()); !p.empty())
    c.CodigoOuPrefixo({"PF.CD_PROCED", "PS.CD_PROCED", "PR.CD_PROCED"}, p, 10);
  // No plan is plan 1; production takes its sheet's.
  if (convenio)
    c.Igual({"COALESCE(F.CD_CONVENIO,1)", "COALESCE(S.CD_CONVENIO,1)", "COALESCE(F.CD_CONVENIO,1)"}, Variant(*convenio));
  // The positions serve both the inner and the outer SELECT. Grouped by plan, both have 13 columns
  // before QTD. The plain outer list has 11, and its twelfth is the SUM, which cannot be grouped
  // by; the inner columns past 11 are constants apart from the aggregate.
  const char* grupo = agrupado ? " GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13" : " GROUP BY 1,2,3,4,5,6,7,8,9,10,11,11";
  // The plain form leaves out the two plan columns, which lets the outer SUM join the same
  // procedure across plans.
  sql = agrupado ? "SELECT CD_CONVENIO, CONVENIO, CD_PROCED, VALOR, VALOR_SUS, VALOR_PART, NOME, GR_PROCED, SG_PROCED, "
                   "TOTAL_SUS, TOTAL_PART, TOTAL, SOMA_SP, SUM(QTD) AS QTD FROM ("
                 : "SELECT CD_PROCED, VALOR, VALOR_SUS, VALOR_PART, NOME, GR_PROCED, SG_PROCED, TOTAL_SUS, TOTAL_PART, "
                   "TOTAL, SOMA_SP, SUM(QTD) AS QTD FROM (";
  for (size_t i = 0; i < std::size(kFontesProc); ++i) {
    const TFonteProc& f = kFontesProc[i];
    const std::string plano = i == 1 ? "S.CD_CONVENIO" : "F.CD_CONVENIO";
    // VALOR keeps a null price while VALOR_SUS and VALOR_PART turn it into 0. The four zero
    // columns are cast to double so that the dataset has floating-point fields for Passes to write
    // into.
    sql += std::string(i == 0 ? " SELECT " : " UNION ALL SELECT ") + "COALESCE(" + plano +
           ",1) AS CD_CONVENIO, COALESCE(C.NOME,'SUS') AS CONVENIO, " + f.proc + ", P." + col +
           " AS VALOR, COALESCE(P.VALOR,0) AS VALOR_SUS, COALESCE(P.VALOR_PAR,0) AS VALOR_PART, P.NOME, "
           "SUBSTRING(" +
           f.proc + " FROM 1 FOR 2) AS GR_PROCED, SUBSTRING(" + f.proc +
           " FROM 1 FOR 4) AS SG_PROCED, CAST(0 AS DOUBLE PRECISION) AS TOTAL_SUS, CAST(0 AS DOUBLE PRECISION) AS "
           "TOTAL_PART, CAST(0 AS DOUBLE PRECISION) AS TOTAL, CAST(0 AS DOUBLE PRECISION) AS SOMA_SP, " +
           f.qtd + " AS QTD " + f.tabelas + c.Where(i) + grupo;
  }
  // Positions 1 and 2 are the procedure code and its unit value in the plain list, but the plan's
  // code and name when grouped.
  sql += std::string(") ") + grupo + " ORDER BY 1,2";
  return true;
}

void TfrmRel_Procedimentos_Geral::Legendas(TReport& rep) {
  // The two layouts keep their title in different items; a layout without the item keeps its own
  // text.
  const char* titulo = cxAgrupado.Checked() ? "ppLabel4" : "ppLabel13";
  if (report::Item* i = rep.GetTemplate().FindItem(titulo))
    i->text = "Relação de Procedimentos Realizados - Período: " + DateToStr(edData1.Date()) + " à " +
              DateToStr(edData2.Date()) + (cbValor.ItemIndex() == 1 ? " - Tabela Particular" : " - Tabela SUS");
}

// Each line's totals, once for the print (stored layouts read them too).
void TfrmRel_Procedimentos_Geral::Passes(TReport&) {
  // Reads a null as 0, which VALOR needs because the statement does not replace its nulls.
  const auto valor = [this](const char* campo) {
    const TField& f = cdsRel.FieldByName(campo);
    return f.IsNull() ? 0.0 : f.AsFloat();
  };
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next()) {
    const double qtd = valor("QTD");
    // With QTD 3, a SUS value of 10.50 and a private one of 20.00, this gives TOTAL_SUS 31.50,
    // TOTAL_PART 60.00 and SOMA_SP 91.50; TOTAL is 31.50 when the SUS table is chosen. The totals
    // come from quantity and unit values alone, so running the pass again gives the same result.
    const double total = DinheiroProc(valor("VALOR") * qtd), sus = DinheiroProc(valor("VALOR_SUS") * qtd),
                 part = DinheiroProc(valor("VALOR_PART") * qtd);
    cdsRel.Edit();
    cdsRel.FieldByName("TOTAL").SetAsFloat(total);
    cdsRel.FieldByName("TOTAL_SUS").SetAsFloat(sus);
    cdsRel.FieldByName("TOTAL_PART").SetAsFloat(part);
    cdsRel.FieldByName("SOMA_SP").SetAsFloat(DinheiroProc(sus + part));
    cdsRel.Post();
  }
  // The loop ends past the last row, so the cursor goes back to the start for the report.
  cdsRel.First();
}

}  // namespace vel
