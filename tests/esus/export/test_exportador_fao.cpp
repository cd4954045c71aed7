// The dental attendance export through its window on the embedded database, at
// unit 12 (CNES 1234567): the search by its filters, two sheets' files byte for
// byte against files written by hand (sheet 4321 with its quantities and two
// procedure rows, and a sheet without complement), the structure of every file,
// the sheets left out, the send history after the zip (inserted, or updated with
// ENVIO + 1 where a row with no dates stood; nothing when the zip fails), the
// hub's batch, and the window on its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/janela_teste_esus.h"
#include "esus/export/atendimento_odontologico/f_esus_xml_fa_odontologica.h"
#include "esus/export/atendimento_odontologico/u_mapeamento_fao.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_pesquisa_atendimento_esus.h"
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

// Booked return of a pregnant woman: endodontics, return and concluded (16 before
// 15), brush and floss, toothache, quantities above their maxima, then the sheet's
// two procedure rows (one without quantity).
constexpr const char* kFicha4321 =
    R"(    <uuidDadoSerializado>1234567-0000004321-FDAO-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>5</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtendimentoOdontologicoMasterTransport>
        <uuidFicha>1234567-0000004321-FDAO-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <atendimentosOdontologicos>
            <numProntuario>1004321</numProntuario>
            <cnsCidadao>700000000004321</cnsCidadao>
            <dtNascimento>643248000000</dtNascimento>
            <localAtendimento>1</localAtendimento>
            <gestante>true</gestante>
            <necessidadesEspeciais>false</necessidadesEspeciais>
            <tipoAtendimento>2</tipoAtendimento>
            <tiposEncamOdonto>3</tiposEncamOdonto>
            <tiposEncamOdonto>16</tiposEncamOdonto>
            <tiposEncamOdonto>15</tiposEncamOdonto>
            <tiposFornecimOdonto>1</tiposFornecimOdonto>
            <tiposFornecimOdonto>3</tiposFornecimOdonto>
            <tiposVigilanciaSaudeBucal>3</tiposVigilanciaSaudeBucal>
            <tiposConsultaOdonto>2</tiposConsultaOdonto>
            <procedimentosRealizados>
                <coMsProcedimento>ABPO001</coMsProcedimento>
                <quantidade>32</quantidade>
            </procedimentosRealizados>
            <procedimentosRealizados>
                <coMsProcedimento>ABPO005</coMsProcedimento>
                <quantidade>1</quantidade>
            </procedimentosRealizados>
            <procedimentosRealizados>
                <coMsProcedimento>ABPO019</coMsProcedimento>
                <quantidade>6</quantidade>
            </procedimentosRealizados>
            <procedimentosRealizados>
                <coMsProcedimento>0301010153</coMsProcedimento>
                <quantidade>2</quantidade>
            </procedimentosRealizados>
            <procedimentosRealizados>
                <coMsProcedimento>0307010031</coMsProcedimento>
                <quantidade>1</quantidade>
            </procedimentosRealizados>
            <turno>1</turno>
            <sexo>1</sexo>
            <dataHoraInicialAtendimento>1710070200000</dataHoraInicialAtendimento>
            <dataHoraFinalAtendimento>1710070200000</dataHoraFinalAtendimento>
        </atendimentosOdontologicos>
        <headerTransport>
            <lotacaoFormPrincipal>
                <profissionalCNS>898001160347225</profissionalCNS>
                <cboCodigo_2002>223208</cboCodigo_2002>
                <cnes>1234567</cnes>
                <ine>0001234567</ine>
            </lotacaoFormPrincipal>
            <dataAtendimento>1710115200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
    </ns4:fichaAtendimentoOdontologicoMasterTransport>
)";

// A man's sheet without complement, from a professional without CNS or INE: place
// 1, kind 5, the single outcome 16, no other list; his CPF for want of a card.
constexpr const char* kFicha4322 =
    R"(    <uuidDadoSerializado>1234567-0000004322-FDAO-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>5</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtendimentoOdontologicoMasterTransport>
        <uuidFicha>1234567-0000004322-FDAO-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <atendimentosOdontologicos>
            <numProntuario>1004322</numProntuario>
            <cpfCidadao>98765432100</cpfCidadao>
            <dtNascimento>176169600000</dtNascimento>
            <localAtendimento>1</localAtendimento>
            <tipoAtendimento>5</tipoAtendimento>
            <tiposEncamOdonto>16</tiposEncamOdonto>
            <turno>2</turno>
            <sexo>0</sexo>
            <dataHoraInicialAtendimento>1710263700000</dataHoraInicialAtendimento>
            <dataHoraFinalAtendimento>1710263700000</dataHoraFinalAtendimento>
        </atendimentosOdontologicos>
        <headerTransport>
            <lotacaoFormPrincipal>
                <profissionalCNS/>
                <cboCodigo_2002>223208</cboCodigo_2002>
                <cnes>1234567</cnes>
            </lotacaoFormPrincipal>
            <dataAtendimento>1710288000000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
    </ns4:fichaAtendimentoOdontologicoMasterTransport>
)";

// GoogleTest builds a new fixture for each test, so a sheet marked as sent in one test body is not
// carried over through these members. Members are destroyed in reverse order: the client goes
// before the clock and the connection, and the connection before the module that supplies its
// database name.
struct ExportadorFAO : ::testing::Test {
  test::Modulo m;
  TSQLConnection con{nullptr, "Teste"};
  // This fixed time is what the history marks are compared with: a sheet sent in a first run reads
  // 2024-03-20 10:00:05.0000.
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  // The expected timestamps depend on this zone. Sheet 4321 is at 08:30 on 10 March, which is
  // 11:30 UTC, hence 1710070200000 in its file; another zone would break the byte for byte
  // comparison.
  FusoHorarioTeste fuso{"America/Sao_Paulo"};
  std::unique_ptr<TestClient> c;
  fs::path pasta;

  // Rows go in first and the session opens last, so unit 12, its user link and the sheets already
  // exist when the client enters the unit. Patients, professionals and sheets are tied by the
  // numbers written here, so changing one means changing the expected files and logs too.
  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    // Runs before the fixture's own rows. The tests count on the next batch being number 1: it
    // shows in the log, in the zip's name and in numLote.
    con.ExecuteDirect(kSemLotesEnviados);
    con.ExecuteDirect(
        "INSERT INTO CADUNI (CD_UNIDADE, RAZAOSOCIAL, NOMEFANTASIA, CNES, FLG_ATIVO, CD_MUNICIPIO) VALUES (12, "
        "'FUNDO MUNICIPAL DE SAÚDE', 'UBS MORRO ALTO', 1234567, 'S', '3199999')");
    con.ExecuteDirect("INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (1, 12)");
    // This professional gets no CNS, which is why sheet 4322 expects an empty profissionalCNS
    // element rather than a missing one. Professional 0000006 is not inserted here, so that row
    // has to come with the module's database.
    con.ExecuteDirect("INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000090', 'BRUNO SEM CARTAO')");
    con.ExecuteDirect(
        "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000006', '005', "
        "'0001234567')");
    // With INE NULL, both ineDadoSerializado and ine disappear from the file of sheet 4322, unlike
    // the CNS, which leaves an empty element.
    con.ExecuteDirect(
        "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000090', "
        "'005', NULL)");
    // Shared head of the three patient inserts. It is wrapped in std::string at each use because
    // two character pointers cannot be joined with +.
    const char* pac =
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
        "FAMILIA) VALUES ";
    con.ExecuteDirect(std::string(pac) +
                      "(4321, 'TEREZA DENTE', 'F', '1990-05-20', '700000000004321', '123.456.789-09', '95', '0095', "
                      "'01', '0001')");
    // With no card number the CPF identifies him, stripped of its punctuation: 987.654.321-00
    // becomes 98765432100. Patient 4321 has both numbers, and her file carries the card alone.
    con.ExecuteDirect(std::string(pac) +
                      "(4322, 'OTAVIO SEM FICHA', 'M', '1975-08-01', NULL, '987.654.321-00', '95', '0095', '01', "
                      "'0002')");
    // The missing birth date does not keep her sheet 4324 out of the search; it is the export that
    // refuses it, with a line in the log.
    con.ExecuteDirect(std::string(pac) +
                      "(4323, 'NICE SEM NASCIMENTO', 'F', NULL, '700000000004323', NULL, '95', '0095', '01', '0003')");
    // Sheet, type, date, hour, patient, professional, FLG_ESUS, absence.
    struct Ficha {
      int n;
      // The hour carries its own SQL quotes so that it can also be the bare word NULL; the type
      // and the date are quoted when the statement is put together.
      const char *tipo, *data, *hora;
      int paciente;
      const char *medico, *esus;
      bool falta;
    };
    // Eleven sheets sort into three groups. The default search drops 4327 to 4331, each for a
    // different reason; of the six it finds, 4323, 4324 and 4325 are refused by the export; 4321,
    // 4322 and 4326 reach the zip. A new row here changes the counts and lists in several tests.
    const Ficha fichas[] = {
        {4321, "020", "2024-03-10", "'08:30'", 4321, "0000006", "S", false},
        {4322, "021", "2024-03-12", "'14:15'", 4322, "0000090", "X", false},  // rejected, no complement
        {4323, "020", "2024-03-13", "NULL", 4321, "0000006", "S", false},     // no hour
        {4324, "020", "2024-03-14", "'09:00'", 4323, "0000006", "S", false},  // no birth date
        {4325, "020", "2024-03-15", "'09:00'", 4321, "0000006", "S", false},  // a place that is not a number
        {4326, "020", "2024-03-16", "'19:00'", 4322, "0000006", "S", false},  // history row without dates
        {4327, "020", "2024-03-17", "'09:00'", 4321, "0000006", "S", true},   // absence
        {4328, "020", "2024-03-18", "'09:00'", 4321, "0000006", "N", false},  // incomplete
        {4329, "003", "2024-03-18", "'10:00'", 4321, "0000006", "S", false},  // an individual attendance
        {4330, "020", "2024-04-01", "'10:00'", 4321, "0000006", "S", false},  // after the period
        {4331, "020", "2024-03-05", "'10:00'", 4321, "0000006", "S", false},  // sent before
    };
    // An absence is written as reason 1 and a presence as NULL, so presence is the lack of a
    // reason rather than a value of its own.
    for (const Ficha& f : fichas)
      con.ExecuteDirect(
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
          "FLG_ESUS, CD_MOTIVO_FALTA) VALUES (12, " +
          std::to_string(f.n) + ", '" + f.tipo + "', '" + f.data + "', " + f.hora + ", " + std::to_string(f.paciente) +
          ", '" + f.medico + "', '005', '" + f.esus + "', " + (f.falta ? "1" : "NULL") + ")");
    // The quantities 40, 3, 10 and 0 test the limits: the file shows 32, 1 and 6, and the zero
    // produces no procedure at all. The toothpaste flag N between two S flags is why the supplies
    // list reads 1 and 3, without a 2.
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FLG_TIPO_CONSULTA_ODONTO, "
        "ESUS_PAC_GESTANTE, ESUS_PAC_ESPECIAL, FLG_ENCA_ENDODONT, FLG_COND_AGEN_RET, FLG_COND_TRAT_CONC, ESUS_FN_ESCOVA, "
        "ESUS_FN_CREME, ESUS_FN_FIO, FLG_VB_DOR, FAO_Q_ACESSO, FAO_Q_FLUOR, FAO_Q_RASPSUPR, FAO_Q_SELANTE, "
        "FLG_COND_RET_AGENDADO) VALUES (12, 4321, '1', 'A', 'R', 'S', 'N', 'S', 'S', 'S', 'S', 'N', 'S', 'S', 40, 3, 10, "
        "0, 'S')");
    con.ExecuteDirect(
        "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED) VALUES (12, 4321, '0301010153', 2)");
    // A NULL quantity is exported as 1, not as zero or as an absent element. Both procedure rows
    // come after the ABPO codes in the file.
    con.ExecuteDirect(
        "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED) VALUES (12, 4321, '0307010031', NULL)");
    // The place X passes the search, which does not look at it, and is refused when the export
    // needs a number.
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM) VALUES (12, 4325, 'X', "
        "'A')");
    // Each value here is looked for in the third file: place 2 stays 2, origin U gives kind 6,
    // consultation M gives 4, the discharge flag gives outcome 17, and the sheet's hour, 19:00,
    // gives shift 3.
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FLG_TIPO_CONSULTA_ODONTO, "
        "FLG_COND_ALTA) VALUES (12, 4326, '2', 'U', 'M', 'S')");
    // Cleared by an editing screen: the row stays, its dates gone.
    con.ExecuteDirect("INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA) VALUES (12, 4326)");
    // This row has its dates, so the sheet counts as sent and stays out of the default search.
    // ENVIO is left NULL, which makes its next sending number 1.
    con.ExecuteDirect(
        "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (12, 4331, '2024-03-06', '08:00:00')");
    c = test::SessaoNaUnidade(m, "12");
    // The cache folder belongs to the session, so it is asked for inside Run, where that session
    // is the current one. The tests later read the generated files from it and block the zip in
    // it.
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }

  // The form is passed as the address of the function that returns it, not as an object. Without a
  // hub the window makes and numbers its own batch; with one, the files go to the hub and carry
  // the number given in lote.
  void Exporta(bool somenteNaoEnviadas, TExportacaoESUS* hub = nullptr, int lote = 0) {
    ExportaTesteESUS(*c, &frmESUS_XML_FA_Odontologico, somenteNaoEnviadas, hub, lote);
  }
  void Fecha() { FechaTesteESUS(*c, "frmESUS_XML_FA_Odontologico"); }
  // Calls the search directly, without the window. The dataset lives inside the session's call and
  // just the sheet numbers leave it, in the order found, so comparing the vectors checks the
  // sorting as well as the selection.
  std::vector<int> Pesquisa(const TFiltrosPesquisaAtendimentoESUS& f) {
    std::vector<int> r;
    c->Run([&] {
      TClientDataSet d(nullptr, "d");
      PesquisaAtendimentosESUS(f, kFichasFAO, d);
      for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("NFICHA").AsInteger());
    });
    return r;
  }
  // The sheet's history and flag: DATA1 HORA1 ENVIO FLG_ESUS.
  std::string Marcas(int ficha) { return MarcasFichaTesteESUS(m.dbs.main, 12, ficha); }
};

TEST_F(ExportadorFAO, TheSearchByItsFilters) {
  // The professional and the sheet are kept as raw text, as a user would type them, so that blanks
  // and malformed input can be tried.
  struct Caso {
    const char *nome, *medico, *ficha;
    bool ok, naoEnviadas;
    std::vector<int> fichas;
  };
  // The expected order groups the sheets by patient and then by date: 4331 has the highest number
  // of its group but the earliest date, 5 March, and comes first. Blanks around a filter are
  // ignored. Text that matches nothing, such as the quoted condition or 4322x, must give an empty
  // list, neither the whole list nor sheet 4322.
  const Caso casos[] = {
      {"the defaults", "", "", true, true, {4321, 4323, 4325, 4322, 4326, 4324}},
      {"incomplete too", "", "", false, true, {4321, 4323, 4325, 4328, 4322, 4326, 4324}},
      {"sent too", "", "", true, false, {4331, 4321, 4323, 4325, 4322, 4326, 4324}},
      {"a professional", " 0000090 ", "", true, true, {4322}},
      {"a quote in the professional", "0000006' OR '1'='1", "", true, true, {}},
      {"a sheet", "", " 4322 ", true, true, {4322}},
      {"a sheet number that is not a whole number", "", "4322x", true, true, {}},
  };
  for (const Caso& k : casos) {
    // The case's name is printed on failure, since all the cases share this one assertion.
    EXPECT_EQ(Pesquisa(FiltrosMarcoTesteESUS(12, k.medico, k.ficha, k.ok, k.naoEnviadas)), k.fichas) << k.nome;
  }
}

TEST_F(ExportadorFAO, TwoSheetsByteForByteThenTheHistoryUpdated) {
  Exporta(true);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Odontologico");
  // The refusals come in search order, by patient, so 4325 is listed before 4324. A refused sheet
  // does not stop the batch, which goes on to be packed.
  EXPECT_EQ(c->Text("mmLog"),
            "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...\r\nCriando lote 1...\r\n"
            "Não exportado: ficha 4323 (TEREZA DENTE) - hora inválida: ''\r\n"
            "Não exportado: ficha 4325 (TEREZA DENTE) - ESUS_LOCAL não é um número: 'X'\r\n"
            "Não exportado: ficha 4324 (NICE SEM NASCIMENTO) - sem data de nascimento\r\n"
            "Compactando o lote...\r\nLote 1 gerado com sucesso!");
  // A fatal assertion, because the next lines index the first download.
  ASSERT_EQ(c->Downloads().size(), 1u);
  // The batch number is padded to six digits and the unit to seven.
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_ATENDIMENTO_ODONTOLOGICO.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  // Six sheets found less three refused. It is fatal because the entries are indexed up to e[2]
  // below.
  ASSERT_EQ(e.size(), 3u);
  // The name joins the CNES, the sheet in ten digits, the fixed FDAO part and the unit in its last
  // group. The same text is the uuid inside the file, so the two must change together.
  const std::pair<const char*, const char*> esperados[] = {{"1234567-0000004321-FDAO-0000-0000-0000000012", kFicha4321},
                                                           {"1234567-0000004322-FDAO-0000-0000-0000000012", kFicha4322}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(e[i].first, std::string(esperados[i].first) + ".esus.xml");
    // The whole file is rebuilt from the shared opening, the handwritten body and the shared
    // ending, so a difference in a single blank or line break fails. The suffix " - FAO" belongs
    // to the window's own batch and is missing in the hub's.
    EXPECT_EQ(e[i].second, ArquivoTesteESUS(InicioTesteESUS("/fichaatendimentoodontologicomaster") + esperados[i].second +
                                            FimTesteESUS(" - FAO", 3, 2, 4)))
        << e[i].first;
    // The copy left in the session's folder must equal the zip's entry, byte for byte.
    EXPECT_EQ(e[i].second, LeArquivo(pasta / e[i].first));
  }
  EXPECT_EQ(e[2].first, "1234567-0000004326-FDAO-0000-0000-0000000012.esus.xml");
  // The third file is checked by fragments, enough to cover the codes that the two handwritten
  // files do not use.
  for (const std::string_view s :
       {"<localAtendimento>2</localAtendimento>", "<tipoAtendimento>6</tipoAtendimento>",
        "<tiposEncamOdonto>17</tiposEncamOdonto>", "<tiposConsultaOdonto>4</tiposConsultaOdonto>", "<turno>3</turno>"})
    EXPECT_NE(e[2].second.find(s), std::string::npos) << s;
  // An empty list of faults means that the file fits the structure described by the mapping.
  // Comparing with an empty vector, instead of calling empty(), makes a failure print the faults
  // themselves.
  for (const auto& [nome, texto] : e)
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAO(), texto), std::vector<std::string>{}) << nome;
  // Inserted; the rejected sheet complete again; the row without dates updated.
  EXPECT_EQ(Marcas(4321), "2024-03-20 10:00:05.0000 - S");
  // A successful send also turns the flag from X back to S.
  EXPECT_EQ(Marcas(4322), "2024-03-20 10:00:05.0000 - S");
  // ENVIO tells an update from an insert: the existing row had no count and goes to 1, while the
  // newly inserted rows above leave it blank.
  EXPECT_EQ(Marcas(4326), "2024-03-20 10:00:05.0000 1 S");
  // A refused sheet gets no history, so it will be found again by the next search.
  EXPECT_EQ(Marcas(4323), "- - - S");
  EXPECT_EQ(Marcas(4331), "2024-03-06 08:00:00.0000 - S");
  // Closes the window so that the second export starts from a new one.
  Fecha();

  // The next run over the sent ones too: the same names, the history updated.
  SetTestClock(EncodeDate(2024, 3, 21) + EncodeTime(7, 30, 0));
  // Sheet 4331 joins the three sent before. The three refused sheets are tried and refused again,
  // which leaves four files.
  Exporta(false);
  // Index 1, because the client still holds the first run's download at 0.
  const auto e2 = Entradas(c->DownloadBytes(1));
  ASSERT_EQ(e2.size(), 4u);
  EXPECT_EQ(e2[0].first, "1234567-0000004331-FDAO-0000-0000-0000000012.esus.xml");
  EXPECT_EQ(e2[1].first, "1234567-0000004321-FDAO-0000-0000-0000000012.esus.xml");
  // The batch number has moved on to 2, while the sheet's file name stays the same as in the first
  // run.
  EXPECT_NE(e2[1].second.find("<numLote>2</numLote>"), std::string::npos);
  // The same step of one gives different counts: 4321 and 4331 go from blank to 1, and 4326 from 1
  // to 2.
  EXPECT_EQ(Marcas(4321), "2024-03-21 07:30:00.0000 1 S");
  EXPECT_EQ(Marcas(4326), "2024-03-21 07:30:00.0000 2 S");
  EXPECT_EQ(Marcas(4331), "2024-03-21 07:30:00.0000 1 S");
}

// In the hub's single batch: the files handed over without a suffix, the marks left
// to the hub; a comma in a text stays a comma.
TEST_F(ExportadorFAO, TheHubsBatch) {
  // Set before the export, because the name is written into the files as they are generated; it is
  // looked for below in uuidInstalacao.
  Settings::Process().Set("ESUS", "RazaoSocial", "Fornecedor Teste, Ltda");
  // Declared here so that it outlives the export: it collects the file paths and the pending
  // marks, and both are used after the window has finished.
  TExportacaoESUS hub;
  Exporta(true, &hub, 77);
  // No lines about creating or packing a batch, since both belong to the hub; the log closes with
  // the count of sheets instead.
  EXPECT_EQ(c->Text("mmLog"),
            "Não exportado: ficha 4323 (TEREZA DENTE) - hora inválida: ''\r\nNão exportado: ficha 4325 (TEREZA DENTE) - "
            "ESUS_LOCAL não é um número: 'X'\r\nNão exportado: ficha 4324 (NICE SEM NASCIMENTO) - sem data de "
            "nascimento\r\n3 fichas exportadas.");
  EXPECT_TRUE(c->Downloads().empty());
  // The hub receives paths, not contents, so the files must still be on disk when it comes to pack
  // them.
  ASSERT_EQ(hub.Arquivos.size(), 3u);
  const std::string f4321 = LeArquivo(hub.Arquivos[0]);
  EXPECT_NE(f4321.find("<numLote>77</numLote>"), std::string::npos);
  EXPECT_NE(f4321.find("-</nomeOuRazaoSocial>"), std::string::npos);
  EXPECT_EQ(f4321.find(" - FAO"), std::string::npos);
  EXPECT_NE(f4321.find("<uuidInstalacao>Fornecedor Teste, Ltda</uuidInstalacao>"), std::string::npos);
  EXPECT_EQ(Marcas(4321), "- - - S");  // the hub marks once its zip exists
  EXPECT_EQ(Marcas(4322), "- - - X");
  // Writes the marks gathered during the export. Until this call the database is unchanged, and
  // the rejected sheet 4322 still has its X.
  hub.Marcas.Grava(con);
  EXPECT_EQ(Marcas(4321), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(4322), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(4326), "2024-03-20 10:00:05.0000 1 S");
}

// A batch that cannot be packed: the run stops with its line and message, nothing
// offered, no success line, no sheet marked as sent.
TEST_F(ExportadorFAO, AFailedZipMarksNothing) {
  // A folder with the zip's exact name occupies its path, so the file cannot be created. It has to
  // exist before the run, and the name depends on the batch being number 1.
  fs::create_directories(pasta / "LOTE_000001_UNIDADE_0000012_ATENDIMENTO_ODONTOLOGICO.zip");
  // The answer is queued beforehand, because the error message appears during the run and waits
  // for it.
  c->AnswerNext(mrOk);
  Exporta(true);
  const std::string log = c->Text("mmLog");
  // Just the end of the log is compared, as the lines of the refused sheets come before it. Ending
  // here also proves that no success line follows.
  EXPECT_TRUE(log.ends_with("Compactando o lote...\r\nErro ao compactar o lote")) << log;
  EXPECT_TRUE(c->Downloads().empty());
  // Fatal, because calling back() on an empty list is undefined behaviour.
  ASSERT_FALSE(c->Messages().empty());
  EXPECT_EQ(c->Messages().back(), "Erro ao gerar arquivo!");
  EXPECT_EQ(Marcas(4321), "- - - S");
  EXPECT_EQ(Marcas(4322), "- - - X");
  // The history row without dates is still there, but reads the same as having no row.
  EXPECT_EQ(Marcas(4326), "- - - S");
}

// On its own: caption, first log line, both boxes ticked, the list with its count
// and columns; no period asks for one.
TEST_F(ExportadorFAO, TheWindowOnItsOwn) {
  c->Run([&] {
    TfrmESUS_XML_FA_Odontologico& f = frmESUS_XML_FA_Odontologico();
    // The filters are handed over before the window is shown, so the checks below see the state it
    // opens with.
    f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", true, false});
    f.ShowModal();
  });
  EXPECT_EQ(c->Get("frmESUS_XML_FA_Odontologico").props.value("cap", std::string()),
            ".: Exportação das \"Fichas de Atendimento Odontológico\" para o ESUS");
  EXPECT_EQ(c->Text("mmLog"), "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...");
  EXPECT_TRUE(c->Visible("pnFiltro"));
  EXPECT_TRUE(c->Checked("cbSomenteOk"));
  EXPECT_TRUE(c->Checked("cbSomenteNaoEnviadas"));
  c->Click("btnPesquisa");
  // The same six sheets as the search test's default case, this time through the window's own
  // fields.
  EXPECT_EQ(c->Text("lbTotal"), "6 Ficha(s) de Atendimento Encontrada(s)");
  EXPECT_EQ(c->Cell("dbgLista", 0, "NFICHA"), "4321");
  EXPECT_EQ(c->Cell("dbgLista", 0, "MEDICO"), "CAMILA DUARTE FONSECA");
  // The INE is shown as text, with its leading zeros kept.
  EXPECT_EQ(c->Cell("dbgLista", 0, "INE"), "0001234567");
  // The period and both boxes stay as they were, so the sheet number narrows the earlier search
  // from six to one.
  c->Type("edFicha", "4322");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Text("lbTotal"), "1 Ficha(s) de Atendimento Encontrada(s)");
  c->Type("edDataInicial", "");
  // Queued before the click, since the missing period brings up a message.
  c->AnswerNext(mrOk);
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Messages().back(), "Informe o período para pesquisa!");
  // The refused search leaves the previous result on screen: the count is still 1 and is not reset
  // to 0.
  EXPECT_EQ(c->Text("lbTotal"), "1 Ficha(s) de Atendimento Encontrada(s)");
}

}  // namespace
}  // namespace vel::esus
