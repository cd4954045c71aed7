// The wire of the national patient registry: the query posted to the registry's
// patient query service and the access token asked of the token service with the
// institution's certificate. Both addresses, the trusted authorities and the
// time-outs are settings of section [Cadsus]; TLS 1.2 or later with the peer and
// its host name checked.
#pragma once

#include <string>

#include "patients/cadsus/u_mensagem_cadsus.h"

namespace vel {

// The answer body, whatever its status (a SOAP fault comes with 500); throws
// net::EHttpError when no answer comes or no address is set. The certificate
// variant sends the token in "Authorization: jwt <token>".
std::string PostaConsultaCadsus(TVarianteCadsus Variante, const std::string& Envelope, const std::string& Token = {});

// GET "/api/osb/token" with the PKCS#12 (from memory) as the TLS client
// certificate; the body of a 2xx answer. Throws net::EHttpError without an
// answer, without an address or for any other status.
std::string PedeTokenCadsus(const std::string& Pfx, const std::string& Senha);

}  // namespace vel
