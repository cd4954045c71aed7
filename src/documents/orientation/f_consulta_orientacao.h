// TfrmConsulta_Orientacao: the consulting room's orientation editor. The caller
// reads the orientation into TdmVel's cdsFAOri (kind 5 to change, kind 1 to create),
// sets Tag 2 or 1 and shows it modally; a model's text comes with its tags replaced
// by the encounter's data, and the editor saves the orientation itself.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmConsulta_Orientacao final : public TForm {
 public:
  explicit TfrmConsulta_Orientacao(TComponent* owner);

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblConvenio{this, "lblConvenio"};
  TLabel lblPaciente{this, "lblPaciente"};
  TLabel lblTitulo{this, "lblTitulo", "Título"};
  TDBEdit dbeDE_TITULO{this, "dbeDE_TITULO"};
  TLabel lblTexto{this, "lblTexto", "Texto"};
  TDBMemo dbmDE_TEXTO{this, "dbmDE_TEXTO"};
  TButton btnModelos{this, "btnModelos", "Criar/Buscar Modelos"};
  TPanel pnBotoes{this, "pnBotoes"};
  TMenuButton btnOpcoes{this, "btnOpcoes", "Opções"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TDataSource dsFAOrient{this, "dsFAOrient"};

  // The model register; on "Sair" its current model goes into the orientation.
  // False when no model was applied.
  bool btnModelosClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void HistoricoClick();

 private:
  void FormShow();
};

TfrmConsulta_Orientacao& frmConsulta_Orientacao();

}  // namespace vel
