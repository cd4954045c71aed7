// The consolidated procedure export through its window on the embedded database, at
// unit 12 (CNES 1234567): the search of the unit's entries, an entry with only four
// capillary glucose tests byte for byte against a file written by hand, an entry
// with no count and a specialty without CBO, the sent date and hour after the zip
// (and again on a second export), the identifier's seven-digit CNES for a unit
// stored with fewer, F2 onto the production screen, and bad input.
#include <gtest/gtest.h>

#include <filesystem>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/procedimentos/f_esus_xml_fa_consolidados.h"
#include "esus/export/procedimentos/u_consolidados_fpc.h"
#include "esus/export/u_dadotransporte.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// Four capillary glucose tests on 10/03/2024: the day after in the header, the day
// itself as the birth date, the one count after tpCdsOrigem.
constexpr const char* kLancamento58 =
    R"(    <uuidDadoSerializado>1234567-0000000058-FDPC-0000-0000-0000000012</uuidDadoSerializado>
    <tipoDadoSerializado>7</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>1234567</cnesDadoSerializado>
    <ineDadoSerializado>0001234567</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaProcedimentoMasterTransport>
        <headerTransport>
            <profissionalCNS>898001160347225</profissionalCNS>
            <cboCodigo_2002>223208</cboCodigo_2002>
            <cnes>1234567</cnes>
            <ine>0001234567</ine>
            <dataAtendimento>1710115200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <atendProcedimentos>
            <dtNascimento>1710028800000</dtNascimento>
            <sexo>1</sexo>
            <localAtendimento>1</localAtendimento>
            <turno>1</turno>
            <statusEscutaInicialOrientacao>true</statusEscutaInicialOrientacao>
        </atendProcedimentos>
        <uuidFicha>1234567-0000000058-FDPC-0000-0000-0000000012</uuidFicha>
        <tpCdsOrigem>3</tpCdsOrigem>
        <numTotalGlicemiaCapilar>4</numTotalGlicemiaCapilar>
    </ns4:fichaProcedimentoMasterTransport>
)";

struct ExportadorFPC : ::testing::Test {
  test::Modulo m;
  TSQLConnection con{nullptr, "Teste"};
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  std::unique_ptr<TestClient> c;

  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    for (const char* sql : {
             "INSERT INTO CADUNI (CD_UNIDADE, RAZAOSOCIAL, NOMEFANTASIA, CNES, FLG_ATIVO, CD_MUNICIPIO) VALUES (12, "
             "'FUNDO MUNICIPAL DE SAÚDE', 'UBS MORRO ALTO', 1234567, 'S', '3199999')",
             "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (1, 12)",
             "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000090', 'BRUNO SEM CARTAO')",
             "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO) VALUES ('098', 'SEM CBO')",
             "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (12, '0000006', '005', "
             "'0001234567')",
             "INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, CD_MEDICO, CD_ESPEC, FP_Q_AFPA, FP_Q_GLICEMIA, "
             "FP_Q_AFPESO) VALUES (12, 58, '2024-03-10', '0000006', '005', 0, 4, NULL)",
             "INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, CD_MEDICO, CD_ESPEC, FP_Q_AFPA, FP_Q_AFTEMP, "
             "FP_Q_CURASIMP, FP_Q_COLEMATE, FP_Q_GLICEMIA, FP_Q_AFALTURA, FP_Q_AFPESO) VALUES (12, 59, '2024-03-12', "
             "'0000090', '098', 0, 0, 0, 0, 0, 0, 0)",
             "INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, CD_MEDICO, CD_ESPEC, FP_Q_AFPA, DATA_ENVIO, "
             "HORA_ENVIO) VALUES (12, 60, '2024-03-05', '0000006', '005', 12, '2024-03-06', '08:00:00')",
             "INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, CD_MEDICO, CD_ESPEC, FP_Q_AFPA) VALUES (1, 61, "
             "'2024-03-10', '0000006', '005', 3)",
             "INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, CD_MEDICO, CD_ESPEC, FP_Q_AFPA) VALUES (12, 62, "
             "'2024-04-01', '0000006', '005', 3)",
         })
      con.ExecuteDirect(sql);
    c = test::SessaoNaUnidade(m, "12");
  }

  void Exporta(bool somenteNaoEnviadas) {
    c->Run([&] {
      TfrmESUS_XML_FA_Consolidados& f = frmESUS_XML_FA_Consolidados();
      f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", somenteNaoEnviadas, false});
      f.Tag = 1;
      f.ShowModal();
    });
  }
  std::vector<int> Pesquisa(const TFiltrosPesquisaAtendimentoESUS& f) {
    std::vector<int> r;
    c->Run([&] {
      TClientDataSet d(nullptr, "d");
      PesquisaFPC(f, d);
      for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("NPRODUCAO").AsInteger());
    });
    return r;
  }
  std::string Envio(int n) {
    return test::Um(m.dbs,
                    "SELECT COALESCE(CAST(DATA_ENVIO AS VARCHAR(10)), '-') || ' ' || COALESCE(CAST(HORA_ENVIO AS "
                    "VARCHAR(13)), '-') FROM PRODUCAO_ESUS WHERE CD_UNIDADE = 12 AND NPRODUCAO = " +
                        std::to_string(n));
  }
  // The window on its own over March, its list searched.
  void AbreJanela() {
    c->Run([&] {
      TfrmESUS_XML_FA_Consolidados& f = frmESUS_XML_FA_Consolidados();
      f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", true, false});
      f.ShowModal();
    });
    c->Click("btnPesquisa");
  }
};

// Another unit and another month are never listed; the complete box changes nothing.
TEST_F(ExportadorFPC, TheSearchByItsFilters) {
  struct Caso {
    const char *nome, *medico, *numero;
    bool ok, naoEnviadas;
    std::vector<int> lancamentos;
  };
  const Caso casos[] = {
      {"the defaults", "", "", true, true, {58, 59}},
      {"the complete box cleared", "", "", false, true, {58, 59}},
      {"sent too", "", "", true, false, {60, 58, 59}},
      {"a professional", " 0000090 ", "", true, true, {59}},
      {"a quote in the professional", "0000006' OR '1'='1", "", true, true, {}},
      {"an entry", "", " 58 ", true, true, {58}},
      {"an entry number that is not a whole number", "", "5x", true, true, {}},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(Pesquisa(FiltrosMarcoTesteESUS(12, k.medico, k.numero, k.ok, k.naoEnviadas)), k.lancamentos) << k.nome;
  }
}

TEST_F(ExportadorFPC, AnEntryByteForByteThenItsSentMarks) {
  Exporta(true);
  // A professional without a card: the national receiver would refuse the entry.
  EXPECT_EQ(c->Text("mmLog"),
            "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...\r\nCriando lote 1...\r\n"
            "Não exportado: lançamento 59 - o profissional BRUNO SEM CARTAO não tem CNS cadastrado\r\n"
            "Compactando o lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000012_PROCEDIMENTOS_CONSOLIDADOS.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].first, "1234567-0000000058-FDPC-0000-0000-0000000012.esus.xml");
  EXPECT_EQ(e[0].second,
            ArquivoTesteESUS(InicioTesteESUS("/fichaprocedimentomaster") + kLancamento58 + FimTesteESUS(" - FPC", 3, 2, 2)));
  EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FPI(), e[0].second), std::vector<std::string>{});
  EXPECT_EQ(Envio(58), "2024-03-20 10:00:05.0000");
  EXPECT_EQ(Envio(59), "- -");
  EXPECT_EQ(Envio(60), "2024-03-06 08:00:00.0000");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM HISTORICO_ESUS WHERE CD_UNIDADE = 12"), "0");
  c->Post("tmFechar", "timer", Json::object());

  // With the card typed the entry goes. No count, no quantity; a specialty without
  // CBO writes it empty; no posting, no INE.
  con.ExecuteDirect("UPDATE CADMEDICO SET CNS = '700000000000090' WHERE CD_MEDICO = '0000090'");
  Exporta(true);
  const auto d = Entradas(c->DownloadBytes(1));
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].first, "1234567-0000000059-FDPC-0000-0000-0000000012.esus.xml");
  const std::vector<std::string> e59 = ElementosTesteESUS(d[0].second, "ns4:fichaProcedimentoMasterTransport");
  EXPECT_TRUE(TemElementoESUS(e59, "headerTransport/profissionalCNS=700000000000090"));
  EXPECT_TRUE(TemElementoESUS(e59, "headerTransport/cboCodigo_2002="));
  EXPECT_FALSE(TemElementoESUS(e59, "headerTransport/ine"));
  EXPECT_TRUE(e59.back() == "tpCdsOrigem=3") << e59.back();
  EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FPI(), d[0].second), std::vector<std::string>{});
  EXPECT_EQ(Envio(59), "2024-03-20 10:00:05.0000");
  c->Post("tmFechar", "timer", Json::object());

  // Sent again: the marks replaced.
  SetTestClock(EncodeDate(2024, 3, 21) + EncodeTime(7, 30, 0));
  Exporta(false);
  EXPECT_EQ(Entradas(c->DownloadBytes(2)).size(), 3u);
  EXPECT_EQ(Envio(58), "2024-03-21 07:30:00.0000");
  EXPECT_EQ(Envio(60), "2024-03-21 07:30:00.0000");
}

// A unit whose CNES is stored with fewer digits: seven in the identifier too, where
// the return import reads the entry's number from fixed characters.
TEST_F(ExportadorFPC, TheIdentifiersCNESHasSevenDigits) {
  con.ExecuteDirect("UPDATE CADUNI SET CNES = 98765 WHERE CD_UNIDADE = 12");
  c = test::SessaoNaUnidade(m, "12");
  Exporta(true);
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e[0].first, "0098765-0000000058-FDPC-0000-0000-0000000012.esus.xml");
  EXPECT_EQ(e[0].first.substr(8, 10), "0000000058");
  EXPECT_NE(e[0].second.find("<cnesDadoSerializado>0098765</cnesDadoSerializado>"), std::string::npos);
}

// F2 opens the entry in the production screen, in edit, for a user who may change it.
TEST_F(ExportadorFPC, F2OntoTheProductionScreen) {
  AbreJanela();
  EXPECT_EQ(c->Text("lbTotal"), "2 Ficha(s) de Atendimento Encontrada(s)");
  EXPECT_EQ(c->Cell("dbgLista", 0, "NPRODUCAO"), "58");
  c->Key("dbgLista", vk::F1 + 1);
  ASSERT_EQ(c->TopForm(), "frmESUS_Producao");
  EXPECT_EQ(c->Text("edNumero"), "58");
}

// No period: the message and nothing else; a unit without municipality: nothing
// written or marked.
TEST_F(ExportadorFPC, BadInputWritesNothing) {
  AbreJanela();
  EXPECT_EQ(c->Text("lbTotal"), "2 Ficha(s) de Atendimento Encontrada(s)");
  c->Type("edDataInicial", "");
  c->AnswerNext(mrOk);
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Messages().back(), "Informe o período para pesquisa!");
  EXPECT_EQ(c->Text("lbTotal"), "2 Ficha(s) de Atendimento Encontrada(s)");  // nothing else happens
  c->CloseForm("frmESUS_XML_FA_Consolidados");

  con.ExecuteDirect("UPDATE CADUNI SET CD_MUNICIPIO = '' WHERE CD_UNIDADE = 12");
  c = test::SessaoNaUnidade(m, "12");
  c->AnswerNext(mrOk);
  Exporta(true);
  EXPECT_EQ(c->Messages().back(),
            "Não foi informado o código do município no cadastro da Unidade Atual! \nVerifique no cadastro de Unidades "
            "(Módulo Principal).");
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_EQ(Envio(58), "- -");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PK WHERE TABELA = 'ESUS_LOTE'"), "0");
}

}  // namespace
}  // namespace vel::esus
