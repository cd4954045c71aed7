// TfrmLancamento_Vagas_Consulta: the posting of consultation vacancies
// (AGENDA_VAGAS) per specialty and vacancy type, with one quantity per type.
#pragma once

#include "scheduling/f_lancamento_vagas.h"

namespace vel {

// TForm must stay the first base, because the constructor passes this object as a TForm to
// TTelaLancamentoVagas.
class TfrmLancamento_Vagas_Consulta final : public TForm, public TTelaLancamentoVagas {
 public:
  explicit TfrmLancamento_Vagas_Consulta(TComponent* owner);

  TLabel lblTipoFiltro{this, "lblTipoFiltro", "Tipo de Vaga"};
  TEdit edCD_TIPO_VAGA{this, "edCD_TIPO_VAGA"};
  TButton btnPesquisa_Tipo_Vaga{this, "btnPesquisa_Tipo_Vaga", "..."};
  TLabel lblCD_TIPO_VAGA{this, "lblCD_TIPO_VAGA", "Tipo de Vaga"};
  TDBEdit dbeCD_TIPO_VAGA{this, "dbeCD_TIPO_VAGA"};
  TButton btnBusca_Tipo_Vaga{this, "btnBusca_Tipo_Vaga", "..."};
  TDBEdit dbeDE_TIPO_VAGA{this, "dbeDE_TIPO_VAGA"};
  TLabel lblVagas{this, "lblVagas", "Vagas"};
  TDBGrid dbgTipo{this, "dbgTipo"};
  TLabel lblQtdGrid{this, "lblQtdGrid", "Qtde."};
  TDBEdit edQTD_Grid{this, "edQTD_Grid"};
  // Working copy of the vacancy types, reloaded by AposInserir. Its QTD values are edited on
  // screen and reach the caller through Quantidades.
  TClientDataSet cdsTipos{this, "cdsTipos"};
  TDataSource dsTipos{this, "dsTipos"};

 protected:
  TClientDataSet& Vagas() override;
  const TClasse_Base& ClasseVagas() const override;
  std::string Opcao() const override { return "Age_Lancamento_Vagas"; }
  void CompletaFiltro(TFiltroVagas& f) override;
  // False means the user has already been told why, and Tipos is not to be used.
  bool Quantidades(std::vector<std::pair<int, int>>& Tipos) override;
  // Writes the specialty and one vacancy type into the given row, which must already be open for
  // writing.
  void PreencheLinha(TClientDataSet& Vaga, int Tipo) override;
  void AposInserir() override;
  void ConfereCodigoPedido() override;
  void PropoeCodigo() override;
};

TfrmLancamento_Vagas_Consulta& frmLancamento_Vagas_Consulta();

}  // namespace vel
