// A test-only server for the browser test of the report viewer: the module on
// fresh databases, with a form whose buttons print a short report in view mode
// and in print mode, and a stand-in of the document-flow service for the
// viewer's send, whose sign-in page lists what the service received. Prints
// "URL <address>" and serves until stdin closes.
#include <nlohmann/json.hpp>

#include <mutex>
#include <string>

#include "frame/u_mm.h"
#include "platform/core/settings.h"
#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/server.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"
#include "servidor_teste.h"
#include "support/servidor_http.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

const char* const kModelo = R"({"format": "velantrio-report", "version": 1, "name": "repTeste", "pipeline": "Lista",
  "bands": {"pageHeader": {"height": 10, "items": [
      {"type": "label", "name": "lblTitulo", "text": "RELATORIO DO NAVEGADOR", "x": 0, "y": 0, "width": 150, "height": 6}]},
    "detail": {"height": 6, "items": [
      {"type": "text", "name": "txtNome", "field": "NOME", "x": 0, "y": 0, "width": 150, "height": 5}]}}})";

class TfrmTesteImpressao : public TForm {
 public:
  explicit TfrmTesteImpressao(TComponent* owner) : TForm(owner, "frmTesteImpressao") {
    SetCaption("Impressão de teste");
    SetWindowState(wsMaximized);
    TFieldDef nome;
    nome.Name = "NOME";
    nome.DataType = ftString;
    nome.Size = 40;
    cdsLista.FieldDefs = {nome};
    cdsLista.CreateDataSet();
    for (const char* n : {"MARIA DA SILVA", "JOSÉ SOUZA"}) {
      cdsLista.Append();
      cdsLista.FieldByName("NOME").SetAsString(n);
      cdsLista.Post();
    }
    repTeste.AddPipeline(ppLista);
    repTeste.SetTemplateOriginal(kModelo);
    btnVer.SetParent(this);
    btnVer.SetBounds(16, 16, 120, 30);
    btnVer.OnClick = [this](TComponent&) {
      repTeste.DeviceType = "Screen";
      ImprimeRelatorio("rpt_navegador", repTeste);
    };
    btnDireto.SetParent(this);
    btnDireto.SetBounds(150, 16, 160, 30);
    btnDireto.OnClick = [this](TComponent&) {
      repTeste.DeviceType = "Printer";
      ImprimeRelatorio("rpt_navegador", repTeste);
    };
  }
  TClientDataSet cdsLista{this, "cdsLista"};
  report::DataSetPipeline ppLista{"Lista", cdsLista};
  TReport repTeste{this, "repTeste"};
  TButton btnVer{this, "btnVer", "Visualizar"};
  TButton btnDireto{this, "btnDireto", "Imprimir direto"};
};

// The document-flow service as the viewer's send meets it: a record, its root
// folder, a folder under it and the upload. Its sign-in page (where the viewer
// opens the inbox) answers the list of calls received, as JSON.
class FluxoDeTeste {
 public:
  using Pedido = test::ServidorHttp::Pedido;
  using Resposta = test::ServidorHttp::Resposta;
  Resposta Atende(const Pedido& p) {
    std::lock_guard lock(mu_);
    std::string c = p.caminho.substr(0, p.caminho.find('?'));
    if (c == "/credentials/login") return {200, vistos_.dump(), false, "application/json"};
    nlohmann::json v = {{"linha", p.metodo + " " + p.caminho}, {"autorizacao", p.Cabecalho("Authorization")}};
    if (c == "/api/files/arquivos") {
      size_t f = p.corpo.find("filename=\"");
      if (f != std::string::npos) v["arquivo"] = p.corpo.substr(f + 10, p.corpo.find('"', f + 10) - f - 10);
      v["pdf"] = p.corpo.find("%PDF-") != std::string::npos;
      size_t j = p.corpo.find("name=\"json\"");
      if (j != std::string::npos) {
        size_t ini = p.corpo.find("\r\n\r\n", j) + 4;
        v["json"] = p.corpo.substr(ini, p.corpo.find("\r\n--", ini) - ini);
      }
    } else {
      v["corpo"] = p.corpo;
    }
    vistos_.push_back(v);
    if (c == "/api/files/cadastros") return {201, R"({"cod_cad": 21})"};
    if (c == "/api/files/cadastros/21/pastas") return {200, R"({"data": [{"cod_pas": 3, "raiz_pas": "S"}]})"};
    if (c == "/api/files/pastas/3") return {201, R"({"cod_pas": 34})"};
    if (c == "/api/files/arquivos") return {201, R"({"cod_pas_arq": 34})"};
    return {404, "{}"};
  }

 private:
  std::mutex mu_;
  nlohmann::json vistos_ = nlohmann::json::array();
};

}  // namespace

int main() {
  FluxoDeTeste fluxo;
  test::ServidorHttp servico([&fluxo](const test::ServidorHttp::Pedido& p) { return fluxo.Atende(p); });
  Settings::Process().Set("Kavrendo", "UrlApi", servico.Url());
  test::Modulo m;
  m.app.MainForm = [](Session&) -> TForm& { return SessionInstance<TfrmTesteImpressao>(); };
  m.app.OnSessionStart = [&m, &servico](Session&) {
    TuMM& mm = uMM();
    mm.CAM_BANCO = m.dbs.main;
    mm.CAM_LOG = m.dbs.log;
    mm.CAM_FOTOS = m.dbs.fotos;
    mm.US_CODIGO = "2";
    mm.US_LOGIN = "teste";
    mm._IntegradoKavrendo = true;
    mm._UrlKavrendo = servico.Url();
  };
  return test::ServeAteFecharEntrada(m.app);
}
