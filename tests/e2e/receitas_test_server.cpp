// A test-only server for the browser test of the prescription editor: in place of
// the consultation screen, a form that opens the demo sheet of João (unit 2, sheet 1)
// as the sheet under consultation, opens the editor to include a prescription
// (Tag 1) and prints the sheet's last prescription. Prints "URL <address>" and
// serves until stdin closes.
#include <string>

#include "documents/u_dm_receita.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_caduni.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_receita.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/session.h"
#include "servidor_modulo.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

class TfrmTesteReceitas : public TForm {
 public:
  explicit TfrmTesteReceitas(TComponent* owner) : TForm(owner, "frmTesteReceitas") {
    SetCaption("Consulta de teste");
    SetWindowState(wsMaximized);
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TCaduni.Get_SQL(2));
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(2);
    d.cdsGet_Data.OpenSetDataTo(d.cdsUA);
    btnIncluir.SetParent(this);
    btnIncluir.SetBounds(16, 16, 180, 30);
    btnImprimir.SetParent(this);
    btnImprimir.SetBounds(210, 16, 180, 30);
    lblResultado.SetParent(this);
    lblResultado.SetBounds(16, 60, 400, 20);
    btnIncluir.OnClick = [this](TComponent&) {
      TdmVel& v = dmVel();
      v.cdsPos.Close();
      v.cdsPos.SetCommandText(TFichaatendimento.Get_SQL(2));
      v.cdsPos.Params.ParamByName("CD_UNIDADE").SetAsInteger(2);
      v.cdsPos.Params.ParamByName("NFICHA").SetAsInteger(1);
      v.cdsPos.Open();
      v.cdsRec.Close();
      v.cdsRec.SetCommandText(TReceita.Get_SQL(2));
      v.cdsRec.Params.ParamByName("CD_UNIDADE").SetAsInteger(2);
      v.cdsRec.Params.ParamByName("NFICHA").SetAsInteger(1);
      v.cdsRec.Open();
      TResultadoTela r = AbreTela(TPedidoTela{"", "frmConsulta_Receita", 1});
      lblResultado.SetCaption(r.ModalResult == mrOk ? "salvo" : "cancelado");
    };
    btnImprimir.OnClick = [](TComponent&) {
      Tdm& d = dm();
      d.cdsAux.Close();
      d.cdsAux.SetCommandText(
          "SELECT MAX(CD_RECEITA) AS N FROM RECEITA WHERE CD_UNIDADE = 2 AND ANO_RECEITA = 2025 AND NFICHA = 1");
      d.cdsAux.Open();
      TdmiReceita& m = dmiReceita();
      m.Ano = "2025";
      m.Receita = d.cdsAux.FieldByName("N").AsString();
      d.cdsAux.Close();
      m.DiretoImpressora = false;
      m.Imprimir();
    };
  }
  TButton btnIncluir{this, "btnIncluir", "Nova receita"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir a última"};
  TLabel lblResultado{this, "lblResultado", ""};
};

}  // namespace

int main() {
  test::Modulo m;
  return test::ServeModulo<TfrmTesteReceitas>(m);
}
