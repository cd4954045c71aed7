/*
 * Checks text helpers that fold accents, clean names, pad, cut and extract, and the case and trim
 * functions for UTF-8. Accented letters take more than one byte, so lengths and positions must be
 * counted in characters, which the accented inputs bring out. Expected texts are compared exactly,
 * so a stray blank fails a row.
 */
#include <gtest/gtest.h>

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"

using namespace vel;

TEST(FuncoesTexto, AccentFolding) {
  struct Case {
    const char* texto;
    const char* acentos;
    const char* especiais;
    const char* sublinhado;
  };
  // RemoveAcentosEspeciais drops symbols without closing the gap, so the bullet leaves two blanks
  // before 50. RemoveAcentosSublinhado drops fewer of them: the percent sign goes, but curly
  // quotes, bullet and per mille sign stay, and blanks become underscores.
  const Case cases[] = {
      {"  João Conceição  ", "Joao Conceicao", "Joao Conceicao", "Joao_Conceicao"},
      {"ÁÂÃÀÄÅ áâãàäå", "AAAAAA aaaaaa", "AAAAAA aaaaaa", "AAAAAA_aaaaaa"},
      {"éêèëÉÊÈË íîìïÍÎÌÏ", "eeeeEEEE iiiiIIII", "eeeeEEEE iiiiIIII", "eeeeEEEE_iiiiIIII"},
      {"óôõòöÓÔÕÒÖ úûùüÚÛÙÜ", "oooooOOOOO uuuuUUUU", "oooooOOOOO uuuuUUUU", "oooooOOOOO_uuuuUUUU"},
      {"ñÑ ýÿÝ Çç", "nN yyY Cc", "nN yyY Cc", "nN_yyY_Cc"},
      // symbols: kept by the plain folding, dropped by the others; '#' is in no list
      {"Rua São José, nº 10-A (fundos)", "Rua Sao Jose, nº 10-A (fundos)", "Rua Sao Jose n 10A fundos",
       "Rua_Sao_Jose_n_10A_fundos"},
      {"“Ação” • 50% ‰ #1", "“Acao” • 50% ‰ #1", "Acao  50  #1", "“Acao”_•_50_‰_#1"},
      {"Ø ß", "Ø ß", "Ø ß", "Ø_ß"},  // letters outside the tables stay
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RemoveAcentos(c.texto), c.acentos) << c.texto;
    EXPECT_EQ(RemoveAcentosEspeciais(c.texto), c.especiais) << c.texto;
    EXPECT_EQ(RemoveAcentosSublinhado(c.texto), c.sublinhado) << c.texto;
  }
}

TEST(FuncoesTexto, LimpaNomePessoa) {
  struct Case {
    const char* nome;
    const char* limpo;
  };
  // An empty result means that fewer than two words were found. PEDRO 2º passes because its blank
  // survives the removal of 2 and º, and that blank is still at the end of the result.
  const Case cases[] = {
      {"José da Silva", "Jose da Silva"},
      {"  MARIA  D'ÁVILA  ", "MARIA DAVILA"},  // trimmed; apostrophe dropped
      {"JOÃO E SILVA", "JOAO SILVA"},          // one-letter particle between blanks
      {"ANA B. C. SOUZA", "ANA SOUZA"},        // initials: the points go, then the letters
      {"PEDRO 2º", "PEDRO "},                  // digits and º dropped; two words were typed
      {"MADALENA", ""},                        // one word
      {"Ana-Maria", ""},                       // the hyphen is dropped: one word
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LimpaNomePessoa(c.nome), c.limpo) << c.nome;
}

TEST(FuncoesTexto, PaddingCutsAndMarkers) {
  EXPECT_EQ(CompletaTexto("12", "0", 5, true), "00012");
  EXPECT_EQ(CompletaTexto("12", "0", 5, false), "12000");
  EXPECT_EQ(CompletaTexto(" 12 ", "0", 5, true), "00012") << "the trimmed text is padded";
  EXPECT_EQ(CompletaTexto("123456", "0", 4, true), "1234") << "a longer text is cut";
  // The text has three characters but five bytes, so counting bytes would add no padding.
  EXPECT_EQ(CompletaTexto("ção", " ", 5, false), "ção  ") << "characters, not bytes";
  EXPECT_EQ(CompletaTexto("Conceição", "", 4, false), "Conc");

  struct Entre {
    const char* texto;
    const char* inicio;
    const char* fim;
    bool caixa;
    const char* parte;
  };
  const Entre entre[] = {
      {"<nome>Ana</nome>", "<nome>", "</nome>", true, "Ana"},
      {"<NOME>Ana</NOME>", "<nome>", "</nome>", true, "<NOME>Ana</NOME>"},  // case counts: both absent
      {"<NOME>Ana</NOME>", "<nome>", "</nome>", false, "Ana"},
      {"Ana</nome>", "<nome>", "</nome>", true, "Ana"},  // start absent: from the beginning
      {"<nome>Ana", "<nome>", "</nome>", true, "Ana"},   // end absent: to the end
      {"x:ção;y", "X:", ";", false, "ção"},
      {"a;b:c;d", ":", ";", true, "c"},  // the end marker after the start
  };
  for (const Entre& e : entre)
    EXPECT_EQ(ExtraiEntre(e.texto, e.inicio, e.fim, e.caixa), e.parte) << e.texto << " " << e.caixa;

  // The second argument is where the piece ends, counted from the right with 1 as the last
  // character; the third is its length. In 20240315 position 3 is the digit 3, so the two
  // characters ending there are 03. A position beyond the text gives an empty string.
  EXPECT_EQ(CopiaDireita("20240315", 1, 2), "15");
  EXPECT_EQ(CopiaDireita("20240315", 3, 2), "03");
  EXPECT_EQ(CopiaDireita("São Paulo", 6, 4), "São ");
  EXPECT_EQ(CopiaDireita("abc", 5, 2), "");

  EXPECT_EQ(ConcatenaBarra("Rua A", "10"), "Rua A | 10");
  EXPECT_EQ(ConcatenaBarra("  ", "10"), "10");
  EXPECT_EQ(PrimeiraPalavra("Maria da Silva"), "Maria");
  EXPECT_EQ(PrimeiraPalavra("Maria"), "Maria");
  EXPECT_EQ(SomenteNumeros("(11) 9.8765-4321 ²"), "11987654321");
  EXPECT_EQ(ApenasNumeros("529.982.247-25"), "52998224725");
  // Breaks are deleted rather than replaced, so the lines join without a blank.
  EXPECT_EQ(RemoveQuebraLinha(" linha 1\r\nlinha 2\n "), "linha 1linha 2");
}

TEST(FuncoesTexto, ExtraiCampoCEP) {
  const char* resposta = "CEP:01001-000|LOGRADOURO:Praça da Sé|BAIRRO:Sé|IBGE:3550308|";
  // The number picks the item: 1 CEP, 2 LOGRADOURO, 3 BAIRRO, 4 IBGE. The value runs from the
  // colon to the next bar, and items 2 and 3 are also upper-cased and stripped of accents.
  EXPECT_EQ(ExtraiCampoCEP(1, resposta), "01001-000");
  EXPECT_EQ(ExtraiCampoCEP(2, resposta), "PRACA DA SE");
  EXPECT_EQ(ExtraiCampoCEP(3, resposta), "SE");
  EXPECT_EQ(ExtraiCampoCEP(4, resposta), "3550308");
  EXPECT_EQ(ExtraiCampoCEP(4, "CEP:01001-000|IBGE:3550308"), "") << "an item with no bar after it";
  EXPECT_EQ(ExtraiCampoCEP(5, resposta), "");
  for (int tipo = 1; tipo <= 4; ++tipo) EXPECT_EQ(ExtraiCampoCEP(tipo, "erro:true"), "");
}

TEST(Utf8, CaseAndTrim) {
  // Case mapping goes letter for letter, so ß, usually capitalised as SS, stays. UpperCase further
  // down changes ASCII letters only, which leaves ç and ã small.
  EXPECT_EQ(AnsiUpperCase("ação ÿ ŝ ĳ ž straße"), "AÇÃO Ÿ Ŝ Ĳ Ž STRAßE");
  EXPECT_EQ(AnsiLowerCase("AÇÃO Ÿ Ž"), "ação ÿ ž");
  // Dotless i and dotted I pair with the ASCII letters: no case of their own here.
  EXPECT_EQ(AnsiUpperCase("ı İ"), "ı İ");
  EXPECT_EQ(AnsiLowerCase("ı İ"), "ı İ");
  EXPECT_EQ(UpperCase("ação"), "AçãO");
  EXPECT_EQ(Trim("\t ab c \r\n"), "ab c");
  EXPECT_EQ(QuotedStr("D'Ávila"), "'D''Ávila'");
}
