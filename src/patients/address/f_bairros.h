// TfrmBairros: the register of districts (REGIAO), kept in the session data
// module's cdsBairro; opened insert-only by the district search's "Novo". Two
// districts can be merged.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmBairros final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmBairros(TComponent* owner);
  // The list query: the name contains the text; Municipio "" all, "\x01" none
  // (districts without a municipality), else that municipality.
  static TComandoCadastro Pesquisa(const std::string& Nome, int Filtro, const std::string& Municipio);
  // The merge's statements: every reference moves to Fica, then Removido goes.
  static std::vector<TComandoCadastro> ComandosUnificacao(const std::string& Removido, const std::string& Fica);
  // A typed code as five digits; empty when it is no number.
  static std::string CompletaCodigo(const std::string& Codigo);

  TLabel lblNome{this, "lblNome", "Bairro"};
  TEdit edNome{this, "edNome"};
  TLabel lblPesqMunicipios{this, "lblPesqMunicipios", "Município"};
  TComboBox cbPesqMunicipios{this, "cbPesqMunicipios"};
  TLabel lblCD_BAIRRO{this, "lblCD_BAIRRO", "Código"};
  TDBEdit dbeCD_BAIRRO{this, "dbeCD_BAIRRO"};
  TLabel lblBAIRRO{this, "lblBAIRRO", "Nome"};
  TDBEdit dbeBAIRRO{this, "dbeBAIRRO"};
  TLabel lblCD_MUNICIPIO{this, "lblCD_MUNICIPIO", "Município"};
  TDBEdit dbeCD_MUNICIPIO{this, "dbeCD_MUNICIPIO"};
  TButton btnBuscaNaturalidade{this, "btnBuscaNaturalidade"};
  TDBEdit dbeMUNICIPIO{this, "dbeMUNICIPIO"};
  TDBEdit dbeUF{this, "dbeUF"};

  bool SomenteInclusao() const override { return Tag != 0; }
  void dbeCD_BAIRROExit();
  void btnBuscaNaturalidadeClick();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override { return "Deseja excluir o bairro " + Valor("DESCRICAO") + " ?"; }
  TControl* CampoCodigo() override { return &dbeCD_BAIRRO; }
  TControl* CampoNome() override { return &dbeBAIRRO; }
  TEdit* FiltroNome() override { return &edNome; }
  bool FechaDiretoAposSalvar() const override { return true; }
  void AoMostrar() override { CarregaMunicipios(); }
  void AposSalvarComSucesso() override { CarregaMunicipios(); }

  bool TemUnificar() const override { return true; }
  std::string AjudaUnificar() override;
  std::string RotuloUnificar(const std::string& Codigo) override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string& Removido, const std::string& Fica) override;
  void MensagemUnificado(const std::string& RotRemovido, const std::string& RotFica) override;

 private:
  void CarregaMunicipios();
  std::vector<std::string> municipios_;  // the codes of the filter's items from 2 on
};

TfrmBairros& frmBairros();

}  // namespace vel
