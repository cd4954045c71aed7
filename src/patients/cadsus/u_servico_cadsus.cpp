/*
 * Sends one request per call through a newly built HTTP client: the patient query, whose path and
 * headers depend on the variant, or the token request. The token answer goes back as the raw body,
 * so the token has to be cut out of it before it can serve the certificate variant of the query.
 */
#include "patients/cadsus/u_servico_cadsus.h"

#include "platform/core/settings.h"
#include "platform/net/http_client.h"

namespace vel {

namespace {

// Settings are read again on each call; 10 and 60 seconds stand in when the keys are absent.
net::HttpClient Cliente() {
  const Settings& s = Settings::Process();
  net::HttpClient c;
  c.CaFile = s.Get("Cadsus", "ArquivoCA");
  c.ConnectTimeoutSeconds = s.GetInt("Cadsus", "TempoConexao", 10);
  c.TimeoutSeconds = s.GetInt("Cadsus", "TempoTotal", 60);
  return c;
}

std::string Endereco(const char* chave, const char* servico) {
  const std::string base = Settings::Process().Get("Cadsus", chave);
  // An unset address fails before anything is sent, with the exception type used for network
  // failures, so one handler covers both.
  if (base.empty())
    throw net::EHttpError(std::string("Endereço do ") + servico + " não configurado ([Cadsus] " + chave + ").");
  return base;
}

}  // namespace

std::string PostaConsultaCadsus(TVarianteCadsus Variante, const std::string& Envelope, const std::string& Token) {
  net::HttpClient c = Cliente();
  const std::string base = Endereco("Endereco", "serviço do Cartão SUS");
  if (Variante == TVarianteCadsus::Credenciais) {
    c.Headers = {{"Accept", "utf-8"}};
    return c.Send("POST", net::JoinUrl(base, "cadsus/PDQSupplier"), Envelope, "utf-8").body;
  }
  c.Headers = {{"Accept", "*/*"}, {"Connection", "keep-alive"}, {"Authorization", "jwt " + Token}};
  c.AcceptEncoding = "gzip, deflate, br";
  return c.Send("POST", net::JoinUrl(base, "cadsus/v2/PDQSupplierJWT"), Envelope, "application/soap+xml;").body;
}

std::string PedeTokenCadsus(const std::string& Pfx, const std::string& Senha) {
  net::HttpClient c = Cliente();
  c.ClientCertificateP12 = Pfx;
  c.ClientCertificatePassword = Senha;
  net::HttpResponse r = c.Get(net::JoinUrl(Endereco("EnderecoToken", "serviço de token"), "api/osb/token"));
  // A refusal carries no token, whatever its text says.
  if (r.status < 200 || r.status > 299)
    throw net::EHttpError("O serviço de token respondeu " + std::to_string(r.status) + ".", r.status);
  return r.body;
}

}  // namespace vel
