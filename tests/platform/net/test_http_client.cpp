// The HTTP client's GET against the local HTTPS peer: answers of any status, the
// peer checked against the given authorities, refused connections and time-outs.
#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "support/https_local.h"

using namespace vel;

// Drives the HTTP client against a local HTTPS peer whose answers are registered per path before
// the requests. An HTTP status, even 404 or 500, comes back as a response, while a failed
// handshake, a refused connection or a time-out throws EHttpError. The peer also records the
// requests it receives, so the tests can check what reached it as well as what the client
// returned. CaFile has to be set before a request, or the peer's certificate is not accepted.
TEST(HttpClient, GetReturnsAnswersOfAnyStatusFromATrustedPeer) {
  test::HttpsLocal peer;
  peer.Responde("/ws/12345678/piped/", "CEP:12345-678|LOGRADOURO:RUA A|");
  peer.Responde("/erro", "falhou", 500);
  net::HttpClient c;
  c.CaFile = test::HttpsLocal::CAFile();
  net::HttpResponse r = c.Get(peer.Base() + "/ws/12345678/piped/");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "CEP:12345-678|LOGRADOURO:RUA A|");
  EXPECT_EQ(c.Get(peer.Base() + "/erro").status, 500);
  EXPECT_EQ(c.Get(peer.Base() + "/outro").status, 404);
  // The peer lists requests in order of arrival, including /outro, which has no registered answer
  // and got the 404.
  EXPECT_EQ(peer.Pedidos(), (std::vector<std::string>{"/ws/12345678/piped/", "/erro", "/outro"}));
}

TEST(HttpClient, GetWithoutAnAnswerThrows) {
  test::HttpsLocal peer;
  peer.Responde("/a", "ok");
  peer.Silencia("/mudo");
  net::HttpClient c;
  // The system's authorities do not know the test one: the peer is refused.
  EXPECT_THROW(c.Get(peer.Base() + "/a"), net::EHttpError);
  c.CaFile = test::HttpsLocal::CAFile();
  // The certificate names 127.0.0.1 and localhost only.
  EXPECT_NO_THROW(c.Get("https://localhost:" + peer.Base().substr(peer.Base().rfind(':') + 1) + "/a"));
  EXPECT_THROW(c.Get(test::HttpsLocal::EnderecoRecusado() + "/a"), net::EHttpError);
  // The silent path would otherwise hold the test for the client's default waiting time.
  c.TimeoutSeconds = 1;
  try {
    c.Get(peer.Base() + "/mudo");
    // Get returning normally would skip the catch block and its check, so that case must fail
    // explicitly.
    ADD_FAILURE() << "no time-out";
  } catch (const net::EHttpError& e) {
    // Status 0 tells a request that got no HTTP answer from one answered with an error status.
    EXPECT_EQ(e.Status, 0);
  }
}

TEST(HttpClient, AClientCertificateFromMemoryOpensAPeerThatDemandsOne) {
  test::HttpsLocal peer;
  peer.ExigeCertificadoCliente();
  peer.Responde("/api/osb/token", R"({"access_token":"t"})");
  net::HttpClient c;
  c.CaFile = test::HttpsLocal::CAFile();
  // Without a certificate, or with the wrong password, the handshake fails.
  EXPECT_THROW(c.Get(peer.Base() + "/api/osb/token"), net::EHttpError);
  c.ClientCertificateP12 = test::HttpsLocal::Pfx("INSTITUICAO DE TESTE", "segredo");
  c.ClientCertificatePassword = "outra";
  EXPECT_THROW(c.Get(peer.Base() + "/api/osb/token"), net::EHttpError);
  c.ClientCertificatePassword = "segredo";
  c.AcceptEncoding = "gzip, deflate, br";
  EXPECT_EQ(c.Get(peer.Base() + "/api/osb/token").body, R"({"access_token":"t"})");
  auto pedidos = peer.PedidosCompletos();
  // Of the three calls only the last got through the handshake, so the peer saw a single request.
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].certificado, "INSTITUICAO DE TESTE");
  EXPECT_EQ(pedidos[0].Cabecalho("Accept-Encoding"), "gzip, deflate, br");
}

TEST(HttpClient, AnswersKeepTheirHeadersAndRedirectsAreNotFollowed) {
  test::HttpsLocal peer;
  peer.Responde("/api/fhir/r4/Bundle", "{}", 201,
                "Location: https://127.0.0.1/api/fhir/r4/Bundle/77\r\nX-Request-Id: a1\r\n");
  // The target /alvo exists on the same peer, so a client that followed the redirect would return
  // 200 and leave a third path in the list of requests.
  peer.Responde("/desvio", "", 302, "Location: " + peer.Base() + "/alvo\r\n");
  peer.Responde("/alvo", "segui", 200);
  net::HttpClient c;
  c.CaFile = test::HttpsLocal::CAFile();
  c.Headers = {{"Authorization", "700123456789012"}};
  net::HttpResponse r = c.Send("POST", peer.Base() + "/api/fhir/r4/Bundle", "{\"a\":1}", "application/json");
  EXPECT_EQ(r.status, 201);
  // Header names match whatever their case: the peer sent Location and X-Request-Id. A header that
  // is absent gives an empty string.
  EXPECT_EQ(r.Header("location"), "https://127.0.0.1/api/fhir/r4/Bundle/77");
  EXPECT_EQ(r.Header("X-REQUEST-ID"), "a1");
  EXPECT_EQ(r.Header("Nada"), "");
  // The redirect is the answer: the credential goes nowhere else.
  r = c.Delete(peer.Base() + "/desvio");
  EXPECT_EQ(r.status, 302);
  EXPECT_EQ(peer.Pedidos(), (std::vector<std::string>{"/api/fhir/r4/Bundle", "/desvio"}));
}
