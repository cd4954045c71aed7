// An encounter sheet's row turned into the individual procedure record: the worked
// example in the file's order, the flag-to-code table, the covered SIGTAP codes and
// the search's list made from them, the sheets of a single code, the value rules as
// one table, the instants in two time zones and the rows that leave a sheet out.
#include <gtest/gtest.h>

#include <algorithm>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/procedimentos/u_consolidados_fpc.h"
#include "esus/export/procedimentos/u_mapeamento_fpi.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel::esus {
namespace {

using Colunas = ColunasTesteESUS;

// The worked example: flags 2 and 24 ticked, no SIGTAP code, a man of patient code
// 45 with a card, born on 01/01/1980, seen at 09:30 of 10/03/2024.
Colunas ExemploFPI() {
  // CD_CBO and CD_CBO_FICHA differ on purpose, so the output shows which one was used: the first,
  // unless it is blank. There is no CD_PROCED column, so the procedures come from the two flags
  // alone.
  return {{"NFICHA", "1201"},
          {"NMATRICULA", "45"},
          {"DATA", "2024-03-10"},
          {"DATA_ESUS", "2024-03-11"},
          {"HORA", "09:30"},
          {"DATANASCIMENTO_ESUS", "1980-01-02"},
          {"SEXO", "M"},
          {"NCARTAO", "700000000000045"},
          {"CPF", "123.456.789-09"},
          {"MEDICO_CNS", "898001160347225"},
          {"CD_CBO", "223505"},
          {"CD_CBO_FICHA", "225125"},
          {"INE", "0001234567"},
          {"FAI_P_VITAMINA", "S"},
          {"FAI_P_TRHIV", "S"}};
}

// The zone is a member, so it is in place before SetUp and lasts until the test object is
// destroyed. HostNamespace is shared by the process and is therefore cleared after each test.
struct MapeamentoFPI : ::testing::Test {
  FusoHorarioTeste fuso{"America/Sao_Paulo"};
  void SetUp() override { Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid"); }
  void TearDown() override { Settings::Process().Set("ESUS", "HostNamespace", ""); }

  // Fills a new document from the row and returns the entries under the transport element as
  // path=value texts, in document order.
  static std::vector<std::string> Elementos(const Colunas& p, bool prefereCPF = false) {
    TDocumentoESUS doc(dadotransporte_FPI());
    PreencheProcedimentoIndividual(OpenTransportEnvelope(doc), LinhaTesteESUS(p), {1234567, 12, "3199999"}, prefereCPF);
    return ElementosTesteESUS(doc.Texto(), "ns4:fichaProcedimentoMasterTransport");
  }
  // Adds or overwrites columns on a copy of the row. There is no mark for removing one here: an
  // empty text is stored as the column's value.
  static Colunas Com(Colunas a, const Colunas& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
  }
  // The attendance's procedures and listening status.
  static std::vector<std::string> Procedimentos(const Colunas& p) {
    std::vector<std::string> r;
    // Both prefixes are taken in one pass, so the result keeps the order in which the listening
    // status and the procedures were written. Cutting after the first slash turns
    // "atendProcedimentos/procedimentos=ABPG002" into "procedimentos=ABPG002".
    for (const std::string& e : Elementos(p))
      if (e.starts_with("atendProcedimentos/procedimentos=") || e.starts_with("atendProcedimentos/statusEscuta"))
        r.push_back(e.substr(e.find('/') + 1));
    return r;
  }
};

TEST_F(MapeamentoFPI, TheWorkedExampleInTheFilesOrder) {
  // The dates are midnight UTC of the _ESUS columns: 1710115200000 is 2024-03-11 and 315619200000
  // is 1980-01-02. The start and end instants are instead DATA with HORA: 09:30 at UTC-3 is 12:30
  // UTC, 1710073800000, used for both. Patient 45 becomes 1000045 by adding 1000000, and flags 2
  // and 24 give ABPG002 and ABPG024.
  EXPECT_EQ(Elementos(ExemploFPI()), (std::vector<std::string>{
                                         "headerTransport/profissionalCNS=898001160347225",
                                         "headerTransport/cboCodigo_2002=223505",
                                         "headerTransport/cnes=1234567",
                                         "headerTransport/ine=0001234567",
                                         "headerTransport/dataAtendimento=1710115200000",
                                         "headerTransport/codigoIbgeMunicipio=3199999",
                                         "atendProcedimentos/numProntuario=1000045",
                                         "atendProcedimentos/cnsCidadao=700000000000045",
                                         "atendProcedimentos/dtNascimento=315619200000",
                                         "atendProcedimentos/sexo=0",
                                         "atendProcedimentos/localAtendimento=1",
                                         "atendProcedimentos/turno=1",
                                         "atendProcedimentos/statusEscutaInicialOrientacao=false",
                                         "atendProcedimentos/procedimentos=ABPG002",
                                         "atendProcedimentos/procedimentos=ABPG024",
                                         "atendProcedimentos/dataHoraInicialAtendimento=1710073800000",
                                         "atendProcedimentos/dataHoraFinalAtendimento=1710073800000",
                                         "uuidFicha=1234567-0000001201-FDPI-0000-0000-0000000012",
                                         "tpCdsOrigem=3",
                                     }));
}

// Rows 9, 23 and 33 leave the numeric run; every flag in the table's order.
TEST_F(MapeamentoFPI, TheFlagToCodeTable) {
  const auto flags = FlagsProcedimentoFPI();
  // An assertion that stops the test, because the fixed indexes below would read past the end of a
  // shorter table. They count from zero, so flags[8] is row 9.
  ASSERT_EQ(flags.size(), 33u);
  EXPECT_EQ(flags[8].Coluna, "FAI_P_ELETROCA");
  EXPECT_EQ(flags[8].Codigo, "ABEX004");
  EXPECT_EQ(flags[22].Coluna, "FAI_P_TRPROTEI");
  EXPECT_EQ(flags[22].Codigo, "ABPG040");
  EXPECT_EQ(flags[32].Coluna, "FAI_P_AMSUBCUT");
  EXPECT_EQ(flags[32].Codigo, "ABPG041");
  Colunas todas = ExemploFPI();
  std::vector<std::string> esperados = {"statusEscutaInicialOrientacao=false"};
  // Ticks every flag and builds the expected list from the same table, so the written order must
  // be the table's, whatever order the row holds its columns in.
  for (const TFlagProcedimentoFPI& f : flags) {
    todas[std::string(f.Coluna)] = "S";
    esperados.push_back("procedimentos=" + std::string(f.Codigo));
  }
  EXPECT_EQ(Procedimentos(todas), esperados);
}

// Exact membership: a fragment or an empty text is not covered; the search's SQL
// list holds the same 34 codes.
TEST_F(MapeamentoFPI, TheCoveredCodes) {
  const auto cobertos = CodigosCobertosFPI();
  ASSERT_EQ(cobertos.size(), 34u);
  // Rebuilds the list from the codes to compare it with the search's text. A size above 1 means
  // something already follows the opening parenthesis, so the first code gets no comma:
  // "('0301040079'", then ", '0309050022'".
  std::string sql = "(";
  for (std::string_view c : cobertos) {
    EXPECT_TRUE(CobertoFPI(c)) << c;
    sql += (sql.size() > 1 ? ", '" : "'") + std::string(c) + "'";
  }
  EXPECT_EQ(ListaSQLCobertosFPI(), sql + ")");
  EXPECT_TRUE(ListaSQLCobertosFPI().starts_with("('0301040079', '0309050022', "));
  // Two covered codes joined by a dash and a covered code without its leading zero must both fail,
  // which rules out matching by part of the text. 0301100039 is a full code that is not covered;
  // the next test uses it for that reason.
  for (const char* nao : {"0101", "", "0301040079-0309050022", "301040079", "0301100039"})
    EXPECT_FALSE(CobertoFPI(nao)) << nao;
}

// The sheets of a single code: listening by its code, another covered code, a code
// not covered after flag 33, the same code twice, an empty code.
TEST_F(MapeamentoFPI, SheetsOfASingleCode) {
  // 'N' and an empty text both leave a flag unticked, so what each case yields comes from its own
  // changes.
  const Colunas semFlags = Com(ExemploFPI(), {{"FAI_P_VITAMINA", "N"}, {"FAI_P_TRHIV", ""}});
  struct Caso {
    const char* nome;
    Colunas mudadas;
    std::vector<std::string> esperados;
    // Kept apart from the written elements because the two can differ: a covered code writes no
    // procedimentos and still makes the sheet one that has a procedure.
    bool temProcedimento;
  };
  // 0301040079 only turns the listening status to true, and 0214010066 writes nothing at all, yet
  // both count as a procedure. An uncovered code is written as it is, after the flags, and once
  // for each column that holds it. Empty and blank codes neither count nor get written.
  const Caso casos[] = {
      {"only 0301040079", {{"CD_PROCED3", "0301040079"}}, {"statusEscutaInicialOrientacao=true"}, true},
      {"only 0214010066", {{"CD_PROCED1", "0214010066"}}, {"statusEscutaInicialOrientacao=false"}, true},
      {"0301100039 and flag 33",
       {{"CD_PROCED1", "0301100039"}, {"FAI_P_AMSUBCUT", "S"}},
       {"statusEscutaInicialOrientacao=false", "procedimentos=ABPG041", "procedimentos=0301100039"},
       true},
      {"one code twice",
       {{"CD_PROCED2", "0301100039"}, {"CD_PROCED5", "0301100039"}},
       {"statusEscutaInicialOrientacao=false", "procedimentos=0301100039", "procedimentos=0301100039"},
       true},
      {"the listening flag", {{"FLG_FP_ESCUTA", "S"}}, {"statusEscutaInicialOrientacao=true"}, true},
      {"an empty code", {{"CD_PROCED1", ""}}, {"statusEscutaInicialOrientacao=false"}, false},
      {"a blank code", {{"CD_PROCED1", "  "}}, {"statusEscutaInicialOrientacao=false"}, false},
  };
  for (const Caso& k : casos) {
    const Colunas p = Com(semFlags, k.mudadas);
    EXPECT_EQ(Procedimentos(p), k.esperados) << k.nome;
    const TLinhaAtendimentoESUS l = LinhaTesteESUS(p);
    // Asks the question straight from the row, without a document, and must agree with the case
    // even when no procedure element was written.
    EXPECT_EQ(TemProcedimentoFPI(TLeitorAtendimentoESUS{l}), k.temProcedimento) << k.nome;
  }
}

// Each row changed from the worked example: the elements it must hold and those it
// must not, by their own names.
TEST_F(MapeamentoFPI, TheValueRules) {
  struct Caso {
    const char* nome;
    Colunas mudadas;
    std::vector<std::string> tem, naoTem;
    // False by default, so only the rows that prefer the CPF have to state it.
    bool prefereCPF = false;
  };
  // The hours sit on both sides of each shift's edge: 06:00 to 11:59 is 1, 12:00 to 18:59 is 2,
  // and 19:00 round to 05:59 is 3. Sex gives 0 for 'M' and 1 for 'F', blank and null alike. The
  // preferred document gives way to the other when it has no digits, and with neither there is no
  // element.
  const Caso casos[] = {
      {"05:59", {{"HORA", "05:59"}}, {"turno=3"}, {}},
      {"06:00", {{"HORA", "06:00"}}, {"turno=1"}, {}},
      {"11:59", {{"HORA", "11:59"}}, {"turno=1"}, {}},
      {"12:00", {{"HORA", "12:00"}}, {"turno=2"}, {}},
      {"18:59", {{"HORA", "18:59"}}, {"turno=2"}, {}},
      {"19:00", {{"HORA", "19:00"}}, {"turno=3"}, {}},
      {"a woman", {{"SEXO", "F"}}, {"sexo=1"}, {}},
      {"sex blank", {{"SEXO", " "}}, {"sexo=1"}, {}},
      {"sex null", {{"SEXO", ""}}, {"sexo=1"}, {}},
      {"place 4", {{"ESUS_LOCAL", "4"}}, {"localAtendimento=4"}, {}},
      {"place blank", {{"ESUS_LOCAL", " "}}, {"localAtendimento=1"}, {}},
      {"patient 0", {{"NMATRICULA", "0"}}, {"numProntuario=1000000"}, {}},
      {"the executing specialty without CBO", {{"CD_CBO", " "}}, {"cboCodigo_2002=225125"}, {}},
      {"no INE", {{"INE", ""}}, {}, {"ine"}},
      {"the CPF preferred", {}, {"cpfCidadao=12345678909"}, {"cnsCidadao"}, true},
      {"the CPF mask with a card", {{"CPF", ".   .   -"}}, {"cnsCidadao=700000000000045"}, {"cpfCidadao"}, true},
      {"the card preferred, no card", {{"NCARTAO", " "}}, {"cpfCidadao=12345678909"}, {"cnsCidadao"}},
      {"no document, the card preferred", {{"NCARTAO", " "}, {"CPF", " "}}, {}, {"cpfCidadao", "cnsCidadao"}},
      {"no document, the CPF preferred", {{"NCARTAO", ""}, {"CPF", ".   .   -"}}, {}, {"cpfCidadao", "cnsCidadao"}, true},
  };
  for (const Caso& k : casos) {
    std::vector<std::string> todos = Elementos(Com(ExemploFPI(), k.mudadas), k.prefereCPF);
    // Rewrites each entry in place without its path, so "atendProcedimentos/turno=1" becomes
    // "turno=1" and a case need not say which parent holds the element. Cutting at the last slash
    // works because the values in these rows hold none.
    for (std::string& e : todos)
      if (const size_t b = e.rfind('/'); b != std::string::npos) e = e.substr(b + 1);
    for (const std::string& t : k.tem) EXPECT_TRUE(TemElementoESUS(todos, t)) << k.nome << ": " << t;
    for (const std::string& t : k.naoTem) EXPECT_FALSE(TemElementoESUS(todos, t)) << k.nome << ": " << t;
  }
}

// The sheet's own date and hour where it was seen (São Paulo's clock, the setting's
// default), not the day after taken as UTC, under any process zone.
TEST(MapeamentoFPIFuso, TheInstantsUnderTwoProcessZones) {
  // This test does not use the fixture, which would fix the zone to São Paulo, so it has to set
  // and clear HostNamespace itself.
  Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid");
  // The same instant is expected twice. Had the process zone been used, 09:30 would give
  // 1710063000000 under UTC and 1710077400000 under Manaus, at UTC-4.
  const std::pair<const char*, const char*> fusos[] = {{"UTC", "1710073800000"}, {"America/Manaus", "1710073800000"}};
  for (const auto& [tz, ms] : fusos) {
    // Made anew in each round, so one zone ends before the next begins.
    FusoHorarioTeste fuso{tz};
    TDocumentoESUS doc(dadotransporte_FPI());
    PreencheProcedimentoIndividual(OpenTransportEnvelope(doc), LinhaTesteESUS(ExemploFPI()), {1234567, 12, "3199999"},
                                   false);
    const std::vector<std::string> e = ElementosTesteESUS(doc.Texto(), "ns4:fichaProcedimentoMasterTransport");
    EXPECT_TRUE(TemElementoESUS(e, std::string("atendProcedimentos/dataHoraInicialAtendimento=") + ms)) << tz;
    EXPECT_TRUE(TemElementoESUS(e, std::string("atendProcedimentos/dataHoraFinalAtendimento=") + ms)) << tz;
    // The header's date stays midnight UTC of DATA_ESUS, the 11th, although the instants above
    // fall on the 10th.
    EXPECT_TRUE(TemElementoESUS(e, "headerTransport/dataAtendimento=1710115200000")) << tz;
  }
  Settings::Process().Set("ESUS", "HostNamespace", "");
}

// What cannot be converted leaves the sheet out, with nothing written.
TEST_F(MapeamentoFPI, RowsThatLeaveTheSheetOut) {
  // An empty text here means that the column is taken out of the row. The missing hour is then
  // reported as an empty one, while the missing birth date has a message of its own.
  const std::pair<Colunas, const char*> casos[] = {
      {{{"HORA", ""}}, "hora inválida: ''"},
      {{{"DATANASCIMENTO_ESUS", ""}}, "sem data de nascimento"},
      {{{"ESUS_LOCAL", "X"}}, "ESUS_LOCAL não é um número: 'X'"},
  };
  for (const auto& [mudadas, mensagem] : casos) {
    Colunas p = ExemploFPI();
    for (const auto& [c, v] : mudadas) {
      // Com would store the empty text as a value; erasing makes the column truly absent.
      if (v.empty()) p.erase(c);
      else p[c] = v;
    }
    TDocumentoESUS doc(dadotransporte_FPI());
    // Opened before the try block, so the list can be counted once the exception has been caught.
    TNoESUS env = OpenTransportEnvelope(doc);
    try {
      PreencheProcedimentoIndividual(env, LinhaTesteESUS(p), {1234567, 12, "3199999"}, false);
      ADD_FAILURE() << mensagem << ": written";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), mensagem);
    }
    // The exception has to come before the sheet joins the list, or an incomplete record would go
    // out with the document.
    EXPECT_EQ(env.Lista("fichaProcedimentoMaster").Count(), 0) << mensagem;
  }
}

// A consolidated entry: each count to its element, in the layout's order, after
// tpCdsOrigem; zero and null counts write nothing.
TEST(ConsolidadosFPC, TheQuantities) {
  Settings::Process().Set("ESUS", "HostNamespace", "http://teste.invalid");
  const std::pair<const char*, const char*> tabela[] = {
      {"FP_Q_AFPA", "numTotalAfericaoPa"},          {"FP_Q_AFTEMP", "numTotalAfericaoTemperatura"},
      {"FP_Q_CURASIMP", "numTotalCurativoSimples"}, {"FP_Q_COLEMATE", "numTotalColetaMaterialParaExameLaboratorial"},
      {"FP_Q_GLICEMIA", "numTotalGlicemiaCapilar"}, {"FP_Q_AFALTURA", "numTotalMedicaoAltura"},
      {"FP_Q_AFPESO", "numTotalMedicaoPeso"},
  };
  // The two rows share this base, so they differ only in their counts.
  Colunas todas = {{"NPRODUCAO", "58"}, {"DATA_ESUS", "2024-03-11"}, {"CD_CBO", "223505"}};
  Colunas nenhuma = todas;
  std::vector<std::string> esperados = {"tpCdsOrigem=3"};
  int n = 0;
  // Counts run from 1 to 7, all different, so two swapped columns would show up in the comparison.
  // In the other row, odd positions get "0" and even ones an empty text, covering both ways of
  // having no count.
  for (const auto& [coluna, elemento] : tabela) {
    todas[coluna] = std::to_string(++n);
    nenhuma[coluna] = n % 2 ? "0" : "";
    esperados.push_back(std::string(elemento) + "=" + std::to_string(n));
  }
  // Ties this table to the code's own list: a count added there must get its row here before the
  // test can pass.
  ASSERT_EQ(QuantidadesFPC().size(), std::size(tabela));
  auto depoisDaOrigem = [](const Colunas& p) {
    TDocumentoESUS doc(dadotransporte_FPI());
    PreencheProcedimentosConsolidados(OpenTransportEnvelope(doc), LinhaTesteESUS(p), {1234567, 12, "3199999"});
    std::vector<std::string> e = ElementosTesteESUS(doc.Texto(), "ns4:fichaProcedimentoMasterTransport");
    // Drops the header and the rest before tpCdsOrigem but keeps that entry as the first one. If
    // it were missing, find would return the end, the whole list would be erased and both
    // comparisons would fail.
    e.erase(e.begin(), std::find(e.begin(), e.end(), "tpCdsOrigem=3"));
    return e;
  };
  EXPECT_EQ(depoisDaOrigem(todas), esperados);
  // With no count to write, nothing at all may follow tpCdsOrigem, not even elements holding zero.
  EXPECT_EQ(depoisDaOrigem(nenhuma), std::vector<std::string>{"tpCdsOrigem=3"});
  Settings::Process().Set("ESUS", "HostNamespace", "");
}

}  // namespace
}  // namespace vel::esus
