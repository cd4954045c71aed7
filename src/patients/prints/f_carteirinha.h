// TfrmRel_Paciente_Carteirinha: patient cards of a range or a list ("CARPAC", or the
// built-in A4 sheet of cards) with the photo and the record number in Code 39.
#pragma once

#include <map>

#include "patients/prints/f_rel_paciente_base.h"

namespace vel {

class TfrmRel_Paciente_Carteirinha final : public TfrmRel_Paciente_Base {
 public:
  explicit TfrmRel_Paciente_Carteirinha(TComponent* owner);

 protected:
  TTextos Textos() const override { return {"CARPAC", "rpt_carteirinha", "Carteirinha do Paciente"}; }
  bool Seleciona() override;

 private:
  std::map<int64_t, std::string> fotos_;
};

TfrmRel_Paciente_Carteirinha& frmRel_Paciente_Carteirinha();

}  // namespace vel
