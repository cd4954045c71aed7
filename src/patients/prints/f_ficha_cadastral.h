// TfrmRel_Paciente_Ficha_Cadastral: the registration sheets of a range of patients
// ("FICPAC", or the built-in Letter layout), one block per patient with his photo.
#pragma once

#include <map>

#include "patients/prints/f_rel_paciente_base.h"

namespace vel {

class TfrmRel_Paciente_Ficha_Cadastral final : public TfrmRel_Paciente_Base {
 public:
  explicit TfrmRel_Paciente_Ficha_Cadastral(TComponent* owner);

 protected:
  TTextos Textos() const override { return {"FICPAC", "rpt_ficha_cadastral", "Ficha Cadastral do Paciente"}; }
  bool Seleciona() override;

 private:
  std::map<int64_t, std::string> fotos_;
};

TfrmRel_Paciente_Ficha_Cadastral& frmRel_Paciente_Ficha_Cadastral();

// The patient's picture as a calculated FOTO column of a print dataset (read once
// per patient and print).
void LigaFotoPaciente(TClientDataSet& Rel, std::map<int64_t, std::string>& Cache);

}  // namespace vel
