/*
 * Prints each posting of one procedure in a period, drawn from sheets, production, SADT and
 * vaccinations. btnImprimirClick runs one statement per source into its own dataset, and the
 * report reads the four side by side through separate pipelines. The statements come from
 * kListasLanc, completed with the conditions and the chosen order. TotalGeral then adds up what
 * was loaded, so it has to run after the queries.
 */
#include "billing/f_rel_procedimentos_lancamentos.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_procedimentos_lancamentos_template.h"

namespace vel {

TfrmRel_Procedimentos_Lancamentos& frmRel_Procedimentos_Lancamentos() {
  return SessionInstance<TfrmRel_Procedimentos_Lancamentos>();
}

namespace {

constexpr TModeloRel kModelosLanc[] = {
    {"", "repRel", "VEL_RPROCLANC", "rpt_rel_procedimentos_lancamentos", "Relação de Lançamentos de Procedimentos"}};

constexpr TFiltroCodigo kCodigosLanc[] = {
    FiltroProcedimento("edProcedimento", "deProcedimento", "btnPesquisa_Procedimento", "btnImprimir")};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edProcedimento", .Parent = "UniPanel2", .Bounds = {12, 44, 100, 52}},
    {.Name = "btnPesquisa_Procedimento", .Parent = "UniPanel2", .Bounds = {114, 70, 26, 26}},
    {.Name = "deProcedimento", .Parent = "UniPanel2", .Bounds = {144, 44, 340, 52}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {12, 104, 200, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {12, 122, 200, 24}},
};

// A list: its statement head, the aliases of its unit, date and code, and the order
// clauses of "Data ", "Paciente" and "Família" (the patient's territory, then by date).
struct TListaLanc {
  // Stops before the WHERE, so that the conditions and then the order clause can be appended.
  const char* cabeca;
  const char* a;
  // Kept apart from the alias because sheets and SADT hold the code in a joined table, PF or PS,
  // and not in the record itself.
  const char* codigo;
  // Indexed by the item chosen in cbOrdem.
  const char* ordens[3];
};
// The order is tied to destinos in btnImprimirClick, and the fourth entry must stay the
// vaccinations because the loop adds a condition to index 3. P is the patient in three of the
// statements, but in the second it is PRODUCAO and the patient is C. The left join to CADSOCIAL
// keeps postings whose patient is not registered.
constexpr TListaLanc kListasLanc[] = {
    {"SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.HORA, F.NMATRICULA, P.NOME, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, "
     "F.CD_MEDICO, F.CD_ESPEC, F.CD_TIPO_ATEND, PF.CD_FXETA, SUBSTRING(PF.CD_PROCED FROM 1 FOR 2) AS GR_PROCED, "
     "SUBSTRING(PF.CD_PROCED FROM 1 FOR 4) AS SG_PROCED FROM FICHAATENDIMENTO F LEFT JOIN PROCEDFICHA PF ON "
     "PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA",
     "F",
     "PF.CD_PROCED",
     {" ORDER BY F.DATA, F.HORA", " ORDER BY P.NOME, F.DATA, F.HORA",
      " ORDER BY P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, F.DATA, F.HORA"}},
    {"SELECT P.*, C.NOME, C.SEGMENTO, C.AREA, C.MICROAREA, C.FAMILIA, SUBSTRING(P.CD_PROCED FROM 1 FOR 2) AS GR_PROCED, "
     "SUBSTRING(P.CD_PROCED FROM 1 FOR 4) AS SG_PROCED FROM PRODUCAO P LEFT JOIN CADSOCIAL C ON C.NMATRICULA = "
     "P.NMATRICULA",
     "P",
     "P.CD_PROCED",
     {" ORDER BY P.DATA", " ORDER BY C.NOME, P.DATA", " ORDER BY C.SEGMENTO, C.AREA, C.MICROAREA, C.FAMILIA, P.DATA"}},
    {"SELECT S.*, P.NOME, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, SUBSTRING(PS.CD_PROCED FROM 1 FOR 2) AS GR_PROCED, "
     "SUBSTRING(PS.CD_PROCED FROM 1 FOR 4) AS SG_PROCED FROM SADT S LEFT JOIN PROCEDSADT PS ON PS.CD_UNIDADE = "
     "S.CD_UNIDADE AND S.NFICHA = PS.NFICHA LEFT JOIN CADSOCIAL P ON P.NMATRICULA = S.NMATRICULA",
     "S",
     "PS.CD_PROCED",
     {" ORDER BY S.DATA", " ORDER BY P.NOME, S.DATA", " ORDER BY P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, S.DATA"}},
    {"SELECT V.CONTROLE, V.DATA, V.CD_VACINA, VN.DE_VACINA, V.LOTE, V.LOTE_VALIDADE, V.DOSE, V.CD_ESPEC, V.CD_PROCED, "
     "V.CD_FXETA, P.NOME, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, SUBSTRING(V.CD_PROCED FROM 1 FOR 2) AS GR_PROCED, "
     "SUBSTRING(V.CD_PROCED FROM 1 FOR 4) AS SG_PROCED FROM VACINA V LEFT JOIN CADVACINA VN ON VN.CD_VACINA = "
     "V.CD_VACINA LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA",
     "V",
     "V.CD_PROCED",
     {" ORDER BY V.DATA", " ORDER BY P.NOME, V.DATA", " ORDER BY P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, V.DATA"}},
};

}  // namespace

TfrmRel_Procedimentos_Lancamentos::TfrmRel_Procedimentos_Lancamentos(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Procedimentos_Lancamentos", ".: Relatório de Lançamentos de Procedimentos"),
      periodo_(edData1, edData2) {
  SetBounds(0, 0, 500, 240);
  ApplyLayout(*this, kLayout);
  edProcedimento.SetFieldLabel("Procedimento");
  deProcedimento.SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosLanc);
  cbOrdem.SetStyle(csDropDownList);
  // Same order as the ordens array of each list.
  cbOrdem.SetItems({"Data ", "Paciente", "Família"});
  cbOrdem.SetItemIndex(0);
  Periodo = &periodo_;
  PreparaRelatorio(repRel, rel_procedimentos_lancamentos_template());
  // One pipeline for each of the four lists, all attached to the same report.
  for (report::DataSetPipeline* p : {&ppFA_, &ppProd_, &ppSadt_, &ppVac_}) repRel.AddPipeline(*p);
}

TfrmRel_Procedimentos_Lancamentos::~TfrmRel_Procedimentos_Lancamentos() = default;

std::span<const TModeloRel> TfrmRel_Procedimentos_Lancamentos::Modelos() const { return kModelosLanc; }

// The sheets' statement (the other three are made alike in the print).
bool TfrmRel_Procedimentos_Lancamentos::MontaSQL(std::string& sql, TCondicoesRel& c) {
  c.Igual({"F.CD_UNIDADE"}, Variant(static_cast<int64_t>(UnidadeAtualSessao())));
  periodo_.Aplica(c, {"F.DATA"});
  c.Igual({"PF.CD_PROCED"}, Variant(Trim(edProcedimento.Text())));
  sql = std::string(kListasLanc[0].cabeca) + c.Where();
  return true;
}

// Both checks come before the first query, so a refused print leaves the datasets from the
// previous one as they were.
void TfrmRel_Procedimentos_Lancamentos::btnImprimirClick() {
  if (!periodo_.Confere()) return;
  const std::string codigo = Trim(edProcedimento.Text());
  if (codigo.empty()) {
    Mensagem("Informe o procedimento!", 2);
    edProcedimento.SetFocus();
    return;
  }
  // Falls back to order by date when nothing is selected (index -1), keeping the index within the
  // three clauses.
  const int o = cbOrdem.ItemIndex() >= 0 && cbOrdem.ItemIndex() < 3 ? cbOrdem.ItemIndex() : 0;
  TClientDataSet* destinos[] = {&cdsFA, &cdsProd, &cdsSadt, &cdsVac};
  for (size_t i = 0; i < std::size(kListasLanc); ++i) {
    const TListaLanc& l = kListasLanc[i];
    const std::string a = l.a;
    // A new set of conditions for each list, since the aliases differ and a shared one would carry
    // the earlier lists' conditions into the next statement.
    TCondicoesRel c;
    c.Igual({a + ".CD_UNIDADE"}, Variant(static_cast<int64_t>(UnidadeAtualSessao())));
    periodo_.Aplica(c, {a + ".DATA"});
    // The exact code: here a code that begins others is only itself.
    c.Igual({l.codigo}, Variant(codigo));
    // A vaccination counts once applied; a pending dose carries the code too.
    if (i == 3) c.Texto("V.FLG_OK = 'S'");
    Consulta(std::string(l.cabeca) + c.Where() + l.ordens[o], c, *destinos[i]);
  }
  // In layout mode the work ends with the four datasets filled; the texts and the print are
  // skipped.
  if (ModoLayout()) return;
  TReport& rep = ResolveLayout(kModelosLanc[0]);
  report::Template& t = rep.GetTemplate();
  // Each text is set only if the layout in use has that item, so a layout lacking one still
  // prints.
  if (report::Item* i = t.FindItem("ppLabel13"))
    i->text = "Relação de Lançamentos por Procedimento no Período: " + DateToStr(edData1.Date()) + " à " +
              DateToStr(edData2.Date());
  if (report::Item* i = t.FindItem("ppLabel2")) i->text = "Procedimento: " + codigo + "-" + deProcedimento.Text();
  // The total is worked out before printing because TotalGeral moves through cdsProd.
  if (report::Item* i = t.FindItem("ppVariable1")) i->text = std::to_string(TotalGeral());
  ImprimeRelatorio(std::string(kModelosLanc[0].Impressao), rep);
}

// Production adds its QTD, with null as nothing, while each row of the other three lists counts as
// one. With 4 sheets, production rows of 2, null and 5, 1 SADT and 3 vaccinations the result is 4
// + 7 + 1 + 3 = 15. A dataset that is not open adds nothing.
int TfrmRel_Procedimentos_Lancamentos::TotalGeral() {
  int total = cdsFA.Active() ? cdsFA.RecordCount() : 0;
  if (cdsProd.Active())
    for (cdsProd.First(); !cdsProd.Eof(); cdsProd.Next())
      if (const TField& q = cdsProd.FieldByName("QTD"); !q.IsNull()) total += q.AsInteger();
  // Rewinds after the sum, so that the report finds the production rows from the first one.
  if (cdsProd.Active()) cdsProd.First();
  total += cdsSadt.Active() ? cdsSadt.RecordCount() : 0;
  total += cdsVac.Active() ? cdsVac.RecordCount() : 0;
  return total;
}

}  // namespace vel
