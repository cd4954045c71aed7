// The viewer's exports: RTF for word processors and XLSX for spreadsheets,
// each under its true extension.
#include <gtest/gtest.h>

#include "platform/report/dataset_pipeline.h"
#include "platform/report/output_file.h"
#include "platform/report/report.h"
#include "report_test_util.h"

using namespace vel;
using namespace vel::report;
using namespace vel::report::test;

namespace {

struct Fixture2 {
  TClientDataSet lista, unidade;
  DataSetPipeline pl{"Lista", lista}, pu{"CabUnidade", unidade};
  Report rep;
  Fixture2() {
    std::vector<std::vector<Variant>> rows;
    for (int i = 1; i <= 70; ++i)
      rows.push_back({i <= 35 ? "UBS São José" : "UBS Vila Nova", "Ana Conceição", "Paciente " + std::to_string(i),
                      Variant::FromDecimal(123456, 2)});
    Fill(lista,
         {FieldDef("UNIDADE", ftString, 60), FieldDef("PROFISSIONAL", ftString, 60), FieldDef("PACIENTE", ftString, 80),
          FieldDef("VALOR", ftBCD, 0, 2)},
         rows);
    Fill(unidade, {FieldDef("NOMEFANTASIA", ftString, 60)}, {{"Secretaria de Saúde"}});
    rep.LoadTemplate(Fixture("grouped_list.json"));
    rep.AddPipeline(pl);
    rep.AddPipeline(pu);
    // A barcode for the picture path of the RTF writer.
    rep.GetTemplate().body.summary->items.push_back([] {
      Item bc;
      bc.kind = ItemKind::Barcode;
      bc.name = "bcResumo";
      bc.text = "RESUMO-01";
      bc.x = 0;
      bc.y = 1;
      bc.width = 40;
      bc.height = 6;
      return bc;
    }());
  }
};

}  // namespace

TEST(Export, RtfHasTheTextsPagesAndPicturesUnderItsOwnExtension) {
  Fixture2 f;
  TempDir tmp;
  ExportResult r = f.rep.ExportRtf(tmp / "rpt_lista-101010.doc");
  EXPECT_EQ(r.path, tmp / "rpt_lista-101010.rtf");
  ASSERT_GE(r.pages, 2);
  std::string rtf = ReadFile(r.path);
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
  // Braces balance (escaped ones aside) and the document closes.
  int depth = 0;
  size_t closedAt = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++depth;
    if (rtf[i] == '}' && --depth == 0) closedAt = i;
    ASSERT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(rtf.find_first_not_of("\n", closedAt + 1), std::string::npos);
  EXPECT_EQ(Count(rtf, "\\page "), r.pages - 1);
  EXPECT_NE(rtf.find("UBS S\\u227?o Jos\\u233?"), std::string::npos);
  EXPECT_NE(rtf.find("R$ 1.234,56"), std::string::npos);
  EXPECT_NE(rtf.find("P\\u225?gina 1 de " + std::to_string(r.pages)), std::string::npos);
  EXPECT_NE(rtf.find("{\\title Atendimentos por unidade}"), std::string::npos);
  EXPECT_EQ(Count(rtf, "\\pngblip"), 1);              // the barcode
  EXPECT_EQ(Count(rtf, "\\dpline\\dpptx"), r.pages);  // the footer's line on every page
}

TEST(Export, XlsxHasCellsAndNumbersUnderItsOwnExtension) {
  Fixture2 f;
  TempDir tmp;
  ExportResult r = f.rep.ExportXlsx(tmp / "rpt_lista-101010.xls");
  EXPECT_EQ(r.path, tmp / "rpt_lista-101010.xlsx");
  std::string q = "'" + r.path + "'";
  EXPECT_NE(test::Run("unzip -t " + q).find("No errors detected"), std::string::npos);
  std::string sheet = test::Run("unzip -p " + q + " xl/worksheets/sheet1.xml");
  std::string strings = test::Run("unzip -p " + q + " xl/sharedStrings.xml");
  EXPECT_NE(strings.find("<t>UBS São José</t>"), std::string::npos);
  // Values are numbers with their format, not texts.
  EXPECT_EQ(Count(sheet, "<v>1234.56</v>"), 70);
  std::string styles = test::Run("unzip -p " + q + " xl/styles.xml");
  EXPECT_NE(styles.find("formatCode=\"&quot;R$ &quot;#,0.00\""), std::string::npos) << styles;
  // The page header once, the page footer once (from the last page).
  EXPECT_EQ(Count(strings, "Secretaria de Saúde"), 1);
  EXPECT_NE(strings.find("Página " + std::to_string(r.pages) + " de " + std::to_string(r.pages)), std::string::npos);
  EXPECT_EQ(Count(strings, "Página 1 de"), 0);
}

TEST(Export, FilesGetTheirFormatsOwnExtension) {
  struct Case {
    const char* path;
    const char* ext;
    const char* want;
  };
  const Case cases[] = {
      {"/cache/rpt_lista-101500.123", ".pdf", "/cache/rpt_lista-101500.123.pdf"},  // keeps the milliseconds
      {"/cache/rpt_lista-101500.123.pdf", ".rtf", "/cache/rpt_lista-101500.123.rtf"},
      {"/cache/download-x.doc", ".rtf", "/cache/download-x.rtf"},
      {"/cache/download-x.xls", ".xlsx", "/cache/download-x.xlsx"},
      {"/cache/X.PDF", ".pdf", "/cache/X.PDF"},
      {"relatorio", ".xlsx", "relatorio.xlsx"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithExtension(c.path, c.ext), c.want) << c.path;
}
