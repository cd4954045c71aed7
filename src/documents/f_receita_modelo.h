// TfrmReceita_Modelo: the register of prescription models (RECEITA_MODELO in
// TdmVel's cdsMRec, its items in a dataset of the form saved through dspItMRec).
// From the model search: Tag 10 inserts one model, Tag 20 changes the model
// vCD_RECEITA_MODELO; vCD_MEDICO is the professional who owns what is saved unless
// it is made public.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmReceita_Modelo final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmReceita_Modelo(TComponent* owner);
  static TComandoCadastro Pesquisa(const std::string& Texto);
  std::string vCD_MEDICO, vCD_RECEITA_MODELO;

  TLabel lblPesquisa{this, "lblPesquisa", "Descrição do Modelo:"};
  TEdit edPesquisa{this, "edPesquisa"};
  TLabel lblDescricao{this, "lblDescricao", "Descrição do Modelo"};
  TDBEdit dbeDE_RECEITA_MODELO{this, "dbeDE_RECEITA_MODELO"};
  TCheckBox chPublico{this, "chPublico", "Tornar esse modelo \"público\""};
  TLabel lblPublico{this, "lblPublico", "(Permitir que outros médicos possam usá-lo)"};
  TLabel lblObservacao{this, "lblObservacao", "Observações"};
  TDBMemo dbmOBSERVACAO{this, "dbmOBSERVACAO"};
  TLabel lblTeclas{this, "lblTeclas",
                   "[Insert] - Incluir || [Setas] - Navegar || [Delete] - Excluir || [F2] - Pesq. Medicamentos || [F8] - "
                   "Pesq. Tipo de Aplicação "};
  TButton btnMedicamentos{this, "btnMedicamentos", "F2 - Medicamentos"};
  TButton btnAplicacao{this, "btnAplicacao", "F8 - Tipo de Aplicação"};
  TDBGrid dbgItens{this, "dbgItens"};
  TClientDataSet cdsItMRec{this, "cdsItMRec"};
  TDataSource dsItMRec{this, "dsItMRec"};
  TLabel lblQtd{this, "lblQtd", "Quantidade"};
  TDBEdit dbeQTD{this, "dbeQTD"};
  TLabel lblPosologia{this, "lblPosologia", "Posologia"};
  TDBEdit dbePOSOLOGIA{this, "dbePOSOLOGIA"};
  TLabel lblAplicacaoItem{this, "lblAplicacaoItem", "Aplicação"};
  TDBEdit dbeCD_APLICACAO{this, "dbeCD_APLICACAO"};

  void SalvarClick();
  void CancelarClick();
  void ExcluirClick();
  void btnMedicamentosClick();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  std::string PerguntaExclusao() override;
  TControl* CampoNome() override { return &dbeDE_RECEITA_MODELO; }
  TEdit* FiltroNome() override { return &edPesquisa; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
  void AoMostrar() override;
  void AposInserir() override;
  void AposRolar() override;
  void AposAlterar() override;

 private:
  void CarregaItens(const Variant& Modelo);
  void MarcaPublico();
  bool PostaItem();
};

TfrmReceita_Modelo& frmReceita_Modelo();

}  // namespace vel
