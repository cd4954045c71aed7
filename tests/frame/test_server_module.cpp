// The server module's start: the call-panel script, the folder resolver, the
// process-wide formats, the version stamp, the error pages and the request time-out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "data/u_sistema.h"
#include "frame/u_server_module.h"
#include "platform/core/datetime.h"
#include "platform/core/format_settings.h"
#include "platform/core/settings.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

// Gives each test its own server module start: SetUp points the module at a temporary folder tree,
// blanks the settings that the tests vary and turns developer mode off. The tests then change a
// setting or file, run one start step and compare the text or values it leaves behind. Settings
// and developer mode belong to the process, so a value one test leaves behind would reach the next
// if SetUp did not reset it.
struct ModuloServerModule : ::testing::Test {
  // The process id keeps parallel runs of the test binary out of each other's files.
  fs::path dir = fs::path(::testing::TempDir()) / ("vel_server_module_" + std::to_string(getpid()));
  TUniServerModule& m = UniServerModule();
  void SetUp() override {
    fs::create_directories(dir / "static");
    fs::create_directories(dir / "files");
    m.PastaEstatica = (dir / "static").string();
    m.PastaFiles = (dir / "files").string();
    Settings::Process().Set("Conexao", "Painel", "");
    Settings::Process().Set("Servidor", "SiteImagens", "");
    DefineModoDesenvolvimento(false);
  }
  // Developer mode is switched off here as well, so it does not outlast a test that ends early on
  // an ASSERT. The error_code overload keeps a failed removal from throwing.
  void TearDown() override {
    DefineModoDesenvolvimento(false);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Reads in binary so the \r\n breaks arrive unchanged. The path comes from the module, so call
  // CriaArquivoWSPainel first; a file that cannot be opened gives an empty string.
  std::string Script() {
    std::ifstream in(m.ArquivoWSPainel, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Replaces the whole Config.ini. The temporary stream closes at the end of the statement, so the
  // text is on disk before the resolver reads it.
  void Config(const std::string& texto) { std::ofstream(dir / "files" / "Config.ini") << texto; }
};

// Each row pairs a configured address with the one expected in the script. An empty setting falls
// back to this computer's name and port 5414, outer blanks are trimmed, and a single quote is
// dropped because it would end the JavaScript string literal around the address.
TEST_F(ModuloServerModule, CallPanelScriptOpensTheConfiguredSocket) {
  for (auto [painel, esperado] :
       std::vector<std::pair<std::string, std::string>>{{"", NomeComputador() + ":5414"},
                                                        {"painel.saude.local:9000", "painel.saude.local:9000"},
                                                        {"  10.0.0.5:7000 ", "10.0.0.5:7000"},
                                                        {"x');alert(1);//:1", "x);alert(1);//:1"}}) {
    Settings::Process().Set("Conexao", "Painel", painel);
    // SetUp makes only the static folder, so this call has to create js below it, and it must
    // overwrite the script of the previous row.
    m.CriaArquivoWSPainel();
    EXPECT_EQ(m.ArquivoWSPainel, (dir / "static" / "js" / "WSPainel.js").string());
    std::string js = Script();
    const std::string inicio =
        "// Criando uma nova WebSocket. \r\nvar socket = null; \r\n \r\n \r\nfunction LoadWebSocket() { \r\n";
    EXPECT_EQ(js.substr(0, inicio.size()), inicio) << painel;
    // The same address goes into both loaders; only the scheme differs, ws here and wss in
    // LoadWebSocketS.
    EXPECT_NE(js.find("function LoadWebSocket() { \r\n    window.socket = new WebSocket('ws://" + esperado + "'); \r\n"),
              std::string::npos)
        << js;
    EXPECT_NE(js.find("function LoadWebSocketS() { \r\n    window.socket = new WebSocket('wss://" + esperado + "'); \r\n"),
              std::string::npos)
        << painel;
    for (const char* ev : {"websocket_onerror", "websocket_onopen", "websocket_onmessage", "websocket_onclose"})
      EXPECT_NE(js.find(std::string("window.parent.ajaxRequest(obj, '") + ev + "'"), std::string::npos) << ev;
    EXPECT_NE(js.find("{msg: 'Conectado'}"), std::string::npos);
    EXPECT_NE(js.find("{msg: 'Desconectando'}"), std::string::npos);
    EXPECT_NE(js.find("            // readyState: 0= CONECTANDO; 1= ABERTO; 2= FECHANDO; 3= FECHADO. \r\n"),
              std::string::npos);
    EXPECT_NE(js.find("        }, 5); \r\n}"), std::string::npos);
    // Every line ends in one blank before its break.
    for (size_t at = js.find("\r\n"); at != std::string::npos; at = js.find("\r\n", at + 2))
      ASSERT_EQ(js[at - 1], ' ') << js.substr(0, at);
  }
}

TEST_F(ModuloServerModule, FolderResolverOfTheDeveloperMode) {
  for (auto [ini, esperado] : std::vector<std::pair<std::string, std::string>>{
           {"[Conexao]\nDataBase=srvbd:C:\\Marundel\\Quvo\\DADOS\\PXR.FDB\n", "srvbd:C:\\Marundel\\Quvo\\DADOS\\"},
           {"[Conexao]\nDataBase=srvbd:/opt/quvo/dados/pxr.fdb\nSO_Servidor=WINDOWS\n", "srvbd:/opt/quvo/DADOS/"},
           {"[Conexao]\nDataBase=srvbd:D:\\Bancos\\PXR.FDB\n", "srvbd:D:\\Bancos\\PXR.FDB\\DADOS\\"},
           {"[Conexao]\nDataBase=\n", NomeComputador() + "/3050:C:\\MARUNDEL\\QUVO\\\\DADOS\\"},
           {"", NomeComputador() + "/3050:C:\\MARUNDEL\\QUVO\\\\DADOS\\"}}) {
    // Expected results change from row to row within one process, so the resolver must not keep an
    // answer from an earlier Config.ini.
    Config(ini);
    EXPECT_EQ(RetornaCaminhoSistema("B"), esperado) << ini;
    EXPECT_EQ(RetornaCaminhoSistema("b"), esperado) << ini;
    // A code other than B, in either case, is expected to resolve to nothing here, whatever the
    // file holds.
    EXPECT_EQ(RetornaCaminhoSistema("TD"), "") << ini;
  }
  EXPECT_EQ(PastaBaseSistema(), (dir / "files").string() + "/");
}

TEST_F(ModuloServerModule, StartSetsTheBrazilianFormatsForTheWholeProcess) {
  TApplication app;
  m.UniGUIServerModuleCreate(app);
  // In the pattern the comma and point are placeholders; the output takes its separators from the
  // process settings, hence 1.234,50.
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
  EXPECT_EQ(FormatCurrency(1234.5), "R$ 1.234,50");
  TDateTime d = EncodeDate(2024, 3, 15);
  EXPECT_EQ(DateToStr(d), "15/03/2024");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", d), "15/03/2024");
  // Month names are expected in capitals, and the cedilla must match byte for byte in the source
  // encoding.
  EXPECT_EQ(FormatDateTime("mmmm", d), "MARÇO");
  EXPECT_EQ(FormatDateTime("mmm", d), "MAR");
  EXPECT_EQ(FormatDateTime("hh:nn", d + EncodeTime(9, 5, 0)), "09:05");
  EXPECT_EQ(FormatSettings().LongTimeFormat, "hh:mm:ss");
  EXPECT_EQ(FormatSettings().ThousandSeparator, '.');
  EXPECT_EQ(FormatSettings().DecimalSeparator, ',');
  EXPECT_EQ(FormatSettings().CurrencyDecimals, 2);
}

TEST_F(ModuloServerModule, VersionStampIsTheStartTimeToTheSecond) {
  TDateTime t = EncodeDate(2024, 3, 15) + EncodeTime(9, 5, 7, 100);
  // The stamp is day, month, hour, minute and second, two digits each: 15, 03, 09, 05, 07. Adding
  // 800 ms to the 100 ms already there gives 900 ms, still second 07, so the stamp stays put. It
  // carries no year.
  EXPECT_EQ(TUniServerModule::CarimboVersao(t), "1503090507");
  EXPECT_EQ(TUniServerModule::CarimboVersao(t + EncodeTime(0, 0, 0, 800)), "1503090507");  // the same second
  EXPECT_EQ(TUniServerModule::CarimboVersao(t + 1), "1603090507");                         // another day
  EXPECT_EQ(TUniServerModule::CarimboVersao(EncodeDate(2024, 12, 1) + EncodeTime(23, 59, 59)), "0112235959");
  // The stamped files carry it.
  fs::create_directories(dir / "static" / "css");
  // The stylesheet must exist before the start, which builds the file list checked below.
  std::ofstream(dir / "static" / "css" / "marundel.css") << "";
  TApplication app;
  m.UniGUIServerModuleCreate(app);
  ASSERT_EQ(m.VersaoArquivos.size(), 10u);
  // Fatal on purpose: front() and back() on an empty list are undefined.
  ASSERT_FALSE(app.CustomFiles.empty());
  EXPECT_EQ(app.CustomFiles.front(), "css/marundel.css?v=" + m.VersaoArquivos);
  // The exact match shows that the panel script comes last and carries no version stamp.
  EXPECT_EQ(app.CustomFiles.back(), "js/WSPainel.js");
}

TEST_F(ModuloServerModule, ErrorPagesAndRequestTimeOut) {
  TApplication app;
  m.UniGUIServerModuleCreate(app);
  EXPECT_EQ(app.RequestTimeoutMs, 30000);
  EXPECT_FALSE(app.DeveloperMode);
  // The three pages share one layout, so the common parts are checked in a single loop. The
  // message and url marks must still be in the stored pages, since FillPage replaces them later.
  for (const std::string* p : {&app.ExceptionPage, &app.InvalidSessionPage, &app.SessionEndedPage}) {
    EXPECT_NE(p->find("width=\"800\" bgcolor=\"#006060\""), std::string::npos) << *p;
    EXPECT_NE(p->find("font-family:'Segoe UI'"), std::string::npos);
    EXPECT_NE(p->find("[###message###]"), std::string::npos);
    EXPECT_NE(p->find("<a href=\"[###url###]\" style=\"color:#ffffff\">Reiniciar Aplicação</a>"), std::string::npos);
    EXPECT_NE(p->find("<font size=\"4\"><b><i>Módulo Velantrio</i></b></font>"), std::string::npos);
    EXPECT_NE(p->find("<td width=\"126\" height=\"126\"></td>"), std::string::npos) << "no image site: empty cells";
    EXPECT_EQ(p->find("<img"), std::string::npos);
  }
  // Only the exception page has a lead sentence; the other two keep an empty paragraph in its
  // place.
  EXPECT_NE(app.ExceptionPage.find("<p>Uma exceção ocorreu no aplicativo:</p><p>[###message###]</p>"), std::string::npos);
  EXPECT_NE(app.InvalidSessionPage.find("<p></p><p>[###message###]</p>"), std::string::npos);
  EXPECT_NE(app.SessionEndedPage.find("<p></p><p>[###message###]</p>"), std::string::npos);
  // Searching for the opening of a mark catches both the message and the url if either is left
  // unfilled.
  EXPECT_EQ(TApplication::FillPage(app.SessionEndedPage, "Sessão da Web encerrada.", "/").find("[###"), std::string::npos);

  // The image site, and the developer's long time-out.
  Settings::Process().Set("Servidor", "SiteImagens", "https://img.saude.example");
  // Both the image site and the mode must be set before the start call, which reads them while
  // filling the application. The time-out then rises from 30 seconds to 30 minutes.
  DefineModoDesenvolvimento(true);
  TApplication dev;
  m.UniGUIServerModuleCreate(dev);
  EXPECT_EQ(dev.RequestTimeoutMs, 1800000);
  EXPECT_TRUE(dev.DeveloperMode);
  EXPECT_NE(dev.ExceptionPage.find("src=\"https://img.saude.example/secretaria/img/about2.png\""), std::string::npos);
  EXPECT_NE(dev.InvalidSessionPage.find("secretaria/img/about2.png"), std::string::npos);
  EXPECT_NE(dev.SessionEndedPage.find("src=\"https://img.saude.example/secretaria/img/close2.png\""), std::string::npos);
  EXPECT_NE(dev.SessionEndedPage.find("secretaria/img/logo2.png"), std::string::npos);
  // Anything but a web address is left out of the pages.
  Settings::Process().Set("Servidor", "SiteImagens", "javascript:alert(1)");
  // Starting again on the same application must replace the earlier pages; otherwise the images
  // from the valid site would still be found.
  m.UniGUIServerModuleCreate(dev);
  EXPECT_EQ(dev.ExceptionPage.find("<img"), std::string::npos);
}

}  // namespace

TEST_F(ModuloServerModule, TheDeveloperModeStartsOnlyOnTheLoopback) {
  const struct {
    const char* endereco;
    bool aceito;
  } casos[] = {{"127.0.0.1", true},
               {"127.1.2.3", true},
               {"::1", true},
               {"localhost", true},
               {"0.0.0.0", false},
               {"", false},
               {"::", false},
               {"192.168.0.10", false},
               {"10.0.0.1", false},
               {"::ffff:10.0.0.1", false},
               {"servidor.local", false}};
  for (auto& k : casos) {
    DefineModoDesenvolvimento(false);
    EXPECT_EQ(RecusaModoDesenvolvimento(k.endereco), "") << k.endereco;
    DefineModoDesenvolvimento(true);
    const std::string r = RecusaModoDesenvolvimento(k.endereco);
    EXPECT_EQ(r.empty(), k.aceito) << k.endereco << ": " << r;
  }
  // Relies on the loop having left developer mode on; with it off the result would be empty. The
  // message must quote the configured address.
  EXPECT_EQ(RecusaModoDesenvolvimento("0.0.0.0"),
            "O modo de desenvolvimento só inicia com o servidor ouvindo apenas neste computador ([Servidor] Endereco "
            "127.0.0.1); o endereço configurado é \"0.0.0.0\".");
}
