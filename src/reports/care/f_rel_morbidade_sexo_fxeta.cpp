/*
 * Counts the diagnoses of the current unit in a period by disease chapter, sex and age band, and
 * prints them as a table. MontaSQL joins three sources into one statement that returns one row per
 * diagnosis; Conta reads those rows, adds them up in a map in memory and writes the result to
 * cdsFxEta. btnImprimirClick runs Conta first and goes on to fill in the captions and print only
 * if it succeeds. The query passes through the data module's shared cdsGet_Data, which is closed
 * again after each use.
 */
#include "reports/care/f_rel_morbidade_sexo_fxeta.h"

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "reports/framework/u_faixas_etarias.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_morbidade_sexo_fxeta_template.h"

namespace vel {

TfrmRel_Morbidade_Sexo_FxEta& frmRel_Morbidade_Sexo_FxEta() { return SessionInstance<TfrmRel_Morbidade_Sexo_FxEta>(); }

namespace {

// btnImprimirClick takes the first row by index for both the layout and the print name, so this
// model must stay at position 0.
constexpr TModeloRel kModelosMorbidade[] = {
    {"", "repRel", "VEL_RMORBSEXO", "rpt_rel_morbidade_sexo_fxeta", "Relação de Diagnóstico de Morbidade Ambulatorial"}};

// The last name in each row leads from diagnosis to health condition, chapter and finally the
// print button, following the layout from top to bottom.
constexpr TFiltroCodigo kCodigosMorbidade[] = {
    {"edCID", "deDoenca", "btnPesquisa_CID", TPesquisaCodigo::Simples, "CID", "CID", "CD_CID", "DESCRICAO",
     "Doença não encontrada", "edAgravo"},
    {"edAgravo", "deAgravo", "btnPesquisa_Agravo", TPesquisaCodigo::Simples, "Agravo", "AGRAVO", "CD_AGRAVO", "DE_AGRAVO",
     "Agravo não encontrado", "edCapitulo"},
    {"edCapitulo", "deCapitulo", "btnPesquisa_Capitulo", TPesquisaCodigo::Simples, "Capítulo", "CID_CAPITULO", "CAPITULO",
     "DE_CAPITULO", "Capítulo não encontrado", "btnImprimir"},
};

// The code edits are 52 high because they carry their label inside, and each search button is
// aligned with the lower half: 40 + 26 = 66, 94 + 26 = 120, 148 + 26 = 174. The blocks are 54
// apart.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edCID", .Parent = "UniPanel2", .Bounds = {12, 40, 90, 52}},
    {.Name = "btnPesquisa_CID", .Parent = "UniPanel2", .Bounds = {104, 66, 26, 26}},
    {.Name = "deDoenca", .Parent = "UniPanel2", .Bounds = {134, 40, 358, 52}},
    {.Name = "edAgravo", .Parent = "UniPanel2", .Bounds = {12, 94, 90, 52}},
    {.Name = "btnPesquisa_Agravo", .Parent = "UniPanel2", .Bounds = {104, 120, 26, 26}},
    {.Name = "deAgravo", .Parent = "UniPanel2", .Bounds = {134, 94, 358, 52}},
    {.Name = "edCapitulo", .Parent = "UniPanel2", .Bounds = {12, 148, 90, 52}},
    {.Name = "btnPesquisa_Capitulo", .Parent = "UniPanel2", .Bounds = {104, 174, 26, 26}},
    {.Name = "deCapitulo", .Parent = "UniPanel2", .Bounds = {134, 148, 358, 52}},
    {.Name = "cbTodos", .Parent = "UniPanel2", .Bounds = {12, 206, 420, 20}},
};

// The three sources, each with its diagnosis column and joins.
constexpr const char* kPartes[] = {
    "SELECT C.CAPITULO, CC.DE_CAPITULO, CF.CD_CID, F.DATA, P.DATANASCIMENTO, P.SEXO FROM FICHAATENDIMENTO F "
    "INNER JOIN CIDFICHA CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NFICHA = F.NFICHA ",
    "SELECT C.CAPITULO, CC.DE_CAPITULO, CF.CD_CID, F.DATA, P.DATANASCIMENTO, P.SEXO FROM SADT F "
    "LEFT JOIN PROCEDSADT CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NFICHA = F.NFICHA ",
    "SELECT C.CAPITULO, CC.DE_CAPITULO, F.CD_CID, F.DATA, P.DATANASCIMENTO, P.SEXO FROM PRODUCAO F "
    "LEFT JOIN PRODUCAO CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NPRODUCAO = F.NPRODUCAO ",
};

}  // namespace

TfrmRel_Morbidade_Sexo_FxEta::TfrmRel_Morbidade_Sexo_FxEta(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Morbidade_Sexo_FxEta", ".: Diagnóstico de Morbidade Ambulatorial"),
      periodo_(edData1, edData2, {.Vazio = "Informe o período desejado!", .Invertido = false}) {
  SetBounds(0, 0, 520, 330);
  ApplyLayout(*this, kLayout);
  edCID.SetFieldLabel("C.I.D");
  edAgravo.SetFieldLabel("Agravo");
  edCapitulo.SetFieldLabel("Capítulo");
  // The blank label gives the descriptions the same label space as the code edits beside them, so
  // both text boxes line up.
  for (TEdit* d : {&deDoenca, &deAgravo, &deCapitulo}) {
    d->SetFieldLabel(" ");
    d->SetReadOnly(true);
    d->SetTabStop(false);
  }
  LigaFiltrosCodigo(*this, kCodigosMorbidade);
  Periodo = &periodo_;
  PreparaRelatorio(repRel, rel_morbidade_sexo_fxeta_template());
  repRel.AddPipeline(ppFxEta);
}

TfrmRel_Morbidade_Sexo_FxEta::~TfrmRel_Morbidade_Sexo_FxEta() = default;

std::span<const TModeloRel> TfrmRel_Morbidade_Sexo_FxEta::Modelos() const { return kModelosMorbidade; }

// The conditions are built once and repeated after each of the three selects, so they may use only
// aliases that all three have: F, CF, P, C, CC and, with its filter, AI. This is why the third
// source joins PRODUCAO to itself as CF. A typed "J1" is bound as "J1%" and finds J10 as well as
// J18.
bool TfrmRel_Morbidade_Sexo_FxEta::MontaSQL(std::string& sql, TCondicoesRel& c) {
  c.Igual({"F.CD_UNIDADE"}, Variant(static_cast<long long>(UnidadeAtualSessao())));
  c.Entre({"F.DATA"}, Variant::FromDateTime(periodo_.Inicio()), Variant::FromDateTime(periodo_.Fim()));
  // The diagnosis as a prefix, as typed; the health condition and the chapter by number.
  if (const std::string cid = edCID.Text(); !Trim(cid).empty())
    c.Expressao({"CF.CD_CID"}, "{} LIKE ? ESCAPE '\\'", {Variant(TCondicoesRel::EscapaLike(cid) + "%")});
  const std::optional<int64_t> agravo = InteiroFiltro(edAgravo, "Agravo");
  const std::optional<int64_t> capitulo = InteiroFiltro(edCapitulo, "Capítulo");
  if (agravo) c.Igual({"AI.CD_AGRAVO"}, Variant(static_cast<long long>(*agravo)));
  if (capitulo) c.Igual({"CC.CAPITULO"}, Variant(static_cast<long long>(*capitulo)));
  // The inner join to CID drops records without a known diagnosis, even where CF itself is left
  // joined. AGRAVO_ITENS is joined only with its filter: otherwise a diagnosis listed under two
  // health conditions would be counted twice, and one listed under none would vanish.
  const std::string juncoes = std::string("LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA ") +
                              "INNER JOIN CID C ON C.CD_CID = " + "{cid} " +
                              "LEFT JOIN CID_CAPITULO CC ON CC.CAPITULO = C.CAPITULO " +
                              (agravo ? "INNER JOIN AGRAVO_ITENS AI ON AI.CD_CID = CF.CD_CID " : "");
  sql.clear();
  // UNION ALL keeps equal rows, which matters because each row is one case to count; a plain UNION
  // would merge two patients with the same diagnosis, dates and sex. The selects must keep the
  // same columns in the same order. Each round works on a fresh copy of the joins, so the
  // placeholder is there to be replaced again.
  for (size_t i = 0; i < std::size(kPartes); ++i) {
    std::string j = juncoes;
    j.replace(j.find("{cid}"), 5, i == 2 ? "F.CD_CID" : "CF.CD_CID");
    sql += (i ? " UNION ALL " : "") + std::string(kPartes[i]) + j + c.Where();
  }
  return true;
}

// Returns true with cdsFxEta open on its first row. Returns false if the period is refused, the
// statement cannot be built, or nothing was found and cbTodos is off.
bool TfrmRel_Morbidade_Sexo_FxEta::Conta() {
  if (!periodo_.Confere()) return false;
  std::string sql;
  TCondicoesRel c;
  if (!MontaComMensagem(sql, c)) return false;
  // The chapters and sexes met, each with its bands; with cbTodos every chapter
  // starts with its two rows of zeros.
  struct TLinha {
    std::string descricao;
    TFaixasMorbidade faixas;
  };
  // The key orders the output by chapter number and then by sex label, so no sort is needed later:
  // chapter 1 Feminino, chapter 1 Masculino, chapter 2 Feminino.
  std::map<std::pair<int, std::string>, TLinha> linhas;
  TClientDataSet& q = dm().cdsGet_Data;
  // The seeded rows are found again by the counting loop only if RotuloSexo returns exactly these
  // two words; any other label opens a further row for that chapter.
  if (cbTodos.Checked()) {
    q.Close();
    q.SetCommandText("SELECT CAPITULO, DE_CAPITULO FROM CID_CAPITULO");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
      for (const char* s : {"Feminino", "Masculino"}) linhas[{q.Field(0).AsInteger(), s}].descricao = q.Field(1).AsString();
    q.Close();
  }
  q.Close();
  q.SetCommandText(sql);
  c.Vincula(q.Params);
  q.Open();
  bool algum = false;
  for (q.First(); !q.Eof(); q.Next()) {
    algum = true;
    // operator[] creates the row with empty counts at its first case, and later cases of the same
    // chapter and sex add to it.
    TLinha& l = linhas[{q.FieldByName("CAPITULO").AsInteger(), std::string(RotuloSexo(q.FieldByName("SEXO").AsString()))}];
    l.descricao = q.FieldByName("DE_CAPITULO").AsString();
    TField &data = q.FieldByName("DATA"), &nasc = q.FieldByName("DATANASCIMENTO");
    // A case without a date or a birth date, for instance one with no matching patient, counts as
    // age 0 instead of being left out. Otherwise the age is the one on the day of the record, not
    // today's.
    l.faixas.Conta(data.IsNull() || nasc.IsNull() ? 0 : CalculaIdade(data.AsDateTime(), nasc.AsDateTime()));
  }
  q.Close();
  // Rebuilt on every run, so no counts of an earlier print remain. The columns must be defined
  // before CreateDataSet.
  cdsFxEta.Close();
  cdsFxEta.FieldDefs = {FieldDef("cdsFxEtaCapitulo", ftInteger), FieldDef("cdsFxEtaDeCapitulo", ftString, 120),
                        FieldDef("cdsFxEtaSEXO", ftString, 15)};
  // One column per band, named with the prefix plus the band's name; the filling loop below
  // composes the names in the same way.
  for (std::string_view n : TFaixasMorbidade::Nomes)
    cdsFxEta.FieldDefs.push_back(FieldDef("cdsFxEta" + std::string(n), ftInteger));
  cdsFxEta.FieldDefs.push_back(FieldDef("cdsFxEtaTotal", ftInteger));
  cdsFxEta.CreateDataSet();
  for (const auto& [chave, l] : linhas) {
    cdsFxEta.Append();
    cdsFxEta.FieldByName("cdsFxEtaCapitulo").SetAsInteger(chave.first);
    cdsFxEta.FieldByName("cdsFxEtaDeCapitulo").SetAsString(l.descricao);
    cdsFxEta.FieldByName("cdsFxEtaSEXO").SetAsString(chave.second);
    for (size_t b = 0; b < TFaixasMorbidade::kFaixas; ++b)
      cdsFxEta.FieldByName("cdsFxEta" + std::string(TFaixasMorbidade::Nomes[b])).SetAsInteger(l.faixas.Contagem[b]);
    cdsFxEta.FieldByName("cdsFxEtaTotal").SetAsInteger(l.faixas.Total());
    cdsFxEta.Post();
  }
  cdsFxEta.First();
  // With cbTodos an empty period is a valid result, a table of zeros. Without it the user gets a
  // message and the empty dataset is closed.
  if (!algum && !cbTodos.Checked()) {
    Mensagem("Não há dados no período especificado", 2);
    edData1.SetFocus();
    cdsFxEta.Close();
    return false;
  }
  return true;
}

// In layout mode the click ends after the count, so cdsFxEta is already open and filled by then,
// but nothing is printed.
void TfrmRel_Morbidade_Sexo_FxEta::btnImprimirClick() {
  if (!Conta()) return;
  if (ModoLayout()) return;
  TReport& rep = ResolveLayout(kModelosMorbidade[0]);
  report::Template& t = rep.GetTemplate();
  // Items that the layout does not have are skipped, so a customised layout may leave any of these
  // captions out.
  auto escreve = [&t](const char* item, const std::string& texto) {
    if (report::Item* i = t.FindItem(item)) i->text = texto;
  };
  escreve("lblUnidade", dm().cdsUA.FieldByName("NOMEFANTASIA").AsString());
  // The filters appear by description, not by the code typed; with neither field filled the line
  // is just the heading.
  std::string filtro = "Filtro(s): ";
  if (!Trim(edCID.Text()).empty()) filtro += "CID: " + deDoenca.Text();
  if (!Trim(edCapitulo.Text()).empty()) filtro += " Capítulo: " + deCapitulo.Text();
  escreve("lblFiltro", filtro);
  escreve("lblPeriodo", "Período: " + DateToStr(periodo_.Inicio()) + " à " + DateToStr(periodo_.Fim()));
  ImprimeRelatorio(std::string(kModelosMorbidade[0].Impressao), rep);
}

}  // namespace vel
