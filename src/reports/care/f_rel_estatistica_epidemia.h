// TfrmRel_Estatistica_Epidemia: the surveillance records of a period counted by
// diagnosis, by district (the record's, else its patient's), by notification type or
// by age band and sex, in two steps. "Consultar" counts into the statistic's dataset
// and brings its chart forward; "Imprimir" prints that count with the filters of that
// consultation and returns to "Parâmetros", disabled until the next consultation.
#pragma once

#include <string>

#include "platform/ui/chart.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Estatistica_Epidemia final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Estatistica_Epidemia(TComponent* owner);
  ~TfrmRel_Estatistica_Epidemia() override;

  enum TEstatistica : int { eCID, eBairro, eTipo, eFaixa };

  TButton btnConsulta{this, "btnConsulta", "Consultar"};
  TCheckBox cbGrafico{this, "cbGrafico", "Imprimir Gráfico"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsPrincipal{this, "tsPrincipal", "Parâmetros"};
  TTabSheet tsCID{this, "tsCID"}, tsBairro{this, "tsBairro"}, tsTipo{this, "tsTipo"}, tsFaixa{this, "tsFaixa"};
  TLabel lbRelatorio{this, "lbRelatorio", "Escolha o relatório desejado"};
  TComboBox cbRelatorio{this, "cbRelatorio"};
  TLabel lbPeriodo{this, "lbPeriodo", "Período (De/Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbTipos{this, "lbTipos", "Tipo(s) ( Separar por vírgula se desejar mais de um )"};
  TEdit edTipos{this, "edTipos"};
  TButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo"};
  TComboBox cbResultado{this, "cbResultado"};
  TComboBox cbIsolamento{this, "cbIsolamento"};
  TDateEdit dtIsolado{this, "dtIsolado"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TLabel lbMunicipios{this, "lbMunicipios", "Municípios(s) ( Separar por vírgula se desejar mais de um )"};
  TEdit edMunicipios{this, "edMunicipios"};
  TButton btnBusca_Municipios{this, "btnBusca_Municipios"};
  TEdit edAux{this, "edAux"};
  TEdit edFiltro{this, "edFiltro"};

  TChartView grfCID{this, "grfCID"}, grfBairro{this, "grfBairro"}, grfTipo{this, "grfTipo"}, grfFaixa{this, "grfFaixa"};
  TClientDataSet cdsCID{this, "cdsCID"}, cdsBai{this, "cdsBai"}, cdsTipo{this, "cdsTipo"}, cdsFaixa{this, "cdsFaixa"},
      cdsM{this, "cdsM"}, cdsF{this, "cdsF"};
  TReport Rel_CID{this, "Rel_CID"}, Rel_Bairro{this, "Rel_Bairro"}, Rel_Tipo{this, "Rel_Tipo"}, Rel_Faixa{this, "Rel_Faixa"};

  TEstatistica Estatistica() const;
  void btnConsultaClick();
  // The checks and the count into the statistic's dataset, nothing shown; false when a
  // check or a list stopped it (its message shown).
  bool Conta();
  void btnImprimirClick() override;
  void cbRelatorioChange();
  void edData1Change();
  void cbIsolamentoSelect();
  TClientDataSet& Dados(TEstatistica e);
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override { return static_cast<size_t>(Estatistica()); }
  void AoMostrar() override;

 private:
  void Fecha();
  void Pronto();
  void ContaFaixa(const std::string& sql, const TCondicoesRel& c);

  TFiltroPeriodo periodo_;
  report::DataSetPipeline ppCID{"CID", cdsCID}, ppBairro{"Bairro", cdsBai}, ppTipo{"Tipo", cdsTipo},
      ppFaixa{"Faixa", cdsFaixa};
};

TfrmRel_Estatistica_Epidemia& frmRel_Estatistica_Epidemia();

}  // namespace vel
