// TfrmMunicipios: the register of municipalities (CADMUN), kept in the session
// data module's cdsMunicipio; opened insert-only by the shared search's "Novo".
#pragma once

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

// Joins a form with the shared register behaviour. TForm is the first base so that it is already
// constructed when the constructor hands it to TTelaCadastro. The controls are members created
// with the form as owner, so they exist before the constructor's body lays them out and binds
// them.
class TfrmMunicipios final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmMunicipios(TComponent* owner);
  // The list query for the name and UF filters.
  static TComandoCadastro Pesquisa(const std::string& Nome, const std::string& UF);

  TLabel lblNome{this, "lblNome", "Município"};
  TEdit edNome{this, "edNome"};
  TLabel lblUF{this, "lblUF", "UF"};
  TEdit edUF{this, "edUF"};
  TLabel lblCD_MUNICIPIO{this, "lblCD_MUNICIPIO", "Código IBGE"};
  TDBEdit dbeCD_MUNICIPIO{this, "dbeCD_MUNICIPIO"};
  TLabel lblMUNICIPIO{this, "lblMUNICIPIO", "Município"};
  TDBEdit dbeMUNICIPIO{this, "dbeMUNICIPIO"};
  TLabel lblUFCad{this, "lblUFCad", "UF"};
  TDBEdit dbeUF{this, "dbeUF"};

  // Any nonzero Tag means insert-only. It is read at each call, so the Tag has to be set before
  // the base asks.
  bool SomenteInclusao() const override { return Tag != 0; }

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override { return Pesquisa(edNome.Text(), edUF.Text()); }
  bool Verifica() override;
  std::string PerguntaExclusao() override { return "Deseja excluir o município " + Valor("MUNICIPIO") + " ?"; }
  TControl* CampoCodigo() override { return &dbeCD_MUNICIPIO; }
  TControl* CampoNome() override { return &dbeMUNICIPIO; }
  TEdit* FiltroNome() override { return &edNome; }
  bool FechaDiretoAposSalvar() const override { return true; }
  // Both codes are ignored and the list is empty: this register supplies no statements for a
  // merge.
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
};

TfrmMunicipios& frmMunicipios();

}  // namespace vel
