// A vaccination sheet's row and its vaccines turned into the vaccination record:
// the cleaners, a plain sheet in the file's order, the vaccine rules as one table,
// the sheet's instants in the server's zone, and the rows that leave it out.
#include <gtest/gtest.h>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/vacinacao/u_mapeamento_fv.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

using Colunas = ColunasTesteESUS;

// Both cleaners upper-case the text, keep '-', '/' and '.', and drop commas, underscores and
// blanks at the ends. They differ on inner blanks: the lot loses them, "ab x-12" giving "ABX-12",
// while the manufacturer keeps them. An accented letter is dropped and not replaced by its plain
// one, so "Imunobiológicos" loses its "ó" altogether.
TEST(LimpezaFV, LotAndManufacturer) {
  const std::tuple<const char*, const char*, const char*> casos[] = {
      {"ab x-12", "ABX-12", "AB X-12"},
      {" 21,0_3b ", "2103B", "2103B"},
      {"fiocruz/bio-manguinhos 2.0", "FIOCRUZ/BIO-MANGUINHOS2.0", "FIOCRUZ/BIO-MANGUINHOS 2.0"},
      {"Imunobiológicos", "IMUNOBIOLGICOS", "IMUNOBIOLGICOS"},
      {"", "", ""},
  };
  for (const auto& [texto, lote, fabricante] : casos) {
    EXPECT_EQ(LimpaTextoLote(texto), lote) << texto;
    EXPECT_EQ(LimpaTextoFabricante(texto), fabricante) << texto;
  }
}

// Sheet 345 of unit 12 at 10:30 of 15/03/2024: patient 345, a pregnant traveller
// with her card, two vaccines.
Colunas SimplesFV() {
  // DATA is the sheet's own day and gives the start and end instants with HORA; DATA_ESUS is the
  // day after and gives the header's dataAtendimento. The blank at the end of MEDICO_CNS is
  // deliberate input: the expected profissionalCNS still carries it. ESUS_LOCAL and CPF are left
  // out, so the plain sheet also shows the default place 1 and the card as the only document.
  return {{"NFICHA", "345"},
          {"NMATRICULA", "345"},
          {"DATA", "2024-03-15"},
          {"DATA_ESUS", "2024-03-16"},
          {"HORA", "10:30:00"},
          {"DATANASCIMENTO_ESUS", "1990-01-02"},
          {"SEXO", "F"},
          {"NCARTAO", "700000000000345"},
          {"ESUS_PAC_ESPECIAL", "S"},
          {"ESUS_PAC_GESTANTE", "S"},
          {"FLG_VD_PUERPERA", "N"},
          {"FLG_PROB_HANSENISASE", "N"},
          {"MEDICO_CNS", "898001160347225 "},
          {"CD_CBO", "223505"},
          {"INE", "0001234567"}};
}

// 86 from an earlier card (on 01/02/2022, read the day after), then BCG of the
// campaign with no group.
std::vector<TVacinaFV> VacinasFV() {
  // The values are, in order, vaccine, strategy, dose, lot, manufacturer, group and the earlier
  // card's date. Strategy 0 is what makes a dose an earlier-card one, and such a dose needs its
  // date; a date of 0 means none, which the second vaccine may have because its strategy is 1.
  return {{86, 0, 1, "ab x-12", "qualquer", "", EncodeDate(2022, 2, 2)},
          {15, 1, 8, " ", "Fundação Ataulpho de Paiva", "", 0}};
}

// A server on UTC: the sheets' hours stay São Paulo's.
struct MapeamentoFV : ::testing::Test {
  // As a member it is built before SetUp and destroyed after TearDown, so each conversion of a
  // test runs under UTC. Without it the expected milliseconds would depend on the zone of the
  // machine running the tests.
  FusoHorarioTeste fuso{"UTC"};
  // The settings belong to the whole process, not to the test, so TearDown blanks the host again
  // and later tests do not inherit it.
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  // Runs one row through the real mapping and gives the sheet back as flat "path=value" texts in
  // document order, so a test can compare order and content at once. Each call has its own
  // document, so nothing carries over from one case to the next.
  static std::vector<std::string> Elementos(const Colunas& p, const std::vector<TVacinaFV>& v, bool bcg,
                                            bool prefereCPF = false) {
    TDocumentoESUS doc(dadotransporte_FV());
    // The braces hold the unit: 1234567 comes out as cnes, 12 ends the uuidFicha padded to ten
    // digits, and 3199999 is the codigoIbgeMunicipio. The last argument tells whether the sheet
    // counts as having BCG; the mapping is told this and the tests set it independently of the
    // vaccines passed.
    PreencheVacinacao(OpenTransportEnvelope(doc), LinhaTesteESUS(p), {1234567, 12, "3199999"}, prefereCPF, v, bcg);
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaVacinacaoMasterTransport");
  }
};

// The instants are 10:30 at São Paulo (13:30 UTC) of the sheet's own day.
TEST_F(MapeamentoFV, APlainSheetInTheFilesOrder) {
  // The whole list is compared, so an extra, missing or moved element fails. dataAtendimento is
  // midnight UTC of DATA_ESUS, 16 March, which is still 21:00 of the 15th at São Paulo; the birth
  // date and the earlier dose's date are midnight UTC of their stored days too. The first
  // vaccine's "qualquer" gives way to a fixed manufacturer for code 86. The second has a blank
  // lot, so no lote is written, and its blank group under strategy 1 becomes 121.
  EXPECT_EQ(Elementos(SimplesFV(), VacinasFV(), true), (std::vector<std::string>{
                                                           "headerTransport/profissionalCNS=898001160347225 ",
                                                           "headerTransport/cboCodigo_2002=223505",
                                                           "headerTransport/cnes=1234567",
                                                           "headerTransport/ine=0001234567",
                                                           "headerTransport/dataAtendimento=1710547200000",
                                                           "headerTransport/codigoIbgeMunicipio=3199999",
                                                           "uuidFicha=1234567-0000000345-FDVC-0000-0000-0000000012",
                                                           "tpCdsOrigem=3",
                                                           "vacinacoes/turno=1",
                                                           "vacinacoes/numProntuario=1000345",
                                                           "vacinacoes/cnsCidadao=700000000000345",
                                                           "vacinacoes/dtNascimento=631238400000",
                                                           "vacinacoes/sexo=1",
                                                           "vacinacoes/localAtendimento=1",
                                                           "vacinacoes/viajante=true",
                                                           "vacinacoes/comunicanteHanseniase=false",
                                                           "vacinacoes/gestante=true",
                                                           "vacinacoes/puerpera=false",
                                                           "vacinacoes/vacinas/imunobiologico=86",
                                                           "vacinacoes/vacinas/dose=1",
                                                           "vacinacoes/vacinas/lote=ABX-12",
                                                           "vacinacoes/vacinas/fabricante=SINOVAC/BUTANTAN",
                                                           "vacinacoes/vacinas/stRegistroAnterior=true",
                                                           "vacinacoes/vacinas/dataRegistroAnterior=1643760000000",
                                                           "vacinacoes/vacinas/stAplicadoExterior=false",
                                                           "vacinacoes/vacinas/imunobiologico=15",
                                                           "vacinacoes/vacinas/estrategiaVacinacao=1",
                                                           "vacinacoes/vacinas/dose=8",
                                                           "vacinacoes/vacinas/fabricante=FUNDAO ATAULPHO DE PAIVA",
                                                           "vacinacoes/vacinas/grupoAtendimento=121",
                                                           "vacinacoes/vacinas/stRegistroAnterior=false",
                                                           "vacinacoes/dataHoraInicialAtendimento=1710509400000",
                                                           "vacinacoes/dataHoraFinalAtendimento=1710509400000",
                                                       }));
}

// One vaccine at a time: the item's elements without their path.
TEST_F(MapeamentoFV, TheVaccineRules) {
  struct Caso {
    const char* nome;
    TVacinaFV vacina;
    std::vector<std::string> item;
  };
  // Given also to the case of vaccine 89, whose strategy is 2: no dataRegistroAnterior is expected
  // there, so a date alone does not make a dose an earlier one.
  const TDateTime d = EncodeDate(2022, 2, 2);
  const std::string anterior = "dataRegistroAnterior=1643760000000";
  // Codes 85, 89, 95 and 103 take a fixed manufacturer whatever the row says, "x" included.
  // Strategy 0 leaves out estrategiaVacinacao and grupoAtendimento and adds the earlier date;
  // stAplicadoExterior follows for 85 and 103 but not for 42. A group that is given, "5", is kept,
  // and a blank one under strategy 1 becomes 121.
  const Caso casos[] = {
      {"85 earlier",
       {85, 0, 1, "", "", "", d},
       {"imunobiologico=85", "dose=1", "fabricante=OXFORD-ASTRAZENECA", "stRegistroAnterior=true", anterior,
        "stAplicadoExterior=false"}},
      {"89",
       {89, 2, 1, "", "x", "5", d},
       {"imunobiologico=89", "estrategiaVacinacao=2", "dose=1", "fabricante=ASTRAZENECA-ChAdOx1-S", "grupoAtendimento=5",
        "stRegistroAnterior=false"}},
      {"95",
       {95, 1, 1, "", "", "", 0},
       {"imunobiologico=95", "estrategiaVacinacao=1", "dose=1", "fabricante=GAMALEYA-SPUTNIK-V", "grupoAtendimento=121",
        "stRegistroAnterior=false"}},
      {"103 earlier",
       {103, 0, 2, "fj,8_1", "", "", d},
       {"imunobiologico=103", "dose=2", "lote=FJ81", "fabricante=COMIRNATY-PFIZER/BIONTECH", "stRegistroAnterior=true",
        anterior, "stAplicadoExterior=false"}},
      {"another earlier: no abroad flag, no blank manufacturer",
       {42, 0, 3, "", " ", "", d},
       {"imunobiologico=42", "dose=3", "stRegistroAnterior=true", anterior}},
  };
  for (const Caso& k : casos) {
    std::vector<std::string> item;
    // Only the vaccine's own elements are kept; 19 is the length of "vacinacoes/vacinas/". With
    // one vaccine per call the result is exactly that item, in order.
    for (const std::string& e : Elementos(SimplesFV(), {k.vacina}, false))
      if (e.starts_with("vacinacoes/vacinas/")) item.push_back(e.substr(19));
    EXPECT_EQ(item, k.item) << k.nome;
  }
}

// Each case changes a few columns of the plain sheet and checks only the elements those columns
// govern, so the full list need not be repeated.
TEST_F(MapeamentoFV, TheSheetsRules) {
  struct Caso {
    const char* nome;
    Colunas mudadas;
    bool bcg, prefereCPF;
    // Elements that must be present, with their value, and element names that must not appear
    // whatever their value.
    std::vector<std::string> tem, naoTem;
  };
  // A flag counts only as a capital 'S': "s" gives gestante=false. The leprosy answer depends on
  // the BCG argument, not on its own column alone, and disappears without BCG even when flagged.
  // Only one document is written: the CPF, reduced to its digits, replaces the card when
  // preferred. A CPF mask with no digits counts as no document, and a blank INE leaves its element
  // out.
  const Caso casos[] = {
      {"BCG with leprosy contact", {{"FLG_PROB_HANSENISASE", "S"}}, true, false, {"comunicanteHanseniase=true"}, {}},
      {"no BCG", {{"FLG_PROB_HANSENISASE", "S"}}, false, false, {}, {"comunicanteHanseniase"}},
      {"nothing flagged",
       {{"ESUS_PAC_ESPECIAL", ""}, {"ESUS_PAC_GESTANTE", "s"}, {"FLG_VD_PUERPERA", "S"}},
       false,
       false,
       {"viajante=false", "gestante=false", "puerpera=true"},
       {}},
      {"a man in the evening at place 2",
       {{"SEXO", "M"}, {"HORA", "19:10:00"}, {"ESUS_LOCAL", "2"}},
       false,
       false,
       {"sexo=0", "turno=3", "localAtendimento=2"},
       {}},
      {"the CPF preferred", {{"CPF", "123.456.789-09"}}, false, true, {"cpfCidadao=12345678909"}, {"cnsCidadao"}},
      {"no document", {{"NCARTAO", ""}, {"CPF", ".   .   -"}}, false, false, {}, {"cpfCidadao", "cnsCidadao"}},
      {"no INE", {{"INE", " "}}, false, false, {}, {"ine"}},
  };
  for (const Caso& k : casos) {
    Colunas p = SimplesFV();
    // A blank value stays in the row as a blank column here, so these cases exercise blanks and
    // not absent columns.
    for (const auto& [c, v] : k.mudadas) p[c] = v;
    std::vector<std::string> todos = Elementos(p, VacinasFV(), k.bcg, k.prefereCPF);
    // The path is cut off so that a case can name a header element such as ine and a vaccination
    // element such as turno in the same way.
    for (std::string& e : todos)
      if (const size_t b = e.rfind('/'); b != std::string::npos) e = e.substr(b + 1);
    for (const std::string& t : k.tem) EXPECT_TRUE(TemElementoESUS(todos, t)) << k.nome << ": " << t;
    for (const std::string& t : k.naoTem) EXPECT_FALSE(TemElementoESUS(todos, t)) << k.nome << ": " << t;
  }
}

// What cannot be converted leaves the sheet out, with nothing written.
TEST_F(MapeamentoFV, RowsThatLeaveTheSheetOut) {
  struct Caso {
    const char* nome;
    Colunas mudadas;
    std::vector<TVacinaFV> vacinas;
    const char* mensagem;
  };
  // Each case spoils one thing and leaves the rest valid, so the message can only come from that
  // one. The last has no changed column: its vaccine has strategy 0 and date 0, and the message
  // names the vaccine's code.
  const Caso casos[] = {
      {"blank hour", {{"HORA", ""}}, VacinasFV(), "hora inválida: ''"},
      {"no birth date", {{"DATANASCIMENTO_ESUS", ""}}, VacinasFV(), "sem data de nascimento"},
      {"a place that is no number", {{"ESUS_LOCAL", "X"}}, VacinasFV(), "ESUS_LOCAL não é um número: 'X'"},
      {"an earlier-card dose without its date", {}, {{86, 0, 1, "", "", "", 0}}, "vacina 86 de registro anterior sem data"},
  };
  for (const Caso& k : casos) {
    Colunas p = SimplesFV();
    for (const auto& [c, v] : k.mudadas) {
      // Unlike in the table of the sheet's rules, a blank here removes the column, so the hour and
      // the birth date are absent from the row altogether.
      if (v.empty()) p.erase(c);
      else p[c] = v;
    }
    TDocumentoESUS doc(dadotransporte_FV());
    // The envelope is opened before the failing call and stays in the document, so the check after
    // it looks for the sheet's element and not for an empty text.
    TNoESUS env = OpenTransportEnvelope(doc);
    try {
      PreencheVacinacao(env, LinhaTesteESUS(p), {1234567, 12, "3199999"}, false, k.vacinas, false);
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << k.nome << ": written";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), k.mensagem) << k.nome;
    }
    // This holds only if the values that can fail are converted before the sheet's element is
    // added. Writing while converting would leave half a sheet in a batch that other sheets share.
    EXPECT_EQ(doc.Texto().find("fichaVacinacao"), std::string::npos) << k.nome;
  }
}

}  // namespace
}  // namespace vel::esus
