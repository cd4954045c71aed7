// TUniServerModule: the web application as a whole, one per process. Its start
// prepares the process for all sessions: Brazilian formats, the version stamp of
// the browser files, the call-panel script, the custom browser files and file types,
// and the exception hook that translates database errors.
#pragma once

#include <string>
#include <vector>

#include "platform/core/datetime.h"

namespace vel {

class TApplication;
class Server;

class TUniServerModule {
 public:
  // Folders: the module (the working folder), files/ (Config.ini), web/static.
  std::string PastaModulo = ".";
  std::string PastaFiles = "files";
  std::string PastaEstatica = "web/static";

  std::string Titulo = "Quvo Módulo Velantrio";
  std::string VersaoArquivos;  // the start time as DDMMHHNNSS
  std::vector<std::string> ArquivosCustomizados;
  std::string ArquivoWSPainel;  // the script written at start
  // The browser's request time-out (ms), set by ConfiguraAmbienteServidor.
  int TempoRequisicao = 30000;
  // The three pages of the server (exception, invalid session, session ended),
  // with the placeholders [###message###] and [###url###].
  std::string PaginaExcecao, PaginaSessaoInvalida, PaginaSessaoEncerrada;

  // The start handler: once, before any session. Plugs the module into the
  // application and, when given, the server (extra file types).
  void UniGUIServerModuleCreate(TApplication& app, Server* server = nullptr);
  void ConfiguraAmbienteServidor();
  // The pages' images come from "secretaria/img/" of [Servidor] SiteImagens
  // (an address); without it the image cells stay empty.
  void CriaPaginasErro();
  void CriaArquivoWSPainel();
  // The version stamp of the browser files for a start at `quando`: DDMMHHNNSS.
  static std::string CarimboVersao(TDateTime quando);
  // "host:port" of the call-panel socket server: Config.ini [Conexao] Painel, else
  // the local machine at port 5414.
  std::string Painel() const;
};

TUniServerModule& UniServerModule();

// The developer mode: the first command-line argument is "design".
bool ModoDesenvolvimento();
void DefineModoDesenvolvimento(bool ligado);
// The developer mode opens a session to anyone who asks, without a start link: it
// runs only on a server that listens on this machine alone (an address of the
// loopback). "" when the server may start with `endereco`; else why not.
std::string RecusaModoDesenvolvimento(const std::string& endereco);

// The folder that holds Config.ini for the folder resolver (with its trailing slash).
std::string PastaBaseSistema();
// The folder resolver of the developer mode: kind "B" gives the database folder
// named by Config.ini [Conexao] DataBase; any other kind gives the empty text.
std::string RetornaCaminhoSistema(const std::string& tipo);

}  // namespace vel
