// TfrmPesq_Produto_Generica: any stock product, by name, presentation, ID, list,
// bar code or full description, optionally only those the working unit has stock
// history for; the caller reads CADPRO (and DISC1) of cdsPesquisa's current row.
#pragma once

#include <string>

#include "frame/f_pesquisa_base.h"

namespace vel {

struct TOpcoesProdutoGenerica {
  bool SomenteUnidade = true;  // products the unit has stock history for
  int TipoProduto = 0;         // 0 all, 1 medicines, 2 materials, 3 others
  bool Contendo = false;
  int Campo = 0;  // 0 name, 1 presentation, 2 ID, 3 list, 4 bar code, 5 full description
  std::string Texto;
  bool SomenteAtivos = false;
  int Unidade = 0;
};

class TfrmPesq_Produto_Generica : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Produto_Generica(TComponent* owner);
  // "T": active products only. Kept for the session when a caller does not set it.
  std::string vSomenteAtivos;

  TCheckBox chUnidade{this, "chUnidade", "Mostrar somente produtos da Unidade Atual"};
  TLabel lbTipoProduto{this, "lbTipoProduto", "Tipo de Produto"};
  TComboBox cmbTipoProduto{this, "cmbTipoProduto"};

  TConsultaPesquisa MontaSQL() override;
  static TConsultaPesquisa Consulta(const TOpcoesProdutoGenerica& o);

 protected:
  std::string SecaoPreferencia() const override { return "PRODUTO_PESQUISA"; }
  void CarregaOutrasEscolhas() override;
  void GravaOutrasEscolhas() override;
  void AoMostrar() override;

 private:
  bool mostrado_ = false;
};

TfrmPesq_Produto_Generica& frmPesq_Produto_Generica();

}  // namespace vel
