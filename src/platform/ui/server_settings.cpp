/*
 * Builds the server's settings by starting from a default-constructed struct and handing each
 * field's current value to the lookup as its fallback, so most defaults are written only in the
 * struct.
 */
#include "platform/ui/server_settings.h"

#include "platform/core/settings.h"

namespace vel {

ServerSettings ServerSettings::Load(const Settings& s) {
  ServerSettings r;
  const char* sec = "Servidor";
  r.Address = s.Get(sec, "Endereco", r.Address);
  r.Port = s.GetInt(sec, "Porta", r.Port);
  r.CertificateFile = s.Get(sec, "Certificado");
  r.KeyFile = s.Get(sec, "Chave");
  // SessionTimeoutSeconds has no key here and stays 0 in the result.
  r.SessionTimeoutMinutes = s.GetInt(sec, "TempoSessao", r.SessionTimeoutMinutes);
  r.MaxRequests = s.GetInt(sec, "MaxRequisicoes", r.MaxRequests);
  r.MaxConnections = s.GetInt(sec, "MaxConexoes", r.MaxConnections);
  // Zero or a negative number keeps the default of 32.
  if (int n = s.GetInt(sec, "MaxEventosSessao", r.MaxEventsPerSession); n > 0) r.MaxEventsPerSession = n;
  // The fallback goes in as megabytes: 8388608 >> 20 is 8.
  if (int mb = s.GetInt(sec, "MaxSaidaCanalMB", static_cast<int>(r.MaxChannelOutputBytes >> 20)); mb > 0)
    r.MaxChannelOutputBytes = mb * 1024LL * 1024;
  r.Threads = s.GetInt(sec, "Threads", r.Threads);
  // 1024LL makes the product 64-bit: 2048 MB gives 2147483648, past a 32-bit int.
  r.MaxUploadBytes = s.GetInt(sec, "MaxUploadMB", static_cast<int>(r.MaxUploadBytes >> 20)) * 1024LL * 1024;
  r.MaxSessions = s.GetInt(sec, "MaxSessoes", r.MaxSessions);
  r.PageOpenSeconds = s.GetInt(sec, "TempoAbertura", r.PageOpenSeconds);
  r.MaxPagesPerAddress = s.GetInt(sec, "MaxPaginasEndereco", r.MaxPagesPerAddress);
  r.PublicAddress = s.Get(sec, "EnderecoPublico");
  r.StaticFolder = s.Get(sec, "PastaEstatica", r.StaticFolder);
  r.DistFolder = s.Get(sec, "PastaCliente", r.DistFolder);
  return r;
}

}  // namespace vel
