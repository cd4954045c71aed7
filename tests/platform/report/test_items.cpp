// Items drawn by the engine: barcodes read back from the page's pixels,
// charts, and pictures from files and blob fields.
#include <gtest/gtest.h>

#include <cairo.h>
#include <jpeglib.h>

#include <cmath>
#include <fstream>

#include "platform/report/dataset_pipeline.h"
#include "platform/report/errors.h"
#include "platform/report/report.h"
#include "report_test_util.h"
#include "support/expressao.h"

using namespace vel;
using namespace vel::report;
using namespace vel::report::test;

namespace {

std::string Tpl(const std::string& rest) {
  return R"({"format": "velantrio-report", "version": 1, "name": "repTeste", "page": {"paper": "A4", "margins": 0}, )" +
         rest + "}";
}

std::string OneBand(const std::string& items) {
  return Tpl(R"("bands": {"detail": {"height": 200, "items": [)" + items + "]}}");
}

// Dark and light runs along a row, from the first dark pixel to the last.
std::vector<int> Runs(const Gray& g, int y, int x0, int x1) {
  std::vector<int> runs;
  int x = x0;
  while (x < x1 && g.at(x, y) >= 128) ++x;
  int end = x1 - 1;
  while (end > x && g.at(end, y) >= 128) --end;
  bool dark = true;
  int len = 0;
  for (; x <= end; ++x) {
    bool d = g.at(x, y) < 128;
    if (d == dark) {
      ++len;
    } else {
      runs.push_back(len);
      dark = d;
      len = 1;
    }
  }
  if (len) runs.push_back(len);
  return runs;
}

std::vector<int> Modules(const std::vector<int>& runs, double module) {
  std::vector<int> out;
  for (int r : runs) out.push_back(static_cast<int>(std::lround(r / module)));
  return out;
}

int Px(double mm, int dpi) { return static_cast<int>(mm * dpi / 25.4); }

cairo_status_t AppendPng(void* c, const unsigned char* d, unsigned int n) {
  static_cast<std::string*>(c)->append(reinterpret_cast<const char*>(d), n);
  return CAIRO_STATUS_SUCCESS;
}

// A w x h picture of one colour, as PNG and as JPEG.
std::string Png(int w, int h, double r, double g, double b) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string out;
  cairo_surface_write_to_png_stream(s, AppendPng, &out);
  cairo_surface_destroy(s);
  return out;
}

std::string Jpeg(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* buf = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buf, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  for (int x = 0; x < w; ++x) {
    row[3 * x] = r;
    row[3 * x + 1] = g;
    row[3 * x + 2] = b;
  }
  while (c.next_scanline < c.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string out(reinterpret_cast<char*>(buf), size);
  free(buf);
  return out;
}

}  // namespace

TEST(Barcode, Code128EanAndQrReadBackFromThePage) {
  Report rep;
  rep.LoadTemplate(OneBand(R"(
      {"type": "barcode", "name": "bc128", "symbology": "code128", "text": "ABC-123", "showText": false,
       "x": 10, "y": 10, "width": 100, "height": 20},
      {"type": "barcode", "name": "bcEan", "symbology": "ean13", "text": "789123456789",
       "x": 10, "y": 40, "width": 60, "height": 30},
      {"type": "barcode", "name": "bcQr", "symbology": "qr", "text": "https://saude.exemplo.gov.br/doc/123",
       "x": 10, "y": 80, "width": 40, "height": 40})"));
  TempDir tmp;
  std::string pdf = rep.ExportPdf(tmp / "bc").path;
  const int dpi = 600;
  Gray g = PageImage(pdf, 1, dpi);
  ASSERT_GT(g.w, 0);

  // Code 128, set B: start B 211214, 7 data symbols and the check symbol of 11
  // modules, stop 2331112: 112 modules in all.
  std::vector<int> runs = Runs(g, Px(20, dpi), Px(9, dpi), Px(112, dpi));
  int total = 0;
  for (int r : runs) total += r;
  double module = total / 112.0;
  std::vector<int> m = Modules(runs, module);
  ASSERT_GE(m.size(), 13u);
  EXPECT_EQ(std::vector<int>(m.begin(), m.begin() + 6), (std::vector<int>{2, 1, 1, 2, 1, 4}));
  EXPECT_EQ(std::vector<int>(m.end() - 7, m.end()), (std::vector<int>{2, 3, 3, 1, 1, 1, 2}));
  int sum = 0;
  for (int x : m) sum += x;
  EXPECT_EQ(sum, 112);

  // EAN-13: check digit 5 added, guards 101 at both ends, digits under the bars.
  runs = Runs(g, Px(45, dpi), Px(9, dpi), Px(72, dpi));
  ASSERT_GE(runs.size(), 3u);
  EXPECT_NEAR(runs[0], runs[1], 2);
  EXPECT_NEAR(runs[1], runs[2], 2);
  EXPECT_TRUE(vel::test::Procura(PdfText(pdf, 1), "7\\s*891234\\s*567895")) << PdfText(pdf, 1);

  // QR: the finder pattern's row reads dark 1, light 1, dark 3, light 1, dark 1.
  int top = Px(80, dpi), left = Px(10, dpi);
  int y0 = top;
  while (y0 < top + Px(40, dpi) && Runs(g, y0, left, left + Px(40, dpi)).empty()) ++y0;
  std::vector<int> first = Runs(g, y0 + 2, left, left + Px(40, dpi));
  ASSERT_FALSE(first.empty());
  double qm = first[0] / 7.0;  // the top row of the finder is 7 modules dark
  std::vector<int> finder = Modules(Runs(g, static_cast<int>(y0 + 3.5 * qm), left, left + Px(40, dpi)), qm);
  ASSERT_GE(finder.size(), 5u);
  EXPECT_EQ(std::vector<int>(finder.begin(), finder.begin() + 5), (std::vector<int>{1, 1, 3, 1, 1}));
}

TEST(Barcode, DataTheSymbologyRefusesIsAClearError) {
  TClientDataSet cds;
  Fill(cds, {FieldDef("CODIGO", ftString, 13)}, {{"78912345678A "}});
  Report rep;
  rep.LoadTemplate(Tpl(R"("pipeline": "P", "bands": {"detail": {"height": 30, "items": [
      {"type": "barcode", "name": "bcProduto", "symbology": "ean13", "field": "CODIGO", "width": 60, "height": 25}]}})"));
  DataSetPipeline p("P", cds);
  rep.AddPipeline(p);
  TempDir tmp;
  try {
    rep.ExportPdf(tmp / "x");
    FAIL();
  } catch (const EReportError& e) {
    EXPECT_NE(e.Message().find("Item \"bcProduto\": Código de barras EAN-13 inválido: \"78912345678A\""), std::string::npos)
        << e.Message();
  }
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
}

TEST(Chart, BarLineAndPieOverAPipeline) {
  TClientDataSet cds;
  Fill(cds, {FieldDef("ESPECIALIDADE", ftString, 30), FieldDef("QTD", ftInteger), FieldDef("RETORNOS", ftInteger)},
       {{"Clínica Médica", 50, 10}, {"Pediatria", 30, 5}, {"Enfermagem", 20, 15}});
  Report rep;
  rep.LoadTemplate(Tpl(R"("pipeline": "Estat", "bands": {"summary": {"height": 250, "items": [
      {"type": "chart", "name": "chtBarras", "chart": "bar", "labelField": "ESPECIALIDADE",
       "series": [{"field": "QTD", "title": "Consultas", "color": "#C00000"}, {"field": "RETORNOS", "title": "Retornos"}],
       "title": "Atendimentos por especialidade", "x": 10, "y": 10, "width": 180, "height": 70},
      {"type": "chart", "chart": "line", "labelField": "ESPECIALIDADE", "valueField": "RETORNOS", "legend": false,
       "title": "Retornos", "x": 10, "y": 90, "width": 180, "height": 60},
      {"type": "chart", "chart": "pie", "labelField": "ESPECIALIDADE", "valueField": "QTD", "title": "Proporção",
       "x": 10, "y": 160, "width": 180, "height": 80}]}})"));
  DataSetPipeline p("Estat", cds);
  rep.AddPipeline(p);
  TempDir tmp;
  std::string pdf = rep.ExportPdf(tmp / "graf").path;
  std::string t = PdfText(pdf, 1);
  for (const char* want : {"Atendimentos por especialidade", "Consultas", "Retornos", "Clínica Médica", "Pediatria",
                           "Proporção", "50%", "30%", "20%", "Enfermagem: 20"})
    EXPECT_NE(t.find(want), std::string::npos) << want << "\n" << t;
  // The first series in its colour: the bar of 50 is the tallest red area.
  Rgb img = PageImageRgb(pdf, 1, 72);
  int red = 0;
  for (int y = Px(10, 72); y < Px(80, 72); ++y)
    for (int x = 0; x < img.w; ++x) {
      const unsigned char* px = &img.px[(static_cast<size_t>(y) * img.w + x) * 3];
      red += px[0] > 170 && px[1] < 40 && px[2] < 40;
    }
  EXPECT_GT(red, 300);
}

// A pie of version 5 marked with values shows the percentages in its legend instead.
TEST(Chart, PieWithValuesOnTheSlicesListsThePercentages) {
  TClientDataSet cds;
  Fill(cds, {FieldDef("CODIGO", ftString, 30), FieldDef("QTD", ftInteger)}, {{"A09", 50}, {"J11", 30}, {"I10", 20}});
  const std::string itens = R"("pipeline": "Graf", "bands": {"summary": {"height": 120, "items": [
      {"type": "chart", "chart": "pie", "labelField": "CODIGO", "valueField": "QTD", "sliceMarks": "value",
       "x": 10, "y": 10, "width": 180, "height": 80}]}})";
  {
    Report antigo;
    std::string v4 = Tpl(itens);
    v4.replace(v4.find("\"version\": 1"), 12, "\"version\": 4");
    try {
      antigo.LoadTemplate(v4);
      FAIL();
    } catch (const ETemplateError& e) {
      EXPECT_NE(e.Message().find("versão 5"), std::string::npos) << e.Message();
    }
  }
  std::string v5 = Tpl(itens);
  v5.replace(v5.find("\"version\": 1"), 12, "\"version\": 5");
  Report rep;
  rep.LoadTemplate(v5);
  DataSetPipeline p("Graf", cds);
  rep.AddPipeline(p);
  TempDir tmp;
  const std::string t = PdfText(rep.ExportPdf(tmp / "pizza").path, 1);
  for (const char* want : {"A09: 50%", "J11: 30%", "I10: 20%"})
    EXPECT_NE(t.find(want), std::string::npos) << want << "\n" << t;
  // The percentages once each (the legend), the values on the slices.
  EXPECT_EQ(t.find("50%"), t.rfind("50%")) << t;
  EXPECT_EQ(t.find("A09: 50"), t.find("50") - 5) << t;
  EXPECT_NE(t.find("50", t.find("A09: 50%") + 6), std::string::npos) << t;
}

// Pixels of a colour (within 40 per channel) in the page's band between y0 and y1 mm.
int PixelsOf(const Rgb& img, int r, int g, int b, double y0, double y1) {
  int n = 0;
  for (int y = Px(y0, 72); y < Px(y1, 72); ++y)
    for (int x = 0; x < img.w; ++x) {
      const unsigned char* px = &img.px[(static_cast<size_t>(y) * img.w + x) * 3];
      n += std::abs(px[0] - r) < 40 && std::abs(px[1] - g) < 40 && std::abs(px[2] - b) < 40;
    }
  return n;
}

TEST(Chart, PieSlicesTakeTheirColoursFromAFieldAndBarsFromTheList) {
  TClientDataSet cds;
  Fill(cds, {FieldDef("RISCO", ftString, 30), FieldDef("COR", ftString, 20), FieldDef("QTD", ftInteger)},
       {{"EMERGÊNCIA", "clRed", 50}, {"NÃO CLASSIFICADO", "", 30}, {"URGENTE", "$0000FFFF", 20}});
  const std::string itens = R"("pipeline": "Risco", "bands": {"summary": {"height": 200, "items": [
      {"type": "chart", "name": "chtRisco", "chart": "pie", "labelField": "RISCO", "valueField": "QTD",
       "colorField": "COR", "legend": false, "x": 10, "y": 10, "width": 180, "height": 80},
      {"type": "chart", "name": "chtBarras", "chart": "bar", "labelField": "RISCO", "valueField": "QTD",
       "colors": ["#00FF00", "#0000FF"], "colorEach": true, "x": 10, "y": 110, "width": 180, "height": 80}]}})";
  std::string v3 = Tpl(itens);
  v3.replace(v3.find("\"version\": 1"), 12, "\"version\": 3");
  {
    // The keys are of version 3 of the format.
    Report rep;
    try {
      rep.LoadTemplate(Tpl(itens));
      FAIL();
    } catch (const ETemplateError& e) {
      EXPECT_NE(e.Message().find("versão 3"), std::string::npos) << e.Message();
    }
  }
  Report rep;
  rep.LoadTemplate(v3);
  DataSetPipeline p("Risco", cds);
  rep.AddPipeline(p);
  TempDir tmp;
  const std::string pdf = rep.ExportPdf(tmp / "risco").path;
  Rgb img = PageImageRgb(pdf, 1, 72);
  // The slices: red, grey for the empty text, yellow; the bars round the list.
  EXPECT_GT(PixelsOf(img, 255, 0, 0, 10, 90), 500);
  EXPECT_GT(PixelsOf(img, 128, 128, 128, 10, 90), 300);
  EXPECT_GT(PixelsOf(img, 255, 255, 0, 10, 90), 200);
  EXPECT_GT(PixelsOf(img, 0, 255, 0, 110, 190), 300);
  EXPECT_GT(PixelsOf(img, 0, 0, 255, 110, 190), 200);
  // A text that is no colour stops the print, naming it; no file is left.
  cds.First();
  cds.Edit();
  cds.FieldByName("COR").SetAsString("roxo");
  cds.Post();
  TempDir tmp2;
  try {
    rep.ExportPdf(tmp2 / "x");
    FAIL();
  } catch (const EReportError& e) {
    EXPECT_NE(e.Message().find("roxo"), std::string::npos) << e.Message();
  }
}

TEST(Image, PngFileAndJpegBlobArePrintedAndTheJpegEmbeddedAsItIs) {
  TempDir tmp;
  std::filesystem::create_directories(tmp.Path() / "img");
  {
    std::ofstream f(tmp.Path() / "img" / "logo.png", std::ios::binary);
    f << Png(40, 20, 0, 0.5, 0);
  }
  TClientDataSet cds;
  Fill(cds, {FieldDef("FOTO", ftBlob)}, {{Variant::FromBlob(Jpeg(30, 30, 200, 0, 0))}, {Variant::Null()}});
  Report rep;
  rep.SetImageFolder((tmp.Path() / "img").string());
  rep.LoadTemplate(Tpl(R"("pipeline": "P", "bands": {
      "pageHeader": {"height": 25, "items": [{"type": "image", "file": "logo.png", "x": 10, "y": 0, "width": 40, "height": 20}]},
      "detail": {"height": 40, "items": [{"type": "image", "field": "FOTO", "fit": "stretch", "x": 10, "width": 30, "height": 30}]}})"));
  DataSetPipeline p("P", cds);
  rep.AddPipeline(p);
  ExportResult r = rep.ExportPdf(tmp / "img");
  EXPECT_TRUE(r.warnings.empty());
  std::string list = report::test::Run("pdfimages -list '" + r.path + "'");
  EXPECT_EQ(Count(list, " rgb "), 2) << list;  // a null blob prints nothing
  EXPECT_EQ(Count(list, "jpeg"), 1) << list;
  // Where the JPEG is, the page is red.
  Rgb img = PageImageRgb(r.path, 1, 72);
  const unsigned char* px = &img.px[(static_cast<size_t>(Px(25 + 15, 72)) * img.w + Px(25, 72)) * 3];
  EXPECT_GT(px[0], 150);
  EXPECT_LT(px[1], 60);
}
