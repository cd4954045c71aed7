// Forms and data shared by the UI layer's tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/db/clientdataset.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"
#include "platform/ui/session.h"
#include "platform/ui/testclient.h"

namespace vel::test {

// A dialog: an edit and Ok / Cancelar buttons.
class TfrmDialogo : public TForm {
 public:
  // The controls are members, already built when this body runs, so it only has to place and wire
  // them.
  explicit TfrmDialogo(TComponent* owner) : TForm(owner, "frmDialogo") {
    SetCaption("Diálogo");
    edTexto.SetParent(this);
    btnOk.SetParent(this);
    // The modal result is what ShowModal returns once this button closes the dialog.
    btnOk.SetModalResult(mrOk);
    btnCancelar.SetParent(this);
    btnCancelar.SetModalResult(mrCancel);
    btnAninhado.SetParent(this);
    // Opens a message box while the dialog itself may still be inside ShowModal, which gives a
    // test two modal levels at once.
    btnAninhado.OnClick = [this](TComponent&) { aninhado = MessageDlg("Continuar?", mtConfirmation, mbYesNo); };
  }
  TEdit edTexto{this, "edTexto"};
  TButton btnOk{this, "btnOk", "Ok"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnAninhado{this, "btnAninhado", "Aninhado"};
  // Stays -1 until the nested question has been answered.
  int aninhado = -1;
};
TfrmDialogo& frmDialogo();

// The main form of the test application.
class TfrmPrincipal : public TForm {
 public:
  explicit TfrmPrincipal(TComponent* owner);
  TPanel pnTopo{this, "pnTopo"};
  TLabel lblResultado{this, "lblResultado"};
  TButton btnAbrir{this, "btnAbrir", "Abrir"};
  TButton btnDesabilitado{this, "btnDesabilitado", "Desabilitado"};
  TButton btnInvisivel{this, "btnInvisivel", "Invisível"};
  TEdit edNome{this, "edNome"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TDataSource dsPaciente{this, "dsPaciente"};
  TDBEdit dbeNome{this, "dbeNome"};
  TDBGrid dbgPaciente{this, "dbgPaciente"};
  TFileUpload upAnexo{this, "upAnexo"};
  // Appended to by the handlers in the order they run; it lives as long as the session's form.
  std::vector<std::string> log;
};
TfrmPrincipal& frmPrincipal();

// A data module that records its life.
class TdmTeste : public TDataModule {
 public:
  explicit TdmTeste(TComponent* owner) : TDataModule(owner, "dmTeste") {
    // The handlers are set after the base constructor has finished, so creation is counted only
    // when OnCreate fires later than that.
    OnCreate = [](TDataModule&) { ++created; };
    OnDestroy = [](TDataModule&) { ++destroyed; };
  }
  // Shared by all sessions and not reset here, so a test should compare against the values it
  // found at its start.
  static inline int created = 0, destroyed = 0;
};
TdmTeste& dmTeste();

TApplication& TestApp();

// What the main form's handlers recorded.
inline std::vector<std::string> Log(TestClient& c) {
  // The copy is made inside Run because frmPrincipal() looks the form up in the current session;
  // the caller then holds a list that later events do not change.
  std::vector<std::string> r;
  c.Run([&] { r = frmPrincipal().log; });
  return r;
}

}  // namespace vel::test
