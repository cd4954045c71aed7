// The demo command prints a sample clinical list: the header with the
// municipality and the unit on every page, the body, "Página x de y".
#include <gtest/gtest.h>

#include "report_test_util.h"
#include "support/expressao.h"

using namespace vel::report::test;

// Runs the demo program as a separate process, then reads its PDF back page by page and looks for
// the exported files beside it. The page count found in the PDF feeds the expected footer of each
// page, so the printed total must agree with the real one.
TEST(Demo, PrintsTheSampleListAndItsExports) {
  TempDir tmp;
  std::string out = tmp / "demo.pdf";
  std::string log = vel::report::test::Run(std::string("'") + VEL_REPORT_DEMO + "' '" + out + "' --exportacoes 2>&1");
  EXPECT_EQ(log.find("aviso"), std::string::npos) << log;
  int pages = PdfPages(out);
  // Two pages at least, so that the repeated header is really tested and first and last are
  // different pages.
  ASSERT_GE(pages, 2) << log;
  for (int p = 1; p <= pages; ++p) {
    std::string t = PdfText(out, p);
    EXPECT_NE(t.find("PREFEITURA MUNICIPAL DE SANTA AURORA DO SUL"), std::string::npos) << p;
    EXPECT_NE(t.find("UBS DR. JOÃO BATISTA DE OLIVEIRA - CENTRO"), std::string::npos) << p;
    EXPECT_NE(t.find("Página " + std::to_string(p) + " de " + std::to_string(pages)), std::string::npos) << p;
  }
  std::string first = PdfText(out, 1), last = PdfText(out, pages);
  EXPECT_NE(first.find("RELAÇÃO DE ATENDIMENTOS POR PROFISSIONAL"), std::string::npos);
  // The pattern allows several blanks after the colon, since pdftotext -layout pads text to keep
  // its position.
  EXPECT_TRUE(vel::test::Procura(first, "Profissional: +Dra\\. Mariana Gonçalves Ribeiro"));
  EXPECT_NE(last.find("TOTAL GERAL"), std::string::npos);
  EXPECT_NE(last.find("Atendimentos por especialidade"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(tmp / "demo.rtf"));
  EXPECT_TRUE(std::filesystem::exists(tmp / "demo.xlsx"));
}
