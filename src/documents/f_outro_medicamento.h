// TfrmOutros_Medicamentos: the register of the medicines a prescription may name
// without being stock products (CADEST_OUTROS), kept in the session data module's
// cdsOutMed; a new one starts active. Tag 10 makes it a one-shot insert dialog (the
// product search's "Novo"). Two medicines can be merged into one.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmOutros_Medicamentos final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmOutros_Medicamentos(TComponent* owner);
  // The list query for the name filter.
  static TComandoCadastro Pesquisa(const std::string& Texto);

  TLabel lblPesquisa{this, "lblPesquisa", "Nome do Medicamento:"};
  TEdit edPesquisa{this, "edPesquisa"};
  TLabel lblDados{this, "lblDados", "Dados do Medicamento (Receita)"};
  TLabel lblMedicamento{this, "lblMedicamento", "Medicamento"};
  TDBEdit dbeDISC1{this, "dbeDISC1"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade"};
  TDBEdit dbeUNID1{this, "dbeUNID1"};
  TSpeedButton sbUnidade{this, "sbUnidade", "..."};
  TDBEdit dbeUNIDADE{this, "dbeUNIDADE"};
  TLabel lblAplicacao{this, "lblAplicacao", "Tipo de Aplicação"};
  TDBEdit dbeCD_APLICACAO{this, "dbeCD_APLICACAO"};
  TSpeedButton sbAplicacao{this, "sbAplicacao", "..."};
  TDBEdit dbeDE_APLICACAO{this, "dbeDE_APLICACAO"};
  TDBCheckBox dbcFLG_ATIVO{this, "dbcFLG_ATIVO", "Medicamento Ativo"};

  void dbeUNID1Exit();
  void dbeCD_APLICACAOExit();
  void sbUnidadeClick();
  void sbAplicacaoClick();
  // The merge of the two rows selected in the list (the current one stays).
  void btnUnificarOutrosClick();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoNome() override { return &dbeDISC1; }
  TEdit* FiltroNome() override { return &edPesquisa; }
  void AposInserir() override;
  void AposAlterar() override { AtualizaAtivo(); }
  void AposRolar() override { AtualizaAtivo(); }
  bool TemUnificar() const override { return true; }
  std::string AjudaUnificar() override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  // The box's caption tells the state: green active, red inactive.
  void AtualizaAtivo();
};

TfrmOutros_Medicamentos& frmOutros_Medicamentos();

}  // namespace vel
