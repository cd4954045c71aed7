// The vaccination export through its window on the embedded database, at unit 12
// (CNES 1234567) in São Paulo's time zone: a sheet with an earlier-card COVID-19
// dose and a BCG byte for byte against a file written by hand, a sheet without
// vaccines passed over without file or marks, the sheets left out with the run
// going on, the marks after the zip, a re-export, and the hub's batch.
#include <gtest/gtest.h>

#include <filesystem>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/janela_teste_esus.h"
#include "esus/export/unidade_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/vacinacao/f_esus_xml_fa_vacinacao.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// 10:30 of 15/03/2024 at São Paulo is 13:30 UTC; the earlier-card dose of
// 01/02/2022 goes the day after, as every e-SUS date.
constexpr const char* kFicha445FV =
    R"(    <uuidDadoSerializado>1234567-0000000445-FDVC-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>14</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaVacinacaoMasterTransport>
        <headerTransport>
            <profissionalCNS>898001160347225</profissionalCNS>
            <cboCodigo_2002>223208</cboCodigo_2002>
            <cnes>1234567</cnes>
            <ine>0001234567</ine>
            <dataAtendimento>1710547200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <uuidFicha>1234567-0000000445-FDVC-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <vacinacoes>
            <turno>1</turno>
            <numProntuario>1000345</numProntuario>
            <cnsCidadao>700000000000345</cnsCidadao>
            <dtNascimento>631238400000</dtNascimento>
            <sexo>1</sexo>
            <localAtendimento>1</localAtendimento>
            <viajante>false</viajante>
            <comunicanteHanseniase>false</comunicanteHanseniase>
            <gestante>false</gestante>
            <puerpera>true</puerpera>
            <vacinas>
                <imunobiologico>86</imunobiologico>
                <dose>1</dose>
                <lote>ABX-12</lote>
                <fabricante>SINOVAC/BUTANTAN</fabricante>
                <stRegistroAnterior>true</stRegistroAnterior>
                <dataRegistroAnterior>1643760000000</dataRegistroAnterior>
                <stAplicadoExterior>false</stAplicadoExterior>
            </vacinas>
            <vacinas>
                <imunobiologico>15</imunobiologico>
                <estrategiaVacinacao>1</estrategiaVacinacao>
                <dose>8</dose>
                <lote>0000BCG24051</lote>
                <fabricante>FUNDAO ATAULPHO DE PAIVA</fabricante>
                <grupoAtendimento>121</grupoAtendimento>
                <stRegistroAnterior>false</stRegistroAnterior>
            </vacinas>
            <dataHoraInicialAtendimento>1710509400000</dataHoraInicialAtendimento>
            <dataHoraFinalAtendimento>1710509400000</dataHoraFinalAtendimento>
        </vacinacoes>
    </ns4:fichaVacinacaoMasterTransport>
)";

// The members are destroyed in reverse order, so the client goes first, then the clock and the
// connection, and the module with the databases after them. Keep c and con declared below m, or
// they would outlive the database they work on.
struct ExportadorFV : ::testing::Test {
  // The zone is pinned because the start and end of the attendance are instants, not plain dates:
  // one hour of offset would move both by 3600000 and break the comparison byte for byte.
  FusoHorarioTeste fuso{"America/Sao_Paulo"};
  test::Modulo m;
  TSQLConnection con{nullptr, "Teste"};
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  std::unique_ptr<TestClient> c;
  fs::path pasta;

  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    UnidadeTesteESUS(con);
    const char* pac =
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, SEGMENTO, AREA, MICROAREA, FAMILIA) "
        "VALUES ";
    con.ExecuteDirect(std::string(pac) +
                      "(345, 'LUANA VACINADA', 'F', '1990-01-01', '700000000000345', '95', '0095', "
                      "'01', '0001')");
    con.ExecuteDirect(std::string(pac) +
                      "(346, 'BRUNO SEM VACINA', 'M', '1985-05-05', '700000000000346', '95', '0095', "
                      "'01', '0002')");
    // hora is a piece of SQL that brings its own quotes, so that NULL can be written as well as
    // '10:30'; tipo, data and esus get theirs when the insert is put together.
    struct Ficha {
      int n;
      const char *tipo, *data, *hora;
      int paciente;
      const char* esus;
    };
    // With sent sheets excluded, 445 alone should produce a file. The others each fail for one
    // reason, so a change in a single rule shows up as one extra or missing sheet.
    const Ficha fichas[] = {
        {445, "011", "2024-03-15", "'10:30'", 345, "X"},  // refused once
        {446, "011", "2024-03-16", "'09:00'", 346, "S"},  // no vaccine
        {447, "011", "2024-03-17", "NULL", 345, "S"},     // no hour
        {448, "011", "2024-03-18", "'09:00'", 345, "S"},  // an earlier-card dose without its date
        {449, "007", "2024-03-18", "'09:00'", 345, "S"},  // another kind
        {450, "011", "2024-03-05", "'09:00'", 346, "S"},  // sent before
    };
    for (const Ficha& f : fichas)
      con.ExecuteDirect(
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
          "FLG_ESUS) VALUES (12, " +
          std::to_string(f.n) + ", '" + f.tipo + "', '" + f.data + "', " + f.hora + ", " + std::to_string(f.paciente) +
          ", '0000006', '005', '" + f.esus + "')");
    // Sheet 445 alone gets this row. The three N come out as false and the S as puerpera true,
    // while sheet 450, without a row, must leave such elements out instead of writing false.
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_PAC_ESPECIAL, FLG_PROB_HANSENISASE, "
        "ESUS_PAC_GESTANTE, FLG_VD_PUERPERA) VALUES (12, 445, 'N', 'N', 'N', 'S')");
    const char* vac =
        "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, CD_GRUPO, DE_LOTE, "
        "DE_FABRICANTE, DT_VACINA) VALUES ";
    // The two doses of 445 exercise the clean-up of the text. Lot 'ab x-12' becomes ABX-12, upper
    // case without the blank, and 'Fundação' becomes FUNDAO, because the accented letters are
    // dropped and not replaced. The missing maker of vaccine 86 is filled in, the missing group of
    // the BCG becomes 121, and strategy 0 writes no element. Sheet 450 has its own group, 3, which
    // must pass through unchanged.
    for (const char* v : {"(12, 445, 86, 0, 1, NULL, 'ab x-12', NULL, '2022-02-01')",
                          "(12, 445, 15, 1, 8, NULL, '0000BCG24051', 'Fundação Ataulpho de Paiva', '2024-03-15')",
                          "(12, 447, 15, 1, 8, NULL, 'L1', NULL, '2024-03-17')",
                          "(12, 448, 87, 0, 1, NULL, 'L2', NULL, NULL)", "(12, 450, 42, 1, 1, 3, 'L3', NULL, '2024-03-05')"})
      con.ExecuteDirect(std::string(vac) + v);
    // This history row is what keeps 450 out of the first run. ENVIO starts as NULL, so the later
    // re-export has to turn it into 1.
    con.ExecuteDirect(
        "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, ENVIO) VALUES (12, 450, '2024-03-06', "
        "'08:00:00', NULL)");
    c = test::SessaoNaUnidade(m, "12");
    // The folder is asked for inside Run because Session::Current() has to be the client's
    // session; the tests then read the generated files from it directly.
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }

  // Without a hub the window makes its own numbered lot and offers the zip for download. With one,
  // the files and the pending marks are handed to the hub instead.
  void Exporta(bool somenteNaoEnviadas, TExportacaoESUS* hub = nullptr, int lote = 0) {
    ExportaTesteESUS(*c, &frmESUS_XML_FA_Vacinacao, somenteNaoEnviadas, hub, lote);
  }
  void Fecha() { FechaTesteESUS(*c, "frmESUS_XML_FA_Vacinacao"); }
  // The text reads as history date, time, resend count and the sheet's flag, with a dash for what
  // is NULL or absent. '- - - S' is therefore a sheet without history whose flag is S.
  std::string Marcas(int ficha) { return MarcasFichaTesteESUS(m.dbs.main, 12, ficha); }
};

TEST_F(ExportadorFV, ASheetByteForByteThenTheHistoryUpdated) {
  Exporta(true);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Vacinacao");
  // The whole log is compared, so the order matters too: the refusals come between the creation of
  // the lot and the zip. Sheet 446 has no line, since lacking vaccines is not reported as a
  // refusal.
  EXPECT_EQ(c->Text("mmLog"),
            "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...\r\nCriando lote 1...\r\n"
            "Não exportado: ficha 447 (LUANA VACINADA) - hora inválida: ''\r\n"
            "Não exportado: ficha 448 (LUANA VACINADA) - vacina 87 de registro anterior sem data\r\n"
            "Compactando o lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_FICHA_VACINACAO.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].first, "1234567-0000000445-FDVC-0000-0000-0000000012.esus.xml");
  EXPECT_EQ(e[0].second,
            ArquivoTesteESUS(InicioTesteESUS("/fichavacinacaomaster") + kFicha445FV + FimTesteESUS(" - FV", 6, 3, 0)));
  // The entry in the zip must be the same bytes as the file left in the session's folder.
  EXPECT_EQ(e[0].second, LeArquivo(pasta / e[0].first));
  EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FV(), e[0].second), std::vector<std::string>{});
  // Only the prefixed record: no element below it carries the prefix.
  EXPECT_EQ(e[0].second.find("<ns4:", e[0].second.find("<ns4:fichaVacinacaoMasterTransport>") + 5), std::string::npos);
  // A first export inserts the history with no count and turns the refused flag X into S.
  EXPECT_EQ(Marcas(445), "2024-03-20 10:00:05.0000 - S");
  // No vaccine: no file, no history, the flag untouched; nor for those left out.
  EXPECT_EQ(Marcas(446), "- - - S");
  EXPECT_FALSE(fs::exists(pasta / "1234567-0000000446-FDVC-0000-0000-0000000012.esus.xml"));
  EXPECT_EQ(Marcas(447), "- - - S");
  Fecha();

  // The clock moves to the next day so that marks of the second run can be told from those of the
  // first.
  SetTestClock(EncodeDate(2024, 3, 21) + EncodeTime(7, 30, 0));
  Exporta(false);
  ASSERT_EQ(c->Downloads().size(), 2u);
  const auto e2 = Entradas(c->DownloadBytes(1));
  // Sent sheets now count as well, so 450 joins 445. Sheets 446, 447 and 448 still give no file.
  ASSERT_EQ(e2.size(), 2u);
  EXPECT_EQ(e2[0].first, "1234567-0000000445-FDVC-0000-0000-0000000012.esus.xml");
  EXPECT_EQ(e2[1].first, "1234567-0000000450-FDVC-0000-0000-0000000012.esus.xml");
  const std::vector<std::string> v450 = ElementosTesteESUS(e2[1].second, "ns4:fichaVacinacaoMasterTransport");
  EXPECT_TRUE(TemElementoESUS(v450, "vacinacoes/vacinas/grupoAtendimento=3"));
  EXPECT_FALSE(TemElementoESUS(v450, "vacinacoes/comunicanteHanseniase"));
  EXPECT_EQ(Marcas(445), "2024-03-21 07:30:00.0000 1 S");
  // The row of 06/03 is overwritten, not added to, and its NULL count becomes 1, just as for 445.
  EXPECT_EQ(Marcas(450), "2024-03-21 07:30:00.0000 1 S");
  EXPECT_EQ(Marcas(446), "- - - S");
}

// The same sheets go through the window on behalf of a hub. The log then lacks the lines about
// creating and zipping the lot, and ends with a count of the exported sheets.
TEST_F(ExportadorFV, TheHubsBatch) {
  TExportacaoESUS hub;
  Exporta(true, &hub, 77);
  EXPECT_EQ(c->Text("mmLog"),
            "Não exportado: ficha 447 (LUANA VACINADA) - hora inválida: ''\r\nNão exportado: ficha 448 (LUANA VACINADA) - "
            "vacina 87 de registro anterior sem data\r\n1 fichas exportadas.");
  ASSERT_EQ(hub.Arquivos.size(), 1u);
  // The suffix ' - FV', which closes the file in the window's own lot, must not appear in a file
  // made for the hub.
  EXPECT_EQ(LeArquivo(hub.Arquivos[0]).find(" - FV"), std::string::npos);
  // Exporting writes no marks here: 445 keeps its X until the hub saves them, so a batch that
  // stops before that point leaves the sheet as not sent.
  EXPECT_EQ(Marcas(445), "- - - X");
  hub.Marcas.Grava(con);
  EXPECT_EQ(Marcas(445), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(446), "- - - S");
}

}  // namespace
}  // namespace vel::esus
