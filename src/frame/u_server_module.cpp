/*
 * Prepares the web application at server start: formats, error pages, the script for the panel's
 * WebSocket, the list of browser files and the timeout are kept in one TUniServerModule and then
 * handed to the TApplication. UniGUIServerModuleCreate drives the steps, and their order counts,
 * since later ones use what earlier ones stored or wrote to disk. A development switch shared by
 * the whole process changes the request timeout and limits the listening addresses
 * RecusaModoDesenvolvimento accepts. The last routines work out folders from PastaFiles and
 * Config.ini.
 */
#include "frame/u_server_module.h"

#include <arpa/inet.h>

#include <atomic>
#include <cstring>
#include <filesystem>

#include "data/u_sessao_dados.h"
#include "data/u_sistema.h"
#include "data/u_trata_erro.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_textos_framework.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/format_settings.h"
#include "platform/core/settings.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "platform/ui/server.h"
#include "platform/ui/session.h"

namespace fs = std::filesystem;

namespace vel {

namespace {
std::atomic<bool> g_design{false};
}

bool ModoDesenvolvimento() { return g_design.load(); }
// Has to be called before UniGUIServerModuleCreate, which copies the switch into the timeout and
// the application's developer mode.
void DefineModoDesenvolvimento(bool ligado) { g_design.store(ligado); }

// Gives the text of the refusal, or an empty text when the server may start; outside development
// mode every address passes.
std::string RecusaModoDesenvolvimento(const std::string& endereco) {
  if (!ModoDesenvolvimento()) return {};
  const std::string e = Trim(endereco);
  unsigned char v4[4], v6[16];
  static const unsigned char kUm6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  bool local = Utf8Lower(e) == "localhost";
  // An IPv4 address passes when its first byte is 127, and is refused with a first byte of 0 or
  // 10. IPv6 is tried only when the text is no IPv4 address, and must equal the loopback address
  // in all 16 bytes.
  if (inet_pton(AF_INET, e.c_str(), v4) == 1) local = v4[0] == 127;
  else if (inet_pton(AF_INET6, e.c_str(), v6) == 1) local = std::memcmp(v6, kUm6, 16) == 0;
  if (local) return {};
  const std::string texto =
      "O modo de desenvolvimento só inicia com o servidor ouvindo apenas neste computador ([Servidor] Endereco "
      "127.0.0.1); o endereço configurado é \"";
  return texto + e + "\".";
}

TUniServerModule& UniServerModule() {
  static TUniServerModule m;
  return m;
}

void TUniServerModule::ConfiguraAmbienteServidor() {
  // The developer waits on breakpoints; users get an answer or a probe in 30 s.
  TempoRequisicao = ModoDesenvolvimento() ? 1800000 : 30000;
  // Starts from the current settings, so members not assigned below keep their values; the changes
  // take effect only at SetFormatSettings.
  TFormatSettings fs = FormatSettings();
  fs.ThousandSeparator = '.';
  fs.DecimalSeparator = ',';
  fs.CurrencyDecimals = 2;
  fs.DateSeparator = '/';
  fs.ShortDateFormat = "dd/mm/yyyy";
  fs.TimeSeparator = ':';
  fs.ShortTimeFormat = "hh:mm";
  fs.LongTimeFormat = "hh:mm:ss";
  fs.CurrencyString = "R$ ";
  fs.ShortMonthNames = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
  fs.LongMonthNames = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                       "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
  SetFormatSettings(fs);
}

std::string TUniServerModule::Painel() const {
  std::string p = Settings::Process().Get("Conexao", "Painel");
  // For a text of blanks only, this erase removes everything and npos + 1 wraps to 0 in the next,
  // so the default applies: on a computer SRV1, SRV1:5414.
  p.erase(0, p.find_first_not_of(" \t"));
  p.erase(p.find_last_not_of(" \t") + 1);
  if (p.empty()) p = NomeComputador() + ":5414";
  return p;
}

// Writes js/WSPainel.js under the static folder, so PastaEstatica must be set before; the panel's
// address stays fixed in the file until it is written again.
void TUniServerModule::CriaArquivoWSPainel() {
  fs::path pasta = fs::path(PastaEstatica) / "js";
  fs::create_directories(pasta);
  std::string painel = Painel();
  // The address goes inside a script literal: nothing in it may end the literal.
  std::string seguro;
  for (char c : painel)
    if (c != '\'' && c != '\\' && c != '\n' && c != '\r' && c != '<') seguro += c;
  // The two generated functions differ only in name and scheme, and both put their connection in
  // window.socket, so the one called last replaces the other there.
  auto load = [&](const char* nome, const char* esquema) {
    return std::vector<std::string>{std::string("function ") + nome + "() {",
                                    "    window.socket = new WebSocket('" + std::string(esquema) + seguro + "');",
                                    "    // segurando os erros que ocorrerem.",
                                    "    window.socket.onerror = function (event) {",
                                    "        console.log(event);",
                                    "        var obj = window.parent.MainForm.uniWebSocketMsg;",
                                    "        window.parent.ajaxRequest(obj, 'websocket_onerror', {msg: event});",
                                    "    };",
                                    "    // Mostrando a mensagem de Conectado quando o WebSocket for aberto.",
                                    "    window.socket.onopen = function (event) {",
                                    "        var obj = window.parent.MainForm.uniWebSocketMsg;",
                                    "        window.parent.ajaxRequest(obj, 'websocket_onopen', {msg: 'Conectado'});",
                                    "    };",
                                    "    // Pegando as mensagens enviadas pelo servidor.",
                                    "    window.socket.onmessage = function (event) {",
                                    "        var obj = window.parent.MainForm.uniWebSocketMsg;",
                                    "        window.parent.ajaxRequest(obj, 'websocket_onmessage', {msg: event.data});",
                                    "    };",
                                    "    // Mostrando a mensagem de desconectado quando o websocket for fechado.",
                                    "    window.socket.onclose = function (event) {",
                                    "        var obj = window.parent.MainForm.uniWebSocketMsg;",
                                    "        window.parent.ajaxRequest(obj, 'websocket_onclose', {msg: 'Desconectando'});",
                                    "    };",
                                    "}",
                                    ""};
  };
  std::vector<std::string> linhas = {"// Criando uma nova WebSocket.", "var socket = null;", "", ""};
  for (auto& l : load("LoadWebSocket", "ws://")) linhas.push_back(l);
  for (auto& l : load("LoadWebSocketS", "wss://")) linhas.push_back(l);
  for (const char* l :
       {"// Verificando o status do websocket antes de enviar mensagem.",
        "function waitForSocketConnection(socket, callback) {", "    setTimeout(", "        function () {",
        "            // readyState: 0= CONECTANDO; 1= ABERTO; 2= FECHANDO; 3= FECHADO.",
        "            if (socket.readyState === 1) {", "                if (callback != null) {",
        "                    callback();", "                }", "            } else {",
        "                waitForSocketConnection(socket, callback);", "            }", "        }, 5);", "}"})
    linhas.push_back(l);
  fs::path arquivo = pasta / "WSPainel.js";
  std::string texto;
  for (const std::string& l : linhas) texto += l + " \r\n";
  WriteFileAtomically(arquivo.string(), texto);
  ArquivoWSPainel = arquivo.string();
}

void TUniServerModule::CriaPaginasErro() {
  std::string site = Settings::Process().Get("Servidor", "SiteImagens");
  // Only an address of the web goes into the pages.
  if (!(site.starts_with("https://") || site.starts_with("http://")) || site.find_first_of("\"<> ") != std::string::npos)
    site.clear();
  // The lambda below joins secretaria/img/ straight to the site, so the slash between them must be
  // there.
  if (!site.empty() && site.back() != '/') site += '/';
  auto imagem = [&](const char* nome) {
    std::string td = "<td width=\"126\" height=\"126\">";
    // Without a site the cell stays, at the same size, so the page keeps its layout and asks for
    // no picture.
    if (!site.empty())
      td += "<img src=\"" + HtmlEscape(site) + "secretaria/img/" + nome + "\" width=\"126\" height=\"126\" alt=\"\">";
    return td + "</td>";
  };
  auto pagina = [&](const char* esquerda, const std::string& abertura) {
    return "<div style=\"background:#ffffff;position:fixed;inset:0;overflow:auto\">"
           "<table align=\"center\" width=\"800\" bgcolor=\"#006060\" style=\"margin:40px auto\"><tr>" +
           imagem(esquerda) + "<td style=\"font-family:'Segoe UI',sans-serif;color:#ffffff;padding:8px\">" + abertura +
           "<p>[###message###]</p><p><a href=\"[###url###]\" style=\"color:#ffffff\">Reiniciar Aplicação</a></p>"
           "<p><font size=\"4\"><b><i>Módulo Velantrio</i></b></font></p></td>" +
           imagem("logo2.png") + "</tr></table></div>";
  };
  PaginaExcecao = pagina("about2.png", "<p>Uma exceção ocorreu no aplicativo:</p>");
  PaginaSessaoInvalida = pagina("about2.png", "<p></p>");
  PaginaSessaoEncerrada = pagina("close2.png", "<p></p>");
}

// Minutes are nn, as mm is the month: day 5 of month 3 at 14:07:09 gives 0503140709.
std::string TUniServerModule::CarimboVersao(TDateTime quando) { return FormatDateTime("ddmmhhnnss", quando); }

void TUniServerModule::UniGUIServerModuleCreate(TApplication& app, Server* server) {
  ConfiguraAmbienteServidor();
  CriaPaginasErro();
  InstalaTextosFramework();
  // The data routines reach the session through its data module.
  DefineSessaoDados([]() -> ISessaoDados& { return dm(); });
  // Set before the list below, which puts it in the addresses of marundel.css and marundel.js, so
  // browsers fetch those two again after a restart.
  VersaoArquivos = CarimboVersao(Now());
  // Has to come before the existence check below, or a first start would leave js/WSPainel.js out
  // of the list.
  CriaArquivoWSPainel();

  // The browser files every page loads, in their order; only files that exist in
  // the static folder are listed, so a page never asks for a file that is not there.
  const std::vector<std::string> lista = {"css/marundel.css?v=" + VersaoArquivos,
                                          "css/humane.css",
                                          "css/tooltipster.bundle.css",
                                          "js/jquery.js",
                                          "js/jquery.min.js",
                                          "js/jquery.maskedinput.js",
                                          "js/humane.min.js",
                                          "js/jquery.inputmask.min.js",
                                          "js/autoNumeric-1.9.35.js",
                                          "js/tooltipster.bundle.min.js",
                                          "js/marundel.js?v=" + VersaoArquivos,
                                          "js/WSPainel.js"};
  ArquivosCustomizados.clear();
  for (const std::string& f : lista) {
    // The part from the question mark on belongs to the address, not to the file name; without
    // one, find gives npos and substr keeps the whole text.
    std::string arquivo = f.substr(0, f.find('?'));
    if (fs::exists(fs::path(PastaEstatica) / arquivo)) ArquivosCustomizados.push_back(f);
  }
  app.CustomFiles = ArquivosCustomizados;
  app.Title = Titulo;
  app.SessionEndedText = "Sessão da Web encerrada.";
  app.SessionExpiredText = "Sessão inválida... tempo da sessão expirou.";
  app.OnException = [](Session&, const std::exception& e) { TrataExcecao(e); };
  app.RequestTimeoutMs = TempoRequisicao;
  app.DeveloperMode = ModoDesenvolvimento();
  app.ExceptionPage = PaginaExcecao;
  app.InvalidSessionPage = PaginaSessaoInvalida;
  app.SessionEndedPage = PaginaSessaoEncerrada;
  // The server may be null; then only these extra file types are left out.
  if (server)
    for (const char* ext : {"rem", "XM2", "XM3", "RTF", "IMP", "RCA", "RET"}) server->AddMimeType(ext, "text");
}

std::string PastaBaseSistema() {
  std::string p = UniServerModule().PastaFiles;
  // An empty folder stays empty, so the path built on it is relative to the working directory and
  // not to the root.
  if (!p.empty() && p.back() != '/') p += '/';
  return p;
}

// Gives the folder of the database files as host:path for tipo B, in upper or lower case, and an
// empty text for any other tipo. Config.ini is read again at each call.
std::string RetornaCaminhoSistema(const std::string& tipo) {
  Settings ini;
  ini.LoadIni(PastaBaseSistema() + "Config.ini");
  std::string base = ini.Get("Conexao", "DataBase");
  std::string host, path;
  // Only the first colon splits, so SRV/3050:C:\MARUNDEL\QUVO\DADOS\PXR.FDB gives the host
  // SRV/3050 and a path that keeps its drive colon.
  size_t colon = base.find(':');
  if (colon != std::string::npos) {
    host = base.substr(0, colon);
    path = base.substr(colon + 1);
  } else {
    path = base;
  }
  path.erase(0, path.find_first_not_of(" \t"));
  path.erase(path.find_last_not_of(" \t") + 1);
  if (path.size() > 200) path.resize(200);
  size_t dados = path.find("DADOS\\PXR.FDB");
  if (dados != std::string::npos) path.erase(dados, 13);
  std::string so = ini.Get("Conexao", "SO_Servidor", "WINDOWS");
  // A slash in the path overrules SO_Servidor, and the separator below becomes a slash too.
  if (path.find('/') != std::string::npos) so = "LINUX";
  if (host.empty()) host = NomeComputador() + "/3050";
  if (!path.empty()) {
    size_t q = Utf8Upper(path).find("QUVO");
    if (q != std::string::npos) path = path.substr(0, q + 4);
  } else {
    path = "C:\\MARUNDEL\\QUVO\\";
  }
  std::string sep = Utf8Upper(so) == "LINUX" ? "/" : "\\";
  if (Utf8Upper(tipo) == "B") return host + ":" + path + sep + "DADOS" + sep;
  return {};
}

}  // namespace vel
