// Settings of the web server, from files/Config.ini section [Servidor] or the
// environment (VEL_SERVIDOR_PORTA ...).
#pragma once

#include <string>

namespace vel {

class Settings;

struct ServerSettings {
  std::string Address = "127.0.0.1";  // Endereco
  int Port = 8080;                    // Porta (0: any free port)
  std::string CertificateFile;        // Certificado: PEM chain; with Chave, HTTPS (TLS 1.2 or later)
  std::string KeyFile;                // Chave
  int SessionTimeoutMinutes = 30;     // TempoSessao
  int SessionTimeoutSeconds = 0;      // when set, in place of the minutes (tests)
  int MaxRequests = 500;              // MaxRequisicoes: requests and events being served at a time
  // MaxEventosSessao: events of one session waiting for its handlers; past it that
  // session's events are answered "busy" (a browser sends one at a time), so that
  // one session cannot take the places of MaxRequisicoes from the others.
  int MaxEventsPerSession = 32;
  // MaxSaidaCanalMB: what one event channel may hold unsent behind the message
  // being written; past it the channel closes and its session ends (a client that
  // sends and never reads).
  long long MaxChannelOutputBytes = 8LL * 1024 * 1024;
  int MaxConnections = 1500;                      // MaxConexoes: open connections at a time
  int Threads = 0;                                // Threads: 0 is one per core
  long long MaxUploadBytes = 64LL * 1024 * 1024;  // MaxUploadMB
  int MaxSessions = 2000;                         // MaxSessoes: live sessions at a time
  // A page that has not opened its event channel this long after it was served
  // ends (a start link fetched by a script, a crawler, a flood of GET /?x).
  int PageOpenSeconds = 45;  // TempoAbertura
  // MaxPaginasEndereco: pages served to one client address whose channel is not
  // open yet (0: no bound); past it that address is answered as a full server,
  // so that one client cannot take every place of MaxSessoes.
  int MaxPagesPerAddress = 50;
  // EnderecoPublico: the address users reach the module at (behind a proxy);
  // when set, the only origin whose pages may open the event channel.
  std::string PublicAddress;
  std::string StaticFolder = "web/static";  // PastaEstatica
  std::string DistFolder = "web/dist";      // PastaCliente

  static ServerSettings Load(const Settings& s);
  bool Tls() const { return !CertificateFile.empty() && !KeyFile.empty(); }
};

}  // namespace vel
