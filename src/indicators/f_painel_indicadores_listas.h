// The indicator lists on their tabs: the filter row, the coloured grids with their
// legends, ordering by a title and searching by name, the printed lists, the about
// panel and recomputing. Each indicator's part is read from the tables of
// u_definicoes_listas.h.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "indicators/u_definicoes_listas.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TClientDataSet;
class TComboBox;
class TfrmESUS_Painel_Indicadores;
struct TAbaIndicador;

// The master or detail dataset ordered by the clicked column when it shows a data
// field; the title of the ordering column in italics, the others plain.
void OrdenaGrade(TDBGrid& Grade, TColumn& Coluna, TClientDataSet& DataSet);

// What a tab holds beside its grids and filter lists.
struct TListaAba {
  TListaAba(TComponent* owner, int n);
  ~TListaAba();
  int n;
  TComboBox cbFiltro;
  TLabel lblEspaco;
  TPanel pnPesquisar;
  TLabel lblPesquisar;
  TEdit edPesquisar;
  TButton btnImprimir, btnNao, btnCustomiza, btnLegenda;
  TPanel pnSobre;
  TLabel lblSobre;
  TMemo mmSobre;
  TPanel pnPlanos;
  TLabel lblPlano, lblPlanoDenominador;
  TDBMemo mmPlano, mmPlanoDenominador;
  TPanel pnInferior, pnLegenda, pnLegendaDetalhe, pnRegistro, pnRegistro_Detalhe;
  std::vector<std::unique_ptr<TPanel>> Legendas;
  // The built-in template, copied at the first print.
  std::optional<std::string> Padrao;
  // Of the quoted kinds: the code behind each name of the value list.
  std::map<TTipoFiltro, std::map<std::string, std::string>> Codigos;
};

class TListasIndicadores {
 public:
  explicit TListasIndicadores(TfrmESUS_Painel_Indicadores& Form);
  ~TListasIndicadores();
  TListaAba& Lista(int n) { return *listas_[static_cast<size_t>(n - 1)]; }

  // The value list of a kind on a tab, or nullptr when the tab lacks it.
  TComboBox* ListaDoTipo(int n, TTipoFiltro Tipo);
  // The value lists of a tab rebuilt from its master's rows, sorted, " Independente" first.
  void CarregaFiltros(int n);

  void FiltroChange(int n);
  void FiltroValorChange(int n, TTipoFiltro Tipo);
  void PesquisarChange(int n);
  void PesquisarExit(int n);
  void Imprimir(int n);
  void Nao(int n);
  void Customiza(int n);
  void Legenda(int n);
  void Recalcular(int n);

 private:
  void Monta(int n);
  void Contadores(int n);
  void DesenhaMestre(int n, TColumn& Coluna, TCellAttribs& Atributos);
  void DesenhaDetalhe(int n, TColumn& Coluna, TCellAttribs& Atributos);
  TfrmESUS_Painel_Indicadores& f_;
  std::array<std::unique_ptr<TListaAba>, 7> listas_;
};

}  // namespace vel
