// Printing: a new PDF per print in the session's cache, the viewer (modal, or the
// browser's print dialog), the exports of the print being viewed, and the send
// to the document-flow service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/u_mm.h"
#include "messaging/u_kavrendo.h"
#include "platform/core/settings.h"
#include "reports/framework/f_impressao.h"
#include "reports/framework/u_mm_relatorio.h"
#include "reports/framework/u_report_class.h"
#include "reports/framework/relatorio_teste.h"
#include "support/servidor_http.h"
#include "support_sessao/sessao.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

// Gives an empty string while the viewer has no source set, so callers can compare without
// checking first.
std::string Src(TestClient& c) { return c.Get("frmImpressao.fmeRelatorio").props.value("src", ""); }

// The viewer shown by the last print (made for that print).
TfrmImpressao* ViewerAberto() {
  // Stays null when no viewer is visible. The loop does not stop at the first match, so with
  // several open the last in the root's list wins. It reads the current session, so call it inside
  // the client's Run.
  TfrmImpressao* v = nullptr;
  for (TComponent* c : Session::Current().Root().Components())
    if (auto* f = dynamic_cast<TfrmImpressao*>(c); f && f->Visible()) v = f;
  return v;
}

// Reads in binary so the bytes can be compared exactly; a file that cannot be opened gives an
// empty string.
std::string Le(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string Comando(const std::string& cmd) {
  // pclose runs when the pointer goes out of scope and is skipped if popen failed, in which case
  // the result is an empty string. Only standard output is collected.
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

}  // namespace

TEST(Impressao, EachPrintIsANewPdfOfTheSessionShownModally) {
  test::Modulo m;
  auto c = m.Abre(2);
  std::string pasta;
  std::vector<std::string> arquivos;
  for (int i = 0; i < 2; ++i) {
    c->Run([] { ImprimeRelatorio("rpt_lista", test::frmTesteLista().repLista); });
    ASSERT_EQ(c->TopForm(), "frmImpressao");
    c->Run([&] {
      // The assertion leaves the lambda, not the test; a viewer that was missing shows up again in
      // the count of files after the loop.
      TfrmImpressao* v = ViewerAberto();
      ASSERT_NE(v, nullptr);
      arquivos.push_back(v->Arquivo);
      pasta = Session::Current().CacheFolder();
    });
    // The browser is given an address under /cache/ with the bare file name, not the path on the
    // server.
    EXPECT_EQ(Src(*c), "/cache/" + fs::path(arquivos.back()).filename().string());
    EXPECT_TRUE(c->Visible("frmImpressao.btnSalvar"));
    // Nothing has set up the document-flow service for this session, so its button stays hidden.
    EXPECT_FALSE(c->Visible("frmImpressao.btnFluxo"));
    c->Click("frmImpressao.btnSair");
    EXPECT_NE(c->TopForm(), "frmImpressao");
  }
  ASSERT_EQ(arquivos.size(), 2u);
  // Both prints use the name "rpt_lista"; what follows the dash must differ, or the second print
  // would overwrite the first.
  EXPECT_NE(arquivos[0], arquivos[1]);
  for (const std::string& a : arquivos) {
    EXPECT_EQ(fs::path(a).parent_path().string() + "/", pasta);
    EXPECT_EQ(fs::path(a).filename().string().rfind("rpt_lista-", 0), 0u) << a;
    std::string texto = test::TextoPdf(a);
    EXPECT_NE(texto.find("MODELO PROPRIO"), std::string::npos) << texto;
    EXPECT_NE(texto.find("MARIA DA SILVA"), std::string::npos);
    EXPECT_NE(texto.find("JOSÉ SOUZA"), std::string::npos);
  }
  // pdfinfo prints the document's properties, which are not part of the page text checked above.
  std::string info = Comando("pdfinfo '" + arquivos[0] + "'");
  EXPECT_NE(info.find("Impressão"), std::string::npos) << info;
  EXPECT_NE(info.find("Velantrio"), std::string::npos);
  // Another session has a folder of its own: its prints never meet these.
  auto outra = m.Abre(2);
  outra->Run([&] { EXPECT_NE(Session::Current().CacheFolder(), pasta); });
}

TEST(Impressao, ExportsAreOfThePrintBeingViewedWithTheirTrueExtensions) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([] { ImprimeRelatorio("rpt_lista", test::frmTesteLista().repLista); });
  ASSERT_EQ(c->TopForm(), "frmImpressao");
  // The data changes while the print is on the screen: the exports stay with the print.
  c->Run([] {
    // The edit is made in the report's own data after the print. An export that ran the report
    // again would contain the new name, which the check on the RTF rules out.
    TClientDataSet& l = test::frmTesteLista().cdsLista;
    l.First();
    l.Edit();
    l.FieldByName("NOME").SetAsString("OUTRO NOME");
    l.Post();
  });
  std::string base;
  c->Run([&] { base = fs::path(ViewerAberto()->Arquivo).stem().string(); });
  c->ClickNode("frmImpressao.btnSalvar", ".DOC (Word)");
  c->ClickNode("frmImpressao.btnSalvar", ".XLS (Excel)");
  ASSERT_EQ(c->Downloads().size(), 2u);
  // The extension follows the real content and not the menu's label: .DOC gives an RTF file and
  // .XLS an XLSX, which is a zip archive and so starts with "PK".
  EXPECT_EQ(c->Downloads()[0].name, "download-" + base + ".rtf");
  EXPECT_EQ(c->Downloads()[1].name, "download-" + base + ".xlsx");
  std::string rtf = c->DownloadBytes(0), xlsx = c->DownloadBytes(1);
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("MARIA DA SILVA"), std::string::npos);
  EXPECT_EQ(rtf.find("OUTRO NOME"), std::string::npos);
  EXPECT_EQ(xlsx.rfind("PK", 0), 0u);
  // The same export again sends the file already written.
  std::string caminho;
  // The spreadsheet was exported last, so this is its path.
  c->Run([&] { caminho = ViewerAberto()->UltimaExportacao(); });
  auto antes = fs::last_write_time(caminho);
  // Setting the time back an hour makes a rewrite visible even where the file system's clock is
  // coarse: writing the file again would bring its time to the present.
  fs::last_write_time(caminho, antes - std::chrono::hours(1));
  c->ClickNode("frmImpressao.btnSalvar", ".XLS (Excel)");
  EXPECT_EQ(fs::last_write_time(caminho), antes - std::chrono::hours(1));
  // The file is reused, but the download is still sent to the browser.
  EXPECT_EQ(c->Downloads().size(), 3u);
  c->Click("frmImpressao.btnSair");
}

TEST(Impressao, PrinterDeviceOpensTheBrowsersPrintDialog) {
  test::Modulo m;
  auto c = m.Abre(2);
  std::string arquivo;
  c->Run([&] {
    TReport& r = test::frmTesteLista().repLista;
    r.DeviceType = "printer";
    ImprimeRelatorio("rpt_lista", r);
    // In print mode the session's shared viewer does the work unseen, so it is reached through
    // frmImpressao(); ViewerAberto would skip it, as it looks for visible ones.
    EXPECT_FALSE(frmImpressao().Visible());
    EXPECT_EQ(frmImpressao().Tag, 1);
    arquivo = frmImpressao().Arquivo;
  });
  EXPECT_NE(c->TopForm(), "frmImpressao");
  ASSERT_TRUE(fs::exists(arquivo));
  ASSERT_FALSE(c->Scripts().empty());
  const std::string& js = c->Scripts().back();
  EXPECT_NE(js.find(".print()"), std::string::npos);
  EXPECT_NE(js.find("/cache/" + fs::path(arquivo).filename().string()), std::string::npos);
  // A second print in print mode uses the same hidden viewer again.
  c->Run([&] {
    // The report still has its device set to "printer" from the first print, because the form
    // lives as long as the session.
    ImprimeRelatorio("rpt_lista", test::frmTesteLista().repLista);
    EXPECT_NE(frmImpressao().Arquivo, arquivo);
  });
  // A print in view mode frees the hidden one and shows a viewer of its own.
  auto viewers = [&] {
    // Counts hidden viewers too, which is how a forgotten one would be noticed.
    int n = 0;
    c->Run([&] {
      for (TComponent* k : Session::Current().Root().Components())
        if (dynamic_cast<TfrmImpressao*>(k)) ++n;
    });
    return n;
  };
  EXPECT_EQ(viewers(), 1);
  c->Run([] {
    TReport& r = test::frmTesteLista().repLista;
    r.DeviceType = "Screen";
    ImprimeRelatorio("rpt_lista", r);
  });
  ASSERT_EQ(c->TopForm(), "frmImpressao");
  // Still one: the hidden viewer went and the visible one took its place. The next check shows
  // that the new one is not the session's shared instance.
  EXPECT_EQ(viewers(), 1);
  c->Run([] { EXPECT_EQ(Session::Current().ExistingInstance<TfrmImpressao>(), nullptr); });
  c->Click("frmImpressao.btnSair");
  // Leaving the viewer frees the form; merely hiding it would still count 1 here.
  EXPECT_EQ(viewers(), 0);
}

TEST(Impressao, PaperBecomesA4UnlessCustom) {
  test::Modulo m;
  auto c = m.Abre(2);
  struct Caso {
    const char* page;
    const char* papel;
    // Width and height in points, as pdfinfo prints them; a point is 1/72 inch. 100 mm is 100 /
    // 25.4 * 72 = 283.465, and A4, 210 x 297 mm, is 595.276 x 841.89.
    const char* tamanho;
  } casos[] = {
      {R"({"paper": "Letter"})", "A4", "595.276 x 841.89"},
      {R"({"paper": "A5", "orientation": "landscape"})", "A4", "841.89 x 595.276"},
      {R"({"paper": "Custom", "width": 100, "height": 50})", "Custom", "283.465 x 141.732"},
  };
  for (const Caso& k : casos) {
    std::string arquivo;
    c->Run([&] {
      TReport& r = test::frmTesteLista().repLista;
      std::string t = test::Modelo("PAPEL");
      // Position 1 is just after the opening brace, so the page settings become the first member
      // of the template's JSON. In the second case the A5 paper gives way to A4 but landscape is
      // kept, hence the swapped sides.
      t.insert(1, std::string("\"page\": ") + k.page + ", ");
      r.LoadTemplate(t);
      ImprimeRelatorio("rpt_papel", r);
      EXPECT_EQ(r.GetTemplate().page.paper, k.papel);
    });
    c->Run([&] { arquivo = ViewerAberto()->Arquivo; });
    // Each case closes its viewer, so the next ViewerAberto finds the next print's.
    c->Click("frmImpressao.btnSair");
    std::string info = Comando("pdfinfo '" + arquivo + "'");
    EXPECT_NE(info.find(k.tamanho), std::string::npos) << k.page << "\n" << info;
  }
}

TEST(Impressao, AFailedPrintSaysWhyAndShowsNoViewer) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([] {
    TReport& r = test::frmTesteLista().repLista;
    std::string t = test::Modelo("X");
    // The six characters replaced are the field name with its quotes. The data has no NOMEX, so
    // the print fails and the message must name that field.
    t.replace(t.find("\"NOME\""), 6, "\"NOMEX\"");
    r.LoadTemplate(t);
    ImprimeRelatorio("rpt_lista", r);
  });
  EXPECT_NE(c->TopForm(), "frmImpressao");
  ASSERT_FALSE(c->Messages().empty());
  // The box shows "\r" as a line break.
  EXPECT_EQ(c->Messages().back().rfind("Não foi possível gerar a impressão do documento!\n\nErro: ", 0), 0u)
      << c->Messages().back();
  EXPECT_NE(c->Messages().back().find("NOMEX"), std::string::npos);
}

TEST(Impressao, AStoredPdfInTheViewerHasNothingToExport) {
  test::Modulo m;
  fs::path guardado = m.dbs.dir / "FICHA_1-10.pdf";
  // Just a header line, no real document: the viewer passes the file on as it is, and the byte
  // comparison below needs no more.
  std::ofstream(guardado) << "%PDF-1.4\n";
  auto c = m.Abre(2);
  c->Run([&] { VisualizaPdf(guardado.string()); });
  ASSERT_EQ(c->TopForm(), "frmImpressao");
  // No report stands behind a stored file, so there is nothing to export in other formats.
  EXPECT_FALSE(c->Visible("frmImpressao.btnSalvar"));
  std::string src = Src(*c);
  EXPECT_EQ(src.rfind("/cache/FICHA_1-10-", 0), 0u) << src;
  c->Run([&] {
    std::string copia = ViewerAberto()->Arquivo;
    // The viewer shows a copy in the session's folder under a name of its own, and the stored file
    // stays where it was.
    EXPECT_EQ(fs::path(copia).parent_path().string() + "/", Session::Current().CacheFolder());
    EXPECT_EQ(Le(copia), "%PDF-1.4\n");
  });
  c->Click("frmImpressao.btnSair");
}

TEST(Impressao, SendToTheDocumentFlowService) {
  // The canned answers drive the whole sequence. The record's id is 4294967301, that is 2^32 + 5,
  // so the later paths are set up for 5. The upload's answer gives its folder as text, "77", where
  // the others use numbers.
  test::ServidorHttp srv({{"/api/files/cadastros", R"({"cod_cad": 4294967301})"},
                          {"/api/files/cadastros/5/pastas", R"({"data": [{"cod_pas": 9, "raiz_pas": "S"}]})"},
                          {"/api/files/pastas/9", R"({"cod_pas": 77})"},
                          {"/api/files/arquivos", R"({"cod_pas_arq": "77"})"}});
  test::Modulo m;
  // An installation integrated with the service, by its settings.
  Settings::Process().Set("Kavrendo", "UrlApi", srv.Url() + "/");
  Settings::Process().Set("Kavrendo", "Integrado", "S");
  Settings::Process().Set("Kavrendo", "UrlWeb", "https://fluxo.example/");
  auto c = m.Abre(2);
  c->Run([] {
    // The user logged in at the service earlier in the session.
    TKavrendoConfig::GetInstance().AccessToken = "Bearer tok-123";
    ImprimeRelatorio("rpt_lista", test::frmTesteLista().repLista);
  });
  ASSERT_TRUE(c->Visible("frmImpressao.btnFluxo"));
  std::string arquivo;
  c->Run([&] { arquivo = ViewerAberto()->Arquivo; });
  c->Click("frmImpressao.btnFluxo");
  auto pedidos = srv.Pedidos();
  // Record, root folder, new folder, file, in that order. It is an ASSERT because the lines below
  // index into the list.
  ASSERT_EQ(pedidos.size(), 4u);
  for (auto& p : pedidos) EXPECT_EQ(p.Cabecalho("Authorization"), "Bearer tok-123") << p.caminho;
  EXPECT_EQ(pedidos[0].metodo + " " + pedidos[0].caminho, "POST /api/files/cadastros");
  auto cad = nlohmann::json::parse(pedidos[0].corpo);
  EXPECT_EQ(cad["tabela_cad"], "doc_fluxo");
  EXPECT_EQ(cad["sistema_cad"], "DRW");
  EXPECT_EQ(cad["origem_cad"].get<std::string>().size(), 16u);
  // The root folder of the record (the low 32 bits of its id), then the folder under it.
  EXPECT_EQ(pedidos[1].metodo + " " + pedidos[1].caminho, "GET /api/files/cadastros/5/pastas?fields=raiz_pas%2Ceq%2CS");
  EXPECT_EQ(pedidos[2].metodo + " " + pedidos[2].caminho, "POST /api/files/pastas/9");
  auto pasta = nlohmann::json::parse(pedidos[2].corpo);
  EXPECT_EQ(pasta["cod_cad_pas"], 5);
  EXPECT_EQ(pasta["raiz_pas"], "N");
  EXPECT_EQ(pedidos[3].caminho, "/api/files/arquivos");
  EXPECT_NE(pedidos[3].Cabecalho("Content-Type").find("multipart/form-data"), std::string::npos);
  // The bytes sent must be those of the print on the screen, not of a new run of the report.
  EXPECT_NE(pedidos[3].corpo.find(Le(arquivo)), std::string::npos);  // the PDF itself
  EXPECT_NE(pedidos[3].corpo.find("filename=\"" + fs::path(arquivo).filename().string() + "\""), std::string::npos);
  EXPECT_NE(pedidos[3].corpo.find("\"cod_pas_arq\":77"), std::string::npos);
  // The file's description is its full path.
  EXPECT_NE(pedidos[3].corpo.find("\"descricao_arq\":" + nlohmann::json(arquivo).dump()), std::string::npos)
      << pedidos[3].corpo;
  ASSERT_FALSE(c->Scripts().empty());
  // Decoded, the last part reads inbox/send?folderId=77, so the browser lands, after the login, in
  // the folder that has just received the file.
  EXPECT_NE(
      c->Scripts().back().find("https://fluxo.example/credentials/login?sys=DRW&continueTo=inbox%2Fsend%3FfolderId%3D77"),
      std::string::npos)
      << c->Scripts().back();
  c->Run([] { EXPECT_EQ(ViewerAberto()->IdCadastro(), 5); });
  c->Click("frmImpressao.btnSair");
  // The tokens are the session's own.
  auto outra = m.Abre(2);
  outra->Run([] { EXPECT_EQ(TKavrendoConfig::GetInstance().AccessToken, ""); });
  c->Run([] { EXPECT_EQ(TKavrendoConfig::GetInstance().AccessToken, "Bearer tok-123"); });
  // The settings belong to the process and outlive this test, so they are emptied; otherwise the
  // next sessions would still be integrated with the service.
  for (const char* k : {"UrlApi", "Integrado", "UrlWeb"}) Settings::Process().Set("Kavrendo", k, "");
}

TEST(Impressao, ASendRefusedByTheServiceOpensNoInbox) {
  // The record has no root folder: nothing is uploaded and the user is told.
  test::ServidorHttp srv(
      {{"/api/files/cadastros", R"({"cod_cad": 5})"}, {"/api/files/cadastros/5/pastas", R"({"data": []})"}});
  test::Modulo m;
  // No slash at the end this time, unlike in the test above; the paths requested must come out the
  // same.
  Settings::Process().Set("Kavrendo", "UrlApi", srv.Url());
  auto c = m.Abre(2);
  c->Run([] {
    // Switches the integration on for this session alone, without the process-wide setting.
    uMM()._IntegradoKavrendo = true;
    ImprimeRelatorio("rpt_lista", test::frmTesteLista().repLista);
  });
  // Scripts sent before the click are left out of the search below, which looks for a login page
  // opened by this send.
  size_t scripts = c->Scripts().size();
  // The refusal is shown in a box during the click, so its answer is queued beforehand.
  c->AnswerNext(mrOk);
  c->Click("frmImpressao.btnFluxo");
  auto pedidos = srv.Pedidos();
  // The record was created and its folders were asked for; the empty list ends the sequence there,
  // before a folder or a file is posted.
  ASSERT_EQ(pedidos.size(), 2u);
  // Before a login the calls carry no token.
  EXPECT_FALSE(pedidos[0].TemCabecalho("Authorization"));
  ASSERT_FALSE(c->Messages().empty());
  EXPECT_NE(c->Messages().back().find("O serviço de documentos recusou o envio do arquivo."), std::string::npos)
      << c->Messages().back();
  for (size_t i = scripts; i < c->Scripts().size(); ++i)
    EXPECT_EQ(c->Scripts()[i].find("credentials/login"), std::string::npos);
  EXPECT_FALSE(c->Mask());  // the send's mask is gone
  c->Click("frmImpressao.btnSair");
  Settings::Process().Set("Kavrendo", "UrlApi", "");
}
