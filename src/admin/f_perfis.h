// TfrmPerfis: the register of the user profiles of this module (USUARIOS rows with
// FLG_PERFIL 'S' that hold the module option), edited in the session's cdsUsuario:
// the description and, in the permission grid, the actions the profile's users
// may reach and their include, alter and delete buttons. Profiles are neither
// created nor deleted here, and their colour is only shown.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmPerfis final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmPerfis(TComponent* owner);
  // The list query: the profiles holding the module option, by description.
  static TComandoCadastro Pesquisa(const std::string& Descricao);

  std::string vModulo = "VEL";
  std::string vAction = "acPerfil_Vel";

  TLabel lblLogin{this, "lblLogin", "Descrição"};
  TEdit edLogin{this, "edLogin"};
  TGroupBox gbDados{this, "gbDados", "Detalhes do Perfil"};
  TLabel lblNOME{this, "lblNOME", "Descrição*"};
  TDBEdit dbeNOME{this, "dbeNOME"};
  TLabel lblCOR_GRID{this, "lblCOR_GRID", "Cor no Grid"};
  TDBEdit dbeCOR_GRID{this, "dbeCOR_GRID"};
  TButton btnBusca_Cor{this, "btnBusca_Cor", "..."};
  TPageControl pgcPermissoes{this, "pgcPermissoes"};
  TTabSheet tsPermissoes{this, "tsPermissoes", " Permissões "};
  TEdit edLocalizarAcao{this, "edLocalizarAcao"};
  TDBGrid dbgPermissoes{this, "dbgPermissoes"};
  TButton btnTodasAcoes{this, "btnTodasAcoes", "Todas"};
  TButton btnNenhumaAcao{this, "btnNenhumaAcao", "Nenhuma"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override { return {}; }
  TControl* CampoNome() override { return &dbgPermissoes; }
  TEdit* FiltroNome() override { return &edLogin; }
  // Never insert-only: no Tag 10 here.
  bool SomenteInclusao() const override { return false; }
  void AoMostrar() override;
  void AposRolar() override;
  void AposAlterar() override;
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void PintaCor();
};

TfrmPerfis& frmPerfis();

}  // namespace vel
