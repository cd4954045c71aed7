// TfrmRel_Faixa_Microarea: the registered patients of the family-health territory
// counted per micro-area and age band (optionally per sex), with area and segment
// subtotals; the patients are read one by one and counted in memory.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Faixa_Microarea final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Faixa_Microarea(TComponent* owner);
  ~TfrmRel_Faixa_Microarea() override;

  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroArea{this, "edMicroArea"};
  TLabel lbBranco{this, "lbBranco", "Em branco para todos"};
  TCheckBox chSexo{this, "chSexo", "Separar Indicadores por Sexo do Paciente"};
  TReport repRel{this, "repRel"};

  // The counts into cdsRel (the in-memory table of the bands), then the print.
  void btnImprimirClick() override;
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The patients read (the query's rows), whether or not they were counted.
  int Lidos() const { return lidos_; }

 protected:
  std::span<const TModeloRel> Modelos() const override;

 private:
  int lidos_ = 0;
};

TfrmRel_Faixa_Microarea& frmRel_Faixa_Microarea();

}  // namespace vel
