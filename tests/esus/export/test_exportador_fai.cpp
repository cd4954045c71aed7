// The simplified individual attendance export through its window on the embedded
// database: the search by its filters, two sheets' files byte for byte against
// files written by hand, the structure of every file, the sheet left out, the
// send history inserted then updated after the zip (none when it fails), and the
// same name at the next export.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/janela_teste_esus.h"
#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"
#include "esus/export/atendimento_individual/u_pesquisa_fai.h"
#include "esus/export/u_dadotransporte.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// Prenatal with DUM, CIAP W78 and A03, exams and a procedure, scheduled return.
constexpr const char* kPrenatal =
    R"(    <uuidDadoSerializado>2765432-0000088001-FDAI-0000-0000-0000000001</uuidDadoSerializado>
    <tipoDadoSerializado>4</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>2765432</cnesDadoSerializado>
    <ineDadoSerializado>0000000007</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtendimentoIndividualMasterTransport>
        <headerTransport>
            <lotacaoFormPrincipal>
                <profissionalCNS>796030824628194</profissionalCNS>
                <cboCodigo_2002>225125</cboCodigo_2002>
                <cnes>2765432</cnes>
                <ine>0000000007</ine>
            </lotacaoFormPrincipal>
            <dataAtendimento>1710115200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <atendimentosIndividuais>
            <numeroProntuario>1099101</numeroProntuario>
            <cnsCidadao>700000000099101</cnsCidadao>
            <dataNascimento>642384000000</dataNascimento>
            <localDeAtendimento>1</localDeAtendimento>
            <sexo>1</sexo>
            <turno>1</turno>
            <tipoAtendimento>2</tipoAtendimento>
            <pesoAcompanhamentoNutricional>70.4</pesoAcompanhamentoNutricional>
            <alturaAcompanhamentoNutricional>162</alturaAcompanhamentoNutricional>
            <dumDaGestante>1704153600000</dumDaGestante>
            <idadeGestacional>10</idadeGestacional>
            <problemaCondicaoAvaliada>
                <ciaps>ABP001</ciaps>
                <outroCiap2>A03</outroCiap2>
                <cid10>Z349</cid10>
            </problemaCondicaoAvaliada>
            <exame>
                <codigoExame>ABEX018</codigoExame>
                <solicitadoAvaliado>S</solicitadoAvaliado>
                <solicitadoAvaliado>A</solicitadoAvaliado>
            </exame>
            <exame>
                <codigoExame>ABEX024</codigoExame>
                <solicitadoAvaliado>S</solicitadoAvaliado>
            </exame>
            <exame>
                <codigoExame>0214010082</codigoExame>
                <solicitadoAvaliado>A</solicitadoAvaliado>
            </exame>
            <vacinaEmDia>true</vacinaEmDia>
            <ficouEmObservacao>false</ficouEmObservacao>
            <condutas>1</condutas>
            <stGravidezPlanejada>true</stGravidezPlanejada>
            <nuGestasPrevias>1</nuGestasPrevias>
            <dataHoraInicialAtendimento>1710070200000</dataHoraInicialAtendimento>
            <dataHoraFinalAtendimento>1710070200000</dataHoraFinalAtendimento>
        </atendimentosIndividuais>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuidFicha>2765432-0000088001-FDAI-0000-0000-0000000001</uuidFicha>
    </ns4:fichaAtendimentoIndividualMasterTransport>
)";

// A child weighed in grams, breast-fed, no outcome flag; a rejected ("X") sheet.
constexpr const char* kCrianca =
    R"(    <uuidDadoSerializado>2765432-0000088002-FDAI-0000-0000-0000000001</uuidDadoSerializado>
    <tipoDadoSerializado>4</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>2765432</cnesDadoSerializado>
    <ineDadoSerializado>0001234583</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtendimentoIndividualMasterTransport>
        <headerTransport>
            <lotacaoFormPrincipal>
                <profissionalCNS>737215901092815</profissionalCNS>
                <cboCodigo_2002>223505</cboCodigo_2002>
                <cnes>2765432</cnes>
                <ine>0001234583</ine>
            </lotacaoFormPrincipal>
            <dataAtendimento>1710288000000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <atendimentosIndividuais>
            <numeroProntuario>1099102</numeroProntuario>
            <cnsCidadao>700000000099102</cnsCidadao>
            <dataNascimento>1705363200000</dataNascimento>
            <localDeAtendimento>1</localDeAtendimento>
            <sexo>0</sexo>
            <turno>2</turno>
            <tipoAtendimento>1</tipoAtendimento>
            <pesoAcompanhamentoNutricional>3.25</pesoAcompanhamentoNutricional>
            <alturaAcompanhamentoNutricional>50</alturaAcompanhamentoNutricional>
            <aleitamentoMaterno>1</aleitamentoMaterno>
            <problemaCondicaoAvaliada>
                <ciaps>ABP004</ciaps>
                <cid10>Z001</cid10>
            </problemaCondicaoAvaliada>
            <condutas>9</condutas>
            <perimetroCefalico>35.5</perimetroCefalico>
            <dataHoraInicialAtendimento>1710263700000</dataHoraInicialAtendimento>
            <dataHoraFinalAtendimento>1710263700000</dataHoraFinalAtendimento>
        </atendimentosIndividuais>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuidFicha>2765432-0000088002-FDAI-0000-0000-0000000001</uuidFicha>
    </ns4:fichaAtendimentoIndividualMasterTransport>
)";

// The members are built in the order written: the database module m stands before the client c,
// which logs in on it. SetUp inserts fixed keys such as sheet 88001 for each test, so it counts on
// m giving a database where those keys are still free.
struct ExportadorFAI : ::testing::Test {
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
  TSQLConnection con{nullptr, "Teste"};
  // Holds the clock at 10:00:05 of 20/03/2024, the stamp the tests later look for in the history
  // as "2024-03-20 10:00:05.0000".
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  fs::path pasta;
  // Goes together with tinhaTz: an empty text alone could not tell a TZ set to nothing from one
  // that was not set.
  std::string tzAntes;
  bool tinhaTz = false;

  void SetUp() override {
    // The text is copied before setenv runs, since the pointer from getenv may not hold the old
    // value afterwards.
    if (const char* a = std::getenv("TZ")) tzAntes = a, tinhaTz = true;
    // The times in the expected files are milliseconds since 1970 in UTC and fit this zone, three
    // hours behind UTC in March 2024: sheet 88001 at 08:30 comes out as 1710070200000, which is
    // 11:30 UTC.
    setenv("TZ", "America/Sao_Paulo", 1);
    // setenv changes just the environment; tzset makes the C library take the new zone from it.
    tzset();
    con.DatabaseName = m.dbs.main;
    // The tests expect the first export to be lot 1, so this has to run before it.
    con.ExecuteDirect(kSemLotesEnviados);
    // Professional 0000001 gets the INE expected in the file of sheet 88001. Professional 0000002
    // is left as found and comes out with 0001234583.
    con.ExecuteDirect("UPDATE UNIDADE_PROF_ESPEC SET INE = '0000000007' WHERE CD_UNIDADE = 1 AND CD_MEDICO = '0000001'");
    // The sheet points to the key 901, but the file carries CD_SIA: CD_CIAP2 = 901 ends as
    // outroCiap2 A03.
    con.ExecuteDirect("INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (901, 'A03', 'FEBRE')");
    // FAMILIA also decides the order of the results: 0001, 0002 and 0003 put the sheets of patient
    // 99101 first, then those of 99102, then 99103. Changing a family changes the expected lists
    // below.
    const char* pac =
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
        "FAMILIA) VALUES ";
    con.ExecuteDirect(std::string(pac) +
                      "(99101, 'LUANA PRE NATAL', 'F', '1990-05-10', '700000000099101', '123.456.789-09', '92', '0092', "
                      "'21', '0001')");
    // The CPF is a mask without digits, and the patient goes into the file by the card number.
    // Plain dates are written as midnight UTC of the following day: the birth on 15/01/2024
    // becomes 1705363200000, which is 16/01/2024 00:00 UTC.
    con.ExecuteDirect(std::string(pac) +
                      "(99102, 'CAIO BEBE', 'M', '2024-01-15', '700000000099102', '.   .   -', '92', '0092', '21', "
                      "'0002')");
    // This patient has a CPF and no card. What keeps the sheet out of the lot is its hour, as the
    // expected log line says.
    con.ExecuteDirect(std::string(pac) +
                      "(99103, 'RITA SEM HORA', 'F', '1970-02-02', NULL, '987.654.321-00', '92', '0092', '21', '0003')");
    // Sheet, type, date, hour, patient, professional, specialty, FLG_ESUS, absence, unit.
    struct Ficha {
      int n;
      // hora brings its own quotes, so that a bare NULL can also be put into the SQL. The other
      // texts get their quotes when the statement is built.
      const char *tipo, *data, *hora;
      int paciente;
      const char *medico, *espec, *esus;
      bool falta;
      int unidade;
    };
    // Sheets 88001, 88002 and 88009 pass the default filters. The remaining ones differ from them
    // in one point each, so a filter that stops working shows up as one extra number in a list. An
    // "X" passes the complete-only filter just as "S" does, while "N" does not.
    const Ficha fichas[] = {
        {88001, "003", "2024-03-10", "'08:30:00'", 99101, "0000001", "001", "S", false, 1},
        {88002, "012", "2024-03-12", "'14:15:00'", 99102, "0000002", "002", "X", false, 1},
        {88003, "013", "2024-03-14", "'19:05:00'", 99101, "0000001", "001", "S", false, 1},  // sent before
        {88004, "003", "2024-03-15", "'09:00:00'", 99101, "0000001", "001", "S", true, 1},   // absence
        {88005, "003", "2024-03-16", "'09:00:00'", 99101, "0000001", "001", "N", false, 1},  // incomplete
        {88006, "001", "2024-03-16", "'10:00:00'", 99101, "0000001", "001", "S", false, 1},  // another kind
        {88007, "003", "2024-04-02", "'10:00:00'", 99101, "0000001", "001", "S", false, 1},  // after the period
        {88008, "003", "2024-03-11", "'10:00:00'", 99101, "0000001", "001", "S", false, 2},  // another unit
        {88009, "003", "2024-03-18", "NULL", 99103, "0000002", "002", "S", false, 1},        // no hour
    };
    // An absence is stored as a filled CD_MOTIVO_FALTA, here 1; NULL means that the patient was
    // attended.
    for (const Ficha& f : fichas)
      con.ExecuteDirect(
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, "
          "CD_MEDICO, CD_ESPEC, FLG_ESUS, CD_MOTIVO_FALTA) VALUES (" +
          std::to_string(f.unidade) + ", " + std::to_string(f.n) + ", '" + f.tipo + "', '" + f.data + "', " + f.hora + ", " +
          std::to_string(f.paciente) + ", '" + f.medico + "', '" + f.espec + "', '" + f.esus + "', " +
          (f.falta ? "1" : "NULL") + ")");
    // The unit of a measure is told by its size: 1.62 is taken as metres and written as 162, while
    // 70.4 is already in kilograms and stays. The 'N' gives ficouEmObservacao false, whereas the
    // NULL left in sheet 88002 gives no element at all.
    con.ExecuteDirect(
        "UPDATE FICHAATENDIMENTO SET PESO = 70.4, ESTATURA = 1.62, FLG_OBSERVACAO = 'N' WHERE CD_UNIDADE = 1 AND "
        "NFICHA = 88001");
    // The same columns in other units: 3250 is taken as grams and written as 3.25, and 50 is
    // already in centimetres and stays 50.
    con.ExecuteDirect(
        "UPDATE FICHAATENDIMENTO SET PESO = 3250, ESTATURA = 50, PER_ENCEFALICO = 35.5 WHERE CD_UNIDADE = 1 AND "
        "NFICHA = 88002");
    // The two HIV flags join in one exame element with the values S and A, while ESUS_S_USOBSTET,
    // which has no partner here, gives S alone. Zero in QTD_PART_PREV leaves nuPartos out of the
    // file, and the CID loses its point, from Z34.9 to Z349.
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, ESUS_DUM, "
        "ESUS_SEM_GESTACAO, FLG_GEST_PLAN, QTD_GEST_PREV, QTD_PART_PREV, CD_CIAP1, CD_CIAP2, CD_CID, ESUS_S_HIV, "
        "ESUS_A_HIV, ESUS_S_USOBSTET, ESUS_FLG_VACINA_OK, FLG_COND_RET_AGENDADO) VALUES (1, 88001, '1', 'A', "
        "'2024-01-01', 10, 'S', 1, 0, 5, 901, 'Z34.9', 'S', 'S', 'S', 'S', 'S')");
    // A procedure becomes a further exame under its own code. It is evaluated but not requested,
    // so it carries the value A alone.
    con.ExecuteDirect(
        "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, FLG_SOLICITADO, FLG_AVALIADO) VALUES (1, 88001, "
        "'0214010082', 'N', 'S')");
    // No conduct flag is set here, so the file falls back to condutas 9. 'Exclusivo' becomes
    // aleitamentoMaterno 1 and FLG_PROB_PUERIC becomes ABP004.
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, ESUS_ALEIT, CD_CID, "
        "FLG_PROB_PUERIC) VALUES (1, 88002, '1', 'P', 'Exclusivo', 'Z00.1', 'S')");
    // This row is what makes sheet 88003 count as sent. ENVIO is left empty, so that its next
    // export must bring it to 1.
    con.ExecuteDirect(
        "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (1, 88003, '2024-03-15', "
        "'08:00:00')");
    // Asked inside Run, where the client's session is the current one. The path is kept for
    // reading the exported files and for blocking the name of the zip.
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }
  void TearDown() override {
    // The environment belongs to the whole process, so without this the tests that run later would
    // inherit the São Paulo zone.
    if (tinhaTz) setenv("TZ", tzAntes.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

  void Exporta(bool somenteNaoEnviadas) { ExportaTesteESUS(*c, &frmESUS_XML_FA_Individual, somenteNaoEnviadas); }
  // Goes between two exports of one test, because the window stays open with its log after a run.
  void Fecha() { FechaTesteESUS(*c, "frmESUS_XML_FA_Individual"); }
  // Calls the search directly, without the window, and returns the sheet numbers in the order of
  // the data set, so a comparison checks the sorting as well as the content.
  std::vector<int> Pesquisa(const TFiltrosPesquisaFAI& f) {
    std::vector<int> r;
    c->Run([&] {
      TClientDataSet d(nullptr, "d");
      PesquisaFAI(f, d);
      for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("NFICHA").AsInteger());
    });
    return r;
  }
  // The sheet's history and flag: DATA1 HORA1 ENVIO FLG_ESUS.
  std::string Marcas(int ficha) { return MarcasFichaTesteESUS(m.dbs.main, 1, ficha); }
};

TEST_F(ExportadorFAI, TheSearchByItsFilters) {
  struct Caso {
    const char *nome, *medico, *ficha;
    bool ok, naoEnviadas;
    std::vector<int> fichas;
  };
  // The cases share unit and period and vary the rest. Surrounding blanks are dropped, and values
  // that cannot match give an empty list, neither an error nor the unfiltered list: the quote
  // counts as part of the code, 88002x is not cut down to 88002, and 99999999999, which does not
  // fit in 32 bits, is not wrapped round to another number.
  const Caso casos[] = {
      {"the defaults", "", "", true, true, {88001, 88002, 88009}},
      {"incomplete too", "", "", false, true, {88001, 88005, 88002, 88009}},
      {"sent too", "", "", true, false, {88001, 88003, 88002, 88009}},
      {"a professional", " 0000002 ", "", true, true, {88002, 88009}},
      {"a quote in the professional", "0000001' OR '1'='1", "", true, true, {}},
      {"a sheet", "", " 88002 ", true, true, {88002}},
      {"a sheet and another professional", "0000001", "88002", true, true, {}},
      {"a sheet number that is not a whole number", "", "88002x", true, true, {}},
      {"a sheet number too large", "", "99999999999", true, true, {}},
  };
  for (const Caso& k : casos) {
    TFiltrosPesquisaFAI f;
    f.Unidade = 1;
    f.DataInicial = EncodeDate(2024, 3, 1);
    f.DataFinal = EncodeDate(2024, 3, 31);
    f.Medico = k.medico;
    f.Ficha = k.ficha;
    f.SomenteOk = k.ok;
    f.SomenteNaoEnviadas = k.naoEnviadas;
    EXPECT_EQ(Pesquisa(f), k.fichas) << k.nome;
  }
  // Both bounds of the period kept.
  TFiltrosPesquisaFAI f;
  f.Unidade = 1;
  // With start and end equal the period is one full day: both are midnight, yet sheet 88002 at
  // 14:15 of that day is found.
  f.DataInicial = f.DataFinal = EncodeDate(2024, 3, 12);
  EXPECT_EQ(Pesquisa(f), std::vector<int>{88002});
}

TEST_F(ExportadorFAI, TwoSheetsByteForByteThenTheHistoryUpdated) {
  Exporta(true);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Individual");
  // A refused sheet costs one line and the run goes on with the others. The NULL hour is shown as
  // an empty text between quotes.
  EXPECT_EQ(c->Text("mmLog"),
            "Log da exportação...\r\nCriando lote 1...\r\nNão exportado: ficha 88009 (RITA SEM HORA) - hora "
            "inválida: ''\r\nCompactando o lote...\r\nLote 1 gerado com sucesso!");
  // ASSERT rather than EXPECT, since the lines below index the list and must not run when it is
  // empty.
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000001_ATENDIMENTO_INDIVIDUAL.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 2u);
  const std::pair<const char*, const char*> esperados[] = {{"2765432-0000088001-FDAI-0000-0000-0000000001", kPrenatal},
                                                           {"2765432-0000088002-FDAI-0000-0000-0000000001", kCrianca}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(e[i].first, std::string(esperados[i].first) + ".esus.xml");
    // The expected text is the common head, the sheet written by hand and a tail with the version
    // numbers 5, 6 and 4. The complete export uses 5, 5 and 0, so the tails cannot be exchanged.
    EXPECT_EQ(e[i].second, ArquivoTesteESUS(InicioTesteESUS("/fichaatendimentoindividualmaster") + esperados[i].second +
                                            FimTesteESUS(" - FAI", 5, 6, 4)))
        << e[i].first;
    // The XML files stay in the cache folder after being packed, with the same bytes as in the
    // zip.
    EXPECT_EQ(e[i].second, LeArquivo(pasta / e[i].first));
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAI(), e[i].second), std::vector<std::string>{}) << e[i].first;
  }
  // Inserted, and the rejected sheet complete again.
  EXPECT_EQ(Marcas(88001), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(88002), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(88003), "2024-03-15 08:00:00.0000 - S");
  // A dash stands for an empty value. The refused sheet has no history, so the next search for
  // unsent sheets finds it again.
  EXPECT_EQ(Marcas(88009), "- - - S");
  Fecha();

  // The next run over the sent ones too: the same names, the history updated.
  SetTestClock(EncodeDate(2024, 3, 21) + EncodeTime(7, 30, 0));
  // With false the sent sheets come back, 88003 among them. Sheet 88009 is refused once more,
  // which leaves three files.
  Exporta(false);
  // The downloads add up over the session, so the second zip has index 1.
  const auto e2 = Entradas(c->DownloadBytes(1));
  ASSERT_EQ(e2.size(), 3u);
  EXPECT_EQ(e2[0].first, "2765432-0000088001-FDAI-0000-0000-0000000001.esus.xml");
  EXPECT_EQ(e2[1].first, "2765432-0000088003-FDAI-0000-0000-0000000001.esus.xml");  // the patient's family first
  EXPECT_EQ(e2[2].first, "2765432-0000088002-FDAI-0000-0000-0000000001.esus.xml");
  // The lot number goes up while the file names stay, since a name carries the sheet number and
  // not the lot.
  EXPECT_NE(e2[0].second.find("<numLote>2</numLote>"), std::string::npos);
  EXPECT_NE(e2[1].second.find("<turno>3</turno>"), std::string::npos);
  for (const auto& [nome, texto] : e2)
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAI(), texto), std::vector<std::string>{}) << nome;
  // ENVIO counts repeated sends: empty after the first, 1 after the second. Date and hour are
  // overwritten, so the history keeps the latest send.
  EXPECT_EQ(Marcas(88001), "2024-03-21 07:30:00.0000 1 S");
  EXPECT_EQ(Marcas(88003), "2024-03-21 07:30:00.0000 1 S");
}

// In the hub's single batch: the files handed over without a suffix, the marks left
// to the hub.
TEST_F(ExportadorFAI, TheHubsBatch) {
  // Declared outside Run because the window is given its address and the results are read after
  // the window has run.
  TExportacaoESUS hub;
  c->Run([&] {
    TfrmESUS_XML_FA_Individual& f = frmESUS_XML_FA_Individual();
    f.RecebeFiltros(MarcoTesteESUS(true));
    // With Exportacao set, the run writes no lot lines to the log and offers no zip. The lot
    // number then comes from the caller, here 77.
    f.Exportacao = &hub;
    f.Lote = 77;
    // Tag 1 makes ShowModal export at once. Without it the window waits for its buttons, as in
    // TheWindowOnItsOwn.
    f.Tag = 1;
    f.ShowModal();
  });
  EXPECT_EQ(c->Text("mmLog"), "Não exportado: ficha 88009 (RITA SEM HORA) - hora inválida: ''\r\n2 fichas exportadas.");
  EXPECT_TRUE(c->Downloads().empty());
  ASSERT_EQ(hub.Arquivos.size(), 2u);
  const std::string prenatal = LeArquivo(hub.Arquivos[0]);
  EXPECT_NE(prenatal.find("<numLote>77</numLote>"), std::string::npos);
  EXPECT_NE(prenatal.find("-</nomeOuRazaoSocial>"), std::string::npos);
  EXPECT_EQ(Marcas(88001), "- - - S");  // the hub marks once its zip exists
  // Grava writes what the run collected. The clock still stands at 10:00:05, and the "X" of sheet
  // 88002 turns into "S" at this point.
  hub.Marcas.Grava(con);
  EXPECT_EQ(Marcas(88001), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(88002), "2024-03-20 10:00:05.0000 - S");
}

// A batch that cannot be packed: the run stops with its line, nothing offered,
// no success line, nothing marked.
TEST_F(ExportadorFAI, AFailedZipMarksNothing) {
  // A folder under the exact name of the zip keeps the file from being created. The name has to
  // match lot 1 of unit 1, or the export would succeed.
  fs::create_directories(pasta / "LOTE_000001_UNIDADE_0000001_ATENDIMENTO_INDIVIDUAL.zip");
  Exporta(true);
  // The error line ends with a blank, which is part of the comparison.
  EXPECT_EQ(c->Text("mmLog"),
            "Log da exportação...\r\nCriando lote 1...\r\nNão exportado: ficha 88009 (RITA SEM HORA) - hora "
            "inválida: ''\r\nCompactando o lote...\r\nErro ao compactar o lote ");
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_TRUE(c->Messages().empty());
  EXPECT_EQ(Marcas(88001), "- - - S");
  // The "X" is still there because the flags are changed after the zip exists, not while the
  // sheets are written.
  EXPECT_EQ(Marcas(88002), "- - - X");
}

// On its own: the list with its count and columns; filters that do not tick the
// complete-only box leave it ticked; no period asks for one.
TEST_F(ExportadorFAI, TheWindowOnItsOwn) {
  c->Run([&] {
    TfrmESUS_XML_FA_Individual& f = frmESUS_XML_FA_Individual();
    f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", true, false});
    f.ShowModal();
  });
  EXPECT_TRUE(c->Visible("pnFiltro"));
  EXPECT_TRUE(c->Checked("cbSomenteOk"));
  EXPECT_TRUE(c->Checked("cbSomenteNaoEnviadas"));
  c->Click("btnPesquisa");
  // Sheet 88009 is counted too: a missing hour is found at the export, not by the search.
  EXPECT_EQ(c->Text("lbTotal"), "3 Ficha(s) de Atendimento Encontrada(s)");
  EXPECT_EQ(c->Cell("dbgLista", 0, "NFICHA"), "88001");
  EXPECT_EQ(c->Cell("dbgLista", 1, "MEDICO"), "JOSÉ ROBERTO NUNES");
  EXPECT_EQ(c->Cell("dbgLista", 1, "INE"), "0001234583");
  c->Type("edFicha", "88002");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Text("lbTotal"), "1 Ficha(s) de Atendimento Encontrada(s)");
  c->Type("edDataInicial", "");
  // The answer is queued before the click, because the message opens while the click is being
  // handled.
  c->AnswerNext(mrOk);
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Messages().back(), "Informe o período para pesquisa!");
  // A refused search leaves the former result on the screen, here the one sheet found by its
  // number.
  EXPECT_EQ(c->Text("lbTotal"), "1 Ficha(s) de Atendimento Encontrada(s)");
}

}  // namespace
}  // namespace vel::esus
