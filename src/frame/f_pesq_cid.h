// TfrmPesq_CID: the diagnosis picker: active CIDs, by the patient's sex, the
// codes compatible with a procedure, and by the consulting room's chapter.
#pragma once

#include "frame/f_pesquisa_base.h"

namespace vel {

enum class TConsultorio { coClinica, coOdonto, coOftalmo };
using enum TConsultorio;

class TfrmPesq_CID : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_CID(TComponent* owner);
  std::string Procedimento, Sexo;
  TConsultorio Consultorio = coClinica;
  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_CID"; }
  void AoMostrar() override;
};

TfrmPesq_CID& frmPesq_CID();

}  // namespace vel
