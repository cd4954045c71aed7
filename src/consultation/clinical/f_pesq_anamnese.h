// TfrmPesq_Anamnese ".: Pesquisa Modelos de Descrições de Atendimentos": the
// assessment template kept on each posting of a professional (vCD_MEDICO): the
// postings listed, the current one's template in the shared cdsProfEsp, changed
// with "Alterar" and "Salvar". "OK" (1): the caller takes DESCEXCLI of cdsProfEsp.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmPesq_Anamnese final : public TForm {
 public:
  explicit TfrmPesq_Anamnese(TComponent* owner);
  ~TfrmPesq_Anamnese() override;

  std::string vCD_MEDICO;

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDataSource dsProfEsp{this, "dsProfEsp"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TDBGrid dbgLista{this, "dbgLista"};
  TDBMemo dbmDESCEXCLI{this, "dbmDESCEXCLI"};
  TPanel pnNavegacao{this, "pnNavegacao"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TPanel pnPesquisa{this, "pnPesquisa"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnOk{this, "btnOk", "OK"};
  TButton btnCancelarPesquisa{this, "btnCancelarPesquisa", "Cancelar"};
  TPanel pnEdicao{this, "pnEdicao"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

 private:
  void UniFormShow();
  void LeModelo();
  void ModoConsulta();
  void Alterar();
  void Salvar();
  void Cancelar();
};

TfrmPesq_Anamnese& frmPesq_Anamnese();

}  // namespace vel
