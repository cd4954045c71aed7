// The network calls' pure parts: the token out of the token service's answer, the
// production host of the state, the addresses a filed document may be deleted at,
// and the requester's CNS in a file name.
#include <gtest/gtest.h>

#include "vaccination/u_rede_rnds.h"

using namespace vel;

// The accepted keys here end in "token" in either case and must hold a string. A number under
// "token" is passed over for "refresh_token", "tokenType" does not count, and "id_token" is taken
// before "token". Anything that is not a JSON object gives an empty string.
TEST(RedeRNDS, TheTokenOfTheAnswer) {
  struct {
    const char *resposta, *token;
  } casos[] = {
      {R"({"access_token": "abc.def"})", "abc.def"},
      {R"({"expires_in": 1800, "accessToken":"t-1"})", "t-1"},
      {R"({"id_token": "primeiro", "token": "segundo"})", "primeiro"},
      {R"({"token": 123, "refresh_token": "texto"})", "texto"},
      {R"({"tokenType": "Bearer"})", ""},
      {"<html><body>Serviço indisponível</body></html>", ""},
      {R"(["token", "x"])", ""},
      {"", ""},
  };
  for (const auto& k : casos) EXPECT_EQ(ExtraiTokenRNDS(k.resposta), k.token) << k.resposta;
}

TEST(RedeRNDS, HostsAndTheAddressesADeletionMayUse) {
  THostsRNDS h;
  h.FhirHomologacao = "https://fhir-hmg.rede.test";
  h.FhirProducao = "https://<uf>-fhir.rede.test";
  EXPECT_EQ(HostFhirRNDS(h, 0, "MG"), "https://fhir-hmg.rede.test");
  // Production puts the state in place of <uf>, trimmed and in lower case: " MG " gives mg-fhir.
  EXPECT_EQ(HostFhirRNDS(h, 1, " MG "), "https://mg-fhir.rede.test");
  const std::string host = HostFhirRNDS(h, 1, "MG");
  // An address passes on the scheme, the whole host and the port together. Letter case and an
  // explicit 443 make no difference, while text before an @ is not the host.
  struct {
    const char* url;
    bool ok;
  } casos[] = {
      {"https://mg-fhir.rede.test/api/fhir/r4/Bundle/123", true},
      {"HTTPS://MG-FHIR.rede.test:443/api/fhir/r4/Bundle/123", true},
      {"http://mg-fhir.rede.test/api/fhir/r4/Bundle/123", false},
      {"https://sp-fhir.rede.test/api/fhir/r4/Bundle/123", false},
      {"https://mg-fhir.rede.test:8443/api/fhir/r4/Bundle/123", false},
      {"https://mg-fhir.rede.test@outro.test/Bundle/1", false},
      {"https://mg-fhir.rede.test.outro.test/Bundle/1", false},
      {"mg-fhir.rede.test/Bundle/1", false},
      {"", false},
  };
  for (const auto& k : casos) EXPECT_EQ(EnderecoExclusaoPermitido(k.url, host), k.ok) << k.url;
  // The CNS is the 15 characters before ".json"; a name too short to hold them gives an empty
  // string.
  EXPECT_EQ(ExtraiCNSArquivo("/tmp/s/RNDS/0000001-0000002341-015-RNDSR-700123456789012.json"), "700123456789012");
  EXPECT_EQ(ExtraiCNSArquivo("curto.json"), "");
}
