// A test-only server for the browser test of the report viewer: the module on
// fresh databases, with a form whose buttons print a short report in view mode
// and in print mode. Prints "URL <address>" and serves until stdin closes.
#include <string>

#include "frame/u_mm.h"
#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"
#include "servidor_modulo.h"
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

}  // namespace

int main() {
  test::Modulo m;
  return test::ServeModulo<TfrmTesteImpressao>(m);
}
