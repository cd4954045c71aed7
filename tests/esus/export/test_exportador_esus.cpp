// The shared exporter window over a test record type, through the test client on
// the embedded database: the driven run with its own batch and with the hub's, the
// list-only opening, the send column, F2 (and the four screens it opens, each only
// with its right), faults on the way, and what a second run exports after them.
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/f_esus_xml_base.h"
#include "esus/export/tipo_teste_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_editores_esus.h"
#include "esus/export/u_membros_esus.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "data/u_sistema.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// Where the hub keeps its log.
class TfrmHubTeste final : public TForm {
 public:
  explicit TfrmHubTeste(TComponent* owner) : TForm(owner, "frmHubTeste") {}
  TMemo mmLogHub{this, "mmLogHub"};
  TClientDataSet cdsFAO{this, "cdsFAO"};
};
TfrmHubTeste& frmHubTeste() { return SessionInstance<TfrmHubTeste>(); }

struct Exportador : ::testing::Test {
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
  TSQLConnection con{nullptr, "Teste"};
  TestClock relogio{EncodeDate(2026, 3, 10) + EncodeTime(9, 5, 7)};
  ConfiguracaoTesteESUS configuracao;
  fs::path pasta;

  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    for (int ficha : {9001, 9002, 9003})
      con.ExecuteDirect("INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, FLG_ESUS) VALUES (1, " + std::to_string(ficha) +
                        ", 'N')");
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
    TfrmESUS_XML_Teste::naoConverte.clear();
  }
  void TearDown() override { TFaultInjection::Off(); }

  std::string Uuid(int ficha) { return "2765432-" + DigitosTeste(ficha, 10) + "-FDAO-0000-0000-0000000001"; }

  // ENVIO of the history row, DATA1 and FLG_ESUS; "-" for no row.
  std::string Marca(int ficha) {
    TSQLQuery q(nullptr, "qMarca");
    q.SQLConnection = &con;
    q.SetSQL(
        "SELECT (SELECT COALESCE(CAST(H.ENVIO AS VARCHAR(5)), 'null') || ' ' || COALESCE(CAST(H.DATA1 AS "
        "VARCHAR(10)), 'null') FROM HISTORICO_ESUS H WHERE H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA), "
        "F.FLG_ESUS FROM FICHAATENDIMENTO F WHERE F.CD_UNIDADE = 1 AND F.NFICHA = :NFICHA");
    q.ParamByName("NFICHA").SetAsInteger(ficha);
    q.Open();
    std::string s = (q.Field(0).IsNull() ? std::string("-") : q.Field(0).AsString()) + " " + q.Field(1).AsString();
    q.Close();
    return s;
  }

  // Opens the window with the Tag (and the hub's run), as the hub does.
  void Abre(int tag, TExportacaoESUS* hub = nullptr, int lote = 0) {
    c->Run([&, tag, hub, lote] {
      TfrmESUS_XML_Teste& f = frmESUS_XML_Teste();
      f.Tag = tag;
      f.Exportacao = hub;
      f.Lote = lote;
      f.ShowModal();
    });
  }
};

// Driven, own batch: one file per row sent, the zip downloaded, the marks after it;
// the window closes on its timer and the next opening starts from Lote 0.
TEST_F(Exportador, DrivenRunWithItsOwnBatch) {
  std::string municipio;
  c->Run([&] { municipio = dm().cdsUA.FieldByName("CD_MUNICIPIO").AsString(); });
  ASSERT_FALSE(municipio.empty());
  TfrmESUS_XML_Teste::naoConverte = {9003};
  Abre(1);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_Teste");
  EXPECT_FALSE(c->Visible("pnFiltro"));
  EXPECT_EQ(c->Text("mmLog"),
            "Criando lote 1...\r\nNão exportado: ficha 9003 - '31/02/2026' is not a valid date\r\nCompactando o "
            "lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000001_ATENDIMENTO_ODONTOLOGICO.zip");
  auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].first, Uuid(9001) + ".esus.xml");
  EXPECT_EQ(e[1].first, Uuid(9002) + ".esus.xml");
  EXPECT_EQ(e[0].second, LeArquivo(pasta / e[0].first));
  const std::string v = VersaoAplicacao();
  std::string instalacao;
  for (const char* i : {"ns2:remetente", "ns2:originadora"})
    instalacao += std::string("    <") + i + ">\r\n        <contraChave>MARUNDEL QUVO - " + v +
                  "</contraChave>\r\n        <uuidInstalacao>Fornecedor Teste Ltda</uuidInstalacao>\r\n"
                  "        <cpfOuCnpj>12345678000195</cpfOuCnpj>\r\n        <nomeOuRazaoSocial>MARUNDEL QUVO - " +
                  v + "- - FAO</nomeOuRazaoSocial>\r\n        <versaoSistema>" + v + "</versaoSistema>\r\n    </" + i +
                  ">\r\n";
  EXPECT_EQ(e[0].second,
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "\r\n"
            "<!--***************************************************-->\r\n"
            "<!--*             Fornecedor Teste Ltda               *-->\r\n"
            "<!--*             Gestão em Saúde                     *-->\r\n"
            "<!--***************************************************-->\r\n"
            "\r\n"
            "<ns3:dadoTransporteTransportXml xmlns:ns2=\"http://teste.invalid/dadoinstalacao\" "
            "xmlns:ns3=\"http://teste.invalid/dadotransporte\" "
            "xmlns:ns4=\"http://teste.invalid/fichaatendimentoodontologicomaster\">\r\n"
            "    <uuidDadoSerializado>2765432-0000009001-FDAO-0000-0000-0000000001</uuidDadoSerializado>\r\n"
            "    <tipoDadoSerializado>5</tipoDadoSerializado>\r\n"
            "    <codIbge>" +
                municipio +
                "</codIbge>\r\n"
                "    <cnesDadoSerializado>2765432</cnesDadoSerializado>\r\n"
                "    <numLote>1</numLote>\r\n"
                "    <ns4:fichaAtendimentoOdontologicoMasterTransport>\r\n"
                "        <headerTransport>\r\n"
                "            <codigoIbgeMunicipio>Vila, Centro</codigoIbgeMunicipio>\r\n"
                "        </headerTransport>\r\n"
                "    </ns4:fichaAtendimentoOdontologicoMasterTransport>\r\n" +
                instalacao +
                "    <versao major=\"3\" minor=\"2\" revision=\"4\"/>\r\n"
                "</ns3:dadoTransporteTransportXml>\r\n");
  EXPECT_EQ(Marca(9001), "null 2026-03-10 S");
  EXPECT_EQ(Marca(9002), "null 2026-03-10 S");
  EXPECT_EQ(Marca(9003), "- N");
  EXPECT_FALSE(fs::exists(pasta / (Uuid(9003) + ".esus.xml")));
  c->Post("tmFechar", "timer", Json::object());
  EXPECT_EQ(c->TopForm(), "MainForm");
  // A new instance: the batch number is made again.
  TfrmESUS_XML_Teste::naoConverte.clear();
  Abre(1);
  EXPECT_EQ(c->Text("mmLog"), "Criando lote 2...\r\nCompactando o lote...\r\nLote 2 gerado com sucesso!");
  EXPECT_EQ(Entradas(c->DownloadBytes(1)).size(), 1u);  // 9003, the others sent
}

// Driven in the hub's single batch: no zip, no download, no mark here; the paths
// and the marks go to the hub, and the count line to its log.
TEST_F(Exportador, DrivenRunInTheHubsBatch) {
  TExportacaoESUS hub;
  TMemo* log = nullptr;
  c->Run([&] { log = &frmHubTeste().mmLogHub; });
  hub.mmLog = log;
  c->Run([&] { log->SetText("Exportando fichas..."); });
  Abre(1, &hub, 77);
  EXPECT_EQ(c->Text("mmLog"), "3 fichas exportadas.");
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_EQ(hub.Arquivos, (std::vector<std::string>{(pasta / (Uuid(9001) + ".esus.xml")).string(),
                                                    (pasta / (Uuid(9002) + ".esus.xml")).string(),
                                                    (pasta / (Uuid(9003) + ".esus.xml")).string()}));
  EXPECT_EQ(hub.Marcas.Count(), 6u);
  EXPECT_EQ(Marca(9001), "- N");
  EXPECT_NE(LeArquivo(hub.Arquivos[0]).find("<numLote>77</numLote>"), std::string::npos);
  EXPECT_NE(LeArquivo(hub.Arquivos[0]).find("<nomeOuRazaoSocial>MARUNDEL QUVO - "), std::string::npos);
  EXPECT_NE(LeArquivo(hub.Arquivos[0]).find("-</nomeOuRazaoSocial>"), std::string::npos);  // no suffix
  std::string texto;
  c->Run([&] { texto = log->Text(); });
  EXPECT_EQ(texto, "Exportando fichas...\r\n3 fichas exportadas.");
  // The hub runs the marks once its zip exists.
  c->Run([&] { hub.Marcas.Grava(dm().Conexao); });
  EXPECT_EQ(Marca(9003), "null 2026-03-10 S");
}

// List only: filters and generate panel hidden; a click toggles the send column,
// the menu marks and unmarks every row, F2 opens the sheet's screen and searches again.
TEST_F(Exportador, ListOnlyTogglesMarksAndF2) {
  std::vector<int> abertas;
  RegistraTela("frmESUS_Atendimentos", [&](TPedidoTela& p) {
    EXPECT_EQ(p.Tag, 3);
    EXPECT_EQ(dmVel().cdsPos.FieldByName("NFICHA").AsInteger(), p.Valor("edNFicha").AsInt());
    abertas.push_back(p.Valor("edNFicha").AsInt());
    // The screen saves through the sheet it was handed.
    TClientDataSet& pos = dmVel().cdsPos;
    pos.Edit();
    pos.FieldByName("FLG_ESUS").SetAsString("S");
    pos.Post();
    EXPECT_EQ(pos.ApplyUpdates(0), 0);
  });
  Abre(2);
  EXPECT_FALSE(c->Visible("pnFiltro"));
  EXPECT_FALSE(c->Visible("pnGerar"));
  EXPECT_EQ(c->RowCount("dbgLista"), 3);
  EXPECT_EQ(c->CellRaw("dbgLista", 0, 0).value("img", std::string()), "imgs/fichas/checked.svg");
  c->Post("dbgLista", "cellclick", Json{{"row", 1}, {"col", 0}});
  EXPECT_EQ(c->Cell("dbgLista", 1, "EXCLUIR"), "");
  c->Run([] { EXPECT_EQ(frmESUS_XML_Teste().cdsLista.FieldByName("EXCLUIR").AsString(), "S"); });
  EXPECT_EQ(c->CellRaw("dbgLista", 1, 0).value("img", std::string()), "imgs/fichas/unchecked.svg");
  c->Post("dbgLista", "popup", Json{{"i", 1}});  // "Desmarcar Todos"
  c->Run([] {
    TClientDataSet& l = frmESUS_XML_Teste().cdsLista;
    for (l.First(); !l.Eof(); l.Next()) EXPECT_EQ(l.FieldByName("EXCLUIR").AsString(), "S");
  });
  EXPECT_THROW(c->Post("dbgLista", "popup", Json{{"i", 2}}), TestClientError);  // no such command
  c->Post("dbgLista", "popup", Json{{"i", 0}});                                 // "Marcar Todos"
  c->Run([] {
    TClientDataSet& l = frmESUS_XML_Teste().cdsLista;
    for (l.First(); !l.Eof(); l.Next()) EXPECT_EQ(l.FieldByName("EXCLUIR").AsString(), "N");
  });
  c->SelectRow("dbgLista", 0);
  c->Key("dbgLista", vk::F1 + 1);
  EXPECT_EQ(abertas, std::vector<int>{9001});
  EXPECT_EQ(c->RowCount("dbgLista"), 2);  // searched again: 9001 is complete now
  RegistraTela("frmESUS_Atendimentos", {});
}

// The marks' statements and their commit fail in turn: the run offers no zip and
// marks nothing; past them the same sheets go and are marked.
TEST_F(Exportador, AFailedMarkOffersNothingAndMarksNothing) {
  auto Fecha = [&] {
    test::FechaMensagens(*c);
    if (c->IsShown("frmESUS_XML_Teste")) c->CloseForm("frmESUS_XML_Teste");
  };
  auto Desmarca = [&] {
    con.ExecuteDirect("DELETE FROM HISTORICO_ESUS WHERE CD_UNIDADE = 1 AND NFICHA > 9000");
    con.ExecuteDirect("UPDATE FICHAATENDIMENTO SET FLG_ESUS = 'N' WHERE CD_UNIDADE = 1 AND NFICHA > 9000");
  };
  // Whole runs, to count the steps of one on the main database (the first also
  // reads what the process keeps); the marks and their commit are the last.
  int passos = 0;
  for (int i = 0; i < 2; ++i) {
    TFaultInjection::FailNth(100000, m.dbs.main);
    Abre(1);
    passos = TFaultInjection::Steps();
    TFaultInjection::Off();
    Fecha();
    Desmarca();
  }
  ASSERT_EQ(c->Downloads().size(), 2u);
  for (int k = 0; k < 7; ++k) {
    TFaultInjection::FailNth(passos - k, m.dbs.main);
    c->AnswerNext(mrOk);
    Abre(1);
    EXPECT_TRUE(TFaultInjection::Fired()) << k;
    TFaultInjection::Off();
    EXPECT_TRUE(c->Text("mmLog").ends_with("Erro ao marcar as fichas como enviadas.")) << k;
    EXPECT_EQ(c->Messages().back().rfind("Não foi possível marcar as fichas do lote como enviadas: ", 0), 0u) << k;
    Fecha();
    EXPECT_EQ(c->Downloads().size(), 2u) << k;
    for (int f : {9001, 9002, 9003}) EXPECT_EQ(Marca(f), "- N") << k;
  }
  Abre(1);
  ASSERT_EQ(c->Downloads().size(), 3u);
  EXPECT_EQ(Entradas(c->DownloadBytes(2)).size(), 3u);
  for (int f : {9001, 9002, 9003}) EXPECT_EQ(Marca(f), "null 2026-03-10 S");
}

// The second file cannot be written, then the zip: no download, no mark; the next
// run exports the same sheets.
TEST_F(Exportador, FaultsAtTheSecondFileAndAtTheZip) {
  fs::create_directories(pasta / (Uuid(9002) + ".esus.xml"));
  try {
    Abre(1);
  } catch (const std::exception&) {
  }
  test::FechaMensagens(*c);
  if (c->IsShown("frmESUS_XML_Teste")) c->CloseForm("frmESUS_XML_Teste");
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_EQ(Marca(9001), "- N");
  fs::remove(pasta / (Uuid(9002) + ".esus.xml"));

  // Batch 2's zip name is taken by a folder.
  fs::create_directories(pasta / "LOTE_000002_UNIDADE_0000001_ATENDIMENTO_ODONTOLOGICO.zip");
  c->AnswerNext(mrOk);
  Abre(1);
  EXPECT_EQ(c->Messages().back(), "Erro ao gerar arquivo!");
  EXPECT_EQ(c->Text("mmLog"), "Criando lote 2...\r\nCompactando o lote...\r\nErro ao compactar o lote");
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_EQ(Marca(9001), "- N");
  c->CloseForm("frmESUS_XML_Teste");

  Abre(1);
  EXPECT_EQ(c->Text("mmLog"), "Criando lote 3...\r\nCompactando o lote...\r\nLote 3 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(Entradas(c->DownloadBytes(0)).size(), 3u);
  EXPECT_EQ(Marca(9002), "null 2026-03-10 S");
}

// The log grows in the browser line by line while it is short, then every 50th
// line, past 1,000 every 500th: a push sends the whole log, and a run of thousands of records spent its
// time resending it. The window's text holds every line.
TEST_F(Exportador, ALongLogIsPushedAtLongerIntervals) {
  size_t antes = 0, depois = 0;
  c->Run([&] {
    TfrmESUS_XML_Teste& f = frmESUS_XML_Teste();
    f.Tag = 2;
    f.ShowModal();
  });
  c->Run([&] {
    TfrmESUS_XML_Teste& f = frmESUS_XML_Teste();
    f.mmLog.SetLines({});
    antes = c->Received().size();
    for (int i = 1; i <= 200; ++i) f.Log("linha " + std::to_string(i));
    depois = c->Received().size();
    EXPECT_EQ(depois - antes, 49u + 4u);  // lines 1 to 49, then 50, 100, 150 and 200
    for (int i = 201; i <= 1500; ++i) f.Log("linha " + std::to_string(i));
    EXPECT_EQ(c->Received().size() - depois, 15u + 2u);  // 250 to 950, then 1000 and 1500
  });
  const std::string log = c->Text("mmLog");
  EXPECT_TRUE(log.starts_with("linha 1\r\nlinha 2\r\n")) << log.substr(0, 40);
  EXPECT_TRUE(log.ends_with("\r\nlinha 1499\r\nlinha 1500"));
}

// An empty list, a unit without municipality, every row left out; F2 on nothing.
TEST_F(Exportador, NothingToExport) {
  TExportacaoESUS hub;
  c->Run([&] {
    hub.mmLog = &frmHubTeste().mmLogHub;
    hub.mmLog->SetText("Exportando...");
  });
  // Every row left out: the batch number is used up, nothing packed.
  TfrmESUS_XML_Teste::naoConverte = {9001, 9002, 9003};
  Abre(1, &hub);
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_NE(c->Text("mmLog").find("Criando lote 1...\r\n"), std::string::npos);
  EXPECT_TRUE(c->Text("mmLog").ends_with("ficha 9003 - '31/02/2026' is not a valid date\r\nNenhuma ficha exportada!"));
  EXPECT_TRUE(hub.Arquivos.empty());
  c->Post("tmFechar", "timer", Json::object());

  // No municipality in the unit register: the message, nothing else.
  c->Run([] {
    TClientDataSet& ua = dm().cdsUA;
    TField& f = ua.FieldByName("CD_MUNICIPIO");
    f.Props.ReadOnly = false;
    ua.Edit();
    f.SetAsString("  ");
    ua.Post();
  });
  TfrmESUS_XML_Teste::naoConverte.clear();
  c->AnswerNext(mrOk);
  Abre(1);
  EXPECT_EQ(c->Messages().back(),
            "Não foi informado o código do município no cadastro da Unidade Atual! \nVerifique no cadastro de "
            "Unidades (Módulo Principal).");
  EXPECT_EQ(c->Text("mmLog"), "");
  c->CloseForm("frmESUS_XML_Teste");

  // An empty list: the nothing-found line to the hub's log, and the window closes.
  con.ExecuteDirect("UPDATE FICHAATENDIMENTO SET FLG_ESUS = 'S' WHERE CD_UNIDADE = 1 AND NFICHA > 9000");
  Abre(1, &hub);
  std::string texto;
  c->Run([&] { texto = hub.mmLog->Text(); });
  EXPECT_TRUE(texto.ends_with("\r\nNenhuma ficha encontrada de acordo com os filtros informados...")) << texto;
  c->Post("tmFechar", "timer", Json::object());
  EXPECT_EQ(c->TopForm(), "MainForm");
  Abre(2);
  c->AnswerNext(mrOk);
  c->Key("dbgLista", vk::F1 + 1);
  EXPECT_EQ(c->Messages().back(), "Selecione uma ficha!");
}

// The hub's kept list, with the user's ticks, stands in for the search.
TEST_F(Exportador, TheKeptListIsExportedAsTicked) {
  TClientDataSet* mantida = nullptr;
  c->Run([&] {
    TfrmHubTeste& h = frmHubTeste();
    mantida = &h.cdsFAO;
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(
        "SELECT F.CD_UNIDADE, F.NFICHA, CAST(IIF(F.NFICHA = 9002, 'S', 'N') AS CHAR(1)) AS EXCLUIR, F.FLG_ESUS, "
        "CAST(NULL AS DATE) AS DATA1, CAST(NULL AS DATE) AS DATA2, CAST(NULL AS DATE) AS DATA3 FROM FICHAATENDIMENTO "
        "F WHERE F.CD_UNIDADE = 1 AND F.NFICHA IN (9001, 9002) ORDER BY F.NFICHA");
    d.cdsGet_Data.OpenSetDataTo(*mantida);
  });
  c->Run([&] {
    TfrmESUS_XML_Teste& f = frmESUS_XML_Teste();
    f.Tag = 1;
    f.ListaMantida = mantida;
    f.ShowModal();
  });
  ASSERT_EQ(c->Downloads().size(), 1u);
  auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].first, Uuid(9001) + ".esus.xml");
  EXPECT_EQ(Marca(9001), "null 2026-03-10 S");
  EXPECT_EQ(Marca(9002), "- N");
  EXPECT_EQ(Marca(9003), "- N");  // not in the kept list
}

// The four screens F2 opens, through the screen registry with the record's number,
// each only for a user who may change its records.
TEST_F(Exportador, EachEditorOnlyWithTheRightToChangeItsRecords) {
  struct Caso {
    TEditorESUS editor;
    const char *acao, *tela;
    int tag;
    const char* numero;
  };
  const Caso casos[] = {
      {TEditorESUS::Atendimento, "ESUS_Atendimentos", "frmESUS_Atendimentos", 3, "edNFicha"},
      {TEditorESUS::Coletiva, "Ate_Coletiva", "frmAtividade_Coletiva", 2, "NCOLETIVA"},
      {TEditorESUS::Producao, "Ate_Producao_ESUS", "frmESUS_Producao", 1, "NPRODUCAO"},
      {TEditorESUS::Visita, "ESUS_Visitas_Territoriais", "frmESUS_Visitas", 3, "NFICHA"},
  };
  // A user whose rights are configured: each action its own row.
  for (const Caso& k : casos)
    con.ExecuteDirect(std::string("INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, '") + k.acao +
                      "', 'VEL', 'S', 'S', 'S')");
  for (const Caso& k : casos) {
    std::vector<std::string> pedidos;
    RegistraTela(k.tela, [&](TPedidoTela& p) {
      pedidos.push_back(p.Tela + " " + std::to_string(p.Tag) + " " + p.Valor(k.numero).AsString());
    });
    bool aberto = false;
    c->Run([&] { aberto = AbreEditorESUS(k.editor, Variant(1), Variant(9002)); });
    EXPECT_TRUE(aberto) << k.acao;
    EXPECT_EQ(pedidos, std::vector<std::string>{std::string(k.tela) + " " + std::to_string(k.tag) + " 9002"}) << k.acao;

    con.ExecuteDirect(std::string("UPDATE PERMISSAO SET ALT = 'N' WHERE CODIGO = 1 AND OPCAO = '") + k.acao + "'");
    c->AnswerNext(mrOk);
    c->Run([&] { aberto = AbreEditorESUS(k.editor, Variant(1), Variant(9002)); });
    EXPECT_FALSE(aberto) << k.acao;
    EXPECT_EQ(c->Messages().back(), "Impossivel alterar registro!") << k.acao;
    EXPECT_EQ(pedidos.size(), 1u) << k.acao;
    RegistraTela(k.tela, {});
  }
  // Every member's F2 goes to one of them.
  for (const TMembroESUS& m : MembrosESUS()) EXPECT_FALSE(AcaoEditorESUS(m.Editor).empty()) << m.Janela;
}

}  // namespace
}  // namespace vel::esus
