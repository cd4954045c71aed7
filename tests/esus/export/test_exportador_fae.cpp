// The eligibility and admission assessment export through its window on the
// embedded database, at unit 12 (CNES 1234567): the search with the patient's
// address, two sheets' files byte for byte against files written by hand (an AD2
// admission with its address; an ineligible one with two reasons, no street and no
// house number), the structure of every file, the sheets left out with the run
// going on, the send history and FLG_ESUS after the zip, a re-export, and the
// hub's batch.
#include <gtest/gtest.h>

#include <filesystem>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/janela_teste_esus.h"
#include "esus/export/unidade_teste_esus.h"
#include "esus/export/avaliacao_elegibilidade/f_esus_xml_fa_elegibilidade.h"
#include "esus/export/avaliacao_elegibilidade/u_mapeamento_fae.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_pesquisa_atendimento_esus.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// Both expected files splice in this opening because their sheets share unit, CD_MEDICO and
// CD_ESPEC. It leaves headerTransport open: each sheet adds its own dataAtendimento and the
// municipality, then closes it. The indentation counts, since the files are compared byte for
// byte.
constexpr const char* kCabecalhoFAE = R"(        <headerTransport>
            <lotacaoFormPrincipal>
                <profissionalCNS>898001160347225</profissionalCNS>
                <cboCodigo_2002>223208</cboCodigo_2002>
                <cnes>1234567</cnes>
                <ine>0001234567</ine>
            </lotacaoFormPrincipal>
)";

// Bedridden with a pressure ulcer after a stroke, from the hospital, admitted in
// AD2 by the team itself; a caregiver child; her street of type 7 in the centre.
const std::string kFicha345FAE =
    std::string(R"(    <uuidDadoSerializado>1234567-0000000345-FDAE-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>11</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAvaliacaoElegibilidadeTransport>
)") +
    kCabecalhoFAE +
    R"(            <dataAtendimento>1710547200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <uuidFicha>1234567-0000000345-FDAE-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <turno>1</turno>
        <cnsCidadao>700000000000601</cnsCidadao>
        <dataNascimentoCidadao>-618019200000</dataNascimentoCidadao>
        <sexoCidadao>1</sexoCidadao>
        <nomeCidadao>ANTONIA DE JESUS</nomeCidadao>
        <racaCorCidadao>3</racaCorCidadao>
        <nomeSocialCidadao/>
        <nomeMaeCidadao>JOSEFA DE JESUS</nomeMaeCidadao>
        <codigoIbgeMunicipioNascimento>3106200</codigoIbgeMunicipioNascimento>
        <nacionalidadeCidadao>1</nacionalidadeCidadao>
        <emailCidadao>antonia@exemplo.com.br</emailCidadao>
        <cuidadorCidadao>3</cuidadorCidadao>
        <atencaoDomiciliarProcedencia>11</atencaoDomiciliarProcedencia>
        <atencaoDomiciliarModalidade>2</atencaoDomiciliarModalidade>
        <condicoesAvaliadas>1</condicoesAvaliadas>
        <condicoesAvaliadas>3</condicoesAvaliadas>
        <cid10Principal>I64</cid10Principal>
        <cid10SecundarioUm>L891</cid10SecundarioUm>
        <conclusaoDestinoElegivel>1</conclusaoDestinoElegivel>
        <endereco>
            <bairro>CENTRO</bairro>
            <cep>39990000</cep>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
            <nomeLogradouro>RUA DAS FLORES</nomeLogradouro>
            <numero>120</numero>
            <numeroDneUf>14</numeroDneUf>
            <telefoneContato>38999991234</telefoneContato>
            <telefoneResidencia>3835210000</telefoneResidencia>
            <tipoLogradouroNumeroDne>007</tipoLogradouroNumeroDne>
        </endereco>
        <nomePaiCidadao>PEDRO DE JESUS</nomePaiCidadao>
        <paisNascimento>31</paisNascimento>
    </ns4:fichaAvaliacaoElegibilidadeTransport>
)";

// Ineligible for clinical instability and the family's conditions (its destination
// column ignored); a man of a farm without street or number, the mother's name of
// one word, a race that is no number, no caregiver told.
const std::string kFicha346FAE =
    std::string(R"(    <uuidDadoSerializado>1234567-0000000346-FDAE-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>11</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAvaliacaoElegibilidadeTransport>
)") +
    kCabecalhoFAE +
    R"(            <dataAtendimento>1710633600000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <uuidFicha>1234567-0000000346-FDAE-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <turno>2</turno>
        <cnsCidadao>700000000000602</cnsCidadao>
        <dataNascimentoCidadao>-315619200000</dataNascimentoCidadao>
        <sexoCidadao>0</sexoCidadao>
        <nomeCidadao>JOSE SEM RUA</nomeCidadao>
        <nomeSocialCidadao/>
        <desconheceNomeMae>true</desconheceNomeMae>
        <codigoIbgeMunicipioNascimento>3199999</codigoIbgeMunicipioNascimento>
        <nacionalidadeCidadao>1</nacionalidadeCidadao>
        <cuidadorCidadao>1</cuidadorCidadao>
        <atencaoDomiciliarProcedencia>1</atencaoDomiciliarProcedencia>
        <atencaoDomiciliarModalidade>4</atencaoDomiciliarModalidade>
        <cid10Principal>J441</cid10Principal>
        <conclusaoDestinoInelegivel>1</conclusaoDestinoInelegivel>
        <conclusaoDestinoInelegivel>5</conclusaoDestinoInelegivel>
        <endereco>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
            <complemento>FUNDOS</complemento>
            <nomeLogradouro>SÍTIO BOA VISTA</nomeLogradouro>
            <numeroDneUf>14</numeroDneUf>
            <telefoneContato/>
            <telefoneResidencia/>
            <tipoLogradouroNumeroDne>081</tipoLogradouroNumeroDne>
            <stSemNumero>true</stSemNumero>
            <pontoReferencia>FUNDOS</pontoReferencia>
        </endereco>
        <desconheceNomePai>true</desconheceNomePai>
        <paisNascimento>31</paisNascimento>
    </ns4:fichaAvaliacaoElegibilidadeTransport>
)";

// Each test gets a freshly filled database and a client already in unit 12. The order of the
// fields matters: they are destroyed in reverse, so the client goes first, then the connection,
// and m, whose database both work on, goes last.
struct ExportadorFAE : ::testing::Test {
  test::Modulo m;
  TSQLConnection con{nullptr, "Teste"};
  // The send history takes its date and hour from this clock, so the marks after a first export
  // read 2024-03-20 10:00:05.0000. A test that needs a later send moves the clock itself.
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  std::unique_ptr<TestClient> c;
  fs::path pasta;

  void SetUp() override {
    // The connection needs its database name before the first ExecuteDirect below.
    con.DatabaseName = m.dbs.main;
    // The log and zip names below count batches from 1, so no earlier batch may be left when a
    // test starts.
    con.ExecuteDirect(kSemLotesEnviados);
    UnidadeTesteESUS(con);
    con.ExecuteDirect("INSERT INTO REGIAO (CD_BAIRRO, DESCRICAO, CD_MUNICIPIO) VALUES ('00901', 'CENTRO', '3199999')");
    // Only patient 601 points to this street. Its type 7 is padded to three digits in the file, as
    // 007; patient 602, who has no street code, comes out with 081.
    con.ExecuteDirect(
        "INSERT INTO RUAS (CD_LOGRADOURO, NOME, CD_TIPOLOGR, CD_BAIRRO, CD_MUNICIPIO) VALUES (7001, 'DAS FLORES', 7, "
        "'00901', '3199999')");
    // The statement stops after VALUES so that each patient below only appends a tuple. The values
    // must keep this column order.
    const char* pac =
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, MAE, PAI, CD_RACA, MUNNASCTO, "
        "CD_MUNICIPIO, EMAIL, ESUS_CUIDADOR, CD_LOGRADOURO, ENDERECO, NUMERO, COMPLEMENTO, CD_BAIRRO, CEP, CELULAR, "
        "FONE, SEGMENTO, AREA, MICROAREA, FAMILIA) VALUES ";
    // Several values are stored in a form the file must not repeat: ANTÔNIA becomes ANTONIA, the
    // e-mail loses its leading space, 39990-000 becomes 39990000 and (38)99999-1234 becomes
    // 38999991234. Tidying them here would leave those conversions untested.
    con.ExecuteDirect(std::string(pac) +
                      "(601, 'ANTÔNIA DE JESUS', 'F', '1950-06-01', '700000000000601', 'JOSEFA DE JESUS', 'PEDRO DE "
                      "JESUS', '3', '3106200', '3199999', ' antonia@exemplo.com.br', '3', 7001, 'RUA DAS FLORES', "
                      "'120', NULL, '00901', '39990-000', '(38)99999-1234', '(38)3521-0000', '95', '0095', '01', "
                      "'0001')");
    // The gaps are the point of this row. The number is a single blank, not NULL, and still gives
    // stSemNumero; FUNDOS fills both complemento and pontoReferencia; the missing father gives
    // desconheceNomePai. With MUNNASCTO NULL the birth municipality comes out as 3199999, the same
    // code as CD_MUNICIPIO. The name loses its accent, but SÍTIO in the address keeps it.
    con.ExecuteDirect(std::string(pac) +
                      "(602, 'JOSÉ SEM RUA', 'M', '1959-12-31', '700000000000602', 'MARIA', NULL, 'x', NULL, "
                      "'3199999', NULL, NULL, NULL, 'SÍTIO BOA VISTA', ' ', 'FUNDOS', NULL, NULL, NULL, NULL, '95', "
                      "'0095', '01', '0002')");
    // No state is found for 9912345, so the search lists her sheet with an empty UF and the export
    // then refuses it.
    con.ExecuteDirect(std::string(pac) +
                      "(603, 'CARLA DE FORA', 'F', '1980-02-01', '700000000000603', 'ANA DE FORA', NULL, '1', NULL, "
                      "'9912345', NULL, NULL, NULL, 'RUA SEM ESTADO', '1', NULL, NULL, NULL, NULL, NULL, '95', "
                      "'0095', '01', '0003')");
    // Sheet, unit, type, date, hour, patient, FLG_ESUS, absence.
    struct Ficha {
      int n, unidade;
      // The hour carries its own SQL quotes because the insert pastes it in as it is, which lets
      // one row say NULL. The type and date are quoted by the loop.
      const char *tipo, *data, *hora;
      int paciente;
      const char* esus;
      bool falta;
    };
    // Six of these ten reach the search over everything: 345 to 349 and 353. Absence, another
    // type, another unit and the N flag each drop one. In the expected files a stored date appears
    // as milliseconds at 00:00 UTC of the following day, so 2024-03-15 gives 1710547200000.
    const Ficha fichas[] = {
        {345, 12, "010", "2024-03-15", "'08:30'", 601, "X", false},  // refused once
        {346, 12, "010", "2024-03-16", "'14:00'", 602, "S", false},
        {347, 12, "010", "2024-03-17", "NULL", 601, "S", false},     // no hour
        {348, 12, "010", "2024-03-17", "'09:00'", 603, "S", false},  // a municipality of no state
        {349, 12, "010", "2024-03-18", "'09:00'", 601, "S", false},  // eligible, no destination
        {350, 12, "010", "2024-03-19", "'09:00'", 601, "S", true},   // absence
        {351, 12, "007", "2024-03-19", "'10:00'", 601, "S", false},  // another kind
        {352, 1, "010", "2024-03-19", "'10:00'", 601, "S", false},   // another unit
        {353, 12, "010", "2024-03-05", "'10:00'", 602, "X", false},  // sent twice before
        {354, 12, "010", "2024-03-19", "'10:00'", 602, "N", false},  // incomplete
    };
    // An absence is written as CD_MOTIVO_FALTA 1 and a sheet that took place as NULL.
    for (const Ficha& f : fichas)
      con.ExecuteDirect(
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
          "FLG_ESUS, CD_MOTIVO_FALTA) VALUES (" +
          std::to_string(f.unidade) + ", " + std::to_string(f.n) + ", '" + f.tipo + "', '" + f.data + "', " + f.hora + ", " +
          std::to_string(f.paciente) + ", '0000006', '005', '" + f.esus + "', " + (f.falta ? "1" : "NULL") + ")");
    const char* fe =
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FAE_PROCEDENCIA, FAE_CONCLUSAO, FAE_DEST_ELEGIVEL, "
        "FAE_FLG_INSTABILIDADE, FAE_FLG_SOCIAL, FLG_AD_COND_ACAMAD, FLG_AD_COND_ULCERA, CD_CID, CD_CID2) VALUES ";
    // Sheet 345 shows the mapping: conclusion 2 becomes the modality, the two S flags become
    // conditions 1 and 3, and L89.1 loses its dot. In 346, conclusion 4 turns the instability and
    // social flags into ineligibility reasons 1 and 5. Sheet 349 has conclusion 3 with a NULL
    // destination, which is what gets it refused.
    for (const char* v : {"(12, 345, '11', '2', '1', 'S', NULL, 'S', 'S', 'I64', 'L89.1')",
                          "(12, 346, '1', '4', '1', 'S', 'S', NULL, NULL, 'J44.1', NULL)",
                          "(12, 347, '1', '1', '1', NULL, NULL, NULL, NULL, 'I64', NULL)",
                          "(12, 348, '1', '1', '1', NULL, NULL, NULL, NULL, 'I64', NULL)",
                          "(12, 349, '1', '3', NULL, NULL, NULL, NULL, NULL, 'I64', NULL)",
                          "(12, 353, '6', '1', '3', NULL, NULL, NULL, NULL, 'I64', NULL)"})
      con.ExecuteDirect(std::string(fe) + v);
    // This row, not the X flag, keeps 353 out of an export of unsent sheets: 345 is also marked X
    // but has no history, and it is exported. The ENVIO of 2 lets the re-export be seen counting
    // on to 3.
    con.ExecuteDirect(
        "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, ENVIO) VALUES (12, 353, '2024-03-06', "
        "'08:00:00', 2)");
    c = test::SessaoNaUnidade(m, "12");
    // The folder is read inside the client's own session and kept, so that a test can later
    // compare the files left there with the zip's entries.
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }

  // Without a hub the window numbers the batch, zips it and writes the marks itself. With one, the
  // files carry the number given in lote, and files and marks are handed to the hub.
  void Exporta(bool somenteNaoEnviadas, TExportacaoESUS* hub = nullptr, int lote = 0) {
    ExportaTesteESUS(*c, &frmESUS_XML_FA_Elegibilidade, somenteNaoEnviadas, hub, lote);
  }
  void Fecha() { FechaTesteESUS(*c, "frmESUS_XML_FA_Elegibilidade"); }
  // Reads as date, hour, ENVIO and FLG_ESUS, with a dash for what is missing: "- - - S" is a
  // complete sheet with no send history.
  std::string Marcas(int ficha) { return MarcasFichaTesteESUS(m.dbs.main, 12, ficha); }
};

// Checks the search alone, with sheets already sent included, so 353 is expected too. Sheets that
// the export would refuse must still be listed here.
TEST_F(ExportadorFAE, TheListWithThePatientsAddress) {
  c->Run([&] {
    TfrmESUS_XML_FA_Elegibilidade& f = frmESUS_XML_FA_Elegibilidade();
    f.RecebeFiltros(MarcoTesteESUS(false));
    f.ShowModal();
  });
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Text("lbTotal"), "6 Ficha(s) de Atendimento Encontrada(s)");
  std::vector<std::string> linhas;
  c->Run([&] {
    TClientDataSet& l = frmESUS_XML_FA_Elegibilidade().cdsLista;
    for (l.First(); !l.Eof(); l.Next()) {
      std::string t;
      // A NULL shows as a dash while a blank stays a blank, which keeps the missing street type of
      // 602 apart from his house number of one space.
      for (const char* col : {"NFICHA", "CD_TIPOLOGR", "BAIRRO", "UF", "ENDERECO", "NUMERO", "CD_RACA", "FAE_CONCLUSAO"})
        t += (t.empty() ? "" : "|") + (l.FieldByName(col).IsNull() ? std::string("-") : l.FieldByName(col).AsString());
      linhas.push_back(t);
    }
  });
  // Rows come grouped by patient, 601 to 603, and by date within each: 353 of 5 March stands
  // before 346 of 16 March although its number is higher.
  EXPECT_EQ(linhas,
            (std::vector<std::string>{"345|7|CENTRO|MG|RUA DAS FLORES|120|3|2", "347|7|CENTRO|MG|RUA DAS FLORES|120|3|1",
                                      "349|7|CENTRO|MG|RUA DAS FLORES|120|3|3", "353|-|-|MG|SÍTIO BOA VISTA| |x|1",
                                      "346|-|-|MG|SÍTIO BOA VISTA| |x|4", "348|-|-|-|RUA SEM ESTADO|1|1|1"}));
  EXPECT_EQ(c->Cell("dbgLista", 0, "NFICHA"), "345");
  c->CloseForm("frmESUS_XML_FA_Elegibilidade");
}

// Runs two exports on the same data, the first over unsent sheets and the second over all of them
// a day later, so the second depends on the marks left by the first.
TEST_F(ExportadorFAE, TwoSheetsByteForByteThenTheHistoryUpdated) {
  Exporta(true);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Elegibilidade");
  // The refusals follow the order of the list, which is why 349 comes before 348. Each names its
  // sheet, patient and offending value, and the batch still ends in success with the two good
  // sheets.
  EXPECT_EQ(c->Text("mmLog"),
            "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...\r\nCriando lote 1...\r\n"
            "Não exportado: ficha 347 (ANTÔNIA DE JESUS) - hora inválida: ''\r\n"
            "Não exportado: ficha 349 (ANTÔNIA DE JESUS) - FAE_DEST_ELEGIVEL não é um número: ''\r\n"
            "Não exportado: ficha 348 (CARLA DE FORA) - município do paciente sem UF conhecida: '9912345'\r\n"
            "Compactando o lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_AVALIACAO_ELEGIBILIDADE.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 2u);
  // The name is built from the CNES, the sheet number and the unit, the last two padded to ten
  // digits. Nothing in it depends on the batch or the clock, so a sheet sent again keeps its name.
  EXPECT_EQ(e[0].first, "1234567-0000000345-FDAE-0000-0000-0000000012.esus.xml");
  EXPECT_EQ(e[1].first, "1234567-0000000346-FDAE-0000-0000-0000000012.esus.xml");
  const std::pair<size_t, const std::string*> esperados[] = {{0, &kFicha345FAE}, {1, &kFicha346FAE}};
  for (const auto& [i, corpo] : esperados) {
    EXPECT_EQ(e[i].second,
              ArquivoTesteESUS(InicioTesteESUS("/fichaavaliacaoelegibilidade") + *corpo + FimTesteESUS(" - FAE", 3, 2, 2)))
        << e[i].first;
    // The copy in the session's cache folder must be the same as the one packed in the zip.
    EXPECT_EQ(e[i].second, LeArquivo(pasta / e[i].first));
    // The structure is checked apart from the bytes, so an expected file written wrongly by hand
    // would still show up here. An empty list means no faults.
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAE(), e[i].second), std::vector<std::string>{}) << e[i].first;
  }
  // Marked once the zip exists: the refused sheet complete again; those left out untouched.
  EXPECT_EQ(Marcas(345), "2024-03-20 10:00:05.0000 - S");
  // A first send leaves ENVIO empty, hence the dash between the hour and the flag.
  EXPECT_EQ(Marcas(346), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(347), "- - - S");
  EXPECT_EQ(Marcas(348), "- - - S");
  // 353 was not picked in this run, so its old date, its count of 2 and its X must all survive.
  EXPECT_EQ(Marcas(353), "2024-03-06 08:00:00.0000 2 X");
  Fecha();

  // Over the sent ones too: the same names, the history updated, 'X' becomes 'S'.
  SetTestClock(EncodeDate(2024, 3, 21) + EncodeTime(7, 30, 0));
  Exporta(false);
  ASSERT_EQ(c->Downloads().size(), 2u);
  EXPECT_EQ(c->Downloads()[1].name, "LOTE_000002_UNIDADE_0000012_AVALIACAO_ELEGIBILIDADE.zip");
  const auto e2 = Entradas(c->DownloadBytes(1));
  // The three are 345, 353 and 346 in list order, which puts 353 at index 1. The sheets 347, 348
  // and 349 still lack what the export needs and stay out again.
  ASSERT_EQ(e2.size(), 3u);
  EXPECT_EQ(e2[0].first, e[0].first);
  EXPECT_EQ(e2[1].first, "1234567-0000000353-FDAE-0000-0000-0000000012.esus.xml");
  // Only the content tells the two sends apart: the name is unchanged while the batch number
  // inside moves from 1 to 2.
  EXPECT_NE(e2[0].second.find("<numLote>2</numLote>"), std::string::npos);
  // ENVIO counts the repeats: 353 goes from 2 to 3, while 345, empty after its first send, goes to
  // 1.
  EXPECT_EQ(Marcas(353), "2024-03-21 07:30:00.0000 3 S");
  EXPECT_EQ(Marcas(345), "2024-03-21 07:30:00.0000 1 S");
}

// In the hub's single batch: the files handed over without a suffix, the marks left
// to the hub.
TEST_F(ExportadorFAE, TheHubsBatch) {
  TExportacaoESUS hub;
  Exporta(true, &hub, 77);
  // The lines about creating and zipping a batch are absent, and the log closes with the number of
  // sheets exported. The refusals are worded as in a run without the hub.
  EXPECT_EQ(c->Text("mmLog"),
            "Não exportado: ficha 347 (ANTÔNIA DE JESUS) - hora inválida: ''\r\nNão exportado: ficha 349 (ANTÔNIA DE "
            "JESUS) - FAE_DEST_ELEGIVEL não é um número: ''\r\nNão exportado: ficha 348 (CARLA DE FORA) - município do "
            "paciente sem UF conhecida: '9912345'\r\n2 fichas exportadas.");
  EXPECT_TRUE(c->Downloads().empty());
  ASSERT_EQ(hub.Arquivos.size(), 2u);
  const std::string f345 = LeArquivo(hub.Arquivos[0]);
  EXPECT_NE(f345.find("<numLote>77</numLote>"), std::string::npos);
  EXPECT_EQ(f345.find(" - FAE"), std::string::npos);
  // Sheet 345 still has its X and no history: handing over the file must not mark it as sent.
  EXPECT_EQ(Marcas(345), "- - - X");
  // The marks gathered during the export reach the database only with this call, and they then
  // match those of a run without the hub.
  hub.Marcas.Grava(con);
  EXPECT_EQ(Marcas(345), "2024-03-20 10:00:05.0000 - S");
}

}  // namespace
}  // namespace vel::esus
