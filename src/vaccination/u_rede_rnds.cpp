#include "vaccination/u_rede_rnds.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "data/utf8.h"
#include "platform/core/settings.h"

namespace vel {

namespace {

std::string Minusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// "https://host:port" of an address: scheme and authority in lower case, without
// the path; empty when it has no scheme.
std::string Origem(std::string_view url) {
  const size_t e = url.find("://");
  if (e == std::string_view::npos) return {};
  const size_t fim = url.find_first_of("/?#", e + 3);
  std::string o = Minusculas(url.substr(0, fim));
  // The default port named or not is the same host.
  if (o.size() > 4 && o.compare(o.size() - 4, 4, ":443") == 0 && o.rfind("https://", 0) == 0) o.erase(o.size() - 4);
  return o;
}

net::HttpClient Cliente(const THostsRNDS& h) {
  net::HttpClient c;
  c.CaFile = h.CaFile;
  c.ConnectTimeoutSeconds = h.ConexaoSegundos;
  c.TimeoutSeconds = h.TotalSegundos;
  return c;
}

// The headers of the upload and the deletion, their values as they are.
void Cabecalhos(net::HttpClient& c, const std::string& token, const std::string& autorizacao) {
  c.AcceptEncoding = "gzip, deflate, br";
  c.Headers = {{"Accept", "*/*"},
               {"Connection", "keep-alive"},
               {"X-Authorization-Server", "Bearer " + token},
               {"Authorization", autorizacao}};
}

}  // namespace

THostsRNDS HostsRNDS() {
  const Settings& s = Settings::Process();
  THostsRNDS h;
  h.TokenHomologacao = s.Get("RNDS", "TokenHomologacao", "https://ehr-auth-hmg.saude.gov.br");
  h.TokenProducao = s.Get("RNDS", "TokenProducao", "https://ehr-auth.saude.gov.br");
  h.FhirHomologacao = s.Get("RNDS", "FhirHomologacao", "https://ehr-services.hmg.saude.gov.br");
  h.FhirProducao = s.Get("RNDS", "FhirProducao", "https://<uf>-ehr-services.saude.gov.br");
  h.CaFile = s.Get("RNDS", "CA");
  h.ConexaoSegundos = s.GetInt("RNDS", "TempoConexao", 15);
  h.TotalSegundos = s.GetInt("RNDS", "TempoTotal", 60);
  return h;
}

std::string HostFhirRNDS(const THostsRNDS& h, int Ambiente, std::string_view Estado) {
  if (Ambiente == 0) return h.FhirHomologacao;
  std::string r = h.FhirProducao;
  if (const size_t p = r.find("<uf>"); p != std::string::npos) r.replace(p, 4, Minusculas(Trim(Estado)));
  return r;
}

std::string ExtraiTokenRNDS(std::string_view Resposta) {
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(Resposta, nullptr, false);
  if (!j.is_object()) return {};
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string nome = Minusculas(it.key());
    if (it.value().is_string() && nome.size() >= 5 && nome.compare(nome.size() - 5, 5, "token") == 0)
      return it.value().get<std::string>();
  }
  return {};
}

bool EnderecoExclusaoPermitido(std::string_view Url, std::string_view HostFhir) {
  const std::string o = Origem(Url), h = Origem(HostFhir);
  return !o.empty() && o.rfind("https://", 0) == 0 && o == h;
}

std::string ExtraiCNSArquivo(std::string_view Caminho) {
  const size_t p = Caminho.rfind(".json");
  if (p == std::string_view::npos || p < 15) return {};
  return std::string(Caminho.substr(p - 15, 15));
}

std::string PedeTokenRNDS(const THostsRNDS& h, int Ambiente, const std::string& Pfx, const std::string& Senha) {
  net::HttpClient c = Cliente(h);
  c.ClientCertificateP12 = Pfx;
  c.ClientCertificatePassword = Senha;
  const net::HttpResponse r = c.Get(net::JoinUrl(Ambiente == 0 ? h.TokenHomologacao : h.TokenProducao, "api/token"));
  if (r.status < 200 || r.status > 299)
    throw net::EHttpError("O serviço de token respondeu " + std::to_string(r.status) + ".", r.status);
  return r.body;
}

net::HttpResponse EnviaDocumentoRNDS(const THostsRNDS& h, const std::string& HostFhir, const std::string& Token,
                                     const std::string& Cns, const std::string& Corpo) {
  net::HttpClient c = Cliente(h);
  Cabecalhos(c, Token, Cns);
  return c.Send("POST", net::JoinUrl(HostFhir, "api/fhir/r4/Bundle"), Corpo, "application/json");
}

net::HttpResponse ExcluiDocumentoRNDS(const THostsRNDS& h, const std::string& Url, const std::string& Token,
                                      const std::string& Autorizacao) {
  net::HttpClient c = Cliente(h);
  Cabecalhos(c, Token, Autorizacao);
  return c.Send("DELETE", Url, {}, "application/json");
}

}  // namespace vel
