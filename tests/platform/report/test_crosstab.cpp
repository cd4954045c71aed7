// The cross table of the report engine read back from the PDF: rows by a date,
// columns by one field or two nested ones, the cells summed with the row, column,
// subtotal and grand totals; a table wider than the page continues on the next
// pages with the row captions again; no rows print the headers and a zero total;
// the format's version rule.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/datetime.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/report/errors.h"
#include "platform/report/report.h"
#include "report_test_util.h"

using namespace vel;
using namespace vel::report;
using namespace vel::report::test;

namespace {

std::string Modelo(const std::string& cruzada, int versao = 4) {
  return R"({"format": "velantrio-report", "version": )" + std::to_string(versao) +
         R"(, "name": "repCruzada", "page": {"paper": "A4", "orientation": "landscape", "margins": 10},
    "bands": {"pageHeader": {"height": 8, "items": [{"type": "label", "text": "Indicadores", "x": 0, "y": 0,
      "width": 100, "height": 6}]},
     "detail": {"height": 10, "items": [)" +
         cruzada + R"(]},
     "pageFooter": {"height": 6, "items": [{"type": "system", "var": "pageNofM", "x": 0, "y": 0, "width": 60,
      "height": 5}]}}})";
}

// The page's lines with their runs of blanks made one.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) {
    std::string s;
    for (char c : l)
      if (c != ' ' || (!s.empty() && s.back() != ' ')) s += c;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\f')) s.pop_back();
    if (!s.empty() && s[0] == '\f') s.erase(0, 1);
    if (!s.empty()) r.push_back(s);
  }
  return r;
}

struct Cruzada {
  TClientDataSet cds;
  Report rep;
  std::unique_ptr<DataSetPipeline> p;
  TempDir tmp;
  Cruzada(const std::string& item, const std::vector<std::vector<Variant>>& linhas, int versao = 4) {
    Fill(cds,
         {FieldDef("DATA", ftDate), FieldDef("MEDICO", ftString, 7), FieldDef("TIPOFICHA", ftString, 3),
          FieldDef("QUANTIDADE", ftFloat)},
         linhas);
    rep.LoadTemplate(Modelo(item, versao));
    p = std::make_unique<DataSetPipeline>("Atend", cds);
    rep.AddPipeline(*p);
  }
  std::string Gera() { return rep.ExportPdf(tmp / "cruzada").path; }
};

Variant Dia(int d) { return Variant::FromDateTime(EncodeDate(2019, 6, d)); }

}  // namespace

TEST(CrossTab, TwoNestedColumnsWithTheirSubtotalsAndTheTotals) {
  Cruzada c(R"({"type": "crossTab", "name": "ctbProf", "pipeline": "Atend", "x": 0, "y": 0, "width": 277,
               "rowField": "DATA", "rowFormat": "dd/mm/yyyy", "rowCaption": "Data",
               "columnFields": ["MEDICO", "TIPOFICHA"], "valueField": "QUANTIDADE"})",
            {{Dia(4), "0000002", "001", 2},
             {Dia(3), "0000001", "001", 1},
             {Dia(3), "0000001", "003", 4},
             {Dia(3), "0000001", "003", 1},
             {Dia(4), "0000001", "001", 3}});
  const std::vector<std::string> l = Linhas(PdfText(c.Gera(), 1));
  // Professionals over their sheet types and subtotal, then the rows' total; the
  // dates in order whatever the records' order; an empty cell prints nothing.
  EXPECT_EQ(l,
            (std::vector<std::string>{"Indicadores", "0000001 0000002", "Data 001 003 Total 001 Total Total",
                                      "03/06/2019 1 5 6 6", "04/06/2019 3 3 2 2 5", "Total 4 5 9 2 2 11", "Página 1 de 1"}));
}

TEST(CrossTab, OneColumnFieldWiderThanThePageAndNoRows) {
  // 30 professionals of 18 mm beside the 25 mm captions on 277 mm: 14 a page, so the
  // 31 columns (with the total) take three slices, each with the dates again.
  std::vector<std::vector<Variant>> linhas;
  for (int m = 1; m <= 30; ++m)
    for (int d : {3, 4}) {
      char cod[8];
      std::snprintf(cod, sizeof cod, "%07d", m);
      linhas.push_back({Dia(d), cod, "001", m});
    }
  const char* item = R"({"type": "crossTab", "pipeline": "Atend", "x": 0, "y": 0, "width": 277, "rowField": "DATA",
                         "rowCaption": "Data", "columnFields": "MEDICO", "valueField": "QUANTIDADE"})";
  Cruzada c(item, linhas);
  const std::string pdf = c.Gera();
  ASSERT_EQ(PdfPages(pdf), 3);
  const std::vector<std::string> p1 = Linhas(PdfText(pdf, 1)), p3 = Linhas(PdfText(pdf, 3));
  ASSERT_GE(p1.size(), 4u);
  EXPECT_EQ(p1[1].substr(0, 21), "Data 0000001 0000002 ");
  EXPECT_EQ(p1[2].substr(0, 16), "03/06/2019 1 2 3");
  ASSERT_GE(p3.size(), 5u);
  EXPECT_EQ(p3[1], "Data 0000029 0000030 Total");
  EXPECT_EQ(p3[2], "03/06/2019 29 30 465");
  EXPECT_EQ(p3[3], "04/06/2019 29 30 465");
  EXPECT_EQ(p3[4], "Total 58 60 930");

  // No rows: the headers and a zero total.
  Cruzada vazia(item, {});
  EXPECT_EQ(Linhas(PdfText(vazia.Gera(), 1)),
            (std::vector<std::string>{"Indicadores", "Data Total", "Total 0", "Página 1 de 1"}));
}

TEST(CrossTab, ManyRowsGoOnUnderTheHeadersAgainAndTheVersionRule) {
  std::vector<std::vector<Variant>> linhas;
  for (int d = 0; d < 60; ++d) linhas.push_back({Variant::FromDateTime(EncodeDate(2019, 1, 1) + d), "0000001", "001", 1});
  const char* item = R"({"type": "crossTab", "pipeline": "Atend", "x": 0, "y": 0, "width": 277, "rowField": "DATA",
                         "rowCaption": "Data", "columnFields": "MEDICO", "valueField": "QUANTIDADE"})";
  Cruzada c(item, linhas);
  const std::string pdf = c.Gera();
  ASSERT_EQ(PdfPages(pdf), 2);
  const std::vector<std::string> p2 = Linhas(PdfText(pdf, 2));
  ASSERT_GE(p2.size(), 3u);
  EXPECT_EQ(p2[1], "Data 0000001 Total");
  EXPECT_EQ(p2[p2.size() - 2], "Total 60 60");
  // A cross table needs version 4; a template of version 3 naming one is refused.
  try {
    Cruzada antiga(item, linhas, 3);
    ADD_FAILURE() << "a version 3 template with a cross table was read";
  } catch (const ETemplateError& e) {
    EXPECT_NE(e.Message().find("versão 4"), std::string::npos) << e.Message();
  }
}
