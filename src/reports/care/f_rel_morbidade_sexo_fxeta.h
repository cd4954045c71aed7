// TfrmRel_Morbidade_Sexo_FxEta: the diagnoses recorded at the current unit in a
// period (sheets, other attendances and production) counted in the form by chapter
// of the disease classification, the patient's sex and 18 age bands, one line per
// chapter and sex.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Morbidade_Sexo_FxEta final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Morbidade_Sexo_FxEta(TComponent* owner);
  ~TfrmRel_Morbidade_Sexo_FxEta() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edCID{this, "edCID"};
  TButton btnPesquisa_CID{this, "btnPesquisa_CID"};
  TEdit deDoenca{this, "deDoenca"};
  TEdit edAgravo{this, "edAgravo"};
  TButton btnPesquisa_Agravo{this, "btnPesquisa_Agravo"};
  TEdit deAgravo{this, "deAgravo"};
  TEdit edCapitulo{this, "edCapitulo"};
  TButton btnPesquisa_Capitulo{this, "btnPesquisa_Capitulo"};
  TEdit deCapitulo{this, "deCapitulo"};
  TCheckBox cbTodos{this, "cbTodos", "Mostrar todos os capítulos do CID, mesmo zerados..."};
  TReport repRel{this, "repRel"};
  // One row per chapter and sex, counted in the form (pipeline "FxEta").
  TClientDataSet cdsFxEta{this, "cdsFxEta"};

  // The diagnoses counted into cdsFxEta (chapter and sex by band), then the print.
  void btnImprimirClick() override;
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The counts only (false when a check stopped them, its message shown).
  bool Conta();

 protected:
  std::span<const TModeloRel> Modelos() const override;
  TClientDataSet& DadosRel() override { return cdsFxEta; }

 private:
  TFiltroPeriodo periodo_;
  report::DataSetPipeline ppFxEta{"FxEta", cdsFxEta};
};

TfrmRel_Morbidade_Sexo_FxEta& frmRel_Morbidade_Sexo_FxEta();

}  // namespace vel
