// A server with one test-only form, for the browser tests: a grid of 1,000 rows sorted
// by a title click and edited in place (Tab goes from the name to the city), a data-aware
// edit, a modal dialog whose result the handler reads, another whose last control is a
// grid edited in place, a message box, a download, an
// upload and captions with accelerators. Prints "URL <address>" and runs until its
// standard input closes.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/application.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"
#include "platform/ui/server.h"
#include "platform/ui/session.h"
#include "servidor_teste.h"

using namespace vel;

namespace {

class TfrmE2EDialogo : public TForm {
 public:
  explicit TfrmE2EDialogo(TComponent* owner) : TForm(owner, "frmE2EDialogo") {
    SetCaption("Diálogo de teste");
    SetBounds(0, 0, 360, 160);
    SetBorderStyle(bsDialog);
    edTexto.SetParent(this);
    edTexto.SetBounds(16, 16, 300, 30);
    btnOk.SetParent(this);
    btnOk.SetBounds(150, 70, 80, 28);
    btnOk.SetModalResult(mrOk);
    btnOk.SetDefault(true);
    btnCancelar.SetParent(this);
    btnCancelar.SetBounds(240, 70, 90, 28);
    btnCancelar.SetModalResult(mrCancel);
    btnCancelar.SetCancel(true);
  }
  TEdit edTexto{this, "edTexto"};
  TButton btnOk{this, "btnOk", "Ok"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
};
TfrmE2EDialogo& frmE2EDialogo() { return SessionInstance<TfrmE2EDialogo>(); }

// A modal window whose last control is a grid edited in place.
class TfrmE2EGrade : public TForm {
 public:
  explicit TfrmE2EGrade(TComponent* owner) : TForm(owner, "frmE2EGrade") {
    SetCaption("Itens");
    SetBounds(0, 0, 360, 200);
    SetBorderStyle(bsDialog);
    btnFechar.SetParent(this);
    btnFechar.SetBounds(16, 12, 90, 28);
    btnFechar.SetModalResult(mrCancel);
    cdsItens.FieldDefs = {FieldDef("ITEM", ftString, 20), FieldDef("QTD", ftString, 10)};
    cdsItens.CreateDataSet();
    for (const char* i : {"GAZE", "SORO"}) {
      cdsItens.Append();
      cdsItens.FieldByName("ITEM").SetAsString(i);
      cdsItens.Post();
    }
    cdsItens.First();
    dsItens.SetDataSet(&cdsItens);
    dbgItens.SetParent(this);
    dbgItens.SetBounds(16, 50, 320, 100);
    dbgItens.SetDataSource(&dsItens);
    dbgItens.AddColumn("ITEM", "Item", 150);
    dbgItens.AddColumn("QTD", "Qtd.", 100);
    dbgItens.SetOptions(dbgItens.Options() | dgEditing);
    dbgItens.SetReadOnly(false);
  }
  TButton btnFechar{this, "btnFechar", "Fechar"};
  TClientDataSet cdsItens{this, "cdsItens"};
  TDataSource dsItens{this, "dsItens"};
  TDBGrid dbgItens{this, "dbgItens"};
};
TfrmE2EGrade& frmE2EGrade() { return SessionInstance<TfrmE2EGrade>(); }

class TfrmE2E : public TForm {
 public:
  explicit TfrmE2E(TComponent* owner) : TForm(owner, "frmE2E") {
    SetCaption("Teste do navegador");
    SetWindowState(wsMaximized);
    cds.FieldDefs = {FieldDef("CODIGO", ftInteger), FieldDef("NOME", ftString, 40), FieldDef("CIDADE", ftString, 30)};
    cds.CreateDataSet();
    cds.DisableControls();
    for (int i = 1; i <= 1000; ++i) {
      cds.Append();
      cds.FieldByName("CODIGO").SetAsInteger(i);
      cds.FieldByName("NOME").SetAsString("PACIENTE " + std::to_string((i * 7919) % 1000 + 1000));
      cds.FieldByName("CIDADE").SetAsString(i % 2 ? "CAMPINAS" : "SOROCABA");
      cds.Post();
    }
    cds.First();
    cds.EnableControls();
    ds.SetDataSet(&cds);

    pnTopo.SetParent(this);
    pnTopo.SetAlign(alTop);
    pnTopo.SetHeight(90);
    dbeNome.SetParent(&pnTopo);
    dbeNome.SetBounds(8, 8, 260, 30);
    dbeNome.SetDataSource(&ds);
    dbeNome.SetDataField("NOME");
    dbeCodigo.SetParent(&pnTopo);
    dbeCodigo.SetBounds(1030, 8, 90, 30);
    dbeCodigo.SetDataSource(&ds);
    dbeCodigo.SetDataField("CODIGO");
    btnGravar.SetParent(&pnTopo);
    btnGravar.SetBounds(276, 8, 90, 30);
    btnGravar.OnClick = [this](TComponent&) {
      if (cds.State() == dsEdit) cds.Post();
    };
    btnDialogo.SetParent(&pnTopo);
    btnDialogo.SetBounds(374, 8, 90, 30);
    btnDialogo.OnClick = [this](TComponent&) {
      frmE2EDialogo().edTexto.SetText("");
      int r = frmE2EDialogo().ShowModal();
      lblResultado.SetCaption("Resultado: " + std::to_string(r) + " " + frmE2EDialogo().edTexto.Text());
    };
    btnItens.SetParent(&pnTopo);
    btnItens.SetBounds(1100, 46, 60, 30);
    btnItens.OnClick = [](TComponent&) { frmE2EGrade().ShowModal(); };
    btnMensagem.SetParent(&pnTopo);
    btnMensagem.SetBounds(472, 8, 100, 30);
    btnMensagem.OnClick = [](TComponent&) {
      int r = MessageDlg("Primeira linha\r<b>Segunda</b> linha", mtConfirmation, mbYesNo);
      ShowMessage(r == mrYes ? "Respondeu sim" : "Respondeu não");
    };
    btnBaixar.SetParent(&pnTopo);
    btnBaixar.SetBounds(580, 8, 90, 30);
    btnBaixar.OnClick = [](TComponent&) {
      Session& s = Session::Current();
      std::string path = s.CacheFolder() + "relatorio.txt";
      std::ofstream(path) << "Relatório de teste: 1.234,56\n";
      s.Download(path, "relatório.txt");
    };
    edData.SetParent(&pnTopo);
    edData.SetBounds(680, 8, 140, 30);
    edData.OnChange = [this](TComponent&) { lblData.SetCaption(FormatDateTime("dd/mm/yyyy", edData.Date())); };
    lblData.SetParent(&pnTopo);
    lblData.SetBounds(420, 50, 200, 20);
    // Marks the date as wrong (and clears it again) with a toast, both with markup in their text.
    btnErro.SetParent(&pnTopo);
    btnErro.SetBounds(830, 8, 80, 30);
    btnErro.OnClick = [this](TComponent&) {
      bool marcar = edData.ErrorText().empty();
      edData.SetErrorText(marcar ? "Data <b>inválida</b>" : "");
      if (marcar) Session::Current().Toast("Confira a <i>data</i>", tkError);
    };
    lblResultado.SetParent(&pnTopo);
    lblResultado.SetBounds(8, 50, 400, 20);
    upArquivo.SetParent(&pnTopo);
    upArquivo.SetBounds(920, 8, 100, 30);
    upArquivo.SetCaption("Anexar");
    upArquivo.SetMaxFileSize(8 * 1024 * 1024);
    upArquivo.OnCompleted = [this](TFileUpload&, const std::string& name, const std::string& path) {
      lblResultado.SetCaption("Recebido " + name + " " + std::to_string(std::filesystem::file_size(path)));
    };
    // Captions with accelerators: Alt+A presses the first, "&&" is one "&".
    btnAcelerar.SetParent(&pnTopo);
    btnAcelerar.SetBounds(630, 46, 110, 30);
    btnAcelerar.OnClick = [this](TComponent&) { lblResultado.SetCaption("Acelerado"); };
    btnPrimeiro.SetParent(&pnTopo);
    btnPrimeiro.SetBounds(1000, 46, 90, 30);
    btnPrimeiro.OnClick = [this](TComponent&) { cds.First(); };
    btnSalvarSair.SetParent(&pnTopo);
    btnSalvarSair.SetBounds(750, 46, 130, 30);
    chkMarcar.SetParent(&pnTopo);
    chkMarcar.SetBounds(890, 50, 110, 24);
    chkMarcar.OnChange = [this](TComponent&) { lblResultado.SetCaption(chkMarcar.Checked() ? "Marcado" : "Desmarcado"); };
    dbgLista.SetParent(this);
    dbgLista.SetAlign(alClient);
    dbgLista.SetDataSource(&ds);
    dbgLista.AddColumn("CODIGO", "Código", 90).Title.Alignment = taRightJustify;
    dbgLista.AddColumn("NOME", "Nome", 300);
    dbgLista.AddColumn("CIDADE", "Cidade", 200);
    dbgLista.OnTitleClick = [this](TColumn& col) { cds.SetIndexFieldNames(col.FieldName); };
    // The names are edited in place; typing on a cell opens its editor.
    dbgLista.Columns(0).ReadOnly = true;
    dbgLista.SetOptions(dbgLista.Options() | dgEditing | dgColumnMove);
    dbgLista.SetReadOnly(false);
    dbgLista.SetEditOnKeys(true);
    // The grid's menu on its rows.
    dbgLista.AddPopupItem("Primeiro", [this](TComponent&) { lblResultado.SetCaption("Menu: primeiro"); });
    dbgLista.AddPopupItem("Segundo", [this](TComponent&) { lblResultado.SetCaption("Menu: segundo"); });
  }
  TClientDataSet cds{this, "cds"};
  TDataSource ds{this, "ds"};
  TPanel pnTopo{this, "pnTopo"};
  TDBEdit dbeNome{this, "dbeNome"};
  TDBEdit dbeCodigo{this, "dbeCodigo"};
  TButton btnGravar{this, "btnGravar", "Gravar"};
  TButton btnDialogo{this, "btnDialogo", "Diálogo"};
  TButton btnMensagem{this, "btnMensagem", "Mensagem"};
  TButton btnItens{this, "btnItens", "Itens"};
  TButton btnBaixar{this, "btnBaixar", "Baixar"};
  TLabel lblResultado{this, "lblResultado"};
  TDateEdit edData{this, "edData"};
  TLabel lblData{this, "lblData"};
  TButton btnErro{this, "btnErro", "Erro"};
  TFileUpload upArquivo{this, "upArquivo"};
  TButton btnAcelerar{this, "btnAcelerar", "&Acelerar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "Primeiro"};
  TButton btnSalvarSair{this, "btnSalvarSair", "Salvar && Sair"};
  TCheckBox chkMarcar{this, "chkMarcar", "Ma&rcar"};
  TDBGrid dbgLista{this, "dbgLista"};
};
TfrmE2E& frmE2E() { return SessionInstance<TfrmE2E>(); }

}  // namespace

int main() {
  TApplication app;
  app.Title = "Teste";
  app.TempFolder = (std::filesystem::temp_directory_path() / "vel_e2e").string();
  app.MainForm = [](Session&) -> TForm& { return frmE2E(); };
  return test::ServeAteFecharEntrada(app);
}
