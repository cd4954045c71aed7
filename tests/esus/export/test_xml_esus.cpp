// The binding's value texts, lists and refusals, over a small format of its own
// that holds every kind and value type.
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/u_xml_esus.h"
#include "platform/core/errors.h"
#include "platform/core/format_settings.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;
using E = TEspecieESUS;
using V = TValorESUS;

constexpr TElementoESUS kTeste[] = {
    {"raiz", "texto", E::Simples, V::Texto},
    {"raiz", "grande", E::Simples, V::Int64},
    {"raiz", "inteiro", E::Simples, V::Inteiro},
    {"raiz", "logico", E::Simples, V::Logico},
    {"raiz", "decimal", E::Simples, V::Decimal},
    {"raiz", "item", E::ListaComplexa, V::Nenhum, "item"},
    {"raiz", "codigo", E::ListaInt64, V::Int64},
    {"raiz", "nome", E::ListaTexto, V::Texto},
    {"raiz", "marcado", E::Complexo, V::Nenhum, "item", "p:marcado"},
    {"item", "n", E::Atributo, V::Inteiro},
    {"item", "texto", E::Simples, V::Texto},
};
constexpr std::span<const TElementoESUS> kTabelas[] = {kTeste};
constexpr TFormatoESUS kFormato{"teste", "raiz", "raiz", "/teste", kTabelas};

std::string Linha(TDocumentoESUS& doc, size_t i) { return doc.Linhas().at(i); }

TEST(XmlESUS, ValueTextsWhateverTheDecimalSeparator) {
  LocaleVirgula locale;
  ASSERT_TRUE(locale.Ativo()) << "no comma locale (package locales)";
  ASSERT_EQ(FormatSettings().DecimalSeparator, ',');
  char c[16];
  std::snprintf(c, sizeof c, "%.1f", 70.5);
  ASSERT_STREQ(c, "70,5");  // the locale really is in force

  struct Caso {
    const char* nome;
    std::function<void(TNoESUS&)> grava;
    const char* linha;
  };
  const Caso casos[] = {
      {"true", [](TNoESUS& r) { r.SetLogico("logico", true); }, "<logico>true</logico>"},
      {"false", [](TNoESUS& r) { r.SetLogico("logico", false); }, "<logico>false</logico>"},
      {"0", [](TNoESUS& r) { r.SetInt64("grande", 0); }, "<grande>0</grande>"},
      {"-5", [](TNoESUS& r) { r.SetInteiro("inteiro", -5); }, "<inteiro>-5</inteiro>"},
      {"2^40", [](TNoESUS& r) { r.SetInt64("grande", int64_t{1} << 40); }, "<grande>1099511627776</grande>"},
      {"70.5", [](TNoESUS& r) { r.SetDecimal("decimal", 70.5); }, "<decimal>70.5</decimal>"},
      {"70", [](TNoESUS& r) { r.SetDecimal("decimal", 70.0); }, "<decimal>70</decimal>"},
      {"3.25", [](TNoESUS& r) { r.SetDecimal("decimal", 3.25); }, "<decimal>3.25</decimal>"},
      {"150", [](TNoESUS& r) { r.SetDecimal("decimal", 150.0); }, "<decimal>150</decimal>"},
      {"1E-7", [](TNoESUS& r) { r.SetDecimal("decimal", 1e-7); }, "<decimal>1E-07</decimal>"},
      {"1E16", [](TNoESUS& r) { r.SetDecimal("decimal", 1e16); }, "<decimal>1E+16</decimal>"},
      {"1E15", [](TNoESUS& r) { r.SetDecimal("decimal", 1e15); }, "<decimal>1E+15</decimal>"},
      {"15 digits", [](TNoESUS& r) { r.SetDecimal("decimal", 123456789012345.0); }, "<decimal>123456789012345</decimal>"},
      {"0.0001", [](TNoESUS& r) { r.SetDecimal("decimal", 0.0001); }, "<decimal>0.0001</decimal>"},
      {"empty string", [](TNoESUS& r) { r.SetTexto("texto", ""); }, "<texto/>"},
      {"accents", [](TNoESUS& r) { r.SetTexto("texto", "Conceição, São João"); }, "<texto>Conceição, São João</texto>"},
      {"escaped", [](TNoESUS& r) { r.SetTexto("texto", "a&b <c> \"d\" 'e'"); },
       "<texto>a&amp;b &lt;c&gt; &quot;d&quot; &apos;e&apos;</texto>"},
      {"line breaks", [](TNoESUS& r) { r.SetTexto("texto", "um\r\ndois\x01"); }, "<texto>um&#13;&#10;dois</texto>"},
  };
  for (const Caso& k : casos) {
    TDocumentoESUS doc(kFormato);
    TNoESUS r = doc.Raiz();
    k.grava(r);
    EXPECT_EQ(Linha(doc, 1), std::string("    ") + k.linha) << k.nome;
  }
  // The readers give back what was written.
  TDocumentoESUS doc(kFormato);
  TNoESUS r = doc.Raiz();
  r.SetDecimal("decimal", 70.5);
  r.SetInt64("grande", -(int64_t{1} << 40));
  r.SetLogico("logico", true);
  EXPECT_EQ(r.Decimal("decimal"), 70.5);
  EXPECT_EQ(r.Int64("grande"), -(int64_t{1} << 40));
  EXPECT_TRUE(r.Logico("logico"));
}

TEST(XmlESUS, ListsAppendAfterTheOwnersLastChild) {
  TDocumentoESUS doc(kFormato);
  TNoESUS r = doc.Raiz();
  TListaESUS itens = r.Lista("item");
  EXPECT_EQ(itens.Count(), 0);
  itens.Add().SetTexto("texto", "um");
  r.SetTexto("texto", "entre");  // another child between two items
  itens.Add().SetInteiro("n", 2);
  itens.Insert(0).SetTexto("texto", "zero");
  r.Lista("codigo").AddInt64(9000000000);
  r.Lista("codigo").InsertInt64(0, -1);
  r.Lista("nome").AddTexto("Ana");
  r.Filho("marcado").SetInteiro("n", 7);
  EXPECT_EQ(itens.Count(), 3);
  EXPECT_EQ(itens.Item(0).Texto("texto"), "zero");
  EXPECT_EQ(r.Lista("codigo").Int64(1), 9000000000);
  EXPECT_EQ(r.Lista("nome").Texto(0), "Ana");
  EXPECT_EQ(doc.Texto(),
            "<raiz>\n"
            "    <item>\n"
            "        <texto>zero</texto>\n"
            "    </item>\n"
            "    <item>\n"
            "        <texto>um</texto>\n"
            "    </item>\n"
            "    <texto>entre</texto>\n"
            "    <item n=\"2\"/>\n"
            "    <codigo>-1</codigo>\n"
            "    <codigo>9000000000</codigo>\n"
            "    <nome>Ana</nome>\n"
            "    <p:marcado n=\"7\"/>\n"
            "</raiz>\n");
  // The item read as texto is created empty inside it, as any reader does.
  EXPECT_EQ(itens.Item(2).Texto("texto"), "");
  EXPECT_NE(doc.Texto().find("    <item n=\"2\">\n        <texto/>\n    </item>\n"), std::string::npos);
}

TEST(XmlESUS, UndeclaredNamesAndOtherTypesAreRefused) {
  TDocumentoESUS doc(kFormato);
  TNoESUS r = doc.Raiz();
  EXPECT_THROW(r.SetTexto("Texto", "x"), Exception);   // names are case-sensitive
  EXPECT_THROW(r.SetTexto("grande", "1"), Exception);  // a 64-bit element takes a 64-bit value
  EXPECT_THROW(r.SetInt64("inteiro", 1), Exception);
  EXPECT_THROW(r.SetDecimal("grande", 1), Exception);
  EXPECT_THROW(r.Texto("logico"), Exception);
  EXPECT_THROW(r.Filho("texto"), Exception);  // a simple element is no node
  EXPECT_THROW(r.Filho("item"), Exception);   // a list is no single child
  EXPECT_THROW(r.Lista("marcado"), Exception);
  EXPECT_THROW(r.Lista("codigo").AddTexto("1"), Exception);
  EXPECT_THROW(r.Lista("codigo").Add(), Exception);
  EXPECT_THROW(r.Lista("item").Item(0), Exception);  // no such item
  // Nothing was created by the refused calls.
  EXPECT_EQ(doc.Texto(), "<raiz/>\n");
  EXPECT_THROW(r.Filho("marcado").SetInt64("n", 1), Exception);  // an attribute's type holds too
}

}  // namespace
}  // namespace vel::esus
