// What a print draws is what its texts say, whichever way each text is drawn:
// plain lines shaped once and kept, and the full layouts of wrapped, rich,
// underlined and other-script texts.
#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include "platform/core/datetime.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/report/gfx.h"
#include "platform/report/painter.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/report.h"
#include "platform/report/text_engine.h"
#include "report_test_util.h"

using namespace vel;
using namespace vel::report;
using namespace vel::report::test;

namespace {

// Every kind of text a list prints: left, centred and right, bold, italic,
// sizes, repeated and unique texts, kerned pairs, Latin letters with accents,
// Greek (another script), a decomposed accent, a memo that wraps, an underlined
// label, a rich text, and the page numbers.
const char* kTemplate = R"({
  "format": "velantrio-report", "version": 1, "name": "repTextos", "title": "Textos",
  "page": {"paper": "A4", "margins": 10}, "font": {"family": "DejaVu Sans", "size": 8}, "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 12, "items": [
      {"type": "label", "text": "SECRETARIA MUNICIPAL DE SAÚDE — AVALIAÇÃO", "width": 190, "height": 6,
       "align": "center", "font": {"size": 11, "bold": true}},
      {"type": "label", "text": "Relação sublinhada", "y": 6, "width": 80, "height": 5, "font": {"underline": true}}]},
    "columnHeader": {"height": 5, "items": [
      {"type": "label", "text": "Data", "width": 18, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Paciente", "x": 20, "width": 70, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Observação", "x": 92, "width": 70, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Valor", "x": 165, "width": 25, "height": 4, "align": "right", "font": {"bold": true}}]},
    "detail": {"height": 8.5, "items": [
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy", "width": 18, "height": 4},
      {"type": "text", "field": "PACIENTE", "x": 20, "width": 70, "height": 4, "vAlign": "middle"},
      {"type": "text", "field": "PROCEDIMENTO", "x": 20, "y": 4, "width": 70, "height": 4, "font": {"italic": true, "size": 7}},
      {"type": "memo", "field": "OBS", "x": 92, "width": 70, "height": 8},
      {"type": "text", "field": "VALOR", "format": "R$ #,0.00", "x": 165, "width": 25, "height": 4, "align": "right"},
      {"type": "text", "field": "NMATRICULA", "x": 165, "y": 4, "width": 25, "height": 4, "align": "center",
       "vAlign": "bottom"}]},
    "summary": {"height": 10, "items": [
      {"type": "richText", "text": "Total <b>geral</b> de <i>atendimentos</i>:", "width": 90, "height": 5},
      {"type": "variable", "calc": "sum", "field": "VALOR", "format": "R$ #,0.00", "x": 140, "width": 50, "height": 5,
       "align": "right", "font": {"bold": true}}]},
    "pageFooter": {"height": 6, "items": [
      {"type": "system", "var": "pageNofM", "x": 110, "y": 1, "width": 80, "height": 4, "align": "right"}]}
  },
  "groups": [
    {"name": "grpProfissional", "fields": "PROFISSIONAL",
     "header": {"height": 6, "items": [
       {"type": "text", "field": "PROFISSIONAL", "width": 190, "height": 5, "font": {"bold": true, "size": 9}}]},
     "footer": {"height": 5, "items": [
       {"type": "variable", "calc": "count", "format": "0 \"atendimentos\"", "x": 60, "width": 40, "height": 4},
       {"type": "variable", "calc": "sum", "field": "VALOR", "format": "R$ #,0.00", "x": 140, "width": 50, "height": 4,
        "align": "right"}]}}]})";

std::string PrintedText() {
  const char* profs[] = {"Ana Conceição", "Tânia Wöhler", "Yara Ávila"};
  const char* procs[] = {"Consulta médica em atenção básica", "Aferição de pressão arterial", "Glicemia capilar",
                         "Vacinação — “dose única” α-β"};
  const char* obs[] = {"", "Retorno em 30 dias.",
                       "Paciente relata dor lombar há duas semanas, sem irradiação; orientado repouso e analgesia.",
                       "Ελληνικά και ελληνικά", "Cafe\u0301 sem ac\u0327u\u0301car"};
  std::vector<std::vector<Variant>> rows;
  for (int i = 0; i < 150; ++i)
    rows.push_back({profs[i / 50], Variant::FromDate(EncodeDate(2026, 3, 1 + i % 28)), 100000 + i,
                    "Paciente " + std::to_string(i) + " de Araújo Magalhães", procs[i % 4], obs[i % 5],
                    Variant::FromDecimal(1000 + (i * 3797) % 250000, 2)});
  TClientDataSet lista;
  Fill(lista,
       {FieldDef("PROFISSIONAL", ftString, 60), FieldDef("DATA", ftDate), FieldDef("NMATRICULA", ftInteger),
        FieldDef("PACIENTE", ftString, 60), FieldDef("PROCEDIMENTO", ftString, 60), FieldDef("OBS", ftString, 200),
        FieldDef("VALOR", ftBCD, 0, 2)},
       rows);
  Report rep;
  rep.LoadTemplate(kTemplate);
  DataSetPipeline pl("Lista", lista);
  rep.AddPipeline(pl);
  TempDir tmp;
  ExportResult r = rep.ExportPdf(tmp / "textos");
  EXPECT_GE(r.pages, 4);
  return PdfText(r.path);
}

}  // namespace

// The text of the pages as it was printed when every text was laid out anew
// (pdftotext -layout, so a text drawn elsewhere on its line shows too).
TEST(DrawnText, PagesReadAsBeforeTheTextsWereKept) { EXPECT_EQ(PrintedText(), Fixture("drawn_text.txt")); }

// A kept line measures as the layout of the same text, in every font, with
// kerned pairs, ligatures, spaces at the ends and a family that falls back;
// what a line cannot hold goes to the full layout.
TEST(DrawnText, KeptLineMeasuresAsItsLayout) {
  TextEngine te;
  Font plain, bold, italic, serif, missing;
  plain.size = 8;
  bold.size = 11;
  bold.bold = true;
  italic.size = 7;
  italic.italic = true;
  serif.family = "DejaVu Serif";
  serif.size = 10;
  missing.family = "Família Inexistente";
  for (const Font& f : {plain, bold, italic, serif, missing}) {
    for (const char* text : {"Paciente 12 de Araújo Magalhães", "AVATAR Tô Wá Yó", "R$ 1.234,56", "  nas pontas  ",
                             "“aspas” — travessão… • € ™ ‰ º ª", "fi fl ffi flu", "x"}) {
      SCOPED_TRACE(f.family + " " + std::to_string(f.size) + " " + text);
      const ShapedLine* line = te.Line(text, f);
      ASSERT_NE(line, nullptr);
      LayoutPtr l = te.Make(text, nullptr, f, 0, HAlign::Left, false);
      EXPECT_EQ(line->width, TextEngine::Width(l.get()));
      EXPECT_EQ(line->height, TextEngine::Height(l.get()));
      EXPECT_EQ(te.Line(text, f), line);  // kept
    }
  }
  Font underlined;
  underlined.underline = true;
  EXPECT_EQ(te.Line("sublinhado", underlined), nullptr);
  for (const char* text : {"", "duas\nlinhas", "com\ttab", "Cafe\u0301", "שלום", "Ελληνικά", "hífen\u00ADoculto",
                           "cortado\xC3", "\xC0\xAF", "\x7F"}) {
    EXPECT_EQ(te.Line(text, plain), nullptr) << text;
  }
}

// A document's pages are drawn on one cairo context: a line shaped on one page is
// still kept on the next.
TEST(DrawnText, KeptLineOutlivesThePage) {
  TextEngine te;
  Font f;
  f.size = 8;
  SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100));
  CairoPtr cr(cairo_create(s.get()));
  te.PrepareFor(cr.get());
  const ShapedLine* line = te.Line("Paciente: 100001", f);
  te.PrepareFor(cr.get());
  // Another text first: a line shaped anew would not take the freed one's place.
  ASSERT_NE(te.Line("Total de Atendimentos:", f), nullptr);
  EXPECT_EQ(te.Line("Paciente: 100001", f), line);
}

namespace {

// The page's pixels, drawn whole (consecutive texts of one font and colour
// together) or a command at a time.
std::vector<unsigned char> Pixels(const Document& doc, bool whole) {
  TextEngine te;
  Painter painter(doc, te);
  SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 120));
  CairoPtr cr(cairo_create(s.get()));
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  if (whole) {
    painter.DrawPage(cr.get(), 0);
  } else {
    te.PrepareFor(cr.get());
    for (const Command& c : doc.pages[0].cmds) painter.Draw(cr.get(), c, 0);
  }
  cairo_surface_flush(s.get());
  const unsigned char* p = cairo_image_surface_get_data(s.get());
  return {p, p + cairo_image_surface_get_stride(s.get()) * 120};
}

}  // namespace

// Texts drawn together land where each drawn alone does, in their order against
// what else the page draws: fonts and colours that change, a text clipped to its
// box, a background over a text, a line across one, the page number.
TEST(DrawnText, TextsDrawnTogetherAsEachAlone) {
  Document doc;
  doc.width = 300;
  doc.height = 120;
  Font plain, bold;
  plain.size = 8;
  bold.size = 10;
  bold.bold = true;
  bold.color = {200, 0, 0};
  Font green = plain;
  green.color = {0, 150, 0};
  doc.styles = {plain, bold, green};
  Page page;
  auto text = [&](std::string s, double x, double y, double w, uint16_t style) {
    TextCmd t;
    t.box = {x, y, w, 12};
    t.text = std::move(s);
    t.style = style;
    page.cmds.push_back(t);
    return &std::get<TextCmd>(page.cmds.back());
  };
  text("Paciente: ", 5, 5, 60, 1);
  text("MARIA DA CONCEIÇÃO ARAÚJO", 60, 5, 200, 1);
  text("Profissional", 5, 20, 60, 0);
  text("12/03/2025", 70, 20, 50, 0);
  text("120x80", 120, 20, 40, 0)->align = HAlign::Right;
  text("Total de Atendimentos:", 5, 35, 100, 1);
  text("7", 110, 35, 20, 0);
  text("UNIDADE BÁSICA DE SAÚDE CENTRAL DE ATENDIMENTO", 5, 50, 60, 0);  // clipped
  text("sob a linha", 40, 52, 100, 0);
  page.cmds.push_back(LineCmd{0, 58, 300, 58, {1, {0, 0, 220}, PenStyle::Solid}, BandKind::Detail});
  text("sob o fundo", 155, 52, 100, 0);  // hidden by the next one's background
  text("com fundo", 150, 52, 100, 0)->background = Color{230, 230, 230};
  text("sobre o fundo", 130, 54, 100, 1);
  text("preto", 5, 70, 40, 0);
  text("verde", 30, 70, 40, 2);  // the font of the one before, another colour
  TextCmd* n = text("Página {page} de {pages}", 200, 90, 90, 0);
  n->pageVar = PageVar::Resolve;
  doc.pages.push_back(std::move(page));
  std::vector<unsigned char> whole = Pixels(doc, true), alone = Pixels(doc, false);
  EXPECT_TRUE(whole == alone);
  // And something was drawn.
  EXPECT_NE(std::count(whole.begin(), whole.end(), 0xFF), static_cast<long>(whole.size()));
}

namespace {

// A page of a list: its header (a title, a rule, a shaded label, a clipped
// text), the column heads, its rows and its footer with the page number
// between two fixed texts.
Page ListPage(const std::string& title, int first) {
  Page page;
  auto text = [&](std::string s, double x, double y, double w, uint16_t style, BandKind band) {
    TextCmd t;
    t.box = {x, y, w, 12};
    t.text = std::move(s);
    t.style = style;
    t.band = band;
    page.cmds.push_back(t);
    return &std::get<TextCmd>(page.cmds.back());
  };
  text(title, 5, 5, 290, 1, BandKind::PageHeader)->align = HAlign::Center;
  page.cmds.push_back(LineCmd{5, 18, 295, 18, {0.3, {0, 0, 0}, PenStyle::Dot}, BandKind::PageHeader});
  text("Unidade:", 5, 20, 40, 0, BandKind::PageHeader)->background = Color{220, 220, 220};
  text("UNIDADE BÁSICA DE SAÚDE CENTRAL DE ATENDIMENTO", 45, 20, 60, 0, BandKind::PageHeader);  // clipped
  text("Data", 5, 35, 40, 1, BandKind::ColumnHeader);
  text("Paciente", 50, 35, 100, 1, BandKind::ColumnHeader);
  for (int i = 0; i < 3; ++i) {
    text("0" + std::to_string(first + i) + "/03/2025", 5, 50 + 12 * i, 40, 0, BandKind::Detail);
    text("PACIENTE " + std::to_string(first + i), 50, 50 + 12 * i, 100, 2, BandKind::Detail);
  }
  text("Velantrio", 5, 95, 60, 0, BandKind::PageFooter);
  text("Página {page} de {pages}", 100, 95, 90, 0, BandKind::PageFooter)->pageVar = PageVar::Resolve;
  text("Impresso em 15/01/2026", 190, 95, 105, 0, BandKind::PageFooter)->align = HAlign::Right;
  return page;
}

// Each page's pixels, the pages drawn in order by one painter.
std::vector<std::vector<unsigned char>> PagePixels(const Document& doc, bool repeats) {
  TextEngine te;
  Painter painter(doc, te, repeats);
  std::vector<std::vector<unsigned char>> out;
  for (size_t p = 0; p < doc.pages.size(); ++p) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 240));
    CairoPtr cr(cairo_create(s.get()));
    cairo_scale(cr.get(), 2, 2);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    painter.DrawPage(cr.get(), static_cast<int>(p));
    cairo_surface_flush(s.get());
    const unsigned char* px = cairo_image_surface_get_data(s.get());
    out.emplace_back(px, px + cairo_image_surface_get_stride(s.get()) * 240);
  }
  return out;
}

}  // namespace

// The header, column heads and footer texts that every page draws alike are
// stored once in the PDF and shown by each page, which draws and reads as the
// same pages each drawing its own; a page with a header of its own draws it
// itself.
TEST(DrawnText, RepeatedBandsStoredOnceDrawnAsOnEachPage) {
  Document doc;
  doc.width = 300;
  doc.height = 120;
  Font plain, bold;
  plain.size = 8;
  bold.size = 10;
  bold.bold = true;
  Font blue = plain;
  blue.color = {0, 0, 200};
  doc.styles = {plain, bold, blue};
  doc.pages = {ListPage("RELAÇÃO DE ATENDIMENTOS", 1), ListPage("RELAÇÃO DE ATENDIMENTOS", 4), ListPage("OUTRA RELAÇÃO", 7)};
  auto shared = PagePixels(doc, true), own = PagePixels(doc, false);
  for (size_t p = 0; p < 3; ++p) EXPECT_TRUE(shared[p] == own[p]) << p;

  TempDir tmp;
  std::string juntos = WritePdf(doc, tmp / "juntos");
  std::string sos = tmp / "sos.pdf";
  {
    TextEngine te;
    Painter painter(doc, te);
    SurfacePtr s(cairo_pdf_surface_create(sos.c_str(), doc.width, doc.height));
    CairoPtr cr(cairo_create(s.get()));
    for (int p = 0; p < 3; ++p) {
      cairo_set_source_rgb(cr.get(), 1, 1, 1);
      cairo_paint(cr.get());
      painter.DrawPage(cr.get(), p);
      cairo_show_page(cr.get());
    }
    cairo_surface_finish(s.get());
  }
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(PdfText(juntos, p), PdfText(sos, p)) << p;
  EXPECT_NE(PdfText(juntos, 2).find("Página 2 de 3"), std::string::npos);
  EXPECT_NE(PdfText(juntos, 3).find("OUTRA RELAÇÃO"), std::string::npos);
  // The header of the first two pages, the column heads and the footer's two texts.
  EXPECT_EQ(Count(ReadFile(juntos), "/Subtype /Form"), 4);
  EXPECT_EQ(Count(ReadFile(sos), "/Subtype /Form"), 0);
}
