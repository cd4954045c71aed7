// TfrmPaises: the register of countries and their nationality (NACIONALIDADE),
// kept in TdmVel's cdsPais.
#pragma once

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

// Combines a form with the shared register behaviour; TForm has to stay the first base because the
// constructor passes it on to TTelaCadastro. The filter edit stands apart from the three data
// edits: its text only feeds the search, while the others show and change the current record
// through their data source.
class TfrmPaises final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmPaises(TComponent* owner);
  // The list query for the code filter.
  static TComandoCadastro Pesquisa(const std::string& Codigo);

  TLabel lblPesquisar{this, "lblPesquisar", "Pesquisa por [ Código ]:"};
  TEdit edPesquisar{this, "edPesquisar"};
  TLabel lblCodigo{this, "lblCodigo", "Código"};
  TDBEdit dbeCD_NACIONALIDADE{this, "dbeCD_NACIONALIDADE"};
  TLabel lblPais{this, "lblPais", "País"};
  TDBEdit dbePais{this, "dbePais"};
  TLabel lblNacionalidade{this, "lblNacionalidade", "Nacionalidade"};
  TDBEdit dbeDESCRICAO{this, "dbeDESCRICAO"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  // Reads the filter at the moment of the call, so the query follows what is typed then.
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override { return "Deseja excluir este país?"; }
  TControl* CampoCodigo() override { return &dbeCD_NACIONALIDADE; }
  TControl* CampoNome() override { return &dbePais; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  // No merge statements come from this register, whichever codes are passed.
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
  void AoMostrar() override;
};

TfrmPaises& frmPaises();

}  // namespace vel
