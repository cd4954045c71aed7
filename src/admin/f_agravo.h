// TfrmAgravo: the register of health problems (AGRAVO, TdmVel's cdsAgravo), each
// a named collection of CID codes (AGRAVO_ITENS, the screen's own cdsItAgravo on
// TdmVel's dspItAgravo), edited in a grid and saved with the problem in one
// transaction under the key the problem gets.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"
#include "registers/u_itens_cadastro.h"

namespace vel {

class TfrmAgravo final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmAgravo(TComponent* owner);
  ~TfrmAgravo() override;
  static TComandoCadastro Pesquisa(const std::string& Descricao);

  TLabel lblNome{this, "lblNome", "Descrição:"};
  TEdit edNome{this, "edNome"};
  TGroupBox gbDados{this, "gbDados", "Dados do Agravo (Coleção de CIDs)"};
  TLabel lblDE_AGRAVO{this, "lblDE_AGRAVO", "Descrição"};
  TDBEdit dbeDE_AGRAVO{this, "dbeDE_AGRAVO"};
  TPanel pnCids{this, "pnCids"};
  TLabel lblCids{this, "lblCids", "     Coleção de CIDs"};
  TButton sbCID_Incluir{this, "sbCID_Incluir", "[Insert] - Incluir"};
  TButton sbCID_CID{this, "sbCID_CID", "[F2] - CID"};
  TButton sbCID_Excluir{this, "sbCID_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgCids{this, "dbgCids"};
  TClientDataSet cdsItAgravo{this, "cdsItAgravo"};
  TDataSource dsItAgravo{this, "dsItAgravo"};

  void sbCID_IncluirClick();
  void sbCID_CIDClick();
  void sbCID_ExcluirClick();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoNome() override { return &dbeDE_AGRAVO; }
  TEdit* FiltroNome() override { return &edNome; }
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  void AposInserir() override;
  void AposAlterar() override;
  void AposRolar() override;
  void AposSalvar(bool Salvou) override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  TItensCadastro itens_;
};

TfrmAgravo& frmAgravo();

}  // namespace vel
