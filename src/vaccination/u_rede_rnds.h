// The calls to the national health-data network: the access token (a GET with the
// entity's certificate as the TLS client certificate), the upload of a document
// and the deletion of a filed one. The four hosts, the authorities and the time-outs
// are settings ([RNDS]); the peer and its host are always verified, over TLS 1.2 or
// later, and no redirect is followed.
#pragma once

#include <string>
#include <string_view>

#include "platform/net/http_client.h"

namespace vel {

struct THostsRNDS {
  std::string TokenHomologacao, TokenProducao;  // authentication hosts
  std::string FhirHomologacao;                  // the homologation FHIR host
  std::string FhirProducao;                     // the production one, "<uf>" standing for the state
  std::string CaFile;                           // authorities trusted; empty: the system's
  long ConexaoSegundos = 15, TotalSegundos = 60;
};
THostsRNDS HostsRNDS();

// The FHIR host of the environment (0 homologation); the state abbreviation in
// lower case in place of "<uf>".
std::string HostFhirRNDS(const THostsRNDS& h, int Ambiente, std::string_view Estado);
// The token in the token service's answer: the first text member whose name ends
// in "token"; empty when the answer is no JSON object or holds none.
std::string ExtraiTokenRNDS(std::string_view Resposta);
// A filed document's address may receive the token only when it is https on the
// environment's FHIR host (scheme, host and port alike).
bool EnderecoExclusaoPermitido(std::string_view Url, std::string_view HostFhir);
// The 15 characters before ".json" of a document's file name.
std::string ExtraiCNSArquivo(std::string_view Caminho);

// The token service's answer body; throws net::EHttpError without an answer or on
// a status other than 2xx.
std::string PedeTokenRNDS(const THostsRNDS& h, int Ambiente, const std::string& Pfx, const std::string& Senha);
// The upload of a document to the host: POST of the body with the network's headers.
net::HttpResponse EnviaDocumentoRNDS(const THostsRNDS& h, const std::string& HostFhir, const std::string& Token,
                                     const std::string& Cns, const std::string& Corpo);
// The deletion of a filed document at its address.
net::HttpResponse ExcluiDocumentoRNDS(const THostsRNDS& h, const std::string& Url, const std::string& Token,
                                      const std::string& Autorizacao);

}  // namespace vel
