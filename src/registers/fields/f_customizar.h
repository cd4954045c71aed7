// TfrmCustomizar: the layout designer of a custom screen, the fields of a host
// table (vOrigem) or of one questionnaire (vQuestionario) placed on a canvas and
// moved with the mouse, stored as one layout row a control
// (DESENHO_CAMPO_CUSTOMIZADO, the layout text of u_texto_desenho). Only the
// controls the designer places or loads (Tag 900) are saved, cleared or
// reloaded; "Salvar" stores the whole canvas in one save. TfrmEscolha_Campo is
// its field picker ("Importar").
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/fields/u_texto_desenho.h"

namespace vel {

class TfrmCustomizar final : public TForm {
 public:
  explicit TfrmCustomizar(TComponent* owner);

  std::string vOrigem = "FICHAATENDIMENTO";
  std::string vQuestionario;
  int Inicio = 0;  // where the next chosen field goes

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnCriar{this, "btnCriar", "Criar Campos"};
  TButton btnImportar{this, "btnImportar", "Importar"};
  TButton btnMovimentar{this, "btnMovimentar", "Movimentar"};
  TButton btnLimpar{this, "btnLimpar", "Limpar Tela"};
  TButton btnAvancado{this, "btnAvancado", "Avançado"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TScrollBox sbCanvas{this, "sbCanvas"};
  TDataSource dsAux{this, "dsAux"};

  void CarregaDesenho();
  // Places the custom field of the current record of Campo (a CAMPO_CUSTOMIZADO row).
  void CriaCampo(TDataSet& Campo);
  void SalvaDesenho();
  void btnLimparClick();
  void btnAvancadoClick();
  void btnMovimentarClick();
  void btnSairClick();
  // The canvas's controls as their layout texts, in canvas order.
  std::vector<TControleDesenho> Controles() const;
  bool Alterado() const { return btnSalvar.Tag == 1; }
  // Who may change the screen: a questionnaire's, who may alter questionnaires;
  // the encounter sheet's, the administrator (user 0).
  bool PodeCustomizar() const;

 private:
  TControl& CriaControle(const TControleDesenho& d);
  std::vector<TControl*> Desenhados() const;
  void Arrastar(bool sim);
  bool arrastando_ = false;
};

TfrmCustomizar& frmCustomizar();

// ".: Campos Customizados Disponíveis": the fields of the designer's host table;
// a double click places one and the picker stays open.
class TfrmEscolha_Campo final : public TForm {
 public:
  explicit TfrmEscolha_Campo(TComponent* owner);
  TLabel lblDica{this, "lblDica", "Clique 2x no campo para adicioná-lo ao formulário..."};
  TDBGrid dbgCampos{this, "dbgCampos"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
};

TfrmEscolha_Campo& frmEscolha_Campo();

}  // namespace vel
