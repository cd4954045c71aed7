// TfrmEnca_Modelo: the register of referral models (ENCA_MODELO in TdmVel's cdsMEnc)
// with their items (ENCA_MODELO_ITEM, the screen's own cdsItMEnc), owned by a
// professional or public. The model search opens it with Tag 10 (a new model) or
// 20 (a change of vCD_ENCA_MODELO).
//
// TfrmEnca_Proced_Comum: the list of the most common services of referrals
// (ENCA_PROCED_COMUM), always editable; "Ok" saves it, "Cancelar" drops it.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmEnca_Modelo final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmEnca_Modelo(TComponent* owner);
  ~TfrmEnca_Modelo() override;
  // The list query: the description compared upper-cased on both sides; with no
  // text, the given model only (when one is given), else every model.
  static TComandoCadastro Pesquisa(const std::string& Descricao, const std::string& Modelo);
  // The owner a saved model gets: the given professional unless the model is
  // public or no professional is given (blank or "0"): null then.
  static Variant Dono(bool Publico, const std::string& Medico);

  // Set by the caller before showing: the professional, and the model for Tag 20.
  std::string vCD_MEDICO;
  std::string vCD_ENCA_MODELO;

  TLabel lblPesquisa{this, "lblPesquisa", "Descrição:"};
  TEdit edNome{this, "edNome"};
  TGroupBox gbDados{this, "gbDados", "Dados do Modelo de Encaminhamento"};
  TLabel lblDE_ENCA_MODELO{this, "lblDE_ENCA_MODELO", "Descrição do Modelo"};
  TDBEdit dbeDE_ENCA_MODELO{this, "dbeDE_ENCA_MODELO"};
  TLabel lblCD_ENCAM{this, "lblCD_ENCAM", "Tipo de Encaminhamento"};
  TDBEdit dbeCD_ENCAM{this, "dbeCD_ENCAM"};
  TButton btnCD_ENCAM{this, "btnCD_ENCAM", "..."};
  TDBEdit dbeDESCRICAO{this, "dbeDESCRICAO"};
  TCheckBox cbPublico{this, "cbPublico", "Tornar esse modelo \"público\""};
  TLabel lblPublico{this, "lblPublico", "(Permitir que outros médicos possam usá-lo)"};
  TPanel pnItens{this, "pnItens"};
  TLabel lblItens{this, "lblItens", "     Itens"};
  TDBGrid dbgEncaProced{this, "dbgEncaProced"};
  TClientDataSet cdsItMEnc{this, "cdsItMEnc"};
  TDataSource dsItMEnc{this, "dsItMEnc"};
  TButton btnItIncluir{this, "btnItIncluir", "[Insert] - Incluir"};
  TButton btnItServico{this, "btnItServico", "[F2] - Serviço"};
  TButton btnItLocal{this, "btnItLocal", "[F4] - Local"};
  TButton btnItCBO{this, "btnItCBO", "[F8] - CBO"};
  TButton btnItExcluir{this, "btnItExcluir", "[Delete] - Excluir"};

  void btnItIncluirClick();
  void btnItServicoClick();
  void btnItLocalClick();
  void btnItCBOClick();
  void btnItExcluirClick();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  TControl* CampoNome() override { return &dbeDE_ENCA_MODELO; }
  TEdit* FiltroNome() override { return &edNome; }
  bool SomenteInclusao() const override { return Tag == 10 || Tag == 20; }
  bool EscondeListaSomenteInclusao() const override { return true; }
  void AbreSomenteInclusao() override;
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  void AoMostrar() override;
  void AposInserir() override;
  void AposRolar() override;
  void AposAlterar() override;
  void AposSalvar(bool Salvou) override;
  void ParametrosRegistro(TClientDataSet& Cds) override;
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void CarregaItens(const Variant& Modelo);
  int contador_ = 0;
};

TfrmEnca_Modelo& frmEnca_Modelo();

class TfrmEnca_Proced_Comum final : public TForm {
 public:
  explicit TfrmEnca_Proced_Comum(TComponent* owner);
  ~TfrmEnca_Proced_Comum() override;

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnIncluir{this, "btnIncluir", "[Insert] - Incluir"};
  TButton btnServico{this, "btnServico", "[F2] - Serviço"};
  TButton btnLocal{this, "btnLocal", "[F4] - Local"};
  TButton btnExcluir{this, "btnExcluir", "[Delete] - Excluir"};
  TDBGrid dbgEncaProced{this, "dbgEncaProced"};
  TClientDataSet cdsPComum{this, "cdsPComum"};
  TDataSource dsPComum{this, "dsPComum"};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnOk{this, "btnOk", "Ok"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void btnIncluirClick();
  void btnServicoClick();
  void btnLocalClick();
  void btnExcluirClick();
  void btnOkClick();

 private:
  void UniFormShow();
  void cdsPComumBeforePost();
};

TfrmEnca_Proced_Comum& frmEnca_Proced_Comum();

}  // namespace vel
