/*
 * Prints surveillance records either one by one or counted per diagnosis, and cbTipo decides
 * which. That choice reaches the rest of the code through ModeloAtual, whose 0 or 1 selects the
 * model, the statement and the label names. MontaSQL gathers the conditions and, in the same pass,
 * writes titulo_ and cabecalhoCID_. Legendas later copies those two texts into the report, so it
 * depends on MontaSQL having run for the same print.
 */
#include "reports/care/f_rel_epidemias.h"

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_filtros_vigilancia.h"

#include "rel_epidemias_analitico_template.h"
#include "rel_epidemias_sintetico_template.h"

namespace vel {

TfrmRel_Epidemias& frmRel_Epidemias() { return SessionInstance<TfrmRel_Epidemias>(); }

namespace {

// The position in this table is the value of ModeloAtual and the item index of cbTipo: 0 is
// analytic, 1 synthetic. The table, the combo's items and the tests for 1 must change together.
constexpr TModeloRel kModelosEpidemias[] = {{"Analítico", "Relatorio_A", "VEL_REPIANA", "rpt_rel_epidemias_analitico",
                                             "Relação de Epidemias Analítico", "Modelos Analíticos"},
                                            {"Sintético", "Relatorio_S", "VEL_REPISIN", "rpt_rel_epidemias_sintetico",
                                             "Relação de Epidemias Sintético", "Modelos Sintéticos"}};

// Controls are given by name as text, so a misspelled one compiles without complaint.
constexpr TFiltroCodigo kCodigosEpidemias[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnBusca_Profissional", "btnImprimir"),
    FiltroCidVig("btnImprimir"), FiltroTipoVig("Tipo não encontrado", "btnImprimir")};

// Parallel to the items of cbOrdem: the third item, "Data e CID", has index 2 and picks the date
// and CD_CID clause here.
constexpr const char* kOrdensEpidemias[] = {" ORDER BY V.NOME, V.DATA_LANCTO ", " ORDER BY V.DATA_LANCTO, V.NOME ",
                                            " ORDER BY V.DATA_LANCTO, V.CD_CID ", " ORDER BY V.CD_CID, V.NOME "};

// The joins are left joins, so a record without a matching district, unit or patient still gives a
// row. No column of P is selected; the join makes the patient's register available to the
// conditions added later.
constexpr char kSqlEpidemiasAnalitico[] =
    "SELECT V.*, B.DESCRICAO AS BAIRRO, U.NOMEFANTASIA, C.DESCRICAO AS CID FROM VIG_EPIDEMIOLOGICA V "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO=V.CD_BAIRRO LEFT JOIN CADUNI U ON U.CD_UNIDADE=V.CD_UNIDADE "
    "LEFT JOIN CID C ON C.CD_CID=V.CD_CID LEFT JOIN VIG_TIPO T ON T.CD_VIG_TIPO = V.CD_VIG_TIPO "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA";

// COUNT of a column skips nulls, so records without CD_CID would form a group with TOTAL 0. The
// two plain columns come first because the GROUP BY added in MontaSQL refers to them by position.
constexpr char kSqlEpidemiasSintetico[] =
    "SELECT V.CD_CID, C.DESCRICAO AS CID, COUNT(V.CD_CID) AS TOTAL FROM VIG_EPIDEMIOLOGICA V "
    "LEFT JOIN CID C ON C.CD_CID=V.CD_CID LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA";

// Bounds are left, top, width and height. The captioned rows are 52 high and start 56 apart (42,
// 98, 154 and so on). dtIsolado ends at 327 + 100 = 427, the right edge of cbIsolamento, and
// starts hidden.
constexpr TLayoutRow kLayoutEpidemias[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 42, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "UniPanel2", .Bounds = {104, 68, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {134, 68, 293, 24}},
    {.Name = "edCID", .Parent = "UniPanel2", .Bounds = {12, 98, 90, 52}},
    {.Name = "btnPesquisa_CID", .Parent = "UniPanel2", .Bounds = {104, 124, 26, 26}},
    {.Name = "deDoenca", .Parent = "UniPanel2", .Bounds = {134, 124, 293, 24}},
    {.Name = "edTipo", .Parent = "UniPanel2", .Bounds = {12, 154, 90, 52}},
    {.Name = "btnPesquisa_Tipo", .Parent = "UniPanel2", .Bounds = {104, 180, 26, 26}},
    {.Name = "edTipoNome", .Parent = "UniPanel2", .Bounds = {134, 180, 293, 24}},
    {.Name = "cbResultado", .Parent = "UniPanel2", .Bounds = {12, 210, 415, 52}},
    {.Name = "cbSituacao", .Parent = "UniPanel2", .Bounds = {12, 266, 415, 52}},
    {.Name = "cbIsolamento", .Parent = "UniPanel2", .Bounds = {12, 322, 415, 52}},
    {.Name = "dtIsolado", .Parent = "UniPanel2", .Bounds = {327, 350, 100, 24}, .Visible = false},
    {.Name = "cbTipo", .Parent = "UniPanel2", .Bounds = {12, 378, 200, 52}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {222, 378, 205, 52}},
};

// A layout that no longer has the item is left as it is, hence the null test.
void MostraCampoEpidemias(TReport& rep, const char* nome, bool visivel) {
  if (report::Item* i = rep.GetTemplate().FindItem(nome)) i->visible = visivel;
}

}  // namespace

// periodo_ receives the two date edits, which the class declares before it, so they exist by then.
// It also carries the messages for an empty start or end date.
TfrmRel_Epidemias::TfrmRel_Epidemias(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Epidemias", ".: Relatório de Epidemias (Vigilância Epidemiológica)"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}) {
  SetBounds(0, 0, 450, 520);
  ApplyLayout(*this, kLayoutEpidemias);
  edProfissional.SetFieldLabel("Profissional");
  edCID.SetFieldLabel("C.I.D");
  edTipo.SetFieldLabel("Tipo");
  for (TEdit* d : {&deProfissional, &deDoenca, &edTipoNome}) {
    d->SetReadOnly(true);
    d->SetTabStop(false);
  }
  cbResultado.SetFieldLabel("Paciente");
  cbSituacao.SetFieldLabel("Situação do paciente (no cadastro)");
  cbIsolamento.SetFieldLabel("Isolamento");
  cbTipo.SetFieldLabel("Tipo do Relatório");
  cbOrdem.SetFieldLabel("Ordem de Impressão");
  ItensResultadoVig(cbResultado);
  ItensSituacaoVig(cbSituacao);
  ItensIsolamentoVig(cbIsolamento);
  cbIsolamento.OnChange = [this](TComponent&) { cbIsolamentoSelect(); };
  for (TComboBox* b : {&cbTipo, &cbOrdem}) b->SetStyle(csDropDownList);
  cbTipo.SetItems({"Analítico", "Sintético"});
  cbTipo.SetItemIndex(0);
  cbOrdem.SetItems({"Paciente e Data", "Data e Paciente", "Data e CID", "CID e Paciente"});
  cbOrdem.SetItemIndex(0);
  LigaFiltrosCodigo(*this, kCodigosEpidemias);
  Periodo = &periodo_;
  LayoutComDados = true;
  PreparaRelatorio(Relatorio_A, rel_epidemias_analitico_template());
  PreparaRelatorio(Relatorio_S, rel_epidemias_sintetico_template());
  // Each item of the menu prints its kind: the combo follows it.
  LayoutEmMenu();
  // Emptied first, so that the menu ends up with just the entries of kModelosEpidemias.
  btnLayoutMenu.Items().clear();
  // The lambda captures i by value: it runs on a click, long after the loop variable is gone.
  for (size_t i = 0; i < std::size(kModelosEpidemias); ++i)
    btnLayoutMenu.AddItem(std::string(kModelosEpidemias[i].Menu), [this, i](TComponent&) {
      // Must come before AbreLayout, since ModeloAtual reads this combo and the statement and
      // captions follow it.
      cbTipo.SetItemIndex(static_cast<int>(i));
      AbreLayout(i);
    });
}

TfrmRel_Epidemias::~TfrmRel_Epidemias() = default;

std::span<const TModeloRel> TfrmRel_Epidemias::Modelos() const { return kModelosEpidemias; }

// OnChange covers only later changes, so the visibility of dtIsolado is also brought in line with
// the combo when the form is shown.
void TfrmRel_Epidemias::AoMostrar() {
  cbIsolamentoSelect();
  edData1.SetFocus();
}

void TfrmRel_Epidemias::cbIsolamentoSelect() { MostraIsolamentoVig(cbIsolamento, dtIsolado); }

// Only the isolation date is checked here; the messages for the period belong to periodo_.
bool TfrmRel_Epidemias::Verifica() { return ConfereIsolamentoVig(cbIsolamento, dtIsolado); }

// Builds the conditions, the title and the statement for the current kind, and refuses nothing
// itself: the result is true in every case. The order of the title's steps matters, because one of
// them assigns and the later ones append.
bool TfrmRel_Epidemias::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const bool sintetico = ModeloAtual() == 1;
  const std::string cid = CodigoTextoFiltro(edCID, kTamCid), medico = CodigoTextoFiltro(edProfissional, kTamMedico),
                    tipo = CodigoTextoFiltro(edTipo, kTamTipoVigilancia);
  periodo_.Aplica(c, {"V.DATA_LANCTO"});
  titulo_ = "Relação de Epidemias - Período: " + DateToStr(periodo_.Inicio()) + " à " + DateToStr(periodo_.Fim());
  // With a CID chosen, its code and description move into the column header, and Legendas hides
  // the two fields that would repeat them on each line.
  cabecalhoCID_ = cid.empty() ? "CID" : cid + " - " + deDoenca.Text();
  // Here the title is replaced, not extended, so this must stay ahead of the CID step. With type
  // code 03 named X and CID A90, the title becomes "03 - X" and then "03 - X | CID:  A90".
  if (sintetico && !tipo.empty()) {
    c.Igual({"V.CD_VIG_TIPO"}, Variant(tipo));
    titulo_ = tipo + " - " + edTipoNome.Text();
  }
  if (!cid.empty()) {
    c.Igual({"V.CD_CID"}, Variant(cid));
    titulo_ += " | CID:  " + cid;
  }
  // The professional is a condition of the analytic kind only. The type is added here without a
  // mention in the title; for the synthetic kind it was already added above.
  if (!sintetico) {
    if (!medico.empty()) {
      c.Igual({"V.CD_MEDICO"}, Variant(medico));
      titulo_ += " | Profissional:  " + medico;
    }
    if (!tipo.empty()) c.Igual({"V.CD_VIG_TIPO"}, Variant(tipo));
  }
  // Must run before Where(), which turns the conditions gathered so far into text.
  AplicaFiltrosVig(c, titulo_, cbResultado, cbIsolamento, dtIsolado, cbSituacao,
                   {.Situacao = sintetico ? " | Situação:  " : " | Situação: "});
  if (sintetico) {
    sql = kSqlEpidemiasSintetico + c.Where() + " GROUP BY 1,2 ";
  } else {
    // The index is -1 when nothing is selected, so anything outside 0 to 3 falls back to the first
    // order. The synthetic statement ignores cbOrdem.
    const int o = cbOrdem.ItemIndex();
    sql = kSqlEpidemiasAnalitico + c.Where() + kOrdensEpidemias[o >= 0 && o < 4 ? o : 0];
  }
  return true;
}

void TfrmRel_Epidemias::Legendas(TReport& rep) {
  const bool sintetico = ModeloAtual() == 1;
  // The two templates name their title and CID header labels differently, so the kind picks the
  // name. A label missing from the layout is skipped.
  if (report::Item* i = rep.GetTemplate().FindItem(sintetico ? "ppLabel5" : "ppLabel13")) i->text = titulo_;
  if (report::Item* i = rep.GetTemplate().FindItem(sintetico ? "ppLabel8" : "ppLabel52")) i->text = cabecalhoCID_;
  const bool campos = Trim(edCID.Text()).empty();
  MostraCampoEpidemias(rep, "txtCD_CID", campos);
  MostraCampoEpidemias(rep, "txtCID", campos);
}

}  // namespace vel
