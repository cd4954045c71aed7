// TfrmPesq_Modelos_Receita: the prescription models of a professional (vCD_MEDICO),
// with the public ones when asked; the chosen model's CD_RECEITA_MODELO is read from
// cdsLista. The items of the current model show below the list.
#pragma once

#include <string>

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Modelos_Receita : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Modelos_Receita(TComponent* owner);
  // The list is this class's: the base's links leave it before it goes.
  ~TfrmPesq_Modelos_Receita() override;
  std::string vCD_MEDICO;

  TLabel lbPublico{this, "lbPublico", "Modelos Públicos"};
  TComboBox cmbPublico{this, "cmbPublico"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDBGrid dbgItens{this, "dbgItens"};
  TClientDataSet cdsItens{this, "cdsItens"};
  TDataSource dsItens{this, "dsItens"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};

  TConsultaPesquisa MontaSQL() override;
  // The query: the models of the professional (and the public ones when Publicos),
  // by description beginning with or containing the text, compared upper-cased.
  static TConsultaPesquisa Consulta(const std::string& Medico, bool Publicos, bool Contendo, const std::string& Texto);

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_RECEITA_MODELO"; }

 private:
  void MostraItens();
};

TfrmPesq_Modelos_Receita& frmPesq_Modelos_Receita();

}  // namespace vel
