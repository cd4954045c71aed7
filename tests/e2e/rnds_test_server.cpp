// A test-only server for the browser test of the vaccination transmission: the
// module on fresh databases (the demo's sheets of this month), the network's token
// and FHIR hosts pointed at two local HTTPS peers (the token one demanding the
// entity's certificate, which the settings row holds), and a form whose button
// opens the transmission screen. Prints "URL <address>" and serves until stdin closes.
#include <string>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/settings.h"
#include "platform/crypto/certificado.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "servidor_modulo.h"
#include "support/https_local.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

class TfrmTesteRNDS : public TForm {
 public:
  explicit TfrmTesteRNDS(TComponent* owner) : TForm(owner, "frmTesteRNDS") {
    SetCaption("RNDS de teste");
    SetWindowState(wsMaximized);
    test::TrabalhaNaUnidade(1);
    btnRNDS.SetParent(this);
    btnRNDS.SetBounds(16, 16, 160, 30);
    btnRNDS.OnClick = [](TComponent&) { AbreTela(TPedidoTela{"", "frmESUS_RNDS_FA_Vacinacao", 0}); };
  }
  TButton btnRNDS{this, "btnRNDS", "Vacinas (RNDS)"};
};

std::string Hex(const std::string& bytes) {
  static const char* k = "0123456789ABCDEF";
  std::string r;
  for (unsigned char b : bytes) {
    r += k[b >> 4];
    r += k[b & 15];
  }
  return r;
}

}  // namespace

int main() {
  test::HttpsLocal token, fhir;
  token.ExigeCertificadoCliente();
  token.Responde("/api/token", R"({"access_token": "TK-E2E"})");
  // A document filed earlier, deleted from the history tab.
  fhir.Responde("/api/fhir/r4/Bundle/e2e-antigo", "", 204);
  fhir.Responde("/api/fhir/r4/Bundle", "{}", 201,
                "Location: " + fhir.Base() + "/api/fhir/r4/Bundle/e2e-1\r\nX-Request-Id: e2e-1\r\n");
  Settings& s = Settings::Process();
  for (const char* k : {"TokenHomologacao", "TokenProducao"}) s.Set("RNDS", k, token.Base());
  for (const char* k : {"FhirHomologacao", "FhirProducao"}) s.Set("RNDS", k, fhir.Base());
  s.Set("RNDS", "CA", test::HttpsLocal::CAFile());
  const std::string senha = "senha-e2e";
  const std::string pfx = test::HttpsLocal::Pfx("PREFEITURA DE TESTE", senha);
  test::Modulo m;
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_ESUS_VACINACAO = 'R', CR_ARQUIVO = x'" + Hex(pfx) +
                                "', CR_ID = '" + crypto::TCertificadoDigital::Carrega(pfx, senha).Thumbprint +
                                "', CR_SENHA = '" + senha + "', CR_VENCIMENTO = '31/12/2099'");
  test::Executa(m.dbs.main,
                "UPDATE OR INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, URL_RNDS, AUTH_RNDS) "
                "VALUES (1, 987001, CURRENT_DATE, '08:00', '" +
                    fhir.Base() + "/api/fhir/r4/Bundle/e2e-antigo', '700123456789012') MATCHING (CD_UNIDADE, NFICHA)");
  return test::ServeModulo<TfrmTesteRNDS>(m);
}
