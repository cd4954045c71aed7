// TfrmTipo_Vaga: the register of vacancy types (TIPO_VAGA), kept in TdmVel's
// cdsTipVag. Type 1 is the system's and cannot be deleted. With Tag 10 (opened by
// another screen) it inserts one type and closes after a successful save.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

// The protected overrides are how the TTelaCadastro base reaches this register: its dataset, its
// texts, its search command and its checks before saving and deleting.
class TfrmTipo_Vaga final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmTipo_Vaga(TComponent* owner);
  // The list query for the description filter (contains, upper-cased).
  static TComandoCadastro Pesquisa(const std::string& Descricao);

  // The controls are held by value and take this form as owner. They are built in the order
  // declared here and destroyed in reverse, before the TForm base, so no pointer to one may
  // outlive the form.
  TLabel lblNome{this, "lblNome", "Descrição:"};
  TEdit edNome{this, "edNome"};
  TGroupBox gbDados{this, "gbDados", "Dados do Tipo de Vaga do Agendamento"};
  TLabel lblDE_TIPO_VAGA{this, "lblDE_TIPO_VAGA", "Tipo de Vaga"};
  TDBEdit dbeDE_TIPO_VAGA{this, "dbeDE_TIPO_VAGA"};
  TLabel lblCD_TIPO_ATEND{this, "lblCD_TIPO_ATEND", "Tipo de Atendimento (FA)"};
  TDBEdit dbeCD_TIPO_ATEND{this, "dbeCD_TIPO_ATEND"};
  TButton btnBusca_Tipo_Atend{this, "btnBusca_Tipo_Atend", "..."};
  TDBEdit dbeDE_TIPO_ATEND{this, "dbeDE_TIPO_ATEND"};
  TLabel lblOBSERVACAO{this, "lblOBSERVACAO", "Observação"};
  TDBMemo dbmOBSERVACAO{this, "dbmOBSERVACAO"};
  TLabel lblCD_UNIDADE{this, "lblCD_UNIDADE", "Unidade Destinada"};
  TDBEdit dbeCD_UNIDADE{this, "dbeCD_UNIDADE"};
  TButton btnBusca_Unidade{this, "btnBusca_Unidade", "..."};
  TDBEdit dbeNOMEFANTASIA{this, "dbeNOMEFANTASIA"};
  // The two notes state the rule for the unit field: a type with a unit serves that unit alone,
  // and a blank one serves them all.
  TLabel lblObsUnidade1{this, "lblObsUnidade1",
                        "Obs.: Se informado uma unidade, somente ela poderá usar esse tipo de vaga..."};
  TLabel lblObsUnidade2{this, "lblObsUnidade2", "Se \"em branco\", poderá ser usado por qualquer unidade de saúde..."};
  TDBCheckBox dbxFLG_WEB{this, "dbxFLG_WEB"};
  TLabel lblObsWeb{this, "lblObsWeb", "Obs.: O paciente conseguirá se auto-agendar  em vagas desse tipo..."};

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  bool PodeExcluir() override;
  void AposInserir() override;
  // Hands out the address of a member; the caller must not delete it.
  TControl* CampoNome() override { return &dbeDE_TIPO_VAGA; }
  TEdit* FiltroNome() override { return &edNome; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  // Gives no commands, whatever the two codes are, so this register adds no statements of its own
  // when records are merged.
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }
};

TfrmTipo_Vaga& frmTipo_Vaga();

}  // namespace vel
