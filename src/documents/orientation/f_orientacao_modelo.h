// TfrmOrientacao_Modelo: the orientation models (their texts with tags), also the
// editor's model chooser: "Sair" (result 1) hands over the current model in
// cdsOrtMod.
#pragma once

#include "documents/orientation/u_navegador.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmOrientacao_Modelo final : public TForm {
 public:
  explicit TfrmOrientacao_Modelo(TComponent* owner);

  // Holds the models and the changes to them not yet saved. Public, so that the caller can read
  // the chosen model after the dialog closes.
  TClientDataSet cdsOrtMod{this, "cdsOrtMod"};
  TDataSource dsOrtMod{this, "dsOrtMod"};
  TPanel pnTopo{this, "pnTopo"};
  TButton btnInserir{this, "btnInserir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TLabel lblDados{this, "lblDados", "Dados do Modelo"};
  TLabel lblModelo{this, "lblModelo", "Modelo"};
  TDBEdit dbeDE_MODELO{this, "dbeDE_MODELO"};
  TLabel lblTitulo{this, "lblTitulo", "Título"};
  TDBEdit dbeDE_TITULO{this, "dbeDE_TITULO"};
  TLabel lblTexto{this, "lblTexto", "Texto"};
  TDBMemo dbmDE_TEXTO{this, "dbmDE_TEXTO"};
  TLabel lblTags{this, "lblTags"};
  TPanel pnBotoes{this, "pnBotoes"};
  // Declared after pnBotoes and cdsOrtMod because its constructor puts buttons on the panel and
  // binds the dataset; members are built in declaration order.
  TNavegador Navegador{*this, pnBotoes, cdsOrtMod, 10, 8};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};

  void btnInserirClick();
  void btnAlterarClick();
  void btnExcluirClick();
  void btnSalvarClick();
  void btnCancelarClick();

 private:
  void FormShow();
  void Le();
  // True when the pending changes were saved and the list reread. On false they are still pending,
  // and the calling method decides: the delete drops them, the save puts the row back into edit.
  bool Grava();
  void ModoConsulta();
  void ModoEdicao();
};

TfrmOrientacao_Modelo& frmOrientacao_Modelo();

}  // namespace vel
