// TfrmRel_Procedimentos_Lancamentos: where one procedure was recorded at the current unit
// in a period: the encounter sheets, production entries, other attendances and applied
// vaccinations with its exact code, each with its total, and the grand total.
#pragma once

#include "platform/report/dataset_pipeline.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Procedimentos_Lancamentos final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Procedimentos_Lancamentos(TComponent* owner);
  ~TfrmRel_Procedimentos_Lancamentos() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edProcedimento{this, "edProcedimento"};
  TButton btnPesquisa_Procedimento{this, "btnPesquisa_Procedimento"};
  TEdit deProcedimento{this, "deProcedimento"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TClientDataSet cdsFA{this, "cdsFA"};
  TClientDataSet cdsProd{this, "cdsProd"};
  TClientDataSet cdsSadt{this, "cdsSadt"};
  TClientDataSet cdsVac{this, "cdsVac"};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  void btnImprimirClick() override;
  // Sheets and other attendances count rows, production its quantities, vaccination records.
  int TotalGeral();

 protected:
  std::span<const TModeloRel> Modelos() const override;
  TClientDataSet& DadosRel() override { return cdsFA; }

 private:
  TFiltroPeriodo periodo_;
  report::DataSetPipeline ppFA_{"FA", cdsFA}, ppProd_{"Prod", cdsProd}, ppSadt_{"Sadt", cdsSadt}, ppVac_{"Vac", cdsVac};
};

TfrmRel_Procedimentos_Lancamentos& frmRel_Procedimentos_Lancamentos();

}  // namespace vel
