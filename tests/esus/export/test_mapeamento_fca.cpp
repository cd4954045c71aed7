// A food-consumption marker sheet's row turned into the food-consumption record: a
// plain sheet in the file's order, the age bands, the answer codes, the parent
// answers' gates, the meals, and the rows that leave the sheet out.
#include <gtest/gtest.h>

#include "esus/export/alimentar/u_mapeamento_fca.h"
#include "esus/export/apoio_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

using Colunas = ColunasTesteESUS;

// Sheet 77 of unit 12 on 15/03/2024, a girl born on 15/09/2022 (18 months typed),
// with card and CPF, breastfed yesterday.
Colunas SimplesFCA() {
  // DATA and DATANASCIMENTO serve the age sum, while the _ESUS pair, each one day later, supplies
  // the dates that are written. The typed 18 months matter: from the dates alone, 547 days /
  // 30.4375 gives 17 whole months.
  return {{"NFICHA", "77"},
          {"DATA", "2024-03-15"},
          {"DATA_ESUS", "2024-03-16"},
          {"NOME", "Júlia de Araújo"},
          {"DATANASCIMENTO", "2022-09-15"},
          {"DATANASCIMENTO_ESUS", "2022-09-16"},
          {"SEXO", "F"},
          {"NCARTAO", "700000000000077"},
          {"CPF", "123.456.789-09"},
          {"IDADE_MESES", "18"},
          {"FLG_LEITE_PEITO", "S"},
          {"MEDICO_CNS", "898001160347225"},
          {"CD_CBO", "223505"},
          {"INE", "0001234567"}};
}

// Changes are laid over a copy of the row, so the caller's base stays as it was. The text "<null>"
// in b removes the column, which is how a test tells a null column from a blank one (" ").
Colunas ComFCA(Colunas a, const Colunas& b) {
  for (const auto& [k, v] : b) {
    if (v == "<null>") a.erase(k);
    else a[k] = v;
  }
  // Only b is searched for "<null>". A mark sitting in a passes through as plain text and takes
  // effect when the result is used as b of an outer call.
  return a;
}

// HostNamespace lives in the process-wide settings, so it is set before each test and cleared
// after it; otherwise the value would carry over into tests of other suites.
struct MapeamentoFCA : ::testing::Test {
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  // Runs the whole path, from row to filled document to text, and returns what lies under the
  // transport element as a flat list of path=value entries in document order.
  static std::vector<std::string> Elementos(const Colunas& p, bool prefereCPF = false) {
    TDocumentoESUS doc(dadotransporte_FCA());
    // The three fixed values can be traced in the output: 1234567 is the cnes and the head of
    // uuidFicha, 12 is padded into its tail, and 3199999 is the codigoIbgeMunicipio.
    PreencheConsumoAlimentar(OpenTransportEnvelope(doc), LinhaTesteESUS(p), {1234567, 12, "3199999"}, prefereCPF);
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaConsumoAlimentarTransport");
  }
  // Stops short of the document: the age picks the band, and the band picks the questions,
  // returned as QUESTION=ANSWER texts. A failure here points to the question rules and not to the
  // writing.
  static std::vector<std::string> Perguntas(const Colunas& p) {
    const TLinhaAtendimentoESUS l = LinhaTesteESUS(p);
    const TLeitorAtendimentoESUS c{l};
    return PerguntasFCA(c, FaixaFCA(IdadeMesesFCA(c, l.Data("DATA"), l.Data("DATANASCIMENTO"))));
  }
};

// The whole list is compared, so a missing, extra or misplaced element fails. The dates are
// midnight UTC of the _ESUS columns: 1710547200000 is 2024-03-16 and 1663286400000 is 2022-09-16.
// The name loses its accents, the INE keeps its leading zeros, the card is written although a CPF
// is present, and the absent ESUS_LOCAL gives place 1.
TEST_F(MapeamentoFCA, APlainSheetInTheFilesOrder) {
  EXPECT_EQ(Elementos(SimplesFCA()),
            (std::vector<std::string>{
                "headerTransport/profissionalCNS=898001160347225",
                "headerTransport/cboCodigo_2002=223505",
                "headerTransport/cnes=1234567",
                "headerTransport/ine=0001234567",
                "headerTransport/dataAtendimento=1710547200000",
                "headerTransport/codigoIbgeMunicipio=3199999",
                "cnsCidadao=700000000000077",
                "identificacaoUsuario=Julia de Araujo",
                "dataNascimento=1663286400000",
                "sexo=1",
                "localAtendimento=1",
                "perguntasQuestionarioCriancasDeSeisVinteTresMeses/pergunta=A_CRIANCA_ONTEM_TOMOU_LEITE_PEITO",
                "perguntasQuestionarioCriancasDeSeisVinteTresMeses/respostaUnicaEscolha=SIM",
                "uuidFicha=1234567-0000000077-FDCA-0000-0000-0000000012",
                "tpCdsOrigem=3",
            }));
  // One word: no name; neither document: no element; the CPF preferred; a place.
  const std::vector<std::string> e = Elementos(ComFCA(
      SimplesFCA(),
      {{"NOME", "MADALENA"}, {"NCARTAO", " "}, {"CPF", ".   .   -"}, {"ESUS_LOCAL", "4"}, {"SEXO", "M"}, {"INE", " "}}));
  // A one-word name still has its identificacaoUsuario element looked for, unlike the blank
  // documents and INE, which must leave no element behind.
  for (const char* t : {"identificacaoUsuario=", "localAtendimento=4", "sexo=0"}) EXPECT_TRUE(TemElementoESUS(e, t)) << t;
  // A CPF holding only its mask, ".   .   -", has no digits and counts as not filled in, just like
  // the blank card.
  for (const char* t : {"cnsCidadao", "cpfCidadao", "headerTransport/ine"}) EXPECT_FALSE(TemElementoESUS(e, t)) << t;
  // The mask is stripped on the way out: 123.456.789-09 is written as 12345678909.
  EXPECT_TRUE(TemElementoESUS(Elementos(SimplesFCA(), true), "cpfCidadao=12345678909"));
  // Preferring the CPF is a preference and not a demand: with no digits in it, the card is written
  // instead.
  EXPECT_TRUE(TemElementoESUS(Elementos(ComFCA(SimplesFCA(), {{"CPF", ".   .   -"}}), true), "cnsCidadao=700000000000077"));
}

// The typed age, else whole months of 30.4375 days between the dates.
TEST_F(MapeamentoFCA, TheAgeBands) {
  // Both steps are checked for each row, the months and then the band they fall in, so a wrong
  // band can be told from a wrong age.
  struct Caso {
    const char *idade, *nascimento;
    int64_t meses;
    TFaixaFCA faixa;
  };
  // The bands meet at 6 and 24 months, so both sides of each edge are here. In the first five rows
  // the typed age wins over the birth date, even when it is negative. A blank or null age falls
  // back to the dates: 182 / 30.4375 = 5.98 gives 5, 183 / 30.4375 = 6.01 gives 6, and 731 /
  // 30.4375 = 24.02 gives 24. With no birth date either, the age is 0 and the lowest band applies.
  const Caso casos[] = {
      {"5", "2022-09-15", 5, TFaixaFCA::Menos6},      {"6", "2022-09-15", 6, TFaixaFCA::De6a23},
      {"23", "2022-09-15", 23, TFaixaFCA::De6a23},    {"24", "2022-09-15", 24, TFaixaFCA::Mais2},
      {"-2", "2022-09-15", -2, TFaixaFCA::Menos6},    {" ", "2023-09-15", 5, TFaixaFCA::Menos6},  // 182 days
      {"<null>", "2023-09-14", 6, TFaixaFCA::De6a23},                                             // 183 days
      {"<null>", "2022-03-15", 24, TFaixaFCA::Mais2}, {"<null>", "<null>", 0, TFaixaFCA::Menos6},
  };
  for (const Caso& k : casos) {
    const Colunas p = ComFCA(SimplesFCA(), {{"IDADE_MESES", k.idade}, {"DATANASCIMENTO", k.nascimento}});
    const TLinhaAtendimentoESUS l = LinhaTesteESUS(p);
    const TLeitorAtendimentoESUS c{l};
    const int64_t meses = IdadeMesesFCA(c, l.Data("DATA"), l.Data("DATANASCIMENTO"));
    EXPECT_EQ(meses, k.meses) << k.idade << " " << k.nascimento;
    EXPECT_EQ(FaixaFCA(meses), k.faixa) << k.idade << " " << k.nascimento;
  }
  // Only the band's list is written.
  const std::vector<std::string> menos6 = Elementos(ComFCA(SimplesFCA(), {{"IDADE_MESES", "5"}}));
  // The same FLG_LEITE_PEITO column is worded differently by band: LEITE_DO_PEITO here,
  // LEITE_PEITO in the middle band.
  EXPECT_TRUE(TemElementoESUS(menos6,
                              "perguntasQuestionarioCriancasMenoresSeisMeses/pergunta="
                              "A_CRIANCA_ONTEM_TOMOU_LEITE_DO_PEITO"));
  // This prefix is the start of the middle band's list name, CriancasDeSeisVinteTresMeses; the
  // list expected here starts with CriancasMenores and does not match it.
  for (const std::string& e : menos6) EXPECT_FALSE(e.starts_with("perguntasQuestionarioCriancasDe")) << e;
}

// The converters share one signature, so a single table can drive them all through a function
// pointer.
TEST_F(MapeamentoFCA, TheAnswerCodes) {
  struct Caso {
    std::string (*f)(std::string_view);
    const char *valor, *codigo;
  };
  // Empty text gives an empty code, meaning no answer, whereas a character outside the converter's
  // own letters gives NAO_SABE. The letters belong to their converter: 'N' is NAO for a yes/no
  // question but PASSADA_NA_PENEIRA for the form of the food.
  const Caso casos[] = {
      {RespostaSimNaoFCA, "S", "SIM"},
      {RespostaSimNaoFCA, "N", "NAO"},
      {RespostaSimNaoFCA, "X", "NAO_SABE"},
      {RespostaSimNaoFCA, " ", "NAO_SABE"},
      {RespostaSimNaoFCA, "", ""},
      {RespostaVezesFCA, "1", "UMA_VEZ"},
      {RespostaVezesFCA, "2", "DUAS_VEZES"},
      {RespostaVezesFCA, "3", "TRES_VEZES_OU_MAIS"},
      {RespostaVezesFCA, "X", "NAO_SABE"},
      {RespostaVezesFCA, "", ""},
      {RespostaFormaFCA, "P", "EM_PEDACOS"},
      {RespostaFormaFCA, "A", "AMASSADA"},
      {RespostaFormaFCA, "N", "PASSADA_NA_PENEIRA"},
      {RespostaFormaFCA, "L", "LIQUIDIFICADA"},
      {RespostaFormaFCA, "C", "SO_O_CALDO"},
      {RespostaFormaFCA, "X", "NAO_SABE"},
      {RespostaFormaFCA, "", ""},
  };
  // The quotes in the message let a failing blank be told from a failing empty text.
  for (const Caso& k : casos) EXPECT_EQ(k.f(k.valor), k.codigo) << "'" << k.valor << "'";
  // A null column asks nothing; a blank character does not know.
  EXPECT_EQ(Perguntas(ComFCA(SimplesFCA(), {{"FLG_LEITE_PEITO", "<null>"}, {"FLG_MINGAU", " "}, {"FLG_CARNE", "X"}})),
            (std::vector<std::string>{"MINGAU_COM_LEITE=NAO_SABE", "CARNE=NAO_SABE"}));
}

// Items 3, 5 and 6 of the middle band only behind the parent's 'S'.
TEST_F(MapeamentoFCA, TheParentAnswersGates) {
  // The quantities and the form stay filled in throughout, so only the parent's answer can decide
  // whether they appear. The breastfeeding question is removed to keep the expected lists short.
  const Colunas base = {{"FLG_LEITE_PEITO", "<null>"}, {"FLG_FRUTA_QTD", "2"}, {"FLG_SAL_QTD", "3"}, {"FLG_SAL_FORMA", "N"}};
  // Both 'N' and an unknown 'X' close the gate: the parent's own answer is given, and the 2, the 3
  // and the form are dropped.
  EXPECT_EQ(Perguntas(ComFCA(SimplesFCA(), ComFCA(base, {{"FLG_FRUTA", "N"}, {"FLG_SAL", "X"}}))),
            (std::vector<std::string>{"ONTEM_A_CRIANCA_COMEU_FRUTA_INTEIRA_PEDACO_AMASSADO=NAO",
                                      "ONTEM_A_CRIANCA_COMEU_COMIDA_DE_SAL=NAO_SABE"}));
  // With both parents at 'S', each follow-up comes right after its parent: 2 becomes DUAS_VEZES, 3
  // becomes TRES_VEZES_OU_MAIS and 'N' becomes PASSADA_NA_PENEIRA.
  EXPECT_EQ(Perguntas(ComFCA(SimplesFCA(), ComFCA(base, {{"FLG_FRUTA", "S"}, {"FLG_SAL", "S"}}))),
            (std::vector<std::string>{"ONTEM_A_CRIANCA_COMEU_FRUTA_INTEIRA_PEDACO_AMASSADO=SIM",
                                      "SE_SIM_QUANTAS_VEZES=DUAS_VEZES", "ONTEM_A_CRIANCA_COMEU_COMIDA_DE_SAL=SIM",
                                      "SE_COMEU_COMIDA_DE_SAL_QUANTAS_VEZES=TRES_VEZES_OU_MAIS",
                                      "SE_SIM_ESSA_COMIDA_FOI_OFERECIDA=PASSADA_NA_PENEIRA"}));
  // The parent unanswered: the quantity is not asked.
  EXPECT_TRUE(
      Perguntas(ComFCA(SimplesFCA(), ComFCA(base, {{"FLG_SAL_QTD", "<null>"}, {"FLG_SAL_FORMA", "<null>"}}))).empty());
}

// The meals: only marked ones, in their order; none leaves the question out.
TEST_F(MapeamentoFCA, TheMeals) {
  // 30 months selects the oldest band, which does not ask about breastfeeding: FLG_LEITE_PEITO is
  // 'S' and yet yields no question below.
  const Colunas mais2 = {{"IDADE_MESES", "30"}, {"FLG_LEITE_PEITO", "S"}, {"FLG_FEIJAO", "S"}, {"FLG_REFEICAO_TV", "N"}};
  // Dinner is listed before breakfast in the row to show that the answer follows the
  // questionnaire's order of meals. Lunch at 'N' is left out of the answer, not written as a no.
  EXPECT_EQ(
      Perguntas(ComFCA(SimplesFCA(), ComFCA(mais2, {{"FLG_JANTAR", "S"}, {"FLG_CAFE_MANHA", "S"}, {"FLG_ALMOCO", "N"}}))),
      (std::vector<std::string>{
          "VOCE_TEM_COSTUME_DE_REALIZAR_AS_REFEICOES_ASSISTINDO_TV_MEXENDO_NO_COMPUTADOR_E_OU_CELULAR=NAO",
          "QUAIS_REFEICOES_VOCE_FAZ_AO_LONGO_DO_DIA=CAFE_DA_MANHA,JANTAR", "FEIJAO=SIM"}));
  // The only meal column present is 'N', so neither the question nor the meal's name may appear in
  // the document.
  const std::vector<std::string> nenhuma = Elementos(ComFCA(SimplesFCA(), ComFCA(mais2, {{"FLG_ALMOCO", "N"}})));
  for (const std::string& e : nenhuma) {
    EXPECT_EQ(e.find("QUAIS_REFEICOES"), std::string::npos) << e;
    EXPECT_EQ(e.find("ALMOCO"), std::string::npos) << e;
  }
  // Written as one item with a multiple answer per meal.
  const std::vector<std::string> duas =
      Elementos(ComFCA(SimplesFCA(), ComFCA(mais2, {{"FLG_CEIA", "S"}, {"FLG_ALMOCO", "S"}})));
  const std::string k = "perguntasQuestionarioCriancasComMaisDoisAnos/";
  std::vector<std::string> itens;
  // Keeps this band's entries and cuts the list's name off, leaving the bare pergunta and resposta
  // lines in document order.
  for (const std::string& e : duas)
    if (e.starts_with(k)) itens.push_back(e.substr(k.size()));
  // The meals that Perguntas shows joined by a comma become separate respostaMultiplaEscolha
  // elements under one pergunta; the other questions use respostaUnicaEscolha.
  EXPECT_EQ(itens, (std::vector<std::string>{
                       "pergunta=VOCE_TEM_COSTUME_DE_REALIZAR_AS_REFEICOES_ASSISTINDO_TV_MEXENDO_NO_COMPUTADOR_E_OU_CELULAR",
                       "respostaUnicaEscolha=NAO", "pergunta=QUAIS_REFEICOES_VOCE_FAZ_AO_LONGO_DO_DIA",
                       "respostaMultiplaEscolha=ALMOCO", "respostaMultiplaEscolha=CEIA", "pergunta=FEIJAO",
                       "respostaUnicaEscolha=SIM"}));
}

// What cannot be converted leaves the sheet out, with nothing written.
TEST_F(MapeamentoFCA, RowsThatLeaveTheSheetOut) {
  struct Caso {
    const char* nome;
    Colunas mudadas;
    const char* mensagem;
  };
  // The null dates are the _ESUS ones, so the other pair being filled in does not save the sheet.
  // "1a" shows that a number followed by a letter is refused whole and not read as 1.
  const Caso casos[] = {
      {"no birth date", {{"DATANASCIMENTO_ESUS", "<null>"}}, "sem data de nascimento"},
      {"no date", {{"DATA_ESUS", "<null>"}}, "sem data do atendimento"},
      {"a place that is no number", {{"ESUS_LOCAL", "X"}}, "ESUS_LOCAL não é um número: 'X'"},
      {"an age that is no number", {{"IDADE_MESES", "1a"}}, "IDADE_MESES não é um número: '1a'"},
  };
  for (const Caso& k : casos) {
    TDocumentoESUS doc(dadotransporte_FCA());
    // The envelope is opened outside the try block so that its list can still be counted after the
    // exception.
    TNoESUS env = OpenTransportEnvelope(doc);
    try {
      PreencheConsumoAlimentar(env, LinhaTesteESUS(ComFCA(SimplesFCA(), k.mudadas)), {1234567, 12, "3199999"}, false);
      // Reached only when nothing was thrown, so a sheet that is wrongly accepted fails the test
      // instead of passing unnoticed.
      ADD_FAILURE() << k.nome << ": written";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), k.mensagem) << k.nome;
    }
    // A count of zero shows that the failure left no half-filled sheet in the envelope.
    EXPECT_EQ(env.Lista("fichaConsumoAlimentar").Count(), 0) << k.nome;
  }
}

}  // namespace
}  // namespace vel::esus
