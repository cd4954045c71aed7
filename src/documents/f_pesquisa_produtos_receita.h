// TfrmPesq_Produto_Receita: what a prescription may name in one list: prescribable
// stock products (names with two leading blanks, so that they come first) with
// their balance, and the other medicines (drawn in teal). The caller may lock the
// type ("F" stock only, "O" other medicines only) and reads CADPRO when it is not
// blank, else CD_MEDICAMENTO, and CD_APLICACAO of the current row of cdsLista.
#pragma once

#include <string>

#include "frame/f_pesquisa_base.h"

namespace vel {

// What the search reads: the options of the screen and the stock settings.
struct TOpcoesProdutoReceita {
  int Tipo = 0;           // 0 all, 1 stock products, 2 other medicines
  bool Contendo = false;  // else the name begins with the text
  std::string Texto;      // trimmed and upper-cased by the query
  bool SomenteAtivos = false;
  char ModoEstoque = 'G';  // G all units, A the working unit, P the stock unit, E by the panel
  int UnidadeAtual = 0;
  int UnidadeEstoque = 0;      // CD_UNIDADE_ESTOQUE of the settings (blank: 0)
  int ReferenciaEstoque = -1;  // mode E: -1 all units ("Geral"), 0 the working unit, else that unit
};

class TfrmPesq_Produto_Receita : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Produto_Receita(TComponent* owner);
  // The list is this class's: the base's links leave it before it goes.
  ~TfrmPesq_Produto_Receita() override;
  // Set by the caller: "F" stock products, "O" other medicines, else both.
  std::string vTipo;

  TLabel lbTipo{this, "lbTipo", "Tipo"};
  TComboBox cmbTipo{this, "cmbTipo"};
  TCheckBox chAtivos{this, "chAtivos", "Somente Produtos Ativos"};
  TCheckBox chSaldo{this, "chSaldo", "Somente com Estoque"};
  TPanel pnEstoque{this, "pnEstoque"};
  TLabel lbEstoque{this, "lbEstoque", "Referência do Campo Estoque"};
  TComboBox cmbEstoque{this, "cmbEstoque"};
  TClientDataSet cdsLista{this, "cdsLista"};

  TConsultaPesquisa MontaSQL() override;
  // The query of a set of options (values as parameters).
  static TConsultaPesquisa Consulta(const TOpcoesProdutoReceita& o);
  void btnnovoClick();
  // The search, then the balance filter when it applies.
  void PesquisaProdutos();

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_PRODUTO_RECEITA"; }
  void CarregaOutrasEscolhas() override;
  void GravaOutrasEscolhas() override;
  void AoMostrar() override;

 private:
  std::string vMostrar_Estoque, vUnidade_Estoque;
  std::vector<int> unidadesEstoque_;  // the units of the panel's combo, after "Geral" and "Unidade Atual"
};

TfrmPesq_Produto_Receita& frmPesq_Produto_Receita();

}  // namespace vel
