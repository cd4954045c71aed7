// TfrmServicos: the least register of services (CADSERVICO in TdmVel's cdsServico):
// description, procedure, group and the active mark. Opened by the main menu and, with
// Tag 10, by the service searches' "Novo" to insert one service and close.
#pragma once

#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmServicos final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmServicos(TComponent* owner);
  static TComandoCadastro Pesquisa(const std::string& Descricao);

  TLabel lblPesquisa{this, "lblPesquisa", "Descrição:"};
  TEdit edPesquisa{this, "edPesquisa"};
  TLabel lblDE_SERVICO{this, "lblDE_SERVICO", "Descrição"};
  TDBEdit dbeDE_SERVICO{this, "dbeDE_SERVICO"};
  TLabel lblCD_PROCED{this, "lblCD_PROCED", "Procedimento"};
  TDBEdit dbeCD_PROCED{this, "dbeCD_PROCED"};
  TLabel lblCD_GRUPO_SERVICO{this, "lblCD_GRUPO_SERVICO", "Grupo"};
  TDBEdit dbeCD_GRUPO_SERVICO{this, "dbeCD_GRUPO_SERVICO"};
  TDBCheckBox chkFLG_ATIVO{this, "chkFLG_ATIVO", "Ativo"};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override { return Pesquisa(edPesquisa.Text()); }
  bool Verifica() override;
  std::string PerguntaExclusao() override { return "Deseja excluir o serviço " + Valor("DE_SERVICO") + " ?"; }
  TControl* CampoNome() override { return &dbeDE_SERVICO; }
  TEdit* FiltroNome() override { return &edPesquisa; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
  void AposInserir() override;
};

TfrmServicos& frmServicos();

}  // namespace vel
