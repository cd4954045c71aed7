// TfrmPrescricao_Modelo: the register of administration models (PRESCRICAO_MODELO in the
// session module's cdsMPre, its items in cdsItMPre: medicines and services with quantity,
// repetition and way of application), on the one model register of the prescription
// families. From the model search: Tag 10 inserts one model of module vModulo for
// vCD_MEDICO, Tag 20 changes the model vCD_PRESCRICAO_MODELO.
#pragma once

#include "documents/u_cadastro_modelo.h"
#include "platform/ui/button.h"

namespace vel {

class TfrmPrescricao_Modelo final : public TCadastroModelo {
 public:
  explicit TfrmPrescricao_Modelo(TComponent* owner);
  std::string vModulo;
  std::string& vCD_PRESCRICAO_MODELO = vCodigo;

  TLabel lblStatus{this, "lblStatus"};
  TLabel lblItens{this, "lblItens", " .: Itens ::.."};
  TButton btnIncluirItem{this, "btnIncluirItem", "[Insert] - Incluir"};
  TButton btnExcluirItem{this, "btnExcluirItem", "[Delete] - Excluir"};
  TButton btnProduto{this, "btnProduto", "[F2] - Produto"};
  TButton btnServico{this, "btnServico", "[F3] - Serviço"};
  TButton btnAplicacaoItem{this, "btnAplicacaoItem", "[F4] - Aplicação"};
  // The current item (the grid is read-only: its cells are edited here).
  TLabel lblQuantidade{this, "lblQuantidade", "Quantidade"};
  TDBEdit dbeQUANTIDADE{this, "dbeQUANTIDADE"};
  TLabel lblRepetir{this, "lblRepetir", "Repetir"};
  TDBEdit dbeREPETIR{this, "dbeREPETIR"};
  TLabel lblIntervalo{this, "lblIntervalo", "Intervalo"};
  TDBEdit dbeREPETIR_INTERVALO{this, "dbeREPETIR_INTERVALO"};
  TDBComboBox dbcREPETIR_INTERVALOR_TIPO{this, "dbcREPETIR_INTERVALOR_TIPO"};
  TLabel lblAplicacao{this, "lblAplicacao", "Aplicação"};
  TDBEdit dbeCD_APLICACAO{this, "dbeCD_APLICACAO"};
  TLabel lblObservacao{this, "lblObservacao", "Observação"};
  TDBEdit dbeOBSERVACAO{this, "dbeOBSERVACAO"};

  void btnIncluirItemClick();
  void btnProdutoClick();
  void btnServicoClick();
  void btnAplicacaoItemClick();

 protected:
  TClientDataSet& Cadastro() override;
  TClientDataSet& Itens() override;
  std::string PerguntaExclusao() override { return "Deseja excluir este modelo de prescrição médica?"; }
  void AposInserir() override;
  void AposAlterar() override;

 private:
  // The generic product search over active products; true with a product chosen.
  bool EscolheProduto();
};

TfrmPrescricao_Modelo& frmPrescricao_Modelo();

}  // namespace vel
