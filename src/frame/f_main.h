// TMainForm: the page that fills the browser for the whole session. Its creation
// turns the start-up parameter into the session's user; its exit button ends the
// session; its destruction writes the logout audit row.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "platform/ui/treeview.h"

namespace vel {

class TMainForm : public TForm {
 public:
  explicit TMainForm(TComponent* owner);
  ~TMainForm() override;

  TPanel pnCabecalho_Modulo{this, "pnCabecalho_Modulo"};
  TLabel lblUsuario{this, "lblUsuario"};
  TLabel lblCargo{this, "lblCargo"};
  TPanel pnEsquerda{this, "pnEsquerda"};
  TPanel pnUnidade{this, "pnUnidade"};
  TLabel lblUnidade_Atual{this, "lblUnidade_Atual"};
  TLabel lblCNES_Titulo{this, "lblCNES_Titulo", "CNES:"};
  TLabel lblCNES{this, "lblCNES"};
  TButton btnMudanca_Unidade{this, "btnMudanca_Unidade"};
  TTreeView menuLateral{this, "menuLateral"};
  TLabel lblVersion{this, "lblVersion"};
  TPanel pnTopo{this, "pnTopo"};
  TLabel lblNomeUnidade{this, "lblNomeUnidade"};
  TButton UniBitBtnSair{this, "UniBitBtnSair", "Sair"};
  TPageControl pgcFrame{this, "pgcFrame"};
  TTabSheet tsFrame{this, "tsFrame"};
  TEventReceiver uniWebSocketMsg{this, "uniWebSocketMsg"};

  // True when the start-up record loaded a user whose databases this server serves.
  bool UsuarioCarregado() const { return usuario_carregado_; }

 private:
  void UniFormCreate();
  void UniFormDestroy();
  void UniBitBtnSairClick();
  bool CarregaUsuario();
  bool usuario_carregado_ = false;
};

TMainForm& MainForm();

}  // namespace vel
