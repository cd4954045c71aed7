// The home attendance export through its window on the embedded database, at unit
// 12 (CNES 1234567): the search as a table of filter combinations, two sheets'
// files byte for byte against files written by hand (sheet 345 with its
// conditions, flagged and e-SUS procedures; sheet 346 of type "9"), the structure
// of every file and the zip reopened, the sheets left out with the run going on,
// the send history and FLG_ESUS after the zip, the hub's batch, bad input, and F2
// with and without the right to change e-SUS sheets.
#include <gtest/gtest.h>

#include <filesystem>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/janela_teste_esus.h"
#include "esus/export/atendimento_domiciliar/f_esus_xml_fa_domiciliar.h"
#include "esus/export/atendimento_domiciliar/u_mapeamento_fad.h"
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

// Bedridden with a pressure ulcer and parenteral feeding, seen at home (place 4,
// modality 2, type 7, conduct 2) for a diarrhoea; communication and rehabilitation
// ticked, then the sheet's two e-SUS procedures.
constexpr const char* kFicha345 =
    R"(    <uuidDadoSerializado>1234567-0000000345-FDAD-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>10</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtendimentoDomiciliarMasterTransport>
        <uuidFicha>1234567-0000000345-FDAD-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <headerTransport>
            <lotacaoFormPrincipal>
                <profissionalCNS>898001160347225</profissionalCNS>
                <cboCodigo_2002>223208</cboCodigo_2002>
                <cnes>1234567</cnes>
                <ine>0001234567</ine>
            </lotacaoFormPrincipal>
            <dataAtendimento>1710547200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <atendimentosDomiciliares>
            <turno>1</turno>
            <cnsCidadao>700000000000501</cnsCidadao>
            <dataNascimento>-618019200000</dataNascimento>
            <sexo>1</sexo>
            <localAtendimento>4</localAtendimento>
            <atencaoDomiciliarModalidade>2</atencaoDomiciliarModalidade>
            <tipoAtendimento>7</tipoAtendimento>
            <condicoesAvaliadas>1</condicoesAvaliadas>
            <condicoesAvaliadas>3</condicoesAvaliadas>
            <condicoesAvaliadas>24</condicoesAvaliadas>
            <cid>A090</cid>
            <ciap>K86</ciap>
            <procedimentos>0301070024</procedimentos>
            <procedimentos>0303190019</procedimentos>
            <procedimentos>0301010072</procedimentos>
            <procedimentos>0301100039</procedimentos>
            <condutaDesfecho>2</condutaDesfecho>
        </atendimentosDomiciliares>
    </ns4:fichaAtendimentoDomiciliarMasterTransport>
)";

// A type "9" sheet refused once by the national system ('X'): its modality, its
// ticked condition and procedure and its e-SUS procedure are not written; a man
// with only a CPF, seen in the afternoon; no complement place, no conduct.
constexpr const char* kFicha346 =
    R"(    <uuidDadoSerializado>1234567-0000000346-FDAD-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>10</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtendimentoDomiciliarMasterTransport>
        <uuidFicha>1234567-0000000346-FDAD-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <headerTransport>
            <lotacaoFormPrincipal>
                <profissionalCNS>898001160347225</profissionalCNS>
                <cboCodigo_2002>223208</cboCodigo_2002>
                <cnes>1234567</cnes>
                <ine>0001234567</ine>
            </lotacaoFormPrincipal>
            <dataAtendimento>1710633600000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <atendimentosDomiciliares>
            <turno>2</turno>
            <cpfCidadao>98765432100</cpfCidadao>
            <dataNascimento>-315619200000</dataNascimento>
            <sexo>0</sexo>
            <localAtendimento>1</localAtendimento>
            <tipoAtendimento>9</tipoAtendimento>
            <condutaDesfecho>1</condutaDesfecho>
        </atendimentosDomiciliares>
    </ns4:fichaAtendimentoDomiciliarMasterTransport>
)";

struct ExportadorFAD : ::testing::Test {
  test::Modulo m;
  TSQLConnection con{nullptr, "Teste"};
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  std::unique_ptr<TestClient> c;
  fs::path pasta;

  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    con.ExecuteDirect(
        "INSERT INTO CADUNI (CD_UNIDADE, RAZAOSOCIAL, NOMEFANTASIA, CNES, FLG_ATIVO, CD_MUNICIPIO) VALUES (12, "
        "'FUNDO MUNICIPAL DE SAÚDE', 'UBS MORRO ALTO', 1234567, 'S', '3199999')");
    con.ExecuteDirect("INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (1, 12)");
    con.ExecuteDirect("INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000090', 'BRUNO SEM CARTAO')");
    con.ExecuteDirect(
        "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000006', '005', "
        "'0001234567')");
    const char* pac =
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
        "FAMILIA) VALUES ";
    con.ExecuteDirect(std::string(pac) +
                      "(501, 'MARIA ACAMADA', 'F', '1950-06-01', '700000000000501', '123.456.789-09', '95', '0095', "
                      "'01', '0001')");
    con.ExecuteDirect(std::string(pac) +
                      "(502, 'JOSE SO CPF', 'M', '1959-12-31', NULL, '987.654.321-00', '95', '0095', '01', '0002')");
    con.ExecuteDirect(std::string(pac) +
                      "(503, 'ANA SEM DOCUMENTO', 'F', '1970-02-01', '  ', '.   .   -', '95', '0095', '01', '0003')");
    con.ExecuteDirect(std::string(pac) +
                      "(504, 'NICE SEM NASCIMENTO', 'F', NULL, '700000000000504', NULL, '95', '0095', '01', '0004')");
    // Sheet, unit, type, date, hour, patient, professional, FLG_ESUS, absence.
    struct Ficha {
      int n, unidade;
      const char *tipo, *data, *hora;
      int paciente;
      const char *medico, *esus;
      bool falta;
    };
    const Ficha fichas[] = {
        {345, 12, "007", "2024-03-15", "'08:30'", 501, "0000006", "S", false},
        {346, 12, "007", "2024-03-16", "'14:00'", 502, "0000006", "X", false},  // type 9, refused once
        {347, 12, "007", "2024-03-17", "NULL", 501, "0000006", "S", false},     // no hour
        {348, 12, "007", "2024-03-17", "'09:00'", 504, "0000006", "S", false},  // no birth date
        {349, 12, "007", "2024-03-18", "'09:00'", 501, "0000006", "S", false},  // a place that is not a number
        {350, 12, "007", "2024-03-18", "'19:00'", 503, "0000006", "S", false},  // no document
        {351, 12, "007", "2024-03-19", "'09:00'", 501, "0000006", "S", true},   // absence
        {352, 12, "007", "2024-03-19", "'09:00'", 501, "0000006", "N", false},  // incomplete
        {353, 12, "003", "2024-03-19", "'10:00'", 501, "0000006", "S", false},  // another kind
        {354, 1, "007", "2024-03-19", "'10:00'", 501, "0000006", "S", false},   // another unit
        {355, 12, "007", "2024-03-05", "'10:00'", 501, "0000006", "S", false},  // sent before
        {356, 12, "007", "2024-04-01", "'10:00'", 501, "0000006", "S", false},  // after the period
        {357, 12, "007", "2024-03-12", "'11:00'", 502, "0000090", "S", false},  // another professional
    };
    for (const Ficha& f : fichas)
      con.ExecuteDirect(
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
          "FLG_ESUS, CD_MOTIVO_FALTA) VALUES (" +
          std::to_string(f.unidade) + ", " + std::to_string(f.n) + ", '" + f.tipo + "', '" + f.data + "', " + f.hora + ", " +
          std::to_string(f.paciente) + ", '" + f.medico + "', '005', '" + f.esus + "', " + (f.falta ? "1" : "NULL") + ")");
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, ESUS_MODALIDADE_AD, FLG_AD_TIPO, "
        "FLG_AD_CONDUTA, FLG_AD_COND_ACAMAD, FLG_AD_COND_ULCERA, FLG_AD_COND_PARENT, FLG_AD_PROC_COMUNI, "
        "FLG_AD_PROC_REABIL, CD_CID, CD_CIAP1) VALUES (12, 345, '4', '2', '7', '2', 'S', 'S', 'S', 'S', 'S', 'A09.0', 2)");
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_MODALIDADE_AD, FLG_AD_TIPO, FLG_AD_COND_ACAMAD, "
        "FLG_AD_PROC_COMUNI) VALUES (12, 346, '1', '9', 'S', 'S')");
    con.ExecuteDirect("INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (12, 349, 'X')");
    for (const char* p : {"(12, 345, '0301010072')", "(12, 345, '0301100039')", "(12, 346, '0301010072')"})
      con.ExecuteDirect(std::string("INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED) VALUES ") + p);
    con.ExecuteDirect(
        "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (12, 355, '2024-03-06', '08:00:00')");
    c = test::SessaoNaUnidade(m, "12");
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }

  void Exporta(bool somenteNaoEnviadas, TExportacaoESUS* hub = nullptr, int lote = 0) {
    ExportaTesteESUS(*c, &frmESUS_XML_FA_Domiciliar, somenteNaoEnviadas, hub, lote);
  }
  void Fecha() { FechaTesteESUS(*c, "frmESUS_XML_FA_Domiciliar"); }
  // The window on its own over March, its list searched.
  void AbreJanela() {
    c->Run([&] {
      TfrmESUS_XML_FA_Domiciliar& f = frmESUS_XML_FA_Domiciliar();
      f.RecebeFiltros(MarcoTesteESUS(true));
      f.ShowModal();
    });
    c->Click("btnPesquisa");
  }
  std::vector<int> Pesquisa(const TFiltrosPesquisaAtendimentoESUS& f) {
    std::vector<int> r;
    c->Run([&] {
      TClientDataSet d(nullptr, "d");
      PesquisaAtendimentosESUS(f, kFichasFAD, d);
      for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("NFICHA").AsInteger());
    });
    return r;
  }
  // The sheet's history and flag: DATA1 HORA1 ENVIO FLG_ESUS.
  std::string Marcas(int ficha) { return MarcasFichaTesteESUS(m.dbs.main, 12, ficha); }
};

// Another unit, an absence and other kinds are never listed.
TEST_F(ExportadorFAD, TheSearchByItsFilters) {
  struct Caso {
    const char *nome, *medico, *ficha;
    bool ok, naoEnviadas;
    std::vector<int> fichas;
  };
  const Caso casos[] = {
      {"the defaults", "", "", true, true, {345, 347, 349, 357, 346, 350, 348}},
      {"incomplete too", "", "", false, true, {345, 347, 349, 352, 357, 346, 350, 348}},
      {"sent too", "", "", true, false, {355, 345, 347, 349, 357, 346, 350, 348}},
      {"a professional", " 0000090 ", "", true, true, {357}},
      {"a quote in the professional", "0000006' OR '1'='1", "", true, true, {}},
      {"a sheet", "", " 346 ", true, true, {346}},
      {"a sheet of another unit", "", "354", true, false, {}},
      {"a sheet number that is not a whole number", "", "34.6", true, true, {}},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(Pesquisa(FiltrosMarcoTesteESUS(12, k.medico, k.ficha, k.ok, k.naoEnviadas)), k.fichas) << k.nome;
  }
}

TEST_F(ExportadorFAD, TwoSheetsByteForByteThenTheHistoryUpdated) {
  Exporta(true);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Domiciliar");
  // The sheets that cannot be converted are left out; the run goes on.
  EXPECT_EQ(c->Text("mmLog"),
            "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...\r\nCriando lote 1...\r\n"
            "Não exportado: ficha 347 (MARIA ACAMADA) - hora inválida: ''\r\n"
            "Não exportado: ficha 349 (MARIA ACAMADA) - ESUS_LOCAL não é um número: 'X'\r\n"
            "Não exportado: ficha 357 (JOSE SO CPF) - o profissional BRUNO SEM CARTAO não tem CNS cadastrado\r\n"
            "Não exportado: ficha 348 (NICE SEM NASCIMENTO) - sem data de nascimento\r\n"
            "Compactando o lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_ATENDIMENTO_DOMICILIAR.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].first, "1234567-0000000345-FDAD-0000-0000-0000000012.esus.xml");
  EXPECT_EQ(e[1].first, "1234567-0000000346-FDAD-0000-0000-0000000012.esus.xml");
  EXPECT_EQ(e[2].first, "1234567-0000000350-FDAD-0000-0000-0000000012.esus.xml");
  const std::pair<size_t, const char*> esperados[] = {{0, kFicha345}, {1, kFicha346}};
  for (const auto& [i, corpo] : esperados) {
    EXPECT_EQ(e[i].second, ArquivoTesteESUS(InicioTesteESUS("/fichaatendimentodomiciliarmaster") + corpo +
                                            FimTesteESUS(" - FAD", 3, 2, 4)))
        << e[i].first;
    EXPECT_EQ(e[i].second, LeArquivo(pasta / e[i].first));
  }
  // No document at all: neither element.
  const std::vector<std::string> sem = ElementosTesteESUS(e[2].second, "ns4:fichaAtendimentoDomiciliarMasterTransport");
  EXPECT_FALSE(TemElementoESUS(sem, "atendimentosDomiciliares/cpfCidadao"));
  EXPECT_FALSE(TemElementoESUS(sem, "atendimentosDomiciliares/cnsCidadao"));
  EXPECT_TRUE(TemElementoESUS(sem, "atendimentosDomiciliares/turno=3"));
  for (const auto& [nome, texto] : e)
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAD(), texto), std::vector<std::string>{}) << nome;
  // Inserted; the refused sheet complete again; the ones left out untouched.
  EXPECT_EQ(Marcas(345), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(346), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(347), "- - - S");
  EXPECT_EQ(Marcas(357), "- - - S");
  EXPECT_EQ(Marcas(355), "2024-03-06 08:00:00.0000 - S");
  Fecha();

  // The next run over the sent ones too: the same names, the history updated.
  SetTestClock(EncodeDate(2024, 3, 21) + EncodeTime(7, 30, 0));
  Exporta(false);
  ASSERT_EQ(c->Downloads().size(), 2u);
  EXPECT_EQ(c->Downloads()[1].name, "LOTE_000002_UNIDADE_0000012_ATENDIMENTO_DOMICILIAR.zip");
  const auto e2 = Entradas(c->DownloadBytes(1));
  ASSERT_EQ(e2.size(), 4u);
  EXPECT_EQ(e2[0].first, "1234567-0000000355-FDAD-0000-0000-0000000012.esus.xml");
  EXPECT_EQ(e2[1].first, e[0].first);
  EXPECT_NE(e2[1].second.find("<numLote>2</numLote>"), std::string::npos);
  EXPECT_EQ(Marcas(345), "2024-03-21 07:30:00.0000 1 S");
  EXPECT_EQ(Marcas(355), "2024-03-21 07:30:00.0000 1 S");
}

// In the hub's single batch: the files handed over without a suffix, the marks left
// to the hub.
TEST_F(ExportadorFAD, TheHubsBatch) {
  TExportacaoESUS hub;
  Exporta(true, &hub, 77);
  EXPECT_EQ(c->Text("mmLog"),
            "Não exportado: ficha 347 (MARIA ACAMADA) - hora inválida: ''\r\nNão exportado: ficha 349 (MARIA ACAMADA) - "
            "ESUS_LOCAL não é um número: 'X'\r\nNão exportado: ficha 357 (JOSE SO CPF) - o profissional BRUNO SEM "
            "CARTAO não tem CNS cadastrado\r\nNão exportado: ficha 348 (NICE SEM NASCIMENTO) - sem data de "
            "nascimento\r\n3 fichas exportadas.");
  EXPECT_TRUE(c->Downloads().empty());
  ASSERT_EQ(hub.Arquivos.size(), 3u);
  const std::string f345 = LeArquivo(hub.Arquivos[0]);
  EXPECT_NE(f345.find("<numLote>77</numLote>"), std::string::npos);
  EXPECT_NE(f345.find("-</nomeOuRazaoSocial>"), std::string::npos);
  EXPECT_EQ(f345.find(" - FAD"), std::string::npos);
  EXPECT_EQ(Marcas(345), "- - - S");
  EXPECT_EQ(Marcas(346), "- - - X");
  hub.Marcas.Grava(con);
  EXPECT_EQ(Marcas(345), "2024-03-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(346), "2024-03-20 10:00:05.0000 - S");
}

// No period, a unit without its municipality and a sheet number that is no whole
// number: nothing written, no batch number taken.
TEST_F(ExportadorFAD, BadInputWritesNothing) {
  AbreJanela();
  EXPECT_EQ(c->Text("lbTotal"), "7 Ficha(s) de Atendimento Encontrada(s)");
  EXPECT_EQ(c->Cell("dbgLista", 0, "NFICHA"), "345");
  EXPECT_EQ(c->Cell("dbgLista", 0, "INE"), "0001234567");
  c->Type("edFicha", "3a5");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Text("lbTotal"), "0 Ficha(s) de Atendimento Encontrada(s)");
  c->Type("edFicha", "");
  c->Type("edDataInicial", "");
  c->AnswerNext(mrOk);
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Messages().back(), "Informe o período para pesquisa!");
  EXPECT_EQ(c->Text("lbTotal"), "0 Ficha(s) de Atendimento Encontrada(s)");
  c->CloseForm("frmESUS_XML_FA_Domiciliar");

  // A session opened on the unit once its municipality is gone.
  con.ExecuteDirect("UPDATE CADUNI SET CD_MUNICIPIO = ' ' WHERE CD_UNIDADE = 12");
  c = test::SessaoNaUnidade(m, "12");
  c->Run([&] { pasta = Session::Current().CacheFolder(); });
  c->AnswerNext(mrOk);
  Exporta(true);
  EXPECT_EQ(c->Messages().back(),
            "Não foi informado o código do município no cadastro da Unidade Atual! \nVerifique no cadastro de Unidades "
            "(Módulo Principal).");
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_FALSE(fs::exists(pasta / "1234567-0000000345-FDAD-0000-0000-0000000012.esus.xml"));
  EXPECT_EQ(Marcas(345), "- - - S");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PK WHERE TABELA = 'ESUS_LOTE'"), "0");
}

// F2 opens the sheet's e-SUS record only for a user who may change it; afterwards
// the list is searched again.
TEST_F(ExportadorFAD, F2WithAndWithoutTheRight) {
  AbreJanela();
  c->SelectRow("dbgLista", 2);
  c->Key("dbgLista", vk::F1 + 1);
  ASSERT_EQ(c->TopForm(), "frmESUS_Atendimentos");
  EXPECT_EQ(c->Text("edNFicha"), "349");
  c->CloseForm("frmESUS_Atendimentos");
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Domiciliar");
  EXPECT_EQ(c->Text("lbTotal"), "7 Ficha(s) de Atendimento Encontrada(s)");

  con.ExecuteDirect(
      "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'ESUS_Atendimentos', 'VEL', 'S', 'N', "
      "'N')");
  c->AnswerNext(mrOk);
  c->Key("dbgLista", vk::F1 + 1);
  EXPECT_EQ(c->Messages().back(), "Impossivel alterar registro!");
  EXPECT_EQ(c->TopForm(), "frmESUS_XML_FA_Domiciliar");
}

}  // namespace
}  // namespace vel::esus
