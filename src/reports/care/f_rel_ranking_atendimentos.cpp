/*
 * Ranks patients, professionals, specialty CBOs or diagnoses by a count over a period and prints
 * the result with an optional chart. The index of cbRelatorio picks a row of kRankings, and that
 * one row drives both the statement in MontaSQL and the captions in Legendas. MontaSQL always
 * returns the columns CODIGO, DESCRICAO and QTD, largest count first. Legendas relies on that
 * order when it copies the leading rows of cdsRel into cdsGraf for the chart, so it needs cdsRel
 * already filled.
 */
#include "reports/care/f_rel_ranking_atendimentos.h"

#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_ranking_atendimentos_template.h"

namespace vel {

TfrmRel_Ranking_Velantrio& frmRel_Ranking_Velantrio() { return SessionInstance<TfrmRel_Ranking_Velantrio>(); }

namespace {

constexpr TModeloRel kModelosRanking[] = {
    {"", "repRel", "VEL_REL_RANK_ATEND", "rpt_ranking_atendimentos", "Relação de Ranking de Atendimentos"}};

// Upper limit of rows copied to the chart. The printed ranking itself is not cut by it.
constexpr size_t kFatiasGrafico = 20;

// Per ranking: key and name columns with their joins, the title and the column caption.
struct TRanking {
  // Shown in cbRelatorio.
  const char* Item;
  // Exactly two columns, aliased CODIGO and DESCRICAO: MontaSQL groups by positions 1 and 2 and
  // adds QTD as the third. A null here selects the separate diagnosis statement, which has its own
  // keys and joins.
  const char* Chaves;
  const char* Juncoes;
  const char* Titulo;
  const char* Coluna;
};

// The row order is the item order of cbRelatorio. The code also treats index 0 as the patient
// ranking, so a new row must not go in front of it.
constexpr TRanking kRankings[] = {
    {"1) Fichas por Paciente", "CAST(F.NMATRICULA AS VARCHAR(10)) AS CODIGO, P.NOME AS DESCRICAO",
     "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA ", "RANKING DE FICHAS DE ATENDIMENTO POR PACIENTE", "Paciente"},
    {"2) Fichas por Profissional", "CAST(F.CD_MEDICO AS VARCHAR(10)) AS CODIGO, P.NOME AS DESCRICAO",
     "LEFT JOIN CADMEDICO P ON P.CD_MEDICO = F.CD_MEDICO ", "RANKING DE FICHAS DE ATENDIMENTO POR PROFISSIONAL",
     "Profissional"},
    {"3) Fichas por Especialidade/CBO", "CAST(E.CD_CBO AS VARCHAR(10)) AS CODIGO, T.DE_CBO AS DESCRICAO",
     "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC LEFT JOIN TU_CBO T ON T.CD_CBO = E.CD_CBO ",
     "RANKING DE FICHAS DE ATENDIMENTO POR ESPECIALIDADE/CBO", "Especialidade/CBO"},
    {"4) CIDs Diagnosticados", nullptr, nullptr, "RANKING DE CIDs DIAGNOSTICADOS", "C.I.D."}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbRelatorio", .Parent = "UniPanel2", .Bounds = {12, 10, 200, 17}},
    {.Name = "cbRelatorio", .Parent = "UniPanel2", .Bounds = {12, 28, 260, 24}},
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 62, 200, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {12, 80, 120, 24}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {140, 80, 120, 24}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {290, 62, 160, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {290, 80, 160, 24}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 114, 248, 52}},
    {.Name = "btnBusca_Especialidade", .Parent = "UniPanel2", .Bounds = {264, 140, 26, 26}},
    {.Name = "lblEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 170, 300, 17}},
    {.Name = "cbGrafico", .Parent = "UniPanel2", .Bounds = {290, 28, 120, 24}},
    {.Name = "lbQuantidade", .Parent = "UniPanel2", .Bounds = {12, 200, 80, 17}},
    {.Name = "lbMaiorIgual", .Parent = "UniPanel2", .Bounds = {96, 200, 110, 17}},
    {.Name = "edQTD", .Parent = "UniPanel2", .Bounds = {210, 196, 50, 24}},
    {.Name = "lbTodos", .Parent = "UniPanel2", .Bounds = {266, 200, 80, 17}},
};

}  // namespace

TfrmRel_Ranking_Velantrio::TfrmRel_Ranking_Velantrio(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Ranking_Velantrio", ".: Ranking de Atendimentos"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      escopo_(cbUnidade, {"Unidade Atual", "Consolidado"}, 0) {
  SetBounds(0, 0, 480, 320);
  ApplyLayout(*this, kLayout);
  edEspecialidade.SetFieldLabel("Especialidade(s)");
  cbRelatorio.SetStyle(csDropDownList);
  std::vector<std::string> itens;
  for (const TRanking& r : kRankings) itens.emplace_back(r.Item);
  cbRelatorio.SetItems(itens);
  cbRelatorio.SetItemIndex(0);
  cbRelatorio.OnChange = [this](TComponent&) { cbRelatorioChange(); };
  btnBusca_Especialidade.OnClick = [this](TComponent&) { btnBusca_EspecialidadeClick(); };
  cbGrafico.SetChecked(true);
  // The threshold is kept, not offered: its labels show, the edit does not.
  edQTD.SetText("20");
  edQTD.SetVisible(false);
  edAuxEspecialidade.SetVisible(false);
  // The base works through pointers to these two members, which live exactly as long as the form's
  // own part.
  Periodo = &periodo_;
  Escopo = &escopo_;
  // Offers the rows of cdsGraf to the report under the pipeline name Graf.
  repRel.AddPipeline(ppGraf);
  PreparaRelatorio(repRel, rel_ranking_atendimentos_template());
}

TfrmRel_Ranking_Velantrio::~TfrmRel_Ranking_Velantrio() = default;

std::span<const TModeloRel> TfrmRel_Ranking_Velantrio::Modelos() const { return kModelosRanking; }

// The specialty filter belongs to the patient ranking alone. No selection (-1) counts as that
// ranking, as it does in MontaSQL. Text left in the hidden edit does no harm to the other
// rankings, since MontaSQL reads it only for index 0.
void TfrmRel_Ranking_Velantrio::cbRelatorioChange() {
  const bool paciente = cbRelatorio.ItemIndex() <= 0;
  for (TControl* c : std::initializer_list<TControl*>{&edEspecialidade, &btnBusca_Especialidade, &lblEspecialidade})
    c->SetVisible(paciente);
}

// A chosen specialty joins the codes already typed.
void TfrmRel_Ranking_Velantrio::btnBusca_EspecialidadeClick() {
  const std::string antes = Trim(edEspecialidade.Text());
  // Cleared first, so that an empty text after the search means nothing was chosen and the typed
  // list stays as it was.
  edAuxEspecialidade.SetText({});
  PesquisaEdit("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edAuxEspecialidade);
  const std::string codigo = Trim(edAuxEspecialidade.Text());
  if (codigo.empty()) return;
  // With "12" typed and 34 chosen the edit becomes "12,34". Repeats are not looked for: choosing
  // 12 again gives "12,12", which selects the same rows.
  edEspecialidade.SetText(antes.empty() ? codigo : antes + "," + codigo);
}

bool TfrmRel_Ranking_Velantrio::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // Clamps the index to the table: -1 becomes 0, and anything past the end becomes the last row,
  // 3. Legendas repeats this expression so that title and data agree.
  const size_t r = std::min<size_t>(std::max(cbRelatorio.ItemIndex(), 0), std::size(kRankings) - 1);
  int64_t limite = 0;
  // A text that is not a number, or a negative one, stops the report before any condition is
  // added.
  if (!TryStrToInt64(Trim(edQTD.Text()), limite) || limite < 0) throw EConvertError("Quantidade inválida");
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  // The consolidated scope still leaves out rows whose unit is null or zero.
  if (escopo_.Consolidado()) c.Texto("F.CD_UNIDADE > 0");
  const Variant de = Variant::FromDate(DateOf(periodo_.Inicio())), ate = Variant::FromDate(DateOf(periodo_.Fim()));
  // Bound by name, because both statements use :LIMITE in HAVING and not in the conditions that
  // c.Where() writes.
  c.Valor("LIMITE", Variant(limite));
  // Diagnoses come from a selectable procedure that takes the period as arguments, so the dates
  // are bound as named values instead of becoming a condition on F.DATA. The absence and specialty
  // conditions below are not applied to it.
  if (!kRankings[r].Chaves) {
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    sql =
        "SELECT CAST(F.CD_CID AS VARCHAR(10)) AS CODIGO, C.DESCRICAO, CAST(SUM(F.QTD) AS INTEGER) AS QTD "
        "FROM ESTATISTICA_CID(:DATA1, :DATA2) F LEFT JOIN CID C ON C.CD_CID = F.CD_CID " +
        c.Where() + " GROUP BY 1, 2 HAVING SUM(F.QTD) > :LIMITE ORDER BY 3 DESC, 1";
    return true;
  }
  c.Entre({"F.DATA"}, de, ate);
  // Sheets with a reason for absence are not counted as attendances.
  c.Texto("F.CD_MOTIVO_FALTA IS NULL");
  if (r == 0) {
    if (const std::string t = Trim(edEspecialidade.Text()); !t.empty()) {
      TListaCodigos lista;
      // One unreadable code refuses the whole list and names that code, so a mistyped entry is
      // never silently dropped.
      if (!lista.LeTextos(t, 3)) throw EConvertError("Código inválido: " + lista.Invalido());
      c.Em({"F.CD_ESPEC"}, lista);
    }
  }
  // Equal counts are ordered by the code, which is text after the CAST: "10" comes before "9".
  sql = std::string("SELECT ") + kRankings[r].Chaves + ", CAST(COUNT(F.NFICHA) AS INTEGER) AS QTD FROM FICHAATENDIMENTO F " +
        kRankings[r].Juncoes + c.Where() + " GROUP BY 1, 2 HAVING COUNT(F.NFICHA) > :LIMITE ORDER BY 3 DESC, 1";
  return true;
}

void TfrmRel_Ranking_Velantrio::Legendas(TReport& rep) {
  const size_t r = std::min<size_t>(std::max(cbRelatorio.ItemIndex(), 0), std::size(kRankings) - 1);
  report::Template& t = rep.GetTemplate();
  // A caption that the template does not have is skipped.
  auto escreve = [&](const char* nome, std::string texto) {
    if (report::Item* i = t.FindItem(nome)) i->text = std::move(texto);
  };
  escreve("ppLbTitulo", kRankings[r].Titulo);
  escreve("ppLbVariavel", kRankings[r].Coluna);
  escreve("ppLbCliente",
          escopo_.Consolidado() ? std::string("TODAS AS UNIDADES") : dm().cdsUA.FieldByName("NOMEFANTASIA").AsString());
  escreve("ppLbData1", DateToStr(periodo_.Inicio()));
  escreve("ppLbData2", DateToStr(periodo_.Fim()));
  // The first positions of the ranking for the chart, or no chart.
  cdsGraf.Close();
  // The structure is declared anew on each run, after Close, so no rows of the previous ranking
  // remain. CODIGO has the 10 characters of the CAST in MontaSQL.
  cdsGraf.FieldDefs = {FieldDef("CODIGO", ftString, 10), FieldDef("DESCRICAO", ftString, 100), FieldDef("QTD", ftInteger)};
  cdsGraf.CreateDataSet();
  const bool grafico = cbGrafico.Checked();
  if (grafico) {
    size_t n = 0;
    // Stops at the end of cdsRel or after 20 rows, whichever comes first: 7 ranked rows give 7
    // slices, 50 give 20.
    for (cdsRel.First(); !cdsRel.Eof() && n < kFatiasGrafico; cdsRel.Next(), ++n) {
      cdsGraf.Append();
      for (const char* campo : {"CODIGO", "DESCRICAO", "QTD"})
        cdsGraf.FieldByName(campo).SetValue(cdsRel.FieldByName(campo).Value());
      cdsGraf.Post();
    }
    // The copy leaves cdsRel at its end or on the 21st row. Both sets go back to the first row so
    // that printing starts from the top.
    cdsRel.First();
    cdsGraf.First();
  }
  // Set on every run, both ways, because the template keeps the value of the run before.
  if (report::Item* s = t.FindItem("subGrafico")) s->visible = grafico;
}

}  // namespace vel
