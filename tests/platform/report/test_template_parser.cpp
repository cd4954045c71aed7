// The template format: what is not ours is told apart from what is ours but
// wrong, and each error says where.
#include <gtest/gtest.h>

#include <map>

#include "platform/report/condition.h"
#include "platform/report/errors.h"
#include "platform/report/report.h"
#include "platform/report/template_parser.h"
#include "report_test_util.h"

using namespace vel;
using namespace vel::report;

namespace {

// The header ends in a comma, so rest must be one or more members without the closing brace, which
// is added here. Each case then spells out just the part it tests.
std::string TplTemplateParser(const std::string& rest) {
  return R"({"format": "velantrio-report", "version": 1, "name": "repTeste", )" + rest + "}";
}

// Turns the outcome of a parse into text that a case can search: OK, the error's message, or that
// message behind FOREIGN. Handlers are tried in order, so the foreign one stands first; it would
// lose its prefix if a related, more general type caught it earlier.
std::string ErrorOf(const std::string& text) {
  try {
    ParseTemplate(text);
  } catch (const EForeignTemplate& e) {
    return "FOREIGN " + e.Message();
  } catch (const ETemplateError& e) {
    return e.Message();
  }
  return "OK";
}

}  // namespace

TEST(TemplateFormat, AnythingNotOursIsRefusedAsForeign) {
  // The explicit length keeps the zero bytes; built from the literal alone, the string would stop
  // at the first one and hold a single byte.
  const std::string binary("\x01\x00\x02\x03layout\x00\xff\xfe", 12);
  const std::string cases[] = {
      binary,
      "\xff\xd8\xff\xe0 not a layout",
      "<?xml version=\"1.0\"?><report><band/></report>",
      R"({"bands": {"detail": {"height": 5}}})",
      R"({"format": "outro-sistema", "version": 1})",
      "[Relatorio]\nNome=Lista\n",
      "  {\"page\": { broken json of someone else",
  };
  for (const std::string& c : cases) {
    std::string err = ErrorOf(c);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(err.rfind("FOREIGN ", 0), 0u) << c << " -> " << err;
    EXPECT_NE(err.find("não está no formato deste sistema"), std::string::npos) << err;
    EXPECT_FALSE(IsOurTemplate(c));
  }
  EXPECT_NE(ErrorOf(binary).find("arquivo binário"), std::string::npos);
  EXPECT_NE(ErrorOf(cases[2]).find("XML"), std::string::npos);
  // EXPECT_THROW also accepts derived types, so this settles that empty text is refused, not
  // whether it counts as foreign.
  EXPECT_THROW(ParseTemplate(""), ETemplateError);
}

TEST(TemplateFormat, OurMalformedTemplatesSayWhere) {
  struct Case {
    std::string text;
    std::string want;
  };
  // Each text carries our format marker and has one fault, paired with a fragment its message must
  // contain. In the first, two line breaks put the missing comma on the third line, hence linha 3.
  // The lblA and LBLA pair sits in two different bands, so names must be unique over the whole
  // template and regardless of case. The header and footer heights add up to 200 + 90 = 290, too
  // much for the page used when a template names none.
  const Case cases[] = {
      {"{\"format\": \"velantrio-report\",\n \"version\": 1,\n \"name\": \"x\" \"page\": {}}", "linha 3"},
      {R"({"format": "velantrio-report", "version": 6})", "versão 6"},
      {R"({"format": "velantrio-report"})", "falta a chave \"version\""},
      {TplTemplateParser(R"("bands": {"detail": {"height": 5, "itens": []}})"), "chave desconhecida \"itens\""},
      {TplTemplateParser(R"("bands": {"detail": {"height": "5"}})"), "modelo.bands.detail.height: deveria ser número"},
      {TplTemplateParser(
           R"("bands": {"detail": {"height": 5, "items": [{"type": "text", "x": 0, "width": 10, "height": 4}]}})"),
       "precisa de \"field\""},
      {TplTemplateParser(R"("bands": {"detail": {"height": 5, "items": [{"type": "label", "text": "a", "width": 10}]}})"),
       "items[0]: falta a chave \"height\""},
      {TplTemplateParser(R"("bands": {"detail": {"height": 5, "items": [{"type": "gauge", "width": 1, "height": 1}]}})"),
       "\"gauge\" não aceito"},
      {TplTemplateParser(R"("bands": {"detail": {"height": 5, "items": [{"type": "label", "width": 1, "height": 1,
                                                            "font": {"color": "azul"}}]}})"),
       "cor \"azul\" inválida"},
      {TplTemplateParser(
           R"("bands": {"title": {"height": 5, "items": [{"type": "label", "name": "lblA", "width": 1, "height": 1}]},
                        "detail": {"height": 5, "items": [{"type": "label", "name": "LBLA", "width": 1, "height": 1}]}})"),
       "o nome \"LBLA\" já é usado"},
      {TplTemplateParser(R"("bands": {"detail": {"height": 5, "printWhen": {"field": "X", "equals": 1, "less": 2}}})"),
       "exatamente um operador"},
      {TplTemplateParser(R"("pipeline": "Lista", "bands": {"summary": {"height": 5, "items": [
             {"type": "variable", "calc": "sum", "field": "V", "reset": "group", "resetGroup": "grpNada",
              "width": 10, "height": 4}]}})"),
       "o grupo \"grpNada\""},
      {TplTemplateParser(R"("bands": {"pageHeader": {"height": 200}, "pageFooter": {"height": 90}})"), "não deixam espaço"},
      {TplTemplateParser(R"("page": {"paper": "Carta"})"), "papel \"Carta\" desconhecido"},
      {TplTemplateParser(
           R"("bands": {"detail": {"height": 5, "items": [{"type": "region", "width": 50, "height": 10, "items": [
             {"type": "subreport", "pipeline": "Itens", "width": 40}]}]}})"),
       "dentro de uma região"},
  };
  for (const Case& c : cases) {
    std::string err = ErrorOf(c.text);
    EXPECT_NE(err.find(c.want), std::string::npos) << c.want << " <- " << err;
    // An error in our own template must not be reported as foreign, or the author would be told
    // the wrong thing.
    EXPECT_NE(err.rfind("FOREIGN", 0), 0u) << err;
    // Being ours does not depend on being correct: this holds even for the first text, which is
    // not valid JSON.
    EXPECT_TRUE(IsOurTemplate(c.text));
  }
}

TEST(TemplateFormat, DefaultsInheritanceNamesAndResets) {
  Template t = ParseTemplate(TplTemplateParser(R"(
    "page": {"paper": "A4", "orientation": "landscape", "margins": 12, "columns": 2, "columnSpacing": 4},
    "font": {"family": "DejaVu Serif", "size": 10},
    "pipeline": "Lista",
    "bands": {
      "detail": {"height": 5, "font": {"bold": true}, "items": [
        {"type": "text", "name": "txtNome", "field": "NOME", "width": 50, "height": 5, "font": {"size": 12}}]},
      "pageFooter": {"height": 5, "items": [
        {"type": "variable", "name": "varPagina", "calc": "count", "width": 20, "height": 4}]},
      "summary": {"height": 5, "items": [
        {"type": "variable", "name": "varGeral", "calc": "sum", "field": "V", "width": 20, "height": 4}]}
    },
    "groups": [{"name": "grpUnidade", "fields": "CD_UNIDADE; CD_SETOR",
                "footer": {"height": 5, "items": [
                  {"type": "variable", "name": "varGrupo", "calc": "avg", "field": "V", "width": 20, "height": 4}]}}]
  )"));
  // Landscape swaps the sides of A4, 210 by 297, so the width is the long one.
  EXPECT_DOUBLE_EQ(t.page.width, 297);
  EXPECT_DOUBLE_EQ(t.page.height, 210);
  // Two margins of 12 and the single gap of 4 between two columns come off the width: (297 - 24 -
  // 4) / 2 = 134.5.
  EXPECT_DOUBLE_EQ(t.page.ColumnWidth(), (297 - 24 - 4) / 2.0);
  // The item is declared as txtNome; the lookup ignores case.
  const Item* nome = t.FindItem("TXTNOME");
  ASSERT_TRUE(nome);
  // A font is inherited member by member: the family comes from the template, bold from the band,
  // and the item's own size 12 replaces the template's 10.
  EXPECT_EQ(nome->font.family, "DejaVu Serif");
  EXPECT_TRUE(nome->font.bold);
  EXPECT_DOUBLE_EQ(nome->font.size, 12);
  ASSERT_EQ(t.body.groups.size(), 1u);
  // The list is split at the semicolon and the blank after it is dropped.
  EXPECT_EQ(t.body.groups[0].fields, (std::vector<std::string>{"CD_UNIDADE", "CD_SETOR"}));
  EXPECT_TRUE(t.FindBand("detail"));
  // A group's band is found by the group's name followed by its role.
  EXPECT_TRUE(t.FindBand("grpUnidadeFooter"));
  // None of these variables states a reset, so the band holding it decides: the page footer gives
  // Page, the summary Report, and a group's footer Group with that group's name filled in.
  EXPECT_EQ(t.FindItem("varPagina")->reset, ResetScope::Page);
  EXPECT_EQ(t.FindItem("varGeral")->reset, ResetScope::Report);
  EXPECT_EQ(t.FindItem("varGrupo")->reset, ResetScope::Group);
  EXPECT_EQ(t.FindItem("varGrupo")->resetGroup, "grpUnidade");
}

TEST(TemplateFormat, AFailedLoadKeepsTheTemplateTheReportHad) {
  Report rep;
  rep.LoadTemplate(TplTemplateParser(R"("title": "Original")"));
  EXPECT_THROW(rep.LoadTemplate("\x01\x02 antigo"), EForeignTemplate);
  // This text passes the header check and fails later, on the type of title. A load that wrote
  // into the current template while parsing could leave it half replaced here.
  EXPECT_THROW(rep.LoadTemplate(TplTemplateParser(R"("title": 5)")), ETemplateError);
  EXPECT_EQ(rep.GetTemplate().title, "Original");
  EXPECT_THROW(rep.LoadTemplateFile("/nao/existe.json"), ETemplateError);
}

TEST(PrintWhen, ConditionsCompareAsTheDataExpects) {
  // One record: CHAR columns padded, a decimal, a null.
  std::map<std::string, Variant> rec{
      {"FLG", Variant("S  ")}, {"IDADE", Variant::FromDecimal(6050, 2)}, {"OBS", Variant::Null()}, {"SEXO", Variant("F")}};
  // An unknown field makes at() throw, so a misspelled name in a case fails the test instead of
  // passing for a null.
  auto read = [&](const DataRef& r) { return rec.at(r.field); };
  struct Case {
    const char* cond;
    bool want;
  };
  // FLG equals S although its value is padded, so trailing blanks do not count. IDADE is 6050 with
  // scale 2, that is 60.50: not less than 60.5, but equal to it. The null OBS is empty, and both
  // greater and less than 0 are false for it.
  const Case cases[] = {
      {R"({"field": "FLG", "equals": "S"})", true},
      {R"({"field": "FLG", "notEquals": "S"})", false},
      {R"({"field": "IDADE", "greaterOrEqual": 60})", true},
      {R"({"field": "IDADE", "less": 60.5})", false},
      {R"({"field": "IDADE", "equals": 60.5})", true},
      {R"({"field": "OBS", "empty": true})", true},
      {R"({"field": "OBS", "greater": 0})", false},
      {R"({"field": "OBS", "less": 0})", false},
      {R"({"field": "SEXO", "in": ["M", "F"]})", true},
      {R"({"all": [{"field": "SEXO", "equals": "F"}, {"field": "IDADE", "greater": 65}]})", false},
      {R"({"any": [{"field": "SEXO", "equals": "M"}, {"field": "FLG", "empty": false}]})", true},
      {R"({"not": {"field": "SEXO", "equals": "F"}})", false},
  };
  for (const Case& c : cases) {
    // The condition goes through the parser as part of a band. The two braces added after it close
    // detail and bands; the helper closes the template.
    Template t =
        ParseTemplate(TplTemplateParser(std::string(R"("bands": {"detail": {"height": 5, "printWhen": )") + c.cond + "}}"));
    EXPECT_EQ(EvalCondition(*t.body.detail->printWhen, read), c.want) << c.cond;
  }
}
