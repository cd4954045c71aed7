/*
 * Applies a user's stored column layout to a grid and runs the grid's popup functions on its
 * dataset. CarregaDBGrid has to run after DBGrid and Tela_Grid are set, because it keeps the
 * designed layout, creates the configuration object that saving and restoring depend on, and
 * starts tracking the clicked column. Popup entries lead by caption to ExecutaOpcaoPopup; find and
 * sum then take their column from CampoAtual. Functions that walk the dataset switch its controls
 * off and go back to a bookmark. Printing turns the visible columns into a report template,
 * exports a PDF to the session's cache folder and opens the viewer.
 */
#include "frame/u_dm_funcunidbgrid.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/u_mensagens.h"
#include "data/u_unidbgrid_helper.h"
#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "frame/u_config_grid.h"
#include "frame/u_cliente.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/settings.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/report/report.h"
#include "platform/ui/session.h"
#include "frame/u_mm.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"

namespace vel {

namespace {

// SQL LIKE over one text: '%' any run, '_' one character (bytes; the answer and
// the values are both UTF-8).
bool Casa(std::string_view t, std::string_view p) {
  // Only the last '%' is ever retried: `estrela` is its place in the pattern, `volta` the text
  // position where its run ends for now. For "abcbd" and "%bd", the "b" at 1 matches but "c" fails
  // against "d", so the run grows until "bd" matches at 3.
  size_t ti = 0, pi = 0, estrela = std::string_view::npos, volta = 0;
  while (ti < t.size()) {
    if (pi < p.size() && (p[pi] == '_' || p[pi] == t[ti])) {
      ++ti;
      ++pi;
    } else if (pi < p.size() && p[pi] == '%') {
      // The run starts empty; it grows by one character each time the rest of the pattern fails.
      estrela = pi++;
      volta = ti;
    } else if (estrela != std::string_view::npos) {
      pi = estrela + 1;
      ti = ++volta;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '%') ++pi;
  // The text is used up, so only trailing '%' may be left over: "abc%" matches "abc", "abc_" does
  // not.
  return pi == p.size();
}

// These two groups decide what a column can do: find accepts both, sum keeps integers exact, and
// the report gives integers a narrow column.
bool Texto(TFieldType t) { return t == ftString || t == ftMemo; }
bool Inteiro(TFieldType t) { return t == ftSmallint || t == ftInteger || t == ftLargeint; }

}  // namespace

Tdm_FuncUniDBGrid::Tdm_FuncUniDBGrid(TComponent* owner, std::string name) : TDataModule(owner, std::move(name)) {}

void Tdm_FuncUniDBGrid::CarregaDBGrid() {
  if (!DBGrid) return;
  // Taken before the user's layout is applied; later, RestaurarColunasDBGRID would only bring back
  // the customised columns.
  stmColunasGridAnterior = ColunasGridParaJSON(*DBGrid);
  // A second call replaces the configuration object of the first.
  if (SISGrid) Free(SISGrid);
  SISGrid = &Create<TConfigGrid>();
  // User, screen and grid name together identify the stored layout, so all three are set before it
  // is asked for.
  SISGrid->SetUsuario(uMM().US_CODIGO);
  SISGrid->SetTela(Tela_Grid);
  SISGrid->SetComponente(DBGrid->Name());
  if (SISGrid->TemColunasPersonalizadas()) AplicaColunasGrid(*DBGrid, *SISGrid->ColunasPersonalizadas());
  // The popup acts on the column last clicked.
  auto anterior = DBGrid->OnCellClick;
  // The form's own handler still runs, after the column is noted. The handler holds `this`, so the
  // module has to live as long as the grid can be clicked.
  DBGrid->OnCellClick = [this, anterior](TColumn& c) {
    coluna_ = c.FieldName;
    if (anterior) anterior(c);
  };
}

void Tdm_FuncUniDBGrid::SalvarColunasDBGRID() {
  // SISGrid is null until CarregaDBGrid has run, and then there is nowhere to store the layout.
  if (!DBGrid || !SISGrid) return;
  SISGrid->SetColunasPersonalizadas(ColunasGridParaJSON(*DBGrid));
}

void Tdm_FuncUniDBGrid::RestaurarColunasDBGRID() {
  // Without a stored layout the call does nothing, so unsaved column changes on the screen stay.
  if (!DBGrid || !SISGrid || !SISGrid->TemColunasPersonalizadas()) return;
  AplicaColunasGrid(*DBGrid, stmColunasGridAnterior);
  // After a restore every column can be sorted, whatever the designed layout said.
  for (int i = 0; i < DBGrid->ColumnCount(); ++i) DBGrid->Columns(i).Sortable = true;
  DBGrid->Refresh();
  SISGrid->SetColunasPersonalizadas(std::nullopt);
}

void Tdm_FuncUniDBGrid::AbrePopupDBGrid(TMenuButton& Popup) {
  // An entry "Localizar" marks the popup as already filled, so opening it again adds nothing.
  for (const TMenuButton::Item& i : Popup.Items())
    if (i.Caption == "Localizar") return;
  if (Popup.Items().size() > 1) AddToPopupMenu(Popup, "-");
  for (const char* c : {"Localizar", "Localizar Próximo", "Somar", "-", "Salvar Grid", "Restaurar Grid", "-", "Imprimir"})
    AddToPopupMenu(Popup, c);
}

void Tdm_FuncUniDBGrid::AddToPopupMenu(TMenuButton& Popup, const std::string& Caption) {
  TMenuButton::Item& i = Popup.AddItem(Caption);
  // The caption is captured by value because the click comes long after this call has returned.
  // Separators get no action.
  if (Caption != "-") i.OnClick = [this, Caption](TComponent&) { ExecutaOpcaoPopup(Caption); };
}

// The clicked column wins; without one, or when its field is not in the dataset, the first visible
// column that has a field is used. Null means no open dataset or no such column, and the callers
// then do nothing.
TField* Tdm_FuncUniDBGrid::CampoAtual() const {
  if (!DBGrid || !DBGrid->DataSet() || !DBGrid->DataSet()->Active()) return nullptr;
  TDataSet& ds = *DBGrid->DataSet();
  if (!coluna_.empty())
    if (TField* f = ds.FindField(coluna_)) return f;
  for (int i = 0; i < DBGrid->ColumnCount(); ++i)
    if (DBGrid->Columns(i).Visible)
      if (TField* f = ds.FindField(DBGrid->Columns(i).FieldName)) return f;
  return nullptr;
}

void Tdm_FuncUniDBGrid::ExecutaOpcaoPopup(const std::string& Caption) {
  std::string opcao = Caption;
  // Drops the first accelerator mark, so "&Somar" is found as "Somar". The comparison is exact,
  // accents included, and an unknown caption does nothing.
  if (size_t p = opcao.find('&'); p != std::string::npos) opcao.erase(p, 1);
  if (opcao == "Localizar") Localizar(false);
  else if (opcao == "Localizar Próximo") Localizar(true);
  else if (opcao == "Somar") Somar();
  else if (opcao == "Salvar Grid") SalvarColunasDBGRID();
  else if (opcao == "Restaurar Grid") RestaurarColunasDBGRID();
  else if (opcao == "Imprimir") Imprimir();
}

void Tdm_FuncUniDBGrid::Localizar(bool proximo) {
  TField* f = CampoAtual();
  if (!f || !(Texto(f->DataType()) || Inteiro(f->DataType()))) return;
  TDataSet& ds = *DBGrid->DataSet();
  std::string padrao;
  if (proximo) {
    // Repeats the last '%' search, on whichever column is current now. A prefix search is not
    // remembered, so after one alone there is nothing to repeat.
    if (Trim(_UltimoFiltro).empty()) return;
    padrao = _UltimoFiltro;
  } else {
    std::string titulo = f->DisplayLabel();
    if (TColumn* c = DBGrid->ColumnByField(f->FieldName()); c && !c->Title.Caption.empty()) titulo = c->Title.Caption;
    std::string resposta = Trim(InputMemo("Localizar", titulo + ":"));
    if (resposta.empty()) return;
    if (resposta[0] != '%') {
      // Without a leading '%': the first record whose value starts with the text.
      ds.Locate(f->FieldName(), Variant(resposta), loPartialKey);
      DBGrid->Refresh();
      return;
    }
    // A leading '%' means "contains": "%silva" is searched and remembered as "%silva%".
    if (resposta.back() != '%') resposta += '%';
    padrao = _UltimoFiltro = resposta;
  }
  const std::string campo = f->FieldName();
  // The place to end on: the starting record, replaced by the match when there is one, so a failed
  // search leaves the user where they were.
  TBookmark atual = ds.GetBookmark();
  ds.DisableControls();
  bool achou = false;
  // Stepping first keeps the current match from being found again. The search ends at the last
  // record and does not wrap round.
  if (proximo) ds.Next();
  else ds.First();
  // Casa compares bytes, so upper and lower case differ here.
  for (; !ds.Eof(); ds.Next())
    if (Casa(ds.FieldByName(campo).AsString(), padrao)) {
      achou = true;
      atual = ds.GetBookmark();
      break;
    }
  ds.GotoBookmark(atual);
  ds.EnableControls();
  (void)achou;
  DBGrid->Refresh();
}

void Tdm_FuncUniDBGrid::Somar() {
  TField* f = CampoAtual();
  if (!f) return;
  TFieldType t = f->DataType();
  bool inteiro = Inteiro(t);
  // Columns that are neither integer nor decimal are ignored without a message.
  if (!inteiro && t != ftFloat && t != ftCurrency && t != ftBCD && t != ftFMTBcd) return;
  TDataSet& ds = *DBGrid->DataSet();
  const std::string campo = f->FieldName();
  TBookmark atual = ds.GetBookmark();
  ds.DisableControls();
  // Integers are added in 64 bits, without the rounding a double brings to very large values.
  int64_t somaInt = 0;
  double soma = 0;
  // Covers all the rows the dataset gives, not just those visible in the grid.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    TField& c = ds.FieldByName(campo);
    if (inteiro) somaInt += c.AsLargeInt();
    else soma += c.AsFloat();
  }
  ds.GotoBookmark(atual);
  ds.EnableControls();
  Mensagem("A soma da coluna é: " + (inteiro ? std::to_string(somaInt) : FormatFloat("#,0.00", soma)), 2);
}

void Tdm_FuncUniDBGrid::Imprimir() {
  // ImprimeGrid uses the dataset without testing it, so the missing, closed and empty cases all
  // end here.
  if (!DBGrid || !DBGrid->DataSet() || !DBGrid->DataSet()->Active() || DBGrid->DataSet()->IsEmpty()) {
    Mensagem("Nada a imprimir.", 2);
    return;
  }
  ImprimeGrid(8);
}

// The grid's visible columns as a list report (millimetres): the municipality,
// the date and the page in the header, the titles and fields flowing into new
// lines of 5 when the page is full, the count and the sums of the decimal columns
// at the end, and the installation's footer text. Shown in the report viewer.
void Tdm_FuncUniDBGrid::ImprimeGrid(int TamanhoFonte) {
  using nlohmann::json;
  TDataSet& ds = *DBGrid->DataSet();
  struct Coluna {
    std::string titulo, campo;
    double largura;
    TFieldType tipo;
  };
  std::vector<Coluna> colunas;
  // Counts all visible columns, including those skipped below for lack of a field or for being
  // memo or blob; the limit of 250 applies to this count.
  int visiveis = 0;
  for (int i = 0; i < DBGrid->ColumnCount(); ++i) {
    const TColumn& c = DBGrid->Columns(i);
    if (!c.Visible) continue;
    ++visiveis;
    TField* f = ds.FindField(c.FieldName);
    if (!f || f->DataType() == ftMemo || f->DataType() == ftBlob) continue;
    // Integers get 8 mm. For the others the grid's Width is taken as millimetres up to 40: 25
    // stays 25, 120 becomes 40.
    double largura = Inteiro(f->DataType()) ? 8 : std::min(40.0, static_cast<double>(c.Width));
    colunas.push_back(
        {c.Title.Caption.empty() ? f->DisplayLabel() : c.Title.Caption, f->FieldName(), largura, f->DataType()});
  }
  if (visiveis > 250) {
    Mensagem("Relatório com quantidade de Campos superior ao Limite de 250.\r\rElimine alguns campos.", 2);
    return;
  }
  // Each column costs its width plus a gap of 3. Four columns of 40 make 172, within 195, so the
  // page is portrait with 190 usable; five make 215 and turn it to landscape with 277.
  double total = 0;
  for (const Coluna& c : colunas) total += c.largura + 3;
  const bool retrato = total <= 210 - 15;
  const double util = (retrato ? 210 : 297) - 20;

  json titulos = json::array(), detalhe = json::array(), resumo = json::array();
  double x = 0, y = 0, yTitulos = 24;
  for (const Coluna& c : colunas) {
    double w = std::min(c.largura, util);
    if (x > 0 && x + w > util) {
      x = 0;
      y += 5;
    }
    bool numero = Inteiro(c.tipo) || c.tipo == ftFloat || c.tipo == ftCurrency || c.tipo == ftBCD || c.tipo == ftFMTBcd;
    // Title and field share x, width and line, so wrapped titles stand in the same pattern as the
    // values below them.
    titulos.push_back({{"type", "label"},
                       {"text", c.titulo},
                       {"x", x},
                       {"y", yTitulos + y},
                       {"width", w},
                       {"height", 5},
                       {"font", {{"bold", true}}},
                       {"align", numero ? "right" : "left"}});
    json t = {{"type", "text"},
              {"field", c.campo},
              {"x", x},
              {"y", y},
              {"width", w},
              {"height", 5},
              {"align", numero ? "right" : "left"}};
    if (c.tipo == ftFloat || c.tipo == ftCurrency) t["format"] = "#,0.00";
    detalhe.push_back(std::move(t));
    x += w + 3;
  }
  // The height of one record: two lines of columns give 10. The page header grows by the same
  // amount for the titles.
  const double alturaLinhas = y + 5;
  resumo.push_back({{"type", "line"}, {"x", 0}, {"y", 0}, {"width", util}});
  resumo.push_back({{"type", "label"},
                    {"text", "Total Geral: "},
                    {"x", 0},
                    {"y", 1},
                    {"width", 25},
                    {"height", 5},
                    {"font", {{"bold", true}}}});
  resumo.push_back({{"type", "variable"}, {"calc", "count"}, {"x", 25}, {"y", 1}, {"width", 20}, {"height", 5}});
  // The sums begin to the right of the count, which ends at 45. Each takes 83: in portrait the
  // first ends at 133, the second would end at 216, beyond 190, and so starts a new line at x 0.
  double xs = 50, ys = 1;
  for (const Coluna& c : colunas) {
    if (c.tipo != ftFloat && c.tipo != ftCurrency) continue;
    if (xs + 28 + 55 > util) {
      xs = 0;
      ys += 5;
    }
    resumo.push_back({{"type", "label"},
                      {"text", "   Total (" + c.titulo + "): "},
                      {"x", xs},
                      {"y", ys},
                      {"width", 55},
                      {"height", 5},
                      {"font", {{"bold", true}}}});
    resumo.push_back({{"type", "variable"},
                      {"calc", "sum"},
                      {"field", c.campo},
                      {"format", "#,0.00"},
                      {"x", xs + 55},
                      {"y", ys},
                      {"width", 28},
                      {"height", 5},
                      {"align", "right"}});
    xs += 55 + 28;
  }

  // Stays empty when there is no client record or no MUNICIPIO field, and the header label is then
  // blank.
  std::string municipio;
  if (TClientDataSet& cliente = AbreCliente(); !cliente.IsEmpty())
    if (TField* f = cliente.FindField("MUNICIPIO")) municipio = f->AsString();
  json modelo = {{"format", "velantrio-report"},
                 {"version", 1},
                 {"name", "ImprimeGrid"},
                 {"title", FRMGrid ? FRMGrid->Caption() : std::string()},
                 {"page", {{"paper", "A4"}, {"orientation", retrato ? "portrait" : "landscape"}, {"margins", 10}}},
                 {"font", {{"family", "DejaVu Sans"}, {"size", TamanhoFonte}}},
                 {"pipeline", "Lista"},
                 {"bands",
                  {{"pageHeader",
                    {{"height", yTitulos + alturaLinhas + 1},
                     {"items",
                      [&] {
                        json a = json::array({
                            {{"type", "label"},
                             {"text", municipio},
                             {"x", 0},
                             {"y", 0},
                             {"width", util - 42},
                             {"height", 6},
                             {"font", {{"bold", true}, {"size", 10}}}},
                            {{"type", "label"}, {"text", ""}, {"x", 0}, {"y", 7}, {"width", util - 42}, {"height", 5}},
                            {{"type", "system"},
                             {"var", "pageNofM"},
                             {"x", util - 40},
                             {"y", 0},
                             {"width", 40},
                             {"height", 5},
                             {"align", "right"}},
                            {{"type", "system"},
                             {"var", "printDateTime"},
                             {"x", util - 40},
                             {"y", 6},
                             {"width", 40},
                             {"height", 5},
                             {"align", "right"}},
                            {{"type", "line"}, {"x", 0}, {"y", 22}, {"width", util}},
                        });
                        // The titles follow the fixed header items; they start at 24, just under
                        // the line at 22.
                        for (json& t : titulos) a.push_back(t);
                        return a;
                      }()}}},
                   {"detail", {{"height", alturaLinhas}, {"items", detalhe}}},
                   {"summary", {{"height", ys + 6}, {"items", resumo}}},
                   {"pageFooter",
                    {{"height", 10},
                     {"items", json::array({{{"type", "line"}, {"x", 0}, {"y", 1}, {"width", util}},
                                            {{"type", "label"},
                                             {"text", Settings::Process().Get("Relatorios", "RodapeGrade", "Velantrio")},
                                             {"x", util - 100},
                                             {"y", 3},
                                             {"width", 100},
                                             {"height", 5},
                                             {"align", "right"}}})}}}}}};

  report::Report rel;
  rel.LoadTemplate(modelo.dump());
  // The name has to equal the template's "pipeline" value, which ties the detail band to this
  // dataset.
  report::DataSetPipeline lista("Lista", ds);
  rel.AddPipeline(lista);
  Session& s = Session::Current();
  // The counter gives each print of this module its own file, ending in _1, _2 and so on, so a PDF
  // still open in the viewer is not overwritten by the next.
  std::string arquivo = s.CacheFolder() + "/grade_" + DBGrid->Name() + "_" + std::to_string(++impressoes_);
  TBookmark atual = ds.GetBookmark();
  ds.DisableControls();
  report::ExportResult r;
  // The export moves through the dataset, so position and controls are restored on failure too,
  // before the error goes on to the caller.
  try {
    r = rel.ExportPdf(arquivo, {FRMGrid ? FRMGrid->Caption() : std::string("Impressão"), {}, {}});
  } catch (...) {
    if (ds.BookmarkValid(atual)) ds.GotoBookmark(atual);
    ds.EnableControls();
    throw;
  }
  if (ds.BookmarkValid(atual)) ds.GotoBookmark(atual);
  ds.EnableControls();
  // Reached only after a successful export; a failed one leaves the previous path in place.
  ultimaImpressao_ = r.path;
  AbreTela(TPedidoTela{"", "frmImpressao", 0}.Com("ARQUIVO", r.path), "Impressão");
}

}  // namespace vel
