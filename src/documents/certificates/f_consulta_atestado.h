// TfrmConsulta_Atestado: the consulting room's certificate editor. The caller opens
// the sheet in TdmVel's cdsPos and cdsFAAte (kind 1 to include, kind 2 of the
// certificate to change), sets Tag 1 (include) or 2 (change) and shows it modally;
// the editor writes the text, saves the row and closes it.
#pragma once

#include "documents/certificates/u_edicao_atestado.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmConsulta_Atestado final : public TForm {
 public:
  explicit TfrmConsulta_Atestado(TComponent* owner);

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblAbertura{this, "lblAbertura"};
  TLabel lblConvenio{this, "lblConvenio"};
  TLabel lblPaciente{this, "lblPaciente"};
  TPanel pnAtestado{this, "pnAtestado"};
  TEdicaoAtestado Edicao{*this};
  TPanel pnBotoes{this, "pnBotoes"};
  TMenuButton btnOpcoes{this, "btnOpcoes", "Opções"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};

  void btnSalvarClick();
  void mnHistoricoClick();
  // Applies the certificate with GravaDados; a failure keeps the row and the form.
  bool SalvarAtestado();

 private:
  void UniFormShow();
};

TfrmConsulta_Atestado& frmConsulta_Atestado();

}  // namespace vel
