// TfrmRel_Procedimentos_Faixa: for each procedure the current unit performed in a
// period, how many were done in each age band (the patient's whole years on the
// record's date), over the sheets' procedures, other attendances and production.
#pragma once

#include "platform/report/dataset_pipeline.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Procedimentos_Faixa final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Procedimentos_Faixa(TComponent* owner);
  ~TfrmRel_Procedimentos_Faixa() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroArea{this, "edMicroArea"};
  TEdit edProcedimento{this, "edProcedimento"};
  TButton btnPesquisa_Procedimento{this, "btnPesquisa_Procedimento"};
  TEdit deProcedimento{this, "deProcedimento"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deProfissional{this, "deProfissional"};
  // One row per procedure, the bands counted (made anew at each print).
  TClientDataSet cdsFxEta{this, "cdsFxEta"};
  TReport repProcFaixa{this, "repProcFaixa"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  void btnImprimirClick() override;

 protected:
  std::span<const TModeloRel> Modelos() const override;

 private:
  TFiltroPeriodo periodo_;
  TProfissionalUsuario prof_;
  report::DataSetPipeline ppFxEta_{"FxEta", cdsFxEta};
};

TfrmRel_Procedimentos_Faixa& frmRel_Procedimentos_Faixa();

}  // namespace vel
