// A test-only server for the browser test of the attachments: the module on fresh
// databases and a form whose buttons open the attachment screen of patient 1 and
// the attach dialog on a new document of patient 1 (as the consultation screens
// prepare it). Prints "URL <address>" and serves until stdin closes.
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_anexos.h"
#include "model/u_classe_documento_anexo.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/session.h"
#include "servidor_modulo.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

class TfrmTesteAnexos : public TForm {
 public:
  explicit TfrmTesteAnexos(TComponent* owner) : TForm(owner, "frmTesteAnexos") {
    SetCaption("Anexos de teste");
    SetWindowState(wsMaximized);
    btnAnexos.SetParent(this);
    btnAnexos.SetBounds(16, 16, 160, 30);
    btnAnexar.SetParent(this);
    btnAnexar.SetBounds(190, 16, 160, 30);
    lblResultado.SetParent(this);
    lblResultado.SetBounds(16, 60, 300, 20);
    btnAnexos.OnClick = [](TComponent&) {
      AbreTela(TPedidoTela{"", "frmAnexos_Paciente", 1}.Com("edPaciente", 1).Com("edNome", "JOÃO BATISTA DOS SANTOS"));
    };
    btnAnexar.OnClick = [this](TComponent&) {
      Tdm& d = dm();
      for (auto [cds, sql] : {std::pair{&d.cdsAnexo, TDocumento_anexo.Get_SQL(1)}, {&d.cdsImagem, TAnexos.Get_SQL(1)}}) {
        cds->Close();
        cds->SetCommandText(sql);
        cds->Open();
      }
      d.cdsAnexo.Append();
      d.cdsAnexo.FieldByName("NMATRICULA").SetAsInteger(1);
      TResultadoTela r = AbreTela(TPedidoTela{"", "frmAnexar_Documento", 0});
      lblResultado.SetCaption(r.ModalResult == mrOk ? "salvo" : "cancelado");
    };
  }
  TButton btnAnexos{this, "btnAnexos", "Anexos"};
  TButton btnAnexar{this, "btnAnexar", "Anexar"};
  TLabel lblResultado{this, "lblResultado", ""};
};

}  // namespace

int main() {
  test::Modulo m;
  return test::ServeModulo<TfrmTesteAnexos>(m);
}
