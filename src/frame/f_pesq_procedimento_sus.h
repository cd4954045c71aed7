// TfrmPesq_Procedimento_SUS: the SUS-procedure picker, limited by an origin
// procedure, a CBO, the modality (outpatient or hospital) and the dental kind.
#pragma once

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Procedimento_SUS : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Procedimento_SUS(TComponent* owner);
  std::string CBO, Origem, Condicao, Hospitalar, Odonto_Tipo;
  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_PROCEDIMENTO_SUS"; }
};

TfrmPesq_Procedimento_SUS& frmPesq_Procedimento_SUS();

}  // namespace vel
