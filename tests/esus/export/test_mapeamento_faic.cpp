// An encounter sheet's row turned into the complete individual attendance record:
// one table of sheets through both layouts where they differ, a plain sheet in the
// file's order, the edge cases as a table, the instants in two time zones, the
// medicines' and referrals' place, and the rows that leave the sheet out.
#include <gtest/gtest.h>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/atendimento_individual/u_mapeamento_fai.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

using Colunas = ColunasTesteESUS;

// A plain sheet: a woman with card and CPF, booked at 09:30 of 10/05/2024.
Colunas SimplesFAIC() {
  // DATA and DATA_ESUS are one day apart on purpose. The attendance's instants come from DATA with
  // HORA, while the header's date comes out as 11/05/2024, so a mix-up of the two columns shows in
  // the expected numbers. Tests copy this map and overwrite single columns, so a changed value
  // here moves the expectations of nearly all of them.
  return {{"NFICHA", "2350"},
          {"NMATRICULA", "4521"},
          {"DATA", "2024-05-10"},
          {"DATA_ESUS", "2024-05-11"},
          {"HORA", "09:30"},
          {"DATANASCIMENTO_ESUS", "1985-07-21"},
          {"SEXO", "F"},
          {"NCARTAO", "700000000004521"},
          {"CPF", "123.456.789-09"},
          {"MEDICO_CNS", "796030824628194"},
          {"CD_CBO", "225142"},
          {"INE", "0001234567"},
          {"ESUS_LOCAL", "1"},
          {"FLG_TIPO_ORIGEM", "A"}};
}

// The zone member is built before SetUp and destroyed after TearDown, so a test's whole body runs
// under São Paulo's zone unless it builds another FusoHorarioTeste inside.
struct MapeamentoFAIC : ::testing::Test {
  FusoHorarioTeste fuso{"America/Sao_Paulo"};
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  // The settings belong to the process and outlive the test, so the namespace is emptied again for
  // the tests that run afterwards.
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  // Builds a whole document from one row and flattens it to "path=value" texts in file order. The
  // parameter itens is handed on to the mapping, which calls it to write further lists into the
  // attendance item.
  static std::vector<std::string> Elementos(const Colunas& p, TLeiauteFAI l = TLeiauteFAI::Completo, bool prefereCPF = false,
                                            const std::function<void(TNoESUS)>& itens = {}) {
    // The transport format and the layout passed to the mapping below must be the same choice, so
    // both derive from l.
    TDocumentoESUS doc(l == TLeiauteFAI::Completo ? dadotransporte_FAIC() : dadotransporte_FAI());
    // The three values in braces reappear in the output: 2765440 as the cnes and the start of
    // uuidFicha, 2 as its zero-padded end, and 3199999 as codigoIbgeMunicipio. An Exception thrown
    // here leaves the helper, which is what the test of the refused rows waits for.
    PreencheAtendimentoIndividual(OpenTransportEnvelope(doc), LinhaTesteESUS(p), {2765440, 2, "3199999"}, prefereCPF, {}, l,
                                  itens);
    // Each row that gets this far is also checked against the format's structure, so a case can
    // fail here although the elements it looks for are right. It is an EXPECT because gtest's
    // ASSERT macros need a function returning void.
    EXPECT_EQ(FaltasEstruturaESUS(doc.Formato(), doc.Texto()), std::vector<std::string>{});
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaAtendimentoIndividualMasterTransport");
  }
  // The attendance item's elements, without their path's first part.
  static std::vector<std::string> Item(const Colunas& p, TLeiauteFAI l = TLeiauteFAI::Completo, bool prefereCPF = false) {
    std::vector<std::string> r;
    // The prefix "atendimentosIndividuais/" has 24 characters, the number cut off below; the two
    // must change together. Header elements, tpCdsOrigem and uuidFicha do not pass the filter.
    for (const std::string& e : Elementos(p, l, prefereCPF))
      if (e.starts_with("atendimentosIndividuais/")) r.push_back(e.substr(24));
    return r;
  }
};

TEST_F(MapeamentoFAIC, APlainSheetInTheFilesOrder) {
  // The vectors are compared whole, so an extra, missing or moved element fails. Record 4521 comes
  // out as 1004521, and 1715344200000 is 12:30 UTC, which is 09:30 in São Paulo. The CPF is absent
  // because the card is preferred by default, and condutas=9 appears although the sheet ticks no
  // conduct.
  EXPECT_EQ(Elementos(SimplesFAIC()),
            (std::vector<std::string>{"headerTransport/lotacaoFormPrincipal/profissionalCNS=796030824628194",
                                      "headerTransport/lotacaoFormPrincipal/cboCodigo_2002=225142",
                                      "headerTransport/lotacaoFormPrincipal/cnes=2765440",
                                      "headerTransport/lotacaoFormPrincipal/ine=0001234567",
                                      "headerTransport/dataAtendimento=1715385600000",
                                      "headerTransport/codigoIbgeMunicipio=3199999",
                                      "atendimentosIndividuais/numeroProntuario=1004521",
                                      "atendimentosIndividuais/cnsCidadao=700000000004521",
                                      "atendimentosIndividuais/dataNascimento=490752000000",
                                      "atendimentosIndividuais/localDeAtendimento=1",
                                      "atendimentosIndividuais/sexo=1",
                                      "atendimentosIndividuais/turno=1",
                                      "atendimentosIndividuais/tipoAtendimento=2",
                                      "atendimentosIndividuais/condutas=9",
                                      "atendimentosIndividuais/dataHoraInicialAtendimento=1715344200000",
                                      "atendimentosIndividuais/dataHoraFinalAtendimento=1715344200000",
                                      "atendimentosIndividuais/tipoParticipacaoCidadao=2",
                                      "atendimentosIndividuais/tipoParticipacaoProfissionalConvidado=2",
                                      "tpCdsOrigem=3",
                                      "uuidFicha=2765440-0000002350-FDAI-0000-0000-0000000002"}));
}

// The same sheets through both layouts: what each writes of what differs.
TEST_F(MapeamentoFAIC, WhereTheTwoLayoutsDiffer) {
  // Local to this test and unrelated to the struct of the same name further down. An empty list is
  // an expectation too: that layout must write none of the elements of interest.
  struct CasoFAIC {
    const char* nome;
    Colunas colunas;
    std::vector<std::string> simplificado, completo;  // the item's elements of interest
  };
  // Both layouts read the complement's own last menstruation and write the day after.
  const CasoFAIC casos[] = {
      {"sexually transmitted infection", {{"FLG_PROB_DST", "S"}}, {}, {"problemaCondicaoAvaliada/ciaps=ABP020"}},
      {"beriberi", {{"FLG_PROB_BERIBERI", "S"}}, {"problemaCondicaoAvaliada/ciaps=ABP008"}, {}},
      {"malnutrition and beriberi",
       {{"FLG_PROB_DESNUTRICAO", "S"}, {"FLG_PROB_BERIBERI", "S"}},
       {"problemaCondicaoAvaliada/ciaps=ABP008"},
       {"problemaCondicaoAvaliada/ciaps=ABP008"}},
      {"support conduct", {{"FLG_COND_AGE_NASF", "S"}}, {"condutas=14"}, {"condutas=3"}},
      {"support given",
       {{"ESUS_NASF_DIAGNOST", "S"}, {"ESUS_NASF_PRES_TER", " S "}},
       {"emultis=1", "emultis=3"},
       {"nasfs=1", "nasfs=3"}},
      {"last menstruation", {{"ESUS_DUM", "2024-01-01"}}, {"dumDaGestante=1704153600000"}, {"dumDaGestante=1704153600000"}},
  };
  // Whatever does not begin with one of these prefixes is ignored by the comparison. A new case
  // about another element needs its prefix here, or the difference would go unseen.
  const auto interesse = [](const std::string& e) {
    return e.starts_with("problema") || e.starts_with("condutas") || e.starts_with("nasfs") || e.starts_with("emultis") ||
           e.starts_with("dum");
  };
  for (const CasoFAIC& k : casos) {
    // A fresh copy for each case keeps one case's columns from leaking into the next.
    Colunas p = SimplesFAIC();
    for (const auto& [col, v] : k.colunas) p[col] = v;
    for (TLeiauteFAI l : {TLeiauteFAI::Simplificado, TLeiauteFAI::Completo}) {
      std::vector<std::string> r;
      // The default conduct 9 is dropped because it would otherwise turn up in cases that are not
      // about conducts, such as the beriberi one.
      for (const std::string& e : Item(p, l))
        if (interesse(e) && e != "condutas=9") r.push_back(e);
      // Order and repetition count as well: malnutrition with beriberi must give ABP008 once in
      // the simplified layout, not twice.
      EXPECT_EQ(r, l == TLeiauteFAI::Completo ? k.completo : k.simplificado)
          << k.nome << (l == TLeiauteFAI::Completo ? " (complete)" : " (simplified)");
    }
  }
  // Participation: only the complete layout.
  EXPECT_FALSE(TemElementoESUS(Item(SimplesFAIC(), TLeiauteFAI::Simplificado), "tipoParticipacaoCidadao"));
  // Item uses the complete layout by default. The check above gives the path without a value, so
  // any value there would fail it.
  EXPECT_TRUE(TemElementoESUS(Item(SimplesFAIC()), "tipoParticipacaoProfissionalConvidado=2"));
}

// An entry is "path=value", or a bare path that matches any value. The form "cpfCidadao=" asks for
// the element to be present and empty. The name is not just a label: its beginning decides which
// document is preferred.
struct CasoFAIC {
  const char* nome;
  Colunas colunas;
  std::vector<std::string> tem, naoTem;
};

TEST_F(MapeamentoFAIC, EdgeCasesAsATable) {
  // The shifts change at 06:00, 12:00 and 19:00, each tested at the minute before or at the bound.
  // A weight of 3450 is taken as grams and becomes 3.45, while 72.4 stays as it is. A height of
  // 1.68 becomes 168; 25 and 250 are kept, 12 and 300 left out. A repeated CIAP or CID is written
  // once, and K86 gives ABP005 even with its flag at N.
  const CasoFAIC casos[] = {
      {"05:59", {{"HORA", "05:59"}}, {"turno=3"}, {}},
      {"06:00", {{"HORA", "06:00"}}, {"turno=1"}, {}},
      {"11:59", {{"HORA", "11:59"}}, {"turno=1"}, {}},
      {"12:00", {{"HORA", "12:00"}}, {"turno=2"}, {}},
      {"18:59", {{"HORA", "18:59"}}, {"turno=2"}, {}},
      {"19:00", {{"HORA", "19:00"}}, {"turno=3"}, {}},
      {"scheduled", {{"FLG_TIPO_ORIGEM", "P"}}, {"tipoAtendimento=1"}, {}},
      {"initial listening", {{"FLG_TIPO_ORIGEM", "E"}}, {"tipoAtendimento=4"}, {}},
      {"urgency", {{"FLG_TIPO_ORIGEM", "U"}}, {"tipoAtendimento=6"}, {}},
      {"same-day", {{"FLG_TIPO_ORIGEM", "C"}}, {"tipoAtendimento=5"}, {}},
      {"no kind", {{"FLG_TIPO_ORIGEM", ""}}, {"tipoAtendimento=5"}, {}},
      {"man", {{"SEXO", "M"}}, {"sexo=0"}, {}},
      {"woman", {{"SEXO", "F"}}, {"sexo=1"}, {}},
      {"unknown sex", {{"SEXO", ""}}, {"sexo=4"}, {}},
      {"3450 g", {{"PESO", "3450"}}, {"pesoAcompanhamentoNutricional=3.45"}, {}},
      {"1000 g", {{"PESO", "1000"}}, {"pesoAcompanhamentoNutricional=1"}, {}},
      {"72.4 kg", {{"PESO", "72.4"}}, {"pesoAcompanhamentoNutricional=72.4"}, {}},
      {"no weight", {{"PESO", "0"}}, {}, {"pesoAcompanhamentoNutricional"}},
      {"1.68 m", {{"ESTATURA", "1.68"}}, {"alturaAcompanhamentoNutricional=168"}, {}},
      {"12", {{"ESTATURA", "12"}}, {}, {"alturaAcompanhamentoNutricional"}},
      {"300", {{"ESTATURA", "300"}}, {}, {"alturaAcompanhamentoNutricional"}},
      {"25", {{"ESTATURA", "25"}}, {"alturaAcompanhamentoNutricional=25"}, {}},
      {"250", {{"ESTATURA", "250"}}, {"alturaAcompanhamentoNutricional=250"}, {}},
      {"no problem at all", {}, {}, {"problemaCondicaoAvaliada"}},
      {"K86 with the flag N",
       {{"CD_CIAP1", "8"}, {"CD_SIA1", "K86"}, {"FLG_PROB_HIPERTENSAO", "N"}},
       {"problemaCondicaoAvaliada/ciaps=ABP005"},
       {"problemaCondicaoAvaliada/outroCiap1"}},
      {"K87", {{"CD_CIAP1", "9"}, {"CD_SIA1", "K87"}}, {"problemaCondicaoAvaliada/outroCiap1=K87"}, {}},
      {"equal CIAP keys",
       {{"CD_CIAP1", "9"}, {"CD_SIA1", "K87"}, {"CD_CIAP2", "9"}, {"CD_SIA2", "K87"}},
       {"problemaCondicaoAvaliada/outroCiap1=K87"},
       {"problemaCondicaoAvaliada/outroCiap2"}},
      {"equal CIDs",
       {{"CD_CID", "A09.9"}, {"CD_CID2", "A09.9"}},
       {"problemaCondicaoAvaliada/cid10=A099"},
       {"problemaCondicaoAvaliada/cid10_2"}},
      {"conduct default", {}, {"condutas=9"}, {}},
      {"discharge alone", {{"FLG_COND_ALTA", "S"}}, {"condutas=9"}, {}},
      {"born before 1970", {{"DATANASCIMENTO_ESUS", "1969-12-31"}}, {"dataNascimento=-86400000"}, {}},
      {"card preferred, none", {{"NCARTAO", " "}, {"CPF", ""}}, {"cpfCidadao="}, {"cnsCidadao"}},
      {"CPF preferred, empty mask", {{"CPF", ".   .   -"}}, {"cnsCidadao=700000000004521"}, {"cpfCidadao"}},
      {"CPF preferred", {}, {"cpfCidadao=12345678909"}, {"cnsCidadao"}},
      {"pregnant woman",
       {{"ESUS_DUM", "2024-01-01"}, {"ESUS_SEM_GESTACAO", "18"}, {"QTD_GEST_PREV", "2"}},
       {"dumDaGestante=1704153600000", "idadeGestacional=18", "stGravidezPlanejada=false", "nuGestasPrevias=2"},
       {"nuPartos"}},
  };
  for (const CasoFAIC& k : casos) {
    Colunas p = SimplesFAIC();
    for (const auto& [col, v] : k.colunas) p[col] = v;
    // Renaming a case can change its input: only names beginning with "CPF preferred" pass true,
    // and the cases that expect cpfCidadao=12345678909 or the fallback to the card depend on it.
    const bool cpf = std::string_view(k.nome).starts_with("CPF preferred");
    const std::vector<std::string> e = Item(p, TLeiauteFAI::Completo, cpf);
    for (const std::string& s : k.tem) EXPECT_TRUE(TemElementoESUS(e, s)) << k.nome << ": " << s;
    for (const std::string& s : k.naoTem) EXPECT_FALSE(TemElementoESUS(e, s)) << k.nome << ": " << s;
  }
}

// 10/05/2024 at 09:30: the instant where the attendance happened (São Paulo's
// clock), the dates the day after at 00:00 UTC, under either process zone.
TEST_F(MapeamentoFAIC, TheInstantsUnderTwoProcessZones) {
  // Both zones expect the same number. Had the process's zone been used, 09:30 would give
  // 1715333400000 under UTC and 1715347800000 under Manaus, so either mistake is caught.
  const std::pair<const char*, int64_t> fusos[] = {{"UTC", 1715344200000}, {"America/Manaus", 1715344200000}};
  for (auto [tz, instante] : fusos) {
    // Must stand before Elementos, since the mapping has to run under this zone. It is destroyed
    // at the end of each pass, before the next zone is set.
    FusoHorarioTeste f(tz);
    const std::vector<std::string> e = Elementos(SimplesFAIC());
    EXPECT_TRUE(TemElementoESUS(e, "atendimentosIndividuais/dataHoraInicialAtendimento=" + std::to_string(instante))) << tz;
    EXPECT_TRUE(TemElementoESUS(e, "atendimentosIndividuais/dataHoraFinalAtendimento=" + std::to_string(instante))) << tz;
    EXPECT_TRUE(TemElementoESUS(e, "headerTransport/dataAtendimento=1715385600000")) << tz;
  }
}

// The medicines and referrals come after the instants, before the participation.
TEST_F(MapeamentoFAIC, TheItemsPlace) {
  // The callback writes one entry into each list, with a single field, enough to see where the
  // mapping calls it.
  const std::vector<std::string> e = Elementos(SimplesFAIC(), TLeiauteFAI::Completo, false, [](TNoESUS a) {
    a.Lista("medicamentos").Add().SetTexto("codigoCatmat", "BR0267530");
    a.Lista("encaminhamentos").Add().SetInt64("especialidade", 49);
  });
  const auto i = std::find(e.begin(), e.end(), "atendimentosIndividuais/dataHoraFinalAtendimento=1715344200000");
  // An ASSERT, because the range below starts after i and would be undefined if the element were
  // not found.
  ASSERT_NE(i, e.end());
  // Three elements are taken. If the callback wrote nothing, the participation, tpCdsOrigem and
  // uuidFicha would still follow, so the comparison would fail without reading past the end.
  EXPECT_EQ(std::vector<std::string>(i + 1, i + 4),
            (std::vector<std::string>{"atendimentosIndividuais/medicamentos/codigoCatmat=BR0267530",
                                      "atendimentosIndividuais/encaminhamentos/especialidade=49",
                                      "atendimentosIndividuais/tipoParticipacaoCidadao=2"}));
}

// An hour, place, gestational age or home-care modality that is not a whole
// number, or no birth date: the sheet is left out.
TEST_F(MapeamentoFAIC, RowsThatLeaveTheSheetOut) {
  // Values such as "18s" show that a number followed by other text is refused as a whole, not read
  // up to the first letter.
  const std::pair<const char*, const char*> casos[] = {{"HORA", "x9:30"},
                                                       {"HORA", ""},
                                                       {"ESUS_LOCAL", "um"},
                                                       {"ESUS_SEM_GESTACAO", "18s"},
                                                       {"ESUS_MODALIDADE_AD", "A1"},
                                                       {"DATANASCIMENTO_ESUS", ""}};
  for (auto [col, v] : casos) {
    Colunas p = SimplesFAIC();
    // Gives the gestational age a last menstruation beside it, as in the pregnant woman's case.
    // The column under test is set afterwards, so it has the last word.
    p["ESUS_DUM"] = "2024-01-02";
    p[col] = v;
    // The plain sheet maps without an exception in the tests above, so the changed column is what
    // causes it. An exception of an unrelated type would fail the check.
    EXPECT_THROW(Elementos(p), Exception) << col << "=" << v;
  }
}

}  // namespace
}  // namespace vel::esus
