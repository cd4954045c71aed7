// TfrmPesq_Medicamento_AC: the medicines of the high-cost requests (procedures whose
// code begins with "06"), by name beginning with or containing the typed text, only
// the active ones unless unticked. Result 1 with the chosen row current in
// cdsPesquisa (CD_PROCED, NOME, VALOR).
#pragma once

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Medicamento_AC : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Medicamento_AC(TComponent* owner);
  std::string Tabela = "TABUNIF";  // the procedure table's mode; the unified table only
  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_MEDICAMENTO_AC"; }
  void AoMostrar() override;
};

TfrmPesq_Medicamento_AC& frmPesq_Medicamento_AC();

}  // namespace vel
