// TfrmReceita_Modelo: the register of take-home prescription models (RECEITA_MODELO in
// TdmVel's cdsMRec, its items in a dataset of the form saved through dspItMRec), on the
// one model register of the prescription families. From the model search: Tag 10
// inserts one model, Tag 20 changes the model vCD_RECEITA_MODELO; vCD_MEDICO is the
// professional who owns what is saved unless it is made public.
#pragma once

#include "documents/u_cadastro_modelo.h"
#include "platform/ui/button.h"

namespace vel {

class TfrmReceita_Modelo final : public TCadastroModelo {
 public:
  explicit TfrmReceita_Modelo(TComponent* owner);
  static TComandoCadastro Pesquisa(const std::string& Texto);
  std::string& vCD_RECEITA_MODELO = vCodigo;

  TLabel lblObservacao{this, "lblObservacao", "Observações"};
  TDBMemo dbmOBSERVACAO{this, "dbmOBSERVACAO"};
  TLabel lblTeclas{this, "lblTeclas",
                   "[Insert] - Incluir || [Setas] - Navegar || [Delete] - Excluir || [F2] - Pesq. Medicamentos || [F8] - "
                   "Pesq. Tipo de Aplicação "};
  TButton btnMedicamentos{this, "btnMedicamentos", "F2 - Medicamentos"};
  TButton btnAplicacao{this, "btnAplicacao", "F8 - Tipo de Aplicação"};
  TLabel lblQtd{this, "lblQtd", "Quantidade"};
  TDBEdit dbeQTD{this, "dbeQTD"};
  TLabel lblPosologia{this, "lblPosologia", "Posologia"};
  TDBEdit dbePOSOLOGIA{this, "dbePOSOLOGIA"};
  TLabel lblAplicacaoItem{this, "lblAplicacaoItem", "Aplicação"};
  TDBEdit dbeCD_APLICACAO{this, "dbeCD_APLICACAO"};
  TClientDataSet cdsItMRec{this, "cdsItMRec"};

  void btnMedicamentosClick();

 protected:
  TClientDataSet& Cadastro() override;
  TComandoCadastro MontaPesquisa() override { return Pesquisa(edPesquisa.Text()); }
  std::string PerguntaExclusao() override;
  TClientDataSet& Itens() override { return cdsItMRec; }
};

TfrmReceita_Modelo& frmReceita_Modelo();

}  // namespace vel
