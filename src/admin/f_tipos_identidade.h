// TfrmTipos_Identidade: the register of identity document types (TIPOIDENTIDADE),
// kept in TdmVel's cdsTipIdent under the code the user types.
#pragma once

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmTipos_Identidade final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmTipos_Identidade(TComponent* owner);
  // The list query for the description filter (contains, upper-cased).
  static TComandoCadastro Pesquisa(const std::string& Tipo);

  TLabel lblNome{this, "lblNome", "Descrição:"};
  TEdit edNome{this, "edNome"};
  TGroupBox gbDados{this, "gbDados", "Dados do Tipo de Identidade"};
  TLabel lblCD_TIPOIDENT{this, "lblCD_TIPOIDENT", "Código"};
  TDBEdit dbeCD_TIPOIDENT{this, "dbeCD_TIPOIDENT"};
  TLabel lblTIPO{this, "lblTIPO", "Tipo de Identidade"};
  TDBEdit dbeTIPO{this, "dbeTIPO"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoCodigo() override { return &dbeCD_TIPOIDENT; }
  TControl* CampoNome() override { return &dbeTIPO; }
  TControl* FocoInclusao() override { return &dbeCD_TIPOIDENT; }
  TEdit* FiltroNome() override { return &edNome; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
};

TfrmTipos_Identidade& frmTipos_Identidade();

}  // namespace vel
