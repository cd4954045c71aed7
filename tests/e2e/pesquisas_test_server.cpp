// A test-only server for the browser test of the generic search dialog: the
// module on fresh databases, with a form whose button searches a CID into a field
// and a small CID register that the dialog's "Novo" opens (insert only, Tag 10).
// Prints "URL <address>" and serves until stdin closes.
#include <string>

#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/params.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/session.h"
#include "servidor_modulo.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

class TfrmTestePesquisa : public TForm {
 public:
  explicit TfrmTestePesquisa(TComponent* owner) : TForm(owner, "frmTestePesquisa") {
    SetCaption("Pesquisa de teste");
    SetWindowState(wsMaximized);
    cdsFicha.FieldDefs = {FieldDef("CD_CID", ftString, 10)};
    cdsFicha.CreateDataSet();
    cdsFicha.Append();
    cdsFicha.Post();
    btnPesquisar.SetParent(this);
    btnPesquisar.SetBounds(16, 16, 120, 30);
    lblCid.SetParent(this);
    lblCid.SetBounds(150, 22, 200, 20);
    btnPesquisar.OnClick = [this](TComponent&) {
      PesquisaCampoNovo("CID", "CID", "CD_CID", "DESCRICAO", cdsFicha.FieldByName("CD_CID"), "frmTesteCadastroCID");
      cdsFicha.Post();
      lblCid.SetCaption(cdsFicha.FieldByName("CD_CID").AsString());
    };
  }
  TClientDataSet cdsFicha{this, "cdsFicha"};
  TButton btnPesquisar{this, "btnPesquisar", "Pesquisar CID"};
  TLabel lblCid{this, "lblCid", ""};
};

// Opened with Tag 10: a new record at once, closed after saving.
class TfrmTesteCadastroCID : public TForm {
 public:
  explicit TfrmTesteCadastroCID(TComponent* owner) : TForm(owner, "frmTesteCadastroCID") {
    SetCaption(".: Cadastro de CID");
    SetBounds(0, 0, 420, 160);
    edCodigo.SetParent(this);
    edCodigo.SetBounds(16, 16, 100, 24);
    edNome.SetParent(this);
    edNome.SetBounds(16, 50, 380, 24);
    btnSalvar.SetParent(this);
    btnSalvar.SetBounds(16, 90, 90, 28);
    btnSalvar.OnClick = [this](TComponent&) {
      TParams p;
      p.CreateParam("CD_CID").SetAsString(edCodigo.Text());
      p.CreateParam("DESCRICAO").SetAsString(edNome.Text());
      dm().Conexao.Execute("INSERT INTO CID (CD_CID, DESCRICAO, FLG_ATIVO) VALUES (:CD_CID, :DESCRICAO, 'S')", p);
      SetModalResult(mrOk);
    };
  }
  TEdit edCodigo{this, "edCodigo"};
  TEdit edNome{this, "edNome"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
};

}  // namespace

int main() {
  test::Modulo m;
  RegistraTela("frmTesteCadastroCID", [](TPedidoTela& p) { MostraTela(SessionInstance<TfrmTesteCadastroCID>(), p); });
  return test::ServeModulo<TfrmTestePesquisa>(m);
}
