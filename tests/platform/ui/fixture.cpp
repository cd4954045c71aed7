/*
 * Builds the main form and the application that the UI tests drive. The accessors give each
 * session its own forms and data module, while the application object is shared by the whole test
 * program. Handlers leave their traces in the form's log or in a label, which a test then compares
 * with the events it sent.
 */
#include "fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vel::test {

TfrmDialogo& frmDialogo() { return SessionInstance<TfrmDialogo>(); }
TfrmPrincipal& frmPrincipal() { return SessionInstance<TfrmPrincipal>(); }
TdmTeste& dmTeste() { return SessionInstance<TdmTeste>(); }

TfrmPrincipal::TfrmPrincipal(TComponent* owner) : TForm(owner, "frmPrincipal") {
  SetCaption("Principal");
  SetWindowState(wsMaximized);
  pnTopo.SetParent(this);
  pnTopo.SetAlign(alTop);
  lblResultado.SetParent(&pnTopo);
  btnAbrir.SetParent(&pnTopo);
  btnAbrir.OnClick = [this](TComponent&) {
    frmDialogo().edTexto.SetText("inicial");
    // The handler stops here until the dialog closes, then reads the edit's text from the same
    // session's instance.
    int r = frmDialogo().ShowModal();
    log.push_back("resultado " + std::to_string(r) + " " + frmDialogo().edTexto.Text());
    lblResultado.SetCaption(std::to_string(r));
  };
  btnDesabilitado.SetParent(this);
  btnDesabilitado.SetEnabled(false);
  // A log entry from this handler would show that an event got through to a disabled button; the
  // invisible one below works alike.
  btnDesabilitado.OnClick = [this](TComponent&) { log.push_back("desabilitado"); };
  btnInvisivel.SetParent(this);
  btnInvisivel.SetVisible(false);
  btnInvisivel.OnClick = [this](TComponent&) { log.push_back("invisivel"); };
  edNome.SetParent(this);
  edNome.SetMaxLength(10);
  edNome.SetCharCase(ecUpperCase);
  edNome.OnChange = [this](TComponent&) { log.push_back("nome " + edNome.Text()); };

  cdsPaciente.FieldDefs = {FieldDef("NMATRICULA", ftInteger), FieldDef("NOME", ftString, 60)};
  cdsPaciente.CreateDataSet();
  for (int i = 1; i <= 3; ++i) {
    cdsPaciente.Append();
    cdsPaciente.FieldByName("NMATRICULA").SetAsInteger(i);
    cdsPaciente.FieldByName("NOME").SetAsString("PACIENTE " + std::to_string(i));
    cdsPaciente.Post();
  }
  // Appending leaves the cursor on the third record, so it is moved back for the bound edit and
  // grid to start at PACIENTE 1.
  cdsPaciente.First();
  dsPaciente.SetDataSet(&cdsPaciente);
  dbeNome.SetParent(this);
  dbeNome.SetDataSource(&dsPaciente);
  dbeNome.SetDataField("NOME");
  dbgPaciente.SetParent(this);
  dbgPaciente.SetAlign(alClient);
  dbgPaciente.SetDataSource(&dsPaciente);
  upAnexo.SetParent(this);
  upAnexo.SetMaxFileSize(1000);
  upAnexo.OnCompleted = [this](TFileUpload&, const std::string& name, const std::string& path) {
    // The file is read inside the handler, so the log proves what was stored at that moment.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    log.push_back("anexo " + name + " " + bytes);
    log.push_back("guardado " + std::filesystem::path(path).filename().string());
    lblResultado.SetCaption(name + ": " + bytes);
  };
}

TApplication& TestApp() {
  // Built on the first call and kept until the program ends, so a change to it is seen by later
  // tests.
  static TApplication app = [] {
    TApplication a;
    a.MainForm = [](Session&) -> TForm& { return frmPrincipal(); };
    a.TempFolder = ::testing::TempDir() + "vel_ui_test";
    return a;
  }();
  return app;
}

}  // namespace vel::test
