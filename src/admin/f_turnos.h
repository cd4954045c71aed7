// TfrmTurnos: the register of attendance shifts (TURNO), kept in TdmVel's
// cdsTurnos under the code the user types, with the hours each shift covers.
#pragma once

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmTurnos final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmTurnos(TComponent* owner);
  // The list query for the description filter (contains, upper-cased).
  static TComandoCadastro Pesquisa(const std::string& Descricao);

  TLabel lblNome{this, "lblNome", "Descrição:"};
  TEdit edNome{this, "edNome"};
  TGroupBox gbDados{this, "gbDados", "Dados do Turno de Atendimento"};
  TLabel lblCD_TURNO{this, "lblCD_TURNO", "Código"};
  TDBEdit dbeCD_TURNO{this, "dbeCD_TURNO"};
  TLabel lblDESCRICAO{this, "lblDESCRICAO", "Descrição"};
  TDBEdit dbeDESCRICAO{this, "dbeDESCRICAO"};
  TLabel lblHORAINI{this, "lblHORAINI", "Horário de"};
  TDBTimeEdit dbeHORAINI{this, "dbeHORAINI"};
  TLabel lblHORAFIM{this, "lblHORAFIM", "Até"};
  TDBTimeEdit dbeHORAFIM{this, "dbeHORAFIM"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoCodigo() override { return &dbeCD_TURNO; }
  TControl* CampoNome() override { return &dbeDESCRICAO; }
  TControl* FocoInclusao() override { return &dbeCD_TURNO; }
  TEdit* FiltroNome() override { return &edNome; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
};

TfrmTurnos& frmTurnos();

}  // namespace vel
