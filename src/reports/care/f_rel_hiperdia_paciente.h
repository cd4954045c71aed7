// TfrmRel_Hiperdia_Paciente: patient by patient, the HIPERDIA follow-up sheets (of
// every unit, or the current one's for a user blocked from consolidated reports)
// with their measurements, the complications referred, the medicines in use and the
// exams done; the period may be left empty, the risk class of the patient's register
// narrows the choice. Medicines and exams are read once for all the sheets and
// joined by the sub-reports.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Hiperdia_Paciente final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Hiperdia_Paciente(TComponent* owner);
  ~TfrmRel_Hiperdia_Paciente() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TLabel lbRisco{this, "lbRisco", "Risco de Morte"};
  TComboBox cbRisco{this, "cbRisco"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deMedico{this, "deMedico"};
  TReport repRel{this, "repRel"};

  TClientDataSet cdsMed{this, "cdsMed"};
  TClientDataSet cdsExa{this, "cdsExa"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Completa() override;
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_;
  TCondicoesRel condicoes_;
  report::DataSetPipeline ppMed{"Med", cdsMed}, ppExa{"Exa", cdsExa};
};

TfrmRel_Hiperdia_Paciente& frmRel_Hiperdia_Paciente();

}  // namespace vel
