// TCadastroModelo: the one register of prescription models (take-home and
// administration families). A model and its items are read, saved (model first, so the
// items take its new key), cancelled and deleted (items first) together; the model
// belongs to vCD_MEDICO unless chPublico makes it public (CD_MEDICO null). From the
// model search: Tag 10 inserts one model, Tag 20 changes the model vCodigo, each closing
// after its save or cancel. A family gives its tables, names and item buttons.
#pragma once

#include <string>

#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

struct TFamiliaCadastroModelo {
  std::string_view Chave;      // "CD_RECEITA_MODELO"
  std::string_view Descricao;  // "DE_RECEITA_MODELO"
  std::string_view Tabela;     // "RECEITA_MODELO", the model's table
  const TClasse_Base* Modelo;
  const TClasse_Base* Itens;  // kind 1 empty, kind 2 a model's items by Chave
  TTextosCadastro Textos;
};

class TCadastroModelo : public TForm, public TTelaCadastro {
 public:
  TCadastroModelo(TComponent* owner, std::string name, const TFamiliaCadastroModelo& Familia);
  std::string vCD_MEDICO, vCodigo;

  TLabel lblPesquisa{this, "lblPesquisa", "Descrição do Modelo:"};
  TEdit edPesquisa{this, "edPesquisa"};
  TLabel lblDescricao{this, "lblDescricao", "Descrição do Modelo"};
  TDBEdit dbeDescricao;
  TCheckBox chPublico{this, "chPublico", "Tornar esse modelo \"público\""};
  TLabel lblPublico{this, "lblPublico", "(Permitir que outros médicos possam usá-lo)"};
  TDBGrid dbgItens{this, "dbgItens"};
  TDataSource dsItens{this, "dsItens"};

  void SalvarClick();
  void CancelarClick();
  void ExcluirClick();

 protected:
  // The model's items, with their rules and provider (Cadastro() is the model).
  virtual TClientDataSet& Itens() = 0;

  const TClasse_Base& Classe() const override { return *familia_.Modelo; }
  TTextosCadastro Textos() const override { return familia_.Textos; }
  TComandoCadastro MontaPesquisa() override;
  TControl* CampoNome() override { return &dbeDescricao; }
  TEdit* FiltroNome() override { return &edPesquisa; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
  void AoMostrar() override;
  void AposInserir() override;
  void AposRolar() override;
  void AposAlterar() override;
  // Posts the item being edited; false (kept in edit) when refused.
  bool PostaItem();
  // The item to edit: the current one, or a new one when there is none.
  void EditaItem();
  void CarregaItens(const Variant& Modelo);
  // The box follows the model shown: ticked for a public one.
  void MarcaPublico();
  void Liga();  // the derived form calls it once its members exist
  const TFamiliaCadastroModelo& familia_;
};

}  // namespace vel
